#ifndef STORIOLA_TESTS_DESIGNVIEW_TESTDESIGNVIEW_H
#define STORIOLA_TESTS_DESIGNVIEW_TESTDESIGNVIEW_H

#include "designview/DesignView.h"

#include <QPointer>
#include <QStringList>

namespace Velbin {
namespace Utils {
class WQQWebView;
}
} // namespace Velbin

// The page bridge of the test view: it records what the page script calls.
class TestBridge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    QStringList calls;

public slots:
    void emitLoadingDone() { emit loadingDone(); }
    void record(const QString& call) { calls << call; }

signals:
    void loadingDone();
    void stylesheetModified(const QString& styleSheet);
};

// A design view over the frame template whose page script is one injected line: it reports
// ready at once when autoReady is set, else when the test calls bridge.emitLoadingDone().
// Saving stores the design frame's body as the page's markup and "saved" as its stylesheet.
class TestDesignView : public DesignView
{
    Q_OBJECT

public:
    explicit TestDesignView(QWidget* parent = nullptr);

    QFrame* getQFrame() override { return this; }
    void resetDesignView() override;
    bool isViewDirty() override { return differsFromLastSave(); }
    void saveToModelNTS() override;
    void updateViewNTS() override;
    void setCurrentPage(Velbin::Page* page) override { m_page = page; }
    void updateJSLocale() override;
    QString getPageSpecificCSS() override;
    QString getPageSpecificHTML() override;
    QStringList getAllCSS() override { return QStringList(); }

    Velbin::Utils::WQQWebView* webView() const { return m_webView; }
    QVariant evaluateInDesignFrame(const QString& script);
    // Calls the bridge as the page script does once it has started.
    void reportReady();

    bool autoReady = false;
    int loads = 0;
    // Runs inside the next load, while the view is locked.
    std::function<void()> duringLoad;
    QPointer<TestBridge> bridge;

private slots:
    void addBridgeObject();
    void viewReadyWrapper() { viewReady(); }

private:
    Velbin::Utils::WQQWebView* m_webView;
};

#endif
