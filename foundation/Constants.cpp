/*
 * Defines the program-wide values the header declares: names, a book folder's folder and file
 * names, template placeholders, device lists, package metadata names, a language map, and the
 * built-in window layouts with their settings keys. Some values are built from others defined
 * earlier in this file, such as PREFIX_CSS from WQ_PREFIX and the device lists from the device
 * names. Objects in one file are initialised in the order they are defined, so each such value
 * must stay below the ones it uses.
 */
#include "foundation/Constants.h"

namespace Velbin {

const QString APP_LONG_NAME = QStringLiteral("Storiola");
const QString APP_DIR_PRE = QStringLiteral("qtrv-");
// Formats that neither the web views nor the reading device draw: a page picture in one of
// them is always made into a converted copy.
const QStringList EXCLUDED_FORMATS
    = { QStringLiteral("ppm"), QStringLiteral("tif"), QStringLiteral("tiff") };
const QStringList EXCLUDED_STYLE_PROPS = { QStringLiteral("background-color") };
// Year, month and day at fixed widths, so dates formatted this way sort as strings in date order.
const QString DATE_FORMAT = QStringLiteral("yyyy-MM-dd");
const QString WQ_PREFIX = QStringLiteral("mrvk-wq-");
// This gives "mrvk-wq-style-". It must stay after WQ_PREFIX, which has to hold its value before
// this line runs.
const QString PREFIX_CSS = WQ_PREFIX + QStringLiteral("style-");
// A resolution held as text, not as a number.
const QString WQ_PDF_2_PPM_DPI = QStringLiteral("300");
// Held without the leading dot.
const QString PDF_EXTENSION = QStringLiteral("pdf");

namespace DefaultFonts {
const QString Georgia = QStringLiteral("Georgia");
const QString Ceacillia = QStringLiteral("Ceacillia");
const QString Lucida = QStringLiteral("Lucida");
} // namespace DefaultFonts

namespace BookTypeString {
const QString ChildrensBook = QStringLiteral("children");
const QString ComicBook = QStringLiteral("comic");
} // namespace BookTypeString

namespace StyleUnits {
// CSS unit suffixes, written after a number as in "12px" or "1.5em".
const QString UNIT_PX = QStringLiteral("px");
const QString UNIT_EM = QStringLiteral("em");
} // namespace StyleUnits

const QString WQ_DEFAULT_DIR_HTML = QStringLiteral("html");
const QString WQ_DEFAULT_DIR_FONTS = QStringLiteral("fonts");
const QString WQ_DEFAULT_DIR_IMAGES = QStringLiteral("images");
const QString WQ_DEFAULT_DIR_SCALED_IMAGES = QStringLiteral("scaled-images");
// The file names below are plain names, not paths, and are used inside the folders above.
const QString WQ_DEFAULT_FILE_OPF = QStringLiteral("content.opf");
// Built from PREFIX_CSS, this gives "mrvk-wq-style-fonts.css". The template file below likewise
// becomes "mrvk-wq-style-template.css".
const QString WQ_DEFAULT_FILE_FONTS = PREFIX_CSS + QStringLiteral("fonts.css");
const QString WQ_DEFAULT_FILE_TEMPLATE = PREFIX_CSS + QStringLiteral("template.css");
const QString WQ_DEFAULT_NCX_FILE_NAME = QStringLiteral("toc.ncx");
const QString WQ_DEFAULT_TOC_FILE_NAME = QStringLiteral("toc");
const QString WQ_DEFAULT_COVER_IMAGE = QStringLiteral("cover-image");

// Every default here is text: the width is the string "3" and the flag the string "false", so a
// caller that needs a number or a boolean must convert it.
const QString WQ_DEFAULT_BORDER_COLOR = QStringLiteral("#000000");
const QString WQ_DEFAULT_BORDER_WIDTH = QStringLiteral("3");
const QString WQ_DEFAULT_HD_IMAGE = QStringLiteral("false");

// Each placeholder is wrapped in "%%", a pair that ordinary CSS does not write, so finding the
// token in a template text does not catch the stylesheet's own text.
const QString WQ_TEMPLATE_BORDER_COLOR = QStringLiteral("%%wq-border-color%%");
const QString WQ_TEMPLATE_BORDER_WIDTH = QStringLiteral("%%wq-border-width%%");
const QString ZT9_NEW_DEVICE_WIDTH = QStringLiteral("%%zt9-new-device-width%%");
const QString ZT9_NEW_DEVICE_HEIGHT = QStringLiteral("%%zt9-new-device-height%%");
const QString ZT9_WEBKIT_BORDER_IMAGE = QStringLiteral("%%zt9-webkit-border-image%%");
const QString ZT9_FRAME_PATH = QStringLiteral("%%zt9-frame-path%%");
const QString ZT9_FRAME_WIDTH = QStringLiteral("%%zt9-frame-width%%");
const QString ZT9_FRAME_HEIGHT = QStringLiteral("%%zt9-frame-height%%");
const QString ZT9_TOP_MARGIN = QStringLiteral("%%zt9-top-margin%%");
const QString ZT9_LEFT_MARGIN = QStringLiteral("%%zt9-left-margin%%");

const QString CORVEX_DEVICE = QStringLiteral("Velbin Corvex");
const QString VELMORA_DEVICE = QStringLiteral("Velbin Velmora");
// Both device names must be defined above these lists. WQ and FFV1 hold both devices in the same
// order, while FFV2 holds only VELMORA_DEVICE.
const QStringList WQ_DEVICE_MODES = { CORVEX_DEVICE, VELMORA_DEVICE };
const QStringList FFV1_DEVICE_MODES = { CORVEX_DEVICE, VELMORA_DEVICE };
const QStringList FFV2_DEVICE_MODES = { VELMORA_DEVICE };

namespace OPFMetadata {
// Names with "dc:" are Dublin Core elements of the package metadata; the others are written
// without a prefix.
const QString METADATA_TITLE = QStringLiteral("dc:title");
const QString METADATA_LANGUAGE = QStringLiteral("dc:language");
const QString METADATA_AUTHOR = QStringLiteral("dc:creator");
const QString METADATA_PUBLISHER = QStringLiteral("dc:publisher");
const QString METADATA_ORIENTATION_LOCK = QStringLiteral("orientation-lock");
const QString METADATA_PRIMARY_WRITING_MODE = QStringLiteral("primary-writing-mode");
const QString METADATA_ORIGINAL_RESOLUTION = QStringLiteral("original-resolution");
const QString METADATA_FIXED_LAYOUT = QStringLiteral("fixed-layout");
const QString METADATA_REGION_MAG = QStringLiteral("region-mag");
const QString METADATA_BOOK_TYPE = QStringLiteral("book-type");
const QString METADATA_ZERO_GUTTER = QStringLiteral("zero-gutter");
const QString METADATA_ZERO_MARGIN = QStringLiteral("zero-margin");
const QString WQ_METADATA_GENERATOR = QStringLiteral("generator");
const QString WQ_METADATA_SOURCE = QStringLiteral("dc:source");
const QString WQ_METADATA_BORDER_COLOR = QStringLiteral("wq-border-color");
const QString WQ_METADATA_BORDER_WIDTH = QStringLiteral("wq-border-width");
const QString WQ_METADATA_HD_IMAGE = QStringLiteral("wq-hd-images");
const QString WQ_METADATA_LAYOUT_TYPE = QStringLiteral("wq-layout-type");
const QString WQ_METADATA_START_SIDE = QStringLiteral("wq-start-side");
} // namespace OPFMetadata

// QT_TRANSLATE_NOOP only marks each name for the translation tools and gives the English text back
// unchanged. The map therefore holds English, and a name is translated where it is shown, in the
// context named by WQ_LANG_CONTEXT.
QMap<QString, QString> wqLangMapValues()
{
    QMap<QString, QString> map;
    // Each row is a code and its name, both as UTF-8 bytes. Names such as "Bokmål Norwegian" and
    // "Provençal" keep their letters only while this file is saved in UTF-8.
    const char* const entries[][2] = {
        { "en", QT_TRANSLATE_NOOP("LanguageNames", "English") },
        { "de", QT_TRANSLATE_NOOP("LanguageNames", "German") },
        { "fr", QT_TRANSLATE_NOOP("LanguageNames", "French") },
        { "it", QT_TRANSLATE_NOOP("LanguageNames", "Italian") },
        { "es", QT_TRANSLATE_NOOP("LanguageNames", "Spanish") },
        { "zh", QT_TRANSLATE_NOOP("LanguageNames", "Chinese") },
        { "ja", QT_TRANSLATE_NOOP("LanguageNames", "Japanese") },
        { "pt", QT_TRANSLATE_NOOP("LanguageNames", "Portuguese") },
        { "ru", QT_TRANSLATE_NOOP("LanguageNames", "Russian") },
        { "af", QT_TRANSLATE_NOOP("LanguageNames", "Afrikaans") },
        { "gsw", QT_TRANSLATE_NOOP("LanguageNames", "Alsatian") },
        { "nb", QT_TRANSLATE_NOOP("LanguageNames", "Bokmål Norwegian") },
        { "br", QT_TRANSLATE_NOOP("LanguageNames", "Breton") },
        { "kw", QT_TRANSLATE_NOOP("LanguageNames", "Cornish") },
        { "co", QT_TRANSLATE_NOOP("LanguageNames", "Corsican") },
        { "da", QT_TRANSLATE_NOOP("LanguageNames", "Danish") },
        { "nl", QT_TRANSLATE_NOOP("LanguageNames", "Dutch") },
        { "fi", QT_TRANSLATE_NOOP("LanguageNames", "Finnish") },
        { "fy", QT_TRANSLATE_NOOP("LanguageNames", "Frisian") },
        { "frr", QT_TRANSLATE_NOOP("LanguageNames", "Northern Frisian") },
        { "frs", QT_TRANSLATE_NOOP("LanguageNames", "Eastern Frisian") },
        { "ga", QT_TRANSLATE_NOOP("LanguageNames", "Irish") },
        { "lb", QT_TRANSLATE_NOOP("LanguageNames", "Luxembourgish") },
        { "gv", QT_TRANSLATE_NOOP("LanguageNames", "Manx") },
        { "no", QT_TRANSLATE_NOOP("LanguageNames", "Norwegian") },
        { "nn", QT_TRANSLATE_NOOP("LanguageNames", "Nynorsk Norwegian") },
        { "frp", QT_TRANSLATE_NOOP("LanguageNames", "Provençal") },
        { "rm", QT_TRANSLATE_NOOP("LanguageNames", "Romansh") },
        { "sco", QT_TRANSLATE_NOOP("LanguageNames", "Scots") },
        { "gd", QT_TRANSLATE_NOOP("LanguageNames", "Scottish Gaelic") },
        { "sv", QT_TRANSLATE_NOOP("LanguageNames", "Swedish") },
        { "is", QT_TRANSLATE_NOOP("LanguageNames", "Icelandic") },
        { "cy-GB", QT_TRANSLATE_NOOP("LanguageNames", "Welsh") },
    };
    // The 33 rows have 33 distinct codes, so insert never replaces an entry. QMap keeps its keys
    // sorted, so the map iterates by code ("af", "br", "co", "cy-GB", ...), not in the order of
    // the table.
    for (const auto& entry : entries)
        map.insert(QString::fromUtf8(entry[0]), QString::fromUtf8(entry[1]));
    return map;
}

// Filled during static initialisation by calling the function above, which needs nothing but Qt.
const QMap<QString, QString> WQ_LANG_MAP = wqLangMapValues();
// Must equal the context string written in every QT_TRANSLATE_NOOP above, or the names would find
// no translation.
const char* const WQ_LANG_CONTEXT = "LanguageNames";

// Window layouts: the geometries in the toolkit's geometry format 1.0 (no screen width, so
// they restore on screens of any size), the states made with saveState(0) on a window arranged
// as the defaults say: page manager on the left, font, panel and image managers on the
// right, properties and console at the bottom, the toolbars of each book kind on top.
static QByteArray fromBase64(const char* text)
{
    // Runs during static initialisation. Nothing here checks the decoded bytes, so a wrongly
    // edited string shows up only when a window is restored from it.
    return QByteArray::fromBase64(QByteArray(text));
}

const QByteArray DEFAULT_COMIC_LAYOUT_GEOMETRY
    = fromBase64("AdnQywABAAAAAAFAAAAA2gAABhUAAAPjAAABQAAAAPAAAAUnAAAD4wAAAAACAA==");
const QByteArray DEFAULT_KIDSBOOK_LAYOUT_GEOMETRY
    = fromBase64("AdnQywABAAAAAAFAAAAA2gAABj8AAAOmAAABQAAAAPAAAAUnAAADpQAAAAACAA==");
// A copy of the comic geometry, which must be defined above this line; if it were defined later,
// this would copy an array that is still empty.
const QByteArray DEFAULT_MANGA_LAYOUT_GEOMETRY = DEFAULT_COMIC_LAYOUT_GEOMETRY;
// Adjacent string literals join into one base64 text, so a line may end in the middle of a
// four-character group. Manga shares the comic geometry but has a state of its own.
const QByteArray DEFAULT_COMIC_LAYOUT_STATE = fromBase64(
    "AAAA/wAAAAD9AAAAAwAAAAAAAAFOAAAC0PwCAAAAAfsAAAAWAEIAbwBvAGsATQBhAG4AYQBnAGUAcgEAAAAkAAAC"
    "0AAAABcA////AAAAAQAAAQAAAAKs/AIAAAAC+wAAACoARgBvAG4AdABNAGEAbgBhAGcAZQByAEQAbwBjAGsAVwBp"
    "AGQAZwBlAHQAAAAASAAAAMUAAAAXAP////wAAAETAAAB4QAAAAAA////+v////8CAAAAAvsAAAAgAFAAYQBuAGUA"
    "bABNAGEAbgBhAGcAZQByAEQAbwBjAGsAAAAAAP////8AAAAXAP////sAAAAYAEkAbQBhAGcAZQBNAGEAbgBhAGcA"
    "ZQByAAAAAAD/////AAAAFwD///8AAAADAAACfAAAAKr8AQAAAAL7AAAAHABQAHIAbwBwAGUAcgB0AGkAZQBzAEQA"
    "bwBjAGsAAAABVAAAATsAAAA+AP////sAAAAWAEMAbwBuAHMAbwBsAGUARABvAGMAawAAAAKVAAABOwAAAD4A////"
    "AAADggAAAtAAAAABAAAAAgAAAAEAAAAC/AAAAAIAAAACAAAAAwAAABYARgBpAGwAZQBUAG8AbwBsAGIAYQByAAAA"
    "AAD/////AAAAAAAAAAAAAAAWAFYAaQBlAHcAVABvAG8AbABiAGEAcgAAAAAu/////wAAAAAAAAAAAAAAFgBQAGEA"
    "ZwBlAFQAbwBvAGwAYgBhAHIAAAAAXP////8AAAAAAAAAAAAAAAIAAAADAAAAGABQAGEAbgBlAGwAVABvAG8AbABi"
    "AGEAcgAAAAAA/////wAAAAAAAAAAAAAAGABDAG8AbQBpAGMAVABvAG8AbABCAGEAcgEAAAAA/////wAAAAAAAAAA"
    "AAAAHgBSAGkAYwBoAFQAZQB4AHQAVABvAG8AbABiAGEAcgAAAABc/////wAAAAAAAAAA");
const QByteArray DEFAULT_KIDSBOOK_LAYOUT_STATE = fromBase64(
    "AAAA/wAAAAD9AAAAAwAAAAAAAAFOAAACk/wCAAAAAfsAAAAWAEIAbwBvAGsATQBhAG4AYQBnAGUAcgEAAAAkAAAC"
    "kwAAABcA////AAAAAQAAAQAAAAJv/AIAAAAC+wAAACoARgBvAG4AdABNAGEAbgBhAGcAZQByAEQAbwBjAGsAVwBp"
    "AGQAZwBlAHQAAAAASAAAALQAAAAXAP////wAAAECAAABtQAAAAAA////+v////8CAAAAAvsAAAAgAFAAYQBuAGUA"
    "bABNAGEAbgBhAGcAZQByAEQAbwBjAGsAAAAAAP////8AAAAXAP////sAAAAYAEkAbQBhAGcAZQBNAGEAbgBhAGcA"
    "ZQByAAAAAAD/////AAAAFwD///8AAAADAAACpgAAAKr8AQAAAAL7AAAAHABQAHIAbwBwAGUAcgB0AGkAZQBzAEQA"
    "bwBjAGsAAAABVAAAAVAAAAA+AP////sAAAAWAEMAbwBuAHMAbwBsAGUARABvAGMAawAAAAKqAAABUAAAAD4A////"
    "AAADrAAAApMAAAABAAAAAgAAAAEAAAAC/AAAAAIAAAACAAAAAwAAABYARgBpAGwAZQBUAG8AbwBsAGIAYQByAAAA"
    "AAD/////AAAAAAAAAAAAAAAWAFYAaQBlAHcAVABvAG8AbABiAGEAcgAAAAAu/////wAAAAAAAAAAAAAAFgBQAGEA"
    "ZwBlAFQAbwBvAGwAYgBhAHIAAAAAXP////8AAAAAAAAAAAAAAAIAAAABAAAAHgBSAGkAYwBoAFQAZQB4AHQAVABv"
    "AG8AbABiAGEAcgEAAAAA/////wAAAAAAAAAA");
const QByteArray DEFAULT_MANGA_LAYOUT_STATE = fromBase64(
    "AAAA/wAAAAD9AAAAAwAAAAAAAAFOAAAC0PwCAAAAAfsAAAAWAEIAbwBvAGsATQBhAG4AYQBnAGUAcgEAAAAkAAAC"
    "0AAAABcA////AAAAAQAAAQAAAALQ/AIAAAAC+wAAACoARgBvAG4AdABNAGEAbgBhAGcAZQByAEQAbwBjAGsAVwBp"
    "AGQAZwBlAHQAAAAAJAAAANAAAAAXAP////wAAAAkAAAC0AAAABcA////+gAAAAACAAAAAvsAAAAgAFAAYQBuAGUA"
    "bABNAGEAbgBhAGcAZQByAEQAbwBjAGsBAAAAAP////8AAAAXAP////sAAAAYAEkAbQBhAGcAZQBNAGEAbgBhAGcA"
    "ZQByAAAAAAD/////AAAAFwD///8AAAADAAACfAAAAKr8AQAAAAL7AAAAHABQAHIAbwBwAGUAcgB0AGkAZQBzAEQA"
    "bwBjAGsAAAABVAAAATsAAAA+AP////sAAAAWAEMAbwBuAHMAbwBsAGUARABvAGMAawAAAAKVAAABOwAAAD4A////"
    "AAACfAAAAtAAAAABAAAAAgAAAAEAAAAC/AAAAAIAAAACAAAABAAAABYARgBpAGwAZQBUAG8AbwBsAGIAYQByAAAA"
    "AAD/////AAAAAAAAAAAAAAAWAFYAaQBlAHcAVABvAG8AbABiAGEAcgEAAAAA/////wAAAAAAAAAAAAAAFgBQAGEA"
    "ZwBlAFQAbwBvAGwAYgBhAHIAAAAAXP////8AAAAAAAAAAAAAABgATQBhAG4AZwBhAFQAbwBvAGwAYgBhAHIBAAAA"
    "Lv////8AAAAAAAAAAAAAAAIAAAAA");

// Each book kind has three keys: a geometry, a state and a key named for a hash. The kids keys
// begin with "kids", although their constants are named KIDS and KIDS_BOOK.
const QString COMIC_GEOMETRY = QStringLiteral("comic_geometry");
const QString COMIC_STATE = QStringLiteral("comic_state");
const QString COMIC_MD5_HASH = QStringLiteral("comic_layout_hash");
const QString KIDS_GEOMETRY = QStringLiteral("kids_geometry");
const QString KIDS_STATE = QStringLiteral("kids_state");
const QString KIDS_BOOK_MD5_HASH = QStringLiteral("kids_layout_hash");
const QString MANGA_GEOMETRY = QStringLiteral("manga_geometry");
const QString MANGA_STATE = QStringLiteral("manga_state");
const QString MANGA_MD5_HASH = QStringLiteral("manga_layout_hash");

} // namespace Velbin
