#ifndef STORIOLA_DESIGNVIEW_TEXTDETECTION_H
#define STORIOLA_DESIGNVIEW_TEXTDETECTION_H

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QWebElement;
class QWebFrame;
class QWidget;

namespace Velbin {
class KidsBookPage;
}

// Text detection for a tap target of a children's book page: the artwork as the design frame
// shows it is cut at the tap target, turned grey and recognised; the author reviews the text,
// which then becomes the tap target's pop-up text.
class TextDetection
{
    Q_DECLARE_TR_FUNCTIONS(TextDetection)

public:
    // One artwork image and the view rectangle its element takes in the design frame.
    struct Artwork
    {
        QString path;
        QRect viewRect;
    };

    // A view rectangle at artwork scale: each length v becomes 2·v/zoom.
    static QRect toArtwork(const QRect& viewRect, double zoom);
    // The design frame's artwork drawn as the frame shows it: a white canvas of the frame's
    // artwork size with each image scaled (aspect ratio ignored, no smoothing) onto its rect.
    static QImage compose(const QList<Artwork>& artworks, const QSize& frameViewSize, double zoom);
    // The pop-up element of a tap target's content element; null for none.
    static QWebElement popupOf(const QWebElement& target);
    // The rectangle of the image in grey, g = (11·red + 16·green + 5·blue) >> 5.
    static QImage grey(const QImage& region);

    // The whole run for the current edit element of the design frame, a tap target: the
    // recogniser works on a worker under a busy dialog whose Cancel stops it. Tells the
    // author about a failure (a cancel needs no word); the pop-up changes only when the
    // author accepts the text. True when the pop-up was changed.
    static bool detect(
        QWebFrame* designFrame, Velbin::KidsBookPage* page, double zoom, QWidget* parent);
};

#endif
