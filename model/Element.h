#ifndef STORIOLA_MODEL_ELEMENT_H
#define STORIOLA_MODEL_ELEMENT_H

#include <QObject>
#include <QString>

namespace Velbin {

// One element of a page side: the page it belongs to and whether it holds anything.
class Element : public QObject
{
    Q_OBJECT

public:
    explicit Element(QObject* parent = nullptr);

    QString htmlPath() const;
    void setHtmlPath(const QString& path);
    bool isEmptyElement() const;

    QString m_htmlPath;
    bool m_isEmpty;

signals:
    void emitConsoleMessage(const QString& message);
    void emitConsoleDebugMessage(const QString& message);
};

} // namespace Velbin

#endif
