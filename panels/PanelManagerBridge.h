#ifndef STORIOLA_PANELS_PANELMANAGERBRIDGE_H
#define STORIOLA_PANELS_PANELMANAGERBRIDGE_H

#include <QObject>
#include <QVariantMap>

// Published to the comic page script as "panelManagerBridge": its signals carry every message
// between the page's panels and the panel manager, and its four properties hold the position
// and size of the page's artwork area (div.fs) in the design frame's document.
class PanelManagerBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ getX WRITE setX)
    Q_PROPERTY(int y READ getY WRITE setY)
    Q_PROPERTY(int width READ getWidth WRITE setWidth)
    Q_PROPERTY(int height READ getHeight WRITE setHeight)

public:
    explicit PanelManagerBridge(QObject* parent = nullptr);

    int getX() const { return m_x; }
    int getY() const { return m_y; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    void setX(int x) { m_x = x; }
    void setY(int y) { m_y = y; }
    void setWidth(int width) { m_width = width; }
    void setHeight(int height) { m_height = height; }

    void invokeActionTriggered(const QString& actionName);

signals:
    void addPanel(QString sourceId, bool withContent, int x, int y, int width, int height);
    void addPanel(
        QString sourceId, bool withContent, int x, int y, int width, int height, int ordinalNum);
    void updatePanel(QString sourceId, int x, int y, int width, int height);
    void removePanelRequest(QString sourceId = QString());
    void removePanel(QString sourceId, bool removeContent);
    void clear();
    void updateImage();
    void updateOrdinals(QVariantMap ordinalMap);
    void ordinalModified(QVariantMap ordinalMap);
    void setCurrentItem(QString sourceId);
    void itemSelectionChanged(QString sourceId);
    void removeOnUndo(QString sourceId);
    void panelRectChanged(int x, int y, int width, int height);
    void actionTriggered(QString actionName);

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};

#endif
