/*
 * Shows help in a web view that never navigates by itself: every clicked link reaches openLink
 * through a HelpBridge. setText puts text into a wrapper page, and setHtml adds the help script to
 * the markup and hands it to the view. Each time the frame's window object is cleared, initBridge
 * exposes the bridge to the script as "bridge", whose linkActivated signal calls openLink.
 * openLink opens only http and https addresses, and PDF user guides inside the program's folder.
 */
#include "wizards/HelpDialog.h"

#include "foundation/Constants.h"
#include "foundation/DesktopUtils.h"
#include "foundation/EngineMarkup.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/QWebUtils.h"
#include "foundation/ScriptUtils.h"
#include "foundation/StringUtils.h"
#include "wizards/HelpBridge.h"

#include "ui_HelpDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {
// Template page; setText replaces its %%TEXT%% marker with the given text.
const char* const WRAPPER = ":/help/help/generic_wrapper.html";
const char* const HELP_SCRIPT = ":/js/js/help.js";

// The program's own user guides: PDF files whose name holds "UserGuide".
bool isUserGuide(const QString& path)
{
    const QFileInfo info(path);
    // The suffix compares case-insensitively, so "X_UserGuide.PDF" passes; isFile rejects folders
    // and paths that do not exist.
    return info.isFile() && info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
        && info.fileName().contains(QLatin1String("UserGuide"));
}
} // namespace

HelpDialog::HelpDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::HelpDialog)
    , m_bridge(nullptr)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // A click never moves the view: every link goes to openLink through the page script.
    m_ui->webView->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    m_bridge = new HelpBridge(this);
    connect(m_bridge, &HelpBridge::linkActivated, this, &HelpDialog::openLink);
    // The window object is cleared on each load, so the bridge must be added again for every new
    // document.
    connect(m_ui->webView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
        &HelpDialog::initBridge);
}

HelpDialog::~HelpDialog() = default;

QWebView* HelpDialog::webView() const
{
    return m_ui->webView;
}

void HelpDialog::setText(const QString& text)
{
    QMap<QString, QString> map;
    map.insert(QStringLiteral("%%TEXT%%"), text);
    setHtml(
        StringUtils::replaceContents(QFileUtils::getContents(QString::fromLatin1(WRAPPER)), map));
}

void HelpDialog::setHtml(const QString& html)
{
    const QString withScripts = Velbin::QWebUtils::withProgramResources(
        html, Velbin::ScriptUtils::getScriptList(QString::fromLatin1(HELP_SCRIPT), {}));
    m_ui->webView->setDocument(EngineMarkup::program(withScripts));
}

void HelpDialog::initBridge()
{
    // Only the dialog's own content, which has no address of its own, gets the bridge.
    QWebFrame* frame = m_ui->webView->page()->mainFrame();
    const QUrl url = frame->url();
    // A page loaded from a real address keeps that address as its URL and gets no bridge; only
    // content set directly, with an empty or about:blank URL, does.
    if (!url.isEmpty() && url != QUrl(QStringLiteral("about:blank")))
        return;
    frame->addToJavaScriptWindowObject(QStringLiteral("bridge"), m_bridge);
}

void HelpDialog::openLink(const QString& link)
{
    // The prefix only picks the branch; the parsed scheme must then be exactly http or https, so a
    // link such as "httpx:foo" opens nothing.
    if (link.startsWith(QLatin1String("http"))) {
        const QUrl url(link);
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            DesktopUtils::openUrl(url, this);
        return;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    // Any other link is taken as relative to the program folder; an empty result or a file that is
    // no user guide opens nothing.
    const QString path = PathUtils::pathInsideFolder(folder, link);
    if (path.isEmpty() || !isUserGuide(path))
        return;
    DesktopUtils::openUrl(QUrl::fromLocalFile(path), this);
}

QString HelpDialog::helpPage(const QString& name)
{
    return QFileUtils::getContents(QFileUtils::getHelpPath() + name);
}

void HelpDialog::showHelpPage(const QString& name, QWidget* parent)
{
    // Modal on the stack: exec() blocks until the dialog closes, and it is destroyed on return.
    HelpDialog dialog(parent);
    dialog.setWindowTitle(Velbin::APP_LONG_NAME);
    dialog.setHtml(helpPage(name));
    dialog.exec();
}

QPushButton* HelpDialog::createHelpButton(QWidget* parent)
{
    const QString iconPath = QStringLiteral(":/icon/icons/question_mark_icon.svg");
    auto* button = new QPushButton(parent);
    const QPixmap pixmap(iconPath);
    button->setIcon(QIcon(iconPath));
    button->setIconSize(pixmap.size());
    // Reached with Tab (and pressed with Space or Return) but not taken by a click, which leaves
    // the focus in the field the author is filling in. The ring around the icon shows the focus.
    const int ring = 2;
    // Example: a 24×24 icon gives a 28×28 button with radius 12+2 = 14, half its side, so the
    // focus ring is a circle.
    button->setFixedSize(pixmap.size() + QSize(2 * ring, 2 * ring));
    button->setFocusPolicy(Qt::TabFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: %1px solid "
                       "transparent; border-radius: %2px; padding: 0; }"
                       "QPushButton:focus { border-color: palette(highlight); }")
            .arg(ring)
            .arg(pixmap.width() / 2 + ring));
    return button;
}
