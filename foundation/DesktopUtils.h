#ifndef STORIOLA_FOUNDATION_DESKTOPUTILS_H
#define STORIOLA_FOUNDATION_DESKTOPUTILS_H

#include <QCoreApplication>

class QString;
class QUrl;
class QWidget;

// Opening files and links in the desktop's own programs, and telling the author when that
// fails, so that nothing the author asked for silently does nothing.
class DesktopUtils
{
    Q_DECLARE_TR_FUNCTIONS(DesktopUtils)

public:
    // Hands the address to the desktop's program for it. When the file is missing or the
    // desktop has no program for it, a message box says so, naming the file or the address
    // so that the author can open it by hand; the result is then false.
    static bool openUrl(const QUrl& url, QWidget* parent = nullptr);

    // The message box that says something could not be opened outside the program: modal,
    // titled with the product name, its text plain and selectable (so that a path or an
    // address in it can be copied).
    static void showOpenFailure(
        const QString& text, const QString& informativeText, QWidget* parent = nullptr);
};

#endif
