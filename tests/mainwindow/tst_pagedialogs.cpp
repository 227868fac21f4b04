// The add-page and delete-page dialogs.

#include "common/TestRegistry.h"
#include "mainwindow/AddPageDialog.h"
#include "mainwindow/DeletePageDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

using namespace Velbin;

namespace {
// Translates the dialog's texts by marking them, as a loaded language would.
class MarkingTranslator : public QTranslator
{
public:
    // Marks only the texts of the AddPageDialog context, so every other text stays as it is; an
    // empty QString counts as no translation, and Qt then falls back to the source text.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
        int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "AddPageDialog") != 0)
            return QString();
        // For example "After Page" comes back as "~After Page", which is the mark the test puts in
        // front of each expected entry.
        return QStringLiteral("~") + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

// Gathers the combo box's item texts in index order, so a whole list can be compared in one step.
QStringList entries(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
} // namespace

class PageDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void thePositionsFollowTheLayoutAndTheLanguage_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::newRow("English") << false;
        QTest::newRow("another language") << true;
    }
    void thePositionsFollowTheLayoutAndTheLanguage()
    {
        QFETCH(bool, translated);
        MarkingTranslator translator;
        if (translated)
            QCoreApplication::installTranslator(&translator);
        // Empty in the English row, so the same expected strings serve both rows.
        const QString mark = translated ? QStringLiteral("~") : QString();

        // The single-page layout offers four positions; only the spread layout adds a fifth,
        // placing a page between the two sides of a page.
        AddPageDialog single(BOOKLAYOUT_SINGLEPAGE);
        QCOMPARE(position(single)->count(), 4);
        AddPageDialog dialog(BOOKLAYOUT_DOUBLEPAGESPREAD);
        QComboBox* positions = position(dialog);
        QCOMPARE(entries(positions),
            QStringList(
                { mark + "At Beginning of Book", mark + "At End of Book", mark + "Before Page",
                    mark + "After Page", mark + "Between the Two Sides of Page" }));
        QCOMPARE(positions->currentText(), mark + "After Page");
        QVERIFY(number(dialog)->isEnabled());
        const QList<PAGE_INSERT_POSITION> expected { INSERT_AT_BEGINNING, INSERT_AT_END,
            INSERT_BEFORE_PAGE, INSERT_AFTER_PAGE, INSERT_BETWEEN_SIDES };
        // Index and position follow the same order, and the page number box is enabled only from
        // index 2 on: beginning and end need no page, while before, after and between do.
        for (int i = 0; i < positions->count(); ++i) {
            positions->setCurrentIndex(i);
            QCOMPARE(dialog.getPageInsertPosition(), expected.at(i));
            QCOMPARE(number(dialog)->isEnabled(), i >= 2);
        }
        QCoreApplication::removeTranslator(&translator);
    }

    void thePageNumberIsZeroBased()
    {
        AddPageDialog dialog(BOOKLAYOUT_SINGLEPAGE);
        // Before setNumberOfPages there is no page to choose, and the dialog reports -1.
        QCOMPARE(dialog.getPageNumber(), -1);
        dialog.setNumberOfPages(3);
        dialog.setDefaultPage(1);
        // The box counts pages from one while the dialog counts them from zero, so default page 1
        // is shown as "2".
        QCOMPARE(number(dialog)->currentText(), QStringLiteral("2"));
        // A default of 3 lies past the last of three pages (0 to 2), and the box ends on its first
        // entry, "1", which the dialog returns as page 0.
        dialog.setDefaultPage(3);
        QCOMPARE(number(dialog)->currentText(), QStringLiteral("1"));
        QCOMPARE(dialog.getPageNumber(), 0);
        dialog.setIsBlankPage(true);
        QCOMPARE(
            dialog.findChild<QLabel*>("lblAddPages")->text(), QStringLiteral("Add a Blank Page"));
    }

    void theDeleteChoices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("note");
        QTest::newRow("both sides") << "both" << 0 << "saved after deleting";
        QTest::newRow("left side") << "left" << 1 << "will be reordered";
        QTest::newRow("right side") << "right" << 2 << "will be reordered";
    }
    void theDeleteChoices()
    {
        QFETCH(QString, button);
        QFETCH(int, choice);
        QFETCH(QString, note);
        DeletePageDialog dialog;
        // With no button touched, the dialog reports 0, the value the "both" row expects.
        QCOMPARE(dialog.checkButtonSelected(), 0);
        // Away and back again, so that each note is shown after a change.
        dialog.findChild<QRadioButton*>(choice == 1 ? "right" : "left")->setChecked(true);
        // The first click always lands on a button other than the target: "right" before "left",
        // and "left" before "both" or "right".
        dialog.findChild<QRadioButton*>(button)->setChecked(true);
        QCOMPARE(dialog.checkButtonSelected(), choice);
        QVERIFY(dialog.findChild<QLabel*>("note")->text().contains(note));
    }

private:
    // Both helpers find the combo boxes by object name, so a renamed widget in the dialog makes
    // these tests fail.
    static QComboBox* position(QDialog& dialog)
    {
        return dialog.findChild<QComboBox*>("cmbPosition");
    }
    static QComboBox* number(QDialog& dialog)
    {
        return dialog.findChild<QComboBox*>("cmbPageNumber");
    }
};

STORIOLA_TEST(PageDialogsTest)
#include "tst_pagedialogs.moc"
