#ifndef STORIOLA_DESIGNVIEW_TABMANAGER_H
#define STORIOLA_DESIGNVIEW_TABMANAGER_H

#include <QObject>

// TEMPORARY stand-in until the page tabs exist: only what the book controller asks of the
// tabs before a save. It holds no page; its "view" is dirty only when told so.
class TabManager : public QObject
{
    Q_OBJECT

public:
    explicit TabManager(QObject* parent = nullptr);

    // Whether the open page view holds edits not yet written into the page.
    bool isViewDirty() const;
    // Writes the open view's edits into the page and reloads it.
    void saveAndReloadPage();

    // Stand-in only: marks the view as holding edits; counts the saves asked of it.
    void setViewDirty(bool dirty);
    int pageSaves() const { return m_pageSaves; }

private:
    bool m_viewDirty = false;
    int m_pageSaves = 0;
};

#endif
