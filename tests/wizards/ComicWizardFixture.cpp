/*
 * Writes files into the fixture's temporary folder and drives the widgets of a wizard page by
 * object name, the way a user would; each widget helper fails the running test when the page has
 * no such widget.
 */
#include "ComicWizardFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

ComicWizardFixture::ComicWizardFixture() = default;

QString ComicWizardFixture::writeFile(const QString& name, bool image) const
{
    const QString file = path(name);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (image) {
        // A 40×60 PNG filled with one colour, small enough to write quickly but still a readable
        // image.
        QImage picture(40, 60, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(file, "PNG");
    } else {
        QFile text(file);
        // With image false the file exists but holds text, so a test can hand the wizard a path
        // that no image reader accepts.
        if (text.open(QIODevice::WriteOnly))
            text.write("not an image\n");
    }
    return file;
}

void ComicWizardFixture::setText(QWidget* page, const char* objectName, const QString& text)
{
    auto* edit = page->findChild<QLineEdit*>(QString::fromLatin1(objectName));
    // QVERIFY2 returns only from this helper, so a caller that must stop on a missing widget has
    // to check QTest::currentTestFailed() itself.
    QVERIFY2(edit, objectName);
    edit->setText(text);
}

void ComicWizardFixture::check(QWidget* page, const char* objectName)
{
    auto* button = page->findChild<QRadioButton*>(QString::fromLatin1(objectName));
    QVERIFY2(button, objectName);
    // click() rather than setChecked(), so the button's clicked and toggled signals fire as on a
    // real click.
    button->click();
}

void ComicWizardFixture::chooseLanguage(QWidget* page, const QString& code)
{
    auto* languages = page->findChild<QComboBox*>(QStringLiteral("cbLang"));
    QVERIFY(languages);
    const int index = languages->findData(code);
    // Rejects both "not found" (-1) and index 0, so the code must name an entry after the first.
    QVERIFY2(index > 0, qPrintable(code));
    languages->setCurrentIndex(index);
}
