#ifndef STORIOLA_PACKAGE_TEXTRECOGNIZER_H
#define STORIOLA_PACKAGE_TEXTRECOGNIZER_H

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <memory>

namespace Velbin {
class ExternalProcess;

// Runs the outside text recogniser ("tesseract", English) on a grey image, in a private
// temporary folder of its own that goes with the run, with a fixed command line, an
// environment of its own (nothing of the program's) and a time limit. recognize() blocks
// the thread that calls it (a worker) until the recogniser ends, the limit passes or the
// run is cancelled; cancel() may come from any thread. One object serves one run.
class TextRecognizer
{
    Q_DECLARE_TR_FUNCTIONS(TextRecognizer)

public:
    enum Outcome { RECOGNIZED, NO_TEXT, TIMED_OUT, PROGRAM_MISSING, FAILED, CANCELLED };

    struct Result
    {
        Outcome outcome = FAILED;
        // The recognised text (RECOGNIZED), else the message for the author (empty after a
        // cancel: the author asked for it).
        QString text;
    };

    TextRecognizer();
    ~TextRecognizer();

    // The images of the run, as it keeps them in its folder while it runs: the artwork as
    // drawn, the tap target's region in colour, and that region in grey (the input).
    Result recognize(const QImage& artwork, const QImage& region, const QImage& grey);
    // Kills a running recogniser; a run that has not started yet does not start it.
    void cancel();

    // The recogniser's command line after its input file and output base name.
    static QStringList options();
    // Its environment: one variable that keeps it on one thread, which is also the fastest
    // way on a busy computer (its worker threads otherwise spin against each other).
    static QStringList environment();

    static const QString PROGRAM;
    static const int DEFAULT_TIME_LIMIT_MS;

#ifdef STORIOLA_WITH_TESTS
    // Tests only: another time limit; 0 restores the default.
    static void setTimeLimitMs(int ms);
#endif
    static int timeLimitMs();

private:
    std::unique_ptr<ExternalProcess> m_process;
};

} // namespace Velbin

#endif
