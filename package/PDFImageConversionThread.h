#ifndef STORIOLA_PACKAGE_PDFIMAGECONVERSIONTHREAD_H
#define STORIOLA_PACKAGE_PDFIMAGECONVERSIONTHREAD_H

#include "package/ImageConversionThread.h"

namespace Velbin {
namespace PDF {
class PDFImporter;

// Renders the pages of one PDF file on its own thread (see ImageConversionThread). Deleting
// the object removes its page images.
class PDFImageConversionThread : public ImageConversionThread
{
    Q_OBJECT

public:
    explicit PDFImageConversionThread(const QString& pdfPath, QObject* parent = nullptr);

    // N pages from the first (1 for a cover); set before the start.
    void setPagesToConvert(int pages);

    PDFImporter* getImporter() const;
};

} // namespace PDF
} // namespace Velbin

#endif
