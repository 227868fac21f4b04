#ifndef STORIOLA_FOUNDATION_PICTUREGUARD_H
#define STORIOLA_FOUNDATION_PICTUREGUARD_H

#include <QByteArray>
#include <QList>
#include <QString>

// Keeps the toolkit's picture reader that follows references of its own out of a process: the
// SVG reader (plain and compressed), which draws every image a drawing names from any file or
// address, named pipes included. (Of the toolkit's other readers on this platform none reads
// anything but the bytes it is given; the ICNS reader hands the pictures inside an icon to
// other readers, but only as PNG or JPEG 2000.) The program reads its pictures through
// PictureReader, which never asks for SVG; but the web engine hands a picture it does not
// decode itself (an inline picture of a page, whatever its declared type, or any file a page
// shows) to whichever of the toolkit's readers its bytes suit. The guard is a reader plugin
// of the program's ("<folder>/imageformats", see PictureGuardPlugin) that takes the names of
// those formats and reads nothing but the program's own embedded drawings: the toolkit loads
// only the first plugin of each name, so the library paths must name the guard's folder
// before the toolkit's own plugins are first looked up. (The program's SVG icons are drawn by
// the toolkit's icon engine, which the guard leaves alone; a book's picture never reaches
// it.)
class PictureGuard
{
public:
    // The formats the guard keeps out.
    static const QList<QByteArray>& guardedFormats();
    // Puts the folder (holding "imageformats/" with the guard's plugin) first among the
    // library paths. Before anything reads a picture: best before the application object.
    static void install(const QString& pluginFolder);
    // The guard's folder beside a program in the given folder ("plugins").
    static QString pluginFolderOf(const QString& programFolder);
    // What the author is told when the guard is not active, in the interface language: a
    // program without it opens no book. The folder is the guard's that was not found or not
    // taken (its "imageformats").
    static QString inactiveText(const QString& pluginFolder);
    // Whether no picture of the guarded formats can be read in this process but the program's
    // own embedded drawings: the guard's plugin lists none of those formats as readable.
    static bool isActive();
};

#endif
