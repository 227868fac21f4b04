// Putting another image in the place of a book's image, without the image manager: what is
// refused, and what becomes of the original and its thumbnail when the replacement fails.

#include "common/AccessWatch.h"
#include "common/HostileMarkup.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"
#include "foundation/QFileUtils.h"
#include "model/BookFixture.h"
#include "model/ImageReplacement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Velbin;

// Registers the enum with Qt's meta-type system, so it can be used as a QTest data column.
Q_DECLARE_METATYPE(Velbin::ImageReplacement::Check)

namespace {
// SHA-1 of a file's whole contents, used to compare files byte for byte. A file that cannot be
// opened gives an empty array, so two missing files compare equal.
QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}
} // namespace

class ImageReplacementTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_book;
    QString m_original;

    // Writes a plain image of one colour into the test folder and returns its path. The write
    // result is not checked here, so callers rely on later assertions.
    QString image(const QString& name, const QSize& size, const QColor& colour)
    {
        const QString path = m_dir.filePath(name);
        BookFixture::writeImage(path, BookFixture::plainImage(size, colour));
        return path;
    }

private slots:
    // Runs before each test with a new book folder. It holds images/page.png at 600x960 and a
    // 60x96 thumbnail under the name from getThumbFileName.
    void init()
    {
        m_book = freshFolder(m_dir, QStringLiteral("book"));
        QVERIFY(QDir().mkpath(m_book + QStringLiteral("/images")));
        m_original = m_book + QStringLiteral("/images/page.png");
        QVERIFY(BookFixture::writeImage(m_original, BookFixture::plainImage(QSize(600, 960))));
        QVERIFY(BookFixture::writeImage(
            QFileUtils::getThumbFileName(m_original), BookFixture::plainImage(QSize(60, 96))));
    }

    void onlyImagesInsideTheBookAreReplaced()
    {
        QVERIFY(ImageReplacement(m_book, m_original).isInsideBook());
        QVERIFY(!ImageReplacement(m_book, m_dir.filePath(QStringLiteral("outside.png")))
                     .isInsideBook());
        // A path that starts in the book but climbs out with .. counts as outside.
        QVERIFY(
            !ImageReplacement(m_book, m_book + QStringLiteral("/../outside.png")).isInsideBook());
        // No book open: nothing is inside it.
        QVERIFY(!ImageReplacement(QString(), m_original).isInsideBook());
    }

    void check_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<ImageReplacement::Check>("check");
        // The original is 600x960, a ratio of 0.625. 300x480 has the same ratio and is smaller, so
        // it is accepted.
        QTest::newRow("same shape, smaller") << QSize(300, 480) << ImageReplacement::ACCEPTED;
        QTest::newRow("other shape") << QSize(480, 480) << ImageReplacement::OTHER_ASPECT;
        // 1200x2000 has a ratio of 0.6, which also differs from 0.625, yet TOO_LARGE is the
        // expected answer for it.
        QTest::newRow("too tall") << QSize(1200, 2000) << ImageReplacement::TOO_LARGE;
        // An invalid size stands for a file of plain text with an image name.
        QTest::newRow("unreadable") << QSize() << ImageReplacement::UNREADABLE;
    }

    void check()
    {
        QFETCH(QSize, size);
        QFETCH(ImageReplacement::Check, check);
        QString chosen = m_dir.filePath(QStringLiteral("chosen.png"));
        if (size.isValid()) {
            chosen = image(QStringLiteral("chosen.png"), size, Qt::blue);
        } else {
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not an image");
        }
        ImageReplacement replacement(m_book, m_original);
        QCOMPARE(replacement.check(chosen), check);
        // readError is empty for every outcome except UNREADABLE, which always carries a reason.
        QCOMPARE(replacement.readError().isEmpty(), check != ImageReplacement::UNREADABLE);
    }

    // A named pipe chosen as the new image is refused with the reason, never opened.
    void aNamedPipeIsRefusedUnread()
    {
        // The pipe has no writer. wasWaitedOn shows whether anyone blocked opening or reading it.
        UnwrittenPipe pipe(m_dir.filePath(QStringLiteral("chosen-pipe.png")), 3000);
        QVERIFY(pipe.isValid());
        ImageReplacement replacement(m_book, m_original);
        QCOMPARE(replacement.check(pipe.path()), ImageReplacement::UNREADABLE);
        QCOMPARE(replacement.readError(), QStringLiteral("it is not a regular file"));
        QVERIFY(!pipe.wasWaitedOn());
    }

    // A drawing is no picture that replaces one, whatever its name, and is looked at without
    // anything it names being opened or asked for.
    void aDrawingIsNoReplacement()
    {
        SECLUDED_FOLDER_REQUIRED();
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("outside")));
        // The image that the drawings refer to lies outside the book. AccessWatch records any
        // touch of it or of its folder.
        const QString secret = image(QStringLiteral("outside/secret.png"), QSize(40, 40), Qt::red);
        AccessWatch watch;
        QVERIFY(watch.watch(QFileInfo(secret).path()));
        QVERIFY(watch.watch(secret));
        HostileMarkup hostile(secret);
        // Writes several picture files with the given path prefix, each with markup that names the
        // outside image.
        const QStringList drawings
            = hostile.writePictures(m_dir.filePath(QStringLiteral("chosen")));
        QVERIFY(!drawings.isEmpty());
        ImageReplacement replacement(m_book, m_original);
        for (const QString& drawing : drawings) {
            QCOMPARE(replacement.check(drawing), ImageReplacement::UNREADABLE);
            // Each is refused with a reason of the form "it is ...", checked without any file
            // being read through the markup.
            QVERIFY2(replacement.readError().startsWith(QStringLiteral("it is ")),
                qPrintable(replacement.readError()));
        }
        // The last reason also lists the accepted formats.
        QVERIFY(replacement.readError().contains(QStringLiteral("PNG, JPEG")));
        const QStringList events = watch.events();
        // The watched folder and file must not have been touched, and the joined events give the
        // failure message.
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.pipeOpens(), 0);
    }

    void replacedImageGetsANewThumbnailAndLeavesNothingElse()
    {
        const QString chosen = image(QStringLiteral("blue.png"), QSize(300, 480), Qt::blue);
        ImageReplacement replacement(m_book, m_original);
        QSignalSpy failed(&replacement, &ImageReplacement::failed);
        QVERIFY(replacement.replace(chosen));
        QVERIFY(failed.isEmpty());
        // The original now holds exactly the chosen file's bytes.
        QCOMPARE(digest(m_original), digest(chosen));
        const QImage thumb(QFileUtils::getThumbFileName(m_original));
        // The thumbnail was made again from the new blue image, not kept from the old one.
        QCOMPARE(thumb.pixelColor(0, 0), QColor(Qt::blue));
        // Counting hidden files as well, only two files in the folder contain the base name page:
        // the image and its thumbnail. So no temporary or backup copy is left.
        QCOMPARE(QDir(QFileInfo(m_original).absolutePath())
                     .entryList(QDir::Files | QDir::Hidden)
                     .filter(QFileInfo(m_original).completeBaseName())
                     .size(),
            2);
    }

    // The new image cannot take the original's place (it cannot be read, or the original is
    // read-only): the original stays with its thumbnail, the author is told, and nothing of
    // the attempt is left beside it.
    void failedCopyKeepsTheOriginal_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("the new image is gone") << false;
        QTest::newRow("the original is read-only") << true;
    }

    void failedCopyKeepsTheOriginal()
    {
        QFETCH(bool, readOnly);
        const QByteArray original = digest(m_original);
        const QByteArray thumb = digest(QFileUtils::getThumbFileName(m_original));
        const QStringList before
            = QDir(QFileInfo(m_original).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        // In the read-only case the new image is valid and the failure comes from the original.
        // Otherwise the chosen path was never written.
        const QString chosen = readOnly
            ? image(QStringLiteral("blue.png"), QSize(300, 480), Qt::blue)
            : m_dir.filePath(QStringLiteral("gone.png"));
        if (readOnly)
            QVERIFY(QFile::setPermissions(m_original, QFileDevice::ReadOwner));
        ImageReplacement replacement(m_book, m_original);
        QSignalSpy failed(&replacement, &ImageReplacement::failed);
        QVERIFY(!replacement.replace(chosen));
        // Each failed replacement emits failed exactly once.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(digest(m_original), original);
        QCOMPARE(digest(QFileUtils::getThumbFileName(m_original)), thumb);
        // The folder listing, hidden files included, is the same as before the attempt.
        QCOMPARE(QDir(QFileInfo(m_original).absolutePath()).entryList(QDir::Files | QDir::Hidden),
            before);
        // Gives the owner write access to the original again after the read-only case.
        QFile::setPermissions(m_original, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

STORIOLA_TEST(ImageReplacementTest)
#include "tst_imagereplacement.moc"
