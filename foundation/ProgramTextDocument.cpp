#include "foundation/ProgramTextDocument.h"

#include "foundation/Logger.h"

#include <QFile>
#include <QImage>
#include <QUrl>

WQ_DECLARE_LOGGER("ProgramTextDocument")

namespace {
const int LOGGED_NAME_LENGTH = 200;

bool isProgramResource(const QUrl& name)
{
    return name.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0
        || (name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/")));
}
} // namespace

ProgramTextDocument::ProgramTextDocument(QObject* parent)
    : QTextDocument(parent)
{ }

QVariant ProgramTextDocument::loadResource(int type, const QUrl& name)
{
    if (isProgramResource(name)) {
        const QString path = name.scheme().isEmpty() ? name.path() : QLatin1Char(':') + name.path();
        if (type == ImageResource)
            return QImage(path);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QVariant(file.readAll()) : QVariant();
    }
    // A data address holds the whole picture: its start names it well enough.
    logger().warn(QStringLiteral("Not loading %1: it is not one of the program's own resources")
                      .arg(name.toDisplayString().left(LOGGED_NAME_LENGTH)));
    // A picture given nothing is read from the name by the toolkit itself: it gets a picture
    // that draws nothing instead. The answer is kept for the name, so that the document asks
    // once.
    if (type == ImageResource) {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        addResource(type, name, nothing);
        return nothing;
    }
    addResource(type, name, QString());
    return QString();
}
