#ifndef STORIOLA_TESTS_RUNNERS_RUNNERFIXTURE_H
#define STORIOLA_TESTS_RUNNERS_RUNNERFIXTURE_H

#include "common/FakePrograms.h"
#include "common/TestFiles.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

// What the tests of the outside program runners share: fake programs, environment changes
// that end with the test, and small books, PDF and TIFF files made on the spot.
namespace RunnerFixture {

const QString BIN_DIR = QStringLiteral(STORIOLA_BIN_DIR);
const QString FAKE_PROCESS = QStringLiteral(STORIOLA_FAKE_PROCESS);

using FakeProgramFixture::endedEarly;
using FakeProgramFixture::Environment;
using FakeProgramFixture::FakePrograms;
using FakeProgramFixture::recordedArguments;
using FakeProgramFixture::records;
using FakeProgramFixture::waitForFile;
using FakeProgramFixture::waitForRecord;

// The file names of the paths, in their order.
QStringList namesOf(const QStringList& paths);

// A book folder with content.opf, toc.ncx and three pages, the first two with a picture of
// the given colours (8 x 6 pixels), the third without one. Returns the OPF path.
QString makeBook(
    const QString& folder, const QColor& first = Qt::red, const QColor& second = Qt::blue);

// A compiled book of two pages without pictures, made by hand (stored, not packed, so that a
// page of any size is unpacked): firstPage (html/page-1.xhtml), then a page that says "The
// second page"; its source holds the files given too, by their paths in the book. Returns its
// path in folder; empty when it could not be written.
QString pageQuib(const QString& folder, const QByteArray& firstPage,
    const QMap<QString, QByteArray>& files = QMap<QString, QByteArray>());

// A PDF of one page per colour, each page a square of side points filled with its colour,
// written by hand with a correct cross-reference table.
void writePdf(const QString& path, const QList<QColor>& pages, int side = 6);
// Single-page TIFF files of the colours, joined into one multi-page TIFF by the TIFF copy
// tool (with JPEG compression, whose pages are YCbCr, when jpeg is true), each page of the
// size. Empty on success, else what went wrong.
QString writeTiff(
    const QString& path, const QList<QColor>& pages, bool jpeg, const QSize& size = QSize(16, 16));

// The colour in the middle of an image file.
QColor centreColour(const QString& imagePath);
bool isNear(const QColor& actual, const QColor& expected, int tolerance = 40);

} // namespace RunnerFixture

#endif
