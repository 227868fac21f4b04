#ifndef STORIOLA_TESTS_MAINWINDOW_MAINWINDOWFIXTURE_H
#define STORIOLA_TESTS_MAINWINDOW_MAINWINDOWFIXTURE_H

#include "foundation/BookEnums.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

class BookController;
class DesignView;
class MainWindow;

namespace Ui {
class MainWindow;
}

namespace Velbin {
class FixedLayoutBook;
}

// The main window as the author meets it: one window for the whole run, with books made by
// the factory through its own controller. The window's tests are spread over classes of
// their own (layout, language, saving), each within a test's time on a small machine; each
// closes any book and goes back to English after every test.
class MainWindowFixture : public QObject
{
    Q_OBJECT

protected:
    static constexpr int NO_BOOK = -1;

    MainWindow* window();
    Ui::MainWindow* ui();
    BookController* controller();

    // Closes any open book without asking and opens a new empty one of the type.
    Velbin::FixedLayoutBook* load(
        int type, Velbin::BookOrientation orientation = Velbin::ORIENTATION_PORTRAIT);

    // Closes any open book without asking and opens a new one of the type with two pages,
    // its first page shown. The tip that follows the pages comes only when asked for.
    Velbin::FixedLayoutBook* loadWithPages(int type, bool tip = false);

    DesignView* designView();

    // Chooses the page in the page list as the author does and waits until its design page
    // has started.
    void showPage(int index);

    // The design view's page script has started and can give its page back.
    bool designPageStarted();

    QVariant runInDesignPage(const QString& script);

    // Chooses the interface language as the Language menu does.
    void chooseLanguage(const QString& code);

    QTemporaryDir m_dir;
    int m_books = 0;

private slots:
    void initTestCase();
    void cleanup();
};

#endif
