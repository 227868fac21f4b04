#ifndef STORIOLA_DESIGNVIEW_CSSEDITINGJSB_H
#define STORIOLA_DESIGNVIEW_CSSEDITINGJSB_H

#include <QMap>
#include <QObject>
#include <QVariant>

class CSSEditingController;

namespace Velbin {

// Published to the stylesheet editor page as "bridge": tells the page what to show.
class CSSEditingJSB : public QObject
{
    Q_OBJECT

public:
    static const QString PROP_READ_ONLY;
    static const QString PROP_STATUS;
    static const QString PROP_CSS_TEXT;
    static const char* const READ_ONLY_MESSAGE;
    static const char* const INVALIDE_FILE_MESSAGE;
    static const char* const OUTSIDE_BOOK_MESSAGE;

    explicit CSSEditingJSB(CSSEditingController* controller);

public slots:
    QMap<QString, QVariant> getCSSInfo();

private:
    CSSEditingController* m_controller;
};

} // namespace Velbin

#endif
