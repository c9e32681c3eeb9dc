#pragma once

#include <QDate>
#include <QString>

class Clock;
class StationSettings;

// Record lines in the central system's request format: a 19-character stamp, a blank, and a
// request of two-letter field codes and values, each closed by "^", ending in "OM^^O". The log
// adds CR LF. Values go in exactly as given, so callers refuse values that are not
// isRecordValue at the point of entry.

// "D", year, month, day, hour, minute, second (two digits each but the year), the last three
// characters of "000" + station number, "R".
QString buildRecordStamp(const QString& stationNumber, const Clock& clock);

// Each builder reads StationNumber, StationUser and FcValue from the settings and the time
// from the clock at the moment it is called.
QString buildCheckoutRecord(const StationSettings& settings, const Clock& clock,
                            const QString& library, const QString& patronBarcode,
                            const QString& itemBarcode, const QString& dueDate);
QString buildCheckinRecord(const StationSettings& settings, const Clock& clock,
                           const QString& library, const QString& itemBarcode,
                           const QString& checkinDate, bool leaveOutDate);
QString buildRenewRecord(const StationSettings& settings, const Clock& clock,
                         const QString& library, const QString& itemBarcode,
                         const QString& dueDate);
QString buildReserveCheckoutRecord(const StationSettings& settings, const Clock& clock,
                                   const QString& library, const QString& patronBarcode,
                                   const QString& itemBarcode);
QString buildAddPatronRecord(const StationSettings& settings, const Clock& clock,
                             const QString& library, const QString& patronBarcode,
                             const QString& patronName, const QString& userProfile);

// A date in record form: two digits, "/", two digits, "/", the year, in the station's order
// (StationSettings::recordDayFirst), whatever the locale of the run. The screens hand the date
// itself, never a text read back. An empty text for an invalid date, which no screen passes.
QString formatRecordDate(const StationSettings& settings, QDate date);

// Whether a value can stand in a record line unchanged and be written to the log: no "^" (which
// would split its field), no control character (below 32, 127, or the C1 controls 128 to 159,
// which strict decoders of the log refuse) and nothing Windows-1252 cannot write.
bool isRecordValue(const QString& value);
