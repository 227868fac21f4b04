#ifndef STORIOLA_DESIGNVIEW_KIDSBOOKDESIGNVIEWSETTINGS_H
#define STORIOLA_DESIGNVIEW_KIDSBOOKDESIGNVIEWSETTINGS_H

#include <QMap>
#include <QString>
#include <QVariant>

namespace Velbin {

// The children's page editor's two switches from the settings file, read once on first use
// and never written.
class KidsBookDesignViewSettings
{
public:
    static const QString SHOW_BOTH_SETTING;
    static const QString OVERRIDE_POPUP_SETTING;

    bool isShowBoth();
    bool overridePopup();
    QMap<QString, QVariant> getSettingsAsMap();

private:
    void lazyInitializeSettings();

    bool m_showBoth = false;
    bool m_overridePopup = false;
    bool m_loaded = false;
};

} // namespace Velbin

#endif
