#include "tools/previewer/PreviewWindow.h"

#include "foundation/EnginePage.h"
#include "foundation/EngineText.h"
#include "foundation/EngineView.h"
#include "foundation/FileLimits.h"
#include "foundation/InterfaceLanguage.h"
#include "foundation/MarkupReader.h"
#include "foundation/PictureReader.h"
#include "foundation/PictureScaler.h"
#include "tools/QuibReader.h"
#include "tools/previewer/SourceAccess.h"
#include "tools/previewer/SourceFolder.h"

#include <QDomDocument>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebElement>
#include <QWebFrame>
#include <QWebHitTestResult>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

namespace {
const QString WINDOW_TITLE = QStringLiteral("Velbin Previewer");
// A tap target of a children's page, and the JSON that names its pop-up.
const QString TAP_TARGET_CLASS = QStringLiteral("app-mrvk-magnify");
const QString TAP_TARGET_DATA = QStringLiteral("data-app-mrvk-magnify");
// The frame of a page, as the book's pages lay it out.
const QString PAGE_FRAME = QStringLiteral("div.fs");
const QString XHTML_NAMESPACE = QStringLiteral("http://www.w3.org/1999/xhtml");
// The share of the screen's free area that the window may take.
const int SCREEN_SHARE_PERCENT = 90;

// The pixels of a CSS length given in pixels ("320px"); 0 for any other.
int pixels(const QString& length)
{
    return length.endsWith(QLatin1String("px")) ? qRound(length.chopped(2).toDouble()) : 0;
}

// How far a span of the given start and length must move to lie within [0, limit): never
// before 0, so that a span longer than the limit starts at 0.
int shiftInto(int start, int length, int limit)
{
    int shift = 0;
    if (start + length > limit)
        shift = limit - (start + length);
    if (start + shift < 0)
        shift = -start;
    return shift;
}

// The page size the package at path gives its book ("original-resolution": width x height);
// empty when it gives none or cannot be read.
QSize packagePageSize(const QString& path)
{
    QByteArray bytes;
    QDomDocument package;
    if (path.isEmpty() || !FileLimits::read(path, FileLimits::PACKAGE_BYTES, &bytes)
        || !MarkupReader::read(&package, bytes, false, FileLimits::PACKAGE_BYTES))
        return QSize();
    const QDomNodeList metas = package.elementsByTagName(QStringLiteral("meta"));
    for (int i = 0; i < metas.size(); ++i) {
        const QDomElement meta = metas.at(i).toElement();
        if (meta.attribute(QStringLiteral("name")) != QLatin1String("original-resolution"))
            continue;
        const QStringList sides = meta.attribute(QStringLiteral("content")).split(QLatin1Char('x'));
        bool wide = false;
        bool high = false;
        const QSize size(sides.value(0).toInt(&wide), sides.value(1).toInt(&high));
        return wide && high && size.isValid() ? size : QSize();
    }
    return QSize();
}

// Whether the element is the given one or lies inside it.
bool isWithin(QWebElement element, const QWebElement& outer)
{
    for (; !element.isNull(); element = element.parent()) {
        if (element == outer)
            return true;
    }
    return false;
}
} // namespace

