/*
 * Adds bookmarks and clickable areas to a PDF that QPdfWriter has already finished, by appending
 * an incremental update and leaving the original bytes in place. addEntry and addLink collect
 * entries and links first. writeInto then reads the whole file and finds the last trailer, the
 * catalog and a single-level page tree, and numbers the new objects upward from the trailer's
 * /Size. It appends the outline, the link annotations, each affected page's annotation list (its
 * old references plus the new ones) and the catalog with /Outlines added. A new cross-reference
 * section follows, with a trailer whose /Prev names the section before it. Positions arrive in
 * device pixels from a page's top and leave as points from its bottom.
 */
#include "tools/userguide/PdfOutline.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace {

QByteArray number(double value)
{
    // Fixed notation with two decimals, so a PDF number never takes an exponent form such as
    // 1e+02.
    return QByteArray::number(value, 'f', 2);
}

QByteArray reference(int object)
{
    return QByteArray::number(object) + " 0 R";
}

// The dictionary text of an object ("<< ... >>"), or an empty text when the file has no such
// object where QPdfWriter puts it (at the start of a line).
QByteArray objectText(const QByteArray& file, int object)
{
    // The leading newline keeps "16 0 obj" from matching inside "116 0 obj". Searching from the
    // end finds the latest version of an object that an earlier update may have replaced.
    const QByteArray head = '\n' + QByteArray::number(object) + " 0 obj";
    const int start = file.lastIndexOf(head);
    if (start < 0)
        return QByteArray();
    const int end = file.indexOf("endobj", start);
    if (end < 0)
        return QByteArray();
    // For "\n5 0 obj\n<< /Type /Catalog >>\nendobj" this gives "<< /Type /Catalog >>".
    return file.mid(start + head.size(), end - start - head.size()).trimmed();
}

// The object number of a reference "/Key N 0 R" in a dictionary; -1 when there is none.
int referenceIn(const QByteArray& dictionary, const char* key)
{
    // For example "/Root 1 0 R" yields 1 for the key "Root".
    const QRegularExpression pattern(
        QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(key)));
    const QRegularExpressionMatch found = pattern.match(QString::fromLatin1(dictionary));
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

// The object numbers of all references in a text ("[ 6 0 R 16 0 R ]").
QList<int> referencesIn(const QByteArray& text)
{
    QList<int> objects;
    auto it = QRegularExpression(QStringLiteral("(\\d+)\\s+0\\s+R"))
                  .globalMatch(QString::fromLatin1(text));
    while (it.hasNext())
        objects << it.next().captured(1).toInt();
    return objects;
}

} // namespace

PdfOutline::PdfOutline(int resolution, double pageHeight)
    : m_resolution(resolution)
    , m_pageHeight(pageHeight)
{ }

void PdfOutline::addEntry(const QString& title, int level, int page, double top)
{
    m_entries.append({ title, level, page, top });
}

void PdfOutline::addLink(int page, const QRectF& area, int targetPage, double targetTop)
{
    m_links.append({ page, area, targetPage, targetTop });
}

QByteArray PdfOutline::textString(const QString& text)
{
    // UTF-16BE with a byte order mark, one QChar per four hex digits, so "Aé" becomes
    // <FEFF004100E9>.
    QByteArray bytes("<FEFF");
    for (const QChar character : text)
        bytes += QByteArray::number(character.unicode(), 16).rightJustified(4, '0').toUpper();
    return bytes + '>';
}

double PdfOutline::toPoints(double pixels) const
{
    // At 1200 dpi, 600 pixels make 36 points.
    return pixels * 72.0 / m_resolution;
}

QByteArray PdfOutline::destination(const QList<int>& pages, int page, double top) const
{
    // The target is the page's object, with the left edge 0 and a null zoom so the viewer keeps
    // its own zoom. The top is flipped to PDF's bottom-up space: on an 842-point page, 1200 pixels
    // at 1200 dpi give 770.00.
    return '[' + reference(pages.at(page)) + " /XYZ 0 " + number(m_pageHeight - toPoints(top))
        + " null]";
}

