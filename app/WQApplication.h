#ifndef STORIOLA_APP_WQAPPLICATION_H
#define STORIOLA_APP_WQAPPLICATION_H

#include <QApplication>

// The application object: opens the books the desktop hands to the program and keeps a
// standard exception that escapes an event handler from ending the process. No web page of
// the process plays media, and no reader of pictures that follows references is loaded
// (PictureGuard); where that could not be made sure, no book is opened. The keys a text
// editor edits with stay with the editor that has the keyboard (EditingKeys).
class WQApplication : public QApplication
{
public:
    WQApplication(int& argc, char** argv);
    ~WQApplication() override;

    // Whether the picture guard is active in the process, as made sure before any picture
    // was read: without it the program must open no book.
    bool picturesGuarded() const { return m_picturesGuarded; }

    bool event(QEvent* event) override;
    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool m_picturesGuarded = false;
};

#endif
