/*
 * Lists the font families declared in a book's stylesheets and lets the author swap each one for a
 * default font. refreshFonts() loads every readable page into a hidden web view with scripts
 * turned off. The view's FontResourceTracker reports the stylesheets and font files each page
 * names, and trackCssFile() and trackEmbeddedFont() collect them, reading families from each
 * stylesheet into tree rows. applyChanges() rewrites the changed stylesheets and removes their
 * fonts from the package manifest, staging everything in one FileTransaction. Refusals gathered
 * along the way are shown together in one warning box.
 */
#include "panels/FontManagerDockWidget.h"

#include "foundation/CSSUtils.h"
#include "foundation/Constants.h"
#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"
#include "foundation/FileTransaction.h"
#include "foundation/Logger.h"
#include "foundation/PageLoader.h"
#include "foundation/PathUtils.h"
#include "foundation/QDomUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQQWebViewOptions.h"
#include "mainwindow/BusyRunner.h"
#include "mainwindow/DialogUtils.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/OPFDocument.h"
#include "package/PackageUtils.h"
#include "panels/FontResourceTracker.h"
#include "panels/StyleSheetFontEdits.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QMessageBox>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebSettings>

WQ_DECLARE_LOGGER("FontManagerDockWidget")

FontManagerDockWidget::FontManagerDockWidget(QWidget* parent)
    : QDockWidget(parent)
    , m_tree(new QTreeWidget)
    , m_toolBar(new QToolBar)
    , m_refresh(new QAction(this))
    , m_apply(new QAction(this))
    , m_tracker(new FontResourceTracker)
    , m_view(nullptr)
{
    setObjectName(QStringLiteral("FontManagerDockWidget"));
    setEnabled(true);
    resize(256, 214);
    setLayoutDirection(Qt::LeftToRight);
    m_refresh->setObjectName(QStringLiteral("actionRefresh"));
    m_apply->setObjectName(QStringLiteral("actionApply"));
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("dockWidgetContents"));
    auto* layout = new QVBoxLayout(contents);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree->setObjectName(QStringLiteral("treeWidget"));
    // Column 0 holds the family name and column 1 the replacement combo box; replacementBox() and
    // applyToStyleSheet() read the box back from there.
    m_tree->setColumnCount(2);
    m_tree->header()->setDefaultSectionSize(120);
    m_tree->setRootIsDecorated(false);
    // Above the list, as part of the layout: the dock is never narrower than the controls.
    layout->addWidget(m_toolBar);
    layout->addWidget(m_tree);
    setWidget(contents);
    setAllowedAreas(Qt::AllDockWidgetAreas);

    m_toolBar->addAction(m_refresh);
    m_toolBar->addAction(m_apply);
    // The tracker's requests feed the lists: font requests go to m_fontFiles, and stylesheet
    // requests, found or missing alike, go to trackCssFile(), which tells a missing file apart
    // itself.
    connect(m_tracker, &FontResourceTracker::fontRequested, this,
        &FontManagerDockWidget::trackEmbeddedFont);
    connect(m_tracker, &FontResourceTracker::cssFileRequested, this,
        &FontManagerDockWidget::trackCssFile);
    connect(m_tracker, &FontResourceTracker::missingCssFileRequested, this,
        &FontManagerDockWidget::trackCssFile);
    // Never shown; the book's pages load without their scripts.
    m_view = new Velbin::Utils::WQQWebView(
        nullptr, Velbin::Utils::WQQWebViewOptions::LOAD_HTML_ONLY, m_tracker);
    // Plugins are switched off along with scripts, so a page loaded for its fonts runs neither.
    m_view->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    m_view->settings()->setAttribute(QWebSettings::PluginsEnabled, false);
    connect(m_refresh, &QAction::triggered, this, &FontManagerDockWidget::refreshFonts);
    connect(m_apply, &QAction::triggered, this, &FontManagerDockWidget::applyChanges);
    // Sets every visible text now; changeEvent() calls this again on each language change.
    retranslate();
}

FontManagerDockWidget::~FontManagerDockWidget()
{
    // Neither object has a Qt parent, so both are deleted here; the view was handed the tracker,
    // so it goes first and never holds a deleted tracker.
    delete m_view;
    delete m_tracker;
}

