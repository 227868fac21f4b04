/*
 * Carries links clicked in the help page script to the dialog.
 */
#include "wizards/HelpBridge.h"

HelpBridge::HelpBridge(QObject* parent)
    : QObject(parent)
{ }
