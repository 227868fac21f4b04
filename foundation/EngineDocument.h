#ifndef STORIOLA_FOUNDATION_ENGINEDOCUMENT_H
#define STORIOLA_FOUNDATION_ENGINEDOCUMENT_H

#include <QByteArray>
#include <QString>

// A document as a web engine of the program is handed it: its bytes (UTF-8) and the type the
// engine reads them as, carrying the engine's own policy of what it may load first of all
// (EngineMarkup). Only EngineMarkup makes one, and the engine's pages take no document in any
// other form (EnginePage): so that nothing reaches the engine that was not made so.
class EngineDocument
{
public:
    // A null document: nothing to hand the engine.
    EngineDocument() = default;

    bool isNull() const { return m_mimeType.isEmpty(); }
    const QByteArray& bytes() const { return m_bytes; }
    // "application/xhtml+xml", or "text/html; charset=utf-8".
    const QString& mimeType() const { return m_mimeType; }
    // How many pictures the document gives inline where a page shows a picture: the engine is
    // never given such an address to read, and the document shows the program's sign for a
    // picture not shown in their place.
    int inlinePictures() const { return m_inlinePictures; }

private:
    friend class EngineMarkup;
    EngineDocument(const QString& text, const QString& mimeType, int inlinePictures = 0);

    QByteArray m_bytes;
    QString m_mimeType;
    int m_inlinePictures = 0;
};

#endif
