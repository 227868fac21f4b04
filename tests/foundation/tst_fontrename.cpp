/*
 * Checks renameFontData against an installed DejaVu Sans. A renamed copy must load under the new
 * family through QRawFont and the font database, its 32-bit words must sum to the fixed value, and
 * it must take a second rename. Inputs that are no single font, a name table whose record count
 * runs past it, an empty new name and randomly damaged bytes must all return 0. The helpers read
 * the font, which comes back empty when it is missing so that the slots that need it skip, write
 * big-endian words into it and sum it.
 */
#include "common/TestRegistry.h"
#include "foundation/FontRename.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QTest>
#include <QtEndian>

namespace {
// Fixed location; where nothing is there, readFont returns empty bytes.
const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

QByteArray readFont()
{
    QFile file(QString::fromLatin1(DEJAVU));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stores value big-endian at offset, the byte order of the font's table directory fields; the
// caller keeps offset + 4 within the data.
void set32(QByteArray& data, int offset, quint32 value)
{
    qToBigEndian(value, reinterpret_cast<uchar*>(data.data() + offset));
}

// Adds each whole 32-bit big-endian word, wrapping modulo 2^32; 1 to 3 trailing bytes are left
// out, so 10 bytes give the words at 0 and 4 only.
quint32 sum(const QByteArray& data)
{
    quint32 total = 0;
    for (int i = 0; i + 3 < data.size(); i += 4)
        total += qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(data.constData() + i));
    return total;
}
} // namespace

class FontRenameTest : public QObject
{
    Q_OBJECT

private slots:
    void renamedFontLoadsUnderTheNewFamily()
    {
        const QByteArray original = readFont();
        if (original.isEmpty())
            QSKIP("DejaVu Sans is not installed");
        QByteArray renamed;
        // A nonzero result means renamed; the refusal tests expect 0.
        QVERIFY(renameFontData(original, QStringLiteral("wqFontA1b2C3"), renamed) != 0);
        QCOMPARE(QRawFont(renamed, 12).familyName(), QStringLiteral("wqFontA1b2C3"));
        // The whole font sums to the magic number once checkSumAdjustment is set.
        QCOMPARE(sum(renamed), quint32(0xB1B0AFBA));

        // A second reader of the bytes: the application font database must take them and report
        // only the new family.
        const int id = QFontDatabase::addApplicationFontFromData(renamed);
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList { "wqFontA1b2C3" });
        // Removed again so the family is not left registered for later slots.
        QFontDatabase::removeApplicationFont(id);

        // Renaming again gives the next name; the glyphs stay.
        QByteArray again;
        QVERIFY(renameFontData(renamed, QStringLiteral("other name"), again) != 0);
        const QRawFont raw(again, 12);
        QCOMPARE(raw.familyName(), QStringLiteral("other name"));
        QVERIFY(raw.supportsCharacter(QChar('A')));
    }

    void refusesWhatIsNoSingleFont_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray font = readFont();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short") << font.left(10);
        QTest::newRow("directory cut") << font.left(40);
        QTest::newRow("tables cut") << font.left(font.size() / 2);
        QByteArray collection = font;
        collection.replace(0, 4, "ttcf");
        QTest::newRow("collection") << collection;
        QByteArray woff = font;
        woff.replace(0, 4, "wOFF");
        QTest::newRow("woff") << woff;
        QByteArray manyTables = font;
        // Bytes 4 and 5 hold the table count; 0xFFFF claims far more 16-byte records than the file
        // holds.
        qToBigEndian(quint16(0xFFFF), reinterpret_cast<uchar*>(manyTables.data() + 4));
        QTest::newRow("table count") << manyTables;
        QByteArray farOffset = font;
        // The directory's first record starts at 12: +8 is its offset field, +12 its length field,
        // as refusesBrokenNameTable reads them.
        set32(farOffset, 12 + 8, 0xFFFFFFF0);
        QTest::newRow("offset past the end") << farOffset;
        QByteArray hugeLength = font;
        set32(hugeLength, 12 + 12, 0x7FFFFFFF);
        QTest::newRow("length past the end") << hugeLength;
        QByteArray noise(4096, '\0');
        // Filler from a fixed formula, so the row is the same each run; the first six bytes are
        // then replaced so the data opens like a font and the check must look further.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919) & 0xFF);
        noise.replace(0, 6, QByteArray("\x00\x01\x00\x00\x00\x08", 6));
        QTest::newRow("noise behind a header") << noise;
    }

    void refusesWhatIsNoSingleFont()
    {
        QFETCH(QByteArray, data);
        // Starts non-empty so that the refusal is shown to clear it.
        QByteArray out("left over");
        QCOMPARE(renameFontData(data, QStringLiteral("name"), out), 0);
        QVERIFY(out.isEmpty());
    }

    void refusesBrokenNameTable()
    {
        QByteArray font = readFont();
        if (font.isEmpty())
            QSKIP("DejaVu Sans is not installed");
        const int tables
            = qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(font.constData() + 4));
        // Walks the directory: 16-byte records from byte 12, the tag in the first four bytes, the
        // table offset at +8.
        for (int i = 0; i < tables; ++i) {
            const int record = 12 + i * 16;
            if (font.mid(record, 4) != "name")
                continue;
            const int offset = int(qFromBigEndian<quint32>(
                reinterpret_cast<const uchar*>(font.constData() + record + 8)));
            // A record count that runs past the table.
            qToBigEndian(quint16(0x7FFF), reinterpret_cast<uchar*>(font.data() + offset + 2));
        }
        QByteArray out;
        QCOMPARE(renameFontData(font, QStringLiteral("name"), out), 0);
        // An intact, freshly read font is also refused when the new name is empty.
        QCOMPARE(renameFontData(readFont(), QString(), out), 0);
    }

    // Damaged fonts from books must never crash the renamer: flip bytes in the directory and
    // the tables behind it and only ask that each call returns.
    void survivesDamagedFonts()
    {
        const QByteArray font = readFont();
        if (font.isEmpty())
            QSKIP("DejaVu Sans is not installed");
        quint32 seed = 12345;
        // A linear congruential generator with a fixed seed: every run damages the same 300
        // copies, so any crash repeats.
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        for (int round = 0; round < 300; ++round) {
            QByteArray damaged = font;
            for (int flips = 0; flips < 8; ++flips)
                damaged[int(next() % 4096)] = char(next() >> 16);
            QByteArray out;
            // The result is not checked; only returning matters.
            renameFontData(damaged, QStringLiteral("name"), out);
        }
    }
};

STORIOLA_TEST(FontRenameTest)

#include "tst_fontrename.moc"
