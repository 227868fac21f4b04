#ifndef STORIOLA_FOUNDATION_WQQREFUSEDNETWORKREPLY_H
#define STORIOLA_FOUNDATION_WQQREFUSEDNETWORKREPLY_H

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Velbin {
namespace Utils {

// The answer to a request that the program refuses: no data, and on the next turn of the
// event loop one error (access denied) and one end. A reply aborted before that ends once,
// as canceled, and reports nothing more.
class WQQRefusedNetworkReply : public QNetworkReply
{
    Q_OBJECT

public:
    WQQRefusedNetworkReply(QNetworkAccessManager::Operation operation,
        const QNetworkRequest& request, QObject* parent);
    ~WQQRefusedNetworkReply() override;

    bool isSequential() const override;
    qint64 bytesAvailable() const override;
    void abort() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void end(NetworkError code, const QString& text);
};

} // namespace Utils
} // namespace Velbin

#endif