void FontManagerDockWidget::retranslate()
{
    setWindowTitle(QCoreApplication::translate("FontManagerDockWidget", "Font Manager"));
    m_refresh->setText(QCoreApplication::translate("FontManagerDockWidget", "Refresh"));
    m_refresh->setToolTip(QCoreApplication::translate(
        "FontManagerDockWidget", "Refresh list of fonts embedded in the book"));
    m_apply->setText(QCoreApplication::translate("FontManagerDockWidget", "Apply"));
    m_apply->setToolTip(QCoreApplication::translate("FontManagerDockWidget", "Apply changes"));
    m_tree->setHeaderLabels({ QCoreApplication::translate("FontManagerDockWidget", "Font Face"),
        QCoreApplication::translate("FontManagerDockWidget", "Fallback Font") });
    m_toolBar->setWindowTitle(tr("Font Manager Controls"));
    // Every control whole in every language: a narrower toolbar folds its last buttons away.
    m_toolBar->setMinimumWidth(0);
    // Measured after the new labels are set, so the minimum follows the current language.
    m_toolBar->setMinimumWidth(m_toolBar->sizeHint().width());
}

void FontManagerDockWidget::changeEvent(QEvent* event)
{
    // Only a language change retranslates; every event still reaches the base class.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}

void FontManagerDockWidget::setContextBook(Velbin::FixedLayoutBook* book)
{
    logger().debug(QStringLiteral("setting book inside Font Manager"));
    // Only the pointer is kept. With a null book, applyChanges() and addNewFont() return at once,
    // refreshFonts() only clears, and trackCssFile() asks for no refusal.
    m_book = book;
}

void FontManagerDockWidget::clearLists()
{
    // Emptying m_cssFiles and m_unreadStyleSheets lets the next refresh judge every stylesheet
    // again; m_fontFiles and m_refusals are kept.
    m_families.clear();
    m_tree->clear();
    m_cssFiles.clear();
    m_unreadStyleSheets.clear();
}

void FontManagerDockWidget::tellRefusals()
{
    // Every refusal since the last box is shown in one warning, separated by blank lines; the list
    // is emptied first, so none is shown twice.
    if (m_refusals.isEmpty())
        return;
    const QString text = m_refusals.join(QStringLiteral("\n\n"));
    m_refusals.clear();
    DialogUtils::plainMessage(this, QMessageBox::Warning, Velbin::APP_LONG_NAME, text);
}

void FontManagerDockWidget::clearFontManager()
{
    clearLists();
    m_book = nullptr;
    hide();
}

void FontManagerDockWidget::trackEmbeddedFont(const QString& localFile)
{
    if (!m_fontFiles.contains(localFile))
        m_fontFiles << localFile;
}

void FontManagerDockWidget::trackCssFile(const QString& localFile)
{
    // A stylesheet is judged once per refresh: after it is listed or refused, later requests for
    // it return here.
    if (m_cssFiles.contains(localFile) || m_unreadStyleSheets.contains(localFile))
        return;
    // What the program does not read, the font manager neither lists nor writes: the
    // stylesheet stays as it is, and the author is told why.
    const QString unread = m_book ? m_book->styleSheetRefusal(localFile) : QString();
    if (!unread.isEmpty()) {
        logger().warn(QStringLiteral("Stylesheet %1 is not read: %2").arg(localFile, unread));
        m_unreadStyleSheets << localFile;
        const QString message = tr("The stylesheet %1 is not read: %2. Its fonts are not "
                                   "listed, and the Font Manager leaves it as it is.")
                                    .arg(QDir::toNativeSeparators(localFile), unread);
        // The console gets escaped text, while the refusal kept for the warning box stays plain,
        // because that box shows plain text.
        emit consoleMessage(message.toHtmlEscaped());
        m_refusals << message;
        return;
    }
    // A missing file is recorded in neither list, so each later request for it logs and tells the
    // console again.
    if (!QFileInfo(localFile).isFile()) {
        logger().warn(QStringLiteral("Stylesheet %1 is missing; skipped").arg(localFile));
        emit consoleMessage(tr("The stylesheet %1 is missing; its fonts are not listed.")
                                .arg(QDir::toNativeSeparators(localFile).toHtmlEscaped()));
        return;
    }
    logger().debug(QStringLiteral("Tracking CSS file %1").arg(localFile));
    // Listed before its contents are read, so applyChanges() visits it even if it declares no
    // family.
    m_cssFiles << localFile;
    QList<QTreeWidgetItem*> rows;
    const QString css = QFileUtils::getStyleSheetContents(localFile);
    // The font files of the rules count even when no page text uses them yet.
    for (const StyleSheetFontEdits::FontFace& face : StyleSheetFontEdits::fontFaces(css)) {
        for (const CSSUtils::Url& url : CSSUtils::urls(face.text)) {
            const QString file
                = QFileUtils::localFileOfAddress(url.address, QFileInfo(localFile).absolutePath());
            const QFileInfo font(file);
            if (!file.isEmpty() && font.isFile() && QFileUtils::isFontSuffix(font.suffix()))
                trackEmbeddedFont(font.absoluteFilePath());
        }
    }
    const QStringList found = StyleSheetFontEdits::fontFaceFamilies(css);
    for (const QString& family : found) {
        logger().debug(QStringLiteral("Adding font family %1").arg(family));
        // A family already listed from another stylesheet gets no second row; applyToStyleSheet()
        // still edits it in every stylesheet, since it goes by name.
        if (m_families.contains(family))
            continue;
        m_families << family;
        auto* item = new QTreeWidgetItem(QStringList { family });
        // Each row's name is drawn in its own family.
        item->setData(0, Qt::FontRole, QFont(family));
        rows << item;
    }
    // One refresh's new rows go in together at the top, ahead of rows from stylesheets read
    // earlier.
    m_tree->insertTopLevelItems(0, rows);
}

QComboBox* FontManagerDockWidget::newReplacementBox()
{
    auto* box = new QComboBox;
    // Index 0 means no change: applyToStyleSheet() skips a box at index 0 or below, and uses the
    // chosen text as the new family name.
    box->addItem(QIcon(), tr("No Change"));
    box->addItem(QIcon(), Velbin::DefaultFonts::Ceacillia);
    box->addItem(QIcon(), Velbin::DefaultFonts::Georgia);
    box->addItem(QIcon(), Velbin::DefaultFonts::Lucida);
    return box;
}

QComboBox* FontManagerDockWidget::replacementBox(const QString& rowText) const
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_tree->topLevelItem(i);
        if (item->text(0) == rowText)
            return qobject_cast<QComboBox*>(m_tree->itemWidget(item, 1));
    }
    return nullptr;
}

