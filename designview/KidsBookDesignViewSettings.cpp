/*
 * Reads the two switches through a default QSettings object on the first call of any public
 * getter, then serves the cached values; a missing key reads as false. getSettingsAsMap returns
 * both under hyphenated names that differ from the settings-file keys.
 */
#include "designview/KidsBookDesignViewSettings.h"

#include <QSettings>

namespace Velbin {

const QString KidsBookDesignViewSettings::SHOW_BOTH_SETTING = QStringLiteral("kidsbook.showboth");
const QString KidsBookDesignViewSettings::OVERRIDE_POPUP_SETTING
    = QStringLiteral("kidsbook.overridepopup");

void KidsBookDesignViewSettings::lazyInitializeSettings()
{
    // Once loaded, later changes to the settings file are never picked up by this object.
    if (m_loaded)
        return;
    QSettings settings;
    m_showBoth = settings.value(SHOW_BOTH_SETTING, false).toBool();
    m_overridePopup = settings.value(OVERRIDE_POPUP_SETTING, false).toBool();
    m_loaded = true;
}

bool KidsBookDesignViewSettings::isShowBoth()
{
    lazyInitializeSettings();
    return m_showBoth;
}

bool KidsBookDesignViewSettings::overridePopup()
{
    lazyInitializeSettings();
    return m_overridePopup;
}

QMap<QString, QVariant> KidsBookDesignViewSettings::getSettingsAsMap()
{
    lazyInitializeSettings();
    QMap<QString, QVariant> map;
    map.insert(QStringLiteral("show-both"), m_showBoth);
    map.insert(QStringLiteral("override-popup"), m_overridePopup);
    return map;
}

} // namespace Velbin
