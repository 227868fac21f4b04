/*
 * Builds the zoom toolbar from a 32-pixel icon label and an editable level box, and keeps its
 * title translated.
 */
#include "designview/ZoomToolbar.h"

#include "designview/ZoomLevelComboBox.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

ZoomToolbar::ZoomToolbar(QWidget* parent)
    : QToolBar(parent)
    , m_zoomLabel(new QLabel(this))
    , m_zoomLevel(new ZoomLevelComboBox(this))
{
    setObjectName(QStringLiteral("zoomToolbar"));
    m_pluginType = PLUGIN_TOOLBAR;
    m_zoomLabel->setPixmap(
        QPixmap(QStringLiteral(":/icon/icons/zoom_icon.png")).scaledToHeight(32));
    m_zoomLabel->setFixedSize(32, 32);
    // The box is made editable first because initialize() sets its validator only when the box has
    // a line edit.
    m_zoomLevel->setEditable(true);
    m_zoomLevel->setCurrentIndex(-1);
    m_zoomLevel->setMinimumContentsLength(1);
    // Typed levels are not added to the list.
    m_zoomLevel->setInsertPolicy(QComboBox::NoInsert);
    m_zoomLevel->initialize();
    m_zoomLabel->setBuddy(m_zoomLevel);
    addWidget(m_zoomLabel);
    addWidget(m_zoomLevel);
    setWindowTitle(tr("Zoom"));
}

void ZoomToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Zoom"));
    QToolBar::changeEvent(event);
}
