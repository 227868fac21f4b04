#ifndef STORIOLA_PACKAGE_PDFTOPPMHELPER_H
#define STORIOLA_PACKAGE_PDFTOPPMHELPER_H

#include "package/PDFConversionHelper.h"

namespace Velbin {
namespace PDF {

// The PDF renderer's command line: every page (or the first N) at the import resolution,
// written as PPM files into the working folder, named so that name order is page order.
class PDFToPPMHelper : public PDFConversionHelper
{
    Q_OBJECT

public:
    explicit PDFToPPMHelper(QObject* parent = nullptr);

    QString getProgram() const override;
    // "-r" <dpi> ["-f" "1" "-l" <N> when N > 0] <absolute PDF path> "./"
    QStringList getArguments(const QString& inputFile) const override;
    // N pages from the first; 0 or less: all pages.
    void setNumberOfPagesToConvert(int pages) override;

    static const QString PROGRAM;

private:
    int m_numberOfPages;
};

} // namespace PDF
} // namespace Velbin

#endif
