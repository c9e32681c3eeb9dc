/*
 * Builds the text of log record lines. Each public builder passes its kind's own fields, each
 * already closed by "^", to line(). line() puts the stamp and a blank in front and wraps the
 * fields in request(), which adds the common FF, Fc and FE fields and the closing "OM^^O".
 * Settings and clock are read at each call. Values are joined as given, unescaped, so
 * formatRecordDate and isRecordValue exist to shape and vet them first.
 */
#include "Records.h"

#include "RecordKind.h"
#include "core/platform/Clock.h"
#include "core/platform/Cp1252.h"
#include "core/settings/StationSettings.h"

using namespace Qt::StringLiterals;

namespace {

// Pads to two digits by keeping the last two characters of "00" plus the number: 7 gives "07",
// while 123 would give "23".
QString lastTwo(int number)
{
    return (u"00"_s + QString::number(number)).right(2);
}

QString request(const StationSettings& settings, RecordKind kind, const QString& library,
                const QString& ownFields)
{
    // The own fields each end in "^" already, so "OM^^O" follows the last value's caret directly
    // and the line ends in three carets' worth of closing.
    return u"^S01"_s + recordKindCodeText(kind) + u"FF"_s + settings.stationUser() + u"^Fc"_s +
           settings.fcValue() + u"^FE"_s + library + u'^' + ownFields + u"OM^^O"_s;
}

QString line(const StationSettings& settings, const Clock& clock, RecordKind kind,
             const QString& library, const QString& ownFields)
{
    return buildRecordStamp(settings.stationNumber(), clock) + u' ' +
           request(settings, kind, library, ownFields);
}

QString field(const QString& code, const QString& value)
{
    return code + value + u'^';
}

} // namespace

QString buildRecordStamp(const QString& stationNumber, const Clock& clock)
{
    const QDateTime now = clock.now();
    const QDate date = now.date();
    const QTime time = now.time();
    // The year is not padded; the station keeps its last three characters, so "5" becomes "005"
    // and "1234" becomes "234".
    return u'D' + QString::number(date.year()) + lastTwo(date.month()) + lastTwo(date.day()) +
           lastTwo(time.hour()) + lastTwo(time.minute()) + lastTwo(time.second()) +
           (u"000"_s + stationNumber).right(3) + u'R';
}

QString buildCheckoutRecord(const StationSettings& settings, const Clock& clock,
                            const QString& library, const QString& patronBarcode,
                            const QString& itemBarcode, const QString& dueDate)
{
    return line(settings, clock, RecordKind::Checkout, library,
                field(u"NQ"_s, itemBarcode) + field(u"CF"_s, dueDate) +
                    field(u"UO"_s, patronBarcode));
}

QString buildCheckinRecord(const StationSettings& settings, const Clock& clock,
                           const QString& library, const QString& itemBarcode,
                           const QString& checkinDate, bool leaveOutDate)
{
    QString own = field(u"NQ"_s, itemBarcode);
    // Leaving the date out ends the record after NQ, which the parser accepts because CO is the
    // check-in kind's optional last field.
    if (!leaveOutDate) {
        own += field(u"CO"_s, checkinDate);
    }
    return line(settings, clock, RecordKind::Checkin, library, own);
}

QString buildRenewRecord(const StationSettings& settings, const Clock& clock,
                         const QString& library, const QString& itemBarcode, const QString& dueDate)
{
    return line(settings, clock, RecordKind::Renewal, library,
                field(u"NQ"_s, itemBarcode) + field(u"CF"_s, dueDate));
}

QString buildReserveCheckoutRecord(const StationSettings& settings, const Clock& clock,
                                   const QString& library, const QString& patronBarcode,
                                   const QString& itemBarcode)
{
    return line(settings, clock, RecordKind::ReserveCheckout, library,
                field(u"NQ"_s, itemBarcode) + field(u"UO"_s, patronBarcode));
}

QString buildAddPatronRecord(const StationSettings& settings, const Clock& clock,
                             const QString& library, const QString& patronBarcode,
                             const QString& patronName, const QString& userProfile)
{
    // UM carries the library a second time, and UV, UX and UT are fixed texts that the parser
    // compares byte for byte.
    return line(settings, clock, RecordKind::AddPatron, library,
                field(u"UO"_s, patronBarcode) + field(u"UM"_s, library) +
                    field(u"UA"_s, patronName) + u"UVNOACCESS^UXGENERIC^"_s +
                    field(u"PE"_s, userProfile) + u"UTCHECKEDOUT^"_s);
}

QString formatRecordDate(const StationSettings& settings, QDate date)
{
    if (!date.isValid()) {
        return QString();
    }
    const bool dayFirst = settings.recordDayFirst();
    const int first = dayFirst ? date.day() : date.month();
    const int second = dayFirst ? date.month() : date.day();
    // With month first, 14 March 2001 gives "03/14/2001"; with day first it gives "14/03/2001".
    return lastTwo(first) + u'/' + lastTwo(second) + u'/' + QString::number(date.year());
}

bool isRecordValue(const QString& value)
{
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        // A single refused character rejects the whole value; an empty value passes.
        if (u == u'^' || u < 32 || (u >= 127 && u <= 0x9F) || !Cp1252::canEncode(c)) {
            return false;
        }
    }
    return true;
}