bool FontManagerDockWidget::loadPage(const QString& path)
{
    // Stops anything the previous page left loading before this page is handed over.
    m_view->stop();
    // The page is read here and handed to the view as data: the view parses it inside the
    // call and asks the tracker for every stylesheet and font it names as it goes. What those
    // requests bring is not needed (the tracker reads the stylesheets itself), so nothing is
    // waited for: what is still loading when the call returns is stopped.
    // Read as every page is: a regular file (a named pipe would be waited on for ever) within
    // a page's limits, its entities counted on the text it is read as; and handed to the view
    // as the program hands a page to the engine (PageLoader).
    QByteArray bytes;
    QString refusal;
    if (!FileLimits::readMarkup(path, FileLimits::PAGE_BYTES, &bytes, &refusal)
        && !refusal.isEmpty())
        logger().warn(QStringLiteral("Page %1 is not read: %2").arg(path, refusal));
    // Empty bytes, whether from a refusal, a failed read or an empty file, and a load that
    // PageLoader rejects all give the same console message and false.
    if (bytes.isEmpty()
        || !Velbin::PageLoader::load(*m_view->page(), bytes, QUrl::fromLocalFile(path))) {
        logger().error(QStringLiteral("Page %1 could not be read for its fonts").arg(path));
        emit consoleMessage(tr("The page %1 could not be read; the fonts it uses may be missing "
                               "from the list.")
                                .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
        return false;
    }
    return true;
}

void FontManagerDockWidget::refreshFonts()
{
    logger().debug(QStringLiteral("Refreshing list of fonts"));
    // The lists are cleared before the book check, so a refresh with no book leaves the panel
    // empty.
    clearLists();
    const auto progress = BusyRunner::dialog(tr("Refreshing the list of fonts..."));
    progress->show();
    if (!m_book) {
        logger().debug(QStringLiteral("No book opened"));
        progress->finish();
        return;
    }
    // Cancelling stops before the next page; what was found so far is kept, and the font
    // stylesheet and boxes are still handled below.
    for (int i = 0; i < m_book->getPageCount() && !progress->wasCanceled(); ++i) {
        const Velbin::Page* page = m_book->getPage(unsigned(i));
        // A page the program does not read is not loaded for its fonts either.
        if (!page->unreadReason().isEmpty())
            continue;
        const QString path = page->getHTMLPath();
        logger().debug(QStringLiteral("Processing page number %1 file %2").arg(i).arg(path));
        loadPage(path);
    }
    // Stops anything the last page left loading before the lists are finished.
    m_view->stop();
    const QString fontCss = m_book->getFontCSSPath();
    // One that is there but is no regular file is told of as not read.
    if (!fontCss.isEmpty() && QFileInfo::exists(fontCss))
        trackCssFile(QFileInfo(fontCss).absoluteFilePath());
    progress->finish();
    // The tree was cleared, so every row gets a fresh box set to No Change and earlier choices are
    // dropped.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        m_tree->setItemWidget(m_tree->topLevelItem(i), 1, newReplacementBox());
    tellRefusals();
    emit fontManagerLoaded();
}

void FontManagerDockWidget::removeManifestItems(const QString& css, const QString& family)
{
    OPFDocument* opf = m_book->getOpfDocument();
    // Without a package document or a manifest element, there is nothing to remove and only the
    // stylesheet changes.
    if (!opf)
        return;
    const QDomElement manifest
        = opf->elementsByTagName(QStringLiteral("manifest")).item(0).toElement();
    if (manifest.isNull())
        return;
    // Manifest hrefs are relative to the package file's folder, so each font path is made relative
    // to it.
    const QDir opfFolder = QFileInfo(m_book->getOPFFilePath()).absoluteDir();
    for (const StyleSheetFontEdits::FontFace& face : StyleSheetFontEdits::fontFaces(css)) {
        // Only faces of the family being replaced count, and within them only the known font files
        // whose file name appears in the face's text.
        if (face.family != family)
            continue;
        for (const QString& font : m_fontFiles) {
            if (!face.text.contains(QFileInfo(font).fileName()))
                continue;
            // Listed as an address, or as the path an older package gave.
            const QString relative = opfFolder.relativeFilePath(font);
            for (const QString& href : { PackageUtils::hrefOfPath(relative), relative }) {
                QDomElement item = QDomUtils::elementByAttr(manifest, QStringLiteral("href"), href);
                if (!item.isNull())
                    item.parentNode().removeChild(item);
            }
        }
    }
}

QString FontManagerDockWidget::applyToStyleSheet(const QString& original)
{
    QString css = original;
    // Rows are applied in turn to the same text, so each row sees the edits made by the rows
    // before it.
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_tree->topLevelItem(row);
        auto* box = qobject_cast<QComboBox*>(m_tree->itemWidget(item, 1));
        // Skipped: rows with no box attached yet, rows left at No Change, and rows with no
        // selection (index -1).
        if (!box || box->currentIndex() <= 0) {
            logger().debug(QStringLiteral("Ignoring row %1").arg(row + 1));
            continue;
        }
        const QString family = item->text(0);
        // Manifest items go first, because removeManifestItems() finds the font files through the
        // faces that are still in css.
        removeManifestItems(css, family);
        css = StyleSheetFontEdits::removeFontFaces(css, family);
        logger().info(QStringLiteral("Replacing with default font %1").arg(box->currentText()));
        // Example: a row named Foo set to the second item loses Foo's faces and their manifest
        // fonts, and then Foo is renamed to that item's text.
        css = StyleSheetFontEdits::renameFamily(css, family, box->currentText());
    }
    return css;
}

