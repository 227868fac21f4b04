#ifndef STORIOLA_PACKAGE_CONVERTINGIMPORTER_H
#define STORIOLA_PACKAGE_CONVERTINGIMPORTER_H

#include <QObject>
#include <QStringList>

namespace Velbin {
class ConversionHelper;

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

    // Null when it could not be made; removed after a cancel.
    QString getTemporaryFolder() const { return m_temporaryFolder; }
    void removeTemporaryFolder();

    // The prefix a page file gets when the converter named it with anything but a letter or
    // a digit first.
    static const QString PAGE_NAME_PREFIX;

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
};

} // namespace Velbin

#endif
