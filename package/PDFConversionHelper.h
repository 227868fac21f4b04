#ifndef STORIOLA_PACKAGE_PDFCONVERSIONHELPER_H
#define STORIOLA_PACKAGE_PDFCONVERSIONHELPER_H

#include "package/ConversionHelper.h"

namespace Velbin {
namespace PDF {

// A converter runner for PDF files (see ConversionHelper), which can be told to render only
// the first pages.
class PDFConversionHelper : public ConversionHelper
{
    Q_OBJECT

public:
    explicit PDFConversionHelper(QObject* parent = nullptr);

    virtual void setNumberOfPagesToConvert(int pages) = 0;
};

} // namespace PDF
} // namespace Velbin

#endif
