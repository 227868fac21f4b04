#ifndef STORIOLA_TESTS_PACKAGE_PACKAGEFIXTURE_H
#define STORIOLA_TESTS_PACKAGE_PACKAGEFIXTURE_H

#include "common/TestFiles.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

// Small package files written by the tests themselves.
namespace PackageFixture {

// The file parsed without namespace processing; a null document when it does not parse.
QDomDocument parse(const QString& path);
// True when the document opens with an XML declaration of version 1.0 and the encoding.
bool declares(const QDomDocument& document, const QString& encoding);
// The values of one attribute of every element of a name, in document order.
QStringList attributes(const QDomDocument& document, const QString& tag, const QString& attribute);
// The tag names of the element children of the first element of a name.
QStringList childTags(const QDomDocument& document, const QString& parentTag);

} // namespace PackageFixture

#endif