PreviewWindow::PreviewWindow(QWidget* parent)
    : QWidget(parent)
    , m_current(-1)
    , m_fitted(false)
    , m_picture(new QLabel(this))
    , m_pageNumber(new QLabel(this))
    , m_previous(new QPushButton(tr("Previous"), this))
    , m_next(new QPushButton(tr("Next"), this))
{
    // The one door into the engine: the view's page takes only what the previewer hands it,
    // as every page is shown, and refuses every navigation of a page's own.
    m_web = new EngineView(this);
    m_access = new SourceAccess(this);
    m_web->page()->setNetworkAccessManager(m_access);
    m_web->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    m_web->setContextMenuPolicy(Qt::NoContextMenu);
    m_web->setMinimumSize(200, 200);
    m_web->hide();
    m_web->installEventFilter(this);
    connect(m_web, &QWebView::loadFinished, this, &PreviewWindow::documentLoaded);
    setWindowTitle(WINDOW_TITLE);
    setFocusPolicy(Qt::StrongFocus);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setWordWrap(true);
    // Its messages name entries of the book: shown as they are.
    m_picture->setTextFormat(Qt::PlainText);
    m_picture->setMinimumSize(200, 200);
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pageNumber->setAlignment(Qt::AlignCenter);
    m_previous->setObjectName(QStringLiteral("previousButton"));
    m_next->setObjectName(QStringLiteral("nextButton"));
    // The arrow keys turn pages: the buttons must not take them for moving the focus.
    m_previous->setFocusPolicy(Qt::NoFocus);
    m_next->setFocusPolicy(Qt::NoFocus);
    connect(m_previous, &QPushButton::clicked, this, &PreviewWindow::showPreviousPage);
    connect(m_next, &QPushButton::clicked, this, &PreviewWindow::showNextPage);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_previous);
    controls->addWidget(m_pageNumber, 1);
    controls->addWidget(m_next);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_web, 1);
    layout->addLayout(controls);
    resize(600, 800);
    updateControls();
}

PreviewWindow::~PreviewWindow()
{
    // The view's page reports its load as it goes away with this window's children, when this
    // window is no longer one.
    m_web->disconnect(this);
}

void PreviewWindow::setPictureScaler(PictureScaler* scaler)
{
    m_access->setScaler(scaler);
}

bool PreviewWindow::openBook(const QString& path)
{
    m_pages.clear();
    m_documents.clear();
    m_source.reset();
    m_access->setFolder(QString());
    m_bookPageSize = QSize();
    m_access->setPageSize(QSize());
    m_current = -1;
    m_fitted = false;
    m_reader = std::make_unique<QuibReader>(path);
    if (!m_reader->open()) {
        showMessage(tr("This book cannot be shown. %1").arg(m_reader->errorString()));
        m_reader.reset();
        return false;
    }
    const QString title = InterfaceLanguage::shownText(
        m_reader->manifest().value(QStringLiteral("title")).toString());
    setWindowTitle(title.isEmpty() ? WINDOW_TITLE : title + QStringLiteral(" - ") + WINDOW_TITLE);
    if (!m_reader->sourceEntry().isEmpty()) {
        auto source = std::make_unique<SourceFolder>();
        if (!source->unpack(*m_reader)) {
            showMessage(tr("This book cannot be shown. %1").arg(source->errorString()));
            m_reader.reset();
            return false;
        }
        m_access->setFolder(source->root());
        m_bookPageSize = packagePageSize(
            source->filePath(m_reader->manifest().value(QStringLiteral("package")).toString()));
        m_access->setPageSize(m_bookPageSize);
        m_source = std::move(source);
    }
    m_pages = m_reader->pageImages();
    for (const QJsonValue& page : m_reader->manifest().value(QStringLiteral("pages")).toArray())
        m_documents << page.toObject().value(QStringLiteral("document")).toString();
    if (m_pages.isEmpty()) {
        showMessage(tr("This book has no pages."));
        return true;
    }
    showPage(0);
    return true;
}

void PreviewWindow::showMessage(const QString& text)
{
    m_openPopup = QWebElement();
    m_openTapTarget = QWebElement();
    m_image = QImage();
    m_inlinePictures = 0;
    m_document.clear();
    m_web->hide();
    m_picture->show();
    m_picture->setPixmap(QPixmap());
    m_picture->setText(text);
    updateControls();
    fitWindowTo(QSize());
    announceReady();
}

QString PreviewWindow::pageText() const
{
    return m_document.isEmpty() ? QString() : m_web->page()->mainFrame()->toPlainText();
}

void PreviewWindow::announceReady()
{
    QTimer::singleShot(0, this, &PreviewWindow::pageReady);
}

void PreviewWindow::documentLoaded(bool ok)
{
    if (m_document.isEmpty())
        return;
    // A load that a newer page replaced ends without success: it changes nothing.
    if (ok) {
        fitWindowTo(pageSize());
        fitDocument();
    }
    emit pageReady();
}

