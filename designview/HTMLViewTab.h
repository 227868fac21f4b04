#ifndef STORIOLA_DESIGNVIEW_HTMLVIEWTAB_H
#define STORIOLA_DESIGNVIEW_HTMLVIEWTAB_H

#include "designview/GenericTab.h"

class HTMLHighlighter;
class SearchToolBar;
class SearchableTextEdit;

// The current page's markup as editable, coloured text, written back when left or saved.
class HTMLViewTab : public GenericTab
{
    Q_OBJECT

public:
    HTMLViewTab(QWidget* container, Velbin::Page* page);
    ~HTMLViewTab() override;

    void setUpTab(Velbin::BookType type) override;
    void loadContentFromPage(Velbin::Page* page) override;
    void saveContentToPage(Velbin::Page* page) override;
    void saveAndReloadPage(Velbin::Page* page) override;
    void clearUI() override;
    QList<PluginWidget*> getPlugInWidgets() override;
    bool isViewDirty() override;

    SearchableTextEdit* getEditor() const { return m_editor; }
    SearchToolBar* getSearchBar() const { return m_searchBar; }

protected:
    // A notice shown in place of a page the program does not read is told again.
    void tellAgain() override;

private:
    void setUpSearchBar(QWidget* container);
    // The text as the author sees it in the editor.
    QString editorText() const;
    // Keeps an edit of an XHTML page that is not well-formed XHTML beside the page, telling
    // the author why; false, with the page holding no such text any more, for any other text.
    bool holdIfMalformed(Velbin::Page* page, const QString& text);

    SearchableTextEdit* m_editor;
    SearchToolBar* m_searchBar = nullptr;
    HTMLHighlighter* m_highlighter;
    Velbin::Page* m_htmlPage;
};

#endif
