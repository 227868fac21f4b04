/*
 * Builds the PDF renderer's command line for ConversionHelper. The program is looked up by name
 * through ExternalProgramUtils. The arguments give the resolution, an optional range from page 1,
 * the input PDF and the output root.
 */
#include "package/PDFToPPMHelper.h"

#include "foundation/Constants.h"
#include "foundation/ExternalProgramUtils.h"

#include <QFileInfo>

namespace Velbin {
namespace PDF {

const QString PDFToPPMHelper::PROGRAM = QStringLiteral("pdftoppm");

PDFToPPMHelper::PDFToPPMHelper(QObject* parent)
    : PDFConversionHelper(parent)
    , m_numberOfPages(-1)
{ }

QString PDFToPPMHelper::getProgram() const
{
    return ExternalProgramUtils::programPath(PROGRAM);
}

QStringList PDFToPPMHelper::getArguments(const QString& inputFile) const
{
    QStringList arguments { QStringLiteral("-r"), WQ_PDF_2_PPM_DPI };
    if (m_numberOfPages > 0) {
        // Example: with 3 set, the renderer gets "-f 1 -l 3" and renders pages 1 to 3; the default
        // of -1, or 0, leaves the range out, so every page is rendered.
        arguments << QStringLiteral("-f") << QStringLiteral("1") << QStringLiteral("-l")
                  << QString::number(m_numberOfPages);
    }
    // The renderer runs in the import folder: a relative path would be looked for there.
    arguments << (inputFile.isEmpty() ? inputFile : QFileInfo(inputFile).absoluteFilePath())
              << QStringLiteral("./");
    // The list ends with the PDF path and "./". The path is made absolute, but an empty one is
    // passed on empty. "./" is the output root, so the page files land in the working folder.
    return arguments;
}

void PDFToPPMHelper::setNumberOfPagesToConvert(int pages)
{
    m_numberOfPages = pages;
}

} // namespace PDF
} // namespace Velbin
