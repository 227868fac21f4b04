#include <QWebPage>

namespace {
class OwnPage : public QWebPage
{
protected:
    bool acceptNavigationRequest(QWebFrame*, const QNetworkRequest&, NavigationType) override
    {
        return true;
    }
};
} // namespace

// A page of a class of its own.
QWebPage* pageOfItsOwn()
{
    return new OwnPage;
}
