#ifndef STORIOLA_WIZARDS_HELPDIALOG_H
#define STORIOLA_WIZARDS_HELPDIALOG_H

#include <QDialog>

#include <memory>

class HelpBridge;
class QPushButton;
class QWebView;

namespace Ui {
class HelpDialog;
}

// A short help text or help page in a web view that fills the dialog. Clicked links never
// move the view: web links open in the browser, and of local files only the user guides
// shipped beside the program; the author is told when no program opens them.
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HelpDialog(QWidget* parent = nullptr);
    ~HelpDialog() override;

    // Shows the text, which may carry markup, in the help template.
    void setText(const QString& text);
    // Shows a whole help document.
    void setHtml(const QString& html);

    QWebView* webView() const;

    // The help page of the current interface language ("kids_book_cover.html"); empty when
    // it is missing.
    static QString helpPage(const QString& name);
    // Runs a modal help dialog with that page.
    static void showHelpPage(const QString& name, QWidget* parent = nullptr);
    // The question-mark button beside a page's question that opens its help.
    static QPushButton* createHelpButton(QWidget* parent);

private slots:
    void initBridge();
    void openLink(const QString& link);

private:
    std::unique_ptr<Ui::HelpDialog> m_ui;
    HelpBridge* m_bridge;
};

#endif
