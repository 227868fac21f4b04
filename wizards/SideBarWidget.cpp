#include "wizards/SideBarWidget.h"

#include "ui_SideBarWidget.h"

#include <QStyle>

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
    QListWidget* list = m_ui->pagesList;
    list->addItem(text);
    // Step names are never elided: the list is as wide as its longest name with the step
    // mark before it, the margins the style puts around an item's text and mark, and the
    // list's frame.
    const int textMargin
        = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int needed = list->sizeHintForColumn(0) + list->iconSize().width() + 4 * textMargin
        + 2 * list->spacing() + 2 * list->frameWidth();
    list->setMinimumWidth(qMax(230, needed));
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
