#include "panels/RegionDetector.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdint>
#include <deque>
#include <exception>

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
// spreads rightwards (direction +1), from the right edge leftwards (direction -1). Every
// pixel is compared with the one background mean, not with the pixel it was reached from.
void growRegion(const cv::Mat& grey, cv::Mat& mask, std::deque<cv::Point>& queue, double mean,
    int direction, int tolerance)
{
    const cv::Point steps[] = { cv::Point(0, 1), cv::Point(direction, 1), cv::Point(direction, 0),
        cv::Point(direction, -1), cv::Point(0, -1) };
    while (!queue.empty()) {
        const cv::Point point = queue.front();
        queue.pop_front();
        for (const cv::Point& step : steps) {
            const cv::Point next = point + step;
            if (next.x < 0 || next.y < 0 || next.x >= grey.cols || next.y >= grey.rows)
                continue;
            uchar& maskPixel = mask.at<uchar>(next);
            if (maskPixel != 0)
                continue;
            if (!(std::fabs(grey.at<uchar>(next) - mean) < tolerance))
                continue;
            maskPixel = BACKGROUND;
            queue.push_back(next);
        }
    }
}

// The background mask (255 inside the background) grown from the top corner of one side.
// The seed belongs to the background whatever its grey.
cv::Mat createBackgroundRegion(const cv::Mat& grey, bool leftSide, double mean, int tolerance)
{
    cv::Mat mask = cv::Mat::zeros(grey.size(), CV_8UC1);
    const cv::Point seed(leftSide ? 0 : grey.cols - 1, 0);
    mask.at<uchar>(seed) = BACKGROUND;
    std::deque<cv::Point> queue { seed };
    growRegion(grey, mask, queue, mean, leftSide ? 1 : -1, tolerance);
    return mask;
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

// The part of the image inside the margins, or an empty image when the margins leave
// nothing (or reach outside the image).
cv::Mat clipMarginsFromImage(const cv::Mat& image, int right, int left, int top, int bottom)
{
    if (right < 0 || left < 0 || top < 0 || bottom < 0)
        return cv::Mat();
    const std::int64_t width = std::int64_t(image.cols) - right - left;
    const std::int64_t height = std::int64_t(image.rows) - top - bottom;
    if (width <= 0 || height <= 0)
        return cv::Mat();
    return image(cv::Rect(left, top, int(width), int(height))).clone();
}

// A copy of the image with a band of the colour on its right.
cv::Mat drawBandOnRightOfImage(const cv::Mat& image, const cv::Scalar& colour, int bandWidth)
{
    cv::Mat banded(image.rows, image.cols + bandWidth, image.type(), colour);
    image.copyTo(banded(cv::Rect(0, 0, image.cols, image.rows)));
    return banded;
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
        cv::Mat image = clipMarginsFromImage(
            loaded, m_rightMargin, m_leftMargin, m_topMargin, m_bottomMargin);
        if (image.cols < EDGE_STRIP_WIDTH || image.rows < EDGE_STRIP_WIDTH)
            return regions;

        const bool colourGiven = red >= 0 && green >= 0 && blue >= 0;
        if (colourGiven)
            image = drawBandOnRightOfImage(image, cv::Scalar(blue, green, red), BAND_WIDTH);

        cv::Mat grey;
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);

        const double leftMean = meanOfColumns(grey, 0);
        const double rightMean = meanOfColumns(grey, grey.cols - EDGE_STRIP_WIDTH);
        const bool leftSide = !colourGiven && !(rightMean > leftMean);
        const double mean = leftSide ? leftMean : rightMean;

        cv::Mat mask = createBackgroundRegion(grey, leftSide, mean, BACKGROUND_TOLERANCE);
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
