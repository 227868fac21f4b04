/*
 * Restores each built-in window layout state into a main window holding the program's docks and
 * toolbars, then checks where each one lands and whether it is visible. The Window fixture creates
 * every dock and toolbar under the object name that restoreState matches saved entries by. The
 * data function lists per-layout expectations, and statesPlaceDocksAndToolbars applies them to one
 * fresh window per row. geometries checks the stored window geometries on their own.
 */
#include "common/TestRegistry.h"
#include "foundation/Constants.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>

// The built-in window layouts must place the program's docks and toolbars as described
// when the main window restores them.
class LayoutDefaultsTest : public QObject
{
    Q_OBJECT

private:
    // Every dock starts in the left area and every toolbar in the bottom area, so any other area
    // found after restoring can only have come from the state.
    struct Window
    {
        QMainWindow window;
        QHash<QString, QDockWidget*> docks;
        QHash<QString, QToolBar*> toolbars;

        Window()
        {
            // These object names must match the names saved in the layout states; restoreState
            // finds docks and toolbars by objectName and leaves unmatched ones where they are.
            for (const char* name : { "BookManager", "FontManagerDockWidget", "PanelManagerDock",
                     "ImageManager", "PropertiesDock", "ConsoleDock" }) {
                auto dock = new QDockWidget(QString::fromLatin1(name), &window);
                dock->setObjectName(QString::fromLatin1(name));
                window.addDockWidget(Qt::LeftDockWidgetArea, dock);
                // Keyed by object name so that checks and data rows can name a dock as the state
                // does.
                docks.insert(dock->objectName(), dock);
            }
            for (const char* name : { "FileToolbar", "ViewToolbar", "PageToolbar", "MangaToolbar",
                     "PanelToolbar", "ComicToolBar", "RichTextToolbar" }) {
                auto toolbar = new QToolBar(QString::fromLatin1(name), &window);
                toolbar->setObjectName(QString::fromLatin1(name));
                window.addToolBar(Qt::BottomToolBarArea, toolbar);
                toolbars.insert(toolbar->objectName(), toolbar);
            }
            window.setCentralWidget(new QWidget);
        }
    };

private slots:
    // A dock not in shownDocks must be hidden. A toolbar in neither toolbar list is not checked
    // for that row; MangaToolbar in the comic row is one example.
    void statesPlaceDocksAndToolbars_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QStringList>("shownDocks");
        QTest::addColumn<QStringList>("hiddenToolbars");
        QTest::addColumn<QStringList>("shownToolbars");
        QTest::newRow("comic") << Velbin::DEFAULT_COMIC_LAYOUT_STATE
                               << QStringList { "BookManager" }
                               << QStringList { "FileToolbar", "ViewToolbar", "PageToolbar",
                                      "PanelToolbar", "RichTextToolbar" }
                               << QStringList { "ComicToolBar" };
        QTest::newRow("kids") << Velbin::DEFAULT_KIDSBOOK_LAYOUT_STATE
                              << QStringList { "BookManager" }
                              << QStringList { "FileToolbar", "ViewToolbar", "PageToolbar" }
                              << QStringList { "RichTextToolbar" };
        QTest::newRow("manga") << Velbin::DEFAULT_MANGA_LAYOUT_STATE
                               << QStringList { "BookManager", "PanelManagerDock" }
                               << QStringList { "FileToolbar", "PageToolbar" }
                               << QStringList { "ViewToolbar", "MangaToolbar" };
    }

    void statesPlaceDocksAndToolbars()
    {
        QFETCH(QByteArray, state);
        QFETCH(QStringList, shownDocks);
        QFETCH(QStringList, hiddenToolbars);
        QFETCH(QStringList, shownToolbars);
        Window w;
        // The size is fixed so that restored dock sizes come out the same on every run; the
        // 334-pixel width checked below is measured at this size.
        w.window.resize(1238, 756);
        // The window is shown because isVisible is false for any dock or toolbar while its window
        // is hidden, which would make every visibility check meaningless.
        w.window.show();
        // Version 0 must match the version the states were saved with; restoreState returns false
        // on a version mismatch or on data it cannot parse.
        QVERIFY(w.window.restoreState(state, 0));

        QCOMPARE(w.window.dockWidgetArea(w.docks["BookManager"]), Qt::LeftDockWidgetArea);
        for (const char* name : { "FontManagerDockWidget", "PanelManagerDock", "ImageManager" })
            QCOMPARE(w.window.dockWidgetArea(w.docks[name]), Qt::RightDockWidgetArea);
        for (const char* name : { "PropertiesDock", "ConsoleDock" })
            QCOMPARE(w.window.dockWidgetArea(w.docks[name]), Qt::BottomDockWidgetArea);
        for (auto it = w.docks.cbegin(); it != w.docks.cend(); ++it)
            QCOMPARE(it.value()->isVisible(), shownDocks.contains(it.key()));
        QCOMPARE(w.docks["BookManager"]->width(), 334);
        // Most rows leave these two docks hidden, so they are shown before the state's grouping of
        // them into one tab set is checked.
        w.docks["PanelManagerDock"]->show();
        w.docks["ImageManager"]->show();
        QVERIFY(w.window.tabifiedDockWidgets(w.docks["PanelManagerDock"])
                    .contains(w.docks["ImageManager"]));

        // The left area owns the top-left corner and the right area owns the bottom-right one, so
        // the bottom docks do not run the full width of the window.
        QCOMPARE(w.window.corner(Qt::TopLeftCorner), Qt::LeftDockWidgetArea);
        QCOMPARE(w.window.corner(Qt::BottomRightCorner), Qt::RightDockWidgetArea);

        // Every listed toolbar must be in the top area and visible exactly when it appears in
        // shownToolbars.
        for (const QString& name : hiddenToolbars + shownToolbars) {
            QCOMPARE(w.window.toolBarArea(w.toolbars[name]), Qt::TopToolBarArea);
            QCOMPARE(w.toolbars[name]->isVisible(), shownToolbars.contains(name));
        }
        // The editing toolbars sit on a row of their own below the file, view and page row.
        const QString kind = QString::fromLatin1(QTest::currentDataTag());
        // The tag selects the break: the comic row breaks before PanelToolbar and the kids row
        // before RichTextToolbar, while the manga row has no second row to check.
        if (kind != "manga")
            QVERIFY(w.window.toolBarBreak(
                w.toolbars[kind == "comic" ? "PanelToolbar" : "RichTextToolbar"]));
    }

    // Comic and manga share one stored geometry and the kids layout has its own. It restores
    // maximized, with 1000 by 694 as the normal size the window returns to.
    void geometries()
    {
        QCOMPARE(Velbin::DEFAULT_COMIC_LAYOUT_GEOMETRY, Velbin::DEFAULT_MANGA_LAYOUT_GEOMETRY);
        QVERIFY(Velbin::DEFAULT_COMIC_LAYOUT_GEOMETRY != Velbin::DEFAULT_KIDSBOOK_LAYOUT_GEOMETRY);
        QMainWindow window;
        QVERIFY(window.restoreGeometry(Velbin::DEFAULT_KIDSBOOK_LAYOUT_GEOMETRY));
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        QCOMPARE(window.normalGeometry().size(), QSize(1000, 694));
    }
};

STORIOLA_TEST(LayoutDefaultsTest)

#include "tst_layoutdefaults.moc"
