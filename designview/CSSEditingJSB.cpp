/*
 * Builds the map that the stylesheet editor page reads through getCSSInfo: the current entry's
 * text, whether it is read-only, and a status line. The message texts are only marked for
 * translation here, under the class's context, and are translated each time the map is built, so
 * the text follows the language in use at that moment.
 */
#include "designview/CSSEditingJSB.h"

#include "designview/CSSEditingController.h"

#include <QCoreApplication>

namespace Velbin {

const QString CSSEditingJSB::PROP_READ_ONLY = QStringLiteral("readOnly");
const QString CSSEditingJSB::PROP_STATUS = QStringLiteral("status");
const QString CSSEditingJSB::PROP_CSS_TEXT = QStringLiteral("cssText");
const char* const CSSEditingJSB::READ_ONLY_MESSAGE
    = QT_TRANSLATE_NOOP("Velbin::CSSEditingJSB", "Read Only CSS File!");
const char* const CSSEditingJSB::INVALIDE_FILE_MESSAGE
    = QT_TRANSLATE_NOOP("Velbin::CSSEditingJSB", "File inaccessible or does not exist!");
const char* const CSSEditingJSB::OUTSIDE_BOOK_MESSAGE = QT_TRANSLATE_NOOP(
    "Velbin::CSSEditingJSB", "This stylesheet lies outside the book's folder and is not shown.");

CSSEditingJSB::CSSEditingJSB(CSSEditingController* controller)
    : m_controller(controller)
{ }

// The map always holds the three keys. Without a controller they read false, an empty status and
// empty text.
QMap<QString, QVariant> CSSEditingJSB::getCSSInfo()
{
    bool readOnly = false;
    QString status;
    QString cssText;
    if (m_controller) {
        const CSSEditingData data = m_controller->getCurrentCSSData();
        cssText = data.css();
        if (!data.isWritable()) {
            readOnly = true;
            // A read-only entry gets this status, but the checks below can replace it while
            // readOnly stays true. The status chosen is the first that applies of: outside the
            // book, a refusal (with its reason), unreadable, read-only. A readable, writable entry
            // inside the book gets an empty status.
            status = QCoreApplication::translate("Velbin::CSSEditingJSB", READ_ONLY_MESSAGE);
        }
        if (data.isOutsideBook())
            status = QCoreApplication::translate("Velbin::CSSEditingJSB", OUTSIDE_BOOK_MESSAGE);
        else if (!data.refusal().isEmpty())
            status = QCoreApplication::translate(
                "Velbin::CSSEditingJSB", "This stylesheet is not shown: %1.")
                         .arg(data.refusal());
        else if (!data.isReadable())
            status = QCoreApplication::translate("Velbin::CSSEditingJSB", INVALIDE_FILE_MESSAGE);
    }
    QMap<QString, QVariant> info;
    info.insert(PROP_READ_ONLY, readOnly);
    info.insert(PROP_STATUS, status);
    info.insert(PROP_CSS_TEXT, cssText);
    return info;
}

} // namespace Velbin
