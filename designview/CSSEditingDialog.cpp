/*
 * A dialog that edits a page's own stylesheet and the files it links, one at a time, in a
 * web-based editor. The combo box lists the page's own stylesheet first, then each linked file,
 * and keeps each entry's CSSEditingData as its item data. Switching entries pulls the typed text
 * out of the editor page into the entry being left, then rebuilds the editor page for the new one.
 * Saving checks every changed entry before writing any, writes the files, then emits the page's
 * own text and closes the dialog.
 */
#include "designview/CSSEditingDialog.h"

#include "designview/CSSEditingJSB.h"
#include "foundation/EngineMarkup.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/QWebUtils.h"
#include "foundation/ScriptUtils.h"
#include "foundation/WQQWebView.h"
#include "mainwindow/DialogUtils.h"

#include <QComboBox>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

WQ_DECLARE_LOGGER("CSSEditingDialog")

using Velbin::CSSEditingData;

namespace {
// Also the base of the editor page's URL: "qrc" plus this path gives
// "qrc:/html/html/edit-css-template.html".
const QString TEMPLATE = QStringLiteral(":/html/html/edit-css-template.html");
const QString EDITOR_SCRIPT = QStringLiteral(":/js/js/css-edit.js");
} // namespace

// m_currentData starts out INVALID, so the first cssFileChanged(0) in loadData has nothing to save
// back.
CSSEditingDialog::CSSEditingDialog(const QStringList& styleSheets, const QString& pageStyleSheet,
    const QString& pageFolder, QWidget* parent, const QString& bookFolder)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowCloseButtonHint)
    , m_files(new QComboBox(this))
    , m_editor(new Velbin::Utils::WQQWebView(this, 0))
    , m_save(new QPushButton(tr("Save"), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
    , m_currentData(CSSEditingData::INVALID)
{
    setObjectName(QStringLiteral("CSSEditingDialog"));
    setWindowTitle(tr("Edit CSS"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/icons/velbincorvex.ico")));
    resize(514, 371);
    setSizeGripEnabled(true);
    setWindowModality(Qt::ApplicationModal);
    m_files->setObjectName(QStringLiteral("cbCSSFiles"));
    m_editor->setObjectName(QStringLiteral("wvEditor"));
    m_save->setObjectName(QStringLiteral("pbSaveAll"));
    m_cancel->setObjectName(QStringLiteral("pbCancel"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->addWidget(m_files, 0, 0, 1, 3);
    grid->addWidget(m_editor, 1, 0, 1, 3);
    grid->addItem(new QSpacerItem(331, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
    grid->addWidget(m_save, 2, 1);
    grid->addWidget(m_cancel, 2, 2);

    // Deleted by hand in the destructor.
    m_cssBridge = new Velbin::CSSEditingJSB(this);
    connect(m_editor, &QWebView::loadFinished, this, &CSSEditingDialog::editorLoaded);
    // Needs the bridge to exist first: loadData hooks addBridgeObject to the page and loads the
    // first editor page at once.
    loadData(styleSheets, pageStyleSheet, pageFolder, bookFolder);
}

CSSEditingDialog::~CSSEditingDialog()
{
    // The editor's page reports its load as it goes away with this dialog's children.
    if (m_editor)
        m_editor->disconnect(this);
    delete m_cssBridge;
}

// A copy of the entry shown now. Text typed since the last switch or save is still only in the
// editor page.
Velbin::CSSEditingData CSSEditingDialog::getCurrentCSSData() const
{
    return m_currentData;
}

// An index of -1 (no current item), and item data that holds no CSSEditingData, both give INVALID.
Velbin::CSSEditingData CSSEditingDialog::getCSSData(int index) const
{
    if (index < 0)
        return CSSEditingData::INVALID;
    const QVariant data = m_files->itemData(index, Qt::UserRole);
    if (!data.canConvert<CSSEditingData>())
        return CSSEditingData::INVALID;
    return data.value<CSSEditingData>();
}

// Called each time the page's window object is cleared, so every editor page, one per file shown,
// gets the bridge as "bridge". Every connection of the bridge's signals is dropped first.
void CSSEditingDialog::addBridgeObject()
{
    m_cssBridge->disconnect();
    m_editor->page()->mainFrame()->addToJavaScriptWindowObject(
        QStringLiteral("bridge"), m_cssBridge);
}

void CSSEditingDialog::loadData(const QStringList& paths, const QString& pageCSS,
    const QString& pageFolder, const QString& bookFolder)
{
    // Connected before the first load so the first editor page also gets the bridge.
    connect(m_editor->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
        &CSSEditingDialog::addBridgeObject);
    const CSSEditingData pageSpecific(pageCSS);
    m_files->addItem(pageSpecific.displayName(), QVariant::fromValue(pageSpecific));
    // Files outside the book are still listed, only labelled as such; their data never reads or
    // writes them.
    for (const QString& path : paths) {
        const QString absolute = PathUtils::joinedPath(pageFolder, path);
        const CSSEditingData entry(absolute, path, bookFolder);
        m_files->addItem(entry.isOutsideBook() ? tr("%1 (outside the book)").arg(path) : path,
            QVariant::fromValue(entry));
    }
    // Connected only after the items are added: adding the first item makes index 0 current, which
    // would otherwise call cssFileChanged on a half-filled list. For the same reason,
    // setCurrentIndex(0) emits nothing here, hence the direct call.
    connect(m_files, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CSSEditingDialog::cssFileChanged);
    m_files->setCurrentIndex(0);
    cssFileChanged(0);
    connect(m_save, &QPushButton::clicked, this, &CSSEditingDialog::saveAllCSS);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
}

void CSSEditingDialog::cssFileChanged(int newIndex)
{
    // Must come before the index changes, or the text of the entry being left would be stored in
    // the new one.
    saveCurrentCSSData();
    m_currentCSSIndex = newIndex;
    m_currentData = getCSSData(newIndex);
    loadCurrentCSSData();
}

// An entry's file is read only the first time it is shown. Storing the entry back keeps that read,
// and any refusal, for later switches.
void CSSEditingDialog::loadCurrentCSSData()
{
    if (m_currentData.isInvalid())
        return;
    m_currentData.load();
    m_files->setItemData(m_currentCSSIndex, QVariant::fromValue(m_currentData), Qt::UserRole);

    const QString html = Velbin::QWebUtils::withProgramResources(QFileUtils::getContents(TEMPLATE),
        Velbin::ScriptUtils::getScriptList(EDITOR_SCRIPT, {}), QString(),
        { QStringLiteral(":/codemirror/codemirror/lib/codemirror.css"),
            QStringLiteral(":/css/css/css-edit.css") });

    // The editor measures its layout while it loads: give the page its size first.
    m_editor->page()->setViewportSize(m_editor->size());
    m_editor->setDocument(EngineMarkup::program(html), QUrl(QStringLiteral("qrc") + TEMPLATE));
}

void CSSEditingDialog::saveCurrentCSSData()
{
    if (m_currentData.isInvalid())
        return;
    // A read-only entry keeps what was loaded. A result that is not a string leaves the text as it
    // was.
    if (m_currentData.isWritable()) {
        const QVariant edited = m_editor->page()->mainFrame()->evaluateJavaScript(
            QStringLiteral("WQCSSEdit.getEditedCSS();"));
        if (edited.type() == QVariant::String)
            m_currentData.setCSS(edited.toString());
    }
    // Stored at the index it was loaded from.
    m_files->setItemData(m_currentCSSIndex, QVariant::fromValue(m_currentData), Qt::UserRole);
}

void CSSEditingDialog::saveAllCSS()
{
    saveCurrentCSSData();
    logger().info(QStringLiteral("Saving edits to CSS"));
    // No stylesheet is written that the program would not read again, nor one whose encoding
    // cannot hold what the author typed: the edits stay here, and the author is told which
    // and why (the limit, or the characters).
    QStringList refused;
    // Entries that were never changed, including files never shown, are skipped.
    for (int i = 0; i < m_files->count(); ++i) {
        const CSSEditingData data = getCSSData(i);
        if (data.isInvalid() || !data.isModified())
            continue;
        QString refusal;
        // Measured as written, a byte-order mark included.
        const QByteArray bytes = data.bytes(&refusal);
        // An encoding that cannot hold the text is reported before the size limit.
        if (refusal.isEmpty())
            refusal = QFileUtils::styleSheetRefusal(bytes);
        if (!refusal.isEmpty())
            refused << data.displayName() + QStringLiteral(": ") + refusal;
    }
    // Nothing has been written yet at this point, so a refusal leaves every file as it was.
    if (!refused.isEmpty()) {
        logger().warn(
            QStringLiteral("Stylesheets not written: %1").arg(refused.join(QStringLiteral("; "))));
        DialogUtils::plainMessage(this, QMessageBox::Warning, windowTitle(),
            tr("These stylesheets are not saved:\n%1\n\nYour edits are kept in this dialog.")
                .arg(refused.join(QLatin1Char('\n'))));
        return;
    }
    QStringList failed;
    QString pageCSS;
    // A file that fails does not stop the others. Each saved entry is stored back so it no longer
    // counts as modified and is not written again by a later Save. The page's own stylesheet is
    // never written here; its text is handed on instead.
    for (int i = 0; i < m_files->count(); ++i) {
        CSSEditingData data = getCSSData(i);
        if (data.isPageSpecific()) {
            pageCSS = data.css();
            continue;
        }
        if (data.save())
            m_files->setItemData(i, QVariant::fromValue(data), Qt::UserRole);
        else
            failed << data.displayName();
    }
    // The dialog stays open and nothing is emitted; files already written stay written.
    if (!failed.isEmpty()) {
        logger().error(QStringLiteral("Stylesheets could not be written: %1")
                           .arg(failed.join(QStringLiteral(", "))));
        DialogUtils::plainMessage(this, QMessageBox::Warning, windowTitle(),
            tr("These stylesheets could not be saved:\n%1\n\nYour edits are kept in this "
               "dialog.")
                .arg(failed.join(QLatin1Char('\n'))));
        return;
    }
    // Emitted on every successful save, with the page's own text whether or not it changed.
    emit pageSpecificCSSModified(pageCSS);
    done(QDialog::Accepted);
}
