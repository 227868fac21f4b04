#ifndef STORIOLA_WIZARDS_HELPBRIDGE_H
#define STORIOLA_WIZARDS_HELPBRIDGE_H

#include <QObject>

// What the help page's script calls: a link the reader clicked.
class HelpBridge : public QObject
{
    Q_OBJECT

public:
    explicit HelpBridge(QObject* parent = nullptr);

signals:
    void linkActivated(const QString& link);
};

#endif
