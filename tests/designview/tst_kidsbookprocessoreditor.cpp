#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/KidsBookProcessor.h"
#include "designview/KidsBookProcessorEditor.h"
#include "integration/KidsFixture.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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
    QTemporaryDir m_dir;
};

STORIOLA_TEST(KidsBookProcessorEditorTest)

#include "tst_kidsbookprocessoreditor.moc"
