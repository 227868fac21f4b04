/*
 * Tests of the image manager dock over a comic fixture book whose images folder holds a red
 * 1200x1920 page.png and its 120x192 thumbnail. Replacements go through handleImageReplace, with
 * DialogAnswerer choosing the new file and pressing message-box buttons. Any dialog that is not
 * scripted is rejected and still counts in seen(), so an extra dialog shows up there. Results are
 * read from the imageReplaced and imageReplaceFailed signals, from SHA-1 digests of the files and
 * from the list's icons. Later cases also check which files are opened and on which thread
 * thumbnails are decoded.
 */
#include "common/AccessWatch.h"
#include "common/DialogAnswerer.h"
#include "common/HostileMarkup.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/ImageUtils.h"
#include "foundation/QFileUtils.h"
#include "layout/PageThumbnails.h"
#include "model/BookFixture.h"
#include "panels/ImageManagerDock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

using namespace Velbin;

namespace {

// SHA-1 of a file's bytes, empty if the file cannot be opened; a change to the image or its
// thumbnail shows as a different digest.
QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

} // namespace

class ImageManagerDockTest : public QObject
{
    Q_OBJECT

private slots:
    // page.png is added twice, with a missing file in between; the first case expects all three to
    // end up as one row.
    void init()
    {
        m_dir.reset(new QTemporaryDir());
        m_book = m_dir->path() + QStringLiteral("/book");
        m_testBook.reset(new BookFixture::TestBook(m_book, BookFixture::metadata(COMIC_BOOK)));
        QDir().mkpath(m_book + QStringLiteral("/images"));
        m_old = m_book + QStringLiteral("/images/page.png");
        QVERIFY(writeImage(m_old, QSize(1200, 1920), Qt::red));
        QVERIFY(writeImage(QFileUtils::getThumbFileName(m_old), QSize(120, 192), Qt::red));
        m_dock.reset(new ImageManagerDock());
        m_dock->setBook(m_testBook.get());
        m_dock->addImage(m_old);
        m_dock->addImage(m_book + QStringLiteral("/images/missing.png"));
        m_dock->addImage(m_old);
    }
    // The dock is destroyed before the book it was given; the members' own order would destroy the
    // book first.
    void cleanup()
    {
        m_dock.reset();
        m_testBook.reset();
    }

    void aRepeatedOrMissingPathIsListedOnce()
    {
        QCOMPARE(m_dock->imagePaths(), QStringList { m_old });
        QCOMPARE(m_dock->listWidget()->count(), 1);
        QCOMPARE(m_dock->getPluginID(), 4);
        QCOMPARE(m_dock->objectName(), QStringLiteral("ImageManager"));
    }

