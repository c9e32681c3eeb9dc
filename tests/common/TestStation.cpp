#include "TestStation.h"

#include "TestFiles.h"
#include "core/settings/TextLists.h"

using namespace Qt::StringLiterals;

TestStation::TestStation()
    : station(folder.path(), clock, printer)
{
    StationSettings& s = station.settings();
    s.setStartupDefaults();
    qint16 count = 0;
    splitList(s.Libraries, u","_s, s.LibraryList, count);
    count = 0;
    splitList(s.Profiles, u","_s, s.ProfileList, count);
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
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}
