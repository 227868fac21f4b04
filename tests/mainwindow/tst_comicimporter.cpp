// The comic importer: page rectangles drawn on images, in image pixels and reading order.

#include "PageManagerFixture.h"
#include "common/TestRegistry.h"
#include "wizards/ComicImportPageRectItem.h"
#include "wizards/ComicImporterDialog.h"

#include <QGraphicsView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using Velbin::ComicImportPageRectItem;

class ComicImporterTest : public QObject
{
    Q_OBJECT

private slots:
    void oneImageOffersOkAtOnce()
    {
        ComicImporterDialog dialog({ image("one.png", QSize(200, 300)) });
        QVERIFY(dialog.findChild<QPushButton*>("pbBack")->isHidden());
        QCOMPARE(dialog.findChild<QPushButton*>("pbNextOK")->text(), QStringLiteral("OK"));
    }

    void aNewPageStaysInsideTheImage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("near the corner") << QSize(1000, 1000) << QRectF(900, 900, 100, 100);
        QTest::newRow("smaller than a page") << QSize(80, 60) << QRectF(0, 0, 80, 60);
    }
    void aNewPageStaysInsideTheImage()
    {
        QFETCH(QSize, size);
        QFETCH(QRectF, expected);
        const QString path = image("sheet.png", size);
        ComicImporterDialog dialog({ path });
        dialog.createNewPage(viewPoint(dialog, QPointF(950, 950)));
        dialog.next();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.imageRectsMap().value(path), QList<QRectF>({ expected }));
    }

    void rectanglesComeBackInReadingOrder()
    {
        const QString path = image("two-columns.png", QSize(1000, 1000));
        ComicImporterDialog dialog({ path });
        for (const QPointF& at : { QPointF(50, 600), QPointF(600, 50), QPointF(50, 50) })
            dialog.createNewPage(viewPoint(dialog, at));
        dialog.next();
        QCOMPARE(dialog.imageRectsMap().value(path),
            QList<QRectF>({ QRectF(50, 50, 100, 100), QRectF(600, 50, 100, 100),
                QRectF(50, 600, 100, 100) }));
    }

    void cancelAfterBackGivesNothing()
    {
        const QString first = image("first.png", QSize(1000, 1000));
        const QString second = image("second.png", QSize(400, 400));
        ComicImporterDialog dialog({ first, second });
        dialog.createNewPage(viewPoint(dialog, QPointF(10, 10)));
        dialog.next();
        QCOMPARE(dialog.findChild<QPushButton*>("pbNextOK")->text(), QStringLiteral("OK"));
        QVERIFY(!dialog.findChild<QPushButton*>("pbBack")->isHidden());
        dialog.previous();
        QCOMPARE(rectangles(dialog), 1);
        dialog.reject();
        QVERIFY(dialog.wasCancelled());
        QVERIFY(dialog.imageRectsMap().isEmpty());
    }

private:
    QString image(const QString& name, const QSize& size)
    {
        return PageManagerFixture::png(m_dir.filePath(name), size);
    }
    static QPoint viewPoint(ComicImporterDialog& dialog, const QPointF& scenePoint)
    {
        return dialog.findChild<QGraphicsView*>("gvImage")->mapFromScene(scenePoint);
    }
    static int rectangles(ComicImporterDialog& dialog)
    {
        int count = 0;
        const auto items = dialog.findChild<QGraphicsView*>("gvImage")->scene()->items();
        for (QGraphicsItem* item : items)
            count += item->type() == ComicImportPageRectItem::Type;
        return count;
    }

    QTemporaryDir m_dir;
};

STORIOLA_TEST(ComicImporterTest)
#include "tst_comicimporter.moc"
