/*
 * Holds a book's settings. Enum values turn into the strings below and back; the way back ignores
 * case and falls to a default for unknown text. writingMode packs two directions into one number,
 * read and set through the quotient and remainder by 2. getUpdatedSource adds this tool's stamp to
 * the source history. copyToc and copyCover bring the table of contents and the cover into the
 * package's folder; the cover goes through scaleImage and fitToSizeAndSave, which save it, measure
 * the file, and scale it again when it breaks the size or side limits of its book type.
 */
#include "model/BookMetadata.h"

#include "foundation/AreaReducer.h"
#include "foundation/Constants.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <algorithm>

WQ_DECLARE_LOGGER("FixedLayoutBook.BookMetadata")

namespace Velbin {

// The *FromString parsers compare against these ignoring case; the none, start-left and
// horizontal-lr values are also their fallbacks.
const QString BookMetadata::ORIENTATION_PORTRAIT_STR = QStringLiteral("portrait");
const QString BookMetadata::ORIENTATION_LANDSCAPE_STR = QStringLiteral("landscape");
const QString BookMetadata::ORIENTATION_NONE_STR = QStringLiteral("none");
const QString BookMetadata::BOOKLAYOUT_NONE_STR = QStringLiteral("none");
const QString BookMetadata::BOOKLAYOUT_SINGLEPAGE_STR = QStringLiteral("singlepage");
const QString BookMetadata::BOOKLAYOUT_DOUBLEPAGESPREAD_STR = QStringLiteral("doublepagespread");
const QString BookMetadata::STARTSIDE_LEFT_STR = QStringLiteral("start-left");
const QString BookMetadata::STARTSIDE_RIGHT_STR = QStringLiteral("start-right");
const QString BookMetadata::WRITINGMODE_HORIZONTAL_LR_STR = QStringLiteral("horizontal-lr");
const QString BookMetadata::WRITINGMODE_HORIZONTAL_RL_STR = QStringLiteral("horizontal-rl");
const QString BookMetadata::WRITINGMODE_VERTICAL_LR_STR = QStringLiteral("vertical-lr");
const QString BookMetadata::WRITINGMODE_VERTICAL_RL_STR = QStringLiteral("vertical-rl");

namespace {

// Joined with "/" by getCreatorWithVersion into the stamp; getUpdatedSource finds this tool's
// earlier stamps by the prefix alone.
const QString CREATOR_PREFIX = QStringLiteral("QTRV");
const QString CREATOR_VERSION = QStringLiteral("1.003");
const QString CREATOR_BUILD = QStringLiteral("baebfe4");
const QString CREATOR_PLATFORM = QStringLiteral("mac");
// Separates the stamps in the source history.
const QChar SOURCE_SEPARATOR = QLatin1Char('#');

// The size guideline of the device family for a cover.
const qint64 KIDS_OR_HD_LIMIT = 4194304;
// The file-size limit in bytes for the cover of any other book without hdImages.
const qint64 DEFAULT_LIMIT = 819200;
// The reduction ratio divides by limit times this: a 6,000,000-byte file against the 4,194,304
// limit gives 6,000,000 / 5,452,595.2, about 1.10.
const double REDUCTION_MARGIN = 1.3;
// The side above which a box is divided down; it is also handed to the loader in scaleImage.
const int LONGEST_SIDE = 1920;
const int MINIMUM_WIDTH = 400;
// A reduced box this narrow or narrower is replaced whole by REDUCED_BOX, which can be larger than
// the image.
const int NARROW_BOX_WIDTH = 1199;
const QSize REDUCED_BOX(1200, 1920);

bool equalsIgnoringCase(const QString& text, const QString& value)
{
    return text.compare(value, Qt::CaseInsensitive) == 0;
}

qint64 fileSize(const QString& path)
{
    return QFileInfo(path).size();
}

// Both sides divided by the same ratio, rounded half away from zero.
QSize divided(const QSize& size, double ratio)
{
    // For example, 3000x2000 divided by 1.5625 gives 1920x1280.
    return QSize(qRound(size.width() / ratio), qRound(size.height() / ratio));
}

// The box a cover is fitted into, from its size and the size of its first saved file.
QSize reducedBox(const QSize& imageSize, qint64 savedSize, qint64 limit)
{
    // Worked example: a 1600x2400 image saved at 6,000,000 bytes against 4,194,304 is divided by
    // about 1.10 to 1454x2181. That is kept because it is wider than 1199, then divided by
    // 2181/1920 to 1280x1920, since the image is taller than 1920.
    QSize box = imageSize;
    if (savedSize >= limit) {
        // Between limit and limit*1.3 bytes the ratio is below 1, so the box grows: a 1800x1900
        // image at exactly the limit gives 2340x2470, which the last test below brings to
        // 1920x2027.
        box = divided(imageSize, savedSize / (limit * REDUCTION_MARGIN));
        if (box.width() <= NARROW_BOX_WIDTH)
            box = REDUCED_BOX;
    }
    // The test looks at the image, not at the box: a reduced box may be enlarged again.
    if (imageSize.width() > LONGEST_SIDE || imageSize.height() > LONGEST_SIDE)
        box = divided(box, std::max(box.width(), box.height()) / double(LONGEST_SIDE));
    // Only when both sides exceed 1920 is the shorter side brought down to 1920.
    if (box.width() > LONGEST_SIDE && box.height() > LONGEST_SIDE)
        box = divided(box, std::min(box.width(), box.height()) / double(LONGEST_SIDE));
    return box;
}

} // namespace

// tocCopied and coverCopied start true, so copyToc and copyCover do nothing until a caller sets
// them false along with a path.
BookMetadata::BookMetadata()
    : originalWidth(1200)
    , originalHeight(1920)
    , orientation(ORIENTATION_PORTRAIT)
    , bookType(COMIC_BOOK)
    , writingMode(WRITINGMODE_HORIZONTAL_LR)
    , layoutType(BOOKLAYOUT_NONE)
    , startSide(STARTSIDE_LEFT)
    , borderColor(Qt::black)
    , borderWidth(WQ_DEFAULT_BORDER_WIDTH.toInt())
    , hdImages(false)
    , tocCopied(true)
    , coverCopied(true)
{ }

QString BookMetadata::getOrientationString(BookOrientation orientation)
{
    switch (orientation) {
    case ORIENTATION_PORTRAIT:
        return ORIENTATION_PORTRAIT_STR;
    case ORIENTATION_LANDSCAPE:
        return ORIENTATION_LANDSCAPE_STR;
    default:
        return ORIENTATION_NONE_STR;
    }
}

QString BookMetadata::getLayoutTypeString(LayoutType layoutType)
{
    switch (layoutType) {
    case BOOKLAYOUT_SINGLEPAGE:
        return BOOKLAYOUT_SINGLEPAGE_STR;
    case BOOKLAYOUT_DOUBLEPAGESPREAD:
        return BOOKLAYOUT_DOUBLEPAGESPREAD_STR;
    default:
        return BOOKLAYOUT_NONE_STR;
    }
}

QString BookMetadata::getStartSideString(StartSide startSide)
{
    return startSide == STARTSIDE_RIGHT ? STARTSIDE_RIGHT_STR : STARTSIDE_LEFT_STR;
}

QString BookMetadata::getBookPrimaryWritingModeString(BookPrimaryWritingMode mode)
{
    switch (mode) {
    case WRITINGMODE_HORIZONTAL_RL:
        return WRITINGMODE_HORIZONTAL_RL_STR;
    case WRITINGMODE_VERTICAL_LR:
        return WRITINGMODE_VERTICAL_LR_STR;
    case WRITINGMODE_VERTICAL_RL:
        return WRITINGMODE_VERTICAL_RL_STR;
    default:
        return WRITINGMODE_HORIZONTAL_LR_STR;
    }
}

BookOrientation BookMetadata::getOrientationFromString(const QString& text)
{
    if (equalsIgnoringCase(text, ORIENTATION_PORTRAIT_STR))
        return ORIENTATION_PORTRAIT;
    if (equalsIgnoringCase(text, ORIENTATION_LANDSCAPE_STR))
        return ORIENTATION_LANDSCAPE;
    return ORIENTATION_NONE;
}

LayoutType BookMetadata::getLayoutTypeFromString(const QString& text)
{
    if (equalsIgnoringCase(text, BOOKLAYOUT_SINGLEPAGE_STR))
        return BOOKLAYOUT_SINGLEPAGE;
    if (equalsIgnoringCase(text, BOOKLAYOUT_DOUBLEPAGESPREAD_STR))
        return BOOKLAYOUT_DOUBLEPAGESPREAD;
    return BOOKLAYOUT_NONE;
}

StartSide BookMetadata::getStartSideFromString(const QString& text)
{
    return equalsIgnoringCase(text, STARTSIDE_RIGHT_STR) ? STARTSIDE_RIGHT : STARTSIDE_LEFT;
}

BookPrimaryWritingMode BookMetadata::getPrimaryWritingModeFromString(const QString& text)
{
    if (equalsIgnoringCase(text, WRITINGMODE_HORIZONTAL_RL_STR))
        return WRITINGMODE_HORIZONTAL_RL;
    if (equalsIgnoringCase(text, WRITINGMODE_VERTICAL_LR_STR))
        return WRITINGMODE_VERTICAL_LR;
    if (equalsIgnoringCase(text, WRITINGMODE_VERTICAL_RL_STR))
        return WRITINGMODE_VERTICAL_RL;
    return WRITINGMODE_HORIZONTAL_LR;
}

// Comic and manga books share one label; the texts are translated in the "QObject" context.
QString BookMetadata::getBookTypeString(BookType type)
{
    switch (type) {
    case COMIC_BOOK:
    case MANGA_BOOK:
        return QCoreApplication::translate("QObject", "Comic Book");
    case KIDS_BOOK:
        return QCoreApplication::translate("QObject", "Kids' Book");
    default:
        return QCoreApplication::translate("QObject", "Book");
    }
}

QString BookMetadata::getCreatorPrefix()
{
    return CREATOR_PREFIX;
}

QString BookMetadata::getCreatorWithVersion()
{
    return QStringList { CREATOR_PREFIX, CREATOR_VERSION, CREATOR_BUILD, CREATOR_PLATFORM }.join(
        QLatin1Char('/'));
}

// writingMode is read as direction*2+turn: its remainder by 2 is the page turn and its quotient
// the panel movement, so a value of 3 gives turn 1 and movement 1.
PageTurnDirection BookMetadata::getPageTurnDirection() const
{
    return static_cast<PageTurnDirection>(writingMode % 2);
}

PanelMovementDirection BookMetadata::getPanelMovementDirection() const
{
    return static_cast<PanelMovementDirection>(writingMode / 2);
}

// Each setter rebuilds writingMode and keeps the other half: with writingMode 3,
// setPageTurnDirection(0) gives 2.
void BookMetadata::setPageTurnDirection(PageTurnDirection direction)
{
    writingMode = static_cast<BookPrimaryWritingMode>(getPanelMovementDirection() * 2 + direction);
}

void BookMetadata::setPanelMovementDirection(PanelMovementDirection direction)
{
    writingMode = static_cast<BookPrimaryWritingMode>(direction * 2 + getPageTurnDirection());
}

bool BookMetadata::isTocCopied() const
{
    return tocCopied;
}

bool BookMetadata::isCoverCopied() const
{
    return coverCopied;
}

// Examples, with S as the stamp: an empty source gives S; "Other 1.0" gives "Other 1.0#S";
// "A#QTRV/old#B" gives "A#B#S", dropping this tool's earlier stamps and any empty pieces. The
// member source is replaced by the result as well.
QString BookMetadata::getUpdatedSource()
{
    const QString stamp = getCreatorWithVersion();
    logger().info(QStringLiteral("Previous source was ") + source);
    logger().info(QStringLiteral("Current stamp is ") + stamp);
    QString updated;
    if (source.isEmpty()) {
        updated = stamp;
    } else if (!source.contains(CREATOR_PREFIX, Qt::CaseSensitive)) {
        // Written by another tool: kept whole, even where it holds the separator.
        updated = source + SOURCE_SEPARATOR + stamp;
    } else {
        const QStringList pieces = source.split(SOURCE_SEPARATOR, Qt::SkipEmptyParts);
        for (const QString& piece : pieces) {
            if (!piece.contains(CREATOR_PREFIX, Qt::CaseSensitive))
                updated += piece + SOURCE_SEPARATOR;
        }
        updated += stamp;
    }
    source = updated;
    return updated;
}

bool BookMetadata::copyToc(
    const QString& opfPath, const std::function<void(const QString&)>& report)
{
    // Nothing to copy counts as success.
    if (tocCopied || tocPath.isEmpty())
        return true;
    const QString folder = QFileInfo(opfPath).absolutePath();
    const QString name = QFileInfo(tocPath).fileName();
    // A file that already lies where the copy would go is the book's own.
    const QString source = QFileInfo(tocPath).canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, so a missing tocPath is never
    // in place and is left to the copy to handle.
    const bool inPlace
        = !source.isEmpty() && source == QFileInfo(QDir(folder), name).canonicalFilePath();
    if (!inPlace && !QFileUtils::copyHtmlWithDependencies(tocPath, QDir(folder), name, report)) {
        // The book would otherwise point at a table of contents it does not hold.
        logger().error(QStringLiteral("Table of contents %1 could not be copied into %2")
                           .arg(tocPath, folder));
        return false;
    }
    // After a copy or an in-place match the path is a bare name, relative to the package's folder.
    // On failure, tocPath and tocCopied stay as they were.
    tocPath = name;
    tocCopied = true;
    return true;
}

void BookMetadata::copyCover(const QString& opfPath)
{
    const QString coverPath = cover.getCoverPath();
    if (coverCopied || coverPath.isEmpty())
        return;
    const QString folder = QFileInfo(opfPath).absolutePath();
    // The target name is built from the folder, the default cover name and the output format
    // chosen for the source.
    const QString format = ImageUtils::getOutputImageFormat(coverPath);
    const QString target
        = QFileInfo(QFileUtils::getFileName(folder, WQ_DEFAULT_COVER_IMAGE, format))
              .absoluteFilePath();
    // A missing source leaves coverCopied false and the cover path unchanged.
    if (!QFileInfo::exists(coverPath)) {
        logger().error(QStringLiteral("Image file given for scaling does not exist"));
        return;
    }
    // On success the cover path becomes the absolute target in the book's folder.
    coverCopied = scaleImage(coverPath, target);
    if (coverCopied)
        cover.setCoverPath(target);
}

bool BookMetadata::scaleImage(const QString& sourcePath, const QString& targetPath)
{
    logger().info(QStringLiteral("Scaling the image"));
    // Written next: a rendered PDF page of grey levels (a text's cover) stays in them.
    const QImage image = ImageUtils::getContentSpecificScaledQImage(
        sourcePath, LONGEST_SIDE, AreaReducer::Result::GreyWhereGrey);
    if (image.isNull()) {
        logger().error(QStringLiteral("Image failed to load for pane detection"));
        return false;
    }
    // Kids' books and HD images get the larger limit.
    const qint64 limit = bookType == KIDS_BOOK || hdImages ? KIDS_OR_HD_LIMIT : DEFAULT_LIMIT;
    QImage out;
    // Success here rests on out alone, not on the size check that fitToSizeAndSave returns.
    fitToSizeAndSave(image, limit, out, targetPath);
    if (out.isNull()) {
        logger().error(QStringLiteral("Image scaling failed!"));
        return false;
    }
    return true;
}

bool BookMetadata::fitToSizeAndSave(
    const QImage& image, qint64 limit, QImage& out, const QString& targetPath)
{
    if (image.isNull()) {
        logger().error(QStringLiteral("Image is corrupted"));
        return false;
    }
    // The image is saved once unchanged so the file's size can be measured against the limit.
    if (!ImageUtils::saveImage(image, targetPath)) {
        logger().error(QStringLiteral("Failed to save scaled image"));
        return false;
    }
    const qint64 savedSize = fileSize(targetPath);
    const int width = image.width();
    const int height = image.height();
    // The image is kept as it is when the file is under the limit, the width lies in 401..1920 and
    // the height is at most 1920.
    if (savedSize < limit && width > MINIMUM_WIDTH && width <= LONGEST_SIDE
        && height <= LONGEST_SIDE) {
        logger().info(
            QStringLiteral("Scaling not done for %1, since the image meets the guidelines.")
                .arg(targetPath));
        out = image;
        return true;
    }
    // Scaled as the picture in 32-bit RGB is, whatever form it came in.
    const QImage source = image.format() == QImage::Format_Grayscale8
        ? image.convertToFormat(QImage::Format_RGB32)
        : image;
    // Under the limit with both sides below 1920, the width must be at most 400, so the image is
    // fitted into 400x400; for example, 200x300 grows to 267x400. Any other case goes through
    // reducedBox.
    if (savedSize < limit && width < LONGEST_SIDE && height < LONGEST_SIDE) {
        logger().info(
            QStringLiteral("Minimum width not satisfied. Scaling the image %1").arg(targetPath));
        out = source.scaled(
            MINIMUM_WIDTH, MINIMUM_WIDTH, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else {
        out = source.scaled(reducedBox(source.size(), savedSize, limit), Qt::KeepAspectRatio,
            Qt::SmoothTransformation);
    }
    if (!ImageUtils::saveImage(out, targetPath)) {
        logger().error(QStringLiteral("Failed to save scaled image"));
        return false;
    }
    // True only when the final file is within the limit; out holds the scaled image even when this
    // is false.
    return limit >= fileSize(targetPath);
}

} // namespace Velbin