QSize PreviewWindow::pageSize() const
{
    if (m_document.isEmpty())
        return m_image.size();
    QWebFrame* frame = m_web->page()->mainFrame();
    // The size the book gives its page frame, whatever the zoom.
    const QWebElement page = frame->findFirstElement(PAGE_FRAME);
    const QSize frameSize(
        pixels(page.styleProperty(QStringLiteral("width"), QWebElement::CascadedStyle)),
        pixels(page.styleProperty(QStringLiteral("height"), QWebElement::CascadedStyle)));
    if (!frameSize.isEmpty())
        return frameSize;
    // Else the document's own size, without the zoom it is shown at.
    return frame->contentsSize() / m_web->zoomFactor();
}

void PreviewWindow::fitWindowTo(const QSize& page)
{
    if (m_fitted)
        return;
    m_fitted = !page.isEmpty();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QSize size = this->size();
    if (!page.isEmpty()) {
        // The page's shape at the largest size that leaves the window within its share of
        // the screen, never larger than the page itself.
        const QMargins margins = layout()->contentsMargins();
        const QSize around(margins.left() + margins.right(),
            margins.top() + margins.bottom() + layout()->spacing()
                + qMax(m_previous->sizeHint().height(), m_pageNumber->sizeHint().height()));
        const QSize room = available.size() * SCREEN_SHARE_PERCENT / 100 - around;
        QSize view = page.scaled(room, Qt::KeepAspectRatio);
        if (view.width() > page.width())
            view = page;
        size = (view + around).expandedTo(minimumSizeHint());
        resize(size);
        // The children take their places now, so that the page is zoomed for the new size.
        layout()->activate();
    }
    move(available.center() - QPoint(size.width() / 2, size.height() / 2));
}

void PreviewWindow::fitDocument()
{
    const QSize page = pageSize();
    if (m_document.isEmpty() || page.isEmpty())
        return;
    // The whole page in view: fixed-layout pages are larger than the window.
    const qreal factor
        = qMin(qreal(m_web->width()) / page.width(), qreal(m_web->height()) / page.height());
    m_web->setZoomFactor(qBound(qreal(0.05), factor, qreal(1.0)));
}

QWebElement PreviewWindow::elementAt(const QPoint& position) const
{
    const QWebHitTestResult hit = m_web->page()->mainFrame()->hitTestContent(position);
    return hit.element().isNull() ? hit.enclosingBlockElement() : hit.element();
}

QWebElement PreviewWindow::elementById(const QString& id) const
{
    if (id.isEmpty())
        return QWebElement();
    // Compared as text, never put into a selector: the page comes from outside.
    for (const QWebElement& element :
        m_web->page()->mainFrame()->documentElement().findAll(QStringLiteral("[id]"))) {
        if (element.attribute(QStringLiteral("id")) == id)
            return element;
    }
    return QWebElement();
}

bool PreviewWindow::togglePopupAt(const QPoint& position)
{
    if (m_document.isEmpty())
        return false;
    QWebElement target = elementAt(position);
    while (!target.isNull() && !target.hasClass(TAP_TARGET_CLASS))
        target = target.parent();
    if (target.isNull())
        return false;
    const QJsonObject data
        = QJsonDocument::fromJson(target.attribute(TAP_TARGET_DATA).toUtf8()).object();
    QWebElement popup = elementById(data.value(QStringLiteral("targetId")).toString());
    if (popup.isNull())
        return false;
    const bool hidden = popup.styleProperty(QStringLiteral("display"), QWebElement::ComputedStyle)
        == QLatin1String("none");
    if (!hidden) {
        closePopup();
        return true;
    }
    closePopup();
    // A pop-up linked to its text box is saved empty: it shows the box's text.
    if (popup.toPlainText().trimmed().isEmpty() && popup.firstChild().isNull()) {
        const QWebElement source = elementById(data.value(QStringLiteral("sourceId")).toString());
        if (!source.isNull())
            popup.setInnerXml(source.toInnerXml());
    }
    popup.setStyleProperty(QStringLiteral("display"), QStringLiteral("block"));
    keepOnPage(popup);
    m_openPopup = popup;
    m_openTapTarget = target;
    return true;
}

