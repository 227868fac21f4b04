#include "package/PDFConversionHelper.h"

namespace Velbin {
namespace PDF {

PDFConversionHelper::PDFConversionHelper(QObject* parent)
    : ConversionHelper(parent)
{ }

} // namespace PDF
} // namespace Velbin
