#ifndef STORIOLA_DESIGNVIEW_GENERICTAB_H
#define STORIOLA_DESIGNVIEW_GENERICTAB_H

#include "foundation/BookEnums.h"

#include <QList>
#include <QObject>

class PluginWidget;
class QWidget;

namespace Velbin {
class Page;
}

// One of the tabs on the current page: it fills a page of the main window's tab widget.
class GenericTab : public QObject
{
    Q_OBJECT

public:
    explicit GenericTab(QWidget* container);

    virtual void setUpTab(Velbin::BookType type) = 0;
    virtual void loadContentFromPage(Velbin::Page* page) = 0;
    virtual void saveContentToPage(Velbin::Page* page) = 0;
    virtual void saveAndReloadPage(Velbin::Page* page) = 0;
    virtual void clearUI() = 0;
    virtual QList<PluginWidget*> getPlugInWidgets() = 0;
    virtual bool isViewDirty() = 0;

    QWidget* container() const { return m_container; }

    bool m_tabVisible = true;

protected:
    // The view shows words of the program's own (a notice in place of a page): once every
    // widget has the interface language the author chose, tellAgain() is called.
    void followLanguage(QWidget* view);
    virtual void tellAgain() { }
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* m_container;

private:
    QWidget* m_languageView = nullptr;
};

#endif
