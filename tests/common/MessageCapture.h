#ifndef STORIOLA_TESTS_MESSAGECAPTURE_H
#define STORIOLA_TESTS_MESSAGECAPTURE_H

#include <QStringList>
#include <QtGlobal>

// Collects the toolkit's message output (qDebug .. qCritical) while it lives.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();

    QStringList criticals() const;
    QStringList warnings() const;

private:
    QtMessageHandler m_previous;
};

#endif
