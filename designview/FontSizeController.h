#ifndef STORIOLA_DESIGNVIEW_FONTSIZECONTROLLER_H
#define STORIOLA_DESIGNVIEW_FONTSIZECONTROLLER_H

#include <QWidget>

class QAction;
class QComboBox;
class QRegularExpressionValidator;
class QToolBar;
class RichTextToolbar;

// The font size field of the rich text toolbar with its two step buttons. The widget itself
// is never shown: layoutOnToolBar places its parts on the toolbar.
class FontSizeController : public QWidget
{
    Q_OBJECT

public:
    explicit FontSizeController(RichTextToolbar* toolbar);
    ~FontSizeController() override;

    QString fontSize() const;
    void layoutOnToolBar(QToolBar* toolbar);
    void retranslateUi();

    QComboBox* sizeBox() const { return m_sizeBox; }
    QAction* increaseAction() const { return m_increase; }
    QAction* decreaseAction() const { return m_decrease; }

signals:
    void fontSizeChanged(const QString& size);

public slots:
    void decreaseFontSize();
    void increaseFontSize();
    void setFontSize(const QString& size);
    void setEnabled(bool enabled);

protected slots:
    void fontTextChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    QComboBox* m_sizeBox;
    QAction* m_increase;
    QAction* m_decrease;
    QRegularExpressionValidator* m_validator;
    RichTextToolbar* m_toolbar;
};

#endif
