/*
 * Tests the magnification dialog and the target rectangle dialog, together with the page script
 * behind the rectangle dialog. The magnification tests read the spin box and the preset buttons
 * against the level the dialog starts from. The rectangle tests first drive the script alone on a
 * bare page, then follow the dialog from a request to its rectChanged signal. Each modal run sits
 * inside a scoped DialogAnswerer that accepts or rejects whatever dialog comes up. The rectangle
 * dialog test loads one book page twice, so that a request made during the second load is seen to
 * wait for it.
 */
#include "common/DialogAnswerer.h"
#include "common/PageScriptHarness.h"
#include "common/TestRegistry.h"
#include "designview/MagFactorDialog.h"
#include "designview/TargetDefinitionDialog.h"
#include "model/BookFixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

namespace {

// A bare 600 by 800 div.fs at the origin; targetRectangleScript counts the boxes the script puts
// inside it.
const QString FIXTURE_PAGE = QStringLiteral(
    "<html><head><title>p</title></head><body>"
    "<div class=\"fs\" style=\"position:absolute; left:0; top:0; width:600px; height:800px\">"
    "</div></body></html>");

// Joins the names of the checked preset buttons in a fixed order. No checked button gives an empty
// string, and two checked ones give both names, e.g. btn125btn250, which no single expected name
// matches.
QString checkedPreset(const MagFactorDialog& dialog)
{
    QString result;
    for (const char* name : { "btn100", "btn125", "btn150", "btn250" })
        if (dialog.findChild<QPushButton*>(name)->isChecked())
            result += QString::fromLatin1(name);
    return result;
}

} // namespace

