#ifndef STORIOLA_TESTS_TESTFILES_H
#define STORIOLA_TESTS_TESTFILES_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small file fixtures for the tests.

// Writes bytes to path, making its folder; a failure fails the running test.
void writeFile(const QString& path, const QByteArray& bytes);
// The whole file, or nothing when it cannot be read.
QByteArray readFile(const QString& path);
// Every file and folder below root (hidden ones too), relative to it, sorted.
QStringList fileTree(const QString& root);

#endif
