/*
 * Supplies the split tool's path, looked up by its program name, and a command line made of the
 * input file alone.
 */
#include "package/TIFFSplitter.h"

#include "foundation/ExternalProgramUtils.h"

namespace Velbin {
namespace TIFF {

const QString TIFFSplitter::PROGRAM = QStringLiteral("tiffsplit");

TIFFSplitter::TIFFSplitter(QObject* parent)
    : TIFFConversionHelper(parent)
{ }

QString TIFFSplitter::getProgram() const
{
    return ExternalProgramUtils::programPath(PROGRAM);
}

QStringList TIFFSplitter::getArguments(const QString& inputFile) const
{
    return { inputFile };
}

} // namespace TIFF
} // namespace Velbin
