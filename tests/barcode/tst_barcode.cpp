#include "core/barcode/Barcode.h"
#include "core/settings/StationSettings.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

StationSettings stationWithChecks(const QString& useCheckDigits)
{
    StationSettings settings;
    settings.setStartupDefaults();
    settings.setText(StationSettings::Key::UseCheckDigits, useCheckDigits);
    return settings;
}

} // namespace

class TestBarcode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void computeCheckDigit_data();
    void computeCheckDigit();
    void hasValidCheckDigit_data();
    void hasValidCheckDigit();
    void checksFollowUseCheckDigits_data();
    void checksFollowUseCheckDigits();
    void isValidBarcodeWithChecksOn_data();
    void isValidBarcodeWithChecksOn();
    void isValidBarcodeWithChecksOff_data();
    void isValidBarcodeWithChecksOff();
    void refusesWhatWouldBreakTheRecord_data();
    void refusesWhatWouldBreakTheRecord();
};

void TestBarcode::computeCheckDigit_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");

    // Group A 3002468 doubled is 6004936 (S1 28), group B 001357 (S2 16): 44, so 10 - 4.
    QTest::newRow("item example") << u"3000012345678"_s << u"6"_s;
    // S1 26, S2 24: the remainder is 0, and so is the digit (not 10).
    QTest::newRow("patron example") << u"2000098765432"_s << u"0"_s;
    QTest::newRow("blank removed") << u"3 00001234567"_s << u"1"_s;
    QTest::newRow("same body without blank") << u"300001234567"_s << u"1"_s;
    QTest::newRow("blanks everywhere") << u" 3 0 0 0 0 1 2 3 4 5 6 7 8 "_s << u"6"_s;
    // The classic Luhn example 79927398713: the rightmost body digit is doubled.
    QTest::newRow("Luhn example") << u"7992739871"_s << u"3"_s;
    QTest::newRow("one digit") << u"5"_s << u"9"_s;
    QTest::newRow("empty") << QString() << u"0"_s;
    QTest::newRow("only blanks") << u"   "_s << u"0"_s;
    QTest::newRow("no digits") << u"ABCDEFGHIJKLM"_s << u"0"_s;
    // A letter in group B counts 0: S2 drops from 16 to 9, so 37 and the digit 3.
    QTest::newRow("letter in group B") << u"30000123456X8"_s << u"3"_s;
    // Group A is read as a number up to its first non-digit: "3002X68" is 3002, doubled 6004
    // (S1 10), S2 16: 26, so 4. Counting the letter as a 0 digit would give 8.
    QTest::newRow("letter in group A") << u"30000123X5678"_s << u"4"_s;
    QTest::newRow("group A begins with a letter") << u"X000012345678"_s << u"4"_s;
    // A longer body: group A is 32 nines, twice that is 1, 31 nines and 8 (288), group B 288.
    QTest::newRow("long body") << u"9"_s.repeated(64) << u"4"_s;
}

void TestBarcode::computeCheckDigit()
{
    QFETCH(QString, body);
    QFETCH(QString, expected);
    QCOMPARE(::computeCheckDigit(body), expected);
}

void TestBarcode::hasValidCheckDigit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("item example") << u"30000123456786"_s << true;
    QTest::newRow("patron example") << u"20000987654320"_s << true;
    QTest::newRow("wrong digit") << u"30000123456787"_s << false;
    QTest::newRow("13 characters") << u"3000012345678"_s << false;
    QTest::newRow("15 characters") << u"300001234567866"_s << false;
    QTest::newRow("digit moved to 15th place") << u"300001234567806"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank inside") << u"3 000012345671"_s << true;
    QTest::newRow("leading blank") << u" 3000012345678"_s << false;
    QTest::newRow("trailing blank") << u"3000012345678 "_s << false;
    QTest::newRow("letter as check digit") << u"3000012345678X"_s << false;
}

void TestBarcode::hasValidCheckDigit()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(::hasValidCheckDigit(text), expected);
}

void TestBarcode::checksFollowUseCheckDigits_data()
{
    QTest::addColumn<QString>("useCheckDigits");
    QTest::addColumn<bool>("checksOn");

    // Checks are on when the setting's number is exactly 1.
    QTest::newRow("1") << u"1"_s << true;
    QTest::newRow("1.0") << u"1.0"_s << true;
    QTest::newRow("01") << u"01"_s << true;
    QTest::newRow("1 and text") << u"1abc"_s << true;
    QTest::newRow("0") << u"0"_s << false;
    QTest::newRow("2") << u"2"_s << false;
    QTest::newRow("1.5") << u"1.5"_s << false;
    QTest::newRow("-1") << u"-1"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("text") << u"yes"_s << false;
}

void TestBarcode::checksFollowUseCheckDigits()
{
    QFETCH(QString, useCheckDigits);
    QFETCH(bool, checksOn);

    const StationSettings settings = stationWithChecks(useCheckDigits);
    // A wrong check digit tells whether checks are on.
    QCOMPARE(::isValidBarcode(u"30000123456787"_s, u"3"_s, settings), !checksOn);
    QVERIFY(::isValidBarcode(u"30000123456786"_s, u"3"_s, settings));
}

