#include "common/ManualClock.h"
#include "log/Records.h"
#include "platform/DateForms.h"
#include "settings/StationSettings.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The station of the worked examples: number 7, user DESK2, the start-up FcValue.
StationSettings exampleStation()
{
    StationSettings settings;
    settings.setStartupDefaults();
    settings.StationNumber = u"7"_s;
    settings.StationUser = u"DESK2"_s;
    return settings;
}

const QString kItem = u"30000123456786"_s;
const QString kPatron = u"20000987654320"_s;

} // namespace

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

    void formatRecordDateOfLiteralTexts_data();
    void formatRecordDateOfLiteralTexts();
    void formatRecordDateOfScreenDates_data();
    void formatRecordDateOfScreenDates();
    void formatRecordDateOfNonDates_data();
    void formatRecordDateOfNonDates();

    void isRecordValue_data();
    void isRecordValue();
};

void TestRecords::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestRecords::workedExamples_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");

    QTest::newRow("CV") << u"CV"_s
                        << u"D20010314140533007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^"
                           "CF04/04/2001^UO20000987654320^OM^^O"_s;
    QTest::newRow("EV check-in screen")
        << u"EV"_s
        << u"D20010314140533007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^CO03/14/2001^"
           "OM^^O"_s;
    QTest::newRow("EV reserve check-in screen")
        << u"EV reserve"_s
        << u"D20010314140533007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^OM^^O"_s;
    QTest::newRow("RV") << u"RV"_s
                        << u"D20010314140533007R ^S01RVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^"
                           "CF04/04/2001^OM^^O"_s;
    QTest::newRow("CX") << u"CX"_s
                        << u"D20010314140533007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000123456786^"
                           "UO20000987654320^OM^^O"_s;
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

    QString line;
    if (kind == u"CV"_s) {
        line = BuildCheckoutRecord(settings, clock, library, kPatron, kItem, u"04/04/2001"_s);
    } else if (kind == u"EV"_s) {
        line = BuildCheckinRecord(settings, clock, library, kItem, u"03/14/2001"_s, false);
    } else if (kind == u"EV reserve"_s) {
        line = BuildCheckinRecord(settings, clock, library, kItem, QString(), true);
    } else if (kind == u"RV"_s) {
        line = BuildRenewRecord(settings, clock, library, kItem, u"04/04/2001"_s);
    } else if (kind == u"CX"_s) {
        line = BuildReserveCheckoutRecord(settings, clock, library, kPatron, kItem);
    } else {
        line = BuildAddPatronRecord(settings, clock, library, kPatron, u"Doe, Jane Q."_s,
                                    u"PUBLIC"_s);
    }
    QCOMPARE(line, expected);
    QVERIFY(line.endsWith(u"^OM^^O"_s));
    QCOMPARE(line.indexOf(u' '), 19);
}

void TestRecords::checkinLeavesOutDateWhenTold()
{
    const StationSettings settings = exampleStation();
    const ManualClock clock;
    // With the flag set the date argument is ignored, whatever it holds.
    QCOMPARE(BuildCheckinRecord(settings, clock, u"MAIN"_s, kItem, u"03/14/2001"_s, true),
             BuildCheckinRecord(settings, clock, u"MAIN"_s, kItem, QString(), true));
    QVERIFY(!BuildCheckinRecord(settings, clock, u"MAIN"_s, kItem, u"03/14/2001"_s, true)
                 .contains(u"^CO"_s));
    // With the flag clear even an empty date gets its field.
    QVERIFY(BuildCheckinRecord(settings, clock, u"MAIN"_s, kItem, QString(), false)
                .endsWith(u"^NQ30000123456786^CO^OM^^O"_s));
}

void TestRecords::emptyBarcodeGivesEmptyField()
{
    const StationSettings settings = exampleStation();
    const ManualClock clock;
    QCOMPARE(BuildCheckoutRecord(settings, clock, u"MAIN"_s, QString(), QString(),
                                 u"04/04/2001"_s),
             u"D20010314140533007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ^CF04/04/2001^UO^OM^^O"_s);
    QCOMPARE(BuildRenewRecord(settings, clock, u"MAIN"_s, QString(), u"04/04/2001"_s),
             u"D20010314140533007R ^S01RVFFDESK2^FcNONE^FEMAIN^NQ^CF04/04/2001^OM^^O"_s);
    QCOMPARE(BuildReserveCheckoutRecord(settings, clock, u"MAIN"_s, kPatron, QString()),
             u"D20010314140533007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ^UO20000987654320^OM^^O"_s);
}

