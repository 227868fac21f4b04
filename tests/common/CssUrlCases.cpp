/*
 * Holds the shared table of CSS url() cases and a list of awkward file names, both built fresh on
 * each call. Each case pairs stylesheet text with the url() tokens expected in it, in order of
 * appearance, and the addresses those tokens name. Some cases cover forms both readers must
 * accept: quotes, escapes, hexadecimal escapes, non-ASCII text and empty addresses. Others cover
 * text that must yield nothing: url( inside a comment or a string, as part of a longer name, or in
 * a malformed token, where only the later well-formed url(yes.png) counts.
 */
#include "common/CssUrlCases.h"

// Each expected address keeps percent-encoding as written, so art%2520x.png stays as it is rather
// than becoming art%20x.png; only CSS quotes and escapes are undone.
QList<CssUrlCase> cssUrlCases()
{
    // The web engine writes an address in single quotes once it holds a quote, a blank or a
    // parenthesis, and escapes a quote in it.
    const QString engine
        = QStringLiteral("url('file:///b/Emma\\'s%20Day/html/scaled-images/art.png')");
    // In the engine case the token is the engine string itself, and the address drops the
    // backslash before the quote. Several cases put a bad url() before a good one, so the table
    // checks that reading goes on after a token it rejects.
    return {
        { "unquoted", "a { b: url(art.png) }", { "url(art.png)" }, { "art.png" } },
        { "double quotes and blanks", "a{b:url( \"a b.png\" )}", { "url( \"a b.png\" )" },
            { "a b.png" } },
        { "single quotes", "a{b:URL('x.png')}", { "URL('x.png')" }, { "x.png" } },
        { "escaped quote as the engine writes it",
            "#page-img { background-image: " + engine + "; }", { engine },
            { "file:///b/Emma's%20Day/html/scaled-images/art.png" } },
        { "escaped double quotes", "a{b:url(\"say \\\"hi\\\".png\")}",
            { "url(\"say \\\"hi\\\".png\")" }, { "say \"hi\".png" } },
        { "the other quote unescaped", "a{b:url(\"it's.png\") c:url('a \"b\".png')}",
            { "url(\"it's.png\")", "url('a \"b\".png')" }, { "it's.png", "a \"b\".png" } },
        { "escapes in an unquoted address", "a{b:url(Emma\\'s\\ Day/a\\(1\\).png)}",
            { "url(Emma\\'s\\ Day/a\\(1\\).png)" }, { "Emma's Day/a(1).png" } },
        { "hexadecimal escapes", "a{b:url(caf\\e9 .png) c:url(\"\\000027x.png\") d:url(\\31 23)}",
            { "url(caf\\e9 .png)", "url(\"\\000027x.png\")", "url(\\31 23)" },
            { QString::fromUtf8("café.png"), "'x.png", "123" } },
        { "escaped backslash", "a{b:url(a\\\\b.png)}", { "url(a\\\\b.png)" }, { "a\\b.png" } },
        { "escaped newline continues a string", "a{b:url(\"a\\\nb.png\")}",
            { "url(\"a\\\nb.png\")" }, { "ab.png" } },
        { "percent-encoding kept", "a{b:url(art%2520x.png)}", { "url(art%2520x.png)" },
            { "art%2520x.png" } },
        { "hash and parentheses in quotes", "a{b:url(\"a(1)#2.png\")}", { "url(\"a(1)#2.png\")" },
            { "a(1)#2.png" } },
        { "non-ASCII", QString::fromUtf8("a{b:url(Émile/été.png)}"),
            { QString::fromUtf8("url(Émile/été.png)") }, { QString::fromUtf8("Émile/été.png") } },
        { "several in order", "@font-face{src:url(f.ttf)} a{b:url('x.png'),url(y.png)}",
            { "url(f.ttf)", "url('x.png')", "url(y.png)" }, { "f.ttf", "x.png", "y.png" } },
        { "empty", "a{b:url() c:url('')}", { "url()", "url('')" }, { "", "" } },
        { "inside a comment", "/* url(no.png) */ a{b:url(yes.png)}", { "url(yes.png)" },
            { "yes.png" } },
        { "inside a string", "a{content:\"url(no.png)\"; b:url(yes.png)}", { "url(yes.png)" },
            { "yes.png" } },
        { "part of another name", "a{b:myurl(no.png) c:url(yes.png)}", { "url(yes.png)" },
            { "yes.png" } },
        { "blank inside an unquoted address", "a{b:url(a b.png) c:url(yes.png)}",
            { "url(yes.png)" }, { "yes.png" } },
        { "quote inside an unquoted address", "a{b:url(a'b.png) c:url(yes.png)}",
            { "url(yes.png)" }, { "yes.png" } },
        { "string broken by a newline", "a{b:url(\"a\nb.png\") c:url(yes.png)}", { "url(yes.png)" },
            { "yes.png" } },
        { "text after a quoted address", "a{b:url(\"a.png\" x) c:url(yes.png)}", { "url(yes.png)" },
            { "yes.png" } },
    };
}

// Each name holds characters that the cases treat specially: quotes, percent signs, a hash,
// parentheses, blanks and tabs, a backslash, non-ASCII text and a line feed. The first name is the
// engine's address with its escape undone.
QStringList cssUrlNames()
{
    return { QStringLiteral("file:///b/Emma's Day/html/scaled-images/art.png"),
        QStringLiteral("say \"hi\".png"), QStringLiteral("art%20x.png"), QStringLiteral("100%.png"),
        QStringLiteral("#1.png"), QStringLiteral("a(1) b).png"),
        QStringLiteral(" blank \t tab.png"), QStringLiteral("back\\slash.png"),
        QString::fromUtf8("Émile/été/日本.png"), QStringLiteral("line\nbreak.png") };
}
