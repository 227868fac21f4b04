/*
 * C++ code calls the public emit methods, while the page script connects to the signals and calls
 * the public slots, whose return values it receives. The controller pointer is kept as given, is
 * not owned, and stays fixed for the object's life.
 */
#ifndef STORIOLA_DESIGNVIEW_KIDSBOOKJSB_H
#define STORIOLA_DESIGNVIEW_KIDSBOOKJSB_H

#include <QMap>
#include <QObject>
#include <QVariant>

class KidsBookController;

namespace Velbin {

// The children's page script's "bridge": its signals reach the page script, its slots answer
// through the design view that made it.
class KidsBookJSB : public QObject
{
    Q_OBJECT

public:
    explicit KidsBookJSB(KidsBookController* controller, QObject* parent = nullptr);

    void emitZoomLevelchangedSignal(double zoom);
    void emitAddTapTargetWithTextPopupSignal();
    void emitAddBaseTextWithTextPopupSignal();

signals:
    void settingsModified();
    void stylesheetModified(const QString& styleSheet);
    void loadingDone();
    void createPopupFromBaseText();
    void emitAddBaseTextWithTextPopup();
    void emitAddTapTargetWithTextPopup();
    void contextMenuCallback(int action);
    void restoreZoomCallback(double zoom);

public slots:
    QString getStyleSheetFromModel();
    QString getCSSPath();
    QMap<QString, QVariant> getSettings();
    void emitLoadingDone();
    void setContextMenuIgnored(bool ignore);
    bool showConfirmation(const QString& message);
    bool confirmAdditionOfTextPopup();
    double getZoomValue();

private:
    // Not owned and may be null; every slot checks it before use.
    KidsBookController* m_controller;
};

} // namespace Velbin

#endif
