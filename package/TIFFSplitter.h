#ifndef STORIOLA_PACKAGE_TIFFSPLITTER_H
#define STORIOLA_PACKAGE_TIFFSPLITTER_H

#include "package/TIFFConversionHelper.h"

namespace Velbin {
namespace TIFF {

// The TIFF splitter's command line: the file alone, so that the tool writes one file per
// page into its working folder under its own default names, which sort in page order.
class TIFFSplitter : public TIFFConversionHelper
{
    Q_OBJECT

public:
    explicit TIFFSplitter(QObject* parent = nullptr);

    QString getProgram() const override;
    QStringList getArguments(const QString& inputFile) const override;

    static const QString PROGRAM;
};

} // namespace TIFF
} // namespace Velbin

#endif
