#include "designview/HTMLViewTab.h"

#include "designview/HTMLHighlighter.h"
#include "designview/SearchToolBar.h"
#include "designview/SearchableTextEdit.h"
#include "foundation/FileLimits.h"
#include "foundation/Logger.h"
#include "foundation/PageLoader.h"
#include "foundation/QDomUtils.h"
#include "foundation/QWebUtils.h"
#include "model/Page.h"

#include <QLayout>
#include <QTextDocument>
#include <QVBoxLayout>

WQ_DECLARE_LOGGER("HTMLViewTab")

HTMLViewTab::HTMLViewTab(QWidget* container, Velbin::Page* page)
    : GenericTab(container)
    , m_editor(new SearchableTextEdit())
    , m_highlighter(new HTMLHighlighter(m_editor->document()))
    , m_htmlPage(page)
{
    if (m_container) {
        if (!m_container->layout())
            new QVBoxLayout(m_container);
        m_container->layout()->addWidget(m_editor);
    }
    setUpSearchBar(m_container);
    followLanguage(m_editor);
}

void HTMLViewTab::tellAgain()
{
    if (m_htmlPage && !m_htmlPage->unreadReason().isEmpty())
        loadContentFromPage(m_htmlPage);
}

HTMLViewTab::~HTMLViewTab()
{
    delete m_editor;
}

void HTMLViewTab::setUpSearchBar(QWidget* container)
{
    m_searchBar = new SearchToolBar(container);
    if (container && container->layout())
        container->layout()->setMenuBar(m_searchBar);
    m_searchBar->hide();
    connect(m_searchBar, &SearchToolBar::wordSearched, m_editor, &SearchableTextEdit::search);
    m_editor->setItemType(ISearchable::HTML_SOURCE);
}

void HTMLViewTab::setUpTab(Velbin::BookType type)
{
    Q_UNUSED(type)
}

void HTMLViewTab::loadContentFromPage(Velbin::Page* page)
{
    if (!page) {
        clearUI();
        return;
    }
    // A page the program does not read is not shown here either: the tab says why, and
    // takes no edit of it.
    const QString unread = page->unreadReason();
    m_editor->setReadOnly(!unread.isEmpty());
    if (!unread.isEmpty()) {
        m_htmlPage = page;
        m_editor->setPlainText(tr("The page %1 is not shown: %2. The book keeps it as it is.")
                                   .arg(page->getName(), unread));
        m_editor->setId(page->getHTMLPath());
        return;
    }
    // Markup the page could not take stays as the author wrote it, for her to correct.
    const QString malformed = page->malformedMarkup();
    const QString text = malformed.isNull()
        ? Velbin::QWebUtils::cleanMrvkAttributes(page->getEditedHTML())
        : malformed;
    // The page shown again as she left it (after a save): her place and her undo stay.
    const bool unchanged = page == m_htmlPage && text == editorText();
    m_htmlPage = page;
    if (!unchanged)
        m_editor->setPlainText(text);
    m_editor->setId(page->getHTMLPath());
}

QString HTMLViewTab::editorText() const
{
    // The document's own characters: its plain text would turn every no-break space into a
    // blank, an edit of the page that the author never made.
    QString text = m_editor->document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}

bool HTMLViewTab::holdIfMalformed(Velbin::Page* page, const QString& text)
{
    const Velbin::PageLoader::XhtmlProblem problem = Velbin::PageLoader::xhtmlProblem(text);
    if (problem.isNull()) {
        page->dropMalformedMarkup();
        return false;
    }
    // A page made as HTML takes HTML, and its own markup, unedited, is no slip; but no page
    // takes markup nested deeper than a page may be.
    if (page->malformedMarkup().isNull()
        && FileLimits::markupRefusal(text, FileLimits::PAGE_BYTES).isEmpty()) {
        const QString markup = page->getEditedHTML();
        if (!Velbin::PageLoader::isXhtml(markup) || QDomUtils::isHTMLEqual(markup, text))
            return false;
    }
    // Nothing repairs the author's markup: the page keeps its last well-formed version and her
    // text waits in this tab until she corrects it.
    if (text == page->malformedMarkup())
        return true;
    page->holdMalformedMarkup(text, problem);
    page->markBookDirty();
    logger().warn(QStringLiteral("The HTML of %1 is not well-formed XHTML (line %2, column %3: "
                                 "%4); the page keeps its last well-formed markup")
                      .arg(page->getHTMLPath())
                      .arg(problem.line)
                      .arg(problem.column)
                      .arg(problem.message));
    emit page->emitConsoleMessage(
        tr("%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, "
           "column %3: %4). Your text stays in the HTML tab for you to correct; until then the "
           "page keeps its last well-formed version.")
            .arg(page->getName().toHtmlEscaped())
            .arg(problem.line)
            .arg(problem.column)
            .arg(problem.message.toHtmlEscaped()));
    return true;
}

void HTMLViewTab::saveContentToPage(Velbin::Page* page)
{
    if (!page || !page->unreadReason().isEmpty())
        return;
    const QString text = editorText();
    if (holdIfMalformed(page, text))
        return;
    const QString markup = page->getEditedHTML();
    if (page->isBookMarkedDirty()) {
        logger().info(QStringLiteral("Book is already marked dirty."));
        // The page's markup as the tab showed it, untouched, is no edit: the page, and its
        // file, stay as they are.
        if (text != Velbin::QWebUtils::cleanMrvkAttributes(markup))
            page->setEditedHTML(text);
        return;
    }
    logger().debug(QStringLiteral("View: %1 and model %2").arg(markup, text));
    if (QDomUtils::isHTMLEqual(markup, text)) {
        logger().debug(QStringLiteral("HTML not dirty in HTML tab"));
        return;
    }
    logger().info(QStringLiteral("Either book is dirty or only this page dirty in HTML tab"));
    page->setEditedHTML(text);
    page->markBookDirty();
}

void HTMLViewTab::saveAndReloadPage(Velbin::Page* page)
{
    saveContentToPage(page);
    loadContentFromPage(page);
}

void HTMLViewTab::clearUI()
{
    m_editor->setPlainText(QString());
    m_htmlPage = nullptr;
}

QList<PluginWidget*> HTMLViewTab::getPlugInWidgets()
{
    return QList<PluginWidget*>();
}

bool HTMLViewTab::isViewDirty()
{
    if (!m_htmlPage || !m_htmlPage->unreadReason().isEmpty())
        return false;
    const QString text = editorText();
    if (!m_htmlPage->malformedMarkup().isNull())
        return text != m_htmlPage->malformedMarkup();
    const QString markup = m_htmlPage->getEditedHTML();
    logger().debug(QStringLiteral("Comparing %1 and %2").arg(markup, text));
    if (QDomUtils::isHTMLEqual(markup, text))
        return false;
    logger().info(QStringLiteral("Page is dirty"));
    logger().debug(m_htmlPage->getHTMLPath());
    return true;
}
