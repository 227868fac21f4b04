#ifndef STORIOLA_DESIGNVIEW_COMICPAGEJSB_H
#define STORIOLA_DESIGNVIEW_COMICPAGEJSB_H

#include <QObject>
#include <QVariant>
#include <QVariantMap>

// The comic page script's "bridge": its tools, selection, panel-view dialogs, detection
// requests and messages between the comic design view and the page.
class ComicPageJSB : public QObject
{
    Q_OBJECT

public:
    explicit ComicPageJSB(QObject* parent = nullptr);

signals:
    void emitConsoleMessage(QString message);
    void JSHandler(int eventID, bool state);
    void initJSStates();
    void setPaneActionsEnabled(bool enabled);
    void disableEl(int eventID, bool disable);
    void loadingDone();
    void stylesheetModified(QString css);
    void defineZoom(QVariant x, QVariant y, QVariant w, QVariant h);
    void zoomRectChanged(QVariant x, QVariant y, QVariant w, QVariant h);
    void itemSelectionChanged(QVariant sourceId, QVariant isTarget, QVariantMap positionMap);
    void detectPanesInThisPage();
    void detectPanesInAllPages();

public slots:
    void log(QString message, QString type);
    void emitLoadingDone();
    // The factor chosen for the level in percent, or -1 when the author cancelled.
    double getMagnificationFactor(int level);
};

#endif
