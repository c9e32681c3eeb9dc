/*
 * Tests the free helpers of TextLists. leadingNumber and leadingWholeNumber read the number at a
 * text's start, splitList and joinList convert between delimited text and lists, and
 * cleanPolicyCode and cleanPolicyCodes reduce codes to a restricted uppercase form. Each check is
 * a data table paired with a slot that calls the helper once per row. cleanup restores the C
 * locale after every test function, because one test switches the default locale to German.
 */
#include "core/settings/TextLists.h"

#include <QLocale>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class TestTextLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void leadingNumber_data();
    void leadingNumber();
    void leadingNumberIgnoresLocale();
    void leadingWholeNumber_data();
    void leadingWholeNumber();

    void splitList_data();
    void splitList();
    void splitListTakesLongTextsWhole();
    void joinList_data();
    void joinList();
    void joinUndoesSplit_data();
    void joinUndoesSplit();

    void cleanPolicyCode_data();
    void cleanPolicyCode();
    void cleanPolicyCodes_data();
    void cleanPolicyCodes();
};

// QTest calls this after each test function, so the de_DE default set in
// leadingNumberIgnoresLocale does not leak into later tests.
void TestTextLists::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

// The rows show the parse: leading blanks are skipped, then one optional sign, then digits with at
// most one '.'; any other character ends the number. Text with no digits gives 0. So "--3" gives
// 0, because the second sign is not a digit, and "1.2.3" stops at the second point and gives 1.2.
void TestTextLists::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("digits") << u"12"_s << 12.0;
    QTest::newRow("digits then text") << u"12abc"_s << 12.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("text") << u"abc"_s << 0.0;
    QTest::newRow("leading zeros") << u"007"_s << 7.0;
    QTest::newRow("leading blanks") << u"   42"_s << 42.0;
    QTest::newRow("minus") << u"-3"_s << -3.0;
    QTest::newRow("plus") << u"+4"_s << 4.0;
    QTest::newRow("sign alone") << u"-"_s << 0.0;
    QTest::newRow("two signs") << u"--3"_s << 0.0;
    QTest::newRow("decimal point") << u"1.5"_s << 1.5;
    QTest::newRow("point first") << u".5"_s << 0.5;
    QTest::newRow("point last") << u"7."_s << 7.0;
    QTest::newRow("second point ends it") << u"1.2.3"_s << 1.2;
    QTest::newRow("comma is no point") << u"1,5"_s << 1.0;
    // Larger than int can hold, but still read exactly as a double.
    QTest::newRow("large") << u"123456789012"_s << 123456789012.0;
}

void TestTextLists::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(::leadingNumber(text), expected);
}

void TestTextLists::leadingNumberIgnoresLocale()
{
    // A setting means the same on every station, whatever its locale writes numbers like.
    QLocale::setDefault(QLocale(u"de_DE"_s));
    QCOMPARE(::leadingNumber(u"1.5"_s), 1.5);
    QCOMPARE(::leadingNumber(u"1,5"_s), 1.0);
    // In German "1.000" would be one thousand; here '.' is always the decimal point, so the result
    // is 1.0.
    QCOMPARE(::leadingNumber(u"1.000"_s), 1.0);
}

// The fraction is cut towards zero, and the result is held at int's bounds instead of wrapping.
// Even 400 nines, which exceed double's range, give int's maximum.
void TestTextLists::leadingWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("whole") << u"12"_s << 12;
    QTest::newRow("fraction dropped") << u"1.9"_s << 1;
    QTest::newRow("negative fraction towards zero") << u"-1.9"_s << -1;
    QTest::newRow("not a number") << u"x"_s << 0;
    QTest::newRow("int maximum") << u"2147483647"_s << std::numeric_limits<int>::max();
    QTest::newRow("above int") << u"99999999999999999999"_s << std::numeric_limits<int>::max();
    QTest::newRow("below int") << u"-99999999999999999999"_s << std::numeric_limits<int>::min();
    QTest::newRow("beyond double") << u"9"_s.repeated(400) << std::numeric_limits<int>::max();
}

void TestTextLists::leadingWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(::leadingWholeNumber(text), expected);
}

// The rows show the rules. One trailing delimiter is dropped, and empty text gives one empty part,
// not an empty list. An empty delimiter gives no parts at all. Blanks are kept, and only the given
// delimiter splits.
void TestTextLists::splitList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("expected");

    const QString comma = u","_s;
    QTest::newRow("two") << u"A,B"_s << comma << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("trailing comma") << u"A,B,"_s << comma << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("empty between") << u"A,,B"_s << comma << QStringList{u"A"_s, QString(), u"B"_s};
    QTest::newRow("empty text") << QString() << comma << QStringList{QString()};
    // The lone comma is the trailing delimiter that ends a single empty part, so "," and empty
    // text split alike.
    QTest::newRow("lone comma") << u","_s << comma << QStringList{QString()};
    QTest::newRow("two commas") << u",,"_s << comma << QStringList{QString(), QString()};
    QTest::newRow("leading comma") << u",A"_s << comma << QStringList{QString(), u"A"_s};
    QTest::newRow("one") << u"MAIN"_s << comma << QStringList{u"MAIN"_s};
    QTest::newRow("blanks kept") << u" A , B"_s << comma << QStringList{u" A "_s, u" B"_s};
    QTest::newRow("other delimiters are text") << u"A;B|C"_s << comma << QStringList{u"A;B|C"_s};
    QTest::newRow("other delimiter") << u"A|B|"_s << u"|"_s << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("no delimiter, no parts") << u"A,B"_s << QString() << QStringList();
}

void TestTextLists::splitList()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(QStringList, expected);

    QCOMPARE(::splitList(text, delimiter), expected);
}

