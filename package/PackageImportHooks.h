#ifndef STORIOLA_PACKAGE_PACKAGEIMPORTHOOKS_H
#define STORIOLA_PACKAGE_PACKAGEIMPORTHOOKS_H

#include "foundation/QFileUtils.h"

#include <QAtomicInt>
#include <QString>

// The importers and the page dependency tracker as the file utilities of foundation use
// them (QFileUtils::ImportHooks): opening a book from an EPUB or Quib file and copying a page
// with the local files it uses.
class PackageImportHooks
{
public:
    // Registers the operations below with QFileUtils.
    static void install();

    // The importer's console messages (entries skipped as unsafe, entries that could not be
    // extracted, ...) go to report.
    static bool unpackEpub(const QString& archive, const QString& folder, QString* relativeOPFPath,
        const QAtomicInt* cancel, const QFileUtils::Reporter& report);
    static bool unpackQuib(const QString& archive, const QString& folder, QString* relativeOPFPath,
        const QAtomicInt* cancel, const QFileUtils::Reporter& report);
    // The page's images and stylesheets follow while a hidden view loads it; the view (and
    // with it the tracker, which its page owns) goes once the load has finished. A copy cut
    // short is told to report.
    static void copyDependencies(
        const QString& htmlPath, const QString& targetFolder, const QFileUtils::Reporter& report);
};

#endif
