#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookProcessor.h"
#include "designview/KidsBookProcessorEditor.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>

using namespace Velbin;

class KidsBookProcessorEditorTest : public QObject
{
    Q_OBJECT

private slots:
    // The editor the book model gets runs the children's page script on the processor's
    // design frame, passes its ready notice on and owns the processor.
    void drivesTheDesignFrameOfTheProcessor()
    {
        const QString folder = freshFolder(m_dir);
        auto book = KidsFixture::newBook(folder, BOOKLAYOUT_DOUBLEPAGESPREAD);
        auto* page = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 0));
        page->setHTMLBody(KidsFixture::spreadBody({ KidsFixture::box(100, "One") }));

        KidsBookProcessor* processor = KidsBookProcessor::create();
        QPointer<KidsBookProcessor> watched(processor);
        auto editor = std::make_unique<KidsBookProcessorEditor>(processor);
        QSignalSpy ready(editor.get(), &KidsPageEditor::pageLoaded);
        QVERIFY(editor->loadPage(page));
        QVERIFY(ready.count() == 1 || ready.wait(15000));

        QCOMPARE(editor->countElements("a.app-mrvk-magnify"), 1);
        QCOMPARE(
            editor->evaluateScript("WQKidsEdit.getCurrentEditElement().elementType").toInt(), 1);
        QObject probe;
        probe.setObjectName("probe-object");
        editor->publishObject("probe", &probe);
        QCOMPARE(editor->evaluateScript("probe.objectName").toString(), QString("probe-object"));
        editor->saveToModel();
        QCOMPARE(KidsFixture::texts(page, LEFT_PAGE), QStringList { "One" });

        editor.reset();
        QVERIFY(watched.isNull());
    }

    // The processor's page is only read and changed by the program: its boxes have what the
    // page's data needs (their place, their classes, their selectors) and none of what the
    // author's editing needs (handles, toolbars, ordinal badges, overlap marks), and it is
    // ready at once. Its side's data is the same as the author's view gives.
    void makesNoneOfTheAuthorsEditing()
    {
        const QString folder = freshFolder(m_dir);
        auto book = KidsFixture::newBook(folder, BOOKLAYOUT_DOUBLEPAGESPREAD);
        auto* page = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 0));
        QStringList boxes;
        for (int i = 0; i < 6; ++i)
            boxes << KidsFixture::box(60 + 180 * i, QStringLiteral("Box%1").arg(i));
        page->setHTMLBody(KidsFixture::spreadBody(boxes));
        const QString sides = QStringLiteral(
            "JSON.stringify([WQKidsEdit.getElementsData(0), WQKidsEdit.getElementsData(1)])");

        KidsBookDesignView author;
        QSignalSpy shown(&author, &DesignView::pageLoaded);
        QVERIFY(author.setPageAndUpdateView(page));
        QVERIFY(shown.count() == 1 || shown.wait(15000));
        QWebFrame* authorFrame = DesignView::getDesignHtmlFrame(author.getWebView());
        QCOMPARE(authorFrame
                     ->evaluateJavaScript("$('.ui-resizable, .data-app-mrvk-wq-toolbar-bar,"
                                          " .data-app-mrvk-wq-ordinal-editable').length")
                     .toInt(),
            0);
        const QString authors = authorFrame->evaluateJavaScript(sides).toString();

        auto editor = std::make_unique<KidsBookProcessorEditor>(KidsBookProcessor::create());
        QSignalSpy ready(editor.get(), &KidsPageEditor::pageLoaded);
        QVERIFY(editor->loadPage(page));
        QVERIFY(ready.count() == 1 || ready.wait(15000));
        QCOMPARE(editor->countElements(".data-app-mrvk-wq-positionable"), 6);
        QCOMPARE(editor->evaluateScript("typeof $.fn.resizable").toString(), QString("undefined"));
        QCOMPARE(editor->countElements(".data-app-mrvk-wq-highlight-overlap"), 0);
        run(*editor,
            "$('.data-app-mrvk-wq-positionable').trigger('mouseenter');"
            "WQKidsEdit.setCurrentEditElement($('.txt').first().attr('id'));");
        QCOMPARE(editor->countElements(".ui-resizable-handle, .data-app-mrvk-wq-toolbar-bar, "
                                       ".data-app-mrvk-wq-drag-style"),
            0);
        QVERIFY(!authors.isEmpty());
        QCOMPARE(editor->evaluateScript(sides).toString(), authors);
    }

    // The program always has a processor: the registered way when there is one, else the
    // real one.
    void createNeverAnswersNull()
    {
        const KidsBookProcessor::Factory previous = KidsBookProcessor::setFactory(nullptr);
        std::unique_ptr<KidsPageEditor> plain(KidsBookProcessorEditor::create());
        QVERIFY(plain);
        int built = 0;
        KidsBookProcessor::setFactory([&built]() -> KidsBookProcessor* {
            ++built;
            return nullptr;
        });
        std::unique_ptr<KidsBookProcessor> fallback(KidsBookProcessor::create());
        KidsBookProcessor::setFactory(previous);
        QVERIFY(fallback);
        QCOMPARE(built, 1);
    }

private:
    static void run(KidsPageEditor& editor, const QString& script)
    {
        editor.evaluateScript(script);
    }

    QTemporaryDir m_dir;
};

STORIOLA_TEST(KidsBookProcessorEditorTest)

#include "tst_kidsbookprocessoreditor.moc"
