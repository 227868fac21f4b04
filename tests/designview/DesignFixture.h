#ifndef STORIOLA_TESTS_DESIGNVIEW_DESIGNFIXTURE_H
#define STORIOLA_TESTS_DESIGNVIEW_DESIGNFIXTURE_H

#include "model/BookFixture.h"

// A page whose markup is given by the test and written as its file. Its design markup is that
// markup without the page's own scripts, made as the page layouts make theirs; none for a page
// without markup.
class DesignPage : public BookFixture::TestPage
{
    Q_OBJECT

public:
    DesignPage(const QString& title, Velbin::FixedLayoutBook* book, const QString& design);
    QString getDesignHTML() override;
    QString design;
};

namespace DesignFixture {

// A page body with one image of the page folder and one paragraph.
QString pageMarkup(const QString& body);

} // namespace DesignFixture

#endif
