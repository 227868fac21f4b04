/*
 * Hands QFileUtils its import hooks: the EPUB and Quib importers for unpacking archives, and the
 * page dependency tracker for copying a page's local files. Once install() has registered them,
 * foundation code reaches the package code only through these functions. Each hook connects the
 * console messages of the objects it makes to the caller's reporter, when one is given.
 */
#include "package/PackageImportHooks.h"

#include "package/EPub.h"
#include "package/EPubImporter.h"
#include "package/HtmlDependenciesTracker.h"
#include "package/Quib.h"
#include "package/QuibImporter.h"

#include "foundation/EngineView.h"
#include "foundation/Logger.h"

#include <QDir>
#include <QWebView>

#include <memory>

WQ_DECLARE_LOGGER("QFileUtils")

void PackageImportHooks::install()
{
    QFileUtils::ImportHooks hooks;
    hooks.unpackEpub = &PackageImportHooks::unpackEpub;
    hooks.unpackQuib = &PackageImportHooks::unpackQuib;
    hooks.copyDependencies = &PackageImportHooks::copyDependencies;
    QFileUtils::setImportHooks(hooks);
}

bool PackageImportHooks::unpackEpub(const QString& archive, const QString& folder,
    QString* relativeOPFPath, const QAtomicInt* /*cancel*/, const QFileUtils::Reporter& report)
{
    // The EPUB import is given no cancel, so it runs to its end.
    EPubImporter importer;
    if (report)
        QObject::connect(&importer, &EPubImporter::emitConsoleMessage, report);
    // The EPub is owned here and deleted on return. Only its OPF path, relative to the folder, is
    // handed back.
    std::unique_ptr<EPub> epub(importer.importEPub(archive, folder));
    if (!epub)
        return false;
    *relativeOPFPath = importer.getOPFPath(epub.get());
    return true;
}

bool PackageImportHooks::unpackQuib(const QString& archive, const QString& folder,
    QString* relativeOPFPath, const QAtomicInt* cancel, const QFileUtils::Reporter& report)
{
    std::unique_ptr<Quib> quib;
    {
        // The importer lives only in this scope. It and its connection to report are gone before
        // the Quib's own messages are connected.
        QuibImporter importer;
        if (report)
            QObject::connect(&importer, &QuibImporter::emitConsoleMessage, report);
        quib.reset(importer.importQuib(archive, folder, cancel));
    }
    if (!quib)
        return false;
    // The lookup of the package may have its own say.
    if (report)
        QObject::connect(quib.get(), &Quib::emitConsoleMessage, report);
    *relativeOPFPath = quib->getOPFPath();
    return true;
}

void PackageImportHooks::copyDependencies(
    const QString& htmlPath, const QString& targetFolder, const QFileUtils::Reporter& report)
{
    // Both objects are made on the heap because the load goes on after this function returns. The
    // view deletes itself once loadFinished arrives.
    auto* view = new EngineView;
    auto* tracker = new HtmlDependenciesTracker(htmlPath, QDir(targetFolder));
    if (report)
        QObject::connect(tracker, &HtmlDependenciesTracker::emitConsoleMessage, report);
    tracker->attachTo(view->enginePage());
    QObject::connect(view, &QWebView::loadFinished, view, &QObject::deleteLater);
    QString refusal;
    if (tracker->loadPage(&refusal))
        return;
    // The load did not start, so no loadFinished will come to delete the view; it is deleted here,
    // and the tracker its page owns goes with it.
    delete view;
    logger().warn(
        QStringLiteral("The files the page %1 names are not copied: it is not read").arg(htmlPath));
    if (report && !refusal.isEmpty())
        report(
            HtmlDependenciesTracker::tr("The files the page %1 names are not copied: %2.")
                .arg(QDir::toNativeSeparators(htmlPath).toHtmlEscaped(), refusal.toHtmlEscaped()));
}
