#ifndef STORIOLA_DESIGNVIEW_CSSEDITINGDATA_H
#define STORIOLA_DESIGNVIEW_CSSEDITINGDATA_H

#include "foundation/ContentGate.h"

#include <QMetaType>
#include <QString>

namespace Velbin {

// One stylesheet of the CSS editing dialog: the page's own stylesheet, or a file the page
// links. A file is read once, when it is first shown.
class CSSEditingData
{
public:
    static const CSSEditingData INVALID;
    static const char* const PAGE_SPECIFIC_DISPLAY_NAME;

    CSSEditingData();
    // The page's own stylesheet.
    explicit CSSEditingData(const QString& pageCSS);
    // A stylesheet file, not read yet. A file outside bookFolder (when one is given), links
    // resolved, is never read nor written: a book must not make the program show its author a
    // file of hers that the book names.
    CSSEditingData(
        const QString& path, const QString& displayName, const QString& bookFolder = QString());

    bool isInvalid() const;
    bool isReadable() const { return m_readable; }
    bool isWritable() const { return m_writable; }
    bool isPageSpecific() const { return m_pageSpecific; }
    bool isOutsideBook() const { return m_outsideBook; }
    // Why the file is not read (a clause: larger than a stylesheet may be, or no regular
    // file); empty when it is, or is not looked at yet. Such a file is neither shown nor
    // written.
    QString refusal() const { return m_refusal; }
    bool isModified() const { return m_css != m_loadedCss; }
    QString css() const { return m_css; }
    QString displayName() const { return m_displayName; }
    QString path() const { return m_path; }

    // The text as the editor hands it back. A file's lines that are as they were keep the line
    // ends the file had.
    void setCSS(const QString& css);
    void load();
    // The bytes the text is written as (ContentGate::styleSheetBytes): a file's in the encoding
    // it was read in, so that what the author did not change keeps its bytes; the page's own
    // stylesheet in UTF-8, or as its own "@charset" rule says. Their size is what the limit is
    // measured on. Empty when the encoding cannot hold the text: refusal (when given) then
    // receives why.
    QByteArray bytes(QString* refusal = nullptr) const;
    // Writes a changed, writable file as bytes() says, replacing it whole, unless its encoding
    // cannot hold the text or the program would not read it again
    // (QFileUtils::styleSheetRefusal): then nothing is written. True when there was nothing to
    // write or it was written.
    bool save();

private:
    QString m_path;
    QString m_displayName;
    QString m_css;
    bool m_readable = false;
    bool m_writable = false;
    bool m_fileLoaded = false;
    bool m_pageSpecific = false;
    QString m_bookFolder;
    QString m_loadedCss;
    bool m_outsideBook = false;
    QString m_refusal;
    ContentGate::StyleSheetEncoding m_encoding;
};

} // namespace Velbin

Q_DECLARE_METATYPE(Velbin::CSSEditingData)

#endif
