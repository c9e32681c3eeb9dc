/*
 * Checks the record builders and helpers against fixed expected lines. Each record starts with a
 * 19-character stamp and a space, continues with ^-separated fields and ends in ^OM^^O. Every test
 * builds its station with exampleStation and reads the time from a ManualClock, so the expected
 * strings can be exact. Some stamp and date tests switch QLocale's default, and cleanup restores
 * the C locale after each test so no locale reaches the next one. isRecordValue is checked on its
 * own against the characters a record field may hold.
 */
#include "common/ManualClock.h"
#include "core/log/Records.h"
#include "core/platform/DateForms.h"
#include "core/settings/StationSettings.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The station of the worked examples: number 7, user DESK2, the start-up FcValue.
StationSettings exampleStation()
{
    StationSettings settings;
    // The start-up defaults come first so the two setText calls below override them; the FcNONE
    // field in every expected line comes from these defaults, as setFcValue in
    // recordValuesGoInUnchanged shows.
    settings.setStartupDefaults();
    settings.setText(StationSettings::Key::StationNumber, u"7"_s);
    settings.setText(StationSettings::Key::StationUser, u"DESK2"_s);
    return settings;
}

// Fourteen-digit item and patron barcodes; in the expected lines the item follows ^NQ and the
// patron follows ^UO.
const QString kItem = u"30000123456786"_s;
const QString kPatron = u"20000987654320"_s;

} // namespace

// Each slot is a QtTest function; the rows a _data slot adds are read with QFETCH by the slot of
// the same name without the suffix.
class TestRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void workedExamples_data();
    void workedExamples();
    void checkinLeavesOutDateWhenTold();
    void emptyBarcodeGivesEmptyField();
    void recordValuesGoInUnchanged();

    void stamp_data();
    void stamp();
    void stampIsTakenWhenLineIsBuilt();

    void recordDatesFollowTheStationsOrder_data();
    void recordDatesFollowTheStationsOrder();
    void recordDateOfNoDateIsEmpty();

    void isRecordValue_data();
    void isRecordValue();
};

void TestRecords::cleanup()
{
    // Tests set the default locale to show that output does not depend on it; resetting to C here
    // keeps that setting from leaking into later tests.
    QLocale::setDefault(QLocale::c());
}

void TestRecords::workedExamples_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");

    // Every row shares the stamp D20010314140533007R, built from the clock's 2001-03-14 14:05:33
    // and station 7 padded to 007. The rows differ in the kind after ^S01 and in which item (^NQ),
    // date (^CF or ^CO) and patron (^UO) fields they carry.
    QTest::newRow("CV") << u"CV"_s
                        << u"D20010314140533007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^"
                           "CF04/04/2001^UO20000987654320^OM^^O"_s;
    QTest::newRow("EV check-in screen")
        << u"EV"_s
        << u"D20010314140533007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^CO03/14/2001^"
           "OM^^O"_s;
    // The reserve check-in passes true as its last argument, so no ^CO field appears at all, not
    // even an empty one.
    QTest::newRow("EV reserve check-in screen")
        << u"EV reserve"_s
        << u"D20010314140533007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^OM^^O"_s;
    QTest::newRow("RV") << u"RV"_s
                        << u"D20010314140533007R ^S01RVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^"
                           "CF04/04/2001^OM^^O"_s;
    QTest::newRow("CX") << u"CX"_s
                        << u"D20010314140533007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000123456786^"
                           "UO20000987654320^OM^^O"_s;
    // JY carries no item: the patron is in ^UO, the library appears again in ^UM, the name in ^UA
    // and the last argument in ^PE. UV, UX and UT hold the same values in
    // recordValuesGoInUnchanged, so they do not come from these arguments.
    QTest::newRow("JY") << u"JY"_s
                        << u"D20010314140533007R ^S01JYFFDESK2^FcNONE^FEMAIN^UO20000987654320^"
                           "UMMAIN^UADoe, Jane Q.^UVNOACCESS^UXGENERIC^PEPUBLIC^UTCHECKEDOUT^"
                           "OM^^O"_s;
}

