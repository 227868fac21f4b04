#ifndef STORIOLA_MODEL_COMICPAGE_H
#define STORIOLA_MODEL_COMICPAGE_H

#include "model/ComicRegion.h"
#include "model/Page.h"
#include "model/PaneDetectionParams.h"
#include "panels/Region.h"

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QWebElement;

namespace Velbin {

class ComicPageLayout;

// A page of a comic book: its artwork with the panels that the reading device magnifies one
// after another. The panels are kept in percent of the page image, in reading order once
// sorted; they are found by panel detection on the prepared page image or set by the panel
// editor. The markup is made and read by the page's ComicPageLayout.
class ComicPage : public Page
{
    Q_OBJECT

public:
    // A new page for an image still to come; it starts dirty.
    ComicPage(const QString& imageFolder, const QString& htmlPath, const QString& name,
        FixedLayoutBook* book);
    // A page of a saved book, for its XHTML file.
    ComicPage(const QString& htmlPath, const QString& name, FixedLayoutBook* book);
    ~ComicPage() override;

    // Also tells in the log when it replaces the page stylesheet.
    void setCreatedStyleSheet(const QString& styleSheet) override;
    QString getName() const override;

    ComicPageLayout* comicLayout() const;

    // The number of panels in the saved markup; -1 while unknown.
    bool hasPanes() const;
    int paneCount() const;
    void setPaneCount(int count);
    bool isWQCreatedPage() const;

    Comic::PaneDetectionParams getPaneDetectionParams() const;
    void setPaneDetectionParams(const Comic::PaneDetectionParams& params);

    QList<ComicRegion> regions() const;
    // Replaces the panels as they are; sorted or not stays as it was.
    void setRegions(const QList<ComicRegion>& newRegions);
    bool areRegionsSorted() const;
    // Puts the panels in reading order, once until the next detection.
    void sortRegions();
    static bool compareRegions(const ComicRegion& first, const ComicRegion& second);
    static QList<ComicRegion> convertToComicRegions(
        const std::vector<RegionDetection::Region>& detected, const QSize& imageSize);
    // Runs panel detection on the prepared page image with the page's parameters and
    // replaces the panels. Safe on a detection thread while the GUI thread waits for it.
    // False when detection could not run (the image was not prepared in time, or its
    // preparation failed); the panels are then unchanged.
    bool findAndSortRegions();

    // The percentage of the middle of a pixel, so that it maps back to that same pixel.
    static double getPixelPerfectPercentage(int pixel, int total);
    // Halves go away from zero.
    static int round(double value);
    static double recomputePixelPerfectPercentage(double percentage, int total);

    // The panel's tap target, in percent of the page.
    QString getActiveRegionStyle(const ComicRegion& region) const;
    // The window that shows the panel magnified, and the enlarged image inside it.
    void getRegionMagnificationStyle(
        const ComicRegion& region, QString& containerStyle, QString& imageStyle) const;
    // The magnification window of a panel in percent of the page (left, top, width, height):
    // centred on the panel, kept inside the page, and the factor it enlarges by.
    static QRectF magnificationWindow(const ComicRegion& region, double* factor);

    // Readies a loaded page for the comic editor: scripts, book stylesheets, and the page
    // stylesheet as an editable style element.
    void modifyForDesignMode(QWebElement& document);
    void addCreatedStyleSheetAsStyle(QWebElement& head);

private:
    void setUp(const QString& htmlPath);

    QList<ComicRegion> m_regions;
    int m_paneCount;
    Comic::PaneDetectionParams m_detectionParams;
    bool m_regionsSorted;
};

} // namespace Velbin

#endif
