#include "foundation/ServedFile.h"

#include "foundation/FileLimits.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"
#include "foundation/WQQByteArrayNetworkReply.h"
#include "foundation/WQQFileNetworkReply.h"

#include <QFile>
#include <QNetworkRequest>

ServedFile::ServedFile(const QString& path)
    : m_file(std::make_unique<QFile>())
{
    if (!PathUtils::openRegularFile(*m_file, path)) {
        m_file.reset();
        if (PathUtils::isSpecialFile(path))
            m_why = Refusal(Refusal::Kind::NotRegularFile);
        return;
    }
    m_verdict = ContentGate::of(m_file->peek(ContentGate::HEAD_SIZE), m_file->size());
    m_why = m_verdict.why;
    if (m_verdict.kind == ContentGate::Kind::Page)
        m_why = Refusal(Refusal::Kind::Page);
    if (m_verdict.kind == ContentGate::Kind::Picture) {
        // Its header alone, read from the file that would be served.
        m_pictureSize = PictureReader::shownSize(
            *m_file, PictureReader::formatOf(m_file->peek(PictureReader::HEAD_SIZE)));
        m_why = pixelRefusal(m_pictureSize);
    }
    if (!m_why.isNull()) {
        m_file.reset();
        return;
    }
    if (m_verdict.kind == ContentGate::Kind::StyleSheet) {
        // Within a stylesheet's limit, which the gate held it to: read whole, once.
        m_styleSheet = m_file->readAll();
        if (m_styleSheet.size() != m_file->size()) {
            m_styleSheet.clear();
            m_file.reset();
        }
    }
}

ServedFile::~ServedFile() = default;
ServedFile::ServedFile(ServedFile&&) noexcept = default;
ServedFile& ServedFile::operator=(ServedFile&&) noexcept = default;

QNetworkReply* ServedFile::reply(
    QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
{
    if (!isServed())
        return nullptr;
    if (m_verdict.kind == ContentGate::Kind::StyleSheet) {
        m_file.reset();
        auto* reply = new Velbin::Utils::WQQByteArrayNetworkReply(
            operation, request, ContentGate::servedStyleSheet(m_styleSheet), parent);
        reply->setContentType(m_verdict.contentType);
        return reply;
    }
    auto* reply
        = new Velbin::Utils::WQQFileNetworkReply(operation, request, std::move(m_file), parent);
    reply->setContentType(m_verdict.contentType);
    return reply;
}

QString ServedFile::pageClause()
{
    return tr("it is a page, which the program shows inside no other page");
}

Refusal ServedFile::pixelRefusal(const QSize& size)
{
    if (!size.isValid())
        return Refusal(Refusal::Kind::UnmeasuredPicture);
    if (qint64(size.width()) * qint64(size.height()) > FileLimits::SHOWN_PICTURE_PIXELS)
        return Refusal::tooManyPixelsShown(size);
    return Refusal();
}

QString ServedFile::pixelClause(const QSize& size)
{
    return tr("it measures %1 × %2; the program shows no picture of more than %n million "
              "pixels",
        nullptr, int(FileLimits::SHOWN_PICTURE_PIXELS / 1000000))
        .arg(size.width())
        .arg(size.height());
}

QString ServedFile::unmeasuredClause()
{
    return tr("its header tells no size; the program shows no picture whose pixels it cannot "
              "count");
}