void TestBarcode::isValidBarcodeWithChecksOn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typeCharacter");
    QTest::addColumn<bool>("expected");

    QTest::newRow("item in item box") << u"30000123456786"_s << u"3"_s << true;
    QTest::newRow("item in patron box") << u"30000123456786"_s << u"2"_s << false;
    QTest::newRow("patron in patron box") << u"20000987654320"_s << u"2"_s << true;
    QTest::newRow("patron in item box") << u"20000987654320"_s << u"3"_s << false;
    QTest::newRow("wrong digit, item box") << u"30000123456787"_s << u"3"_s << false;
    QTest::newRow("wrong digit, patron box") << u"30000123456787"_s << u"2"_s << false;
    QTest::newRow("13 characters") << u"3000012345678"_s << u"3"_s << false;
    QTest::newRow("15 characters") << u"300001234567866"_s << u"3"_s << false;
    QTest::newRow("empty") << QString() << u"3"_s << false;
    QTest::newRow("blank inside") << u"3 000012345671"_s << u"3"_s << true;
    QTest::newRow("leading blank") << u" 3000012345678"_s << u"3"_s << false;
    QTest::newRow("leading blank, blank type") << u" 3000012345678"_s << u" "_s << false;
    QTest::newRow("trailing blank") << u"3000012345678 "_s << u"3"_s << false;
    // The type character is compared as text: a check-valid barcode of another first
    // character fails, and so does any barcode against an empty setting.
    QTest::newRow("other first digit") << u"40000123456784"_s << u"3"_s << false;
    QTest::newRow("other first digit, own type") << u"40000123456784"_s << u"4"_s << true;
    QTest::newRow("empty type character") << u"30000123456786"_s << QString() << false;
    QTest::newRow("type of two characters") << u"30000123456786"_s << u"30"_s << false;
}

void TestBarcode::isValidBarcodeWithChecksOn()
{
    QFETCH(QString, text);
    QFETCH(QString, typeCharacter);
    QFETCH(bool, expected);

    QCOMPARE(::isValidBarcode(text, typeCharacter, stationWithChecks(u"1"_s)), expected);
}

void TestBarcode::isValidBarcodeWithChecksOff_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("short") << u"3"_s;
    QTest::newRow("wrong digit") << u"30000123456787"_s;
    QTest::newRow("other type") << u"20000987654320"_s;
    QTest::newRow("long") << u"3"_s.repeated(40);
    QTest::newRow("letters and blanks") << u" abc def "_s;
    QTest::newRow("accented") << u"Bücherei"_s;
    QTest::newRow("euro sign, written by Windows-1252") << u"€12"_s;
    QTest::newRow("one character besides blanks") << u"  3  "_s;
}

void TestBarcode::isValidBarcodeWithChecksOff()
{
    QFETCH(QString, text);
    QVERIFY(::isValidBarcode(text, u"3"_s, stationWithChecks(u"0"_s)));
}

void TestBarcode::refusesWhatWouldBreakTheRecord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkValid");

    // The rows marked check-valid carry a valid check digit, so only the character itself can
    // refuse them: "^", control characters and letters are no digits and stand where they leave
    // the sum alone.
    QTest::newRow("caret in group A, check-valid") << u"3000012345^786"_s << true;
    QTest::newRow("control character, check-valid") << u"3\u0001000123456786"_s << true;
    QTest::newRow("DEL, check-valid") << u"3\u007F000123456786"_s << true;
    QTest::newRow("caret alone") << u"^"_s << false;
    QTest::newRow("caret at the end") << u"3000012345678^"_s << false;
    QTest::newRow("tab") << u"3000\t012345678"_s << false;
    QTest::newRow("carriage return") << u"30000123456786\r"_s << false;
    QTest::newRow("line feed") << u"\n"_s << false;
    QTest::newRow("NUL") << QString(QChar(0)) << false;
    QTest::newRow("unit separator") << QString(QChar(31)) << false;
    // The C1 controls, U+0081 among them (a byte Windows-1252 leaves undefined).
    QTest::newRow("U+0081, check-valid") << u"3\u0081000123456786"_s << true;
    QTest::newRow("U+0080") << u"3000\u008012345678"_s << false;
    QTest::newRow("U+009F") << u"\u009F"_s << false;
    // Characters Windows-1252 cannot write.
    QTest::newRow("omega, check-valid") << u"3\u03A9000123456786"_s << true;
    QTest::newRow("CJK") << u"\u674E"_s << false;
    // Nothing, or nothing but blanks, is never a barcode.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("one blank") << u" "_s << false;
    QTest::newRow("blanks") << u"      "_s << false;
    QTest::newRow("no-break spaces") << u"\u00A0\u00A0"_s << false;
}

void TestBarcode::refusesWhatWouldBreakTheRecord()
{
    QFETCH(QString, text);
    QFETCH(bool, checkValid);

    QCOMPARE(::hasValidCheckDigit(text), checkValid);
    for (const QString& useCheckDigits : {u"1"_s, u"0"_s}) {
        QVERIFY2(!::isValidBarcode(text, u"3"_s, stationWithChecks(useCheckDigits)),
                 qPrintable(u"UseCheckDigits "_s + useCheckDigits));
    }
}

QTEST_GUILESS_MAIN(TestBarcode)
#include "tst_barcode.moc"
