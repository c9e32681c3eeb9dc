/*
 * Checks the date and time texts that DateForms builds from the default QLocale: the short date
 * and long time format strings, dates and times formatted with them, the combined general date,
 * and whether records are ordered day first. Each test pairs a _data table of locales with a body
 * that calls QLocale::setDefault right before calling DateForms, so every DateForms result here
 * depends only on that default. cleanup puts the C locale back after each test, so no row leaves
 * its locale behind. The expected strings show Qt's two-digit years widened to four and the time
 * zone field dropped, while quoted text is kept.
 */
#include "core/platform/DateForms.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test function has a matching _data function, and QtTest runs the body once per row with
// that row's values fetched by QFETCH.
class TestDateForms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void formats_data();
    void formats();
    void shortDateKeepsTheCentury_data();
    void shortDateKeepsTheCentury();
    void longTime_data();
    void longTime();
    void generalDate_data();
    void generalDate();
    void recordOrderComesFromMarch14_data();
    void recordOrderComesFromMarch14();
};

// QtTest calls this after each test runs, whether the test passed or failed.
void TestDateForms::cleanup()
{
    // Without this reset, the locale of the last row would stay the default for the next test
    // function and for any code that reads QLocale().
    QLocale::setDefault(QLocale::c());
}

void TestDateForms::formats_data()
{
    // shortDate and longTime hold format strings, not formatted text, so these rows compare
    // DateForms' patterns directly with Qt's pattern syntax.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longTime");

    // Qt's own formats: C "d MMM yyyy" / "HH:mm:ss t", en_US "M/d/yy" / "h:mm:ss AP t",
    // en_GB "dd/MM/yyyy" / "HH:mm:ss t", de_DE "dd.MM.yy" / "HH:mm:ss t".
    QTest::newRow("C") << u"C"_s << u"d MMM yyyy"_s << u"HH:mm:ss"_s;
    // Qt's "M/d/yy" becomes "M/d/yyyy": only the year field is widened. In "h:mm:ss AP t" the " t"
    // goes but the AP marker stays.
    QTest::newRow("en_US") << u"en_US"_s << u"M/d/yyyy"_s << u"h:mm:ss AP"_s;
    QTest::newRow("en_GB") << u"en_GB"_s << u"dd/MM/yyyy"_s << u"HH:mm:ss"_s;
    // The short date "dd.MM.yy" keeps its zero-padded day and month and gains the century.
    QTest::newRow("de_DE") << u"de_DE"_s << u"dd.MM.yyyy"_s << u"HH:mm:ss"_s;
    // "d.MM.yy 'г'." / "H:mm:ss 'ч'. t": quoted text and the "." after it stay.
    QTest::newRow("bg_BG") << u"bg_BG"_s << u"d.MM.yyyy 'г'."_s << u"H:mm:ss 'ч'."_s;
    // "H:mm:ss (t)": the brackets around the zone go with it.
    QTest::newRow("es_ES") << u"es_ES"_s << u"d/M/yyyy"_s << u"H:mm:ss"_s;
    // Same expected forms as es_ES, with no zone punctuation of its own to remove.
    QTest::newRow("ca_ES") << u"ca_ES"_s << u"d/M/yyyy"_s << u"H:mm:ss"_s;
    // "h:mm:ss AP, t": so does the comma before it.
    QTest::newRow("sq_AL") << u"sq_AL"_s << u"d.M.yyyy"_s << u"h:mm:ss AP"_s;
    // "t HH:mm:ss": the zone first.
    QTest::newRow("my_MM") << u"my_MM"_s << u"dd-MM-yyyy"_s << u"HH:mm:ss"_s;
    // "HH 'h' mm 'min' ss 's' t": a quoted 's' is text, not a field.
    QTest::newRow("fr_CA") << u"fr_CA"_s << u"yyyy-MM-dd"_s << u"HH 'h' mm 'min' ss 's'"_s;
}

