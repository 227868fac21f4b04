#ifndef STORIOLA_PANELS_PROPERTIESBRIDGE_H
#define STORIOLA_PANELS_PROPERTIESBRIDGE_H

#include <QObject>
#include <QVariantMap>

// The one object through which the properties page script and the properties dock talk:
// the page emits elementChanged(), clear() and setEnabled(); the dock emits valueChanged().
class PropertiesBridge : public QObject
{
    Q_OBJECT

public:
    enum ItemType { UNKNOWN_TYPE = 0, CLASS = 1, STYLE = 2 };

    using QObject::QObject;

signals:
    void valueChanged(const QVariantMap& change);
    void elementChanged(const QVariantMap& element);
    void clear();
    void setEnabled(bool enabled);
};

#endif
