#include "WizardFixture.h"

#include "foundation/InterfaceLanguage.h"
#include "mainwindow/ConfirmationDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QTestEventList>

namespace WizardFixture {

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
    if (image.isNull())
        return QColor();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool near(const QColor& a, const QColor& b)
{
    return a.isValid() && b.isValid() && qAbs(a.red() - b.red()) < 24
        && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

DialogAnswerer::Answer answerConfirmation(QString* text, bool accept)
{
    return DialogAnswerer::Answer("ConfirmationDialog",
        DialogAnswerer::then(
            [text](QWidget* dialog) {
                if (auto* confirmation = qobject_cast<ConfirmationDialog*>(dialog))
                    *text = confirmation->text();
            },
            accept ? DialogAnswerer::accept() : DialogAnswerer::reject()));
}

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
    // The title's field shows the character across the cut not at all, its other fields
    // their whole first SHOWN_LENGTH characters.
    const int titleShown = InterfaceLanguage::SHOWN_LENGTH - 1;
    const int shown = InterfaceLanguage::SHOWN_LENGTH;

    const auto keys = [](std::initializer_list<QKeySequence> sequences, const QString& typed) {
        QTestEventList events;
        for (const QKeySequence& sequence : sequences)
            events.addKeyClick(Qt::Key(sequence[0] & ~Qt::KeyboardModifierMask),
                Qt::KeyboardModifiers(sequence[0] & Qt::KeyboardModifierMask));
        events.addKeyClicks(typed);
        return events;
    };
    QTestEventList inShownPart = keys({ Qt::Key_Home }, QString());
    for (int i = 0; i < 500; ++i)
        inShownPart.addKeyClick(Qt::Key_Right);
    inShownPart.addKeyClicks(QStringLiteral("X"));
    const QTestEventList atStart = keys({ Qt::Key_Home }, QStringLiteral("X"));
    const QTestEventList ellipsisDeleted = keys({ Qt::Key_End, Qt::Key_Backspace }, QString());

    QTest::newRow("title untouched") << 0 << QTestEventList() << title;
    QTest::newRow("title typed at its start") << 0 << atStart << QStringLiteral("X") + title;
    QTest::newRow("title typed in its shown part")
        << 0 << inShownPart << title.left(500) + QStringLiteral("X") + title.mid(500);
    QTest::newRow("title typed before its ellipsis")
        << 0 << keys({ Qt::Key_End, Qt::Key_Left }, QStringLiteral("X"))
        << title.left(titleShown) + QStringLiteral("X") + title.mid(titleShown);
    QTest::newRow("title typed after its ellipsis")
        << 0 << keys({ Qt::Key_End }, QStringLiteral("X")) << title + QStringLiteral("X");
    QTest::newRow("title's ellipsis deleted") << 0 << ellipsisDeleted << title.left(titleShown);
    QTest::newRow("title's ellipsis replaced")
        << 0 << keys({ Qt::Key_End, Qt::SHIFT + Qt::Key_Left }, QStringLiteral("X"))
        << title.left(titleShown) + QStringLiteral("X");
    QTest::newRow("title's ellipsis deleted and the deletion undone")
        << 0 << keys({ Qt::Key_End, Qt::Key_Backspace, QKeySequence::Undo }, QString()) << title;
    QTest::newRow("title replaced whole")
        << 0 << keys({ QKeySequence::SelectAll }, QStringLiteral("Sun")) << QStringLiteral("Sun");
    QTest::newRow("author typed at its start") << 1 << atStart << QStringLiteral("X") + author;
    QTest::newRow("author's ellipsis deleted") << 1 << ellipsisDeleted << author.left(shown);
    QTest::newRow("publisher typed in its shown part")
        << 2 << inShownPart << publisher.left(500) + QStringLiteral("X") + publisher.mid(500);
    QTest::newRow("publisher's ellipsis deleted") << 2 << ellipsisDeleted << publisher.left(shown);
}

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
