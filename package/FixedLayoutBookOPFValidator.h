#ifndef STORIOLA_PACKAGE_FIXEDLAYOUTBOOKOPFVALIDATOR_H
#define STORIOLA_PACKAGE_FIXEDLAYOUTBOOKOPFVALIDATOR_H

#include <QObject>
#include <QString>

class OPFDocument;

// Checks the metadata of a package before its book is opened. It reads its own copy of the
// package, or looks at one read already, and never writes it.
class FixedLayoutBookOPFValidator : public QObject
{
    Q_OBJECT

public:
    explicit FixedLayoutBookOPFValidator(const QString& opfPath);
    // The package read (initialize()) already; borrowed.
    explicit FixedLayoutBookOPFValidator(OPFDocument* package);

    // False for a package that cannot be read, has no title or is not fixed-layout; missing
    // entries that have a default only add warnings to error().
    bool validate();
    // The error and warning lines of the last validate(), each ending with a line feed.
    QString error() const;

private:
    void appendLine(const QString& line);
    void appendAssumed(const QString& name, const QString& value);

    OPFDocument* m_package;
    bool m_read;
    bool m_valid;
    QString m_error;
};

#endif
