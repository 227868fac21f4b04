#ifndef STORIOLA_TESTS_PAGESCRIPTHARNESS_H
#define STORIOLA_TESTS_PAGESCRIPTHARNESS_H

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWebPage>

class QWebFrame;
class QWebView;

// A bridge object for page-script tests: it records every call a page script makes and gives
// canned answers. The page bridge's emitLoadingDone() is here; a test that needs more slots
// derives from it and has each slot call record() and return answer().
class RecordingBridge : public QObject
{
    Q_OBJECT

public:
    struct Call
    {
        QString name;
        QVariantList arguments;
    };

    using QObject::QObject;

    void record(const QString& name, const QVariantList& arguments = QVariantList());
    QStringList callNames() const;
    QList<Call> calls;
    // What a slot of a derived bridge answers, by slot name.
    QMap<QString, QVariant> answers;
    QVariant answer(const QString& name) const { return answers.value(name); }

public slots:
    void emitLoadingDone();
    void emitConsoleMessage(const QString& message);

signals:
    void loadingDone();
};

// An off-screen web view that shows a fixture page with the program's script chain of an
// entry script injected, as the design views inject it, and publishes recording bridges at
// every new script context. Alerts, confirmations and prompts are recorded and answered at
// once, never shown; console lines are recorded. Every wait is bounded.
class PageScriptHarness : public QObject
{
    Q_OBJECT

public:
    static const int WAIT_MS = 15000;

    PageScriptHarness();
    ~PageScriptHarness() override;

    // Published under the name at every new script context; not owned.
    void addBridge(const QString& name, QObject* bridge);
    // Defines the global locale before the page's scripts run; empty leaves it undefined.
    void setLocale(const QString& locale) { m_locale = locale; }

    // Shows the page (a whole document, or a body fragment) with the chain of the entry script
    // ("" for none) injected before the end of its head, and waits for the load to finish.
    bool load(const QString& markup, const QString& entryScript, const QUrl& baseUrl = QUrl());
    // Waits for emitLoadingDone() of the bridge published as "bridge".
    bool waitForLoadingDone(int timeoutMs = WAIT_MS);

    QVariant evaluate(const QString& script);
    QWebView* view() const { return m_view; }
    QWebFrame* frame() const;

    QStringList alerts;
    QStringList confirms;
    QStringList consoleMessages;
    bool confirmAnswer = true;
    QString promptAnswer;

private slots:
    void publishBridges();

private:
    class Page;

    QWebView* m_view;
    QMap<QString, QObject*> m_bridges;
    QString m_locale = QStringLiteral("en");
};

#endif