void TestRecords::workedExamples()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);

    const StationSettings settings = exampleStation();
    const ManualClock clock; // 14:05:33 on 14 March 2001
    const QString library = u"MAIN"_s;

    // kind selects the builder, and any kind not matched falls through to the add-patron builder;
    // the JY row relies on that.
    QString line;
    if (kind == u"CV"_s) {
        line = ::buildCheckoutRecord(settings, clock, library, kPatron, kItem, u"04/04/2001"_s);
    } else if (kind == u"EV"_s) {
        line = ::buildCheckinRecord(settings, clock, library, kItem, u"03/14/2001"_s, false);
    } else if (kind == u"EV reserve"_s) {
        line = ::buildCheckinRecord(settings, clock, library, kItem, QString(), true);
    } else if (kind == u"RV"_s) {
        line = ::buildRenewRecord(settings, clock, library, kItem, u"04/04/2001"_s);
    } else if (kind == u"CX"_s) {
        line = ::buildReserveCheckoutRecord(settings, clock, library, kPatron, kItem);
    } else {
        line = ::buildAddPatronRecord(settings, clock, library, kPatron, u"Doe, Jane Q."_s,
                                      u"PUBLIC"_s);
    }
    QCOMPARE(line, expected);
    // Apart from the exact text, every kind must end with the common trailer and put its first
    // space right after the 19-character stamp.
    QVERIFY(line.endsWith(u"^OM^^O"_s));
    QCOMPARE(line.indexOf(u' '), 19);
}

void TestRecords::checkinLeavesOutDateWhenTold()
{
    const StationSettings settings = exampleStation();
    const ManualClock clock;
    // With the flag set the date argument is ignored, whatever it holds.
    QCOMPARE(::buildCheckinRecord(settings, clock, u"MAIN"_s, kItem, u"03/14/2001"_s, true),
             ::buildCheckinRecord(settings, clock, u"MAIN"_s, kItem, QString(), true));
    QVERIFY(!::buildCheckinRecord(settings, clock, u"MAIN"_s, kItem, u"03/14/2001"_s, true)
                 .contains(u"^CO"_s));
    // With the flag clear even an empty date gets its field.
    QVERIFY(::buildCheckinRecord(settings, clock, u"MAIN"_s, kItem, QString(), false)
                .endsWith(u"^NQ30000123456786^CO^OM^^O"_s));
}

void TestRecords::emptyBarcodeGivesEmptyField()
{
    const StationSettings settings = exampleStation();
    const ManualClock clock;
    // Empty item and patron still write their prefixes (^NQ^ and ^UO^), so the field layout stays
    // the same whatever the screen passed.
    QCOMPARE(
        ::buildCheckoutRecord(settings, clock, u"MAIN"_s, QString(), QString(), u"04/04/2001"_s),
        u"D20010314140533007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ^CF04/04/2001^UO^OM^^O"_s);
    QCOMPARE(::buildRenewRecord(settings, clock, u"MAIN"_s, QString(), u"04/04/2001"_s),
             u"D20010314140533007R ^S01RVFFDESK2^FcNONE^FEMAIN^NQ^CF04/04/2001^OM^^O"_s);
    QCOMPARE(::buildReserveCheckoutRecord(settings, clock, u"MAIN"_s, kPatron, QString()),
             u"D20010314140533007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ^UO20000987654320^OM^^O"_s);
}

void TestRecords::recordValuesGoInUnchanged()
{
    // Values are neither trimmed nor cleaned: what the screens let through is what is logged.
    StationSettings settings = exampleStation();
    // Both settings go straight into the line: user D2 appears after FF, and FcValue FC appears
    // after ^Fc.
    settings.setText(StationSettings::Key::StationUser, u"D2"_s);
    settings.setFcValue(u"FC"_s);
    const ManualClock clock;
    // Library "Lib 1" keeps its blank in both ^FE and ^UM, the patron " 2000 " keeps its leading
    // and trailing blanks, and ü stays as it is.
    QCOMPARE(::buildAddPatronRecord(settings, clock, u"Lib 1"_s, u" 2000 "_s, u"Müller, Ann"_s,
                                    u"adult"_s),
             u"D20010314140533007R ^S01JYFFD2^FcFC^FELib 1^UO 2000 ^UMLib 1^UAMüller, Ann^"
             "UVNOACCESS^UXGENERIC^PEadult^UTCHECKEDOUT^OM^^O"_s);
}

