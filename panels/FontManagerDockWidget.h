#ifndef STORIOLA_PANELS_FONTMANAGERDOCKWIDGET_H
#define STORIOLA_PANELS_FONTMANAGERDOCKWIDGET_H

#include <QDockWidget>
#include <QStringList>

class FileTransaction;
class FontResourceTracker;
class QAction;
class QComboBox;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace Velbin {
class FixedLayoutBook;
namespace Utils {
class WQQWebView;
}
} // namespace Velbin

// Lists the font families that the open book embeds and replaces any of them by one of the
// default fonts. The families are found by loading every page, one at a time and without
// running its scripts, into a hidden view whose network access manager reports the fonts and
// stylesheets the page asks for.
class FontManagerDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit FontManagerDockWidget(QWidget* parent = nullptr);
    ~FontManagerDockWidget() override;

    // The font files the book's pages asked for or the author added.
    QStringList fonts() const { return m_fontFiles; }
    QStringList trackedStyleSheets() const { return m_cssFiles; }
    QStringList families() const { return m_families; }
    QTreeWidget* tree() const { return m_tree; }
    // The replacement box of the row showing the name; null without one.
    QComboBox* replacementBox(const QString& rowText) const;
    QAction* refreshAction() const { return m_refresh; }
    // The hidden view the pages are loaded into, one at a time.
    Velbin::Utils::WQQWebView* pagesView() const { return m_view; }
    QAction* applyAction() const { return m_apply; }

public slots:
    void setContextBook(Velbin::FixedLayoutBook* book);
    void clearFontManager();
    void trackEmbeddedFont(const QString& localFile);
    void trackCssFile(const QString& localFile);
    void addNewFont(const QString& localFile);

signals:
    void fontManagerLoaded();
    void consoleMessage(const QString& message);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void refreshFonts();
    void applyChanges();

private:
    void retranslate();
    void clearLists();
    QComboBox* newReplacementBox();
    // Shows the page file in the hidden view, so that the tracker hears what it asks for;
    // false, told on the console, when the file cannot be read.
    bool loadPage(const QString& path);
    QString applyToStyleSheet(const QString& css);
    // The stylesheet as the replacements change it, staged into the save; false, told, when
    // it is not read or would then be larger than the program reads, or cannot be staged.
    bool stageStyleSheet(FileTransaction& save, const QString& styleSheet);
    // What was refused since the last time, in one message box.
    void tellRefusals();
    void removeManifestItems(const QString& css, const QString& family);

    QTreeWidget* m_tree;
    QToolBar* m_toolBar;
    QAction* m_refresh;
    QAction* m_apply;
    FontResourceTracker* m_tracker;
    Velbin::Utils::WQQWebView* m_view;
    Velbin::FixedLayoutBook* m_book = nullptr;
    QStringList m_families;
    QStringList m_cssFiles;
    // The stylesheets the program does not read, which are neither listed nor written.
    QStringList m_unreadStyleSheets;
    QStringList m_refusals;
    QStringList m_fontFiles;
};

#endif
