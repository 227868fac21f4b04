#ifndef STORIOLA_SERVICES_REGISTEREDMETRIC_H
#define STORIOLA_SERVICES_REGISTEREDMETRIC_H

#include "services/Metric.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

namespace Velbin {
namespace Metrics {

// A metric of one kind that registers itself under its name when it is built, so that the
// kind's metrics can be found by name; a later metric with the same name takes over the
// entry. Every kind has a registry of its own. The named metrics are static constants built
// during static initialisation, so the registry is made on first use and its lock needs no
// construction. Registration and lookup may happen on any thread.
template <typename Kind> class RegisteredMetric : public Metric
{
public:
    QString getName() const override { return m_name; }

protected:
    explicit RegisteredMetric(const QString& name)
        : m_name(name)
    {
        QMutexLocker lock(&s_registryMutex);
        initializeMap();
        map->insert(name, this);
    }

    // The registered metric of that name; null for an unknown name.
    static const Kind* lookup(const QString& name)
    {
        QMutexLocker lock(&s_registryMutex);
        initializeMap();
        return static_cast<const Kind*>(map->value(name));
    }

    static void initializeMap()
    {
        if (!map)
            map = new QHash<QString, const RegisteredMetric*>;
    }

    // Built before the first named metric of the kind.
    static QHash<QString, const RegisteredMetric*>* map;

private:
    QString m_name;

    static QBasicMutex s_registryMutex;
};

template <typename Kind>
QHash<QString, const RegisteredMetric<Kind>*>* RegisteredMetric<Kind>::map = nullptr;

// Constant-initialised, so it is usable by the named metrics' static construction.
template <typename Kind> QBasicMutex RegisteredMetric<Kind>::s_registryMutex;

} // namespace Metrics
} // namespace Velbin

#endif
