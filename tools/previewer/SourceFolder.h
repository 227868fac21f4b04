#ifndef STORIOLA_TOOLS_PREVIEWER_SOURCEFOLDER_H
#define STORIOLA_TOOLS_PREVIEWER_SOURCEFOLDER_H

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QuibReader;

// The source a Quib book carries (its pages' XHTML, stylesheets and images), unpacked into a
// private temporary folder that goes with this object. Archives come from outside: an entry
// whose name would leave the folder, a symbolic link, an entry that unpacks to more than a
// file of its kind may hold (UnpackedEntry), or more bytes in all than an archive may unpack
// to (ArchiveUtils::totalLimit), counted as they are inflated, refuse the whole source.
class SourceFolder
{
    Q_DECLARE_TR_FUNCTIONS(SourceFolder)

public:
    SourceFolder();
    ~SourceFolder();

    // Unpacks the reader's source entry; false, with the reason in errorString(), when the
    // book carries none or it cannot be unpacked safely.
    bool unpack(QuibReader& reader);
    QString errorString() const { return m_error; }

    // The unpacked file of an entry name, or empty when the name is unsafe or no such file
    // was unpacked.
    QString filePath(const QString& entry) const;
    // The folder the source was unpacked into; empty before.
    QString root() const { return m_root; }

private:
    bool fail(const QString& error);
    bool extract(const QString& archive);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_error;
};

#endif