void TestRecords::stamp_data()
{
    QTest::addColumn<QString>("stationNumber");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("expected");

    // The stamp is D, the time as yyyyMMddhhmmss, three station characters and R; 14:05:33 on
    // 2001-03-14 for station 7 gives D20010314140533007R.
    const QDateTime example(QDate(2001, 3, 14), QTime(14, 5, 33));
    QTest::newRow("station 7") << u"7"_s << example << u"D20010314140533007R"_s;
    QTest::newRow("station 123") << u"123"_s << example << u"D20010314140533123R"_s;
    // An empty station number becomes 000, and a longer one keeps only its last three characters,
    // so 12345 gives 345. The row with 007 shows that an already padded number passes through
    // unchanged.
    QTest::newRow("empty station") << QString() << example << u"D20010314140533000R"_s;
    QTest::newRow("last three of a long station")
        << u"12345"_s << example << u"D20010314140533345R"_s;
    QTest::newRow("station 42") << u"42"_s << example << u"D20010314140533042R"_s;
    QTest::newRow("station taken as text") << u"007"_s << example << u"D20010314140533007R"_s;
    // Hours use a 24-hour clock with leading zeros, so midnight is 000000 and noon 120000.
    QTest::newRow("midnight") << u"7"_s << QDateTime(QDate(2001, 3, 14), QTime(0, 0, 0))
                              << u"D20010314000000007R"_s;
    QTest::newRow("last second of the year")
        << u"7"_s << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << u"D19991231235959007R"_s;
    QTest::newRow("single digits")
        << u"7"_s << QDateTime(QDate(2010, 1, 2), QTime(3, 4, 5)) << u"D20100102030405007R"_s;
    QTest::newRow("noon") << u"7"_s << QDateTime(QDate(2001, 3, 14), QTime(12, 0, 0))
                          << u"D20010314120000007R"_s;
}

void TestRecords::stamp()
{
    QFETCH(QString, stationNumber);
    QFETCH(QDateTime, now);
    QFETCH(QString, expected);

    // The stamp is the same under a locale that writes times on a 12-hour clock.
    for (const QString& locale : {u"C"_s, u"en_US"_s}) {
        QLocale::setDefault(QLocale(locale));
        const QString stamp = ::buildRecordStamp(stationNumber, ManualClock(now));
        QCOMPARE(stamp, expected);
        // The length holds in every row, including the cut-down station number and the empty one.
        QCOMPARE(stamp.size(), 19);
    }
}

void TestRecords::stampIsTakenWhenLineIsBuilt()
{
    const StationSettings settings = exampleStation();
    // Not const, because waitOneSecond moves the clock between the two builds.
    ManualClock clock;
    const QString first = ::buildRenewRecord(settings, clock, u"MAIN"_s, kItem, u"04/04/2001"_s);
    clock.waitOneSecond();
    const QString second = ::buildRenewRecord(settings, clock, u"MAIN"_s, kItem, u"04/04/2001"_s);
    // Only the stamp differs (140533, then 140534), and from index 19 on the lines are identical,
    // so each build reads the clock afresh.
    QVERIFY(first.startsWith(u"D20010314140533007R "_s));
    QVERIFY(second.startsWith(u"D20010314140534007R "_s));
    QCOMPARE(first.mid(19), second.mid(19));
}

void TestRecords::recordDatesFollowTheStationsOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("dayFirst");

    // ccp_BD writes Chakma digits, and its short date cannot be read back as a date. es_ES
    // would decide day first, en_US month first: neither decides here.
    for (const char* name : {"C", "en_US", "en_GB", "de_DE", "fr_FR", "sv_SE", "ja_JP", "pl_PL",
                             "sk_SK", "en_NZ", "ccp_BD", "es_ES"}) {
        // Each locale runs with both orders, so the expected order can only come from
        // setRecordDayFirst.
        QTest::addRow("%s, month first", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, day first", name) << QString::fromLatin1(name) << true;
    }
}

