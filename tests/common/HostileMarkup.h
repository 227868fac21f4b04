#ifndef STORIOLA_TESTS_COMMON_HOSTILEMARKUP_H
#define STORIOLA_TESTS_COMMON_HOSTILEMARKUP_H

#include <QList>
#include <QString>
#include <QTcpServer>

class QWebFrame;

// Page markup built to run a script, reach the network or move a frame wherever the program
// shows a page, for the tests that show that none of it works. Every construct carries one
// script which, should it run, leaves a mark in every frame it reaches, reads a file outside
// the book, calls the bridges of the views and sends what it read to a local listener by a
// socket and by a request. The constructs are well-formed XML, as a book's pages are: each is
// read by the parser that reads the pages.
class HostileMarkup
{
public:
    struct Construct
    {
        QString id;
        // Into the body. %A the script as attribute text, %S as element text, %U as the body
        // of an address, %H a script element as attribute text, %D a script element as the
        // body of an address, %N the listener's address.
        QString markup;
        // What the author would do to set it off, run in the page's frame.
        QString trigger;
        // Into the head.
        QString head = QString();
    };

    // secretPath: a file outside every book that no page may read.
    explicit HostileMarkup(const QString& secretPath);

    // Every construct, those that would move the frame to another document last.
    static QList<Construct> constructs();

    // The script of a construct, as it would run.
    QString payload(const QString& id) const;
    // The markup of every construct, filled in, for the body and for the head.
    QString body() const;
    QString head() const;
    // Sets off every construct that needs the author, in the frame.
    static void trigger(QWebFrame* frame);

    // The book files the constructs name: "inner.html", "hostile.js", "inner.svg" with the
    // script of a construct of their own; written into the folder of the page.
    bool writeBookFiles(const QString& htmlFolder) const;

    // The marks left in the frame and its children.
    static QStringList marks(QWebFrame* frame);
    // What reached the listener: every connection, by socket or by request.
    int connections() const { return m_connections; }
    // The first line of what each connection sent, where it sent anything.
    QStringList requests() const { return m_requests; }
    QString listenerAddress() const;

private:
    QString fill(const QString& markup, const QString& id) const;

    QString m_secretUrl;
    QTcpServer m_listener;
    int m_connections = 0;
    QStringList m_requests;
};

#endif
