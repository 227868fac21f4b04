#ifndef STORIOLA_DESIGNVIEW_CSSEDITINGDIALOG_H
#define STORIOLA_DESIGNVIEW_CSSEDITINGDIALOG_H

#include "designview/CSSEditingController.h"
#include "designview/CSSEditingData.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;

namespace Velbin {
class CSSEditingJSB;
namespace Utils {
class WQQWebView;
}
} // namespace Velbin

// Edits, as text, the page's own stylesheet and the stylesheet files the page links. Save
// writes the files whose text changed and hands the page's stylesheet back.
class CSSEditingDialog : public QDialog, public CSSEditingController
{
    Q_OBJECT

public:
    // styleSheets as the page links them (relative ones resolved against pageFolder); a file
    // outside bookFolder, when one is given, is shown read-only.
    CSSEditingDialog(const QStringList& styleSheets, const QString& pageStyleSheet,
        const QString& pageFolder, QWidget* parent = nullptr,
        const QString& bookFolder = QString());
    ~CSSEditingDialog() override;

    Velbin::CSSEditingData getCurrentCSSData() const override;
    Velbin::CSSEditingData getCSSData(int index) const;

    QComboBox* entryList() const { return m_files; }
    Velbin::Utils::WQQWebView* editorView() const { return m_editor; }

signals:
    void pageSpecificCSSModified(const QString& styleSheet);
    // The editor page of the selected entry has loaded.
    void editorLoaded();

private slots:
    void addBridgeObject();
    void cssFileChanged(int newIndex);
    void saveAllCSS();

private:
    void loadData(const QStringList& paths, const QString& pageCSS, const QString& pageFolder,
        const QString& bookFolder);
    void saveCurrentCSSData();
    void loadCurrentCSSData();

    QComboBox* m_files;
    Velbin::Utils::WQQWebView* m_editor;
    QPushButton* m_save;
    QPushButton* m_cancel;
    int m_currentCSSIndex = -1;
    Velbin::CSSEditingData m_currentData;
    Velbin::CSSEditingJSB* m_cssBridge;
};

#endif
