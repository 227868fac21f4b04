/*
 * Declares the search bar widget. Its generated form is held behind m_ui, and its show and hide
 * shortcuts are installed on an owner widget by setUpShortcuts.
 */
#ifndef STORIOLA_DESIGNVIEW_SEARCHTOOLBAR_H
#define STORIOLA_DESIGNVIEW_SEARCHTOOLBAR_H

#include <QWidget>

namespace Ui {
class SearchToolBar;
}

class QShortcut;

// A keyword field with a search button; Ctrl+F shows it, Esc hides it.
class SearchToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit SearchToolBar(QWidget* parent = nullptr);
    ~SearchToolBar() override;

    void setUpShortcuts(QWidget* owner);

public slots:
    void show();

signals:
    void wordSearched(const QString& phrase);

protected slots:
    void handleSearching();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::SearchToolBar* m_ui;
    // Owned by the widget passed to setUpShortcuts, not by the bar.
    QShortcut* m_showShortcut = nullptr;
    QShortcut* m_hideShortcut = nullptr;
};

#endif
