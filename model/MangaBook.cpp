/*
 * Builds new manga books and reopens saved ones on top of FixedLayoutBook. The folder constructor
 * stores the folder and metadata, then sets up paths, values and comic-book OPF metadata. It adds
 * a region-magnification entry set to false, reads the HD-images flag and creates navigation. The
 * path constructor hands the package file to readExisting. Saving stamps the manga type into the
 * metadata before the book metadata is written, and every page the book creates is a MangaPage.
 */
#include "model/MangaBook.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "model/MangaPage.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"

#include <QFileInfo>
#include <QMap>

// The manga book shares the comic book's log name.
WQ_DECLARE_LOGGER("FixedLayoutBook.ComicBook")

namespace Velbin {

namespace {
const QString META_TAG = QStringLiteral("meta");
const QString TRUE_TEXT = QStringLiteral("true");
const QString FALSE_TEXT = QStringLiteral("false");
} // namespace

MangaBook::MangaBook(const BookMetadata& bookMetadata, const QString& folder)
{
    bookFolder = folder;
    logger().info(QStringLiteral("Creating manga book "));
    logger().debug(bookMetadata.title);
    logger().debug(folder);
    metadata = bookMetadata;
    pages.clear();
    setUpFoldersAndFilePath();
    initValues();
    // The package is built with the comic-book type string; the manga type reaches the metadata
    // only in prepareSave.
    setupOPFMetadata(BookTypeString::ComicBook);
    // The device moves over a manga page in virtual panels: no panel is magnified.
    QMap<QString, QString> regionMagnification;
    regionMagnification.insert(QStringLiteral("name"), OPFMetadata::METADATA_REGION_MAG);
    regionMagnification.insert(QStringLiteral("content"), FALSE_TEXT);
    opfDocument->setMetadata(META_TAG, QString(), regionMagnification);
    // setWQMetadata reads opfDocument, so it has to run after the package metadata is set up.
    setWQMetadata();
    setUpBookLogger();
    createNavigation();
}

MangaBook::MangaBook(const QString& path)
    : FixedLayoutBook(path)
{
    readExisting(path);
}

void MangaBook::beginReadingExisting(const QString& path)
{
    logger().info(QStringLiteral("Opening manga book"));
    logger().debug(path);
}

void MangaBook::prepareSave()
{
    logger().info(QStringLiteral("Generating manga book OPF..."));
    // Set just before the metadata is saved, so the saved book records MANGA_BOOK whatever type
    // string its package was built with.
    metadata.bookType = getType();
    saveBookMetadata();
}

BookType MangaBook::getType() const
{
    return MANGA_BOOK;
}

Page* MangaBook::createPage(const QString& htmlPath, const QString& title)
{
    logger().info(QStringLiteral("Adding page"));
    logger().debug(htmlPath);
    return new MangaPage(htmlPath, title, this);
}

QString MangaBook::getPageTitle(const QString& label, int index)
{
    // A labelled page gets an empty title; an unlabelled one is numbered from one, so index 0
    // fills the prefix with 1.
    if (!label.isEmpty())
        return QString();
    return s_pageTitlePrefix.arg(index + 1);
}

bool MangaBook::updateStyleSheet()
{
    return true;
}

void MangaBook::setWQMetadata()
{
    QString hdImages = opfDocument->getMetadata(OPFMetadata::WQ_METADATA_HD_IMAGE, true);
    // A missing entry falls back to WQ_DEFAULT_HD_IMAGE.
    if (hdImages.isEmpty())
        hdImages = WQ_DEFAULT_HD_IMAGE;
    // The comparison is exact and case-sensitive: only "true" turns the flag on, so "True" or
    // "false" leave it off.
    metadata.hdImages = hdImages == TRUE_TEXT;
}

} // namespace Velbin
