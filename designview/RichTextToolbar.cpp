/*
 * Links a rich text editor's formatting controls to a RichtextBridge. Each control is mapped
 * through a QSignalMapper to an action id. actionHandler turns the control's current value into a
 * map of CSS-style text and emits updateModel to the bridge. The bridge in turn calls updateView
 * to set the controls from the editor, supplies the font list through addFonts, and enables or
 * disables the toolbar. The font color goes through a color dialog first. Inserting an image first
 * copies the chosen file into m_imagesFolder, then sends its file address and pixel size. The
 * widgets must exist before they are laid out, mapped and connected.
 */
#include "designview/RichTextToolbar.h"

#include "designview/FontSizeController.h"
#include "designview/RichtextBridge.h"
#include "foundation/Constants.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQSettings.h"
#include "mainwindow/DialogUtils.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QSignalMapper>
#include <QUrl>

#include <algorithm>

WQ_DECLARE_LOGGER("RichTextToolbar")

const QStringList RichTextToolbar::defaultFontList = { QStringLiteral("Georgia") };

namespace {
// The icon is scaled to a height of 32 and set in a label of the given fixed size; the label is
// returned without a parent, which the caller sets.
QLabel* iconLabel(const QString& path, const QSize& size)
{
    auto* label = new QLabel;
    label->setPixmap(QPixmap(path).scaledToHeight(32, Qt::FastTransformation));
    label->setFixedSize(size);
    return label;
}
} // namespace

RichTextToolbar::RichTextToolbar(QWidget* parent)
    : RichTextToolbar(parent, true)
{ }

// With layOut false, the controls are made and connected but not added to the toolbar.
RichTextToolbar::RichTextToolbar(QWidget* parent, bool layOut)
    : QToolBar(parent)
{
    m_bold = new QAction(
        QIcon(QStringLiteral(":/icon/icons/Bold_icon.png")), QStringLiteral("Bold"), this);
    m_bold->setCheckable(true);
    m_italic = new QAction(
        QIcon(QStringLiteral(":/icon/icons/Italic_icon.png")), QStringLiteral("Italic"), this);
    m_italic->setCheckable(true);
    m_underline = new QAction(QIcon(QStringLiteral(":/icon/icons/Underline_icon.png")),
        QStringLiteral("Underline"), this);
    m_underline->setCheckable(true);
    m_fontColor = new QAction(QIcon(QStringLiteral(":/icon/icons/char_color_icon.png")),
        QStringLiteral("FontColor"), this);
    m_insertImage = new QAction(QIcon(QStringLiteral(":/icon/icons/insert_image_icon.png")),
        QStringLiteral("InsertImage"), this);
    m_lineSpacingIcon
        = iconLabel(QStringLiteral(":/icon/icons/linespacing_icon.png"), QSize(32, 32));
    m_lineSpacingIcon->setParent(this);
    m_letterSpacingIcon
        = iconLabel(QStringLiteral(":/icon/icons/letterspacing_icon.png"), QSize(26, 32));
    m_letterSpacingIcon->setParent(this);
    setObjectName(QStringLiteral("RichTextToolbar"));
    // initWidgets comes first: the mapper and the connections below use the widgets it creates.
    initWidgets();
    if (layOut)
        layoutControls();

    setUpSignalMapper();
    setUpSlots();
    retranslateUi();
    // The mapper passes the sender's action id to actionHandler.
    connect(m_mapper, &QSignalMapper::mappedInt, this, &RichTextToolbar::actionHandler);
    // Starts hidden; setPluginVisible shows it.
    hide();
    m_pluginVisible = false;
    m_pluginType = PLUGIN_TOOLBAR;
}

void RichTextToolbar::layoutControls()
{
    addSeparator();
    addWidget(m_fontFamily);
    // The font-size controller adds its own widgets to the toolbar.
    m_fontSize->layoutOnToolBar(this);
    addSeparator();
    addAction(m_bold);
    addAction(m_italic);
    addAction(m_underline);
    addAction(m_fontColor);
    addAction(m_insertImage);
    addSeparator();
    addWidget(m_lineHeight);
    addWidget(m_letterSpacing);
}

RichTextToolbar::~RichTextToolbar() = default;

