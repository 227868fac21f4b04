#include "package/OpenBookThread.h"

#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

WQ_DECLARE_LOGGER("OpenBookThread")

using Velbin::BookFactory;
using Velbin::FixedLayoutBook;

OpenBookThread::OpenBookThread(const QString& path, QObject* parent, const QString& savePath)
    : QThread(parent)
    , m_path(path)
    , m_savePath(savePath)
    , m_book(nullptr)
{ }

OpenBookThread::~OpenBookThread()
{
    wait();
}

FixedLayoutBook* OpenBookThread::getBook() const
{
    return m_book;
}

QString OpenBookThread::getSelectedFile(const QString& path)
{
    QString created;
    // What the importer has to say about the archive (entries it skipped as unsafe or could
    // not extract) reaches the console; its text is plain and may hold entry names.
    const auto report
        = [this](const QString& message) { emit emitConsoleMessage(message.toHtmlEscaped()); };
    const QString opf = QFileUtils::getOPFPath(path, &created, &m_cancel, report);
    if (!created.isEmpty())
        m_createdFolders << QFileInfo(created).absoluteFilePath();
    return opf;
}

void OpenBookThread::cancel()
{
    m_cancel.storeRelease(1);
}

bool OpenBookThread::isCancelled() const
{
    return m_cancel.loadAcquire() != 0;
}

bool OpenBookThread::stopRequested()
{
    if (!isCancelled())
        return false;
    logger().info(QStringLiteral("Opening stopped on request"));
    cleanupExtractedFiles();
    return true;
}

void OpenBookThread::run()
{
    if (m_path.isEmpty() || stopRequested())
        return;
    // Opening a named pipe waits for a writer for ever, and nothing could cancel that.
    if (PathUtils::isSpecialFile(m_path)) {
        logger().error(QStringLiteral("%1 is not a regular file").arg(m_path));
        emit emitConsoleMessage(
            tr("Could not open %1: it is not a regular file.").arg(m_path.toHtmlEscaped()));
        return;
    }
    m_opfPath = getSelectedFile(m_path);
    if (stopRequested())
        return;
    if (m_opfPath.isEmpty()) {
        emit emitConsoleMessage(
            tr("Could not open %1. Valid OPF not found.").arg(m_path.toHtmlEscaped()));
        cleanupExtractedFiles();
        return;
    }

    if (!m_savePath.isEmpty()
        && QFileInfo(m_path).suffix().compare(QLatin1String("quib"), Qt::CaseInsensitive) == 0)
        moveToSaveFolder();
    if (stopRequested())
        return;

    FixedLayoutBook* book = BookFactory::getInstance()->getBook(m_opfPath, &m_cancel);
    if (book && isCancelled()) {
        delete book;
        book = nullptr;
    }
    if (!book) {
        // Refused, unreadable or cancelled: nothing of this open stays on disk.
        cleanupExtractedFiles();
        return;
    }
    book->moveToThread(QCoreApplication::instance()->thread());
    m_book = book;
}

void OpenBookThread::moveToSaveFolder()
{
    const QFileInfo opf(m_opfPath);
    const QString target = QFileInfo(m_savePath).absoluteFilePath();
    const QDir targetDir(target);
    // An empty folder is used; one with files in it is never written into.
    const bool emptyFolder = targetDir.exists()
        && targetDir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (QFileInfo::exists(target) && !emptyFolder) {
        keepUnpacked(tr("The folder %1 already exists and is not empty, so the book was not "
                        "copied there: it was opened from %2."),
            target);
        return;
    }
    if (emptyFolder)
        QDir().rmdir(target);
    if (QFileUtils::copyRecursively(opf.absolutePath(), target)) {
        if (!emptyFolder)
            m_createdFolders << target;
        QFileUtils::removeDir(opf.absolutePath());
        m_opfPath = target + QLatin1Char('/') + opf.fileName();
        return;
    }
    // Nothing of a failed copy stays in the author's chosen place.
    QFileUtils::removeDir(target);
    if (emptyFolder)
        QDir().mkdir(target);
    keepUnpacked(tr("The book could not be copied to %1: it was opened from %2."), target);
}

void OpenBookThread::keepUnpacked(const QString& message, const QString& target)
{
    const QString unpacked = QFileInfo(m_opfPath).absolutePath();
    logger().warn(QStringLiteral("Could not copy the book's source to %1").arg(target));
    m_saveFolderUnused = true;
    emit emitConsoleMessage(message.arg(target.toHtmlEscaped(), unpacked.toHtmlEscaped()));
}

void OpenBookThread::cleanupExtractedFiles()
{
    // Newest first: a save folder may lie inside the unpack folder's parent, never the other
    // way round, but the order keeps each removal independent of the others.
    for (int i = m_createdFolders.size() - 1; i >= 0; --i) {
        const QString folder = m_createdFolders.at(i);
        logger().info(QStringLiteral("Removing %1").arg(folder));
        if (!QFileUtils::removeDir(folder))
            logger().warn(QStringLiteral("Could not remove %1").arg(folder));
    }
    m_createdFolders.clear();
}

void OpenBookThread::discard()
{
    delete m_book;
    m_book = nullptr;
    cleanupExtractedFiles();
}
