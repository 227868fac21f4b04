#include "common/EntityMarkup.h"

namespace {
// The declaration of the entity, after the XML declaration that before may start with.
QByteArray declared(const QByteArray& before, int each)
{
    const int prolog = before.startsWith("<?xml") ? before.indexOf("?>") + 2 : 0;
    return before.left(prolog) + "<!DOCTYPE document [<!ENTITY q \"" + QByteArray(each, 'Q')
        + "\">]>" + before.mid(prolog);
}

const QByteArray USE = "&q;";
} // namespace

QByteArray EntityMarkup::readingAs(
    const QByteArray& before, const QByteArray& after, qint64 length, int each)
{
    const QByteArray head = declared(before, each);
    const qint64 room = length - head.size() - after.size();
    const int uses = int(room / (USE.size() + each));
    const int filler = int(room - qint64(uses) * (USE.size() + each));
    return head + USE.repeated(uses) + QByteArray(filler, 'x') + after;
}

QByteArray EntityMarkup::usedTimes(
    const QByteArray& before, const QByteArray& after, int uses, int each)
{
    return declared(before, each) + USE.repeated(uses) + after;
}
