#ifndef STORIOLA_PACKAGE_TIFFIMPORTER_H
#define STORIOLA_PACKAGE_TIFFIMPORTER_H

#include <QObject>
#include <QStringList>

namespace Velbin {
namespace TIFF {
class TIFFSplitter;

// Splits one multi-page TIFF file into single-page TIFF files in a private temporary folder,
// made with the importer and removed with it, and lists them. Lives on the GUI thread;
// importImages() runs on the import's worker thread.
class TIFFImporter : public QObject
{
    Q_OBJECT

public:
    explicit TIFFImporter(QObject* parent = nullptr);
    ~TIFFImporter() override;

    // Appends the page files in page order; false (nothing appended) when the split failed or
    // was cancelled, or the temporary folder could not be made.
    bool importImages(const QString& tiffPath, QStringList& images);

    // Null when it could not be made; removed after a cancel.
    QString getTemporaryFolder() const { return m_temporaryFolder; }
    void removeTemporaryFolder();

signals:
    void emitImportMessage(const QString& message);
    void importCancelled();

private:
    const QString m_temporaryFolder;
    TIFFSplitter* m_splitter;
};

} // namespace TIFF
} // namespace Velbin

#endif
