#include "DateForms.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Rewrites the fields of a date/time format outside quoted literals: every run of 'field'
// letters is handed to 'replace', which returns what stands in its place.
template <typename Replace>
QString rewriteField(const QString& format, QChar field, Replace replace)
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            result += c;
            ++i;
            continue;
        }
        if (!quoted && c == field) {
            qsizetype run = 0;
            while (i + run < format.size() && format.at(i + run) == field) {
                ++run;
            }
            result += replace(run);
            i += run;
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

} // namespace

namespace DateForms {

QString shortDateFormat()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    return rewriteField(format, u'y', [](qsizetype) { return u"yyyy"_s; });
}

QString longTimeFormat()
{
    // The zone is first marked, then taken out together with what only sets it apart from
    // the time: brackets around it ("H:mm:ss (t)") or a comma before it ("h:mm:ss AP, t").
    QString zone(QChar(0xFFFF));
    QString format = rewriteField(QLocale().timeFormat(QLocale::LongFormat), u't',
                                  [&zone](qsizetype) { return zone; });
    format.replace(u'(' + zone + u')', zone);
    format.replace(u'[' + zone + u']', zone);
    static const QRegularExpression commaBeforeZone(u",\\s*\uFFFF"_s);
    format.remove(commaBeforeZone);
    format.remove(zone);
    return format.simplified();
}

QString shortDate(QDate date)
{
    return QLocale().toString(date, shortDateFormat());
}

QString longTime(QTime time)
{
    return QLocale().toString(time, longTimeFormat());
}

QString generalDate(const QDateTime& moment)
{
    const QTime time = moment.time();
    QString date = shortDate(moment.date());
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0) {
        return date;
    }
    return date + u' ' + longTime(time);
}

bool recordDayFirstByLocale()
{
    const QString text = shortDate(QDate(2001, 3, 14));
    return text.startsWith(u"14"_s) && text.mid(3, 1) == u"3"_s;
}

} // namespace DateForms
