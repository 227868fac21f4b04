#ifndef STORIOLA_PANELS_PANELMANAGERTREEITEM_H
#define STORIOLA_PANELS_PANELMANAGERTREEITEM_H

#include "panels/PanelData.h"

#include <QTreeWidgetItem>

// A row of the panel list: the ordinal as text, the thumbnail as decoration, the source id as
// tooltip and the PanelData as user data. Rows sort by their ordinals as numbers.
class PanelManagerTreeItem : public QTreeWidgetItem
{
public:
    explicit PanelManagerTreeItem(QTreeWidget* tree = nullptr);

    PanelData panelData() const;
    void setPanelData(const PanelData& data);

    bool operator<(const QTreeWidgetItem& other) const override;
};

#endif
