#ifndef STORIOLA_TESTS_MODEL_PAGEPICTURES_H
#define STORIOLA_TESTS_MODEL_PAGEPICTURES_H

#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// The source pictures of the page picture tests, painted as pictures of their kinds are.
namespace PagePictures {

// The byte limits of a page's file in a children's book and in a comic.
const qint64 KIDS_LIMIT = 4194304;
const qint64 COMIC_LIMIT = 819200;

// Gradients and a soft sun: a painted picture without hard edges.
QImage painted(const QSize& size);
// The painted picture with the finest grain: a level more or not in the red and the blue of
// every pixel, at random. Its PNG file of 2400 x 3600 pixels lies a little over the byte limit
// of a children's book, where the page does not depend on the file's exact size.
QImage grained(const QSize& size);
// "painted", "grain", "noise" (a photograph's worth of detail), "scan" (a scanned page of
// text in grey levels) or "scan in colour" (the scan with one pixel in colour near its foot).
QImage picture(const QString& kind, const QSize& size);
// The picture of the kind saved in the folder as "in<number>.<suffix>": its path, or empty
// when it could not be saved.
QString saved(const QTemporaryDir& folder, int number, const QString& kind, const QSize& size,
    const QString& suffix);

} // namespace PagePictures

#endif
