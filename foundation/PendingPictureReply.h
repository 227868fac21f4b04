#ifndef STORIOLA_FOUNDATION_PENDINGPICTUREREPLY_H
#define STORIOLA_FOUNDATION_PENDINGPICTUREREPLY_H

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

// The answer to a page's request for a picture that is still being made on another thread
// (PictureScaler): it holds no data and does not end until its picture is handed to it
// (deliver) or its making failed (fail), so that the engine lays the page out and paints it
// meanwhile and shows the picture once it comes. Both are called on the reply's thread.
class PendingPictureReply : public QNetworkReply
{
    Q_OBJECT

public:
    PendingPictureReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
        QObject* parent);
    ~PendingPictureReply() override;

    // Serves bytes under the type and ends; nothing once the reply has ended.
    void deliver(const QByteArray& bytes, const QByteArray& type);
    // Ends without data: the page misses the picture.
    void fail();

    bool isSequential() const override;
    qint64 bytesAvailable() const override;
    void abort() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void end(NetworkError code, const QString& text);

    QByteArray m_content;
    qint64 m_offset = 0;
};

#endif
