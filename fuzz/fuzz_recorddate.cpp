// Fuzzes the record date: under any locale Qt knows, every date the screens hand over comes out
// in record form (two digits, "/", two digits, "/", the year) in the one order of that
// station, the order its settings keep, whatever the locale of the run; never the other order,
// never empty. The order a locale decides for a new station is its short date text of 14 March.
//
// Input: two bytes choose the locale (the first values: the locales the tests name, then every
// locale Qt has), four bytes the date (1900 to about 2099), one more (when given) the station's
// order.

#include "core/log/Records.h"
#include "core/platform/DateForms.h"
#include "core/settings/StationSettings.h"

#include <QList>
#include <QLocale>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

QList<QLocale> allLocales()
{
    QList<QLocale> locales;
    for (const char* name : {"C", "en_US", "en_GB", "de_DE", "fr_FR", "sv_SE", "ja_JP", "pl_PL",
                             "sk_SK", "es_ES", "en_NZ"}) {
        locales.append(QLocale(QString::fromLatin1(name)));
    }
    locales.append(
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory));
    return locales;
}

[[noreturn]] void fail(const QLocale& locale, QDate date, const QString& found,
                       const QString& expected)
{
    std::fprintf(stderr, "%s: %s (shown %s) gave \"%s\", expected \"%s\"\n",
                 qPrintable(locale.name()), qPrintable(date.toString(Qt::ISODate)),
                 qPrintable(DateForms::shortDate(date)), qPrintable(found), qPrintable(expected));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QList<QLocale> locales = allLocales();
    if (size < 6) {
        return 0;
    }
    const std::size_t choice =
        static_cast<std::size_t>(data[0]) | (static_cast<std::size_t>(data[1]) << 8);
    const QLocale& locale =
        locales.at(static_cast<qsizetype>(choice % static_cast<std::size_t>(locales.size())));
    QLocale::setDefault(locale);

    std::uint32_t seed = 0;
    std::memcpy(&seed, data + 2, sizeof seed);
    const QDate date = QDate(1900, 1, 1).addDays(seed % 73000);

    // The order a new station under this locale takes: day first only when the short date text
    // of 14 March begins with 14 and has the month, 3, one character after it.
    const QString march14 = DateForms::shortDate(QDate(2001, 3, 14));
    const bool localeDayFirst = march14.startsWith(u"14"_s) && march14.mid(3, 1) == u"3"_s;
    if (DateForms::recordDayFirstByLocale() != localeDayFirst) {
        fail(locale, date,
             u"the order %1"_s.arg(localeDayFirst ? u"month first"_s : u"day first"_s),
             localeDayFirst ? u"day first"_s : u"month first"_s);
    }

    StationSettings settings;
    settings.setRecordDayFirst(size > 6 ? (data[6] & 1) != 0 : localeDayFirst);
    const bool dayFirst = settings.recordDayFirst();
    const int first = dayFirst ? date.day() : date.month();
    const int second = dayFirst ? date.month() : date.day();
    const QString expected = QString::asprintf("%02d/%02d/%d", first, second, date.year());
    const QString record = formatRecordDate(settings, date);
    if (record != expected) {
        fail(locale, date, record, expected);
    }
    return 0;
}
