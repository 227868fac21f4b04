#include "package/PackageUtils.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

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

bool PackageUtils::writeDocument(const QDomDocument& document, QSaveFile& file)
{
    QTextStream stream(&file);
    document.save(stream, 4);
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool PackageUtils::writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

QString PackageUtils::pathInsideFolder(const QString& folder, const QString& path)
{
    const QDir base(folder);
    const QString cleaned = QDir::cleanPath(base.absoluteFilePath(path));
    const QString root = canonicalPath(base.absolutePath());
    const QString target = canonicalPath(cleaned);
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (target.startsWith(prefix) && target.size() > prefix.size())
        return cleaned;
    return QString();
}

QString PackageUtils::canonicalPath(const QString& absolutePath)
{
    QString existing = QDir::cleanPath(absolutePath);
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QDir::cleanPath(absolutePath);
        rest.prepend(existing.mid(slash));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}
