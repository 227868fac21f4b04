#ifndef STORIOLA_PACKAGE_TIFFIMAGECONVERSIONTHREAD_H
#define STORIOLA_PACKAGE_TIFFIMAGECONVERSIONTHREAD_H

#include "package/ImageConversionThread.h"

namespace Velbin {
namespace TIFF {
class TIFFImporter;

// Splits one multi-page TIFF file on its own thread (see ImageConversionThread). Deleting the
// object removes its page files.
class TIFFImageConversionThread : public ImageConversionThread
{
    Q_OBJECT

public:
    explicit TIFFImageConversionThread(const QString& tiffPath, QObject* parent = nullptr);

    TIFFImporter* getImporter() const;
};

} // namespace TIFF
} // namespace Velbin

#endif
