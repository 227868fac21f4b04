/*
 * Decides for each text whether a line edit can hold it whole, by comparing its length with the
 * field's maximum length, and shows or reads back the text accordingly.
 */
#include "wizards/BookTextField.h"

#include "foundation/InterfaceLanguage.h"

#include <QLineEdit>

void BookTextField::show(QLineEdit* field, const QString& text)
{
    if (holdsWhole(field, text)) {
        field->setText(text);
        field->setEnabled(true);
        field->setToolTip(QString());
        return;
    }
    field->setText(InterfaceLanguage::shownText(text));
    field->setEnabled(false);
    field->setToolTip(
        tr("Too long to edit here (%n character(s)): the book keeps this text as it is.", nullptr,
            text.size()));
}

QString BookTextField::edited(const QLineEdit* field, const QString& text)
{
    return holdsWhole(field, text) ? field->text() : text;
}

bool BookTextField::holdsWhole(const QLineEdit* field, const QString& text)
{
    // A text exactly as long as maxLength still counts as held whole.
    return text.size() <= field->maxLength();
}
