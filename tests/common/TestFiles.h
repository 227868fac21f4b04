#ifndef STORIOLA_TESTS_TESTFILES_H
#define STORIOLA_TESTS_TESTFILES_H

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

class QSize;
class QTemporaryDir;

// Small file fixtures for the tests.

// Writes bytes to path, making its folder. A file that cannot be written fails the running
// test, naming the path and the reason, and gives false: QVERIFY(writeFile(...)) stops the
// test there, a plain call lets it go on as failed.
bool writeFile(const QString& path, const QByteArray& bytes);
// A file of size bytes that starts with head and holds nothing else: the rest is a hole that
// takes no room on disk, however large the file (a sparse file). False, the test failed, when
// it cannot be written.
bool writeSparseFile(const QString& path, const QByteArray& head, qint64 size);
// The whole file, or nothing when it cannot be read.
QByteArray readFile(const QString& path);
// Every file and folder below root (hidden ones too), relative to it, sorted.
QStringList fileTree(const QString& root);
// A new, empty folder below parent, "<stem>-<n>" with the first n not taken there. A folder
// that cannot be made ends the test program with a message.
QString freshFolder(const QTemporaryDir& parent, const QString& stem = QStringLiteral("case"));
// The environment of a program a test starts, at home in the home folder: this process's
// environment with HOME there, the settings, data, cache and runtime folders below it (the
// runtime folder made, private to its owner) and no display. Empty, the test failed, when the
// runtime folder cannot be made.
QProcessEnvironment homeEnvironment(const QString& home);
// An OPF 2.0 package document around the given metadata, manifest and spine children
// (markup text); the spine attributes and a guide go in as written.
QByteArray opfPackage(const QString& metadata, const QString& manifest, const QString& spine,
    const QString& guide = QString(), const QString& spineAttributes = QString());
// A small whole JPEG file whose header claims the size: what a picture of that size looks like
// to everything that reads only the header (a decoder would find its data far too short).
QByteArray jpegClaiming(const QSize& size);
// A whole PNG picture of the size, one bit a pixel, every pixel black: a few tens of kilobytes
// for hundreds of megapixels, and every decoder decodes it whole.
QByteArray blankPng(const QSize& size);
// A GIF picture whose logical screen is screen and whose frames lie where the rectangles put
// them (each drawn in one colour), a comment before the first.
QByteArray gifClaiming(const QSize& screen, const QList<QRect>& frames);
// A TIFF file of a page of each size (one bit a pixel, uncompressed), whose data holds the
// first page's pixels alone: what it tells of the others is in their directories only.
QByteArray tiffClaiming(const QList<QSize>& pages);

#endif
