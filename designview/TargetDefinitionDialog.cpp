#include "designview/TargetDefinitionDialog.h"

#include "foundation/Logger.h"
#include "foundation/QWebUtils.h"
#include "foundation/ScriptUtils.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQSettings.h"
#include "model/Page.h"
#include "ui_TargetDefinitionDialog.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

WQ_DECLARE_LOGGER("TargetDefinitionDialog")

namespace {

const QString TARGET_DEFINITION_SCRIPT = QStringLiteral(":/js/js/target-definition.js");
const int LOAD_WAIT_MS = 15000;

// Loads the page markup and waits, for a bounded time, for the load to end.
bool loadAndWait(Velbin::Utils::WQQWebView* view, const QString& markup, const QUrl& baseUrl)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(view, &QWebView::loadFinished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(LOAD_WAIT_MS, &loop, &QEventLoop::quit);
    view->setContent(markup.toUtf8(), Velbin::QWebUtils::PAGE_MIME_TYPE, baseUrl);
    if (!finished)
        loop.exec();
    return finished;
}

// A number, as the script gets it: text that reads as a number, possibly with a unit.
bool isNumeric(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    QString text = value.toString().trimmed();
    if (text.endsWith(QLatin1String("px")))
        text.chop(2);
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

} // namespace

TargetDefinitionDialog::TargetDefinitionDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::TargetDefinitionDialog)
{
    m_ui->setupUi(this);
    if (Velbin::Settings::WQSettings::getInstance()->isAttributeSet(
            Velbin::Settings::WQSettings::WEB_INSPECTOR))
        m_ui->webView->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        m_ui->webView->setContextMenuPolicy(Qt::CustomContextMenu);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

TargetDefinitionDialog::~TargetDefinitionDialog()
{
    delete m_ui;
}

QWebView* TargetDefinitionDialog::webView() const
{
    return m_ui->webView;
}

void TargetDefinitionDialog::setPage(Velbin::Page* page)
{
    if (!page)
        return;
    const QString markup = page->getShownHTML();
    if (markup.isEmpty()) {
        logger().warn(QStringLiteral("Page is empty"));
        return;
    }
    // The dialog runs its own script only: the page's are taken out before it is shown.
    const QString shown = Velbin::QWebUtils::withoutPageScripts(
        markup, Velbin::ScriptUtils::getScriptList(TARGET_DEFINITION_SCRIPT, {}));
    if (shown.isEmpty())
        return;
    loadAndWait(m_ui->webView, shown, QUrl::fromLocalFile(page->getHTMLPath()));
}

void TargetDefinitionDialog::setRectAndExec(QVariant x, QVariant y, QVariant w, QVariant h)
{
    bool placed = false;
    // Only numbers go into the script.
    if (isNumeric(x) && isNumeric(y) && isNumeric(w) && isNumeric(h)) {
        placed = m_ui->webView->page()
                     ->mainFrame()
                     ->evaluateJavaScript(
                         QStringLiteral("targetDefinition.setRect('%1', '%2', '%3', '%4');")
                             .arg(x.toString(), y.toString(), w.toString(), h.toString()))
                     .toBool();
    }
    if (!placed) {
        logger().error(QStringLiteral("Error in setting the coordinates for rectangle"));
        return;
    }
    exec();
}

void TargetDefinitionDialog::accept()
{
    const QVariantMap rect = m_ui->webView->page()
                                 ->mainFrame()
                                 ->evaluateJavaScript(QStringLiteral("targetDefinition.getRect();"))
                                 .toMap();
    const QVariant height = rect.value(QStringLiteral("height"));
    const QVariant width = rect.value(QStringLiteral("width"));
    const QVariant y = rect.value(QStringLiteral("y"));
    const QVariant x = rect.value(QStringLiteral("x"));
    emit rectChanged(x, y, width, height);
    QDialog::accept();
}

void TargetDefinitionDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Edit Panel View"));
    QDialog::changeEvent(event);
}
