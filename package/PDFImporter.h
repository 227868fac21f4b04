#ifndef STORIOLA_PACKAGE_PDFIMPORTER_H
#define STORIOLA_PACKAGE_PDFIMPORTER_H

#include "package/ConvertingImporter.h"

namespace Velbin {
namespace PDF {

// Renders the pages of one PDF file as page images (see ConvertingImporter), all of them or
// the first N.
class PDFImporter : public ConvertingImporter
{
    Q_OBJECT

public:
    explicit PDFImporter(QObject* parent = nullptr);

    // N pages from the first; 0 or less: all pages.
    void setPagesToImport(int pages);

protected:
    QString failureMessage() const override;
    QStringList pagePatterns() const override;

private:
    int m_pagesToImport;
};

} // namespace PDF
} // namespace Velbin

#endif
