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

} // namespace DateForms
