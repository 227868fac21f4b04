/*
 * Adds a comic book's own steps to FixedLayoutBook. A new book sets up its folders, package
 * metadata, book log, template stylesheet and navigation, in that order; an opened book is read
 * through readExisting. Saving writes the border colour and width into the package, then stages
 * the template stylesheet with the pages. The stylesheet is filled in from the metadata's border.
 * Panel detection settings given to the book pass to each comic page that does not override them.
 */
#include "model/ComicBook.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "model/BookSave.h"
#include "model/ComicPage.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"

#include <QFileInfo>

WQ_DECLARE_LOGGER("FixedLayoutBook.ComicBook")

namespace Velbin {

namespace {
const QString TEMPLATE_RESOURCE = QStringLiteral(":/css/css/template-style.css");
}

ComicBook::ComicBook(const BookMetadata& bookMetadata, const QString& folder)
{
    // The order matters: tellPageSize in setUpFoldersAndFilePath reads the metadata's resolution,
    // and setupOPFMetadata needs the opfPath set there. setWQMetadata, setUpBookLogger and
    // createNavigation need the package it creates, and updateStyleSheet writes the
    // templateCSSPath that initValues sets.
    bookFolder = folder;
    logger().info(QStringLiteral("Creating comic book "));
    logger().debug(bookMetadata.title);
    logger().debug(folder);
    metadata = bookMetadata;
    pages.clear();
    setUpFoldersAndFilePath();
    initValues();
    setupOPFMetadata(BookTypeString::ComicBook);
    // The border, HD image flag, layout type and start side are taken from the new package or its
    // defaults, replacing what bookMetadata held.
    setWQMetadata();
    setUpBookLogger();
    // Written after setWQMetadata, so the template shows the border the book now holds.
    updateStyleSheet();
    createNavigation();
}

ComicBook::ComicBook(const QString& path)
    : FixedLayoutBook(path)
{
    readExisting(path);
}

void ComicBook::beginReadingExisting(const QString& path)
{
    logger().info(QStringLiteral("Opening comic book"));
    logger().debug(path);
}

void ComicBook::prepareSave()
{
    logger().info(QStringLiteral("Generating comic book OPF..."));
    saveBookMetadata();
    saveBorderMetadata();
}

// A stylesheet that would be refused on reading, or that cannot be staged, marks the save as
// failed through save.fail, with the message the author is shown.
bool ComicBook::stageOwnFiles(BookSave& save)
{
    const QByteArray styleSheet = templateStyleSheet();
    const QString tooLarge = QFileUtils::styleSheetRefusal(styleSheet);
    if (!tooLarge.isEmpty()) {
        save.fail(tr("The book's stylesheet was not saved, because the program would not read "
                     "it again: %1")
                      .arg(tooLarge));
        return false;
    }
    if (save.stage(templateCSSPath, styleSheet))
        return true;
    save.fail(tr("The book's stylesheet could not be saved; the book keeps its unsaved changes"));
    return false;
}

BookType ComicBook::getType() const
{
    return COMIC_BOOK;
}

Page* ComicBook::createPage(const QString& htmlPath, const QString& title)
{
    logger().info(QStringLiteral("Adding page"));
    logger().debug(htmlPath);
    return new ComicPage(htmlPath, title, this);
}

// A page that already has a label keeps it, since the empty result leaves the label unchanged.
// Otherwise the title numbers from one: index 0 gives "Page-1".
QString ComicBook::getPageTitle(const QString& label, int index)
{
    if (!label.isEmpty())
        return QString();
    return s_pageTitlePrefix.arg(index + 1);
}

void ComicBook::setPaneDetectionParams(const Comic::PaneDetectionParams& params)
{
    m_paneDetectionParams = params;
    // Pages of other types fail the cast and are skipped; pages whose own settings override the
    // book's keep them.
    for (Page* page : qAsConst(pages)) {
        auto* comicPage = qobject_cast<ComicPage*>(page);
        if (comicPage && !comicPage->getPaneDetectionParams().overrideBookSetting)
            comicPage->setPaneDetectionParams(m_paneDetectionParams);
    }
}

Comic::PaneDetectionParams ComicBook::getPaneDetectionParams() const
{
    return m_paneDetectionParams;
}

bool ComicBook::updateStyleSheet()
{
    logger().info(QStringLiteral("Saving stylesheet"));
    logger().debug(templateCSSPath);
    // Written to disk at once, not staged with a save; false when the write fails.
    return QFileUtils::writeStyleSheet(templateCSSPath, templateStyleSheet(), bookFolder);
}

QByteArray ComicBook::templateStyleSheet() const
{
    return templateStyleSheetBytes(TEMPLATE_RESOURCE);
}

} // namespace Velbin
