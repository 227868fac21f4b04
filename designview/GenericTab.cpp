#include "designview/GenericTab.h"

#include <QEvent>
#include <QWidget>

GenericTab::GenericTab(QWidget* container)
    : m_container(container)
{ }

void GenericTab::followLanguage(QWidget* view)
{
    m_languageView = view;
    view->installEventFilter(this);
}

bool GenericTab::eventFilter(QObject* watched, QEvent* event)
{
    // Not while the change is handed out: the view is changed on a turn of its own.
    if (watched == m_languageView && event->type() == QEvent::LanguageChange)
        QMetaObject::invokeMethod(
            this, [this] { tellAgain(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}
