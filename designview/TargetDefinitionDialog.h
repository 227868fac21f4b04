#ifndef STORIOLA_DESIGNVIEW_TARGETDEFINITIONDIALOG_H
#define STORIOLA_DESIGNVIEW_TARGETDEFINITIONDIALOG_H

#include <QDialog>
#include <QVariant>

class QWebElement;
class QWebView;

namespace Ui {
class TargetDefinitionDialog;
}

namespace Velbin {
class Page;
}

// "Edit Panel View": shows the page with one movable, resizable rectangle with which the
// author chooses the region of the page that a panel view magnifies.
class TargetDefinitionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TargetDefinitionDialog(QWidget* parent = nullptr);
    ~TargetDefinitionDialog() override;

    void setPage(Velbin::Page* page);
    QWebView* webView() const;

signals:
    void rectChanged(QVariant x, QVariant y, QVariant w, QVariant h);

public slots:
    void setRectAndExec(QVariant x, QVariant y, QVariant w, QVariant h);
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::TargetDefinitionDialog* m_ui;
    // The page set last has finished loading (or none was set).
    bool m_loaded = true;
    // A rectangle asked for while the page still loaded: x, y, width, height.
    QVariantList m_pendingRect;
};

#endif
