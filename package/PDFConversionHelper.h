#ifndef STORIOLA_PACKAGE_PDFCONVERSIONHELPER_H
#define STORIOLA_PACKAGE_PDFCONVERSIONHELPER_H

#include <QObject>
#include <QStringList>

namespace Velbin {
class ConverterProcess;

namespace PDF {

// Runs one outside converter program synchronously in an output folder and relays what it
// writes on its standard output as console text; the concrete runner names the program and
// its arguments. The object lives on the GUI thread; convertFile() runs on the import's
// worker thread, and cancelConversion() may come from any thread at any time, also before
// the program has started. The console texts are emitted on the thread that runs the
// converter: receivers on the GUI thread get them queued, in the order they were written.
class PDFConversionHelper : public QObject
{
    Q_OBJECT

public:
    explicit PDFConversionHelper(QObject* parent = nullptr);
    ~PDFConversionHelper() override;

    virtual QString getProgram() const = 0;
    virtual QStringList getArguments(const QString& inputFile) const = 0;
    virtual void setNumberOfPagesToConvert(int pages) = 0;

    // The converter's exit code (0 when it could not be started: its reason went to the
    // console), or -1 after a cancel. A converter that crashed gives a non-zero code.
    int convertFile(const QString& inputFile, const QString& outputFolder);
    bool isCancelled() const;

public slots:
    void cancelConversion();

signals:
    void conversionMessageReady(const QString& output);

private:
    void conversionMessageHandler(const QByteArray& output);

    ConverterProcess* m_converter;
};

} // namespace PDF
} // namespace Velbin

#endif
