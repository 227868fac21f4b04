#ifndef STORIOLA_DESIGNVIEW_RICHTEXTBRIDGE_H
#define STORIOLA_DESIGNVIEW_RICHTEXTBRIDGE_H

#include <QObject>
#include <QVariant>

// The object a design view publishes to its page script as "richtextBridge": style changes
// go to the page as action codes with value maps, and the page reports the style at the caret.
class RichtextBridge : public QObject
{
    Q_OBJECT

public:
    explicit RichtextBridge(QObject* parent = nullptr);

signals:
    void updateModel(int action, const QVariantMap& values);
    void updateView(const QVariantMap& values);
    void updateView(int action, const QVariant& value);
    void setEnabled(bool enabled);
    void addFonts(const QVariantList& fonts);
    void emitConsoleLog(const QVariant& message);
    void addBaseTextWithTextPopup();
    void addTapTargetWithTextPopup();

public slots:
    // The second file's path relative to the folder of the first (both file URLs),
    // percent-encoded; empty for a file outside the book (beyond the first's parent folder).
    QString getRelativizedPath(const QString& basePath, const QString& sourcePath);
};

#endif
