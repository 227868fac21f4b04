#ifndef STORIOLA_DESIGNVIEW_ISEARCHABLE_H
#define STORIOLA_DESIGNVIEW_ISEARCHABLE_H

#include <QString>

// Something whose text can be searched for a phrase, one occurrence after the other.
class ISearchable
{
public:
    enum ITEM_TYPE { HTML_SOURCE = 0, CONSOLE = 1 };

    // Finds the next occurrence; whether one was found.
    virtual bool search(const QString& phrase) = 0;

    QString getId() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    ITEM_TYPE itemType() const { return m_itemType; }
    void setItemType(ITEM_TYPE type) { m_itemType = type; }

protected:
    QString m_id = QStringLiteral("undefined");
    ITEM_TYPE m_itemType = HTML_SOURCE;
};

#endif