void PreviewWindow::keepOnPage(QWebElement popup)
{
    // As a reading device shows it: wholly on the page, moved in from an edge it would pass.
    // Pop-ups lie on the page's frame, so their place and size, in the page's pixels whatever
    // the zoom, come from their computed style (which also lays the page out anew).
    const QSize page = pageSize();
    const auto style = [&popup](const char* name) {
        return pixels(popup.styleProperty(QString::fromLatin1(name), QWebElement::ComputedStyle));
    };
    if (page.isEmpty()
        || popup.styleProperty(QStringLiteral("position"), QWebElement::ComputedStyle)
            != QLatin1String("absolute"))
        return;
    const bool borderBox
        = popup.styleProperty(QStringLiteral("box-sizing"), QWebElement::ComputedStyle)
        == QLatin1String("border-box");
    const int width = style("width")
        + (borderBox ? 0
                     : style("padding-left") + style("padding-right") + style("border-left-width")
                    + style("border-right-width"));
    const int height = style("height")
        + (borderBox ? 0
                     : style("padding-top") + style("padding-bottom") + style("border-top-width")
                    + style("border-bottom-width"));
    const int left = style("left");
    const int top = style("top");
    const int dx = shiftInto(left, width, page.width());
    const int dy = shiftInto(top, height, page.height());
    if (dx != 0)
        popup.setStyleProperty(QStringLiteral("left"), QString::number(left + dx) + "px");
    if (dy != 0)
        popup.setStyleProperty(QStringLiteral("top"), QString::number(top + dy) + "px");
}

void PreviewWindow::closePopup()
{
    if (!m_openPopup.isNull())
        m_openPopup.setStyleProperty(QStringLiteral("display"), QStringLiteral("none"));
    m_openPopup = QWebElement();
    m_openTapTarget = QWebElement();
}

bool PreviewWindow::isPopupOpen() const
{
    return !m_openPopup.isNull();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_web && event->type() == QEvent::Resize)
        fitDocument();
    if (watched == m_web && event->type() == QEvent::MouseButtonDblClick) {
        if (togglePopupAt(static_cast<QMouseEvent*>(event)->pos()))
            return true;
    }
    // A press outside the open pop-up closes it, as a tap beside it does on a reading device;
    // its own tap target is left to the double click that toggles it.
    if (watched == m_web && event->type() == QEvent::MouseButtonPress && isPopupOpen()) {
        const QWebElement pressed = elementAt(static_cast<QMouseEvent*>(event)->pos());
        if (!isWithin(pressed, m_openPopup) && !isWithin(pressed, m_openTapTarget))
            closePopup();
    }
    return QWidget::eventFilter(watched, event);
}

QString PreviewWindow::message() const
{
    return m_picture->text();
}

QString PreviewWindow::pageNumberText() const
{
    return m_pageNumber->text();
}

void PreviewWindow::showNextPage()
{
    if (m_current + 1 < pageCount())
        showPage(m_current + 1);
}

void PreviewWindow::showPreviousPage()
{
    if (m_current > 0)
        showPage(m_current - 1);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        showNextPage();
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
    case Qt::Key_Backspace:
        showPreviousPage();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updatePicture();
}

void PreviewWindow::showPage(int index)
{
    m_inlinePictures = 0;
    m_openPopup = QWebElement();
    m_openTapTarget = QWebElement();
    m_current = index;
    m_image = loadPicture(m_pages.at(index));
    m_picture->clear();
    m_document = m_source ? m_source->filePath(m_documents.value(index)) : QString();
    QString refusal;
    const EngineDocument shown
        = m_document.isEmpty() ? EngineDocument() : pageDocument(m_document, &refusal);
    if (!refusal.isEmpty()) {
        showMessage(tr("This page is not shown: %1").arg(refusal));
        return;
    }
    if (!shown.isNull()) {
        m_picture->hide();
        m_web->show();
        m_web->setZoomFactor(1.0);
        m_inlinePictures = shown.inlinePictures();
        EnginePage::setDocument(m_web->page()->mainFrame(), shown, QUrl::fromLocalFile(m_document));
        updateControls();
        return;
    }
    // A page without a document the engine can be given is shown as its pictures.
    m_document.clear();
    m_web->hide();
    m_picture->show();
    if (m_image.isNull() && m_pages.at(index).isEmpty())
        m_picture->setText(tr("This page has no picture."));
    else if (m_image.isNull() && !m_pictureRefusal.isEmpty())
        m_picture->setText(tr("This page's picture is not shown: %1").arg(m_pictureRefusal));
    else if (m_image.isNull())
        m_picture->setText(tr("This page's picture is unreadable."));
    fitWindowTo(m_image.size());
    updatePicture();
    updateControls();
    announceReady();
}

