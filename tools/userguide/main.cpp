// Writes the program's user guide as a PDF file: userguide <output.pdf>
// Run at build time (with the offscreen platform), so that the guide is never kept as a binary.

#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {
const char* const GUIDE = R"(
<h1>Storiola User Guide</h1>
<p>Storiola makes fixed-layout picture books for children: every page is a picture with
text laid over it, and the finished book looks the same on every reading device.</p>

<h2>Starting</h2>
<p>When no book is open, the welcome page offers two buttons. <b>Create a New Kids' Book...</b>
starts the new book assistant; <b>Open an Existing Book...</b> opens a book you made before
(its <i>.opf</i> file, or a compiled <i>.quib</i> book). A book can also be named on the
command line when the program starts.</p>

<h2>The window</h2>
<p>An open book shows the <b>Page Manager</b> on the left with its pages in reading order.
The middle of the window has the <b>Design</b> tab, where you place and write the text of
the current page. The <b>HTML</b> tab shows the page's markup and the <b>HTML Preview</b> tab
shows the page as a reader will see it; switch them on in the <b>View</b> menu. Ctrl+1, Ctrl+2
and Ctrl+3 bring up the three tabs.</p>
<p>The <b>Console</b> at the bottom collects the program's messages: what was imported, what
the checks found and what the build reported. Show it from the View menu.</p>

<h2>Saving, previewing and publishing</h2>
<ul>
<li><b>File &gt; Save</b> (Ctrl+S) writes the book into its folder.</li>
<li><b>Book Preview &gt; Create Book Preview...</b> (F5) checks the book, builds it and opens
it in the previewer. Where the previewer lives is set in <b>Settings &gt; Preferences</b>.</li>
<li><b>File &gt; Save for Publishing...</b> (Ctrl+E) builds the book into a file of your
choice, ready to be published.</li>
<li><b>File &gt; Close Book</b> (Ctrl+W) closes the book; you are asked first when it has
unsaved changes.</li>
</ul>

<h2>Fonts</h2>
<p><b>Tools &gt; Add Font</b> copies TrueType or OpenType fonts into the book, so that its
text looks the same on every device.</p>

<h2>Language and window</h2>
<p><b>Settings &gt; Language</b> switches the language of the program at once; your choice
is remembered. The arrangement of the window is remembered for each kind of book when you
close the book or quit.</p>

<h2>Help</h2>
<p><b>Help &gt; Send Feedback</b> starts a message to us in your mail program.
<b>Help &gt; Report Usage Metrics</b> turns the anonymous usage measurements on or off.
<b>Help &gt; About</b> shows the version of the program.</p>
)";
}

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: userguide <output.pdf>\n");
        return 2;
    }
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QStringLiteral("Storiola User Guide"));
    writer.setCreator(QStringLiteral("Storiola"));
    writer.setResolution(96);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(GUIDE));
    document.print(&writer);
    return 0;
}
