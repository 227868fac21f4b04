#include "package/BookController.h"

#include "foundation/Logger.h"

WQ_DECLARE_LOGGER("BookController")

BookController::BookController(QObject* parent)
    : QObject(parent)
{
}

void BookController::openBookAction(const QString& path)
{
    logger().info(QStringLiteral("Open book requested: \"%1\"").arg(path));
}
