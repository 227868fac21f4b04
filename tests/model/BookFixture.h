#ifndef STORIOLA_TESTS_MODEL_BOOKFIXTURE_H
#define STORIOLA_TESTS_MODEL_BOOKFIXTURE_H

#include "model/FixedLayoutBook.h"
#include "model/Page.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// A minimal kind of book and of page, and small images written by the tests themselves.
namespace BookFixture {

class TestPage : public Velbin::Page
{
    Q_OBJECT

public:
    TestPage(const QString& name, Velbin::FixedLayoutBook* book);

    QString getName() const override;
};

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
    void updateStyleSheet() override;

    void appendPage(Velbin::Page* page);
    int saves = 0;
};

Velbin::BookMetadata metadata(Velbin::BookType type = Velbin::COMIC_BOOK);

// A noisy image does not compress: its file size follows its pixel count.
QImage noisyImage(const QSize& size);
QImage plainImage(const QSize& size, const QColor& color = Qt::red);
bool writeImage(const QString& path, const QImage& image);
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
// An OPF 2.0 package around the given metadata, manifest and spine children (markup text).
QByteArray package(const QString& metadata, const QString& manifest, const QString& spine,
    const QString& spineAttributes = QString());

} // namespace BookFixture

#endif
