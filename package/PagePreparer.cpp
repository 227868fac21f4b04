#include "package/PagePreparer.h"

#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "model/ImageElement.h"
#include "model/ImagePreparation.h"
#include "model/PreparedPictures.h"
#include "package/ConvertingImporter.h"
#include "package/ExternalProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

WQ_DECLARE_LOGGER("PagePreparer")

namespace Velbin {

namespace {

// The memory a thread keeps for the next page: a page rendered at 300 dots per inch on A3
// paper, decoded.
const qint64 BYTES_PER_THREAD = 64 * 1024 * 1024;

// The length of a binary PPM or PGM header: the magic number, width, height and largest
// value, with comments between them, and the one white space after the last; 0 when the file
// has no such header.
qint64 headerLength(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(1024);
    if (head.size() < 3 || head.at(0) != 'P' || (head.at(1) != '5' && head.at(1) != '6'))
        return 0;
    int at = 2;
    for (int field = 0; field < 3; ++field) {
        while (at < head.size() && (QChar::isSpace(uchar(head.at(at))) || head.at(at) == '#')) {
            if (head.at(at) == '#') {
                while (at < head.size() && head.at(at) != '\n')
                    ++at;
            }
            ++at;
        }
        const int start = at;
        while (at < head.size() && head.at(at) >= '0' && head.at(at) <= '9')
            ++at;
        if (at == start)
            return 0;
    }
    return at < head.size() && QChar::isSpace(uchar(head.at(at))) ? at + 1 : 0;
}

} // namespace

PagePreparer::PagePreparer(const QString& folder, const QStringList& patterns, qint64 limit,
    BookType bookType, int keptPages)
    : m_folder(folder)
    , m_patterns(patterns)
    , m_limit(limit)
    , m_bookType(bookType)
    , m_keptPages(keptPages)
    , m_stopped(0)
    , m_pageSizeFirst(1)
    , m_buffers(BYTES_PER_THREAD * threadCount())
{
    m_pool.setMaxThreadCount(threadCount());
}

PagePreparer::~PagePreparer()
{
    stop();
    m_pool.waitForDone();
    withdraw();
}

int PagePreparer::threadCount()
{
    return qBound(2, QThread::idealThreadCount() / 2, 4);
}

void PagePreparer::takeFinished(bool converterEnded)
{
    if (m_stopped.loadAcquire())
        return;
    // The files not taken yet, in name order: the converter is writing the last of them.
    QStringList fresh;
    for (const QString& file : ExternalProcess::outputFiles(m_folder, m_patterns)) {
        if (!m_files.contains(file))
            fresh << file;
    }
    const int finished = converterEnded ? fresh.size() : fresh.size() - 1;
    for (int i = 0; i < finished; ++i) {
        const QString name = QFileInfo(fresh.at(i)).fileName();
        const QString file = ConvertingImporter::safeName(fresh.at(i));
        m_taken.insert(name, file);
        m_files.insert(file);
        {
            QMutexLocker locker(&m_mutex);
            PreparedPictures::enter(file);
            m_offered << file;
        }
        // The order of the converter's names is page order.
        if (std::distance(m_taken.begin(), m_taken.find(name)) < m_keptPages)
            continue;
        m_pool.start([this, file] { prepare(file); });
    }
}

void PagePreparer::stop()
{
    m_stopped.storeRelease(1);
    m_pool.clear();
}

QStringList PagePreparer::finish()
{
    m_pool.waitForDone();
    return m_taken.values();
}

void PagePreparer::withdraw()
{
    QMutexLocker locker(&m_mutex);
    PreparedPictures::withdraw(m_offered);
    m_offered.clear();
}

void PagePreparer::prepare(const QString& file)
{
    const int status = ImageUtils::getImageValidationStatus(file);
    const bool taken = status == ImageUtils::ImageValid
        || (status == ImageUtils::ImageTooSmall && m_bookType != KIDS_BOOK);
    if (!taken || m_stopped.loadAcquire())
        return;
    ImagePreparation preparation(m_limit, &m_buffers);
    if (!preparation.load(file, QRect()))
        return;
    preparation.setPageSizeFirst(m_pageSizeFirst.loadAcquire() != 0);
    // Made with the page, for the thumbnail file and the page list's thumbnail.
    preparation.setThumbnailWanted(true);
    const QString picture
        = file + QStringLiteral(".page.") + ImageUtils::getOutputImageFormat(file);
    const bool written = !m_stopped.loadAcquire()
        && preparation.write(picture) == ImagePreparation::Outcome::Written;
    if (written)
        m_pageSizeFirst.storeRelease(preparation.settledAtPageSize() ? 1 : 0);
    const QImage thumbnail = written ? preparation.thumbnail() : QImage();
    // The folder is the import's own: the thumbnail is written plainly beside the picture, as
    // the picture is, and goes into the book with it.
    const QString thumbnailPath = QFileUtils::getThumbFileName(picture);
    if (thumbnail.isNull() || !ImageUtils::saveImage(thumbnail, thumbnailPath)) {
        QFile::remove(picture);
        QFile::remove(thumbnailPath);
        logger().warn(QStringLiteral("Page %1 not prepared ahead").arg(file));
        return;
    }
    PreparedPictures::Picture prepared;
    prepared.path = picture;
    prepared.thumbnailPath = thumbnailPath;
    prepared.size = preparation.pageSize();
    prepared.fileSize = preparation.fileSize();
    prepared.pageThumbnail = ImageElement::pageThumbnailOf(thumbnail);
    prepared.limit = m_limit;
    PreparedPictures::offer(file, prepared);
    // The pixels have served; the header still tells the page's size.
    const qint64 header = headerLength(file);
    if (header > 0 && !QFile::resize(file, header))
        logger().warn(QStringLiteral("Page file %1 could not be cut to its header").arg(file));
}

} // namespace Velbin
