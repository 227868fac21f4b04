#ifndef STORIOLA_FOUNDATION_CONSTANTS_H
#define STORIOLA_FOUNDATION_CONSTANTS_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Named values shared by the whole program. They are built during static initialisation
// and never change; no static object of the program reads them before main.
namespace Velbin {

extern const QString APP_LONG_NAME;
extern const QString APP_DIR_PRE;
extern const QStringList EXCLUDED_FORMATS;
extern const QStringList EXCLUDED_STYLE_PROPS;
extern const QString DATE_FORMAT;
extern const QString WQ_PREFIX;
extern const QString PREFIX_CSS;
extern const QString WQ_PDF_2_PPM_DPI;
extern const QString PDF_EXTENSION;

namespace DefaultFonts {
extern const QString Georgia;
extern const QString Ceacillia;
extern const QString Lucida;
} // namespace DefaultFonts

namespace BookTypeString {
extern const QString ChildrensBook;
extern const QString ComicBook;
} // namespace BookTypeString

namespace StyleUnits {
extern const QString UNIT_PX;
extern const QString UNIT_EM;
} // namespace StyleUnits

// Folder and file names inside a book folder.
extern const QString WQ_DEFAULT_DIR_HTML;
extern const QString WQ_DEFAULT_DIR_FONTS;
extern const QString WQ_DEFAULT_DIR_IMAGES;
extern const QString WQ_DEFAULT_DIR_SCALED_IMAGES;
extern const QString WQ_DEFAULT_FILE_OPF;
extern const QString WQ_DEFAULT_FILE_FONTS;
extern const QString WQ_DEFAULT_FILE_TEMPLATE;
extern const QString WQ_DEFAULT_NCX_FILE_NAME;
extern const QString WQ_DEFAULT_TOC_FILE_NAME;
extern const QString WQ_DEFAULT_COVER_IMAGE;

// Defaults of the book's own package entries.
extern const QString WQ_DEFAULT_BORDER_COLOR;
extern const QString WQ_DEFAULT_BORDER_WIDTH;
extern const QString WQ_DEFAULT_HD_IMAGE;

// Placeholders of the embedded templates.
extern const QString WQ_TEMPLATE_BORDER_COLOR;
extern const QString WQ_TEMPLATE_BORDER_WIDTH;
extern const QString ZT9_NEW_DEVICE_WIDTH;
extern const QString ZT9_NEW_DEVICE_HEIGHT;
extern const QString ZT9_WEBKIT_BORDER_IMAGE;
extern const QString ZT9_FRAME_PATH;
extern const QString ZT9_FRAME_WIDTH;
extern const QString ZT9_FRAME_HEIGHT;
extern const QString ZT9_TOP_MARGIN;
extern const QString ZT9_LEFT_MARGIN;

// Device modes.
extern const QStringList WQ_DEVICE_MODES;
extern const QStringList FFV1_DEVICE_MODES;
extern const QStringList FFV2_DEVICE_MODES;
extern const QString CORVEX_DEVICE;
extern const QString VELMORA_DEVICE;

// Names of package metadata entries.
namespace OPFMetadata {
extern const QString METADATA_TITLE;
extern const QString METADATA_LANGUAGE;
extern const QString METADATA_AUTHOR;
extern const QString METADATA_PUBLISHER;
extern const QString METADATA_ORIENTATION_LOCK;
extern const QString METADATA_PRIMARY_WRITING_MODE;
extern const QString METADATA_ORIGINAL_RESOLUTION;
extern const QString METADATA_FIXED_LAYOUT;
extern const QString METADATA_REGION_MAG;
extern const QString METADATA_BOOK_TYPE;
extern const QString METADATA_ZERO_GUTTER;
extern const QString METADATA_ZERO_MARGIN;
extern const QString WQ_METADATA_GENERATOR;
extern const QString WQ_METADATA_SOURCE;
extern const QString WQ_METADATA_BORDER_COLOR;
extern const QString WQ_METADATA_BORDER_WIDTH;
extern const QString WQ_METADATA_HD_IMAGE;
extern const QString WQ_METADATA_LAYOUT_TYPE;
extern const QString WQ_METADATA_START_SIDE;
} // namespace OPFMetadata

// Language code to English language name. The names are source texts of the translation
// context WQ_LANG_CONTEXT, in which the language lists show them.
QMap<QString, QString> wqLangMapValues();
extern const QMap<QString, QString> WQ_LANG_MAP;
extern const char* const WQ_LANG_CONTEXT;

// Built-in window layouts per book kind and the keys of the stored ones (group "Layout").
extern const QByteArray DEFAULT_COMIC_LAYOUT_GEOMETRY;
extern const QByteArray DEFAULT_COMIC_LAYOUT_STATE;
extern const QByteArray DEFAULT_KIDSBOOK_LAYOUT_GEOMETRY;
extern const QByteArray DEFAULT_KIDSBOOK_LAYOUT_STATE;
extern const QByteArray DEFAULT_MANGA_LAYOUT_GEOMETRY;
extern const QByteArray DEFAULT_MANGA_LAYOUT_STATE;
extern const QString COMIC_GEOMETRY;
extern const QString COMIC_STATE;
extern const QString COMIC_MD5_HASH;
extern const QString KIDS_GEOMETRY;
extern const QString KIDS_STATE;
extern const QString KIDS_BOOK_MD5_HASH;
extern const QString MANGA_GEOMETRY;
extern const QString MANGA_STATE;
extern const QString MANGA_MD5_HASH;

} // namespace Velbin

#endif
