/*
 * Checks a package's metadata in a fixed order and gathers error and warning lines in m_error.
 * Whether the package could be read is settled once, at construction, so validate() only repeats
 * that reason when it could not. The title and the fixed-layout flag alone decide the result. A
 * missing book type ends the checks with the result still true. A missing orientation lock or
 * resolution only adds a warning and the default that is assumed.
 */
#include "package/FixedLayoutBookOPFValidator.h"

#include "foundation/Constants.h"
#include "package/OPFDocument.h"

using namespace Velbin::OPFMetadata;

namespace {
// The only fixed-layout value accepted; any other value present makes validate() fail.
const QString TRUE_VALUE = QStringLiteral("true");
const QString DEFAULT_ORIENTATION = QStringLiteral("portrait");
const QString DEFAULT_RESOLUTION = QStringLiteral("600x1024");
} // namespace

FixedLayoutBookOPFValidator::FixedLayoutBookOPFValidator(const QString& opfPath)
    : m_package(new OPFDocument(opfPath, this))
{
    // Read once here; validate() relies on m_read and never reads the package again.
    m_read = m_package->initialize();
    m_valid = m_read;
    if (!m_read)
        m_error = m_package->getError();
}

FixedLayoutBookOPFValidator::FixedLayoutBookOPFValidator(OPFDocument* package)
    : m_package(package)
{
    // A package that was not read holds the reason.
    m_read = package->getError().isEmpty();
    m_valid = m_read;
    if (!m_read)
        m_error = m_package->getError();
}

bool FixedLayoutBookOPFValidator::validate()
{
    m_error.clear();
    if (!m_read) {
        m_error = m_package->getError();
        m_valid = false;
        return false;
    }
    // Stays false until both the title and the fixed-layout checks pass, so every early return
    // above that point reports an invalid package.
    m_valid = false;
    if (!m_package->hasMetadata(METADATA_TITLE, false)) {
        appendLine(tr("Error: %1 not found!").arg(METADATA_TITLE));
        return false;
    }
    if (m_package->hasMetadata(METADATA_FIXED_LAYOUT, true)) {
        if (m_package->getMetadata(METADATA_FIXED_LAYOUT, true) != TRUE_VALUE) {
            appendLine(tr("Error: Not a Fixed Layout Book"));
            return false;
        }
    } else {
        appendLine(tr("Warning: %1 not found!").arg(METADATA_FIXED_LAYOUT));
        appendAssumed(METADATA_FIXED_LAYOUT, TRUE_VALUE);
    }
    // From here on the result is true; the checks below only add lines to error().
    m_valid = true;
    // Without a book type the package is still a fixed-layout book; the book factory
    // refuses it later as not being a children's book.
    if (!m_package->hasMetadata(METADATA_BOOK_TYPE, true)) {
        appendLine(tr("Error: %1 not found!").arg(METADATA_BOOK_TYPE));
        // The orientation and resolution checks are skipped then, so their warnings and assumed
        // defaults do not appear.
        return true;
    }
    if (!m_package->hasMetadata(METADATA_ORIENTATION_LOCK, true)) {
        appendLine(tr("Warning: %1 not found!").arg(METADATA_ORIENTATION_LOCK));
        appendAssumed(METADATA_ORIENTATION_LOCK, DEFAULT_ORIENTATION);
    }
    if (!m_package->hasMetadata(METADATA_ORIGINAL_RESOLUTION, true)) {
        appendLine(tr("Warning: %1 not found!").arg(METADATA_ORIGINAL_RESOLUTION));
        appendAssumed(METADATA_ORIGINAL_RESOLUTION, DEFAULT_RESOLUTION);
    }
    return m_valid;
}

QString FixedLayoutBookOPFValidator::error() const
{
    return m_error;
}

void FixedLayoutBookOPFValidator::appendLine(const QString& line)
{
    m_error += line + QLatin1Char('\n');
}

void FixedLayoutBookOPFValidator::appendAssumed(const QString& name, const QString& value)
{
    appendLine(tr("%1 is set to %2").arg(name, value));
}
