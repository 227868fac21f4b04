/*
 * Tests detecting the printed words under a tap target in the design view. The pure steps (line
 * filtering, cutting the target at artwork scale, composing a spread, greying) are called
 * directly. Whole runs are driven from the context menu or from the view's "ocr" slot.
 * initTestCase builds one single-page book whose artwork carries a drawn word, with a current tap
 * target over it; every run reuses it, so each test relies on that element staying current.
 * DialogAnswerer objects answer the busy dialog, the review dialog and message boxes as they
 * appear, while FakePrograms supplies recognisers that hang, write a chosen text, or are absent.
 */
#include "common/AccessWatch.h"
#include "common/DialogAnswerer.h"
#include "common/FakePrograms.h"
#include "common/HostileMarkup.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/KidsBookDesignView.h"
#include "designview/TextDetection.h"
#include "designview/TextDetectionResults.h"
#include "designview/ZoomLevelComboBox.h"
#include "designview/ZoomToolbar.h"
#include "foundation/Constants.h"
#include "foundation/ExternalProgramUtils.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/TextRecognizer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWebFrame>

#include <memory>

using namespace Velbin;
using namespace KidsFixture;
using FakeProgramFixture::FakePrograms;

namespace {
// The guard of every wait for a dialog: longer than any run of the recogniser may take,
// since its own time limit ends each run.
int dialogGuardMs()
{
    // The guard is the recogniser's limit plus 30000 ms, read at each call. After
    // setTimeLimitMs(300) in failureIsTold, an answerer made there waits up to 30300 ms.
    return TextRecognizer::timeLimitMs() + 30000;
}

// A word of modest size in black on white, in the middle of a small artwork.
bool drawArtwork(const QString& path, const QString& word)
{
    // The word is centred in the whole 960x600 image. The tap target that initTestCase places,
    // spanning 30% to 70% of the artwork's width and 40% to 60% of its height, therefore covers
    // it.
    QImage image(QSize(960, 600), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(56);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, word);
    painter.end();
    // QImage::save picks the format from the path's suffix and returns false when the file cannot
    // be written, which fails the QVERIFY in initTestCase.
    return image.save(path);
}

// Chooses the entry from the context menu that is about to open, as the author clicks it.
void chooseFromTheMenu(const QString& entry)
{
    // A zero-delay timer fires on the next pass of an event loop, which is the one the menu runs
    // while it is open. The active popup is then the menu just requested, which is why this must
    // be armed before the request is emitted.
    QTimer::singleShot(0, [entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No open popup fails the current test from inside the lambda, and nothing is clicked.
        QVERIFY(menu);
        // Every visible action with exactly this text is clicked at the centre of its geometry.
        // Hidden actions with the same text are passed over.
        for (QAction* action : menu->actions())
            if (action->text() == entry && action->isVisible())
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    });
}
} // namespace

