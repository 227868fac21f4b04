#ifndef STORIOLA_WIZARDS_BOOKTEXTFIELD_H
#define STORIOLA_WIZARDS_BOOKTEXTFIELD_H

#include <QCoreApplication>
#include <QString>

class QLineEdit;

// A field of a book's settings that edits one of the book's texts (its title, its author,
// its publisher). The field holds the text whole, so that the book stores exactly what the
// author leaves in it: a line edit lays out its whole text at each key, a few milliseconds
// for the most it holds (its maximum length, 32,767 characters). A longer text, which only a
// package brings (its entities may make one of millions of characters, which the toolkit
// would shape whole at every paint), is shown by its start and an ellipsis in a field that
// takes no keys and says why on hover: the book keeps it as it is.
class BookTextField
{
    Q_DECLARE_TR_FUNCTIONS(BookTextField)

public:
    // Gives the field the book's text to edit.
    static void show(QLineEdit* field, const QString& text);
    // What the book holds once the author is done with the field that show() gave the text:
    // the field's text, or the text itself, untouched, where the field could not hold it.
    static QString edited(const QLineEdit* field, const QString& text);
    // Whether the field holds the text whole.
    static bool holdsWhole(const QLineEdit* field, const QString& text);
};

#endif
