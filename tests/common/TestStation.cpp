/*
 * Builds the test station in its temporary folder with start-up settings, then reads its log back
 * as raw bytes or as lines.
 */
#include "TestStation.h"

#include "TestFiles.h"
#include "core/platform/DateForms.h"
#include "core/settings/TextLists.h"

using namespace Qt::StringLiterals;

TestStation::TestStation()
    : station(folder.path(), clock, printer)
{
    StationSettings& s = station.settings();
    s.setStartupDefaults();
    s.setRecordDayFirst(DateForms::recordDayFirstByLocale());
    // The libraries and profiles come from the settings' comma-separated texts, split into the
    // station's lists.
    s.setLibraryList(splitList(s.text(StationSettings::Key::Libraries), u","_s));
    s.setProfileList(splitList(s.text(StationSettings::Key::Profiles), u","_s));
    station.setLibrary(u"MAIN"_s);
    station.setSpecialDate(clock.today().addDays(180));
}

QByteArray TestStation::logBytes() const
{
    return TestFiles::read(logPath());
}

QStringList TestStation::logLines() const
{
    const QString text = QString::fromLatin1(logBytes());
    QStringList lines = text.split(u"\r\n"_s);
    // A log ending in CR LF splits into a trailing empty piece; for "a\r\nb\r\n" the split gives
    // a, b, "" and this keeps a, b.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}
