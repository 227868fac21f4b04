#include "panels/FontManagerDockWidget.h"

FontManagerDockWidget::FontManagerDockWidget(QWidget* parent)
    : QDockWidget(tr("Font Manager"), parent)
{
    setObjectName(QStringLiteral("FontManagerDockWidget"));
}

void FontManagerDockWidget::setContextBook(Velbin::FixedLayoutBook* book)
{
    m_book = book;
}

void FontManagerDockWidget::addNewFont(const QString& fontPath)
{
    m_fonts << fontPath;
}

void FontManagerDockWidget::clearFontManager()
{
    m_book = nullptr;
    m_fonts.clear();
}
