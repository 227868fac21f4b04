#ifndef STORIOLA_TESTS_MODEL_BOOKFIXTURE_H
#define STORIOLA_TESTS_MODEL_BOOKFIXTURE_H

#include "common/TestFiles.h"
#include "layout/Layout.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// A minimal kind of book, page and page layout, and small images written by the tests.
namespace BookFixture {

// Its thumbnail is the side's picture fitted into 200 x 200.
class TestLayout : public Velbin::Layout
{
    Q_OBJECT

public:
    explicit TestLayout(Velbin::Page* page);
};

// A page whose markup is the common head and one image.
class TestPage : public Velbin::Page
{
    Q_OBJECT

public:
    // Without a path the page file is named after the title in the book's HTML folder.
    TestPage(const QString& title, Velbin::FixedLayoutBook* book,
        const QString& htmlPath = QString(), const QString& imageFolder = QString());

    QString generateHTMLFromRegions() override;
    QString getDesignHTML() override;
    QString getEditedHTML(FileTransaction* save = nullptr) override;
    void setEditedHTML(const QString& html) override;
    QString getCreatedStyleSheet() const override;
    void setCreatedStyleSheet(const QString& styleSheet) override;
    void parsePage() override;
    QString getName() const override;

protected:
    QString heldMarkup() const override;

private:
    QString m_editedHTML;
};

// A book of the type its metadata names, made like the real kinds make theirs.
class TestBook : public Velbin::FixedLayoutBook
{
    Q_OBJECT

public:
    // A new book in the folder.
    TestBook(const QString& folder, const Velbin::BookMetadata& metadata);
    // A book read from a package file.
    explicit TestBook(const QString& opfPath);

    bool save() override;
    Velbin::BookType getType() const override;
    bool updateStyleSheet() override;
    Velbin::Page* createPage(const QString& htmlPath, const QString& title) override;
    // A children's book always answers a title; the other kinds keep a label they have.
    QString getPageTitle(const QString& label, int index) override;

    void appendPage(Velbin::Page* page);
    void writeTemplateStyleSheet(const QString& text = QStringLiteral("div.fs {}"));
    QString nextTitleNumber() const;
    int saves = 0;

protected:
    Velbin::Page* createImagePage(Velbin::BookType type, const QString& imageFolder,
        const QString& htmlPath, const QString& title) override;
};

Velbin::BookMetadata metadata(Velbin::BookType type = Velbin::COMIC_BOOK);

// A noisy image does not compress: its file size follows its pixel count.
QImage noisyImage(const QSize& size);
QImage plainImage(const QSize& size, const QColor& color = Qt::red);
// A scanned page of a novel, grey levels only: lines of dark grey letters on light grey
// paper, and a scanner's grain (seeded) on every pixel.
QImage scannedPage(const QSize& size);
// A comic page of three framed panels on white: one across the top, two side by side below.
QImage threePanelPage(const QSize& size, int penWidth = 6);
bool writeImage(const QString& path, const QImage& image);
// Every file of a book but its log, relative to the book folder, with its bytes.
QMap<QString, QByteArray> bookFiles(const QString& folder);
// A file as a write would leave it: its bytes, and the inode and modification time that a
// replacement, even by the same bytes, changes.
struct Stamp
{
    QByteArray bytes;
    qint64 inode = -1;
    qint64 modifiedNs = -1;
    bool operator==(const Stamp& other) const
    {
        return bytes == other.bytes && inode == other.inode && modifiedNs == other.modifiedNs;
    }
};
// Every file of a book but its log, relative to the book folder, as a write would leave it.
QMap<QString, Stamp> stamps(const QString& folder);
// The files written, added or gone between the two, sorted.
QStringList changed(const QMap<QString, Stamp>& before, const QMap<QString, Stamp>& after);
// The page's thumbnail as its book's thumbnails make it on the picture worker, once it shows the
// page as it is (null when none could be made, or it took longer than the time given).
QPixmap madeThumbnail(Velbin::Page* page, int timeoutMs = 60000);

} // namespace BookFixture

#endif
