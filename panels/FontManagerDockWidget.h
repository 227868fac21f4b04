#ifndef STORIOLA_PANELS_FONTMANAGERDOCKWIDGET_H
#define STORIOLA_PANELS_FONTMANAGERDOCKWIDGET_H

#include <QDockWidget>
#include <QStringList>

namespace Velbin {
class FixedLayoutBook;
}

// TEMPORARY stand-in until the font manager exists: it only remembers the fonts added to
// the open book.
class FontManagerDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit FontManagerDockWidget(QWidget* parent = nullptr);

    void setContextBook(Velbin::FixedLayoutBook* book);
    QStringList fonts() const { return m_fonts; }

public slots:
    void addNewFont(const QString& fontPath);
    void clearFontManager();

signals:
    void fontManagerLoaded();
    void consoleMessage(const QString& message);

private:
    Velbin::FixedLayoutBook* m_book = nullptr;
    QStringList m_fonts;
};

#endif
