/*
 * Imports a file's pages by running a converter into a temporary folder of its own and collecting
 * the image files it wrote there. When preparePages() was called before importImages(), a
 * PagePreparer takes finished pages from the folder while the converter still runs, through the
 * helper's watch, and hands them over at the end; otherwise the files are collected after the run
 * and renamed so their names begin with a letter or digit. A cancel reaches the helper through
 * importCancelled, and a cancelled import removes the folder.
 */
#include "package/ConvertingImporter.h"

#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "package/ConversionHelper.h"
#include "package/ExternalProcess.h"
#include "package/PagePreparer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

WQ_DECLARE_LOGGER("ConvertingImporter")

namespace Velbin {

const QString ConvertingImporter::PAGE_NAME_PREFIX = QStringLiteral("page");

namespace {
// How often the converter's folder is looked at for finished page files.
const int WATCH_INTERVAL_MS = 20;
} // namespace

ConvertingImporter::ConvertingImporter(
    const QString& folderPrefix, ConversionHelper* helper, QObject* parent)
    : QObject(parent)
    , m_temporaryFolder(QFileUtils::createTempDir(folderPrefix))
    , m_helper(helper)
{
    // The importer owns the helper from here on, and Qt deletes it with the importer.
    m_helper->setParent(this);
    connect(m_helper, &ConversionHelper::conversionMessageReady, this,
        &ConvertingImporter::emitImportMessage);
    connect(
        this, &ConvertingImporter::importCancelled, m_helper, &ConversionHelper::cancelConversion);
}

ConvertingImporter::~ConvertingImporter()
{
    // The preparer goes first, before the folder it reads from is removed.
    m_preparer.reset();
    removeTemporaryFolder();
}

void ConvertingImporter::preparePages(qint64 limit, BookType bookType, int keptPages)
{
    m_preparation.reset(new Preparation { limit, bookType, keptPages });
}

bool ConvertingImporter::importImages(const QString& filePath, QStringList& images)
{
    if (m_preparation && !m_temporaryFolder.isNull()) {
        m_preparer = std::make_unique<PagePreparer>(m_temporaryFolder, pagePatterns(),
            m_preparation->limit, m_preparation->bookType, m_preparation->keptPages);
        // Every WATCH_INTERVAL_MS the preparer takes the pages the converter has finished so far,
        // without waiting for the rest.
        m_helper->setWatch(WATCH_INTERVAL_MS, [this] { m_preparer->takeFinished(false); });
    }
    // Without a folder of its own the converter would write into whatever folder is current.
    const int result
        = m_temporaryFolder.isNull() ? 1 : m_helper->convertFile(filePath, m_temporaryFolder);
    // Any non-zero code fails the import, including -1 after a cancel and 1 when there was no
    // folder; only a cancel removes the folder.
    if (result != 0 || m_helper->isCancelled()) {
        if (m_preparer) {
            m_preparer->stop();
            m_preparer->finish();
        }
        if (m_helper->isCancelled())
            removeTemporaryFolder();
        logger().warn(QStringLiteral("Import of %1 ended with %2").arg(filePath).arg(result));
        emit emitImportMessage(failureMessage());
        return false;
    }
    if (m_preparer) {
        // A last pass takes the pages written after the final watch tick.
        m_preparer->takeFinished(true);
        images << m_preparer->finish();
        return true;
    }
    images << withSafeNames(ExternalProcess::outputFiles(m_temporaryFolder, pagePatterns()));
    return true;
}

void ConvertingImporter::removeTemporaryFolder()
{
    if (m_preparer)
        m_preparer->withdraw();
    if (!m_temporaryFolder.isNull() && QFileUtils::exists(m_temporaryFolder))
        QFileUtils::removeDir(m_temporaryFolder);
}

QStringList ConvertingImporter::withSafeNames(const QStringList& files)
{
    QStringList renamed;
    for (const QString& file : files)
        renamed << safeName(file);
    return renamed;
}

QString ConvertingImporter::safeName(const QString& file)
{
    const QFileInfo info(file);
    const QString name = info.fileName();
    if (!name.isEmpty() && name.at(0).isLetterOrNumber())
        return file;
    // "-01.ppm" becomes "page-01.ppm"; a name the converter also wrote gets a number.
    QString target = info.dir().filePath(PAGE_NAME_PREFIX + name);
    // Counts up from 2 until a name is free, for example page2-01.ppm; an existing link also
    // counts as taken.
    for (int counter = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++counter)
        target = info.dir().filePath(PAGE_NAME_PREFIX + QString::number(counter) + name);
    if (QFile::rename(file, target))
        return target;
    // A failed rename keeps the original path, so the page is still imported under its old name.
    logger().warn(QStringLiteral("Could not rename %1 to %2").arg(file, target));
    return file;
}

} // namespace Velbin
