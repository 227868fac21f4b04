/*
 * Helpers shared by the wizard tests: they write small PDFs and PNGs, read back an image's centre
 * colour and compare colours with a tolerance, answer a confirmation dialog while keeping its
 * text, build data rows that edit long texts in a line edit, and point HOME at a temporary folder.
 * longTexts supplies the texts that addLongTextEdits pairs with key events and the text each row
 * expects to be stored.
 */
#include "WizardFixture.h"

#include "foundation/InterfaceLanguage.h"
#include "mainwindow/ConfirmationDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QTestEventList>

namespace WizardFixture {

// Each colour becomes one page one inch square; at 72 dpi that is 72×72 device units, so the fill
// covers the whole page, and the page's 1-based number is drawn in black at its top left.
bool writeTextPdf(const QString& path, const QList<QColor>& pages)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(1.0, 1.0), QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    for (int i = 0; i < pages.size(); ++i) {
        // The writer already stands on the first page, so a new page is started only between
        // pages.
        if (i > 0)
            writer.newPage();
        const QRect area(0, 0, 72, 72);
        painter.fillRect(area, pages.at(i));
        painter.setPen(Qt::black);
        painter.drawText(QRect(2, 2, 30, 14), Qt::AlignLeft, QString::number(i + 1));
    }
    return painter.end();
}

bool writeImage(const QString& path, const QColor& colour, int width, int height)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

