#ifndef STORIOLA_PANELS_PANELTOOLBAR_H
#define STORIOLA_PANELS_PANELTOOLBAR_H

#include "designview/PluginWidget.h"

#include <QRect>
#include <QToolBar>
#include <QVariantMap>

class QIntValidator;
class QLabel;
class QLineEdit;

// Shows the selected panel's rectangle (x, y, width, height in pixels of the design frame's
// document) and sends the values the author types, when they stay inside the page's artwork.
class PanelToolBar : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    explicit PanelToolBar(QWidget* parent = nullptr);

    void setBoundaries(const QRect& boundaries);
    QRect getBoundaries() const { return m_boundaries; }

    bool isPluginVisible() override;
    void setPluginVisible(bool visible) override;
    int getPluginID() override;
    void clearWidget() override;

signals:
    void panelRectChanged(int x, int y, int w, int h);

public slots:
    void activateToolBar(QVariant sourceId, QVariant isTarget, QVariantMap positionMap);
    void updateBoundaries();
    void reset();

protected slots:
    void panelRectEdited();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    bool lastActionChecked() const;

    QLabel* m_titleLabel;
    QLabel* m_xLabel;
    QLabel* m_yLabel;
    QLabel* m_widthLabel;
    QLabel* m_heightLabel;
    QLineEdit* m_xEdit;
    QLineEdit* m_yEdit;
    QLineEdit* m_widthEdit;
    QLineEdit* m_heightEdit;
    QIntValidator* m_xValidator;
    QIntValidator* m_yValidator;
    QIntValidator* m_widthValidator;
    QIntValidator* m_heightValidator;
    QRect m_boundaries;
    int m_lastX = -1;
    int m_lastY = -1;
    int m_lastWidth = -1;
    int m_lastHeight = -1;
};

#endif
