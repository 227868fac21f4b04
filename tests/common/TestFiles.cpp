#include "common/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == qint64(bytes.size()) && file.flush())
        return true;
    const QString message = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    QTest::qVerify(false, "writeFile", qPrintable(message), __FILE__, __LINE__);
    return false;
}

bool writeSparseFile(const QString& path, const QByteArray& head, qint64 size)
{
    if (!writeFile(path, head))
        return false;
    if (QFile::resize(path, size))
        return true;
    QTest::qVerify(false, "writeSparseFile",
        qPrintable(QStringLiteral("Cannot make %1 %2 bytes "
                                  "large")
                       .arg(path)
                       .arg(size)),
        __FILE__, __LINE__);
    return false;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList fileTree(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

QProcessEnvironment homeEnvironment(const QString& home)
{
    const QString runtime = home + QStringLiteral("/runtime");
    if (!QDir().mkpath(runtime)
        || !QFile::setPermissions(
            runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        QTest::qFail(qPrintable(QStringLiteral("Cannot make the runtime folder %1").arg(runtime)),
            __FILE__, __LINE__);
        return QProcessEnvironment();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QString freshFolder(const QTemporaryDir& parent, const QString& stem)
{
    if (!parent.isValid())
        qFatal("No temporary folder for fresh folders: %s", qPrintable(parent.errorString()));
    const QDir folder(parent.path());
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("%1-%2").arg(stem).arg(n);
        if (folder.exists(name))
            continue;
        if (!folder.mkdir(name))
            qFatal("Cannot make the folder %s", qPrintable(folder.filePath(name)));
        return folder.filePath(name);
    }
}

QByteArray opfPackage(const QString& metadata, const QString& manifest, const QString& spine,
    const QString& guide, const QString& spineAttributes)
{
    const QString text
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<package version=\"2.0\" unique-identifier=\"{id}\" "
                         "xmlns=\"http://www.idpf.org/2007/opf\">\n"
                         "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</metadata>\n"
                         "<manifest>%2</manifest>\n"
                         "<spine%5>%3</spine>\n%4"
                         "</package>\n")
              .arg(metadata, manifest, spine, guide,
                  spineAttributes.isEmpty() ? QString() : QLatin1Char(' ') + spineAttributes);
    return text.toUtf8();
}

QByteArray jpegClaiming(const QSize& size)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    // The baseline frame header: marker, length, precision, height, width.
    const int frame = bytes.indexOf(QByteArrayLiteral("\xFF\xC0"));
    if (frame < 0)
        return QByteArray();
    bytes[frame + 5] = char(size.height() >> 8);
    bytes[frame + 6] = char(size.height() & 0xFF);
    bytes[frame + 7] = char(size.width() >> 8);
    bytes[frame + 8] = char(size.width() & 0xFF);
    return bytes;
}