// Detecting the printed words under a tap target: the image steps, the review dialog, and
// whole runs from the context menu under the busy dialog, with the real recogniser and with
// fake ones that hang or fail.
class TextDetectionTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and before m_view, so on destruction the view goes first, then the
    // book, then the temporary folder holding the book's files.
    std::unique_ptr<KidsBook> m_book;
    std::unique_ptr<KidsBookDesignView> m_view;
    // The locale in effect before the tests, restored in cleanupTestCase after the view is gone.
    QString m_locale;

    QVariant run(const QString& script) const
    {
        // Every script runs in the design HTML frame of the view's web view, so element ids refer
        // to the page shown there.
        return DesignView::getDesignHtmlFrame(m_view->getWebView())->evaluateJavaScript(script);
    }

    QString popupText() const
    {
        // Goes from the current edit element two parents up to the next sibling and reads its
        // textContent. Markup stored as text therefore comes back with its angle brackets as plain
        // characters.
        return run("document.getElementById(WQKidsEdit.getCurrentEditElement().elementId)"
                   ".parentNode.parentNode.nextElementSibling.textContent")
            .toString();
    }

    // Right-click on the tap target, "Auto Detect Text"; returns once the detection is over.
    void detectFromTheMenu(DialogAnswerer& answerer)
    {
        // The current element must still have the type that initTestCase checks; otherwise the
        // menu entry would act on a different element.
        QCOMPARE(run("WQKidsEdit.getCurrentEditElement().elementType").toInt(), 4);
        chooseFromTheMenu(QStringLiteral("Auto Detect Text"));
        // Emitting the signal runs the view's handler directly, and that handler opens the menu.
        // The choice armed on the previous line is waiting for it.
        emit m_view->getWebView()->customContextMenuRequested(QPoint(20, 20));
        // The detection starts once the menu has gone, from the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(answerer.done(), dialogGuardMs());
    }

    // Records five entries, in order: whether a popup menu was still open, the title, the label,
    // the range, and whether a Cancel button exists. cancelStopsTheRecognizer compares all five.
    static void noteTheBusyDialog(QWidget* dialog, QStringList* notes)
    {
        auto* busy = qobject_cast<QProgressDialog*>(dialog);
        QVERIFY(busy);
        *notes << QStringLiteral("menu %1").arg(
            QApplication::activePopupWidget() ? "open" : "closed")
               << busy->windowTitle() << busy->labelText()
               << QStringLiteral("range %1-%2").arg(busy->minimum()).arg(busy->maximum())
               << (busy->findChild<QPushButton*>() ? "Cancel" : "no Cancel");
    }

