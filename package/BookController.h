#ifndef STORIOLA_PACKAGE_BOOKCONTROLLER_H
#define STORIOLA_PACKAGE_BOOKCONTROLLER_H

#include <QObject>

// The book life cycle. So far only the entry through which a book is opened.
class BookController : public QObject
{
    Q_OBJECT

public:
    explicit BookController(QObject* parent = nullptr);

public slots:
    void openBookAction(const QString& path);
};

#endif
