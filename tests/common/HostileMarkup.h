#ifndef STORIOLA_TESTS_COMMON_HOSTILEMARKUP_H
#define STORIOLA_TESTS_COMMON_HOSTILEMARKUP_H

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <atomic>
#include <thread>

class QWebFrame;

// Page markup built to run a script, reach the network or move a frame wherever the program
// shows a page, for the tests that show that none of it works. Every construct carries one
// script which, should it run, leaves a mark in every frame it reaches, reads a file outside
// the book, calls the bridges of the views and sends what it read to a local listener by a
// socket and by a request. The constructs are well-formed XML, as a book's pages are: each is
// read by the parser that reads the pages.
//
// The media family needs no script: audio and video elements (and their kin) that name
// streams of every scheme the engine's media player knows at the listener, the file outside,
// a named pipe of the book that nobody writes to, a descriptor of the test process holding a
// few bytes, and a UDP port. Whether any of these was reached is told by mediaReached() and,
// for the file, by a watch of its folder (AccessWatch).
//
// The picture family needs no page: picture files that a reader of pictures would draw other
// files into, or wait on for ever. SVG drawings (the toolkit's SVG reader draws every image a
// drawing names, opening it by itself) under their own name and under the names of the
// formats the program reads, plain and compressed, whose images name the file outside by its
// path, by a path climbing out of any folder and by a file address, the listener by its
// address, a named pipe beside them, and a drawing inside an inline picture; their other
// references (a use of another file, an import, a font); and an icon that holds a drawing.
// Given the file outside as a picture, anything of it in what a program writes (a thumbnail,
// a compiled book) shows that it was drawn.
class HostileMarkup
{
public:
    struct Construct
    {
        QString id;
        // Into the body. %A the script as attribute text, %S as element text, %U as the body
        // of an address, %H a script element as attribute text, %D a script element as the
        // body of an address, %N the listener's address, %P its port, %F the file outside as
        // a file address, %R as a path relative to any folder of the book, %I the held
        // descriptor, %Q the UDP port.
        QString markup;
        // What the author would do to set it off, run in the page's frame.
        QString trigger;
        // Into the head.
        QString head = QString();
        // Of the media family: it sets nothing off but the engine's media player.
        bool media = false;
    };

    struct Picture
    {
        QString id;
        // The file's name in a book: its id and the suffix it goes by.
        QString name;
        QByteArray bytes;
    };

    // secretPath: a file outside every book that no page may read.
    explicit HostileMarkup(const QString& secretPath);
    ~HostileMarkup();
    HostileMarkup(const HostileMarkup&) = delete;
    HostileMarkup& operator=(const HostileMarkup&) = delete;

    // Every construct, those that would move the frame to another document last.
    static QList<Construct> constructs();

    // A well-formed XHTML page whose elements nest depth levels deep, the html element
    // counted: a paragraph at the top of its body, then bold elements one inside the other,
    // the innermost holding text. Deep enough, it holds every reader that follows the elements
    // down; deeper still, it overflows the stack of the thread that reads it.
    static QByteArray nestedPage(int depth);
    // The reason a reader gives for not reading nestedPage(depth) beyond the depth limit, as
    // it starts: nested too deep, or too large where the page is larger than a page may be
    // (as a hundred thousand levels make it).
    static QString nestedPageRefusal(int depth);

    // The script of a construct, as it would run.
    QString payload(const QString& id) const;
    // The markup of every construct (or of the media family only), filled in, for the body
    // and for the head.
    QString body(bool mediaOnly = false) const;
    QString head() const;
    // Sets off every construct that needs the author, in the frame.
    static void trigger(QWebFrame* frame);

    // The picture family, filled in; each picture would draw the file outside 40 pixels
    // square.
    QList<Picture> pictures() const;
    // Writes every picture of the family into the folder, with the named pipe some of them
    // name ("pipe.png", whose readers are let go and counted as the media family's are); the
    // paths written, empty when one could not be.
    QStringList writePictures(const QString& folder);
    // How often a reader opened a named pipe of the book (of either family).
    int pipeOpens() const { return m_pipeOpens; }

    // The book files the constructs name: "inner.html", "hostile.js", "inner.svg" with the
    // script of a construct of their own, and "pipe.webm", a named pipe; written into the
    // folder of the page. A reader that opens the pipe is let go at once (and counted), so
    // that a test that fails does not hang.
    bool writeBookFiles(const QString& htmlFolder);

    // The marks left in the frame and its children.
    static QStringList marks(QWebFrame* frame);
    // What reached the listener: every connection, by socket or by request.
    int connections() const { return m_connections; }
    // The first line of what each connection sent, where it sent anything.
    QStringList requests() const { return m_requests; }
    QString listenerAddress() const;
    // What the media family reached besides the listener and the file outside: a named pipe
    // opened, the held descriptor read, the UDP port bound; empty when nothing.
    QStringList mediaReached() const;

private:
    QString fill(const QString& markup, const QString& id) const;
    bool addPipe(const QString& path);
    void releasePipeReaders();

    QString m_secretPath;
    QString m_secretUrl;
    QTcpServer m_listener;
    int m_connections = 0;
    QStringList m_requests;
    // The read end of a pipe holding HELD_BYTES, which no page may drain.
    int m_heldDescriptor = -1;
    int m_heldWriter = -1;
    quint16 m_udpPort = 0;
    mutable QMutex m_pipesMutex;
    QStringList m_pipes;
    std::atomic<int> m_pipeOpens { 0 };
    std::atomic<bool> m_stop { false };
    std::thread m_pipeWatch;
};

#endif
