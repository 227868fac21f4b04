#ifndef STORIOLA_FOUNDATION_WQQBYTEARRAYNETWORKREPLY_H
#define STORIOLA_FOUNDATION_WQQBYTEARRAYNETWORKREPLY_H

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Velbin {
namespace Utils {

// An answer to a page's request that the program made in memory (a renamed font, an image's
// thumbnail). It announces its data and its end on the next turn of the event loop, never
// from the constructor, as the web engine expects of any reply.
class WQQByteArrayNetworkReply : public QNetworkReply
{
    Q_OBJECT

public:
    WQQByteArrayNetworkReply(QNetworkAccessManager::Operation operation,
        const QNetworkRequest& request, const QByteArray& content, QObject* parent);
    ~WQQByteArrayNetworkReply() override;

    // The type the web engine is told the content is, in place of the one it would take
    // from the address's name; call it before returning to the event loop.
    void setContentType(const QByteArray& type);

    bool isSequential() const override;
    qint64 bytesAvailable() const override;
    void abort() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void announceData();
    void announceEnd();

    QByteArray m_content;
    qint64 m_offset = 0;
    bool m_aborted = false;
};

} // namespace Utils
} // namespace Velbin

#endif