bool PdfOutline::writeInto(const QString& path, QString* error) const
{
    QFile file(path);
    // Read and write together: the file is read whole, then the update is appended at its end.
    if (!file.open(QIODevice::ReadWrite)) {
        *error = QStringLiteral("cannot open ") + path;
        return false;
    }
    const QByteArray original = file.readAll();

    // Where the file's cross-reference section and trailer are, and its catalog and pages.
    const int startxrefAt = original.lastIndexOf("startxref");
    const int trailerAt = original.lastIndexOf("trailer");
    if (startxrefAt < 0 || trailerAt < 0 || trailerAt > startxrefAt) {
        *error = QStringLiteral("no cross-reference table with a trailer in ") + path;
        return false;
    }
    const QByteArray trailer = original.mid(trailerAt, startxrefAt - trailerAt);
    // The number on the line after "startxref" (9 characters) is the previous section's offset,
    // which becomes the new trailer's /Prev.
    const qint64 previous
        = original.mid(startxrefAt + 9).trimmed().split('\n').value(0).trimmed().toLongLong();
    const QRegularExpressionMatch size
        = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(QString::fromLatin1(trailer));
    const int root = referenceIn(trailer, "Root");
    const int info = referenceIn(trailer, "Info");
    const QByteArray catalog = objectText(original, root);
    const QByteArray pageTree = objectText(original, referenceIn(catalog, "Pages"));
    // A catalog that already names an outline is refused, so that one outline is never replaced by
    // a second.
    if (!size.hasMatch() || catalog.isEmpty() || pageTree.isEmpty()
        || catalog.contains("/Outlines")) {
        *error = QStringLiteral("no catalog and page tree of the expected kind in ") + path;
        return false;
    }
    const int kidsAt = pageTree.indexOf("/Kids");
    const QList<int> pages
        = referencesIn(pageTree.mid(kidsAt, pageTree.indexOf(']', kidsAt) - kidsAt));
    for (int page : pages) {
        // The newline tells a leaf "/Type /Page" from "/Type /Pages", so any intermediate node in
        // the tree fails this check.
        if (!objectText(original, page).contains("/Type /Page\n")) {
            *error = QStringLiteral("a page tree of more than one level in ") + path;
            return false;
        }
    }
    for (const Entry& entry : m_entries)
        if (entry.page < 0 || entry.page >= pages.size()) {
            *error = QStringLiteral("an outline entry on a page the file does not have");
            return false;
        }

    int next = size.captured(1).toInt();
    QMap<int, QByteArray> objects;

    // The outline: each entry under the last one of the level above.
    const int outline = next++;
    QList<int> numbers;
    QList<int> parents;
    QList<int> stack { -1 };
    for (const Entry& entry : m_entries) {
        numbers << next++;
        // The stack holds entry indices, with -1 for the outline's root. Levels 1, 2, 2, 1 give
        // the parents -1, 0, 0, -1.
        while (stack.size() > 1 && m_entries.at(stack.last()).level >= entry.level)
            stack.removeLast();
        parents << stack.last();
        stack << numbers.size() - 1;
    }
    auto objectOf = [&](int index) { return index < 0 ? outline : numbers.at(index); };
    // Children come back in entry order, so First, Last, Prev and Next follow the document.
    auto childrenOf = [&](int index) {
        QList<int> children;
        for (int i = 0; i < parents.size(); ++i)
            if (parents.at(i) == index)
                children << i;
        return children;
    };
    const QList<int> top = childrenOf(-1);
    QByteArray rootText = "<<\n/Type /Outlines\n/Count " + QByteArray::number(top.size());
    if (!top.isEmpty())
        rootText += "\n/First " + reference(objectOf(top.first())) + "\n/Last "
            + reference(objectOf(top.last()));
    objects.insert(outline, rootText + "\n>>");
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries.at(i);
        const QList<int> siblings = childrenOf(parents.at(i));
        const int at = siblings.indexOf(i);
        QByteArray text = "<<\n/Title " + textString(entry.title) + "\n/Parent "
            + reference(objectOf(parents.at(i))) + "\n/Dest "
            + destination(pages, entry.page, entry.top);
        if (at > 0)
            text += "\n/Prev " + reference(objectOf(siblings.at(at - 1)));
        if (at + 1 < siblings.size())
            text += "\n/Next " + reference(objectOf(siblings.at(at + 1)));
        const QList<int> children = childrenOf(i);
        // Chapters start closed: the outline first lists them alone.
        if (!children.isEmpty())
            text += "\n/First " + reference(objectOf(children.first())) + "\n/Last "
                + reference(objectOf(children.last())) + "\n/Count -"
                + QByteArray::number(children.size());
        objects.insert(numbers.at(i), text + "\n>>");
    }

    // The links, added to the lists of link annotations the pages already have.
    QMap<int, QList<int>> annotations;
    for (const Link& link : m_links) {
        if (link.page < 0 || link.page >= pages.size() || link.targetPage < 0
            || link.targetPage >= pages.size()) {
            *error = QStringLiteral("a link on or to a page the file does not have");
            return false;
        }
        const int object = next++;
        const QRectF& area = link.area;
        // /Rect is lower-left x, lower-left y, upper-right x, upper-right y. The area's bottom
        // therefore gives the lower y once flipped.
        objects.insert(object,
            "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + number(toPoints(area.left())) + ' '
                + number(m_pageHeight - toPoints(area.bottom())) + ' '
                + number(toPoints(area.right())) + ' ' + number(m_pageHeight - toPoints(area.top()))
                + "]\n/Border [0 0 0]\n/Dest " + destination(pages, link.targetPage, link.targetTop)
                + "\n>>");
        annotations[link.page] << object;
    }
    for (auto it = annotations.cbegin(); it != annotations.cend(); ++it) {
        // Only pages whose /Annots refers to a separate array object can take links. That array is
        // rewritten and the page object stays as it was.
        const int list = referenceIn(objectText(original, pages.at(it.key())), "Annots");
        if (list < 0) {
            *error = QStringLiteral("a page without its list of links in ") + path;
            return false;
        }
        QByteArray text = "[";
        for (int object : referencesIn(objectText(original, list)) + it.value())
            text += ' ' + reference(object);
        objects.insert(list, text + " ]");
    }

    // The catalog again, naming the outline and asking viewers to show it.
    QByteArray newCatalog = catalog.left(catalog.lastIndexOf(">>")).trimmed();
    newCatalog += "\n/Outlines " + reference(outline) + "\n/PageMode /UseOutlines\n>>";
    objects.insert(root, newCatalog);

    QByteArray update = "\n";
    QMap<int, qint64> offsets;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        // Offsets count from the file's start and include the newline that opens the update.
        offsets.insert(it.key(), original.size() + update.size());
        update += QByteArray::number(it.key()) + " 0 obj\n" + it.value() + "\nendobj\n";
    }
    const qint64 xref = original.size() + update.size();
    update += "xref\n";
    for (auto it = offsets.cbegin(); it != offsets.cend();) {
        // One subsection per run of consecutive object numbers.
        auto end = it;
        int count = 0;
        // Objects 1, 20, 21 and 22 give the subsections "1 1" and "20 3".
        while (end != offsets.cend() && end.key() == it.key() + count) {
            ++end;
            ++count;
        }
        update += QByteArray::number(it.key()) + ' ' + QByteArray::number(count) + '\n';
        for (; it != end; ++it)
            update += QByteArray::number(it.value()).rightJustified(10, '0') + " 00000 n \n";
    }
    // next is one past the highest object number used, as /Size requires. The root keeps its
    // number because the catalog was rewritten under it.
    update += "trailer\n<<\n/Size " + QByteArray::number(next) + "\n/Root " + reference(root);
    if (info >= 0)
        update += "\n/Info " + reference(info);
    update += "\n/Prev " + QByteArray::number(previous) + "\n>>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    // Writing from the old end leaves every earlier byte and offset valid.
    if (!file.seek(original.size()) || file.write(update) != update.size() || !file.flush()) {
        *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}
