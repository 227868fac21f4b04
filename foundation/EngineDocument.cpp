/*
 * Keeps the text as UTF-8 bytes, with its type and inline picture count.
 */
#include "foundation/EngineDocument.h"

EngineDocument::EngineDocument(const QString& text, const QString& mimeType, int inlinePictures)
    : m_bytes(text.toUtf8())
    , m_mimeType(mimeType)
    , m_inlinePictures(inlinePictures)
{ }
