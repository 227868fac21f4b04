#include "wizards/SideBarWidget.h"

#include "ui_SideBarWidget.h"

namespace {
const char* const CURRENT_ICON = ":/icon/icons/next.svg";
const char* const OTHER_ICON = ":/icon/icons/empty.png";
} // namespace

SideBarWidget::SideBarWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::SideBarWidget)
{
    m_ui->setupUi(this);
    m_ui->pagesList->setMinimumWidth(230);
}

SideBarWidget::~SideBarWidget() = default;

void SideBarWidget::addPageItem(const QString& text)
{
    m_ui->pagesList->addItem(text);
}

void SideBarWidget::clear()
{
    m_ui->pagesList->clear();
    m_current = -1;
}

int SideBarWidget::count() const
{
    return m_ui->pagesList->count();
}

QString SideBarWidget::itemText(int index) const
{
    const QListWidgetItem* item = m_ui->pagesList->item(index);
    return item ? item->text() : QString();
}

bool SideBarWidget::isMarked(int index) const
{
    return index >= 0 && index < count() && index == m_current;
}

void SideBarWidget::setCurrentItem(int index)
{
    m_current = index;
    for (int i = 0; i < m_ui->pagesList->count(); ++i) {
        QListWidgetItem* item = m_ui->pagesList->item(i);
        item->setIcon(QIcon(QString::fromLatin1(OTHER_ICON)));
        if (i == index)
            item->setIcon(QIcon(QString::fromLatin1(CURRENT_ICON)));
    }
}
