#include "../model/KidsFixture.h"
#include "common/DialogAnswerer.h"
#include "common/FakePrograms.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/KidsBookDesignView.h"
#include "designview/TextDetection.h"
#include "designview/TextDetectionResults.h"
#include "designview/TextRecognizer.h"
#include "designview/ZoomLevelComboBox.h"
#include "designview/ZoomToolbar.h"
#include "foundation/ExternalProgramUtils.h"
#include "foundation/WQQWebView.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWebFrame>

#include <memory>

using namespace Velbin;
using namespace KidsFixture;

namespace {
// Large black letters on white, in the middle of the artwork.
void drawArtwork(const QString& path, const QSize& size, const QString& word)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size.height() / 8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, word);
    painter.end();
    QVERIFY(image.save(path, QFileInfo(path).suffix().toUpper().toLatin1().constData()));
}

bool writeScript(const QString& path, const QByteArray& body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n" + body);
    file.close();
    return file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup);
}
} // namespace

// Detecting the printed words under a tap target: the image steps, the review dialog, and
// whole runs with the real recogniser and with ones that fail.
class TextDetectionTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<KidsBook> m_book;
    std::unique_ptr<KidsBookDesignView> m_view;
    KidsBookPage* m_page = nullptr;
    int m_case = 0;

    QVariant run(const QString& script) const
    {
        return DesignView::getDesignHtmlFrame(m_view->getWebView())->evaluateJavaScript(script);
    }

    QString popupText() const
    {
        return run("document.getElementById(WQKidsEdit.getCurrentEditElement().elementId)"
                   ".parentNode.parentNode.nextElementSibling.textContent")
            .toString();
    }

    // A single-page book whose artwork carries the word, shown, with a tap target over the
    // middle of the page made the current element.
    bool showTapTargetOver(const QString& word)
    {
        m_view.reset();
        m_book = newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1920, 1200);
        m_page = qobject_cast<KidsBookPage*>(m_book->insertImagePage(KIDS_BOOK, 0));
        if (!m_page)
            return false;
        const QString artwork = m_dir.filePath(QStringLiteral("artwork-%1.png").arg(++m_case));
        drawArtwork(artwork, QSize(1920, 1200), word);
        m_page->updateImagePath(LEFT_PAGE, artwork, QString(), QRect());
        m_view = std::make_unique<KidsBookDesignView>();
        m_view->resize(1400, 1000);
        QSignalSpy ready(m_view.get(), &DesignView::pageLoaded);
        if (!m_view->setPageAndUpdateView(m_page))
            return false;
        if (ready.count() == 0 && !ready.wait(15000))
            return false;
        const QVariant size = run("var fs = $('#page-img'); [fs.width(), fs.height()]");
        const int width = size.toList().value(0).toInt();
        const int height = size.toList().value(1).toInt();
        run(QStringLiteral("WQKidsEdit.addTapTargetWithTextPopup({left: %1, top: %2}, %3, %4, "
                           "true);")
                .arg(width / 20)
                .arg(height / 3)
                .arg(width * 9 / 10)
                .arg(height / 3));
        run("var a = document.querySelector('a[data-app-mrvk-wq-tap-target]');"
            "WQKidsEdit.setCurrentEditElement(a.firstElementChild.id);");
        return run("WQKidsEdit.getCurrentEditElement().elementType").toInt() == 4;
    }

    void detect() { QMetaObject::invokeMethod(m_view.get(), "ocr"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
    }

    void cleanup()
    {
        m_view.reset();
        TextRecognizer::setTimeLimitMs(0);
    }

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
        TextDetectionResults dialog(shown);
        QCOMPARE(dialog.text(), shown);
        QCOMPARE(dialog.size(), QSize(400, 300));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text(),
            QStringLiteral("Auto generate popup"));
    }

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
        const QImage canvas = TextDetection::compose(
            { { left, QRect(0, 0, 300, 400) }, { right, QRect(300, 0, 300, 400) },
                { m_dir.filePath("missing.png"), QRect(0, 0, 600, 400) } },
            QSize(600, 400), 1.0);
        QCOMPARE(canvas.size(), QSize(1200, 800));
        QCOMPARE(canvas.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(canvas.pixelColor(590, 790), QColor(Qt::red));
        const QColor blueSeen = canvas.pixelColor(1190, 790);
        QVERIFY(blueSeen.blue() > 230 && blueSeen.red() < 25);
        QVERIFY(canvas.pixelColor(610, 10).blue() > 230);
    }

    void greyWeighsTheChannels()
    {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(200, 100, 50));
        // (11·200 + 16·100 + 5·50) >> 5 = 4050 >> 5
        QCOMPARE(TextDetection::grey(image).pixel(0, 0), qRgb(126, 126, 126));
    }

    void reviewedTextBecomesThePopup_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void reviewedTextBecomesThePopup()
    {
        QFETCH(bool, accept);
        if (ExternalProgramUtils::findProgram(TextRecognizer::PROGRAM).isEmpty())
            QSKIP("tesseract is not installed");
        QVERIFY(showTapTargetOver(QStringLiteral("HARBOUR")));
        const QString before = popupText();
        QString shown;
        DialogAnswerer answerer(
            { DialogAnswerer::Answer("TextDetectionResults", [&](QWidget* dialog) {
                auto* edit = dialog->findChild<QTextEdit*>(QStringLiteral("TestResult"));
                shown = edit->toPlainText();
                edit->setPlainText(QStringLiteral("<b>Harbour</b> town"));
                if (accept)
                    static_cast<QDialog*>(dialog)->accept();
                else
                    static_cast<QDialog*>(dialog)->reject();
            }) });
        detect();
        QVERIFY(answerer.done());
        QVERIFY2(shown.contains(QStringLiteral("harbour"), Qt::CaseInsensitive), qPrintable(shown));
        if (accept) {
            QCOMPARE(popupText(), QStringLiteral("<b>Harbour</b> town"));
            QVERIFY(run("document.getElementById(WQKidsEdit.getCurrentEditElement().elementId)"
                        ".parentNode.parentNode.nextElementSibling.getElementsByTagName('b')"
                        ".length")
                        .toInt()
                == 0);
        } else {
            QCOMPARE(popupText(), before);
        }
    }

    void failuresAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("message");
        QTest::newRow("no result written") << QByteArray() << "wrote no result";
        QTest::newRow("failing") << QByteArray("echo 'broken data' >&2\nexit 3\n") << "broken data";
        QTest::newRow("crashing") << QByteArray("kill -ABRT $$\n") << "failed";
        QTest::newRow("hanging") << QByteArray("exec /bin/sleep 30\n") << "did not finish";
        QTest::newRow("no text") << QByteArray("printf '\\n\\f' > \"$2.txt\"\n")
                                 << "No text was detected";
    }

    void failuresAreToldAndChangeNothing()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, message);
        QVERIFY(showTapTargetOver(QStringLiteral("HARBOUR")));
        const QString before = popupText();
        // The fake helper itself writes no result; the others are scripts of their own.
        FakeProgramFixture::FakePrograms fakes(
            script.isEmpty() ? QStringList { TextRecognizer::PROGRAM } : QStringList());
        const QString log
            = m_dir.filePath(QStringLiteral("runs-%1.txt").arg(QTest::currentDataTag()));
        if (!script.isEmpty())
            QVERIFY(writeScript(fakes.folder() + QStringLiteral("/tesseract"),
                "echo \"$@\" >> '" + log.toUtf8() + "'\n" + script));
        TextRecognizer::setTimeLimitMs(1500);
        for (int runs = 0; runs < 2; ++runs) {
            DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
            detect();
            QVERIFY(answerer.done());
            QVERIFY2(
                answerer.seen().value(0).contains(message), qPrintable(answerer.seen().value(0)));
            QCOMPARE(popupText(), before);
        }
        if (script.isEmpty())
            return;
        // Two runs, two private folders, both gone.
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        const QStringList first = QString::fromUtf8(lines.at(0)).split(QLatin1Char(' '));
        const QStringList second = QString::fromUtf8(lines.at(1)).split(QLatin1Char(' '));
        QCOMPARE(first.mid(2), QStringList({ "-l", "eng", "--psm", "1" }));
        QVERIFY(QFileInfo(first.at(0)).absolutePath() != QFileInfo(second.at(0)).absolutePath());
        QVERIFY(!QFileInfo::exists(QFileInfo(first.at(0)).absolutePath()));
        QVERIFY(!QFileInfo::exists(QFileInfo(second.at(0)).absolutePath()));
    }

    // While the zoom box reads no level (the author is typing one), the tap target is cut as
    // the page is shown: at the view's zoom.
    void zoomBoxWithoutLevelUsesTheViewsZoom()
    {
        QVERIFY(showTapTargetOver(QStringLiteral("HARBOUR")));
        FakeProgramFixture::FakePrograms fakes;
        const QString keep = m_dir.filePath(QStringLiteral("zoom-input.jpg"));
        QVERIFY(writeScript(fakes.folder() + QStringLiteral("/tesseract"),
            "cp \"$1\" '" + keep.toUtf8() + "'\nprintf 'Harbour\\n' > \"$2.txt\"\n"));
        ZoomLevelComboBox* zoom = m_view->getZoomToolbar()->getZoomWidget();
        QList<QSize> cut;
        for (const QString& level : { QStringLiteral("200%"), QStringLiteral("0") }) {
            zoom->setEditText(level);
            QFile::remove(keep);
            DialogAnswerer answerer({ DialogAnswerer::Answer("TextDetectionResults",
                [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); }) });
            detect();
            QVERIFY2(answerer.done(), qPrintable(level));
            cut << QImageReader(keep).size();
        }
        QCOMPARE(m_view->getWebView()->zoomFactor(), 2.0);
        QVERIFY(cut.at(0).isValid());
        QCOMPARE(cut.at(1), cut.at(0));
    }

    void missingProgramIsTold()
    {
        QVERIFY(showTapTargetOver(QStringLiteral("HARBOUR")));
        const QString before = popupText();
        FakeProgramFixture::FakePrograms empty;
        FakeProgramFixture::Environment path({ { "PATH", m_dir.filePath("nowhere").toUtf8() } });
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
        detect();
        QVERIFY(answerer.done());
        QVERIFY(answerer.seen().value(0).contains(QStringLiteral("was not found")));
        QCOMPARE(popupText(), before);
    }
};

STORIOLA_TEST(TextDetectionTest)
#include "tst_textdetection.moc"
