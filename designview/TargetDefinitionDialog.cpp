#include "designview/TargetDefinitionDialog.h"

#include "foundation/Logger.h"
#include "foundation/QWebUtils.h"
#include "foundation/ScriptUtils.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQSettings.h"
#include "model/Page.h"
#include "ui_TargetDefinitionDialog.h"

#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

WQ_DECLARE_LOGGER("TargetDefinitionDialog")

namespace {

const QString TARGET_DEFINITION_SCRIPT = QStringLiteral(":/js/js/target-definition.js");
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
    connect(m_ui->webView, &QWebView::loadFinished, this, [this] {
        m_loaded = true;
        if (m_pendingRect.size() != 4)
            return;
        const QVariantList rect = m_pendingRect;
        m_pendingRect.clear();
        // Not from within the page's own signal: the dialog's exec() follows.
        QMetaObject::invokeMethod(
            this, [this, rect] { setRectAndExec(rect.at(0), rect.at(1), rect.at(2), rect.at(3)); },
            Qt::QueuedConnection);
    });
}

TargetDefinitionDialog::~TargetDefinitionDialog()
{
    // The view goes with the dialog's widgets, after this destructor, and its page may still
    // tell a load's end while it goes: by then the dialog no longer hears it.
    disconnect(m_ui->webView, nullptr, this, nullptr);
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
    const EngineDocument shown = Velbin::QWebUtils::withoutPageScripts(
        markup, Velbin::ScriptUtils::getScriptList(TARGET_DEFINITION_SCRIPT, {}));
    if (shown.isNull())
        return;
    // An in-memory document is usually loaded before setContent() returns; a rectangle asked
    // for before the load has ended is set once it has.
    m_loaded = false;
    m_pendingRect.clear();
    m_ui->webView->setDocument(shown, QUrl::fromLocalFile(page->getHTMLPath()));
}

void TargetDefinitionDialog::setRectAndExec(QVariant x, QVariant y, QVariant w, QVariant h)
{
    if (!m_loaded) {
        m_pendingRect = { x, y, w, h };
        return;
    }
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
