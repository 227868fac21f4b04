/*
 * Lets C++ code raise the bridge's actionTriggered signal for the page script.
 */
#include "panels/PanelManagerBridge.h"

PanelManagerBridge::PanelManagerBridge(QObject* parent)
    : QObject(parent)
{ }

void PanelManagerBridge::invokeActionTriggered(const QString& actionName)
{
    emit actionTriggered(actionName);
}
