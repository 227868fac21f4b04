#ifndef STORIOLA_DESIGNVIEW_TEXTRECOGNIZER_H
#define STORIOLA_DESIGNVIEW_TEXTRECOGNIZER_H

#include <QImage>
#include <QString>

// Runs the outside recogniser ("tesseract", English) on a grey image in a private temporary
// folder of its own, removed afterwards, with a time limit. Runs on the calling thread and
// blocks it until the recogniser ends or the limit is reached.
class TextRecognizer
{
public:
    enum Outcome { RECOGNIZED, PROGRAM_MISSING, FAILED, TIMED_OUT, NO_TEXT };

    struct Result
    {
        Outcome outcome = FAILED;
        // The recognised text (RECOGNIZED), else the message for the author.
        QString text;
    };

    static const QString PROGRAM;
    static const int DEFAULT_TIME_LIMIT_MS;

    // The images of the run, as it keeps them in its folder while it runs: the artwork as
    // drawn, the tap target's region in colour, and that region in grey (the input).
    static Result recognize(const QImage& artwork, const QImage& region, const QImage& grey);

    // Tests only: another time limit; 0 restores the default.
    static void setTimeLimitMs(int ms);
    static int timeLimitMs();
};

#endif
