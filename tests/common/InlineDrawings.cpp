/*
 * Builds test inputs in which reading a small inline SVG drawing would expand it into a very large
 * text, and the page forms that embed it. drawing() makes the SVG with a 4,000-character entity
 * used a given number of times, and address() wraps it as a base64 data address. forms() places
 * that address in each way a page can name a resource. page() wraps one form's head, body and
 * trailing markup into an XHTML document. Forms that need companion files list them by name so
 * that the test can place them beside the page.
 */
#include "common/InlineDrawings.h"

namespace {
// Enough to take gigabytes once read, few enough for a page's limit.
const int USES = 20000;
} // namespace

// Each "&q;" is three bytes in the file but 4,000 characters once expanded: 20,000 uses make about
// 60,000 bytes that read as 80,000,000 characters.
QByteArray InlineDrawings::drawing(int uses)
{
    return "<!DOCTYPE svg [<!ENTITY a \"]]\"><!ENTITY q \"" + QByteArray(4000, 'Q')
        + "\">]><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><text>"
        + QByteArray("&q;").repeated(uses) + "</text></svg>";
}

QByteArray InlineDrawings::address(int uses)
{
    return "data:image/svg+xml;base64," + drawing(uses).toBase64();
}

QList<InlineDrawings::Form> InlineDrawings::forms()
{
    // Most forms use inline_ as a whole data address; base64 serves the forms that split the
    // address's prefix with markup.
    const QByteArray inline_ = address(USES);
    const QByteArray base64 = drawing(USES).toBase64();
    // Percent-encoded, every character of the drawing's uses three times as long.
    const QByteArray percent = "data:image/svg+xml," + drawing(USES / 3).toPercentEncoding();
    // A stylesheet that names the drawing, reached through an import, a processing instruction
    // after the root or a linked file.
    const QByteArray sheet = "p { border-image: url(" + inline_ + ") 30; }";
    // A separate XHTML page with its own entity used 60,000 times, 240,000,000 characters once
    // read, for the frame and object forms that load it as a document of its own.
    const QByteArray entities = "<!DOCTYPE html [<!ENTITY q \"" + QByteArray(4000, 'Q')
        + "\">]><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>"
        + QByteArray("&q;").repeated(60000) + "</p></body></html>";
    // Each entry is name, head, body, after and files. The three style-element forms break the
    // data address with a comment, a CDATA section or a processing instruction, so that only a
    // reader that joins the text around them sees a data address.
    return {
        { "a picture", QByteArray(), "<img src=\"" + inline_ + "\"/>", QByteArray(), {} },
        { "a list of sources, not first", QByteArray(),
            "<img srcset=\"p.png 1x, " + inline_ + " 2x\"/>", QByteArray(), {} },
        { "a list of sources after a comma", QByteArray(), "<img srcset=\"," + inline_ + "\"/>",
            QByteArray(), {} },
        { "a frame's own document", QByteArray(),
            "<iframe srcdoc=\"&lt;img src=&quot;" + inline_ + "&quot;/&gt;\"></iframe>",
            QByteArray(), {} },
        { "a refresh", "<meta http-equiv=\"refresh\" content=\"0;url=" + inline_ + "\"/>",
            QByteArray(), QByteArray(), {} },
        { "a style element parted by a comment",
            "<style>p { background: url(da<!-- -->ta:image/svg+xml;base64," + base64
                + ") }</style>",
            QByteArray(), QByteArray(), {} },
        { "a style element parted by a section",
            "<style>p { background: url(<![CDATA[data:image/svg+xml;base64," + base64
                + "]]>) }</style>",
            QByteArray(), QByteArray(), {} },
        { "a style element parted by an instruction",
            "<style>p { background: url(data:<?x?>image/svg+xml;base64," + base64 + ") }</style>",
            QByteArray(), QByteArray(), {} },
        { "properties of a style attribute", QByteArray(),
            "<p style=\"cursor: url(" + inline_ + "), auto; list-style-image: url(" + inline_
                + ")\">x</p>",
            QByteArray(), {} },
        { "percent-encoded", QByteArray(),
            "<div style=\"width: 8px; height: 8px; background-image: url(" + percent + ")\"></div>",
            QByteArray(), {} },
        { "an SVG presentation attribute", QByteArray(),
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect "
            "width=\"8\" height=\"8\" cursor=\"url("
                + inline_ + "), auto\"/></svg>",
            QByteArray(), {} },
        { "an imported inline stylesheet",
            "<style>@import url(data:text/css;base64," + sheet.toBase64() + ");</style>",
            QByteArray(), QByteArray(), {} },
        { "an instruction after the root", QByteArray(), QByteArray(),
            "<?xml-stylesheet type=\"text/css\" href=\"data:text/css;base64," + sheet.toBase64()
                + "\"?>",
            {} },
        { "the page's own stylesheet",
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"own.css\"/>", QByteArray(),
            QByteArray(), { { QStringLiteral("own.css"), sheet } } },
        { "a frame that is a page of entities", QByteArray(),
            "<iframe src=\"inner.xhtml\"></iframe>", QByteArray(),
            { { QStringLiteral("inner.xhtml"), entities } } },
        { "an object that is a page of entities", QByteArray(),
            "<object data=\"inner.xhtml\" type=\"application/xhtml+xml\"></object>", QByteArray(),
            { { QStringLiteral("inner.xhtml"), entities } } },
    };
}

QByteArray InlineDrawings::page(const Form& form)
{
    // form.after goes after the closing html tag; of these forms, only the instruction form puts
    // anything there.
    return "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title>" + form.head
        + "</head><body><p id=\"shown\">Shown</p>" + form.body + "</body></html>" + form.after;
}
