#include "panels/RegionDetector.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <vector>

namespace {

// Width of the strip of the given background colour added on the right of the page: the
// background region is grown from it, so it decides what counts as gutter.
const int BAND_WIDTH = 10;
// Columns at each edge of the page whose mean grey tells which edge is gutter; the page
// needs at least that many pixels either way.
const int EDGE_STRIP_WIDTH = 5;
// Grey levels a pixel may differ from the background's mean and still be background.
const int BACKGROUND_TOLERANCE = 30;
// Closing gaps of up to a few pixels in the gutters (dilations, then as many erosions).
const int CLOSING_ITERATIONS = 5;
const int FRAME_THICKNESS = 3;
// The contour of a panel runs over the gutter just outside it: the panel's left and top
// edges are moved this far inwards, its right and bottom edges stay.
const int EDGE_INSET = 5;
const double POLYGON_ACCURACY = 0.02;
// Shapes smaller than one sixty-fourth of the page are specks, not panels.
const double MIN_AREA_FRACTION = 0.015625;
const uchar BACKGROUND = 255;

// The flood never steps back towards the side it started from: from the left edge it
// spreads rightwards (direction +1), from the right edge leftwards (direction -1), to the
// pixels above, below and beside in that direction. Every pixel is compared with the one
// background mean, not with the pixel it was reached from. Since the flood never turns back,
// it is grown one column at a time, in its direction: a pixel of the next column is entered
// from any of the three pixels beside it, and the flood then runs up and down its column
// through every pixel near enough to the mean. The seed (the top pixel of the first column)
// belongs to the background whatever its grey.
//
// A column's grey is not needed once the column is done, so the mask (255 inside the
// background) takes the grey image's place: no page-sized buffer is added.
void growBackgroundRegion(cv::Mat& greyToMask, bool leftSide, double mean, int tolerance)
{
    uchar near[256];
    for (int level = 0; level < 256; ++level)
        near[level] = std::fabs(level - mean) < tolerance ? BACKGROUND : 0;
    const int count = greyToMask.cols;
    const int length = greyToMask.rows;
    const std::size_t stride = greyToMask.step1();
    std::vector<uchar> open(static_cast<std::size_t>(length));
    std::vector<uchar> out(static_cast<std::size_t>(length));
    std::vector<uchar> previous(static_cast<std::size_t>(length), 0);
    const int direction = leftSide ? 1 : -1;
    int column = leftSide ? 0 : count - 1;
    bool first = true;
    for (; column >= 0 && column < count; column += direction) {
        uchar* pixel = greyToMask.ptr<uchar>(0) + column;
        for (int y = 0; y < length; ++y)
            open[std::size_t(y)] = near[pixel[std::size_t(y) * stride]];
        if (first) {
            std::fill(out.begin(), out.end(), uchar(0));
            out[0] = BACKGROUND;
            first = false;
        } else {
            // Entered from the pixel beside it, or the ones diagonally above and below.
            const uchar* p = previous.data();
            out[0] = open[0] & (p[0] | (length > 1 ? p[1] : 0));
            for (int y = 1; y + 1 < length; ++y)
                out[std::size_t(y)] = open[std::size_t(y)] & (p[y - 1] | p[y] | p[y + 1]);
            if (length > 1)
                out[std::size_t(length - 1)]
                    = open[std::size_t(length - 1)] & (p[length - 2] | p[length - 1]);
        }
        // Then down the column and up it.
        uchar any = out[0];
        for (std::size_t y = 1; y < std::size_t(length); ++y) {
            out[y] |= out[y - 1] & open[y];
            any |= out[y];
        }
        for (int y = length - 2; y >= 0; --y)
            out[std::size_t(y)] |= out[std::size_t(y) + 1] & open[std::size_t(y)];
        for (int y = 0; y < length; ++y)
            pixel[std::size_t(y) * stride] = out[std::size_t(y)];
        previous.swap(out);
        // A column the flood did not reach ends it: the columns after it stay outside.
        if (!any)
            break;
    }
    for (column += direction; column >= 0 && column < count; column += direction) {
        uchar* pixel = greyToMask.ptr<uchar>(0) + column;
        for (int y = 0; y < length; ++y)
            pixel[std::size_t(y) * stride] = 0;
    }
}

double meanOfColumns(const cv::Mat& grey, int firstColumn)
{
    const cv::Mat strip = grey.colRange(firstColumn, firstColumn + EDGE_STRIP_WIDTH);
    return cv::sum(strip)[0] / (double(EDGE_STRIP_WIDTH) * grey.rows);
}

// The whole border of the mask becomes background, so that every panel is a hole in it.
void drawFrame(cv::Mat& mask)
{
    const cv::Point topLeft(0, 0);
    const cv::Point topRight(mask.cols - 1, 0);
    const cv::Point bottomRight(mask.cols - 1, mask.rows - 1);
    const cv::Point bottomLeft(0, mask.rows - 1);
    const cv::Scalar white(BACKGROUND);
    cv::line(mask, topLeft, topRight, white, FRAME_THICKNESS, cv::LINE_8);
    cv::line(mask, topRight, bottomRight, white, FRAME_THICKNESS, cv::LINE_8);
    cv::line(mask, bottomRight, bottomLeft, white, FRAME_THICKNESS, cv::LINE_8);
    cv::line(mask, topLeft, bottomLeft, white, FRAME_THICKNESS, cv::LINE_8);
}

void closeGaps(cv::Mat& mask)
{
    const cv::Point anchor(1, 1);
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3), anchor);
    cv::morphologyEx(mask, mask, cv::MORPH_DILATE, element, anchor, CLOSING_ITERATIONS);
    cv::morphologyEx(mask, mask, cv::MORPH_ERODE, element, anchor, CLOSING_ITERATIONS);
}

