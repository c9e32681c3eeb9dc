#pragma once

#include <QString>

class Clock;
struct StationSettings;

// Record lines in the central system's request format: a 19-character stamp, a blank, and a
// request of two-letter field codes and values, each closed by "^", ending in "OM^^O". The log
// adds CR LF. Values go in exactly as given, so callers refuse values that are not
// IsRecordValue at the point of entry.

// "D", year, month, day, hour, minute, second (two digits each but the year), the last three
// characters of "000" + station number, "R".
QString BuildRecordStamp(const QString& stationNumber, const Clock& clock);

// Each builder reads StationNumber, StationUser and FcValue from the settings and the time
// from the clock at the moment it is called.
QString BuildCheckoutRecord(const StationSettings& settings, const Clock& clock,
                            const QString& library, const QString& patronBarcode,
                            const QString& itemBarcode, const QString& dueDate);
QString BuildCheckinRecord(const StationSettings& settings, const Clock& clock,
                           const QString& library, const QString& itemBarcode,
                           const QString& checkinDate, bool leaveOutDate);
QString BuildRenewRecord(const StationSettings& settings, const Clock& clock,
                         const QString& library, const QString& itemBarcode,
                         const QString& dueDate);
QString BuildReserveCheckoutRecord(const StationSettings& settings, const Clock& clock,
                                   const QString& library, const QString& patronBarcode,
                                   const QString& itemBarcode);
QString BuildAddPatronRecord(const StationSettings& settings, const Clock& clock,
                             const QString& library, const QString& patronBarcode,
                             const QString& patronName, const QString& userProfile);

// A date in the system's short date form brought into record form: two digits, "/", two
// digits, "/", the year. Day first only when the text writes day and month without leading
// zeros in that order; month first otherwise. An empty text when the text is not a date.
QString FormatRecordDate(const QString& dateText);

// Whether a value can stand in a record line unchanged: no "^" (which would split its field)
// and no control character (code below 32, or 127).
bool IsRecordValue(const QString& value);
