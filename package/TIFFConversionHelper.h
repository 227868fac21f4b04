#ifndef STORIOLA_PACKAGE_TIFFCONVERSIONHELPER_H
#define STORIOLA_PACKAGE_TIFFCONVERSIONHELPER_H

#include <QObject>
#include <QStringList>

namespace Velbin {
class ConverterProcess;

namespace TIFF {

// Runs one outside TIFF converter synchronously in an output folder, after making sure that
// it gets a file it can read: a TIFF whose pages are stored as YCbCr is first rewritten as an
// RGBA copy ("out.tiff" in the output folder), and the copy is converted instead. Threads and
// cancel as for the PDF converters: the object lives on the GUI thread, convertFile() runs
// on the import's worker, and cancelConversion() may come at any time, also while the file
// is probed or rewritten. The console texts are emitted on the converter's thread, as for
// the PDF converters.
class TIFFConversionHelper : public QObject
{
    Q_OBJECT

public:
    explicit TIFFConversionHelper(QObject* parent = nullptr);
    ~TIFFConversionHelper() override;

    virtual QString getProgram() const = 0;
    virtual QStringList getArguments(const QString& inputFile) const = 0;

    // The converter's exit code (0 when it could not be started: its reason went to the
    // console), or -1 after a cancel.
    int convertFile(const QString& inputFile, const QString& outputFolder);
    // The probe that tells the photometric interpretation, and the RGBA rewriter.
    QString getInfoProgram() const;
    QString getConvertProgram() const;
    // The file to convert: the TIFF itself, or its RGBA copy in the output folder; a null
    // string when the probe or the rewriter could not be run to its end.
    QString cleanTIFFFile(const QString& tiffPath, const QString& outputFolder);
    bool isCancelled() const;

    static const QString INFO_PROGRAM;
    static const QString CONVERT_PROGRAM;
    static const QString RGBA_FILE_NAME;

public slots:
    void cancelConversion();

signals:
    void conversionMessageReady(const QString& output);

private:
    void conversionMessageHandler(const QByteArray& output);
    // Whether the probe ran to its end; yCbCr tells whether it found YCbCr pages.
    bool probeYCbCr(const QString& tiffPath, bool* yCbCr);

    ConverterProcess* m_converter;
};

} // namespace TIFF
} // namespace Velbin

#endif
