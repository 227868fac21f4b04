#ifndef STORIOLA_TESTS_WIZARDFIXTURE_H
#define STORIOLA_TESTS_WIZARDFIXTURE_H

#include "common/DialogAnswerer.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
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
