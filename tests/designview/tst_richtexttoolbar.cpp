/*
 * Tests the rich text toolbars and RichtextBridge through real widgets. Signals emitted on the
 * bridge play the page's part, and QSignalSpy records the updateModel traffic the toolbar sends
 * back. Reports from the page update controls without any echo, while each user change sends one
 * updateModel carrying a property kind and a map of CSS values. Further tests cover dot-separated
 * numbers under a German locale, refusing a named pipe as a picture, relative image paths, and the
 * children's toolbar with its enabling, alignment, two-line labels and shortcuts.
 */
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"
#include "designview/FontSizeController.h"
#include "designview/KidsBookToolbar.h"
#include "designview/RichTextToolbar.h"
#include "designview/RichtextBridge.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

// The rich text toolbars and their bridge, through real widgets.
class RichTextToolbarTest : public QObject
{
    Q_OBJECT

private slots:
    // A report shows on the toolbar and sends nothing back to the page.
    void reportsComeWithoutEcho()
    {
        RichTextToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        // The font is added as "georgia" and reported as "GEORGIA", yet both the list and the
        // current item read "Georgia".
        emit bridge.addFonts({ "georgia", "Verdana" });
        // The spy starts after the fonts are added, so only traffic caused by the report is
        // counted.
        QSignalSpy sent(&bridge, &RichtextBridge::updateModel);
        QVariantMap report;
        // Report keys are numeric strings; from the checks below, 1 is the family, 2 the size, 3
        // bold and 7 the line height. The size "24px" is shown without its unit.
        report.insert("1", "GEORGIA");
        report.insert("2", "24px");
        report.insert("3", true);
        report.insert("7", "1.5");
        emit bridge.updateView(report);
        // Zero sends proves that controls set from a report do not feed the change back to the
        // page.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(toolbar.fontFamilyBox()->currentText(), QString("Georgia"));
        QCOMPARE(toolbar.fontSizeController()->fontSize(), QString("24"));
        // The size list opens at the reported size.
        QComboBox* sizes = toolbar.fontSizeController()->sizeBox();
        QCOMPARE(sizes->itemText(sizes->currentIndex()), QString("24"));
        QVERIFY(toolbar.boldAction()->isChecked());
        QCOMPARE(toolbar.lineHeightBox()->value(), 1.5);
        QStringList families;
        for (int i = 0; i < toolbar.fontFamilyBox()->count(); ++i)
            families << toolbar.fontFamilyBox()->itemText(i);
        QCOMPARE(families, QStringList({ "Georgia", "Verdana" }));
    }