// Both formats are read under the same default locale, which is set just before the calls.
void TestDateForms::formats()
{
    QFETCH(QString, locale);
    QFETCH(QString, shortDate);
    QFETCH(QString, longTime);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(DateForms::shortDateFormat(), shortDate);
    QCOMPARE(DateForms::longTimeFormat(), longTime);
}

// With the two-digit years of Qt's own en_US form, these dates would print as 3/14/01, 12/31/99,
// 1/1/50 and 3/14/01, so 2001 and 1901 would read the same; here every year keeps all four digits.
void TestDateForms::shortDateKeepsTheCentury_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    QTest::newRow("C") << u"C"_s << QDate(2001, 3, 14) << u"14 Mar 2001"_s;
    QTest::newRow("en_US") << u"en_US"_s << QDate(2001, 3, 14) << u"3/14/2001"_s;
    QTest::newRow("en_US 1999") << u"en_US"_s << QDate(1999, 12, 31) << u"12/31/1999"_s;
    QTest::newRow("en_US 2050") << u"en_US"_s << QDate(2050, 1, 1) << u"1/1/2050"_s;
    QTest::newRow("en_US 1901") << u"en_US"_s << QDate(1901, 3, 14) << u"3/14/1901"_s;
    QTest::newRow("en_GB") << u"en_GB"_s << QDate(2001, 3, 14) << u"14/03/2001"_s;
    QTest::newRow("de_DE") << u"de_DE"_s << QDate(2001, 3, 14) << u"14.03.2001"_s;
    // Day and month keep their leading zeros, so 2 January gives "02.01", not "2.1".
    QTest::newRow("de_DE 2001-01-02") << u"de_DE"_s << QDate(2001, 1, 2) << u"02.01.2001"_s;
}

void TestDateForms::shortDateKeepsTheCentury()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, expected);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(DateForms::shortDate(date), expected);
}

// The en_US rows cover the 12-hour edges: hour 0 prints as 12 AM and hour 12 as 12 PM.
void TestDateForms::longTime_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");

    QTest::newRow("C") << u"C"_s << QTime(14, 5, 33) << u"14:05:33"_s;
    QTest::newRow("en_US afternoon") << u"en_US"_s << QTime(14, 5, 33) << u"2:05:33 PM"_s;
    QTest::newRow("en_US after midnight") << u"en_US"_s << QTime(0, 0, 1) << u"12:00:01 AM"_s;
    QTest::newRow("en_US noon") << u"en_US"_s << QTime(12, 0, 0) << u"12:00:00 PM"_s;
    QTest::newRow("en_GB") << u"en_GB"_s << QTime(9, 5, 3) << u"09:05:03"_s;
    QTest::newRow("de_DE") << u"de_DE"_s << QTime(23, 59, 59) << u"23:59:59"_s;
    QTest::newRow("es_ES") << u"es_ES"_s << QTime(14, 5, 33) << u"14:05:33"_s;
    // The quoted " ч." from Qt's "H:mm:ss 'ч'. t" stays after the time; only the zone field is
    // gone.
    QTest::newRow("bg_BG") << u"bg_BG"_s << QTime(14, 5, 33) << u"14:05:33 ч."_s;
}

void TestDateForms::longTime()
{
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QFETCH(QString, expected);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(DateForms::longTime(time), expected);
}

