#ifndef STORIOLA_PACKAGE_PDFIMPORTER_H
#define STORIOLA_PACKAGE_PDFIMPORTER_H

#include <QObject>
#include <QStringList>

namespace Velbin {
namespace PDF {
class PDFToPPMHelper;

// Renders the pages of one PDF file into a private temporary folder, made with the importer
// and removed with it, and lists the page images. Lives on the GUI thread; importImages()
// runs on the import's worker thread.
class PDFImporter : public QObject
{
    Q_OBJECT

public:
    explicit PDFImporter(QObject* parent = nullptr);
    ~PDFImporter() override;

    // Appends the page images in page order; false (nothing appended) when the renderer
    // failed or was cancelled, or the temporary folder could not be made.
    bool importImages(const QString& pdfPath, QStringList& images);
    // N pages from the first; 0 or less: all pages.
    void setPagesToImport(int pages);

    // Null when it could not be made; removed after a cancel.
    QString getTemporaryFolder() const { return m_temporaryFolder; }
    void removeTemporaryFolder();

signals:
    void emitImportMessage(const QString& message);
    void importCancelled();

private:
    const QString m_temporaryFolder;
    PDFToPPMHelper* m_helper;
    int m_pagesToImport;
};

} // namespace PDF
} // namespace Velbin

#endif
