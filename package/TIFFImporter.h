#ifndef STORIOLA_PACKAGE_TIFFIMPORTER_H
#define STORIOLA_PACKAGE_TIFFIMPORTER_H

#include "package/ConvertingImporter.h"

namespace Velbin {
namespace TIFF {

// Splits one multi-page TIFF file into single-page TIFF files (see ConvertingImporter).
class TIFFImporter : public ConvertingImporter
{
    Q_OBJECT

public:
    explicit TIFFImporter(QObject* parent = nullptr);

protected:
    QString failureMessage() const override;
    QStringList pagePatterns() const override;
};

} // namespace TIFF
} // namespace Velbin

#endif
