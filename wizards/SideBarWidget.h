#ifndef STORIOLA_WIZARDS_SIDEBARWIDGET_H
#define STORIOLA_WIZARDS_SIDEBARWIDGET_H

#include <QWidget>

#include <memory>

namespace Ui {
class SideBarWidget;
}

// The list of a wizard's steps beside its pages, with a mark at the current step.
class SideBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SideBarWidget(QWidget* parent = nullptr);
    ~SideBarWidget() override;

    void addPageItem(const QString& text);
    void clear();
    int count() const;
    QString itemText(int index) const;
    // Whether the step at the index carries the current mark.
    bool isMarked(int index) const;

public slots:
    // Marks the step at the index; an index outside the list marks none.
    void setCurrentItem(int index);

private:
    std::unique_ptr<Ui::SideBarWidget> m_ui;
    int m_current = -1;
};

#endif
