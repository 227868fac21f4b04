/*
 * Each slot the page script calls forwards to the controller given at construction. Where that
 * controller is null, the slot answers with a neutral value instead: empty strings, an empty map,
 * false for both confirmations, and a zoom of 1.0. The three emit methods let C++ callers raise
 * the signals the page script listens to.
 */
#include "designview/KidsBookJSB.h"

#include "designview/KidsBookController.h"

namespace Velbin {

KidsBookJSB::KidsBookJSB(KidsBookController* controller, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
{ }

void KidsBookJSB::emitZoomLevelchangedSignal(double zoom)
{
    // Zoom changes from the view reach the page script under a different signal name,
    // restoreZoomCallback.
    emit restoreZoomCallback(zoom);
}

void KidsBookJSB::emitAddTapTargetWithTextPopupSignal()
{
    emit emitAddTapTargetWithTextPopup();
}

void KidsBookJSB::emitAddBaseTextWithTextPopupSignal()
{
    emit emitAddBaseTextWithTextPopup();
}

QString KidsBookJSB::getStyleSheetFromModel()
{
    return m_controller ? m_controller->getStyleSheetFromModel() : QString();
}

QString KidsBookJSB::getCSSPath()
{
    return m_controller ? m_controller->getCSSPath() : QString();
}

QMap<QString, QVariant> KidsBookJSB::getSettings()
{
    return m_controller ? m_controller->getSettings() : QMap<QString, QVariant>();
}

void KidsBookJSB::emitLoadingDone()
{
    emit loadingDone();
}

void KidsBookJSB::setContextMenuIgnored(bool ignore)
{
    if (m_controller)
        m_controller->setIgnoreContextMenu(ignore);
}

bool KidsBookJSB::showConfirmation(const QString& message)
{
    // The && short-circuits, so a null controller shows no dialog and counts as a refusal.
    return m_controller && m_controller->showConfirmation(message);
}

bool KidsBookJSB::confirmAdditionOfTextPopup()
{
    return m_controller && m_controller->confirmAdditionOfTextPopup();
}

double KidsBookJSB::getZoomValue()
{
    return m_controller ? m_controller->getZoomValue() : 1.0;
}

} // namespace Velbin
