#ifndef STORIOLA_TESTS_WIZARDFIXTURE_H
#define STORIOLA_TESTS_WIZARDFIXTURE_H

#include "common/DialogAnswerer.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QWidget;

// Files and answers for the new-book wizard and settings dialog tests.
namespace WizardFixture {

// A PDF of one small page per colour, each page filled with its colour and numbered in text.
bool writeTextPdf(const QString& path, const QList<QColor>& pages);
// A PNG image of one colour.
bool writeImage(const QString& path, const QColor& colour, int width = 60, int height = 40);
// The colour at the centre of an image file; invalid when it cannot be read.
QColor centreColour(const QString& path);
// Whether the two colours differ by at most a little in each channel.
bool near(const QColor& a, const QColor& b);
// Notes the text of the next confirmation dialog in text and presses its OK (accept) or
// Cancel.
DialogAnswerer::Answer answerConfirmation(QString* text, bool accept = true);

// A title, an author and a publisher of 1,515 characters each, longer than a line of the
// interface shows (its start, then an ellipsis), each its name and a count ("Title 1 2 3
// ..."), so that an edit put in the wrong place shows. The title holds a character of two
// UTF-16 units across the place where such a line cuts it.
QStringList longTexts();
// Edits an author types into the field of one of longTexts() and what the book then holds:
// columns "field" (0 title, 1 author, 2 publisher), "keys" (typed into the field) and
// "stored".
void addLongTextEdits();
// A title of the length, a count as longTexts() has.
QString textOfLength(int length);
// Lengths of a book's text about the most a field holds: column "length".
void addTextsPastTheField();

// While it lives, the home folder is a new empty one, as on a new account that has no
// documents folder yet.
class FreshHome
{
public:
    FreshHome();
    ~FreshHome();
    QString path() const { return m_home.path(); }

private:
    QByteArray m_previous;
    QTemporaryDir m_home;
};

} // namespace WizardFixture

#endif
