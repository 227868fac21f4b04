#include "common/TestRegistry.h"
#include "designview/KidsBookProcessor.h"
#include "designview/KidsBookProcessorEditor.h"
#include "foundation/WQQWebView.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Velbin;

namespace {

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A processor whose view shows a fixed page: one anchor in the outer frame and two in the
// design frame inside it, as the real editor keeps the page in a child frame.
class FramedProcessor : public KidsBookProcessor
{
public:
    explicit FramedProcessor(const QString& outerPage)
        : m_view(new Utils::WQQWebView(this))
        , m_outerPage(outerPage)
    {
        connect(m_view, &QWebView::loadFinished, this, &KidsBookProcessor::pageLoaded);
    }

    // Whatever the page, the fixed page is shown.
    bool setPageAndUpdateView(Page* page) override
    {
        pages << page;
        m_view->load(QUrl::fromLocalFile(m_outerPage));
        return true;
    }
    void saveToModel() override { ++saves; }
    Utils::WQQWebView* getWebView() const override { return m_view; }

    QList<Page*> pages;
    int saves = 0;

private:
    Utils::WQQWebView* m_view;
    QString m_outerPage;
};

} // namespace

class KidsBookProcessorEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeText(m_dir.filePath("outer.html"),
            "<html><body><a class='anchor'></a><iframe src='design.html'></iframe></body></html>");
        writeText(m_dir.filePath("design.html"),
            "<html><body><a class='anchor'></a><a class='anchor'></a></body></html>");
    }

    // The editor the book model gets works on the processor's design frame, passes its
    // ready notice on and owns the processor.
    void drivesTheDesignFrameOfTheProcessor()
    {
        auto* processor = new FramedProcessor(m_dir.filePath("outer.html"));
        QPointer<KidsBookProcessor> watched(processor);
        auto editor = std::make_unique<KidsBookProcessorEditor>(processor);
        QSignalSpy ready(editor.get(), &KidsPageEditor::pageLoaded);
        editor->loadPage(nullptr);
        QVERIFY(ready.wait(10000));
        QCOMPARE(processor->pages, QList<Page*> { nullptr });

        QCOMPARE(editor->countElements("a.anchor"), 2);
        QCOMPARE(editor->evaluateScript("document.querySelectorAll('a').length").toInt(), 2);
        QObject probe;
        probe.setObjectName("probe-object");
        editor->publishObject("probe", &probe);
        QCOMPARE(editor->evaluateScript("probe.objectName").toString(), QString("probe-object"));
        editor->saveToModel();
        QCOMPARE(processor->saves, 1);

        editor.reset();
        QVERIFY(watched.isNull());
    }

    // What the program registers: an editor around a processor from the processor's own
    // factory, and none while no processor can be built.
    void createFollowsTheProcessorFactory()
    {
        const QString outer = m_dir.filePath("outer.html");
        const KidsBookProcessor::Factory previous = KidsBookProcessor::setFactory(nullptr);
        QVERIFY(!KidsBookProcessorEditor::create());
        KidsBookProcessor::setFactory([outer] { return new FramedProcessor(outer); });
        std::unique_ptr<KidsPageEditor> editor(KidsBookProcessorEditor::create());
        KidsBookProcessor::setFactory(previous);
        QVERIFY(editor);
    }

private:
    QTemporaryDir m_dir;
};

STORIOLA_TEST(KidsBookProcessorEditorTest)

#include "tst_kidsbookprocessoreditor.moc"
