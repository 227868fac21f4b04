#include "package/PackageUtils.h"

#include "foundation/DomWriter.h"
#include "foundation/QFileUtils.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {

// The attributes of each element of the package and navigation formats in the order the
// formats give them; attributes not named here follow (see DomWriter).
const DomWriter::AttributeOrder& attributeOrder()
{
    static const DomWriter::AttributeOrder order {
        { QStringLiteral("package"),
            { QStringLiteral("version"), QStringLiteral("unique-identifier"),
                QStringLiteral("xmlns") } },
        { QStringLiteral("metadata"), { QStringLiteral("xmlns:dc"), QStringLiteral("xmlns:opf") } },
        { QStringLiteral("meta"), { QStringLiteral("name"), QStringLiteral("content") } },
        { QStringLiteral("item"),
            { QStringLiteral("id"), QStringLiteral("href"), QStringLiteral("media-type") } },
        { QStringLiteral("spine"), { QStringLiteral("toc") } },
        { QStringLiteral("itemref"),
            { QStringLiteral("idref"), QStringLiteral("linear"), QStringLiteral("properties") } },
        { QStringLiteral("reference"),
            { QStringLiteral("type"), QStringLiteral("title"), QStringLiteral("href") } },
        { QStringLiteral("ncx"),
            { QStringLiteral("xmlns"), QStringLiteral("version"), QStringLiteral("xml:lang") } },
        { QStringLiteral("navPoint"), { QStringLiteral("id"), QStringLiteral("playOrder") } },
        { QStringLiteral("content"), { QStringLiteral("src") } },
    };
    return order;
}

// The bytes of a document handed to its parser a part at a time, as the parser asks for them:
// once the reading is to stop, the parser finds no more and ends there.
class StoppableBytes : public QBuffer
{
public:
    StoppableBytes(const QByteArray& bytes, const std::function<bool()>& stop)
        : m_stop(stop)
    {
        setData(bytes);
    }
    bool wasStopped() const { return m_stopped; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (!m_stopped && m_stop && m_stop())
            m_stopped = true;
        return m_stopped ? -1 : QBuffer::readData(data, maxSize);
    }

private:
    std::function<bool()> m_stop;
    bool m_stopped = false;
};

} // namespace

bool PackageUtils::parseDocument(QDomDocument& document, const QByteArray& bytes,
    const std::function<bool()>& stop, QString* message, int* line, int* column)
{
    StoppableBytes source(bytes, stop);
    source.open(QIODevice::ReadOnly);
    // The parser reads a device in parts, and the bytes given whole through a buffer of its
    // own, the same way.
    if (document.setContent(&source, false, message, line, column))
        return true;
    if (source.wasStopped()) {
        document.clear();
        if (message)
            message->clear();
        if (line)
            *line = 0;
        if (column)
            *column = 0;
    }
    return false;
}

QList<QDomElement> PackageUtils::childElements(const QDomElement& parent, const QString& tag)
{
    QList<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag))
        children.append(child);
    return children;
}

QDomElement PackageUtils::childByAttribute(
    const QDomElement& parent, const QString& tag, const QString& attribute, const QString& value)
{
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag)) {
        if (child.attribute(attribute) == value)
            return child;
    }
    return QDomElement();
}

QString PackageUtils::hrefOfPath(const QString& relativePath)
{
    QString href;
    href.reserve(relativePath.size());
    for (const QChar c : relativePath) {
        if (c == QLatin1Char('%'))
            href += QLatin1String("%25");
        else if (c == QLatin1Char('#'))
            href += QLatin1String("%23");
        else if (c == QLatin1Char('?'))
            href += QLatin1String("%3F");
        else
            href += c;
    }
    return href;
}

QString PackageUtils::pathOfHref(const QString& href)
{
    return QUrl::fromPercentEncoding(href.toUtf8());
}

QByteArray PackageUtils::documentBytes(const QDomDocument& document)
{
    QByteArray bytes;
    documentBytes(document, &bytes);
    return bytes;
}

void PackageUtils::documentBytes(const QDomDocument& document, QByteArray* bytes)
{
    DomWriter::toBytes(document, bytes, attributeOrder());
}

bool PackageUtils::writeDocument(const QDomDocument& document, const QString& path)
{
    // A package document lies in the folder its path names, never where a link leads.
    return QFileUtils::writeBytesAtomically(
        path, documentBytes(document), QFileInfo(path).absolutePath());
}
