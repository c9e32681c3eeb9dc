/*
 * Checks the Windows-1252 conversions both ways: decoding every byte, encoding text back, refusing
 * characters that have no byte, and changing letter case. Decoding is tested as a one-to-one map
 * from the 256 bytes to characters. Encoding either returns the bytes or returns no value, and
 * canEncode must agree with it. Case changes must keep every result encodable.
 */
#include "core/platform/Cp1252.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Windows-1252, the code page of the settings file and the log.
class TestCp1252 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTripsEveryByte();
    void decodesHighBytes_data();
    void decodesHighBytes();
    void refusesCharactersWithoutByte_data();
    void refusesCharactersWithoutByte();
    void caseStaysInsideWindows1252_data();
    void caseStaysInsideWindows1252();
};

void TestCp1252::roundTripsEveryByte()
{
    QByteArray bytes;
    // The bytes go in order, so position b of the decoded text holds the character of byte b.
    for (int b = 0; b < 256; ++b) {
        bytes.append(static_cast<char>(b));
    }
    const QString text = Cp1252::decode(bytes);
    // A size of 256 shows that each byte decodes to exactly one UTF-16 unit, with none dropped or
    // joined.
    QCOMPARE(text.size(), 256);
    QVERIFY(Cp1252::canEncode(text));
    const auto encoded = Cp1252::encode(text);
    QVERIFY(encoded.has_value());
    QCOMPARE(*encoded, bytes);

    // One character per byte, each on its own: no two bytes share a character.
    for (int b = 0; b < 256; ++b) {
        // indexOf finds the first occurrence, so getting b back means no earlier byte decoded to
        // the same character.
        QVERIFY2(text.indexOf(text.at(b)) == b, qPrintable(u"byte %1"_s.arg(b)));
        QCOMPARE(Cp1252::encode(QString(text.at(b))), std::optional(bytes.mid(b, 1)));
    }
    // Empty text encodes to an empty array that is still a value, so no value means only that a
    // character could not be encoded.
    QCOMPARE(Cp1252::encode(QString()), std::optional(QByteArray()));
}

void TestCp1252::decodesHighBytes_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("character");

    QTest::newRow("NUL") << 0x00 << 0x0000;
    QTest::newRow("A") << 0x41 << 0x0041;
    QTest::newRow("DEL") << 0x7F << 0x007F;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    // A byte the code page leaves undefined decodes to the C1 control with the same number, which
    // keeps the 256-byte round trip whole.
    QTest::newRow("undefined 81") << 0x81 << 0x0081;
    QTest::newRow("low quote") << 0x82 << 0x201A;
    QTest::newRow("OE") << 0x8C << 0x0152;
    QTest::newRow("undefined 8D") << 0x8D << 0x008D;
    QTest::newRow("Z caron") << 0x8E << 0x017D;
    QTest::newRow("undefined 8F") << 0x8F << 0x008F;
    QTest::newRow("undefined 90") << 0x90 << 0x0090;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("undefined 9D") << 0x9D << 0x009D;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("u umlaut") << 0xFC << 0x00FC;
    QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
}

void TestCp1252::decodesHighBytes()
{
    QFETCH(int, byte);
    QFETCH(int, character);

    const QString text = Cp1252::decode(QByteArray(1, static_cast<char>(byte)));
    QCOMPARE(text.size(), 1);
    QCOMPARE(int(text.at(0).unicode()), character);
}

void TestCp1252::refusesCharactersWithoutByte_data()
{
    QTest::addColumn<QString>("text");

    // U+0080 and U+009F are the C1 controls whose bytes Windows-1252 gives to "€" and "Ÿ".
    QTest::newRow("U+0080") << QString(QChar(0x0080));
    QTest::newRow("U+009F") << QString(QChar(0x009F));
    QTest::newRow("A macron") << u"Ā"_s;
    QTest::newRow("Greek omega") << u"Ω"_s;
    QTest::newRow("next to the euro") << QString(QChar(0x20AD));
    QTest::newRow("replacement character") << QString(QChar(0xFFFD));
    QTest::newRow("outside the BMP") << u"😀"_s;
    // Only the last character lacks a byte, yet canEncode and encode both refuse the whole text.
    QTest::newRow("after encodable text") << u"abc€ü中"_s;
}

void TestCp1252::refusesCharactersWithoutByte()
{
    QFETCH(QString, text);
    QVERIFY(!Cp1252::canEncode(text));
    QVERIFY(!Cp1252::encode(text).has_value());
}

void TestCp1252::caseStaysInsideWindows1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");

    QTest::newRow("ASCII") << u"public-1_a"_s << u"PUBLIC-1_A"_s;
    QTest::newRow("Latin-1 letters") << u"éàöñçå"_s << u"ÉÀÖÑÇÅ"_s;
    // The Unicode upper case of µ lies outside Windows-1252, so toUpper leaves it as it is, and
    // likewise ƒ.
    QTest::newRow("micro sign stays") << u"µg"_s << u"µG"_s;
    QTest::newRow("f with hook stays") << u"ƒx"_s << u"ƒX"_s;
    // Full Unicode upper-casing would give "SS"; here ß stays one letter, and the length is kept.
    QTest::newRow("sharp s stays one letter") << u"straße"_s << u"STRAßE"_s;
    // The upper case Ÿ is one of the letters the 0x80 row adds, not Latin-1.
    QTest::newRow("y with diaeresis") << u"ÿ"_s << u"Ÿ"_s;
    QTest::newRow("letters of the 0x80 row") << u"šžœ"_s << u"ŠŽŒ"_s;
}

void TestCp1252::caseStaysInsideWindows1252()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);

    QCOMPARE(Cp1252::toUpper(text), upper);
    QVERIFY(Cp1252::encode(Cp1252::toUpper(text)).has_value());
    // Lower-casing each letter of the upper-case result must also land inside the code page.
    for (const QChar c : upper) {
        QVERIFY(Cp1252::canEncode(Cp1252::toLower(c)));
    }
}

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