QColor centreColour(const QString& path)
{
    const QImage image(path);
    // An unreadable file gives an invalid colour, which near() never matches.
    if (image.isNull())
        return QColor();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool near(const QColor& a, const QColor& b)
{
    // Each channel must differ by less than 24: (0,128,128) and (20,140,110) are near, while
    // (0,128,128) and (24,128,128) are not.
    return a.isValid() && b.isValid() && qAbs(a.red() - b.red()) < 24
        && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

DialogAnswerer::Answer answerConfirmation(QString* text, bool accept)
{
    // The pointer is kept in the lambda, so the string must outlive the answer; the dialog's text
    // is saved before the dialog is accepted or rejected.
    return DialogAnswerer::Answer("ConfirmationDialog",
        DialogAnswerer::then(
            [text](QWidget* dialog) {
                if (auto* confirmation = qobject_cast<ConfirmationDialog*>(dialog))
                    *text = confirmation->text();
            },
            accept ? DialogAnswerer::accept() : DialogAnswerer::reject()));
}

namespace {

// Types the text as a keyboard does, a key for each character with the character as its text,
// whatever the character ("…", one outside the first plane): the test library's own typing
// sends only Latin-1.
class TypedText : public QTestEvent
{
public:
    explicit TypedText(const QString& text)
        : m_text(text)
    { }
    QTestEvent* clone() const override { return new TypedText(*this); }
    void simulate(QWidget* widget) override
    {
        // Works per code point, so a character of two UTF-16 units is sent as one key whose text
        // holds both units.
        for (const uint character : m_text.toUcs4()) {
            const QString text = QString::fromUcs4(&character, 1);
            // Non-ASCII characters use their upper-case code point as the key: "é" (U+00E9) goes
            // as key U+00C9 with text "é", and "…" has no case and goes as key U+2026.
            const Qt::Key key = character < 0x80 ? QTest::asciiToKey(char(character))
                                                 : Qt::Key(QChar::toUpper(character));
            QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier);
        }
    }

private:
    QString m_text;
};

} // namespace

// Each name is extended with " 1 2 3 …" until it is at least 1515 units long and then cut to
// exactly 1515. In the title, the units at cut and cut+1 are replaced by the two-unit U+1F319, so
// the length stays 1515: cut + 2 + (1515 − cut − 2).
QStringList longTexts()
{
    QStringList texts;
    for (const QString& name :
        { QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("Publisher") }) {
        QString text = name;
        for (int n = 1; text.size() < 1515; ++n)
            text += QLatin1Char(' ') + QString::number(n);
        texts << text.left(1515);
    }
    const int cut = InterfaceLanguage::SHOWN_LENGTH - 1;
    texts[0] = texts.at(0).left(cut) + QString::fromUcs4(U"\U0001F319") + texts.at(0).mid(cut + 2);
    return texts;
}

void addLongTextEdits()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("stored");
    const QStringList texts = longTexts();
    const QString& title = texts.at(0);
    const QString& author = texts.at(1);
    const QString& publisher = texts.at(2);
    // Where a line of the interface cuts the title: its character of two UTF-16 units lies
    // across the cut, its first unit the last a line would show.
    const int cut = InterfaceLanguage::SHOWN_LENGTH - 1;
    const QString ellipsis(QChar(0x2026));

    // Each sequence's first key combination is split into its key and its modifiers; then come the
    // right arrows, then the typed text as a single event.
    const auto keys
        = [](std::initializer_list<QKeySequence> sequences, const QString& typed, int rights = 0) {
              QTestEventList events;
              for (const QKeySequence& sequence : sequences)
                  events.addKeyClick(Qt::Key(sequence[0] & ~Qt::KeyboardModifierMask),
                      Qt::KeyboardModifiers(sequence[0] & Qt::KeyboardModifierMask));
              for (int i = 0; i < rights; ++i)
                  events.addKeyClick(Qt::Key_Right);
              if (!typed.isEmpty())
                  events.append(new TypedText(typed));
              return events;
          };
    const QTestEventList atStart = keys({ Qt::Key_Home }, QStringLiteral("X"));
    const QTestEventList inMiddle = keys({ Qt::Key_Home }, QStringLiteral("X"), 500);
    const QTestEventList lastDeleted = keys({ Qt::Key_End, Qt::Key_Backspace }, QString());
    const QString sequel = QStringLiteral(" Part Two") + ellipsis;
    const QTestEventList sequelTyped = keys({ Qt::Key_End }, sequel);
    // Home followed by cut right arrows leaves the cursor just before the two-unit character, so a
    // single Delete removes both of its units.
    QTestEventList acrossDeleted = keys({ Qt::Key_Home }, QString(), cut);
    acrossDeleted.addKeyClick(Qt::Key_Delete);
    const QString replacement = QStringLiteral("New title") + ellipsis;
    const QTestEventList replaced = keys({ QKeySequence::SelectAll }, replacement);

    // The field column indexes texts: 0 for the title, 1 for the author, 2 for the publisher.
    QTest::newRow("title untouched") << 0 << QTestEventList() << title;
    QTest::newRow("title typed at its start") << 0 << atStart << QStringLiteral("X") + title;
    QTest::newRow("title typed in its middle")
        << 0 << inMiddle << title.left(500) + QStringLiteral("X") + title.mid(500);
    QTest::newRow("title typed at its end")
        << 0 << keys({ Qt::Key_End }, QStringLiteral("X")) << title + QStringLiteral("X");
    QTest::newRow("title's last character deleted") << 0 << lastDeleted << title.chopped(1);
    // Undo brings back the character that Backspace removed, so the stored text equals the
    // untouched title.
    QTest::newRow("title's last character deleted and the deletion undone")
        << 0 << keys({ Qt::Key_End, Qt::Key_Backspace, QKeySequence::Undo }, QString()) << title;
    // The arrow goes over the character of two units as over any other.
    QTest::newRow("title typed after its character across the cut")
        << 0 << keys({ Qt::Key_Home }, QStringLiteral("X"), cut + 1)
        << title.left(cut + 2) + QStringLiteral("X") + title.mid(cut + 2);
    QTest::newRow("title's character across the cut deleted")
        << 0 << acrossDeleted << title.left(cut) + title.mid(cut + 2);
    // The stored text keeps the U+2026 typed at its end, after the rest of the title.
    QTest::newRow("title: a text ending in '...' typed after the cut")
        << 0 << sequelTyped << title + sequel;
    QTest::newRow("title replaced whole")
        << 0 << keys({ QKeySequence::SelectAll }, QStringLiteral("Sun")) << QStringLiteral("Sun");
    QTest::newRow("title replaced whole by a text ending in '...'") << 0 << replaced << replacement;
    QTest::newRow("author typed at its start") << 1 << atStart << QStringLiteral("X") + author;
    QTest::newRow("author's last character deleted") << 1 << lastDeleted << author.chopped(1);
    QTest::newRow("author replaced whole by a text ending in '...'")
        << 1 << replaced << replacement;
    QTest::newRow("publisher typed in its middle")
        << 2 << inMiddle << publisher.left(500) + QStringLiteral("X") + publisher.mid(500);
    QTest::newRow("publisher: a text ending in '...' typed after the cut")
        << 2 << sequelTyped << publisher + sequel;
}

// Gives exactly length characters; reserve avoids repeated regrowth when length is 8,000,000.
QString textOfLength(int length)
{
    QString text = QStringLiteral("Title");
    text.reserve(length);
    for (int n = 1; text.size() < length; ++n)
        text += QLatin1Char(' ') + QString::number(n);
    text.truncate(length);
    return text;
}

void addTextsPastTheField()
{
    QTest::addColumn<int>("length");
    // A line edit's longest text, its maximum length.
    const int longest = QLineEdit().maxLength();
    QTest::newRow("as long as a field holds") << longest;
    QTest::newRow("one character longer") << longest + 1;
    // Far past a line edit's default maximum length of 32767.
    QTest::newRow("millions of characters") << 8000000;
}

// HOME points at the temporary folder for as long as this object lives, and the destructor puts
// back the value saved here.
FreshHome::FreshHome()
    : m_previous(qgetenv("HOME"))
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
}

FreshHome::~FreshHome()
{
    qputenv("HOME", m_previous);
}

} // namespace WizardFixture