void TestRecords::recordValuesGoInUnchanged()
{
    // Values are neither trimmed nor cleaned: what the screens let through is what is logged.
    StationSettings settings = exampleStation();
    settings.StationUser = u"D2"_s;
    settings.FcValue = u"FC"_s;
    const ManualClock clock;
    QCOMPARE(BuildAddPatronRecord(settings, clock, u"Lib 1"_s, u" 2000 "_s, u"Müller, Ann"_s,
                                  u"adult"_s),
             u"D20010314140533007R ^S01JYFFD2^FcFC^FELib 1^UO 2000 ^UMLib 1^UAMüller, Ann^"
             "UVNOACCESS^UXGENERIC^PEadult^UTCHECKEDOUT^OM^^O"_s);
}

void TestRecords::stamp_data()
{
    QTest::addColumn<QString>("stationNumber");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("expected");

    const QDateTime example(QDate(2001, 3, 14), QTime(14, 5, 33));
    QTest::newRow("station 7") << u"7"_s << example << u"D20010314140533007R"_s;
    QTest::newRow("station 123") << u"123"_s << example << u"D20010314140533123R"_s;
    QTest::newRow("empty station") << QString() << example << u"D20010314140533000R"_s;
    QTest::newRow("last three of a long station") << u"12345"_s << example
                                                  << u"D20010314140533345R"_s;
    QTest::newRow("station 42") << u"42"_s << example << u"D20010314140533042R"_s;
    QTest::newRow("station taken as text") << u"007"_s << example << u"D20010314140533007R"_s;
    QTest::newRow("midnight") << u"7"_s << QDateTime(QDate(2001, 3, 14), QTime(0, 0, 0))
                              << u"D20010314000000007R"_s;
    QTest::newRow("last second of the year")
        << u"7"_s << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << u"D19991231235959007R"_s;
    QTest::newRow("single digits") << u"7"_s << QDateTime(QDate(2010, 1, 2), QTime(3, 4, 5))
                                   << u"D20100102030405007R"_s;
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
        const QString stamp = BuildRecordStamp(stationNumber, ManualClock(now));
        QCOMPARE(stamp, expected);
        QCOMPARE(stamp.size(), 19);
    }
}

void TestRecords::stampIsTakenWhenLineIsBuilt()
{
    const StationSettings settings = exampleStation();
    ManualClock clock;
    const QString first = BuildRenewRecord(settings, clock, u"MAIN"_s, kItem, u"04/04/2001"_s);
    clock.waitOneSecond();
    const QString second = BuildRenewRecord(settings, clock, u"MAIN"_s, kItem, u"04/04/2001"_s);
    QVERIFY(first.startsWith(u"D20010314140533007R "_s));
    QVERIFY(second.startsWith(u"D20010314140534007R "_s));
    QCOMPARE(first.mid(19), second.mid(19));
}

void TestRecords::formatRecordDateOfLiteralTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Each text under a locale whose short date form reads it: en_US "M/d/yyyy",
    // en_AU "d/M/yyyy" (day first without leading zeros), de_DE "dd.MM.yyyy".
    QTest::newRow("3/14/2001") << u"en_US"_s << u"3/14/2001"_s << u"03/14/2001"_s;
    QTest::newRow("4/4/2001 month first") << u"en_US"_s << u"4/4/2001"_s << u"04/04/2001"_s;
    QTest::newRow("4/4/2001 day first") << u"en_AU"_s << u"4/4/2001"_s << u"04/04/2001"_s;
    // The text begins with the day (1), but the characters after it are "/1", not 12.
    QTest::newRow("12/1/2001") << u"en_US"_s << u"12/1/2001"_s << u"12/01/2001"_s;
    QTest::newRow("14/3/2001") << u"en_AU"_s << u"14/3/2001"_s << u"14/03/2001"_s;
    // A month written 03 is not "3": month first.
    QTest::newRow("14/03/2001") << u"en_AU"_s << u"14/03/2001"_s << u"03/14/2001"_s;
    QTest::newRow("14.03.2001") << u"de_DE"_s << u"14.03.2001"_s << u"03/14/2001"_s;
}

void TestRecords::formatRecordDateOfLiteralTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(FormatRecordDate(text), expected);
}