private slots:
    // One shown page for every run: a single-page book whose artwork carries a word, with a
    // tap target over the word made the current element.
    void initTestCase()
    {
        // The book's folder and the artwork are created inside m_dir, so nothing below can run
        // without it.
        QVERIFY(m_dir.isValid());
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
        // Switching to "en" makes the menu entry "Auto Detect Text" and the dialog texts that the
        // tests compare come out in English.
        m_locale = LocalizationUtils::getCurrentLocale();
        LocalizationUtils::setCurrentLocale(QStringLiteral("en"));
        m_book = newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1920, 1200);
        BookMetadata metadata = m_book->getBookMetadata();
        metadata.language = QStringLiteral("en");
        m_book->setBookMetadata(metadata);
        // The cast is checked because updateImagePath and setPageAndUpdateView below need a
        // KidsBookPage.
        auto* page = qobject_cast<KidsBookPage*>(m_book->insertImagePage(KIDS_BOOK, 0));
        QVERIFY(page);
        const QString artwork = m_dir.filePath(QStringLiteral("artwork.png"));
        QVERIFY(drawArtwork(artwork, QStringLiteral("HARBOUR")));
        page->updateImagePath(LEFT_PAGE, artwork, QString(), QRect());
        // A page shown before its picture is made is shown again once it is, and the tap
        // target made current below would be current no longer.
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, dialogGuardMs()));
        m_view = std::make_unique<KidsBookDesignView>();
        m_view->resize(1200, 900);
        // The spy is made before setPageAndUpdateView, so a pageLoaded emitted during that call is
        // counted. The check below accepts either that emission or one within the guard.
        QSignalSpy ready(m_view.get(), &DesignView::pageLoaded);
        QVERIFY(m_view->setPageAndUpdateView(page));
        QVERIFY(ready.count() > 0 || ready.wait(dialogGuardMs()));
        // The artwork element's box in page coordinates, with each value truncated to an int by
        // toInt.
        const QVariantList artworkRect
            = run("var r = document.getElementById('page-img').getBoundingClientRect();"
                  "[r.left, r.top, r.width, r.height]")
                  .toList();
        const int left = artworkRect.value(0).toInt();
        const int top = artworkRect.value(1).toInt();
        const int width = artworkRect.value(2).toInt();
        const int height = artworkRect.value(3).toInt();
        QVERIFY(width > 0 && height > 0);
        // Around the word, with a margin.
        run(QStringLiteral("WQKidsEdit.addTapTargetWithTextPopup({left: %1, top: %2}, %3, %4, "
                           "true);")
                .arg(left + width * 3 / 10)
                .arg(top + height * 2 / 5)
                .arg(width * 2 / 5)
                .arg(height / 5));
        // The first tap-target anchor in the document is taken. Making its first child current is
        // what popupText and detectFromTheMenu rely on afterwards.
        run("var a = document.querySelector('a[data-app-mrvk-wq-tap-target]');"
            "WQKidsEdit.setCurrentEditElement(a.firstElementChild.id);");
        QCOMPARE(run("WQKidsEdit.getCurrentEditElement().elementType").toInt(), 4);
    }

    void cleanupTestCase()
    {
        // The view is destroyed before the locale is restored, so it never runs under the restored
        // locale.
        m_view.reset();
        LocalizationUtils::setCurrentLocale(m_locale);
    }

    // Runs after every test, so the 300 ms limit set in failureIsTold does not cut short the runs
    // of later tests.
    void cleanup() { TextRecognizer::setTimeLimitMs(0); }

    // The rows show the rules: empty lines between text lines are dropped, a single leading
    // newline stays, a line of blanks counts as text and stays, a final newline and form feed go,
    // and empty input stays empty.
    void lineFilter_data()
    {
        QTest::addColumn<QString>("detected");
        QTest::addColumn<QString>("shown");
        QTest::newRow("leading empty line") << "\nHello\n\nWorld"
                                            << "\nHello\nWorld";
        QTest::newRow("empty lines inside") << "Hello\n\n\nWorld"
                                            << "Hello\nWorld";
        QTest::newRow("blanks are a line") << "Hello\n  \nWorld"
                                           << "Hello\n  \nWorld";
        QTest::newRow("final page break") << "Hello\nWorld\n\f"
                                          << "Hello\nWorld";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void lineFilter()
    {
        QFETCH(QString, detected);
        QFETCH(QString, shown);
        QCOMPARE(TextDetectionResults::filterLines(detected), shown);
        // The review dialog shows the filtered text unchanged, has a fixed 400x300 size (its
        // minimum equals its maximum), and labels its OK button for making the popup.
        TextDetectionResults dialog(shown);
        QCOMPARE(dialog.text(), shown);
        QCOMPARE(dialog.size(), QSize(400, 300));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text(),
            QStringLiteral("Auto generate popup"));
    }

    // Each coordinate is doubled and divided by the zoom. At zoom 1.0, x 10 becomes 20. At zoom
    // 2.0 it stays 10.
    void targetIsCutAtArtworkScale_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QRect>("artwork");
        QTest::newRow("zoom 100") << 1.0 << QRect(20, 40, 200, 100);
        QTest::newRow("zoom 200") << 2.0 << QRect(10, 20, 100, 50);
    }

    void targetIsCutAtArtworkScale()
    {
        QFETCH(double, zoom);
        QFETCH(QRect, artwork);
        QCOMPARE(TextDetection::toArtwork(QRect(10, 20, 100, 50), zoom), artwork);
    }

    // The same scaling applies to the canvas: 600x400 at 1.0 gives 1200x800, so the left half
    // (0,0,300,400) covers (0,0,600,800). The 30x20 red picture is stretched over it, which makes
    // both (10,10) and (590,790) red.
    void spreadDrawsBothHalves()
    {
        const QString left = m_dir.filePath("left.png");
        const QString right = m_dir.filePath("right.jpg");
        QImage red(30, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(left));
        QImage blue(40, 10, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(right));
        // The missing file comes last and covers the whole canvas. Had it drawn anything, or
        // stopped the composition, the red and blue checks below would fail.
        const QImage canvas = TextDetection::compose(
            { { left, QRect(0, 0, 300, 400) }, { right, QRect(300, 0, 300, 400) },
                { m_dir.filePath("missing.png"), QRect(0, 0, 600, 400) } },
            QSize(600, 400), 1.0);
        QCOMPARE(canvas.size(), QSize(1200, 800));
        QCOMPARE(canvas.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(canvas.pixelColor(590, 790), QColor(Qt::red));
        const QColor blueSeen = canvas.pixelColor(1190, 790);
        // Thresholds are used for blue because the right picture is saved as JPEG, whose colours
        // are only approximately kept.
        QVERIFY(blueSeen.blue() > 230 && blueSeen.red() < 25);
        QVERIFY(canvas.pixelColor(610, 10).blue() > 230);
    }

    // The artwork that the recogniser is given is read as a picture alone: a drawing in
    // its place draws nothing of what it names, and nothing of that is opened or asked for.
    void artworkIsReadAsAPictureAlone()
    {
        SECLUDED_FOLDER_REQUIRED();
        const QString secret = m_dir.filePath("outside/secret.png");
        QImage magenta(40, 40, QImage::Format_RGB32);
        magenta.fill(Qt::magenta);
        QVERIFY(QDir().mkpath(QFileInfo(secret).path()) && magenta.save(secret));
        // Both the secret file and its folder are watched, so any open or listing of either
        // appears in events().
        AccessWatch watch;
        QVERIFY(watch.watch(QFileInfo(secret).path()));
        QVERIFY(watch.watch(secret));
        HostileMarkup hostile(secret);
        const QStringList drawings = hostile.writePictures(m_dir.filePath("drawings"));
        QVERIFY(!drawings.isEmpty());
        QList<TextDetection::Artwork> artworks;
        for (const QString& drawing : drawings)
            artworks.append({ drawing, QRect(0, 0, 300, 200) });
        const QImage canvas = TextDetection::compose(artworks, QSize(300, 200), 1.0);
        // The canvas centre stays white, so nothing of the magenta file named by the drawings was
        // painted.
        QCOMPARE(canvas.pixelColor(300, 200), QColor(Qt::white));
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        // Neither a network connection nor a pipe was opened while the drawings were composed.
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.pipeOpens(), 0);
    }

    void greyWeighsTheChannels()
    {
        QImage image(1, 1, QImage::Format_RGB32);
        // The weights 11, 16 and 5 sum to 32, so shifting by 5 divides by 32. 4050 / 32 is 126.56,
        // which truncates to 126 in each channel.
        image.setPixel(0, 0, qRgb(200, 100, 50));
        // (11·200 + 16·100 + 5·50) >> 5 = 4050 >> 5
        QCOMPARE(TextDetection::grey(image).pixel(0, 0), qRgb(126, 126, 126));
    }

    // The real recogniser, once: the menu is gone before the work starts, the busy dialog
    // stands while it runs, the word shows for review, and the corrected text becomes the
    // pop-up's text, markup as plain characters.
    void recognisedTextBecomesThePopup()
    {
        // Skips rather than fails when the real recogniser program cannot be found.
        if (ExternalProgramUtils::findProgram(TextRecognizer::PROGRAM).isEmpty())
            QSKIP("tesseract is not installed");
        QStringList busy;
        QString shown;
        DialogAnswerer answerer(
            { DialogAnswerer::Answer("QProgressDialog",
                  [&busy](QWidget* dialog) { noteTheBusyDialog(dialog, &busy); }),
                // A message box instead fails the test below, and is closed.
                DialogAnswerer::Answer("QDialog",
                    [&](QWidget* dialog) {
                        // A message box here means the run failed. Its text is recorded so the
                        // check below fails with it, and accepting it lets the run end instead of
                        // hanging.
                        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                            shown = box->text();
                            box->accept();
                            return;
                        }
                        // The review dialog's editor, found by its object name. The recognised
                        // text is recorded, then replaced with markup before accepting, to see how
                        // the popup stores it.
                        auto* edit = dialog->findChild<QTextEdit*>(QStringLiteral("TestResult"));
                        shown = edit->toPlainText();
                        edit->setPlainText(QStringLiteral("<b>Harbour</b> town"));
                        static_cast<QDialog*>(dialog)->accept();
                    }) },
            dialogGuardMs());
        detectFromTheMenu(answerer);
        // The word is looked for in any letter case. On failure the message shows what the dialog
        // held.
        QVERIFY2(shown.contains(QStringLiteral("harbour"), Qt::CaseInsensitive), qPrintable(shown));
        QCOMPARE(busy.value(0), QStringLiteral("menu closed"));
        QCOMPARE(popupText(), QStringLiteral("<b>Harbour</b> town"));
        // No b element exists in the popup, so the typed markup was stored as characters, not
        // inserted as elements.
        QCOMPARE(run("document.getElementById(WQKidsEdit.getCurrentEditElement().elementId)"
                     ".parentNode.parentNode.nextElementSibling.getElementsByTagName('b')"
                     ".length")
                     .toInt(),
            0);
    }

    void rejectedReviewChangesNothing()
    {
        // The fake recogniser writes "Seagull" to DetectedText.txt, which the review dialog is
        // expected to show.
        FakePrograms fakes({ TextRecognizer::PROGRAM });
        fakes.setSettings({ { "FAKEPROCESS_CREATE_FILES", "DetectedText.txt" },
            { "FAKEPROCESS_FILE_TEXT", "Seagull" } });
        const QString before = popupText();
        QString shown;
        DialogAnswerer answerer({ DialogAnswerer::Answer("TextDetectionResults",
                                    [&shown](QWidget* dialog) {
                                        shown = dialog->findChild<QTextEdit*>()->toPlainText();
                                        static_cast<QDialog*>(dialog)->reject();
                                    }) },
            dialogGuardMs());
        detectFromTheMenu(answerer);
        QCOMPARE(shown, QStringLiteral("Seagull"));
        // Rejecting the review leaves the popup text exactly as it was before the run.
        QCOMPARE(popupText(), before);
    }

    // Cancel in the busy dialog kills the recogniser at once; the author is not told more.
    void cancelStopsTheRecognizer()
    {
        // The fake records its run in the record file and sleeps for 600000 ms, so only a cancel
        // ends it within the guard.
        FakePrograms fakes({ TextRecognizer::PROGRAM });
        const QString record = m_dir.filePath(QStringLiteral("cancelled-run"));
        fakes.setSettings(
            { { "FAKEPROCESS_RECORD", record.toUtf8() }, { "FAKEPROCESS_DELAY_MS", "600000" } });
        const QString before = popupText();
        QStringList busy;
        // The busy dialog is noted, then the test waits until the fake has recorded one start
        // before rejecting. This way the cancel reaches a process that is actually running.
        DialogAnswerer answerer(
            { DialogAnswerer::Answer("QProgressDialog",
                  DialogAnswerer::then(
                      [&](QWidget* dialog) {
                          noteTheBusyDialog(dialog, &busy);
                          QVERIFY(FakeProgramFixture::waitForRecord(record, 1, dialogGuardMs()));
                      },
                      DialogAnswerer::reject())),
                // Only a time-out that the cancel did not prevent would bring it.
                DialogAnswerer::optional(DialogAnswerer::press(QMessageBox::Ok)) },
            dialogGuardMs());
        detectFromTheMenu(answerer);
        // Only the busy dialog was seen, so no message box followed the cancel.
        QCOMPARE(answerer.seen().size(), 1);
        // Ended by the cancel: the recogniser would have run for ten minutes.
        QVERIFY(FakeProgramFixture::endedEarly(record));
        QCOMPARE(busy,
            QStringList({ "menu closed", APP_LONG_NAME,
                "Detecting text in the tap target's area...", "range 0-0", "Cancel" }));
        QCOMPARE(popupText(), before);
        // The working folder that the fake saw must have been removed after the cancel.
        const QString folder
            = FakeProgramFixture::records(record).value(0).value("workingFolder").toString();
        QVERIFY(!folder.isEmpty());
        QVERIFY(!QFileInfo::exists(folder));
    }

    // While the zoom box reads no level (the author is typing one), the tap target is cut as
    // the page is shown: at the view's zoom.
    void zoomBoxWithoutLevelUsesTheViewsZoom()
    {
        // No fake is named. Instead, the folder gets a hand-written script: it copies its first
        // argument, the cut image, to keep, and writes "Harbour" to its second argument plus
        // ".txt".
        FakePrograms fakes;
        const QString keep = m_dir.filePath(QStringLiteral("zoom-input.jpg"));
        const QString script = fakes.folder() + QStringLiteral("/tesseract");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n/bin/cp \"$1\" '" + keep.toUtf8()
            + "'\nprintf 'Harbour\\n' > \"$2.txt\"\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
        ZoomLevelComboBox* zoom = m_view->getZoomToolbar()->getZoomWidget();
        QList<QSize> cut;
        // First a real level, then "0", which the box does not read as a level. Each pass records
        // the size of the image the recogniser was given.
        for (const QString& level : { QStringLiteral("200%"), QStringLiteral("0") }) {
            zoom->setEditText(level);
            // Removing the previous copy means an invalid size shows that this pass never reached
            // the script.
            QFile::remove(keep);
            DialogAnswerer answerer(
                { DialogAnswerer::Answer("TextDetectionResults",
                    [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); }) },
                dialogGuardMs());
            // invokeMethod calls the slot directly within this thread. It returns only after the
            // answerer has rejected the review, so done() needs no waiting.
            QMetaObject::invokeMethod(m_view.get(), "ocr");
            QVERIFY2(answerer.done(), qPrintable(level));
            cut << QImageReader(keep).size();
        }
        QCOMPARE(m_view->getWebView()->zoomFactor(), 2.0);
        QVERIFY(cut.at(0).isValid());
        // The view stayed at 2.0 after "0", and the second cut has the size of the first. The
        // target was therefore cut at the view's zoom.
        QCOMPARE(cut.at(1), cut.at(0));
    }

    // Both rows point PATH at a folder that does not exist. They differ only in whether a fake
    // recogniser that sleeps 60000 ms is made.
    void failureIsTold_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("message");
        QTest::newRow("ran out of time") << true << "Text detection ran out of time";
        QTest::newRow("missing") << false << "(tesseract) was not found";
    }

    void failureIsTold()
    {
        QFETCH(bool, present);
        QFETCH(QString, message);
        FakePrograms fakes(present ? QStringList { TextRecognizer::PROGRAM } : QStringList());
        fakes.setSettings({ { "FAKEPROCESS_DELAY_MS", "60000" } });
        FakeProgramFixture::Environment path(
            { { "PATH", QFile::encodeName(m_dir.filePath("nowhere")) } });
        // A 300 ms limit against a 60000 ms sleep makes the present row run out of time well
        // within the 30300 ms guard.
        TextRecognizer::setTimeLimitMs(300);
        const QString before = popupText();
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) }, dialogGuardMs());
        QMetaObject::invokeMethod(m_view.get(), "ocr");
        QVERIFY(answerer.done());
        // The answerer's record of the box is split by line: its first line is the title and its
        // second the message.
        const QStringList box = answerer.seen().value(0).split('\n');
        QCOMPARE(box.value(0), APP_LONG_NAME);
        QVERIFY2(box.value(1).contains(message), qPrintable(box.value(1)));
        QCOMPARE(popupText(), before);
    }
};

STORIOLA_TEST(TextDetectionTest)
#include "tst_textdetection.moc"
