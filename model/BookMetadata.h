#ifndef STORIOLA_MODEL_BOOKMETADATA_H
#define STORIOLA_MODEL_BOOKMETADATA_H

#include "foundation/BookEnums.h"
#include "model/CoverImage.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <functional>

class QImage;

namespace Velbin {

// Everything that describes one book: its Dublin Core fields, the fixed-layout settings, the
// cover and table of contents and the history of the tools that wrote it. A plain value,
// copied wherever it travels.
class BookMetadata
{
public:
    BookMetadata();

    static QString getOrientationString(BookOrientation orientation);
    static QString getLayoutTypeString(LayoutType layoutType);
    static QString getStartSideString(StartSide startSide);
    static QString getBookPrimaryWritingModeString(BookPrimaryWritingMode mode);
    // The conversions from package strings ignore letter case and fall back quietly.
    static BookOrientation getOrientationFromString(const QString& text);
    static LayoutType getLayoutTypeFromString(const QString& text);
    static StartSide getStartSideFromString(const QString& text);
    static BookPrimaryWritingMode getPrimaryWritingModeFromString(const QString& text);
    static QString getBookTypeString(BookType type);

    // The stamp this program leaves in the pages and the package it writes.
    static QString getCreatorPrefix();
    static QString getCreatorWithVersion();

    PageTurnDirection getPageTurnDirection() const;
    PanelMovementDirection getPanelMovementDirection() const;
    void setPageTurnDirection(PageTurnDirection direction);
    void setPanelMovementDirection(PanelMovementDirection direction);

    bool isTocCopied() const;
    bool isCoverCopied() const;

    // Keeps every foreign source and one stamp of this program, the current one, last.
    QString getUpdatedSource();
    // Both copy into the folder of the package file. copyToc returns false, and leaves the
    // record as it was, when the table of contents could not be copied; a file it uses whose
    // copy is cut short as the page loads, after it returns, is told to report.
    bool copyToc(const QString& opfPath, const std::function<void(const QString&)>& report = {});
    void copyCover(const QString& opfPath);
    bool scaleImage(const QString& sourcePath, const QString& targetPath);
    bool fitToSizeAndSave(
        const QImage& image, qint64 limit, QImage& out, const QString& targetPath);

    static const QString ORIENTATION_PORTRAIT_STR;
    static const QString ORIENTATION_LANDSCAPE_STR;
    static const QString ORIENTATION_NONE_STR;
    static const QString BOOKLAYOUT_NONE_STR;
    static const QString BOOKLAYOUT_SINGLEPAGE_STR;
    static const QString BOOKLAYOUT_DOUBLEPAGESPREAD_STR;
    static const QString STARTSIDE_LEFT_STR;
    static const QString STARTSIDE_RIGHT_STR;
    static const QString WRITINGMODE_HORIZONTAL_LR_STR;
    static const QString WRITINGMODE_HORIZONTAL_RL_STR;
    static const QString WRITINGMODE_VERTICAL_LR_STR;
    static const QString WRITINGMODE_VERTICAL_RL_STR;

    QString title;
    QString author;
    QString publisher;
    QString language;
    QString source;
    qint32 originalWidth;
    qint32 originalHeight;
    BookOrientation orientation;
    CoverImage cover;
    BookType bookType;
    QString tocPath;
    QString folderPath;
    BookPrimaryWritingMode writingMode;
    LayoutType layoutType;
    StartSide startSide;
    QColor borderColor;
    qint32 borderWidth;
    bool hdImages;
    bool tocCopied;
    bool coverCopied;
};

} // namespace Velbin

#endif
