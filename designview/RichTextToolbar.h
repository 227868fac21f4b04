#ifndef STORIOLA_DESIGNVIEW_RICHTEXTTOOLBAR_H
#define STORIOLA_DESIGNVIEW_RICHTEXTTOOLBAR_H

#include "designview/PluginWidget.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QToolBar>
#include <QVariant>

class FontSizeController;
class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSignalMapper;
class RichtextBridge;

// The native half of text styling: shows the style the page reports for the caret and sends
// every change to the page as an action code with a value map, through a RichtextBridge.
class RichTextToolbar : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    enum Action {
        RESET = 0,
        FONT_FAMILY = 1,
        FONT_SIZE = 2,
        FORMAT_BOLD = 3,
        FORMAT_ITALIC = 4,
        FORMAT_UNDERLINE = 5,
        FORMAT_FONT_COLOR = 6,
        FORMAT_LINE_HEIGHT = 7,
        FORMAT_LETTER_SPACING = 8,
        INSERT_IMAGE = 9,
        ALIGN = 10
    };
    static const int PLUGIN_ID = 2;
    static const QStringList defaultFontList;

    explicit RichTextToolbar(QWidget* parent = nullptr);
    ~RichTextToolbar() override;

    virtual void setRichtextBridge(RichtextBridge* bridge);
    bool isPluginVisible() override;
    void setPluginVisible(bool visible) override;
    int getPluginID() override;
    void clearWidget() override;

    void updateRelativeFontSize(int step);
    // The open book's page-image folder, where chosen images are copied.
    void setImagesFolder(const QString& folder) { m_imagesFolder = folder; }
    QString imagesFolder() const { return m_imagesFolder; }

    QComboBox* fontFamilyBox() const { return m_fontFamily; }
    FontSizeController* fontSizeController() const { return m_fontSize; }
    QDoubleSpinBox* lineHeightBox() const { return m_lineHeight; }
    QDoubleSpinBox* letterSpacingBox() const { return m_letterSpacing; }
    QAction* boldAction() const { return m_bold; }
    QAction* italicAction() const { return m_italic; }
    QAction* underlineAction() const { return m_underline; }
    QAction* insertImageAction() const { return m_insertImage; }
    QColor currentColor() const { return m_currentColor; }

signals:
    void updateModel(int action, const QVariantMap& values);
    void emitConsoleLog(const QVariant& message);

public slots:
    virtual void updateView(int action, const QVariant& value);
    void updateView(const QVariantMap& values);
    void addFonts(const QVariantList& fonts);

protected slots:
    virtual void actionHandler(int action);
    void fontColorChooser();
    QString getImagePath();

protected:
    // A derived toolbar that lays the controls out itself passes false.
    RichTextToolbar(QWidget* parent, bool layOut);
    void layoutControls();
    virtual void setUpSignalMapper();
    virtual void setUpSlots();
    virtual void retranslateUi();
    void changeEvent(QEvent* event) override;
    void initWidgets();
    // A CSS number of the box's value, with a dot whatever the locale.
    static QString cssNumber(const QDoubleSpinBox* box);

    QComboBox* m_fontFamily = nullptr;
    FontSizeController* m_fontSize = nullptr;
    QAction* m_bold;
    QAction* m_italic;
    QAction* m_underline;
    QAction* m_fontColor;
    QAction* m_insertImage;
    QLabel* m_lineSpacingIcon;
    QDoubleSpinBox* m_lineHeight = nullptr;
    QLabel* m_letterSpacingIcon;
    QDoubleSpinBox* m_letterSpacing = nullptr;
    QSignalMapper* m_mapper = nullptr;
    QColor m_currentColor;
    QString m_imagesFolder;
    QPointer<RichtextBridge> m_bridge;
};

#endif
