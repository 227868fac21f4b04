#include "designview/TabManager.h"

TabManager::TabManager(QObject* parent)
    : QObject(parent)
{ }

bool TabManager::isViewDirty() const
{
    return m_viewDirty;
}

void TabManager::saveAndReloadPage()
{
    ++m_pageSaves;
    m_viewDirty = false;
}

void TabManager::setViewDirty(bool dirty)
{
    m_viewDirty = dirty;
}