void RichTextToolbar::initWidgets()
{
    m_fontFamily = new QComboBox(this);
    m_fontFamily->setEditable(false);
    m_fontSize = new FontSizeController(this);
    m_lineHeight = new QDoubleSpinBox(this);
    // The C locale keeps a dot as the decimal point, to match the text that actionHandler sends
    // and updateView parses; line height ranges from 0 to 10 and letter spacing from -10 to 10,
    // both in steps of 0.1.
    m_lineHeight->setLocale(QLocale::c());
    m_lineHeight->setRange(0, 10);
    m_lineHeight->setSingleStep(0.1);
    m_lineHeight->setDecimals(2);
    m_lineHeight->setValue(0);
    m_letterSpacing = new QDoubleSpinBox(this);
    m_letterSpacing->setLocale(QLocale::c());
    m_letterSpacing->setRange(-10, 10);
    m_letterSpacing->setSingleStep(0.1);
    m_letterSpacing->setDecimals(2);
    m_letterSpacing->setValue(0);
}

void RichTextToolbar::setUpSignalMapper()
{
    // Any earlier mapper is deleted, and its connections with it, before the mappings are made
    // again.
    delete m_mapper;
    m_mapper = new QSignalMapper(this);
    m_mapper->setMapping(m_fontFamily, FONT_FAMILY);
    m_mapper->setMapping(m_fontSize, FONT_SIZE);
    m_mapper->setMapping(m_bold, FORMAT_BOLD);
    m_mapper->setMapping(m_italic, FORMAT_ITALIC);
    m_mapper->setMapping(m_underline, FORMAT_UNDERLINE);
    m_mapper->setMapping(m_lineHeight, FORMAT_LINE_HEIGHT);
    m_mapper->setMapping(m_letterSpacing, FORMAT_LETTER_SPACING);
    m_mapper->setMapping(m_insertImage, INSERT_IMAGE);
}

