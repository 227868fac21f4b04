/*
 * Points ScriptUtils' script resource root at ROOT while an object lives, and maps the program's
 * script paths onto the same place below ROOT.
 */
#include "common/StandInScripts.h"

#include "foundation/ScriptUtils.h"

using Velbin::ScriptUtils;

const char* const StandInScripts::ROOT = ":/standins/";

StandInScripts::StandInScripts()
    : m_previous(ScriptUtils::scriptResourceRoot())
{
    ScriptUtils::setScriptResourceRoot(QString::fromLatin1(ROOT));
}

StandInScripts::~StandInScripts()
{
    ScriptUtils::setScriptResourceRoot(m_previous);
}

QString StandInScripts::path(const QString& script)
{
    // Drops the leading ":/", so ":/js/js/common.js" becomes ":/standins/js/js/common.js".
    return QString::fromLatin1(ROOT) + script.mid(2);
}

QStringList StandInScripts::paths(const QStringList& scripts)
{
    QStringList result;
    for (const QString& script : scripts)
        result << path(script);
    return result;
}
