#ifndef STORIOLA_TESTS_COMICWIZARDFIXTURE_H
#define STORIOLA_TESTS_COMICWIZARDFIXTURE_H

#include <QString>
#include <QTemporaryDir>

class QWidget;

// A private folder with a small cover image, and helpers to fill the comic pages' fields
// the way a user does.
class ComicWizardFixture
{
public:
    ComicWizardFixture();

    bool isValid() const { return m_dir.isValid(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Writes a small image (or, with image false, a text file) and returns its path.
    QString writeFile(const QString& name, bool image = true) const;

    static void setText(QWidget* page, const char* objectName, const QString& text);
    static void check(QWidget* page, const char* objectName);
    static void chooseLanguage(QWidget* page, const QString& code);

private:
    QTemporaryDir m_dir;
};

#endif
