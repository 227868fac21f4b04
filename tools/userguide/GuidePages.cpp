#include "tools/userguide/GuidePages.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

namespace {
// A page's margins, as QTextDocument::print gives them: 2 cm.
const double MARGIN_CM = 2.0;
// More passes than a guide has headings and pictures to move would mean no end.
const int MOST_PASSES = 200;
// Room left above a heading that a bookmark or link shows.
const double HEADING_ROOM = 8;
} // namespace

GuidePages::GuidePages(QTextDocument* document, QPagedPaintDevice* device)
    : m_document(document)
    , m_device(device)
    , m_margin(MARGIN_CM / 2.54 * device->logicalDpiY())
{
    m_document->documentLayout()->setPaintDevice(device);
    QTextFrameFormat frame = m_document->rootFrame()->frameFormat();
    frame.setMargin(m_margin);
    m_document->rootFrame()->setFrameFormat(frame);
    m_document->setPageSize(QSizeF(device->width(), device->height()));
}

double GuidePages::pageHeight() const
{
    return m_document->pageSize().height();
}

int GuidePages::pageOf(double y) const
{
    return int(y / pageHeight());
}

int GuidePages::pageCount() const
{
    return m_document->pageCount();
}

// The top of the block's first (or last) line, in the document.
double GuidePages::lineTop(const QTextBlock& block, bool last) const
{
    const QRectF box = m_document->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return box.top();
    return box.top() + layout->lineAt(last ? layout->lineCount() - 1 : 0).y();
}

// A heading goes with the text after it, and a picture with its caption.
bool GuidePages::keepsWithNext(const QTextBlock& block) const
{
    if (block.blockFormat().headingLevel() > 0)
        return true;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            return true;
    return false;
}

// Moves one block that would end a page apart from what follows it to the next page; false
// when there is none.
bool GuidePages::keepTogether()
{
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (!next.isValid() || !keepsWithNext(block))
            continue;
        const double top = lineTop(block, false);
        const int page = pageOf(lineTop(block, true));
        if (pageOf(lineTop(next, false)) == page)
            continue;
        QTextBlockFormat format = block.blockFormat();
        // Already at the top of its page: moving it would only leave a page empty.
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore
            || top - page * pageHeight() <= m_margin + 1)
            continue;
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
        // Laid out anew from the start: a layout resumed after the change loses what follows.
        m_document->markContentsDirty(0, m_document->characterCount());
        return true;
    }
    return false;
}

void GuidePages::findHeadings()
{
    m_headings.clear();
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        const double line = lineTop(block, false);
        const int page = pageOf(line);
        // A little above the heading's first line, so that a viewer shows it whole.
        m_headings.append({ block.text().simplified(), level, page,
            qMax(0.0, line - page * pageHeight() - HEADING_ROOM) });
    }
}

QTextTable* GuidePages::contentsTable() const
{
    for (QTextFrame* frame : m_document->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// Writes each chapter's page number into its row; the rows are told apart from the other
// level-2 headings by coming after the table.
bool GuidePages::fillContents(QString* error)
{
    QTextTable* table = contentsTable();
    if (!table) {
        *error = QStringLiteral("the text has no contents table");
        return false;
    }
    const int tableEnd = table->lastPosition();
    QList<int> chapters;
    int index = 0;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        if (block.blockFormat().headingLevel() == 2 && block.position() > tableEnd)
            chapters << index;
        ++index;
    }
    if (chapters.size() != table->rows() || table->columns() != 2) {
        *error = QStringLiteral("the contents table has %1 rows of %2 cells for %3 chapters")
                     .arg(table->rows())
                     .arg(table->columns())
                     .arg(chapters.size());
        return false;
    }
    m_links.clear();
    const QRectF tableBox = m_document->documentLayout()->frameBoundingRect(table);
    for (int row = 0; row < chapters.size(); ++row) {
        const Heading& chapter = m_headings.at(chapters.at(row));
        QTextTableCell cell = table->cellAt(row, 1);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        const QString shown = QString::number(chapter.page + 1);
        if (cursor.selectedText() != shown)
            cursor.insertText(shown);
        const QTextBlock first = table->cellAt(row, 0).firstCursorPosition().block();
        const QRectF rowBox = m_document->documentLayout()->blockBoundingRect(first);
        const int page = pageOf(rowBox.top());
        m_links.append({ page,
            QRectF(tableBox.left(), rowBox.top() - page * pageHeight(), tableBox.width(),
                rowBox.height()),
            chapters.at(row) });
    }
    return true;
}

bool GuidePages::layOut(QString* error)
{
    for (int pass = 0; keepTogether(); ++pass) {
        if (pass == MOST_PASSES) {
            *error = QStringLiteral("the pages would not settle");
            return false;
        }
    }
    // The page numbers take no more room than the text they replace, so a second pass finds
    // the same pages; it only confirms them.
    for (int pass = 0; pass < 2; ++pass) {
        findHeadings();
        if (!fillContents(error))
            return false;
    }
    return true;
}

bool GuidePages::print()
{
    QPainter painter;
    if (!painter.begin(m_device))
        return false;
    const QRectF body(0, 0, m_document->pageSize().width(), pageHeight());
    const QFont font = m_document->defaultFont();
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0)
            m_device->newPage();
        painter.save();
        painter.translate(0, -page * body.height());
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        m_document->documentLayout()->draw(&painter, context);
        painter.restore();

        // The page number at the foot, right, as QTextDocument::print puts it.
        painter.setFont(font);
        const QString shown = QString::number(page + 1);
        const QFontMetricsF metrics(font, m_device);
        painter.drawText(
            QPointF(body.width() - m_margin - metrics.horizontalAdvance(shown),
                body.height() - m_margin + metrics.ascent() + 5 * m_device->logicalDpiY() / 72.0),
            shown);
    }
    return painter.end();
}
