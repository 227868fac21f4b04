#ifndef STORIOLA_DESIGNVIEW_SEARCHABLETEXTEDIT_H
#define STORIOLA_DESIGNVIEW_SEARCHABLETEXTEDIT_H

#include "designview/ISearchable.h"

#include <QTextEdit>

// A text editor whose searches walk through the matches and wrap around once at the end. It
// takes text, not formatting, from the clipboard, and draws only the program's own pictures.
class SearchableTextEdit : public QTextEdit, public ISearchable
{
    Q_OBJECT

public:
    explicit SearchableTextEdit(QWidget* parent = nullptr);

public slots:
    bool search(const QString& phrase) override;

private:
    bool m_lastFound = false;
};

#endif
