/*
 * Checks DesktopUtils::openUrl on local files and web links, with and without a program registered
 * for the link's scheme. DesktopProgram registers itself as the QDesktopServices handler for one
 * scheme while it lives, and it records each URL handed to it. DialogAnswerer accepts the one
 * message box a failed open may show and reports its text. Each row states whether a program
 * exists and which message, if any, the author must see.
 */
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "foundation/DesktopUtils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

// Stands for the desktop's program for a scheme while it lives.
class DesktopProgram : public QObject
{
    Q_OBJECT

public:
    explicit DesktopProgram(const QString& scheme)
        : m_scheme(scheme)
    {
        // setUrlHandler calls the open slot by its name, so open must stay a slot with that
        // signature; the destructor unregisters the scheme so that later rows start with no
        // handler.
        QDesktopServices::setUrlHandler(m_scheme, this, "open");
    }
    ~DesktopProgram() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    QString m_scheme;
};

class DesktopUtilsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // The offscreen desktop has no programs of its own: only a stand-in opens anything, and
    // every other open tells the author what could not be opened.
    void openUrl_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("program");
        QTest::addColumn<QString>("message");
        // The guide file is created while the rows are built, so the rows that open it find a real
        // file.
        const QString guide = m_dir.filePath("Guide.pdf");
        QFile file(guide);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.close();
        const QString missing = m_dir.filePath("Missing.pdf");
        QTest::newRow("file, with a program") << QUrl::fromLocalFile(guide) << true << QString();
        QTest::newRow("file, no program") << QUrl::fromLocalFile(
            guide) << false << "No program on this computer could open the file " + guide + ".";
        // A handler exists for this row's scheme, yet the open must fail before the URL reaches
        // it.
        QTest::newRow("missing file") << QUrl::fromLocalFile(missing) << true
                                      << "The file " + missing + " could not be found.";
        QTest::newRow("web link, with a program")
            << QUrl("https://guide.example/a b") << true << QString();
        QTest::newRow("web link, no program")
            << QUrl("https://guide.example/a b") << false
            << "No program on this computer could open https://guide.example/a b.";
    }

    void openUrl()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, program);
        QFETCH(QString, message);
        std::unique_ptr<DesktopProgram> desktop(
            program ? new DesktopProgram(url.scheme()) : nullptr);
        // The single dialog is optional because successful opens show none; the answerer waits up
        // to 2000 ms for it.
        DialogAnswerer answers({ DialogAnswerer::optional(DialogAnswerer::accept()) }, 2000);
        // openUrl returns true exactly in the rows with no message, and a failure's dialog text is
        // the long application name, a line break and the message.
        QCOMPARE(DesktopUtils::openUrl(url), message.isNull());
        QCOMPARE(answers.seen(),
            message.isNull() ? QStringList() : QStringList(Velbin::APP_LONG_NAME + "\n" + message));
        // A registered program must receive the URL once on success and never on failure.
        if (desktop)
            QCOMPARE(desktop->urls.size(), message.isNull() ? 1 : 0);
    }
};

STORIOLA_TEST(DesktopUtilsTest)
#include "tst_desktoputils.moc"