class ComicDialogsTest : public QObject
{
    Q_OBJECT

private:
    // Folder for the book that targetDialog builds; it lasts as long as the test object.
    QTemporaryDir m_dir;

private slots:
    // Each row gives a starting level, what the spin box shows, the preset left checked and the
    // factor read back. Per the rows, the spin box clamps to 100..250: 90 shows 100 and reads 1.0,
    // while 300 shows 250 and checks btn250. 149 lies between presets, checks none and reads 1.49.
    void magnificationLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<double>("factor");
        QTest::newRow("preset") << 150 << 150 << "btn150" << 1.5;
        QTest::newRow("between presets") << 149 << 149 << "" << 1.49;
        QTest::newRow("below the range") << 90 << 100 << "" << 1.0;
        QTest::newRow("highest") << 250 << 250 << "btn250" << 2.5;
        QTest::newRow("above the range") << 300 << 250 << "btn250" << 2.5;
    }

    void magnificationLevels()
    {
        QFETCH(int, level);
        QFETCH(int, shown);
        QFETCH(QString, preset);
        QFETCH(double, factor);
        MagFactorDialog dialog(level);
        QCOMPARE(dialog.findChild<QSpinBox*>("spinBoxMagnificationLevel")->value(), shown);
        QCOMPARE(checkedPreset(dialog), preset);
        QCOMPARE(dialog.getMagnificationLevel(), factor);
    }

    // Setting the spin box checks the matching preset, and clicking a preset twice leaves it
    // checked. A rejected exec then makes getMagnificationLevel report -1.0, whatever was chosen
    // before.
    void magnificationControlsAgree()
    {
        MagFactorDialog dialog(149);
        dialog.findChild<QSpinBox*>("spinBoxMagnificationLevel")->setValue(250);
        QCOMPARE(checkedPreset(dialog), QString("btn250"));
        dialog.findChild<QPushButton*>("btn125")->click();
        dialog.findChild<QPushButton*>("btn125")->click();
        QCOMPARE(checkedPreset(dialog), QString("btn125"));
        QCOMPARE(dialog.getMagnificationLevel(), 1.25);
        {
            DialogAnswerer answerer({ [](QWidget* d) { static_cast<QDialog*>(d)->reject(); } });
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        }
        QCOMPARE(dialog.getMagnificationLevel(), -1.0);
    }

    // setRect returns false when any of its four values is missing. A second accepted call
    // replaces the box instead of adding one, so div.fs keeps one child and getRect reads back the
    // last values as integers.
    void targetRectangleScript()
    {
        PageScriptHarness harness;
        QVERIFY(harness.load(FIXTURE_PAGE, QStringLiteral(":/js/js/target-definition.js")));
        QCOMPARE(harness.evaluate("targetDefinition.setRect(undefined, '1px', '2px', '3px')"),
            QVariant(false));
        QCOMPARE(harness.evaluate("targetDefinition.setRect('10px', '20px', null, '40px')"),
            QVariant(false));
        QCOMPARE(harness.evaluate("targetDefinition.setRect('10px', '20px', '30px', '40px')"),
            QVariant(true));
        harness.evaluate("targetDefinition.setRect('11px', '21px', '31px', '41px')");
        QCOMPARE(harness.evaluate("$('div.fs > div').length").toInt(), 1);
        const QVariantMap rect = harness.evaluate("targetDefinition.getRect()").toMap();
        QCOMPARE(rect.value("x").toInt(), 11);
        QCOMPARE(rect.value("y").toInt(), 21);
        QCOMPARE(rect.value("width").toInt(), 31);
        QCOMPARE(rect.value("height").toInt(), 41);
    }

    // Values that are no numbers never reach the page, and no dialog comes up; OK sends the
    // rectangle as it stands. A rectangle asked for while the page still loads comes up once
    // it has loaded.
    void targetDialog()
    {
        BookFixture::TestBook book(m_dir.filePath("book"), BookFixture::metadata());
        BookFixture::TestPage page(QStringLiteral("one"), &book);
        page.setEditedHTML(FIXTURE_PAGE);
        TargetDefinitionDialog dialog;
        QSignalSpy loaded(dialog.webView(), &QWebView::loadFinished);
        dialog.setPage(&page);
        // The load may already have finished inside setPage, before the wait starts, so the count
        // seen so far is checked first.
        QVERIFY(loaded.count() > 0 || loaded.wait(20000));
        QSignalSpy changed(&dialog, &TargetDefinitionDialog::rectChanged);

        {
            // A dialog that came up would be noted and rejected.
            DialogAnswerer answerer({});
            // rejectRest rejects any dialog that appears and seen lists it. An empty list shows
            // that neither the missing value nor the quoted string brought one up.
            answerer.rejectRest();
            dialog.setRectAndExec(QVariant(), "1px", "2px", "3px");
            dialog.setRectAndExec("1');alert('x", "1px", "2px", "3px");
            QCOMPARE(answerer.seen(), QStringList());
        }

        {
            DialogAnswerer answerer({ [](QWidget* d) { static_cast<QDialog*>(d)->accept(); } });
            dialog.setRectAndExec("10px", "20px", "30px", "40px");
            QVERIFY(answerer.done());
        }
        // Only the accepted run emits rectChanged, and it carries the four values as plain numbers
        // without px.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toInt(), 10);
        QCOMPARE(changed[0][1].toInt(), 20);
        QCOMPARE(changed[0][2].toInt(), 30);
        QCOMPARE(changed[0][3].toInt(), 40);

        // Setting the page again starts a second load. The request made right after it must wait
        // for that load, hence the long timeout and the loaded check that follows.
        loaded.clear();
        dialog.setPage(&page);
        {
            DialogAnswerer answerer({ [](QWidget* d) { static_cast<QDialog*>(d)->accept(); } });
            dialog.setRectAndExec("12px", "22px", "32px", "42px");
            QTRY_VERIFY_WITH_TIMEOUT(answerer.done(), 20000);
        }
        QVERIFY(loaded.count() > 0);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[1][0].toInt(), 12);
        QCOMPARE(changed[1][3].toInt(), 42);
    }
};

STORIOLA_TEST(ComicDialogsTest)
#include "tst_comicdialogs.moc"
