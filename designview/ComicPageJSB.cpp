#include "designview/ComicPageJSB.h"

#include "designview/MagFactorDialog.h"

ComicPageJSB::ComicPageJSB(QObject* parent)
    : QObject(parent)
{ }

void ComicPageJSB::log(QString message, QString type)
{
    if (type != QLatin1String("info"))
        emit emitConsoleMessage(message);
}

void ComicPageJSB::emitLoadingDone()
{
    emit loadingDone();
}

double ComicPageJSB::getMagnificationFactor(int level)
{
    MagFactorDialog dialog(level);
    dialog.exec();
    return dialog.getMagnificationLevel();
}
