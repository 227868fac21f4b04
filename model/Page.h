#ifndef STORIOLA_MODEL_PAGE_H
#define STORIOLA_MODEL_PAGE_H

#include <QObject>
#include <QSize>
#include <QString>

namespace Velbin {

class FixedLayoutBook;

// One page of an open book, a child of its book. The kinds of page supply the markup.
class Page : public QObject
{
    Q_OBJECT

public:
    // The name is stored by the kinds themselves.
    Page(const QString& name, FixedLayoutBook* book);
    ~Page() override;

    virtual void markAsDirty();
    virtual bool isDirty() const;
    virtual QString getName() const = 0;

    FixedLayoutBook* getBook() const;
    int getPageNum() const;
    void markBookDirty();
    bool isBookMarkedDirty() const;

    void setName(const QString& name);
    QString pageImageFolder() const;
    void setPageImageFolder(const QString& folder);
    QSize displayPageSize() const;
    bool createdByPanelora() const;
    void setCreatedByPanelora(bool created);

    // Replaces the pairing bits as a whole; the blank-page bit stays.
    void addPageProperties(int properties);

    // The size fitted into the box; a smaller size is never enlarged.
    static QSize calculateDisplayImageSize(const QSize& size, int maxWidth, int maxHeight);

    // Velbin::PageProperty bits, read directly by their users.
    int pageProperties;

signals:
    void imageCorrupted(const QString& path);
    void emitConsoleMessage(const QString& message);
    void emitConsoleDebugMessage(const QString& message);

protected:
    bool dirty;
    QString name;
    FixedLayoutBook* book;
    QString m_pageImageFolder;
    QSize m_displayPageSize;
    bool m_createdByPanelora;
};

} // namespace Velbin

#endif
