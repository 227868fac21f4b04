#ifndef STORIOLA_DESIGNVIEW_TEXTDETECTIONRESULTS_H
#define STORIOLA_DESIGNVIEW_TEXTDETECTIONRESULTS_H

#include <QDialog>

class QDialogButtonBox;
class QTextEdit;

// Shows the text recognised under a tap target for the author to correct before it becomes
// the pop-up's text.
class TextDetectionResults : public QDialog
{
    Q_OBJECT

public:
    explicit TextDetectionResults(const QString& detectedText, QWidget* parent = nullptr);

    // The recognised text without its empty lines; a text whose first line is empty keeps
    // one leading line feed. A page break the recogniser ends with is no line of text.
    static QString filterLines(const QString& text);

    // The text as the author left it, plain.
    QString text() const;

private:
    QTextEdit* m_text;
    QDialogButtonBox* m_buttons;
};

#endif
