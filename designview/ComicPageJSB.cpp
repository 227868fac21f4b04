#include "designview/ComicPageJSB.h"

#include "designview/MagFactorDialog.h"

ComicPageJSB::ComicPageJSB(QObject* parent)
    : QObject(parent)
{ }

void ComicPageJSB::log(QString message, QString type)
{
    // The console shows rich text: what a script says is shown as it is, never as markup.
    if (type != QLatin1String("info"))
        emit emitConsoleMessage(message.toHtmlEscaped());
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
