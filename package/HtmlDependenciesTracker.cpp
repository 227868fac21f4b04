#include "package/HtmlDependenciesTracker.h"
#include "foundation/PathUtils.h"

#include "foundation/EnginePage.h"
#include "foundation/EngineText.h"
#include "foundation/FileLimits.h"
#include "foundation/Logger.h"
#include "foundation/PageLoader.h"
#include "foundation/ServedFile.h"
#include "foundation/WQQFileNetworkReply.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <memory>

WQ_DECLARE_LOGGER("QFileUtils")

HtmlDependenciesTracker::HtmlDependenciesTracker(
    const QString& sourcePagePath, const QDir& targetFolder)
    : m_sourcePagePath(QFileInfo(sourcePagePath).absoluteFilePath())
    , m_targetFolder(targetFolder)
{ }

void HtmlDependenciesTracker::attachTo(EnginePage* page)
{
    QWebSettings* settings = page->settings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, false);
    page->setNetworkAccessManager(this);
    setParent(page);
    m_page = page;
}

bool HtmlDependenciesTracker::loadPage(QString* refusal)
{
    QByteArray bytes;
    Refusal why;
    EngineDocument shown;
    if (m_page && FileLimits::readMarkup(m_sourcePagePath, FileLimits::PAGE_BYTES, &bytes, &why))
        shown = EngineText::shownPage(Velbin::PageLoader::decode(bytes), {}, {}, &why);
    if (refusal)
        *refusal = why.text();
    if (shown.isNull())
        return false;
    EnginePage::setDocument(m_page->mainFrame(), shown, QUrl::fromLocalFile(m_sourcePagePath));
    return true;
}

QNetworkReply* HtmlDependenciesTracker::createRequest(
    Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    const QUrl url = request.url();
    logger().debug(QStringLiteral("Adding file %1").arg(url.toString()));
    if (!url.isLocalFile()) {
        // A page copied into a book has no business on the network: the request fails.
        logger().warn(QStringLiteral("Refused request %1").arg(url.toString()));
        return refused(operation);
    }
    const QString localPath = QFileInfo(url.toLocalFile()).absoluteFilePath();
    const QString pageFolder = QFileInfo(m_sourcePagePath).absolutePath();
    const QString relative = QDir(pageFolder).relativeFilePath(localPath);
    const bool page = localPath == m_sourcePagePath;
    if (!page
        && (relative == QLatin1String("..") || relative.startsWith(QLatin1String("../"))
            || QDir::isAbsolutePath(relative)
            || !PathUtils::isInsideFolder(pageFolder, localPath))) {
        // Neither copied nor shown: the page reads nothing of the author's other files.
        logger().warn(
            QStringLiteral("Refused copying %1: it lies outside %2").arg(localPath, pageFolder));
        return refused(operation);
    }
    // The file is read here once, as a regular file only, and what is read is both copied
    // and shown: nothing else opens it, so that nothing waits on a named pipe. It is served
    // only as the kind its bytes make it (ServedFile: a picture, a font, a stylesheet; never
    // markup, not even a page), under that kind's type, and not at all beyond the limit of its
    // kind; a picture or a font is read a part at a time as the page takes it.
    if (page) {
        logger().debug(QStringLiteral("Ignored file %1").arg(localPath));
        return refused(operation);
    }
    ServedFile served(localPath);
    if (!served.isServed()) {
        if (served.why().isNull())
            logger().warn(
                QStringLiteral("Failed copying %1 to %2").arg(localPath, targetOf(relative)));
        else
            logger().warn(
                QStringLiteral("Refused copying %1: %2").arg(localPath, served.why().text()));
        return refused(operation);
    }
    if (served.kind() == ContentGate::Kind::StyleSheet)
        return styleSheetReply(operation, request, served, localPath, relative);
    QNetworkReply* reply = served.reply(operation, request, this);
    if (auto* fileReply = qobject_cast<Velbin::Utils::WQQFileNetworkReply*>(reply))
        copyDependency(localPath, relative, fileReply);
    return reply;
}

QNetworkReply* HtmlDependenciesTracker::styleSheetReply(Operation operation,
    const QNetworkRequest& request, ServedFile& served, const QString& localPath,
    const QString& relative)
{
    // Read whole (within a stylesheet's limit): copied as it is, served as the gate serves it.
    const QByteArray bytes = served.styleSheetBytes();
    const QString target = targetOf(relative);
    if (PathUtils::isInsideFolder(m_targetFolder.absolutePath(), target)
        && QDir().mkpath(QFileInfo(target).absolutePath())) {
        QFile copy(target);
        // A file already there is not replaced; a copy left short is removed, and said so
        // where the author looks.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            logger().warn(QStringLiteral("Failed copying %1 to %2").arg(localPath, target));
        } else if (copy.write(bytes) != bytes.size() || !copy.flush()) {
            const QString problem = copy.errorString();
            copy.remove();
            tellCutShort(localPath, target, problem);
        }
    } else {
        logger().warn(QStringLiteral("Refused copying %1 to %2: it lies outside %3")
                          .arg(localPath, target, m_targetFolder.absolutePath()));
    }
    return served.reply(operation, request, this);
}

QNetworkReply* HtmlDependenciesTracker::refused(Operation operation)
{
    return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl()), nullptr);
}

QString HtmlDependenciesTracker::targetOf(const QString& relative) const
{
    return QDir::cleanPath(m_targetFolder.absoluteFilePath(relative));
}

void HtmlDependenciesTracker::copyDependency(
    const QString& localPath, const QString& relative, Velbin::Utils::WQQFileNetworkReply* reply)
{
    const QString target = targetOf(relative);
    // A link in the target folder (or at the target itself) must not carry the copy away.
    if (!PathUtils::isInsideFolder(m_targetFolder.absolutePath(), target)) {
        logger().warn(QStringLiteral("Refused copying %1 to %2: it lies outside %3")
                          .arg(localPath, target, m_targetFolder.absolutePath()));
        return;
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        logger().warn(QStringLiteral("Failed creating path %1").arg(folder));
    logger().debug(QStringLiteral("Copying %1 to %2").arg(localPath, target));
    // A file already there is not replaced.
    auto copy = std::make_unique<QFile>(target);
    if (!copy->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        logger().warn(QStringLiteral("Failed copying %1 to %2").arg(localPath, target));
        return;
    }
    // Written as the page reads it; a copy cut short is removed, and said so where the
    // author looks: the page is in its new place without the file.
    connect(reply, &Velbin::Utils::WQQFileNetworkReply::copyEnded, this,
        [this, localPath, target](bool whole, const QString& problem) {
            if (!whole)
                tellCutShort(localPath, target, problem);
        });
    reply->copyTo(std::move(copy));
}

void HtmlDependenciesTracker::tellCutShort(
    const QString& localPath, const QString& target, const QString& problem)
{
    logger().warn(QStringLiteral("Failed copying %1 to %2: %3").arg(localPath, target, problem));
    emit emitConsoleMessage(
        tr("The copy of %1 to %2 was cut short (%3) and removed.")
            .arg(QDir::toNativeSeparators(localPath).toHtmlEscaped(),
                QDir::toNativeSeparators(target).toHtmlEscaped(), problem.toHtmlEscaped()));
}
