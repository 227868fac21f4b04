#ifndef STORIOLA_TESTS_STANDINSCRIPTS_H
#define STORIOLA_TESTS_STANDINSCRIPTS_H

#include <QString>
#include <QStringList>

// While it lives, the page scripts and their ".requires" lists are read from the test
// program's stand-ins, which its resource files register below ROOT ("js/js/common.js" and
// so on, as in the program's own tree); the previous root comes back when it ends.
class StandInScripts
{
public:
    static const char* const ROOT;

    StandInScripts();
    ~StandInScripts();

    StandInScripts(const StandInScripts&) = delete;
    StandInScripts& operator=(const StandInScripts&) = delete;

    // The stand-in path of a script path of the program (":/js/js/common.js").
    static QString path(const QString& script);
    static QStringList paths(const QStringList& scripts);

private:
    QString m_previous;
};

#endif
