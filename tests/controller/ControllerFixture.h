#ifndef STORIOLA_TESTS_CONTROLLER_CONTROLLERFIXTURE_H
#define STORIOLA_TESTS_CONTROLLER_CONTROLLERFIXTURE_H

#include "common/FakePrograms.h"
#include "model/BookMetadata.h"

#include <QStringList>

#include <memory>

class BookController;

// Books, archives and programs for the book controller's tests.
namespace ControllerFixture {

// A children's book record, single pages, 1200 x 1920.
Velbin::BookMetadata kidsMetadata(const QString& title = QStringLiteral("Moon"));

// A new children's book made by the factory and saved in the folder, with pages of plain
// pictures (90 x 120) of the given count. Returns the OPF path.
QString savedKidsBook(const QString& folder, int pages = 0, const QString& opfName = QString());
// An EPUB archive of every file of the book folder, its package at its place in the folder;
// the files stored as they are when stored is set (a file that deflates to a sliver of its
// size would make the archive one that unpacks to more than its import takes).
void writeEpub(const QString& bookFolder, const QString& opfName, const QString& epubPath,
    bool stored = false);

// While it lives, the program lookup finds the project's own compiler and extractor first,
// and the fake helper under the given names (which win over the real ones).
class Programs
{
public:
    explicit Programs(const QStringList& fakes = {});
    QString folder() const { return m_programs.folder(); }

private:
    FakeProgramFixture::FakePrograms m_programs;
};

// The names of the entries of a folder, hidden ones too, sorted.
QStringList entries(const QString& folder);

} // namespace ControllerFixture

#endif