void TestTextLists::splitListTakesLongTextsWhole()
{
    // Far more parts than 16-bit positions could reach: every one of them comes back.
    const int parts = 12000;
    // 36000 characters. The final comma ends the last part instead of opening a new one, so there
    // are exactly 12000 parts.
    const QStringList list = ::splitList(u"AB,"_s.repeated(parts), u","_s);
    QCOMPARE(list.size(), parts);
    QCOMPARE(list, QStringList(parts, u"AB"_s));
}

// An empty list and a list of one empty element both join to empty text, so the two cannot be told
// apart after joining.
void TestTextLists::joinList_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("expected");

    QTest::newRow("never filled") << QStringList() << QString();
    QTest::newRow("one element") << QStringList{u"MAIN"_s} << u"MAIN"_s;
    QTest::newRow("one empty element") << QStringList{QString()} << QString();
    QTest::newRow("two") << QStringList{u"MAIN"_s, u"B"_s} << u"MAIN,B"_s;
    QTest::newRow("empty first") << QStringList{QString(), u"A"_s} << u",A"_s;
    QTest::newRow("empty last") << QStringList{u"A"_s, QString()} << u"A,"_s;
    QTest::newRow("two empty") << QStringList{QString(), QString()} << u","_s;
}

void TestTextLists::joinList()
{
    QFETCH(QStringList, list);
    QFETCH(QString, expected);
    QCOMPARE(::joinList(list, u","_s), expected);
}

// The round trip gives back the text exactly, except for a trailing delimiter. "A,," splits into
// "A" and one empty part, which join back as "A,".
void TestTextLists::joinUndoesSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("joined");

    QTest::newRow("one") << u"A"_s << u"A"_s;
    QTest::newRow("two") << u"A,B"_s << u"A,B"_s;
    QTest::newRow("empty between") << u"A,,B"_s << u"A,,B"_s;
    QTest::newRow("leading comma") << u",A"_s << u",A"_s;
    QTest::newRow("empty") << QString() << QString();
    // One trailing comma is the end of the last part, so it does not come back.
    QTest::newRow("trailing comma") << u"A,B,"_s << u"A,B"_s;
    QTest::newRow("two trailing commas") << u"A,,"_s << u"A,"_s;
}

void TestTextLists::joinUndoesSplit()
{
    QFETCH(QString, text);
    QFETCH(QString, joined);

    QCOMPARE(::joinList(::splitList(text, u","_s), u","_s), joined);
}

// The rows show the order of steps. Characters other than ASCII letters, digits, '-' and '_' are
// removed, letters are uppercased, and the result is cut to 10 characters. "my station 01" becomes
// "MYSTATION01", 11 characters, which is cut to "MYSTATION0". Non-ASCII letters such as 'ü' or a
// full-width 'Ａ' are removed, not mapped.
void TestTextLists::cleanPolicyCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("blanks out, cut to 10") << u"my station 01"_s << u"MYSTATION0"_s;
    QTest::newRow("dash and underscore stay") << u"a-b_c.d"_s << u"A-B_CD"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("nothing allowed") << u".,;/ ^|"_s << QString();
    QTest::newRow("exactly 10") << u"ABCDEFGHIJ"_s << u"ABCDEFGHIJ"_s;
    QTest::newRow("11 cut") << u"ABCDEFGHIJK"_s << u"ABCDEFGHIJ"_s;
    // Removal happens before the cut, so the 11 letters left are cut to 10.
    QTest::newRow("cut after removal") << u"A.B.C.D.E.F.G.H.I.J.K"_s << u"ABCDEFGHIJ"_s;
    QTest::newRow("order kept") << u"z9-y8_x7"_s << u"Z9-Y8_X7"_s;
    QTest::newRow("accented letters removed") << u"Bücherei"_s << u"BCHEREI"_s;
    QTest::newRow("full-width letters removed") << u"ＡB"_s << u"B"_s;
    QTest::newRow("control characters removed") << u"A\tB\r\nC^"_s << u"ABC"_s;
    QTest::newRow("already clean") << u"NONE"_s << u"NONE"_s;
}

void TestTextLists::cleanPolicyCode()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::cleanPolicyCode(text), expected);
}

// Each code is cleaned in order, and codes that clean to nothing are dropped. If none remain, the
// result is a one-element list holding the fallback.
void TestTextLists::cleanPolicyCodes_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("cleaned in their order")
        << QStringList{u"main branch"_s, u"b"_s} << QStringList{u"MAINBRANCH"_s, u"B"_s};
    // Letters whose capitals no code keeps, an empty code: never an empty code in the list.
    QTest::newRow("one cleans to nothing")
        << QStringList{u"MAIN"_s, u"ßß"_s, u"B"_s} << QStringList{u"MAIN"_s, u"B"_s};
    QTest::newRow("empty entries")
        << QStringList{QString(), u"A"_s, QString()} << QStringList{u"A"_s};
    QTest::newRow("all clean to nothing")
        << QStringList{u"ßß"_s, u"..."_s, QString()} << QStringList{u"NONE LEFT"_s};
    QTest::newRow("never filled") << QStringList() << QStringList{u"NONE LEFT"_s};
    // Duplicates are not merged, even when they only become equal after cleaning.
    QTest::newRow("the same code twice stays twice")
        << QStringList{u"a"_s, u"A"_s} << QStringList{u"A"_s, u"A"_s};
}

void TestTextLists::cleanPolicyCodes()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, expected);
    // The fallback contains a blank, which cleaning would remove; the rows expect it back exactly
    // as given, so the fallback is not cleaned.
    QCOMPARE(::cleanPolicyCodes(codes, u"NONE LEFT"_s), expected);
}

QTEST_GUILESS_MAIN(TestTextLists)
#include "tst_textlists.moc"
