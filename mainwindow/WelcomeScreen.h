#ifndef STORIOLA_MAINWINDOW_WELCOMESCREEN_H
#define STORIOLA_MAINWINDOW_WELCOMESCREEN_H

#include <QWidget>

#include <memory>

namespace Ui {
class WelcomeScreen;
}

// The page shown while no book is open: a picture and two buttons, whose clicks the main
// window relays to its Open and New Kids' Book actions.
class WelcomeScreen : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeScreen(QWidget* parent = nullptr);
    ~WelcomeScreen() override;

signals:
    void openBook();
    void newKidsBook();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::WelcomeScreen> m_ui;
};

#endif
