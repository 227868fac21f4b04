#ifndef STORIOLA_MAINWINDOW_CONSOLEDOCK_H
#define STORIOLA_MAINWINDOW_CONSOLEDOCK_H

#include <QDockWidget>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <memory>

class SearchToolBar;

namespace Ui {
class ConsoleDock;
}

// The bottom dock that shows the program's messages to the author, one paragraph each, with
// a search bar above them. Every message is also written to the log at DEBUG ("Console"). A
// message keeps the program's own formatting (see ConsoleMarkup) and nothing else: whatever a
// book or an archive put in it reads as plain text.
class ConsoleDock : public QDockWidget
{
    Q_OBJECT

public:
    // The lines of text the pane shows at the least.
    static constexpr int MINIMUM_LINES = 4;

    explicit ConsoleDock(QWidget* parent = nullptr);
    ~ConsoleDock() override;

    // The text pane's document as rich text, for whoever needs to read it.
    QString contents() const;

public slots:
    void appendConsoleMessage(const QString& msg);
    void clear();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::ConsoleDock> m_ui;
    SearchToolBar* m_searchBar;
    QTextCharFormat m_messageFormat;
    QTextBlockFormat m_paragraphFormat;
};

#endif