void TestRecords::recordDatesFollowTheStationsOrder()
{
    QFETCH(QString, locale);
    QFETCH(bool, dayFirst);

    // Every day of 2024 keeps the station's one order, whatever the locale of the run and its
    // own short date text (two-digit days and months, a day equal to the month, 29 February).
    QLocale::setDefault(QLocale(locale));
    StationSettings settings = exampleStation();
    settings.setRecordDayFirst(dayFirst);
    int days = 0;
    for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
        const int first = dayFirst ? date.day() : date.month();
        const int second = dayFirst ? date.month() : date.day();
        // The expected text uses %02d, which fixes two digits and the slashes whatever the locale:
        // 2024-03-05 gives 05/03/2024 day first and 03/05/2024 month first.
        const QString expected = QString::asprintf("%02d/%02d/2024", first, second);
        const QString record = ::formatRecordDate(settings, date);
        if (record != expected) {
            // The failure message also shows the locale's own short date, so a record that copied
            // the locale's format can be spotted.
            QFAIL(qPrintable(u"%1 (shown %2) gave %3, expected %4"_s.arg(
                date.toString(Qt::ISODate), DateForms::shortDate(date), record, expected)));
        }
        ++days;
    }
    // 2024 is a leap year, so 366 passes show the loop covered 29 February and stopped at the
    // year's end.
    QCOMPARE(days, 366);
}

void TestRecords::recordDateOfNoDateIsEmpty()
{
    // An invalid QDate gives an empty string, not formatted text.
    QCOMPARE(::formatRecordDate(exampleStation(), QDate()), QString());
}

void TestRecords::isRecordValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("expected");

    // A value may hold blanks, accents and anything Windows-1252 can encode; the caret, which
    // separates fields, and control characters are refused.
    QTest::newRow("barcode") << kItem << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("name with blanks and accents") << u"Müller, Ann Q."_s << true;
    QTest::newRow("highest printable ASCII") << u"~"_s << true;
    QTest::newRow("caret") << u"A^B"_s << false;
    // The C0 controls (NUL through unit separator, including tab, LF and CR) and DEL are refused.
    // The rows place them at the start, middle and end of a value, so their position does not
    // matter.
    QTest::newRow("NUL") << QString(QChar(0)) << false;
    QTest::newRow("tab") << u"A\tB"_s << false;
    QTest::newRow("line feed") << u"A\n"_s << false;
    QTest::newRow("carriage return") << u"\rA"_s << false;
    QTest::newRow("unit separator") << QString(QChar(31)) << false;
    QTest::newRow("DEL") << QString(QChar(127)) << false;
    // The C1 controls, the five that Windows-1252 leaves undefined among them.
    QTest::newRow("U+0080") << QString(QChar(0x80)) << false;
    QTest::newRow("U+0081 (undefined in Windows-1252)") << u"A"_s + QChar(0x81) << false;
    QTest::newRow("U+009D (undefined in Windows-1252)") << QString(QChar(0x9D)) << false;
    QTest::newRow("U+009F") << QString(QChar(0x9F)) << false;
    // From U+00A0 on, Latin-1 characters keep the same byte in Windows-1252, so they pass. The
    // euro sign passes because Windows-1252 writes it as 0x80, while U+0080 itself is a control
    // and fails.
    QTest::newRow("no-break space, first after the C1 controls") << QString(QChar(0xA0)) << true;
    QTest::newRow("euro sign, byte 0x80") << u"€5"_s << true;
    QTest::newRow("y with diaeresis, highest byte") << u"ÿ"_s << true;
    // A character outside Windows-1252 fails the whole value even when the rest is allowed.
    QTest::newRow("omega, not in Windows-1252") << u"3000Ω"_s << false;
    QTest::newRow("CJK, not in Windows-1252") << u"李"_s << false;
}

void TestRecords::isRecordValue()
{
    QFETCH(QString, value);
    QFETCH(bool, expected);
    QCOMPARE(::isRecordValue(value), expected);
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