void RichTextToolbar::setUpSlots()
{
    // Drops every connection from the color action, so repeated calls do not connect
    // fontColorChooser twice.
    disconnect(m_fontColor, nullptr, nullptr, nullptr);
    QSignalMapper* mapper = m_mapper;
    connect(m_fontFamily, &QComboBox::currentTextChanged, mapper,
        static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    connect(m_fontSize, &FontSizeController::fontSizeChanged, mapper,
        static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    // toggled also fires when updateView checks an action in code; the blocking in
    // updateView(const QVariantMap&) keeps that from reaching the bridge.
    for (QAction* action : { m_bold, m_italic, m_underline })
        connect(action, &QAction::toggled, mapper,
            static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    connect(m_insertImage, &QAction::triggered, mapper,
        static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    for (QDoubleSpinBox* box : { m_lineHeight, m_letterSpacing })
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), mapper,
            static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    // The color action is not mapped, because the dialog has to choose first; fontColorChooser
    // then calls actionHandler itself.
    connect(m_fontColor, &QAction::triggered, this, &RichTextToolbar::fontColorChooser);
}

void RichTextToolbar::retranslateUi()
{
    setWindowTitle(tr("Rich Text Toolbar"));
    m_fontFamily->setToolTip(tr("Font Family"));
    m_bold->setToolTip(tr("Bold"));
    m_italic->setToolTip(tr("Italic"));
    m_underline->setToolTip(tr("Underline"));
    m_fontColor->setToolTip(tr("Text Color"));
    m_insertImage->setToolTip(tr("Insert Image"));
    m_lineHeight->setToolTip(tr("Line Height"));
    m_letterSpacing->setToolTip(tr("Letter Spacing"));
}

void RichTextToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QToolBar::changeEvent(event);
}

void RichTextToolbar::setRichtextBridge(RichtextBridge* bridge)
{
    // Connections to the previous bridge are removed in both directions before the new one is
    // connected.
    if (m_bridge) {
        disconnect(m_bridge, nullptr, this, nullptr);
        disconnect(this, nullptr, m_bridge, nullptr);
    }
    m_bridge = bridge;
    if (!bridge)
        return;
    connect(bridge, &RichtextBridge::addFonts, this, &RichTextToolbar::addFonts);
    connect(bridge, &RichtextBridge::emitConsoleLog, this, &RichTextToolbar::emitConsoleLog);
    connect(bridge, QOverload<int, const QVariant&>::of(&RichtextBridge::updateView), this,
        QOverload<int, const QVariant&>::of(&RichTextToolbar::updateView));
    connect(bridge, QOverload<const QVariantMap&>::of(&RichtextBridge::updateView), this,
        QOverload<const QVariantMap&>::of(&RichTextToolbar::updateView));
    // By name, so that a derived toolbar's own enabling slot is the one reached.
    connect(bridge, SIGNAL(setEnabled(bool)), this, SLOT(setEnabled(bool)));
    connect(this, &RichTextToolbar::updateModel, bridge, &RichtextBridge::updateModel);
}

bool RichTextToolbar::isPluginVisible()
{
    return isVisible();
}

void RichTextToolbar::setPluginVisible(bool visible)
{
    setVisible(visible);
}

int RichTextToolbar::getPluginID()
{
    return PLUGIN_ID;
}

void RichTextToolbar::clearWidget() { }

// Formats with the box's decimals, so a line height of 1.2 with 2 decimals gives "1.20", and
// actionHandler sends "1.20em".
QString RichTextToolbar::cssNumber(const QDoubleSpinBox* box)
{
    return QString::number(box->value(), 'f', box->decimals());
}

void RichTextToolbar::actionHandler(int action)
{
    QVariantMap values;
    switch (action) {
    case FONT_FAMILY:
        values.insert(QStringLiteral("fontfamily"), m_fontFamily->currentText());
        break;
    case FONT_SIZE:
        // The controller's size text gets "px" appended, so a size of 14 is sent as "14px".
        values.insert(QStringLiteral("fontsize"), m_fontSize->fontSize() + QStringLiteral("px"));
        break;
    case FORMAT_BOLD:
        values.insert(QStringLiteral("bold"), m_bold->isChecked());
        break;
    case FORMAT_ITALIC:
        values.insert(QStringLiteral("italic"), m_italic->isChecked());
        break;
    case FORMAT_UNDERLINE:
        values.insert(QStringLiteral("underline"), m_underline->isChecked());
        break;
    case FORMAT_FONT_COLOR:
        values.insert(QStringLiteral("fontcolor"), m_currentColor.name());
        break;
    case FORMAT_LINE_HEIGHT:
        values.insert(QStringLiteral("lineheight"), cssNumber(m_lineHeight) + QStringLiteral("em"));
        break;
    case FORMAT_LETTER_SPACING:
        values.insert(
            QStringLiteral("letterspacing"), cssNumber(m_letterSpacing) + QStringLiteral("em"));
        break;
    case INSERT_IMAGE: {
        const QString path = getImagePath();
        // A cancelled or failed choice sends nothing.
        if (path.isEmpty())
            return;
        // Encoded once: the file URL's text is put together from its decoded path.
        values.insert(QStringLiteral("imagesrc"),
            QFileUtils::toSafePercentEncodedPath(
                QStringLiteral("file://") + QUrl::fromLocalFile(path).path(QUrl::FullyDecoded)));
        // Width and height are sent as pixel text from the loaded image; a null image gives "0px".
        const QImage image = Velbin::ImageUtils::getContentSpecificQImage(path);
        values.insert(
            QStringLiteral("width"), QString::number(image.width()) + QStringLiteral("px"));
        values.insert(
            QStringLiteral("height"), QString::number(image.height()) + QStringLiteral("px"));
        break;
    }
    default:
        break;
    }
    // Only an unknown action leaves the map empty, and then nothing is sent.
    if (!values.isEmpty())
        emit updateModel(action, values);
}

void RichTextToolbar::fontColorChooser()
{
    // The dialog opens on the current color; a cancel returns an invalid color and nothing
    // changes.
    const QColor color = QColorDialog::getColor(m_currentColor, this);
    if (!color.isValid())
        return;
    m_currentColor = color;
    actionHandler(FORMAT_FONT_COLOR);
}

// A relative step is sent under FONT_SIZE with the key "relfontsize" and no absolute size.
void RichTextToolbar::updateRelativeFontSize(int step)
{
    QVariantMap values;
    values.insert(QStringLiteral("relfontsize"), step);
    emit updateModel(FONT_SIZE, values);
}

void RichTextToolbar::updateView(const QVariantMap& values)
{
    // The toolbar's own signals are blocked, so the control changes made here still reach
    // actionHandler through the mapper, but updateModel is not emitted back to the bridge; each
    // key is an action id as text.
    const bool wasBlocked = blockSignals(true);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        updateView(it.key().toInt(), it.value());
    blockSignals(wasBlocked);
}

void RichTextToolbar::updateView(int action, const QVariant& value)
{
    switch (action) {
    case FONT_FAMILY: {
        const QString family = value.toString();
        int found = -1;
        for (int i = 0; i < m_fontFamily->count(); ++i) {
            // Matched without regard to case; when nothing matches, index -1 leaves no font
            // selected.
            if (m_fontFamily->itemText(i).compare(family, Qt::CaseInsensitive) == 0) {
                found = i;
                break;
            }
        }
        m_fontFamily->setCurrentIndex(found);
        break;
    }
    case FONT_SIZE:
        m_fontSize->setFontSize(value.toString());
        break;
    case FORMAT_BOLD:
        m_bold->setChecked(value.toBool());
        break;
    case FORMAT_ITALIC:
        m_italic->setChecked(value.toBool());
        break;
    case FORMAT_UNDERLINE:
        m_underline->setChecked(value.toBool());
        break;
    case FORMAT_FONT_COLOR:
        // A string that is not a color name gives an invalid QColor.
        m_currentColor = QColor(value.toString());
        break;
    case FORMAT_LINE_HEIGHT:
        // Parsed in the C locale; setValue clamps the result to the box's range.
        m_lineHeight->setValue(QLocale::c().toDouble(value.toString()));
        break;
    case FORMAT_LETTER_SPACING:
        m_letterSpacing->setValue(QLocale::c().toDouble(value.toString()));
        break;
    default:
        break;
    }
}

void RichTextToolbar::addFonts(const QVariantList& fonts)
{
    QStringList names;
    for (const QVariant& font : fonts) {
        const QString name = font.toString();
        if (name.isEmpty())
            continue;
        // The first letter is made upper case and the rest lower case, so "georgia" and "GEORGIA"
        // both become "Georgia" and are merged with the default by removeDuplicates.
        names << name.left(1).toUpper() + name.mid(1).toLower();
    }
    names << defaultFontList;
    names.removeDuplicates();
    // Sorted alphabetically; the first name is then selected.
    std::sort(names.begin(), names.end());
    m_fontFamily->clear();
    m_fontFamily->addItems(names);
    m_fontFamily->setCurrentIndex(0);
}

QString RichTextToolbar::getImagePath()
{
    const QString start = Velbin::Settings::WQSettings::getInstance()->getDefaultPath(
        Velbin::Settings::WQSettings::RESOURCES_DIR);
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Insert Images"), start, tr("Image Files (*jpg *.jpeg *.png *.bmp)"));
    if (chosen.isEmpty())
        return QString();
    // Device files, pipes and sockets are rejected before any copy is tried.
    const QFileInfo info(chosen);
    // Neither copied nor shown: opening a named pipe waits for a writer for ever.
    if (PathUtils::isSpecialFile(chosen)) {
        logger().warn(QStringLiteral("%1 is not a regular file; it is not inserted").arg(chosen));
        DialogUtils::plainMessage(this, QMessageBox::Warning, Velbin::APP_LONG_NAME,
            tr("Could not open %1: it is not a regular file.").arg(info.fileName()));
        return QString();
    }
    // An empty image folder goes straight to the warning below.
    const QString imagesPath = m_imagesFolder;
    if (!imagesPath.isEmpty()) {
        // A file that already lies in the image folder is used in place.
        if (info.absolutePath() == QDir(imagesPath).absolutePath())
            return chosen;
        const QString target
            = QFileUtils::getFileName(imagesPath, info.completeBaseName(), info.suffix());
        // QFile::copy does not overwrite an existing file, so when the target already exists the
        // copy fails and ends in the warning below.
        if (QFile::copy(chosen, target))
            return target;
    }
    logger().warn(QStringLiteral("Could not copy %1 into the book's image folder \"%2\"")
                      .arg(chosen, imagesPath));
    DialogUtils::plainMessage(this, QMessageBox::Warning, Velbin::APP_LONG_NAME,
        tr("The image %1 could not be copied into the book, so it was not inserted.")
            .arg(info.fileName()));
    return QString();
}
