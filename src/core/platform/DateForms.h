#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The system's date and time forms, taken from QLocale() (the system's locale unless a test
// sets another as the default). No date is ever written with a two-digit year.
namespace DateForms {

// The locale's short date format, with any two-digit year widened to four digits.
QString shortDateFormat();
// The locale's long time format without a time-zone part.
QString longTimeFormat();

QString shortDate(QDate date);
QString longTime(QTime time);
// Short date, a blank and the long time; the time is left out at exactly midnight.
QString generalDate(const QDateTime& moment);

// The order a station's record dates take when it is first decided, from the text the short
// date form gives for 14 March: day first when that text begins with the day (14) and goes on,
// one character later, with the month without leading zero (3), as "14/3/2001" does; month
// first otherwise ("3/14/2001", "14/03/2001", "14.03.2001", "2001-03-14").
bool recordDayFirstByLocale();

} // namespace DateForms
