#include "common/AccessWatch.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"
#include "foundation/ProgramTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {
// How long a test lets the named pipe be waited on before it lets the wait go.
const int PIPE_BOUND_MS = 10000;
const QString OWN_PICTURE = QStringLiteral(":/webtest/pixel.png");
} // namespace

// The program's rich text documents draw the program's own pictures and nothing else: a
// picture, a stylesheet or an address that a text names is neither opened nor waited for.
class ProgramTextDocumentTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        QVERIFY(picture.save(m_dir.filePath("picture.png")));
        QVERIFY(writeFile(m_dir.filePath("outside.css"), "p { color: red; }\n"));
    }

    void drawsOnlyItsOwnResources_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<bool>("own");
        QByteArray png;
        QBuffer buffer(&png);
        QImage(40, 30, QImage::Format_RGB32).save(&buffer, "PNG");
        QTest::newRow("a picture by its path") << "<img src=\"%1/picture.png\">" << false;
        QTest::newRow("a picture by its file address")
            << "<img src=\"file://%1/picture.png\">" << false;
        QTest::newRow("a picture beside the document") << "<img src=\"picture.png\">" << false;
        QTest::newRow("a named pipe") << "<img src=\"%1/pipe\">" << false;
        QTest::newRow("a picture in the address")
            << "<img src=\"data:image/png;base64," + QString::fromLatin1(png.toBase64()) + "\">"
            << false;
        QTest::newRow("a picture on the network")
            << "<img src=\"http://127.0.0.1:9/picture.png\">" << false;
        QTest::newRow("a stylesheet")
            << "<link rel=\"stylesheet\" type=\"text/css\" href=\"%1/outside.css\">" << false;
        QTest::newRow("the program's own picture") << "<img src=\"" + OWN_PICTURE + "\">" << true;
        QTest::newRow("the program's own picture by its address")
            << "<img src=\"qrc" + OWN_PICTURE + "\">" << true;
    }

    void drawsOnlyItsOwnResources()
    {
        SECLUDED_FOLDER_REQUIRED();
        QFETCH(QString, markup);
        QFETCH(bool, own);
        const QString folder = m_dir.path();
        QFile::remove(m_dir.filePath("pipe"));
        UnwrittenPipe pipe(m_dir.filePath("pipe"), PIPE_BOUND_MS);
        QVERIFY(pipe.isValid());
        // The files alone: another process may list the folders of /tmp meanwhile.
        AccessWatch watch;
        for (const QString& path :
            { folder + "/picture.png", folder + "/outside.css", pipe.path() })
            QVERIFY(watch.watch(path));

        ProgramTextDocument document;
        document.setBaseUrl(QUrl::fromLocalFile(folder + "/"));
        // In the head as in the body: a stylesheet is looked for in either.
        const QString named = markup.arg(folder);
        document.setHtml(
            QString("<html><head>%1</head><body><p>Name: %1</p></body></html>").arg(named));
        // The layout measures the pictures, painting draws them.
        QVERIFY(document.documentLayout()->documentSize().width() > 0);
        QImage canvas(400, 200, QImage::Format_ARGB32);
        QPainter painter(&canvas);
        document.drawContents(&painter);
        painter.end();

        QCOMPARE(watch.events(), QStringList());
        QVERIFY(!pipe.wasWaitedOn());
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        const QTextImageFormat picture = cursor.charFormat().toImageFormat();
        if (picture.isValid()) {
            // As the picture drawing asks for it: a resource's name as its address.
            QString name = picture.name();
            if (name.startsWith(QLatin1String(":/")))
                name.prepend(QLatin1String("qrc"));
            const QImage drawn
                = document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
            QCOMPARE(drawn.size(), own ? QImage(OWN_PICTURE).size() : QSize(1, 1));
        } else {
            QVERIFY(!own);
        }
    }
};

STORIOLA_TEST(ProgramTextDocumentTest)

#include "tst_programtextdocument.moc"