    // The original is 1200x1920, ratio 0.625. 600x960 has the same ratio and is replaced with no
    // question. 1000x1920 brings the aspect-ratio question and follows the button. 1200x2000 is
    // higher than the original and is refused even after OK.
    void replacement_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("same shape") << QSize(600, 960) << QList<int>() << QString() << true;
        QTest::newRow("other shape, OK") << QSize(1000, 1920) << QList<int> { QMessageBox::Ok }
                                         << QStringLiteral("different aspect ratio") << true;
        QTest::newRow("other shape, Cancel")
            << QSize(1000, 1920) << QList<int> { QMessageBox::Cancel }
            << QStringLiteral("different aspect ratio") << false;
        QTest::newRow("too large") << QSize(1200, 2000) << QList<int> { QMessageBox::Ok }
                                   << QStringLiteral("higher resolution") << false;
    }
    void replacement()
    {
        QFETCH(QSize, size);
        QFETCH(QList<int>, buttons);
        QFETCH(QString, asked);
        QFETCH(bool, replaced);
        const QString chosen = m_dir->path() + QStringLiteral("/new.png");
        QVERIFY(writeImage(chosen, size, Qt::blue));
        const QByteArray oldBytes = digest(m_old);
        const QByteArray oldThumb = digest(QFileUtils::getThumbFileName(m_old));

        QSignalSpy done(m_dock.get(), &ImageManagerDock::imageReplaced);
        QSignalSpy failed(m_dock.get(), &ImageManagerDock::imageReplaceFailed);
        // The file dialog is answered first, then one button for each message box; rejectRest
        // refuses any dialog beyond these.
        QList<DialogAnswerer::Answer> answers { DialogAnswerer::choose(chosen) };
        for (int button : buttons)
            answers << DialogAnswerer::press(QMessageBox::StandardButton(button));
        DialogAnswerer answerer(answers);
        answerer.rejectRest();
        m_dock->listWidget()->setCurrentRow(0);
        m_dock->handleImageReplace();

        // One file dialog, plus one message box for each scripted button.
        QCOMPARE(answerer.seen().size(), 1 + buttons.size());
        if (!asked.isEmpty())
            QVERIFY2(answerer.seen().last().contains(asked), qPrintable(answerer.seen().last()));
        QCOMPARE(done.count(), replaced ? 1 : 0);
        QCOMPARE(failed.count(), 0);
        // No .temp file remains beside the original, whatever the outcome.
        QVERIFY(!QFile::exists(m_old + QStringLiteral(".temp")));
        QCOMPARE(m_dock->listWidget()->count(), 1);
        if (replaced) {
            QCOMPARE(digest(m_old), digest(chosen));
            // A replaced image has its thumbnail remade from the blue picture.
            const QImage thumb(QFileUtils::getThumbFileName(m_old));
            QVERIFY(!thumb.isNull());
            QCOMPARE(thumb.pixelColor(0, 0), QColor(Qt::blue));
        } else {
            QCOMPARE(digest(m_old), oldBytes);
            QCOMPARE(digest(QFileUtils::getThumbFileName(m_old)), oldThumb);
        }
    }

    void aMissingThumbnailIsNoFailure()
    {
        // The thumbnail is removed beforehand; a same-shape replacement still succeeds and writes
        // a new thumbnail.
        QVERIFY(QFile::remove(QFileUtils::getThumbFileName(m_old)));
        const QString chosen = m_dir->path() + QStringLiteral("/new.png");
        QVERIFY(writeImage(chosen, QSize(600, 960), Qt::blue));
        QSignalSpy done(m_dock.get(), &ImageManagerDock::imageReplaced);
        QSignalSpy failed(m_dock.get(), &ImageManagerDock::imageReplaceFailed);
        DialogAnswerer answerer({ DialogAnswerer::choose(chosen) });
        answerer.rejectRest();
        m_dock->listWidget()->setCurrentRow(0);
        m_dock->handleImageReplace();
        QCOMPARE(done.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(QFile::exists(QFileUtils::getThumbFileName(m_old)));
    }

    // The chosen file goes away before it is copied: the original stays with its thumbnail,
    // the author is told, and nothing of the attempt is left beside it.
    void failedCopyKeepsTheOriginal()
    {
        const QString chosen = m_dir->path() + QStringLiteral("/new.png");
        QVERIFY(writeImage(chosen, QSize(1000, 1920), Qt::blue));
        const QByteArray oldBytes = digest(m_old);
        const QByteArray oldThumb = digest(QFileUtils::getThumbFileName(m_old));
        const QStringList before
            = QDir(QFileInfo(m_old).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        QSignalSpy failed(m_dock.get(), &ImageManagerDock::imageReplaceFailed);
        QSignalSpy done(m_dock.get(), &ImageManagerDock::imageReplaced);
        // 1000x1920 brings the aspect-ratio box. Its answer removes the chosen file before
        // pressing OK, so the copy that follows has no source.
        DialogAnswerer answerer({ DialogAnswerer::choose(chosen),
            DialogAnswerer::Answer("QMessageBox",
                DialogAnswerer::then([chosen](QWidget*) { QFile::remove(chosen); },
                    DialogAnswerer::press(QMessageBox::Ok).action)) });
        answerer.rejectRest();
        m_dock->listWidget()->setCurrentRow(0);
        m_dock->handleImageReplace();
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(done.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(digest(m_old), oldBytes);
        QCOMPARE(digest(QFileUtils::getThumbFileName(m_old)), oldThumb);
        // Hidden files are included, so a leftover temporary file would change the listing.
        QCOMPARE(
            QDir(QFileInfo(m_old).absolutePath()).entryList(QDir::Files | QDir::Hidden), before);
    }

    // An unreadable replacement inside the book brings the file dialog and one message box; an
    // image outside the book brings no dialog at all.
    void refusedInputTouchesNothing_data()
    {
        QTest::addColumn<bool>("insideBook");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("unreadable replacement") << true << false << 2;
        QTest::newRow("image outside the book") << false << true << 0;
    }
    void refusedInputTouchesNothing()
    {
        QFETCH(bool, insideBook);
        QFETCH(bool, readable);
        QFETCH(int, dialogs);
        QString target = m_old;
        if (!insideBook) {
            target = m_dir->path() + QStringLiteral("/outside.png");
            QVERIFY(writeImage(target, QSize(1200, 1920), Qt::green));
            // The list is emptied, so row 0 is the outside image.
            m_dock->resetImageManager();
            m_dock->addImage(target);
        }
        const QString chosen = m_dir->path() + QStringLiteral("/new.png");
        if (readable) {
            QVERIFY(writeImage(chosen, QSize(600, 960), Qt::blue));
        } else {
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not an image");
        }
        const QByteArray before = digest(target);
        QSignalSpy done(m_dock.get(), &ImageManagerDock::imageReplaced);
        QSignalSpy failed(m_dock.get(), &ImageManagerDock::imageReplaceFailed);
        // Outside the book no dialog may come at all: one would be rejected and seen.
        DialogAnswerer answerer(dialogs > 0
                ? QList<DialogAnswerer::Answer> { DialogAnswerer::choose(chosen),
                    DialogAnswerer::press(QMessageBox::Ok) }
                : QList<DialogAnswerer::Answer> {});
        answerer.rejectRest();
        m_dock->listWidget()->setCurrentRow(0);
        m_dock->handleImageReplace();
        QCOMPARE(answerer.seen().size(), dialogs);
        // The author learns which file it was and why it cannot be used.
        if (!readable)
            QVERIFY2(answerer.seen().last().contains(QStringLiteral("new.png"))
                    && answerer.seen().last().contains(QStringLiteral("in another format")),
                qPrintable(answerer.seen().last()));
        QCOMPARE(done.count(), 0);
        // Only the outside image reports imageReplaceFailed; a refused file inside the book is
        // told in its box alone.
        QCOMPARE(failed.count(), insideBook ? 0 : 1);
        QCOMPARE(digest(target), before);
        QVERIFY(!QFile::exists(target + QStringLiteral(".temp")));
    }

    // The list shows the book's pictures by their bytes alone, also after a replacement has
    // listed them anew: what a drawing names is never opened or asked for, and no drawing is
    // handed to the icons' own loaders.
    void listedPicturesReachNothing()
    {
        SECLUDED_FOLDER_REQUIRED();
        const QString secret = m_dir->path() + QStringLiteral("/outside/secret.png");
        QVERIFY(QDir().mkpath(QFileInfo(secret).path()));
        QVERIFY(writeImage(secret, QSize(40, 40), Qt::magenta));
        AccessWatch watch;
        // Any access to the outside folder or to the file in it during the case is recorded.
        QVERIFY(watch.watch(QFileInfo(secret).path()));
        QVERIFY(watch.watch(secret));
        HostileMarkup hostile(secret);
        // HostileMarkup is given the outside file's path and writes its pictures into the book's
        // images folder; each one is then added to the list.
        const QStringList pictures = hostile.writePictures(m_book + QStringLiteral("/images"));
        QVERIFY(!pictures.isEmpty());
        // Each listed picture's thumbnail is read on the picture worker, and told.
        QSignalSpy made(&m_testBook->pageThumbnails(), &PageThumbnails::pictureThumbnailMade);
        for (const QString& picture : pictures)
            m_dock->addImage(picture);
        const QString chosen = m_dir->path() + QStringLiteral("/new.png");
        QVERIFY(writeImage(chosen, QSize(600, 960), Qt::blue));
        DialogAnswerer answerer({ DialogAnswerer::choose(chosen) });
        answerer.rejectRest();
        QSignalSpy done(m_dock.get(), &ImageManagerDock::imageReplaced);
        m_dock->listWidget()->setCurrentRow(0);
        m_dock->handleImageReplace();
        QCOMPARE(done.count(), 1);

        QListWidget* list = m_dock->listWidget();
        // Every written picture, plus page.png at row 0.
        QCOMPARE(list->count(), pictures.size() + 1);
        const auto told = [&made](const QString& path) {
            return std::any_of(made.cbegin(), made.cend(),
                [&path](const QList<QVariant>& signal) { return signal.value(0) == path; });
        };
        // Waits up to 30 seconds until each picture has been reported by its path.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(pictures.cbegin(), pictures.cend(), told), 30000);
        // Row 0 shows the blue replacement once its thumbnail has been read.
        QTRY_COMPARE_WITH_TIMEOUT(
            list->item(0)->icon().pixmap(32).toImage().pixelColor(16, 16), QColor(Qt::blue), 30000);
        // A picture the program does not read is listed as the grey mark for "not shown",
        // saying why.
        for (int row = 1; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            QVERIFY2(!item->icon().isNull(), qPrintable(pictures.value(row - 1)));
            QCOMPARE(item->icon().pixmap(32).toImage().pixelColor(1, 1), QColor(0xd8, 0xd8, 0xd8));
            QVERIFY2(
                item->toolTip().contains(" is not shown: it is "), qPrintable(item->toolTip()));
        }
        // No access to the watched paths, and HostileMarkup counts no connections and no pipe
        // opens.
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.pipeOpens(), 0);
    }

    // A listed picture is shown from its thumbnail file, read on the picture worker: nothing
    // is decoded on the GUI thread, and the item shows it once it is read.
    void thumbnailsAreReadOnThePictureWorker()
    {
        const QString picture = m_book + QStringLiteral("/images/green.png");
        QVERIFY(writeImage(picture, QSize(1200, 1920), Qt::green));
        // green.png gets its own thumbnail, which is what the item is expected to show.
        QVERIFY(writeImage(QFileUtils::getThumbFileName(picture), QSize(120, 192), Qt::green));
        QStringList decoded;
        QStringList onGuiThread;
        QMutex mutex;
        // The observer is called for each decode, possibly off the GUI thread, hence the mutex. It
        // records every decoded path, and separately those decoded on the main thread; the
        // previous observer is kept.
        const auto previous
            = ImageUtils::setDecodeObserver([&decoded, &onGuiThread, &mutex](const QString& path) {
                  QMutexLocker locker(&mutex);
                  decoded << path;
                  if (QThread::currentThread() == QCoreApplication::instance()->thread())
                      onGuiThread << path;
              });
        // Puts the previous observer back when the function leaves, also when a check fails and
        // returns early.
        const auto restore = qScopeGuard([&previous] { ImageUtils::setDecodeObserver(previous); });
        m_dock->addImage(picture);
        // Row 1, because page.png is row 0.
        QListWidgetItem* item = m_dock->listWidget()->item(1);
        QTRY_VERIFY(!item->icon().isNull());
        QCOMPARE(item->icon().pixmap(32).toImage().pixelColor(10, 16), QColor(Qt::green));
        QCOMPARE(onGuiThread, QStringList());
        // Only the thumbnail file was decoded, never green.png itself, and none of it on the GUI
        // thread.
        QCOMPARE(decoded, QStringList { QFileUtils::getThumbFileName(picture) });
    }

    void noSelectionOpensNoDialog()
    {
        // An empty script with rejectRest: any dialog would be rejected and would appear in
        // seen().
        DialogAnswerer answerer({});
        answerer.rejectRest();
        LogCapture log;
        m_dock->listWidget()->clearSelection();
        // A dialog would be up inside the call; the dock refuses at once.
        m_dock->handleImageReplace();
        // The refusal is logged as a warning.
        QVERIFY(log.contains("WARN", "Incorrect selection"));
        QVERIFY(answerer.seen().isEmpty());
    }

private:
    // A plain RGB32 image of one colour; QImage::save picks the format from the file suffix, and
    // the result of the save is returned.
    static bool writeImage(const QString& path, const QSize& size, const QColor& color)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        return image.save(path);
    }

    // m_book is the book's folder path, and m_old is the path of page.png, the image listed in row
    // 0.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ImageManagerDock> m_dock;
    QString m_book;
    std::unique_ptr<BookFixture::TestBook> m_testBook;
    QString m_old;
};

STORIOLA_TEST(ImageManagerDockTest)

#include "tst_imagemanager.moc"
