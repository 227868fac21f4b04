#ifndef STORIOLA_APP_WQAPPLICATION_H
#define STORIOLA_APP_WQAPPLICATION_H

#include <QApplication>

// The application object: opens the books the desktop hands to the program and keeps a
// standard exception that escapes an event handler from ending the process. No web page of
// the process plays media.
class WQApplication : public QApplication
{
public:
    WQApplication(int& argc, char** argv);
    ~WQApplication() override;

    bool event(QEvent* event) override;
    bool notify(QObject* receiver, QEvent* event) override;
};

#endif