// All rows share 14 March 2001, set in generalDate. At exactly midnight the time part is left out
// entirely, while one second or one minute past midnight keeps it.
void TestDateForms::generalDate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US") << u"en_US"_s << QTime(14, 5, 33) << u"3/14/2001 2:05:33 PM"_s;
    // The midnight case gives the bare short date, with no trailing blank.
    QTest::newRow("en_US midnight") << u"en_US"_s << QTime(0, 0, 0) << u"3/14/2001"_s;
    QTest::newRow("en_US one second after midnight")
        << u"en_US"_s << QTime(0, 0, 1) << u"3/14/2001 12:00:01 AM"_s;
    QTest::newRow("en_US one minute after midnight")
        << u"en_US"_s << QTime(0, 1, 0) << u"3/14/2001 12:01:00 AM"_s;
    QTest::newRow("en_US noon") << u"en_US"_s << QTime(12, 0, 0) << u"3/14/2001 12:00:00 PM"_s;
    QTest::newRow("C") << u"C"_s << QTime(14, 5, 33) << u"14 Mar 2001 14:05:33"_s;
    QTest::newRow("C midnight") << u"C"_s << QTime(0, 0, 0) << u"14 Mar 2001"_s;
    QTest::newRow("en_GB") << u"en_GB"_s << QTime(23, 59, 59) << u"14/03/2001 23:59:59"_s;
    QTest::newRow("en_GB midnight") << u"en_GB"_s << QTime(0, 0, 0) << u"14/03/2001"_s;
    QTest::newRow("de_DE") << u"de_DE"_s << QTime(14, 5, 33) << u"14.03.2001 14:05:33"_s;
    QTest::newRow("de_DE midnight") << u"de_DE"_s << QTime(0, 0, 0) << u"14.03.2001"_s;
}

void TestDateForms::generalDate()
{
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QFETCH(QString, expected);

    QLocale::setDefault(QLocale(locale));
    // The date and time are joined into one QDateTime, so the midnight rule is decided from the
    // time part of that value alone.
    QCOMPARE(DateForms::generalDate(QDateTime(QDate(2001, 3, 14), time)), expected);
}

// march14 is the short date text of 14 March 2001 in each locale, and dayFirst is what
// recordDayFirstByLocale should return for it. Worked cases: es_ES "14/3/2001" has the day, one
// separator, then an unpadded 3, so it is true; en_GB "14/03/2001" has a padded month, so it is
// false.
void TestDateForms::recordOrderComesFromMarch14_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("march14");
    QTest::addColumn<bool>("dayFirst");

    // Day first only where the text begins with the day and the month follows one character
    // later without a leading zero.
    QTest::newRow("C") << u"C"_s << u"14 Mar 2001"_s << false;
    QTest::newRow("en_US") << u"en_US"_s << u"3/14/2001"_s << false;
    QTest::newRow("en_GB") << u"en_GB"_s << u"14/03/2001"_s << false;
    QTest::newRow("de_DE") << u"de_DE"_s << u"14.03.2001"_s << false;
    QTest::newRow("fr_FR") << u"fr_FR"_s << u"14/03/2001"_s << false;
    QTest::newRow("sv_SE") << u"sv_SE"_s << u"2001-03-14"_s << false;
    QTest::newRow("ja_JP") << u"ja_JP"_s << u"2001/03/14"_s << false;
    QTest::newRow("pl_PL") << u"pl_PL"_s << u"14.03.2001"_s << false;
    // The month comes two characters after the day.
    QTest::newRow("sk_SK") << u"sk_SK"_s << u"14. 3. 2001"_s << false;
    // "14", "/", then "3" right after: the only shape the rule accepts, so true.
    QTest::newRow("es_ES") << u"es_ES"_s << u"14/3/2001"_s << true;
    QTest::newRow("en_NZ") << u"en_NZ"_s << u"14/03/2001"_s << false;
    // Same shape as es_ES, so true; en_NZ above pads the month and is false.
    QTest::newRow("en_AU") << u"en_AU"_s << u"14/3/2001"_s << true;
}

// Checking the text first means that a change in Qt's locale data shows up as a wrong date text
// rather than as an unexplained wrong order.
void TestDateForms::recordOrderComesFromMarch14()
{
    QFETCH(QString, locale);
    QFETCH(QString, march14);
    QFETCH(bool, dayFirst);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(DateForms::shortDate(QDate(2001, 3, 14)), march14);
    QCOMPARE(DateForms::recordDayFirstByLocale(), dayFirst);
}

// Runs the tests with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(TestDateForms)
#include "tst_dateforms.moc"
