#ifndef STORIOLA_FOUNDATION_PROGRAMTEXTDOCUMENT_H
#define STORIOLA_FOUNDATION_PROGRAMTEXTDOCUMENT_H

#include <QTextDocument>

// A text document that draws only the program's own resources. A rich text document loads
// what its pictures and stylesheets name from the file system by itself (and the toolkit's
// picture drawing reads a name it was given nothing for), so text that reached the document
// from a book, an archive or the clipboard could make it open a file of the author's, wait
// on a named pipe or read a picture's bytes. Here a name among the program's resources (":/"
// or "qrc:") is read from them; every other name, a data address too, gets an empty picture
// or nothing.
class ProgramTextDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit ProgramTextDocument(QObject* parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

#endif
