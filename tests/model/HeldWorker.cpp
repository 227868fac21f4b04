/*
 * Keeps the picture worker busy by asking it to scale a picture read from a blocking source. Later
 * requests queue behind it until the source is let go, either by the test or after latestMs.
 */
#include "HeldWorker.h"

#include "model/ScaleImageThread.h"

#include <QImage>
#include <QRect>
#include <QTest>

using Velbin::ImageElement;

namespace {
const int HOLD_WAIT_MS = 20000;

QImage grayPicture()
{
    QImage picture(QSize(40, 40), QImage::Format_RGB32);
    picture.fill(Qt::gray);
    return picture;
}
} // namespace

HeldWorker::HeldWorker(const QString& folder, int latestMs)
    : m_source(folder + QStringLiteral("/held-worker.png"), grayPicture())
    , m_element(std::make_unique<ImageElement>(nullptr))
{
    m_element->setImagePath(folder + QStringLiteral("/held-worker-prepared.png"));
    ScaleImageThread::request(m_element.get(), m_source.path(), QRect());
    m_source.letGoLater(latestMs);
}

HeldWorker::~HeldWorker()
{
    release();
    m_source.release();
}

bool HeldWorker::isHolding() const
{
    const ImageElement* element = m_element.get();
    // An invalid source returns false at once instead of spending HOLD_WAIT_MS waiting for scaling
    // that will not start.
    return m_source.isValid()
        && QTest::qWaitFor([element] { return element->isScaling(); }, HOLD_WAIT_MS);
}

void HeldWorker::release()
{
    m_source.letGoNow();
}
