#ifndef STORIOLA_DESIGNVIEW_KIDSBOOKTOOLBAR_H
#define STORIOLA_DESIGNVIEW_KIDSBOOKTOOLBAR_H

#include "designview/RichTextToolbar.h"

class QActionGroup;
class QFontMetrics;
class QToolButton;

// The rich text toolbar of children's pages: adds the Add Text and Add Pop-Up buttons and the
// four alignment actions (action code ALIGN); it has no Insert Image button.
class KidsBookToolbar : public RichTextToolbar
{
    Q_OBJECT

public:
    explicit KidsBookToolbar(QWidget* parent = nullptr);

    void setRichtextBridge(RichtextBridge* bridge) override;
    QWidget* getSpacer(int width, int height);

    QToolButton* addTextButton() const { return m_addText; }
    QToolButton* addPopupButton() const { return m_addPopup; }
    QAction* alignAction(const QString& name) const;

    // The labels of the Add Text and Add Pop-Up buttons, given their texts: each on one line
    // while all are at most WIDEST_LABEL digits wide, else each on two lines (twoLineLabel).
    // Long translations thus leave the toolbar room for all its controls in a window 1024
    // pixels wide, and the two buttons keep one look.
    static QStringList buttonLabels(const QStringList& texts, const QFontMetrics& metrics);
    // The text broken into two lines where the wider line is narrowest: at a blank, or in a
    // text without blanks where a word in kanji or katakana begins. Unchanged when it cannot
    // break.
    static QString twoLineLabel(const QString& text, const QFontMetrics& metrics);
    static const int WIDEST_LABEL = 10;

public slots:
    void updateView(int action, const QVariant& value) override;
    // Styling controls only: the two add buttons and the toolbar itself stay enabled.
    void setEnabled(bool enabled);

protected slots:
    void actionHandler(int action) override;

protected:
    void setUpSignalMapper() override;
    void setUpSlots() override;
    void retranslateUi() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void initializeRichTextItems();

private:
    QToolButton* m_addText;
    QToolButton* m_addPopup;
    QActionGroup* m_alignGroup;
    QAction* m_alignCenter;
    QAction* m_alignRight;
    QAction* m_alignLeft;
    QAction* m_justify;
};

#endif
