#ifndef STORIOLA_DESIGNVIEW_PICTUREWATCH_H
#define STORIOLA_DESIGNVIEW_PICTUREWATCH_H

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>

namespace Velbin {
class ImageElement;
class Page;
} // namespace Velbin

// Tells a view when the pictures of the page it shows are ready to be drawn. The view shows
// its page at once, whatever is still being made of its pictures (a preparation, or the
// thumbnail a view is served, which is asked for here where it is missing); once the last of
// them has ended, ready() comes, on the view's thread, and the view shows the page again. The
// application's thread waits for no picture.
class PictureWatch : public QObject
{
    Q_OBJECT

public:
    explicit PictureWatch(QObject* parent = nullptr);

    // Watches the page's pictures in place of what was watched before; false when every one
    // is ready already.
    bool watch(Velbin::Page* page);
    // Watches as well what of the page is not ready now, once the view has loaded it (loading
    // may have started a preparation); what was watched stays watched.
    bool watchAlso(Velbin::Page* page);
    // Watches nothing.
    void clear();
    bool isWatching() const { return !m_waiting.isEmpty(); }

signals:
    // The last picture watched on the page has ended, ready or failed.
    void ready(Velbin::Page* page);

private:
    void ended(const Velbin::ImageElement* element);
    bool add(Velbin::Page* page);

    QPointer<Velbin::Page> m_page;
    QSet<const Velbin::ImageElement*> m_waiting;
    QList<QMetaObject::Connection> m_connections;
};

#endif