void TestRecords::formatRecordDateOfScreenDates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("screenText");
    QTest::addColumn<QString>("expected");

    const QDate march14(2001, 3, 14);
    const QDate april4(2001, 4, 4);
    const QDate december1(2001, 12, 1);
    const QDate january12(2001, 1, 12);
    const QDate november1(2001, 11, 1);

    QTest::newRow("C 14 March") << u"C"_s << march14 << u"14 Mar 2001"_s << u"03/14/2001"_s;
    QTest::newRow("C 4 April") << u"C"_s << april4 << u"4 Apr 2001"_s << u"04/04/2001"_s;
    QTest::newRow("C 1 December") << u"C"_s << december1 << u"1 Dec 2001"_s << u"12/01/2001"_s;

    QTest::newRow("en_US 14 March") << u"en_US"_s << march14 << u"3/14/2001"_s << u"03/14/2001"_s;
    QTest::newRow("en_US 1 December") << u"en_US"_s << december1 << u"12/1/2001"_s
                                      << u"12/01/2001"_s;
    QTest::newRow("en_US 12 January") << u"en_US"_s << january12 << u"1/12/2001"_s
                                      << u"01/12/2001"_s;
    // "11/1/2001" begins with the day "1" but goes on "/1", not the month "11".
    QTest::newRow("en_US 1 November") << u"en_US"_s << november1 << u"11/1/2001"_s
                                      << u"11/01/2001"_s;

    QTest::newRow("en_GB 14 March") << u"en_GB"_s << march14 << u"14/03/2001"_s << u"03/14/2001"_s;
    QTest::newRow("en_GB 1 December") << u"en_GB"_s << december1 << u"01/12/2001"_s
                                      << u"12/01/2001"_s;
    QTest::newRow("en_GB 12 January") << u"en_GB"_s << january12 << u"12/01/2001"_s
                                      << u"01/12/2001"_s;

    QTest::newRow("de_DE 14 March") << u"de_DE"_s << march14 << u"14.03.2001"_s << u"03/14/2001"_s;
    QTest::newRow("de_DE 4 April") << u"de_DE"_s << april4 << u"04.04.2001"_s << u"04/04/2001"_s;
    QTest::newRow("de_DE 1 December") << u"de_DE"_s << december1 << u"01.12.2001"_s
                                      << u"12/01/2001"_s;

    // Day and month without leading zeros, day first: the record keeps that order.
    QTest::newRow("en_AU 14 March") << u"en_AU"_s << march14 << u"14/3/2001"_s << u"14/03/2001"_s;
    QTest::newRow("en_AU 1 December") << u"en_AU"_s << december1 << u"1/12/2001"_s
                                      << u"01/12/2001"_s;
    QTest::newRow("en_AU 12 January") << u"en_AU"_s << january12 << u"12/1/2001"_s
                                      << u"12/01/2001"_s;
}

void TestRecords::formatRecordDateOfScreenDates()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, screenText);
    QFETCH(QString, expected);

    QLocale::setDefault(QLocale(locale));
    const QString text = DateForms::shortDate(date);
    QCOMPARE(text, screenText);
    QCOMPARE(FormatRecordDate(text), expected);
}

void TestRecords::formatRecordDateOfNonDates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << u"en_US"_s << QString();
    QTest::newRow("words") << u"en_US"_s << u"next week"_s;
    QTest::newRow("30 February") << u"en_US"_s << u"2/30/2001"_s;
    // Never read as 1901.
    QTest::newRow("two-digit year") << u"en_US"_s << u"3/14/01"_s;
    QTest::newRow("another locale's form") << u"de_DE"_s << u"3/14/2001"_s;
    QTest::newRow("month 14") << u"en_AU"_s << u"3/14/2001"_s;
}

void TestRecords::formatRecordDateOfNonDates()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(FormatRecordDate(text), QString());
}

void TestRecords::isRecordValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("expected");

    QTest::newRow("barcode") << kItem << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("name with blanks and accents") << u"Müller, Ann Q."_s << true;
    QTest::newRow("highest printable ASCII") << u"~"_s << true;
    QTest::newRow("caret") << u"A^B"_s << false;
    QTest::newRow("NUL") << QString(QChar(0)) << false;
    QTest::newRow("tab") << u"A\tB"_s << false;
    QTest::newRow("line feed") << u"A\n"_s << false;
    QTest::newRow("carriage return") << u"\rA"_s << false;
    QTest::newRow("unit separator") << QString(QChar(31)) << false;
    QTest::newRow("DEL") << QString(QChar(127)) << false;
}

void TestRecords::isRecordValue()
{
    QFETCH(QString, value);
    QFETCH(bool, expected);
    QCOMPARE(IsRecordValue(value), expected);
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
