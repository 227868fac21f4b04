#ifndef STORIOLA_TESTS_FAKEPROGRAMS_H
#define STORIOLA_TESTS_FAKEPROGRAMS_H

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

// Fake outside programs for tests of every room: the fake process helper (see
// fakeprocess.cpp) under the names of the programs it replaces, and environment changes that
// choose what it does and end with the test.
namespace FakeProgramFixture {

// The fake process helper and the folder where the program and its tools are built.
QString fakeProcessPath();
QString binFolder();

// Sets environment variables (an empty value unsets one) until it goes.
class Environment
{
public:
    explicit Environment(const QMap<QByteArray, QByteArray>& values);
    ~Environment();
    void set(const QByteArray& name, const QByteArray& value);

private:
    QMap<QByteArray, QByteArray> m_old;
    QList<QByteArray> m_unset;
};

// A folder of fake programs (links to the fake process helper under the given names), made
// the program lookup's first folder until it goes; the previous folder comes back then.
class FakePrograms
{
public:
    explicit FakePrograms(const QStringList& names = {});
    ~FakePrograms();
    // Puts the real program found at path into the folder under its own name.
    void addReal(const QString& path);
    // Settings of the fake process (FAKEPROCESS_... names) for programs started without the
    // test's environment; they replace those set before.
    void setSettings(const QMap<QByteArray, QByteArray>& settings);
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Every line the fake process recorded in the file.
QList<QJsonObject> records(const QString& file);
QStringList recordedArguments(const QString& file, int index = 0);
// Processes events until the file exists; false after timeoutMs.
bool waitForFile(const QString& path, int timeoutMs = 20000);
// Processes events until the fake process has written count whole lines into the record file
// (the file appears before its line is written); false after timeoutMs.
bool waitForRecord(const QString& path, int count = 1, int timeoutMs = 20000);
// The same wait without an event loop, sleeping between looks: for a thread that turns none,
// or a step of the program that holds its caller until the fake program has told its start.
bool sleepUntilRecorded(const QString& path, int count = 1, int timeoutMs = 20000);
// Whether every program that recorded its start in the file was ended before its delay was
// over: none of them runs any more, and none told its end (see FAKEPROCESS_RECORD). With a
// delay longer than any bound of the test, a program that the test saw gone was killed.
bool endedEarly(const QString& path);

} // namespace FakeProgramFixture

#endif