// Bounding rectangles of the holes of panel size in the mask, in the order the contour
// search lists them.
std::vector<cv::Rect> panelRectangles(const cv::Mat& mask)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);

    // 64-bit: the product of a large page's sides does not fit an int.
    const std::int64_t maxArea = std::int64_t(mask.rows - 3) * std::int64_t(mask.cols - 3);
    const double minArea = double(maxArea) * MIN_AREA_FRACTION;
    std::vector<cv::Rect> rectangles;
    std::vector<cv::Point> polygon;
    for (const std::vector<cv::Point>& contour : contours) {
        const double accuracy = POLYGON_ACCURACY * cv::arcLength(contour, true);
        cv::approxPolyDP(contour, polygon, accuracy, true);
        const double area = cv::contourArea(polygon, false);
        if (double(maxArea) > area && area > minArea)
            rectangles.push_back(cv::boundingRect(polygon));
    }
    return rectangles;
}

} // namespace

namespace RegionDetection {
namespace {

// The part of the image inside the margins (a view, not a copy), or an empty image when the
// margins leave nothing (or reach outside the image).
cv::Mat clipMarginsFromImage(const cv::Mat& image, int right, int left, int top, int bottom)
{
    if (right < 0 || left < 0 || top < 0 || bottom < 0)
        return cv::Mat();
    const std::int64_t width = std::int64_t(image.cols) - right - left;
    const std::int64_t height = std::int64_t(image.rows) - top - bottom;
    if (width <= 0 || height <= 0)
        return cv::Mat();
    return image(cv::Rect(left, top, int(width), int(height)));
}

// The grey of the image, with a band of the colour's grey on its right when bandWidth is
// above 0. The image is converted straight into its place beside the band.
cv::Mat greyWithBand(const cv::Mat& image, const cv::Scalar& colour, int bandWidth)
{
    cv::Mat grey(image.rows, image.cols + bandWidth, CV_8UC1);
    cv::Mat picture = grey(cv::Rect(0, 0, image.cols, image.rows));
    cv::cvtColor(image, picture, cv::COLOR_BGR2GRAY);
    if (bandWidth > 0) {
        // The band's grey as the conversion gives it for the colour.
        const cv::Mat colourBand(1, bandWidth, CV_8UC3, colour);
        cv::Mat bandGrey;
        cv::cvtColor(colourBand, bandGrey, cv::COLOR_BGR2GRAY);
        grey(cv::Rect(image.cols, 0, bandWidth, image.rows)).setTo(bandGrey.at<uchar>(0));
    }
    return grey;
}

} // namespace

RegionDetector::RegionDetector()
    : m_rightMargin(0)
    , m_leftMargin(0)
    , m_topMargin(0)
    , m_bottomMargin(0)
{ }

RegionDetector::~RegionDetector() = default;

void RegionDetector::setMargins(int right, int left, int top, int bottom)
{
    m_rightMargin = right;
    m_leftMargin = left;
    m_topMargin = top;
    m_bottomMargin = bottom;
}

std::vector<Region> RegionDetector::getRegions(
    const std::string& imagePath, int red, int green, int blue) const
{
    std::vector<Region> regions;
    // The image decoder refuses some files by throwing (a page beyond its pixel limit, for
    // one), and a huge page may exhaust memory: such a page has no panels.
    try {
        const cv::Mat loaded
            = cv::imread(imagePath, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION);
        if (loaded.empty() || loaded.type() != CV_8UC3)
            return regions;
        const cv::Mat image = clipMarginsFromImage(
            loaded, m_rightMargin, m_leftMargin, m_topMargin, m_bottomMargin);
        if (image.cols < EDGE_STRIP_WIDTH || image.rows < EDGE_STRIP_WIDTH)
            return regions;

        const bool colourGiven = red >= 0 && green >= 0 && blue >= 0;
        cv::Mat grey
            = greyWithBand(image, cv::Scalar(blue, green, red), colourGiven ? BAND_WIDTH : 0);

        const double leftMean = meanOfColumns(grey, 0);
        const double rightMean = meanOfColumns(grey, grey.cols - EDGE_STRIP_WIDTH);
        const bool leftSide = !colourGiven && !(rightMean > leftMean);
        const double mean = leftSide ? leftMean : rightMean;

        cv::Mat mask = grey;
        growBackgroundRegion(mask, leftSide, mean, BACKGROUND_TOLERANCE);
        closeGaps(mask);
        drawFrame(mask);

        const std::vector<cv::Rect> rectangles = panelRectangles(mask);
        for (std::size_t i = 0; i < rectangles.size(); ++i) {
            const cv::Rect& rectangle = rectangles[i];
            Region region;
            region.x = rectangle.x + EDGE_INSET + m_leftMargin;
            region.y = rectangle.y + EDGE_INSET + m_topMargin;
            region.width = rectangle.width - EDGE_INSET;
            region.height = rectangle.height - EDGE_INSET;
            region.index = int(i);
            regions.push_back(region);
        }
    } catch (const std::exception&) {
        regions.clear();
    }
    return regions;
}

} // namespace RegionDetection
