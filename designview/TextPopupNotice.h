#ifndef STORIOLA_DESIGNVIEW_TEXTPOPUPNOTICE_H
#define STORIOLA_DESIGNVIEW_TEXTPOPUPNOTICE_H

#include <QFrame>

class QCheckBox;
class QLabel;
class QPushButton;

// The explanation of a text box's pop-up, shown over the design view while the author types
// into the new box: no part of it takes the keyboard focus, so that every key she types goes
// on into the box. OK puts it away, and its "Don't show this again" box keeps it away.
class TextPopupNotice : public QFrame
{
    Q_OBJECT

public:
    explicit TextPopupNotice(QWidget* parent);

    void setText(const QString& text);
    QString text() const;
    bool isDontShow() const;
    QPushButton* okButton() const { return m_ok; }

signals:
    // OK was clicked and the notice hid itself; with whether the box was ticked.
    void putAway(bool dontShowAgain);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_text;
    QCheckBox* m_dontShow;
    QPushButton* m_ok;
};

#endif
