// Fuzzes the record date: FormatRecordDate on any text under several locales must not crash
// and gives either nothing or a ten-character record date; and a date the screens write in the
// short date form always comes back as that same day in record form.

#include "log/Records.h"
#include "platform/DateForms.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::array<QLocale, 5> locales = {
        QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France)};
    if (size < 1) {
        return 0;
    }
    const QLocale& locale = locales[data[0] % locales.size()];
    QLocale::setDefault(locale);

    // Any text.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    static const QRegularExpression recordForm(u"^\\d\\d/\\d\\d/-?\\d+$"_s);
    const QString any = FormatRecordDate(text);
    if (!any.isEmpty() && !recordForm.match(any).hasMatch()) {
        std::fprintf(stderr, "record date of an arbitrary text has the wrong form: %s\n",
                     qPrintable(any));
        std::abort();
    }

    // A date written by the program itself.
    if (size >= 5) {
        std::uint32_t seed = 0;
        std::memcpy(&seed, data + 1, sizeof seed);
        const QDate date = QDate(1900, 1, 1).addDays(seed % 73000); // 1900 to about 2099
        const QString shown = DateForms::shortDate(date);
        const QString record = FormatRecordDate(shown);
        const QString monthFirst = QString::asprintf("%02d/%02d/%d", date.month(), date.day(), date.year());
        const QString dayFirst = QString::asprintf("%02d/%02d/%d", date.day(), date.month(), date.year());
        if (record != monthFirst && record != dayFirst) {
            std::fprintf(stderr, "%s (%s) gave %s\n", qPrintable(shown),
                         qPrintable(locale.name()), qPrintable(record));
            std::abort();
        }
    }
    return 0;
}
