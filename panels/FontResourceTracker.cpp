/*
 * Watches each GET request of a page view and signals local font files, existing stylesheets, and
 * stylesheets that are linked but absent. Fonts go to createCustomFontRequest; every other request
 * continues through the base manager.
 */
#include "panels/FontResourceTracker.h"

#include "foundation/QFileUtils.h"
#include "foundation/WQQWebViewOptions.h"

#include <QFileInfo>
#include <QNetworkRequest>

FontResourceTracker::FontResourceTracker()
    : WQNetworkAccessManager(Velbin::Utils::WQQWebViewOptions::LOAD_LOCAL_RESOURCES)
{ }

QNetworkReply* FontResourceTracker::createRequest(QNetworkAccessManager::Operation operation,
    const QNetworkRequest& request, QIODevice* outgoingData)
{
    const QFileInfo file(request.url().toLocalFile());
    // Only a file that exists gets its suffix here. A missing stylesheet is caught by the third
    // branch, which reads the suffix itself.
    const QString suffix = file.isFile() ? file.suffix() : QString();
    if (operation == GetOperation && QFileUtils::isFontSuffix(suffix)) {
        emit fontRequested(file.absoluteFilePath());
        // Returns here, so a font request never reaches the stylesheet checks or the base
        // manager's createRequest.
        return createCustomFontRequest(operation, request, outgoingData);
    }
    if (operation == GetOperation && QFileUtils::isCssSuffix(suffix))
        emit cssFileRequested(file.absoluteFilePath());
    else if (operation == GetOperation && request.url().isLocalFile() && !file.exists()
        && QFileUtils::isCssSuffix(file.suffix()))
        emit missingCssFileRequested(file.absoluteFilePath());
    return WQNetworkAccessManager::createRequest(operation, request, outgoingData);
}