EngineDocument PreviewWindow::pageDocument(const QString& path, QString* refusal)
{
    // Read as the program reads a page (a regular file within a page's limits, decoded as a
    // page is) and shown as the program shows one: its markup XHTML as it is, HTML made XHTML
    // by the engine's reading, as the program's save makes it; never by its address.
    QByteArray bytes;
    Refusal why;
    if (!FileLimits::readMarkup(path, FileLimits::PAGE_BYTES, &bytes, &why)) {
        *refusal = why.isNull() ? tr("it cannot be read") : why.text();
        return EngineDocument();
    }
    QString text;
    why = MarkupReader::pageText(bytes, &text);
    const EngineDocument shown
        = why.isNull() ? EngineText::shownPage(text, {}, {}, &why) : EngineDocument();
    *refusal = why.text();
    return shown;
}

// The pictures of a page side by side (two for a spread), on white.
QImage PreviewWindow::loadPicture(const QStringList& entries)
{
    m_pictureRefusal.clear();
    QList<QImage> images;
    int width = 0;
    int height = 0;
    for (const QString& entry : entries) {
        const QImage image = loadImage(entry);
        if (image.isNull())
            continue;
        images << image;
        width += image.width();
        height = qMax(height, image.height());
    }
    if (images.size() == 1)
        return images.first();
    if (images.isEmpty() || qint64(width) * height > MAX_PICTURE_PIXELS)
        return QImage();
    QImage spread(width, height, QImage::Format_RGB32);
    spread.fill(Qt::white);
    QPainter painter(&spread);
    int x = 0;
    for (const QImage& image : images) {
        painter.drawImage(x, (height - image.height()) / 2, image);
        x += image.width();
    }
    return spread;
}

QImage PreviewWindow::loadImage(const QString& entry)
{
    // Read as the program reads a book's pictures: an SVG drawing would draw what it names,
    // and a picture larger than any picture can be is not read at all.
    const QString tooLarge = PictureReader::sizeRefusal(m_reader->entrySize(entry));
    const QByteArray bytes
        = tooLarge.isEmpty() ? m_reader->readEntry(entry, FileLimits::PICTURE_BYTES) : QByteArray();
    PictureReader picture(bytes);
    // An entry that cannot be read (missing, damaged) has no reason to give.
    if (m_pictureRefusal.isEmpty())
        m_pictureRefusal = !tooLarge.isEmpty() ? tooLarge
            : bytes.isEmpty()                  ? QString()
                                               : picture.refusal();
    const QSize size = picture.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MAX_PICTURE_PIXELS)
        return QImage();
    return picture.read();
}

void PreviewWindow::updatePicture()
{
    if (m_image.isNull())
        return;
    m_picture->setPixmap(QPixmap::fromImage(
        m_image.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PreviewWindow::updateControls()
{
    const bool hasPage = m_current >= 0;
    QString number = hasPage ? tr("Page %1 of %2").arg(m_current + 1).arg(pageCount()) : QString();
    // What the page gives inline is not shown, as the program shows none: said where the
    // reader looks.
    if (hasPage && m_inlinePictures > 0)
        number += QStringLiteral(" \u2014 ")
            + tr("%n picture(s) that the page gives inline not shown", nullptr, m_inlinePictures);
    m_pageNumber->setText(number);
    m_previous->setEnabled(hasPage && m_current > 0);
    m_next->setEnabled(hasPage && m_current + 1 < pageCount());
}
