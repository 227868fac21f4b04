#ifndef STORIOLA_PACKAGE_CONVERTINGIMPORTER_H
#define STORIOLA_PACKAGE_CONVERTINGIMPORTER_H

#include "foundation/BookEnums.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace Velbin {
class ConversionHelper;
class PagePreparer;

// Turns the pages of one file into page images through an outside converter, in a private
// temporary folder made with the importer and removed with it, and lists the page images.
// Every listed name starts with a letter or a digit, so that no page file (nor the files a
// book makes from its name) can be taken for an option by a command-line tool. Lives on the
// GUI thread; importImages() runs on the import's worker thread.
class ConvertingImporter : public QObject
{
    Q_OBJECT

public:
    ~ConvertingImporter() override;

    // Appends the page images in page order; false (nothing appended) when the converter
    // failed or was cancelled, or the temporary folder could not be made.
    bool importImages(const QString& filePath, QStringList& images);
    // Makes each page into the page picture of a book with that byte limit and type as soon
    // as the converter has written it (see PagePreparer); the first keptPages pages are left
    // as the converter wrote them. Set before importImages().
    void preparePages(qint64 limit, BookType bookType, int keptPages);

    // Null when it could not be made; removed after a cancel.
    QString getTemporaryFolder() const { return m_temporaryFolder; }
    // Removes it, with every page image in it, and withdraws the pictures prepared from them.
    void removeTemporaryFolder();

    // The prefix a page file gets when the converter named it with anything but a letter or
    // a digit first.
    static const QString PAGE_NAME_PREFIX;
    // The page file under a name that starts with a letter or a digit ("-01.ppm" becomes
    // "page-01.ppm"; a name the converter also wrote gets a number); the file as it was when
    // it cannot be renamed.
    static QString safeName(const QString& file);

signals:
    void emitImportMessage(const QString& message);
    void importCancelled();

protected:
    // Takes the converter runner over; the folder is made with the given prefix.
    ConvertingImporter(const QString& folderPrefix, ConversionHelper* helper, QObject* parent);

    ConversionHelper* helper() const { return m_helper; }
    // The console text of a failed or cancelled conversion.
    virtual QString failureMessage() const = 0;
    // The names of the converter's page files in its output folder.
    virtual QStringList pagePatterns() const = 0;

private:
    // The page files under names that start with a letter or a digit, in the same order.
    static QStringList withSafeNames(const QStringList& files);

    const QString m_temporaryFolder;
    ConversionHelper* m_helper;
    struct Preparation
    {
        qint64 limit;
        BookType bookType;
        int keptPages;
    };
    std::unique_ptr<Preparation> m_preparation;
    std::unique_ptr<PagePreparer> m_preparer;
};

} // namespace Velbin

#endif
