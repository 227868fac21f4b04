#ifndef STORIOLA_DESIGNVIEW_KIDSBOOKCONTROLLER_H
#define STORIOLA_DESIGNVIEW_KIDSBOOKCONTROLLER_H

#include <QMap>
#include <QString>
#include <QVariant>

// What the children's page script asks of its design view, through the view's bridge.
class KidsBookController
{
public:
    virtual QString getStyleSheetFromModel() = 0;
    virtual QString getCSSPath() = 0;
    virtual QMap<QString, QVariant> getSettings() = 0;
    virtual void setIgnoreContextMenu(bool ignore) = 0;
    virtual bool showConfirmation(QString message) = 0;
    virtual bool confirmAdditionOfTextPopup() = 0;
    virtual double getZoomValue() = 0;
};

#endif
