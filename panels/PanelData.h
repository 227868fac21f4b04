#ifndef STORIOLA_PANELS_PANELDATA_H
#define STORIOLA_PANELS_PANELDATA_H

#include <QMetaType>
#include <QRect>
#include <QString>

// What the panel manager keeps per panel: the id of the panel's source element in the page,
// its rectangle in pixels of the design frame's document, and whether it carries text rather
// than a magnified view of the artwork.
class PanelData
{
public:
    PanelData() = default;
    PanelData(const QString& id, const QRect& activeArea, bool withContent)
        : m_id(id)
        , m_activeArea(activeArea)
        , m_withContent(withContent)
    { }

    QString getId() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    QRect getActiveArea() const { return m_activeArea; }
    void setActiveArea(const QRect& area) { m_activeArea = area; }
    bool isWithContent() const { return m_withContent; }
    void setWithContent(bool withContent) { m_withContent = withContent; }

private:
    QString m_id;
    QRect m_activeArea;
    bool m_withContent = true;
};

Q_DECLARE_METATYPE(PanelData)

#endif