void FontManagerDockWidget::applyChanges()
{
    logger().debug(QStringLiteral("Applying changes"));
    if (!m_book)
        return;
    // This folder roots the transaction and decides which stylesheets may be changed.
    const QString bookFolder = m_book->getBookFolder();
    // The stylesheets and the package change together or not at all: a book is never left
    // with fonts gone from one and still named by another. Nor is a stylesheet written that
    // the program would not read again: then nothing is.
    FileTransaction save(bookFolder);
    bool staged = true;
    for (const QString& styleSheet : qAsConst(m_cssFiles)) {
        logger().debug(QStringLiteral("Processing CSS File %1").arg(styleSheet));
        // A stylesheet outside the book or gone since the refresh is skipped with a console note
        // and does not stop the others.
        if (!PathUtils::isInsideFolder(bookFolder, styleSheet)) {
            logger().warn(
                QStringLiteral("Stylesheet %1 lies outside the book; not changed").arg(styleSheet));
            emit consoleMessage(tr("The stylesheet %1 lies outside the book folder and was not "
                                   "changed.")
                                    .arg(QDir::toNativeSeparators(styleSheet).toHtmlEscaped()));
            continue;
        }
        if (!QFileInfo(styleSheet).isFile()) {
            emit consoleMessage(tr("The stylesheet %1 is missing; skipped.")
                                    .arg(QDir::toNativeSeparators(styleSheet).toHtmlEscaped()));
            continue;
        }
        // One stylesheet that cannot be staged ends the loop with staged false, so neither the
        // package nor any stylesheet is committed.
        if (!stageStyleSheet(save, styleSheet)) {
            staged = false;
            break;
        }
    }
    OPFDocument* opf = m_book->getOpfDocument();
    // The package is staged after the stylesheets, because editing them changed it; a book without
    // a package document commits its stylesheets alone.
    if (staged && opf && !opf->saveInto(save)) {
        emit consoleMessage(tr("The package document could not be saved."));
        staged = false;
    }
    if (staged && !save.commit())
        emit consoleMessage(tr("The package document could not be saved."));
    // Refusals are shown, and fontManagerLoaded is emitted, whether or not anything was written.
    tellRefusals();
    emit fontManagerLoaded();
}

