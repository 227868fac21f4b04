#include "designview/GenericTab.h"

GenericTab::GenericTab(QWidget* container)
    : m_container(container)
{ }
