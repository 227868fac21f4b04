#ifndef STORIOLA_TESTS_CSSURLCASES_H
#define STORIOLA_TESTS_CSSURLCASES_H

#include <QList>
#include <QString>
#include <QStringList>

// How CSS reads the url()s of stylesheet text: one table for the program's two readers, the
// stylesheet utilities' and the page scripts', so that both read every form alike.
struct CssUrlCase
{
    QString name;
    QString css;
    // Each url() as it stands in the text, from "url(" to its ")".
    QStringList tokens;
    // What each names: quotes and escapes resolved, percent-encoding kept.
    QStringList addresses;
};

QList<CssUrlCase> cssUrlCases();

// Folder and file names an author may give, as addresses: each written as a url() and read
// back must come back whole.
QStringList cssUrlNames();

#endif
