#ifndef STORIOLA_LAYOUT_THUMBNAILJOB_H
#define STORIOLA_LAYOUT_THUMBNAILJOB_H

#include "foundation/Refusal.h"
#include "layout/ThumbnailRecipe.h"
#include "model/WorkerJob.h"

#include <QImage>
#include <QMutex>
#include <QString>

#include <functional>

class QObject;

namespace Velbin {

// A thumbnail a view shows, made of its recipe on the picture worker: the pictures are read
// reduced (their thumbnail files where they are up to date), joined and fitted into the box.
// Nothing is written. The result is handed to its owner on the owner's thread; the owner cuts
// the link when it no longer wants it (forget()), and the book's close cuts it for the
// book's (ScaleImageThread::forgetBook): the job then stops at its next step and hands over
// nothing.
class ThumbnailJob final : public WorkerJob
{
public:
    // What the owner is handed: the thumbnail, null when there is none to show (the last one
    // stays), the console line to show, empty when all went well, and why the picture that the
    // job found the program does not read is not shown (its place marked in the thumbnail);
    // null when it read every picture, or knew beforehand (ThumbnailRecipe::Side::notShown).
    using Delivery = std::function<void(
        const QImage& thumbnail, const QString& problem, const Refusal& notShown)>;

    // Made on the owner's thread; the delivery runs there, queued.
    ThumbnailJob(const ThumbnailRecipe& recipe, QObject* owner, const FixedLayoutBook* book,
        Delivery delivery);

    void run() override;
    bool isForBook(const FixedLayoutBook* book) const override;
    void forgetBook() override;
    bool preparesPicture() const override { return false; }
    // The owner no longer wants the thumbnail.
    void forget();

    // The white page of a blank recipe's canvas, fitted into its box: nothing is read.
    static QImage blankPage(const ThumbnailRecipe& recipe);
    // What stands for a page the program does not read, or a side's picture: a grey page of
    // the canvas's shape (the box's when it has none), fitted into the box, crossed by the
    // sign for "not shown" (the program's Layout::NOT_SHOWN_SIGN, drawn alike). Nothing is
    // read.
    static QImage unreadPage(const QSize& canvas, const QSize& box);

private:
    bool abandoned() const;
    // The side's picture fitted into the box; null when it could not be read, the mark when
    // the program does not read it (why in *notShown). False, with the warning logged, when
    // its file is missing.
    bool readSide(const ThumbnailRecipe::Side& side, const QSize& box, QImage* picture,
        Refusal* notShown) const;
    // The shape a side of the recipe's canvas has.
    QSize sideShape(bool spread) const;
    void deliver(const QImage& thumbnail, const QString& problem, const Refusal& notShown);

    const ThumbnailRecipe m_recipe;
    mutable QMutex m_link;
    QObject* m_owner;
    const FixedLayoutBook* m_book;
    Delivery m_delivery;
};

} // namespace Velbin

#endif
