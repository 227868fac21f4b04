/*
 * Tests FixedLayoutBookOPFValidator on package files that opfPackage builds from metadata
 * fragments, and the layout and buttons of ValidationResultDialog. Each validator row pairs the
 * metadata with the expected result of validate() and the exact error text. That text holds
 * errors, plus warnings that name the default a missing entry takes.
 */
#include "PackageFixture.h"
#include "common/TestRegistry.h"
#include "package/FixedLayoutBookOPFValidator.h"
#include "package/ValidationResultDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace PackageFixture;
using Velbin::Validator::ValidationMessage;

namespace {
QString meta(const QString& name, const QString& content)
{
    // Builds one <meta name content/> entry; the constants below are the five entries of a
    // complete package.
    return QStringLiteral("<meta name=\"%1\" content=\"%2\"/>").arg(name, content);
}

const QString TITLE = QStringLiteral("<dc:title>Moon</dc:title>");
const QString BOOK_TYPE = meta("book-type", "children");
const QString FIXED = meta("fixed-layout", "true");
const QString ORIENTATION = meta("orientation-lock", "portrait");
const QString RESOLUTION = meta("original-resolution", "1200x1920");
} // namespace

class OPFValidatorTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void validate_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("error");
        QTest::newRow("complete") << TITLE + FIXED + BOOK_TYPE + ORIENTATION + RESOLUTION << true
                                  << "";
        // A title alone is still valid even though "Error: book-type not found!" is reported. Only
        // a missing title or a fixed-layout that is present but not exactly "true" makes
        // validate() false.
        QTest::newRow("title only")
            << TITLE << true
            << "Warning: fixed-layout not found!\nfixed-layout is set to true\n"
               "Error: book-type not found!\n";
        // A missing orientation-lock and original-resolution fall back to portrait and 600x1024,
        // each with its own warning.
        QTest::newRow("defaults reported")
            << TITLE + FIXED + BOOK_TYPE << true
            << "Warning: orientation-lock not found!\norientation-lock is set to portrait\n"
               "Warning: original-resolution not found!\noriginal-resolution is set to "
               "600x1024\n";
        QTest::newRow("no title") << FIXED + BOOK_TYPE + ORIENTATION + RESOLUTION << false
                                  << "Error: dc:title not found!\n";
        // The value is compared case by case: "True" is not "true". A fixed-layout meta with no
        // content fails the same way.
        QTest::newRow("fixed-layout True") << TITLE + meta("fixed-layout", "True") + BOOK_TYPE
                                           << false << "Error: Not a Fixed Layout Book\n";
        QTest::newRow("fixed-layout without content")
            << TITLE + "<meta name=\"fixed-layout\"/>" << false
            << "Error: Not a Fixed Layout Book\n";
        // Metas inside another element are not read as entries, so this row gives the same text as
        // "title only".
        QTest::newRow("nested metas are not entries")
            << TITLE + "<x-group>" + FIXED + BOOK_TYPE + "</x-group>" + ORIENTATION + RESOLUTION
            << true
            << "Warning: fixed-layout not found!\nfixed-layout is set to true\n"
               "Error: book-type not found!\n";
    }

    void validate()
    {
        QFETCH(QString, metadata);
        QFETCH(bool, valid);
        QFETCH(QString, error);
        const QString path = m_dir.filePath("content.opf");
        // The package is built with empty second and third parts, so only the metadata varies
        // between rows.
        const QByteArray bytes = opfPackage(metadata, QString(), QString());
        writeFile(path, bytes);
        FixedLayoutBookOPFValidator validator(path);
        // validate() is called twice and the error text must match both times; the text is not
        // appended on the second call. The package file must come out byte for byte unchanged.
        QCOMPARE(validator.validate(), valid);
        QCOMPARE(validator.error(), error);
        QCOMPARE(validator.validate(), valid);
        QCOMPARE(validator.error(), error);
        QCOMPARE(readFile(path), bytes);
    }

    void unreadablePackageFails()
    {
        const QString path = m_dir.filePath("broken.opf");
        writeFile(path, "<package><metadata>");
        FixedLayoutBookOPFValidator validator(path);
        // The parse error is already set by the constructor, before validate() is called, and
        // validate() keeps it.
        QVERIFY(validator.error().startsWith("OPF parse error: "));
        QVERIFY(!validator.validate());
        QVERIFY(validator.error().startsWith("OPF parse error: "));
    }
};

class ValidationResultDialogTest : public QObject
{
    Q_OBJECT

private:
    QList<ValidationMessage> findings()
    {
        // Two findings in a known order, so the table's rows can be checked one by one.
        return { ValidationMessage("Page-3",
                     "Corresponding Facing or Double Page not found. "
                     "Reverting [ page-spread-left ] to single page."),
            ValidationMessage("Page-7", "Second finding") };
    }

private slots:
    void listsFindingsInOrder()
    {
        QList<ValidationMessage> messages = findings();
        ValidationResultDialog dialog(nullptr, messages);
        // The object name, title, size 490 x 294, column widths 300 and 150, and the absence of a
        // help button are all fixed by the dialog.
        QCOMPARE(dialog.objectName(), QStringLiteral("ValidationResultDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Validation Results"));
        QCOMPARE(dialog.size(), QSize(490, 294));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));

        auto* table = dialog.findChild<QTableWidget*>("tblMsg");
        QVERIFY(table);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Warning"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Filename"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), messages.at(0).message);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Page-3"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Second finding"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Page-7"));
        QCOMPARE(table->columnWidth(0), 300);
        QCOMPARE(table->columnWidth(1), 150);

        // Clearing the list after construction leaves both rows, so the table does not depend on
        // the list passed in.
        messages.clear();
        QCOMPARE(table->rowCount(), 2);
    }

    void okAcceptsAndEscapeRejects()
    {
        ValidationResultDialog dialog(nullptr, findings());
        auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
        QVERIFY(buttons);
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok);
        QCOMPARE(buttons->orientation(), Qt::Horizontal);
        dialog.show();
        // Ok accepts. The dialog is then shown again and must be exposed before Escape is sent,
        // which rejects it and hides it.
        buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
};

STORIOLA_TEST(OPFValidatorTest)
STORIOLA_TEST(ValidationResultDialogTest)

#include "tst_validation.moc"
