#ifndef STORIOLA_PACKAGE_CONVERSIONHELPER_H
#define STORIOLA_PACKAGE_CONVERSIONHELPER_H

#include <QObject>
#include <QStringList>

#include <functional>

namespace Velbin {
class ExternalProcess;

// Runs one outside converter program synchronously in an output folder and relays what it
// writes on its standard output as console text; the concrete runner names the program and
// its arguments, and may first prepare the input file. The object lives on the GUI thread;
// convertFile() runs on the import's worker thread, and cancelConversion() may come from any
// thread at any time, also before the program has started. The console texts are emitted on
// the thread that runs the converter: receivers on the GUI thread get them queued, in the
// order they were written.
class ConversionHelper : public QObject
{
    Q_OBJECT

public:
    ~ConversionHelper() override;

    virtual QString getProgram() const = 0;
    virtual QStringList getArguments(const QString& inputFile) const = 0;

    // The converter's exit code (0 when it could not be started: its reason went to the
    // console), or -1 after a cancel. A converter that crashed gives a non-zero code.
    int convertFile(const QString& inputFile, const QString& outputFolder);
    bool isCancelled() const;
    // See ExternalProcess::setWatch; set before convertFile().
    void setWatch(int intervalMs, const std::function<void()>& watch);

public slots:
    void cancelConversion();

signals:
    void conversionMessageReady(const QString& output);

protected:
    explicit ConversionHelper(QObject* parent = nullptr);

    // The file the converter gets, taken after the program and before the arguments; the
    // input itself unless the runner has to rewrite it first.
    virtual QString prepareInput(const QString& inputFile, const QString& outputFolder);
    ExternalProcess* converter() const { return m_converter; }

private:
    void conversionMessageHandler(const QByteArray& output);

    ExternalProcess* m_converter;
};

} // namespace Velbin

#endif
