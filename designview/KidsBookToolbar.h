#ifndef STORIOLA_DESIGNVIEW_KIDSBOOKTOOLBAR_H
#define STORIOLA_DESIGNVIEW_KIDSBOOKTOOLBAR_H

#include "designview/RichTextToolbar.h"

class QActionGroup;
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
