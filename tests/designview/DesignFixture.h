#ifndef STORIOLA_TESTS_DESIGNVIEW_DESIGNFIXTURE_H
#define STORIOLA_TESTS_DESIGNVIEW_DESIGNFIXTURE_H

#include "../model/BookFixture.h"

// A page whose design markup is given by the test and written as its file.
class DesignPage : public BookFixture::TestPage
{
    Q_OBJECT

public:
    DesignPage(const QString& title, Velbin::FixedLayoutBook* book, const QString& design);
    QString getDesignHTML() override { return design; }
    QString design;
};

namespace DesignFixture {

// A page body with one image of the page folder and one paragraph.
QString pageMarkup(const QString& body);

} // namespace DesignFixture

#endif
