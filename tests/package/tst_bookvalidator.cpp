/*
 * Checks that the fixed-layout validator reverts unpaired spread pages to single pages, and
 * reports each one. Each test builds a book with one image page per property value and flattens
 * the findings into "file: message" lines. It then checks the pages' properties, how many saves
 * the validator made, and the dirty flag. The data rows show 4 reported as page-spread-left, 8 as
 * page-spread-right and 16 as layout-blank.
 */
#include "common/TestRegistry.h"
#include "model/BookFixture.h"
#include "package/FixedLayoutBookValidator.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Velbin;
using Velbin::Validator::FixedLayoutBookValidator;
using Velbin::Validator::ValidationMessage;

namespace {
// %1 is the reverted page's property text as the validator words it, such as "page-spread-left
// layout-blank".
const QString REVERTED = QStringLiteral(
    "Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.");
}

class BookValidatorTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A book of the type and writing mode with one page per property value.
    std::unique_ptr<BookFixture::TestBook> book(
        BookType type, BookPrimaryWritingMode mode, const QList<int>& properties)
    {
        BookMetadata record = BookFixture::metadata(type);
        record.writingMode = mode;
        // Each book gets its own fresh folder inside the one temporary directory, so books made by
        // one test never share files.
        auto made = std::make_unique<BookFixture::TestBook>(freshFolder(m_dir), record);
        for (int i = 0; i < properties.size(); ++i)
            made->insertImagePage(type, i)->pageProperties = properties.at(i);
        return made;
    }

    // Joining file and message lets one QCompare check every finding, its order and the page
    // named.
    static QStringList texts(const QList<ValidationMessage>& findings)
    {
        QStringList lines;
        for (const ValidationMessage& finding : findings)
            lines << finding.file + ": " + finding.message;
        return lines;
    }

private slots:
    void unpairedLastPageIsReverted_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("reverted");
        QTest::addColumn<QString>("property");
        QTest::newRow("spread left") << 4 << 0 << "page-spread-left";
        // 4 + 16 reverts to 16: only the spread part is dropped, and layout-blank stays.
        QTest::newRow("spread left, blank") << 4 + 16 << 16 << "page-spread-left layout-blank";
    }

    void unpairedLastPageIsReverted()
    {
        QFETCH(int, last);
        QFETCH(int, reverted);
        QFETCH(QString, property);
        // Only the third page is a spread, and it has no partner after it; Page-3 in the finding
        // counts pages from one.
        auto manga = book(MANGA_BOOK, WRITINGMODE_HORIZONTAL_LR, { 0, 16, last });
        FixedLayoutBookValidator validator(manga.get());
        const QList<ValidationMessage> findings = validator.validate();
        QCOMPARE(texts(findings), QStringList { "Page-3: " + REVERTED.arg(property) });
        QCOMPARE(manga->getPage(2)->pageProperties, reverted);
        QCOMPARE(manga->getPage(1)->pageProperties, 16);
        // The validator saves exactly once after reverting, and leaves the book clean.
        QCOMPARE(manga->saves, 1);
        QVERIFY(!manga->isBookDirty());
    }

    void pairsFollowTheReadingDirection()
    {
        // Left-to-right, a left spread followed by a right spread is a pair, and pages 1 and 2 are
        // untouched, so there are no findings and no save.
        auto leftToRight = book(MANGA_BOOK, WRITINGMODE_HORIZONTAL_LR, { 4, 8, 1, 2 });
        FixedLayoutBookValidator ltr(leftToRight.get());
        QVERIFY(ltr.validate().isEmpty());
        QCOMPARE(leftToRight->saves, 0);

        // Vertical right-to-left takes the same left-then-right order as unpaired, so both pages
        // revert in page order.
        auto rightToLeft = book(MANGA_BOOK, WRITINGMODE_VERTICAL_RL, { 4, 8 });
        FixedLayoutBookValidator rtl(rightToLeft.get());
        QCOMPARE(texts(rtl.validate()),
            (QStringList { "Page-1: " + REVERTED.arg("page-spread-left"),
                "Page-2: " + REVERTED.arg("page-spread-right") }));
        QCOMPARE(rightToLeft->getPage(0)->pageProperties, 0);
        QCOMPARE(rightToLeft->getPage(1)->pageProperties, 0);
        QCOMPARE(rightToLeft->saves, 1);

        // Horizontal right-to-left pairs a right spread followed by a left one.
        auto mirrored = book(MANGA_BOOK, WRITINGMODE_HORIZONTAL_RL, { 8, 4 });
        FixedLayoutBookValidator fine(mirrored.get());
        QVERIFY(fine.validate().isEmpty());
    }

    void otherKindsGetNoFindings()
    {
        auto childrens = book(KIDS_BOOK, WRITINGMODE_HORIZONTAL_LR, { 4 });
        FixedLayoutBookValidator validator(childrens.get());
        QVERIFY(validator.validate().isEmpty());
        QCOMPARE(childrens->getPage(0)->pageProperties, 4);
        QCOMPARE(childrens->saves, 0);
        // A validator without a book returns no findings.
        FixedLayoutBookValidator withoutBook(nullptr);
        QVERIFY(withoutBook.validate().isEmpty());
    }
};

STORIOLA_TEST(BookValidatorTest)

#include "tst_bookvalidator.moc"
