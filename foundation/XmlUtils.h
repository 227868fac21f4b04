#ifndef STORIOLA_FOUNDATION_XMLUTILS_H
#define STORIOLA_FOUNDATION_XMLUTILS_H

class QString;

namespace Velbin {

// Escaping of plain text for inclusion in HTML or XML.
class XmlUtils
{
public:
    // Escapes "&", "<" and ">" in place; quotes are left as they are.
    static void xmlEncode(QString& text);
};

} // namespace Velbin

#endif