bool FontManagerDockWidget::stageStyleSheet(FileTransaction& save, const QString& styleSheet)
{
    const QString shown = QDir::toNativeSeparators(styleSheet);
    // It may have changed since it was listed.
    QString refusal = m_book->styleSheetRefusal(styleSheet);
    // Nor is one written whose bytes are not all text that it would be written back as.
    QString original;
    ContentGate::StyleSheetEncoding encoding;
    // A read that fails without a reason gets a generic one, so every failure ends as a refusal
    // below.
    if (refusal.isEmpty() && !QFileUtils::readStyleSheet(styleSheet, &original, &encoding, &refusal)
        && refusal.isEmpty())
        refusal = tr("it could not be read");
    if (!refusal.isEmpty()) {
        refusal = tr("The stylesheet %1 is not read: %2. Nothing was changed.").arg(shown, refusal);
    } else {
        const QString changed = applyToStyleSheet(original);
        // A stylesheet that no row changes is not staged; true lets the others go on.
        if (changed == original)
            return true;
        // In the encoding it was read in, so that what did not change keeps its bytes.
        QString unheld;
        // unheld names what the new text holds that this encoding cannot carry; such a stylesheet
        // is refused.
        const QByteArray bytes = ContentGate::styleSheetBytes(changed, encoding, &unheld);
        // The size check runs on the encoded bytes, the form the program would read back.
        const QString tooLarge = QFileUtils::styleSheetRefusal(bytes);
        if (!unheld.isEmpty()) {
            refusal = tr("With the change the stylesheet %1 cannot be written: %2. Nothing was "
                         "changed.")
                          .arg(shown, unheld);
        } else if (tooLarge.isEmpty()) {
            // Only staged: nothing reaches the disk until applyChanges() commits.
            if (save.stage(styleSheet, bytes))
                return true;
            emit consoleMessage(tr("The stylesheet %1 could not be written; it is unchanged.")
                                    .arg(shown.toHtmlEscaped()));
            // A staging failure is told on the console but not kept in m_refusals, so the warning
            // box does not show it.
            return false;
        } else {
            refusal = tr("With the change the stylesheet %1 would be larger than the program "
                         "reads: %2. Nothing was changed.")
                          .arg(shown, tooLarge);
        }
    }
    // Every refusal path ends here, and false keeps applyChanges() from committing.
    logger().warn(refusal);
    emit consoleMessage(refusal.toHtmlEscaped());
    m_refusals << refusal;
    return false;
}

void FontManagerDockWidget::addNewFont(const QString& localFile)
{
    // Ignored when there is no book or the font is already known, so each file is added once.
    if (!m_book || m_fontFiles.contains(localFile))
        return;
    m_fontFiles << localFile;
    // addApplicationFont() returns a negative id for a file it cannot load; the row is still
    // added.
    if (QFontDatabase::addApplicationFont(localFile) < 0)
        emit consoleMessage(
            tr("Trying to add invalid font file %1").arg(localFile.toHtmlEscaped()));
    auto* item = new QTreeWidgetItem(QStringList { QFileInfo(localFile).completeBaseName() });
    // The row is named after the file up to its last dot (Foo.Bold.otf gives Foo.Bold), goes at
    // the top, and gets its box at once.
    m_tree->insertTopLevelItem(0, item);
    m_tree->setItemWidget(item, 1, newReplacementBox());
}