    void sizeSteps_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVariantMap>("sent");
        // Each row gives a start size, the direction, the size shown afterwards and the single map
        // expected on updateModel; an empty map means no signal at all.
        auto size = [](const QString& text) { return QVariantMap { { "fontsize", text } }; };
        // 12 and 13 both step up to 14, while 96 down goes to 72 and 100 down to 99. A start of 1
        // cannot go lower and sends nothing.
        QTest::newRow("12 up") << "12" << true << "14" << size("14px");
        QTest::newRow("13 up") << "13" << true << "14" << size("14px");
        QTest::newRow("5 up") << "5" << true << "6" << size("6px");
        QTest::newRow("96 up") << "96" << true << "97" << size("97px");
        QTest::newRow("12 down") << "12" << false << "11" << size("11px");
        QTest::newRow("13 down") << "13" << false << "12" << size("12px");
        QTest::newRow("96 down") << "96" << false << "72" << size("72px");
        QTest::newRow("100 down") << "100" << false << "99" << size("99px");
        QTest::newRow("3 down") << "3" << false << "2" << size("2px");
        QTest::newRow("1 down") << "1" << false << "1" << QVariantMap();
        QTest::newRow("999 up") << "999" << true << "1000" << QVariantMap();
        // An empty (mixed) or fractional size keeps its text and sends a relative step of plus or
        // minus 2 instead of an absolute px size.
        QTest::newRow("mixed up") << "" << true << "" << QVariantMap { { "relfontsize", 2 } };
        QTest::newRow("mixed down") << "" << false << "" << QVariantMap { { "relfontsize", -2 } };
        QTest::newRow("13.5 up") << "13.5px" << true << "13.5"
                                 << QVariantMap { { "relfontsize", 2 } };
    }

    void sizeSteps()
    {
        QFETCH(QString, start);
        QFETCH(bool, increase);
        QFETCH(QString, shown);
        QFETCH(QVariantMap, sent);
        RichTextToolbar toolbar;
        FontSizeController* sizes = toolbar.fontSizeController();
        sizes->setFontSize(start);
        QSignalSpy model(&toolbar, &RichTextToolbar::updateModel);
        if (increase)
            sizes->increaseFontSize();
        else
            sizes->decreaseFontSize();
        QCOMPARE(sizes->fontSize(), shown);
        if (sent.isEmpty()) {
            QCOMPARE(model.count(), 0);
            return;
        }
        QCOMPARE(model.count(), 1);
        // The first signal argument is the property kind and the second the map of values.
        QCOMPARE(model.first().at(0).toInt(), int(RichTextToolbar::FONT_SIZE));
        QCOMPARE(model.first().at(1).toMap(), sent);
    }

    // CSS numbers carry a dot whatever the system writes.
    void spacingIsSentWithADot()
    {
        // The default locale is restored before the comparisons, so a failing QCOMPARE, which
        // returns early, cannot leave German number formats for later tests.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        RichTextToolbar toolbar;
        QSignalSpy model(&toolbar, &RichTextToolbar::updateModel);
        toolbar.lineHeightBox()->setValue(1.2);
        toolbar.letterSpacingBox()->setValue(-0.05);
        QLocale::setDefault(previous);
        QCOMPARE(model.count(), 2);
        // German would write 1,2; the CSS value needs a dot and, as expected here, two decimals
        // plus the em unit.
        QCOMPARE(model.at(0).at(1).toMap().value("lineheight").toString(), QString("1.20em"));
        QCOMPARE(model.at(1).at(1).toMap().value("letterspacing").toString(), QString("-0.05em"));
    }

    // A picture the author picks to insert that is a named pipe is refused with the reason:
    // neither copied into the book nor put into the page.
    void aNamedPipeIsNotInserted()
    {
        QTemporaryDir dir;
        const QString images = dir.filePath("book/images");
        QVERIFY(QDir().mkpath(images) && QDir().mkpath(dir.filePath("in")));
        UnwrittenPipe pipe(dir.filePath("in/fifo.png"), 10000);
        QVERIFY(pipe.isValid());
        RichTextToolbar toolbar;
        toolbar.setImagesFolder(images);
        QSignalSpy model(&toolbar, &RichTextToolbar::updateModel);
        // Chooses the pipe in the file dialog, then presses Ok on the message box; seen() keeps
        // the texts the dialogs showed.
        DialogAnswerer answers(
            { DialogAnswerer::choose(pipe.path()), DialogAnswerer::press(QMessageBox::Ok) });
        toolbar.insertImageAction()->trigger();
        QVERIFY(answers.done());
        // The pipe must not have been waited on, so insertion cannot block on a fifo with no
        // writer.
        QVERIFY(!pipe.wasWaitedOn());
        QVERIFY2(
            answers.seen().last().endsWith("Could not open fifo.png: it is not a regular file."),
            qPrintable(answers.seen().join('\n')));
        QCOMPARE(model.count(), 0);
        // The images folder stays empty, so nothing was copied into the book.
        QCOMPARE(QDir(images).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void relativePaths()
    {
        RichtextBridge bridge;
        // The result is relative to the folder of the first path and percent-encoded. Here a space
        // becomes %20, and in the next case # becomes %23 and % becomes %25.
        QCOMPARE(bridge.getRelativizedPath(QUrl::fromLocalFile("/B/html/page.css").toString(),
                     QUrl::fromLocalFile("/B/images/my pic.png").toString(QUrl::FullyEncoded)),
            QString("../images/my%20pic.png"));
        QCOMPARE(
            bridge.getRelativizedPath(QUrl::fromLocalFile("/B/html/page.css").toString(),
                QUrl::fromLocalFile("/B/html/scaled-images/a#1%.png").toString(QUrl::FullyEncoded)),
            QString("scaled-images/a%231%25.png"));
        // A file outside the book is never referred to.
        QCOMPARE(bridge.getRelativizedPath(QUrl::fromLocalFile("/B/html/page.css").toString(),
                     QUrl::fromLocalFile("/elsewhere/pic.png").toString()),
            QString());
    }

    // The children's toolbar: its buttons always work, styling follows the page.
    void kidsToolbar()
    {
        KidsBookToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        QCOMPARE(toolbar.objectName(), QString("RichTextToolbar"));
        // With the bridge disabled, the two add buttons stay enabled while styling controls such
        // as bold and the family box turn off.
        QVERIFY(toolbar.m_pluginVisible);
        emit bridge.setEnabled(false);
        QVERIFY(toolbar.addTextButton()->isEnabled());
        QVERIFY(!toolbar.boldAction()->isEnabled());
        QVERIFY(!toolbar.fontFamilyBox()->isEnabled());
        QSignalSpy text(&bridge, &RichtextBridge::addBaseTextWithTextPopup);
        QSignalSpy popup(&bridge, &RichtextBridge::addTapTargetWithTextPopup);
        toolbar.addTextButton()->click();
        toolbar.addPopupButton()->click();
        QCOMPARE(text.count(), 1);
        QCOMPARE(popup.count(), 1);

        emit bridge.setEnabled(true);
        QSignalSpy model(&bridge, &RichtextBridge::updateModel);
        // Two triggers are expected to produce three align values, left, center and center. The
        // spy is cleared afterwards, so the report checks count only echoes.
        toolbar.alignAction("left")->trigger();
        toolbar.alignAction("center")->trigger();
        QStringList aligned;
        for (const QList<QVariant>& call : model)
            aligned << call.at(1).toMap().value("align").toString();
        QCOMPARE(aligned, QStringList({ "left", "center", "center" }));
        model.clear();
        QVariantMap report;
        // Key 10 carries the alignment; a reported "start" is expected to check the center action.
        report.insert("10", "start");
        emit bridge.updateView(report);
        QVERIFY(toolbar.alignAction("center")->isChecked());
        report.insert("10", "right");
        emit bridge.updateView(report);
        QVERIFY(toolbar.alignAction("right")->isChecked());
        QCOMPARE(model.count(), 0);
    }

    void buttonLabels_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("labels");
        // When either label is too long, both go on two lines, each split where its wider line is
        // narrowest. A single word that cannot break stays whole, Japanese breaks after the
        // particle を, and Chinese ideographs are not split.
        QTest::newRow("short: one line")
            << QStringList { "Add Text", "Add Pop-Up" } << QStringList { "Add Text", "Add Pop-Up" };
        QTest::newRow("one long: both on two lines, where the wider line is narrowest")
            << QStringList { "Añadir texto", "Añadir ventana emergente" }
            << QStringList { "Añadir\ntexto", "Añadir ventana\nemergente" };
        QTest::newRow("a word that cannot break stays whole") << QStringList { "Текст",
            "Всплывающее окно" } << QStringList { "Текст", "Всплывающее\nокно" };
        QTest::newRow("Japanese: before a word in kanji, the particle kept with its word")
            << QStringList { "テキストを追加する", "ポップアップを追加" }
            << QStringList { "テキストを\n追加する", "ポップアップを\n追加" };
        QTest::newRow("Chinese ideographs: no break") << QStringList { "添加文本",
            "添加新的弹出框和文本" } << QStringList { "添加文本", "添加新的弹出框和文本" };
    }

    // The two big buttons' labels leave the toolbar room in long translations.
    void buttonLabels()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, labels);
        // A fixed family and pixel size keep the measured widths, and so the chosen breaks, from
        // following the system font.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        QCOMPARE(KidsBookToolbar::buttonLabels(texts, QFontMetrics(font)), labels);
    }

    // Ctrl+T and Ctrl+U press the two buttons, also after the texts were translated again.
    void kidsToolbarShortcuts()
    {
        KidsBookToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        toolbar.show();
        toolbar.activateWindow();
        // Shortcuts only fire in the active window, so the test waits for activation before
        // pressing keys.
        QVERIFY(QTest::qWaitForWindowActive(&toolbar));
        QSignalSpy text(&bridge, &RichtextBridge::addBaseTextWithTextPopup);
        QSignalSpy popup(&bridge, &RichtextBridge::addTapTargetWithTextPopup);
        for (int round = 1; round <= 2; ++round) {
            QTest::keyClick(&toolbar, Qt::Key_T, Qt::ControlModifier);
            QTest::keyClick(&toolbar, Qt::Key_U, Qt::ControlModifier);
            // A shortcut clicks its button at once, so that the keys typed next find the box.
            QCOMPARE(text.count(), round);
            QCOMPARE(popup.count(), round);
            // After each round the texts are translated again; since the spy counts accumulate,
            // the second round shows the shortcuts still work after retranslation.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&toolbar, &change);
        }
    }
};

STORIOLA_TEST(RichTextToolbarTest)

#include "tst_richtexttoolbar.moc"
