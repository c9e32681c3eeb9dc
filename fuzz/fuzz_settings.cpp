// Fuzzes the settings file: any bytes as brenlowk.ini, read the way a start-up reads it (create,
// convert or read with every normalisation), then checks what every later step relies on.

#include "core/platform/IniFile.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/TextLists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "settings fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // In memory where the system offers it: every save makes the file durable, which a disk
    // turns into milliseconds.
    static const QString base = QDir(u"/dev/shm"_s).exists() ? u"/dev/shm"_s : QDir::tempPath();
    static QTemporaryDir folder(base + u"/fuzz-settings-XXXXXX"_s);
    const QString path = folder.filePath(u"brenlowk.ini"_s);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    SettingsStore store;
    StationSettings& s = store.settings();
    s.setAppPath(folder.path());
    s.setStartupDefaults();
    const auto outcome = store.loadSettings();

    if (outcome == SettingsStore::LoadOutcome::Read) {
        const int station = leadingWholeNumber(s.stationNumber());
        require(station >= 1 && station <= 999, "station number out of range");
        require(s.logDrive().endsWith(u":\\"_s) && s.logDrive().size() <= 3, "log drive form");
        require(cleanPolicyCode(s.stationUser()) == s.stationUser(), "station user not clean");
        require(s.patronCode().size() == 1 && s.itemCode().size() == 1, "codes not one character");
        const int checkout = leadingWholeNumber(s.text(StationSettings::Key::CheckoutDate));
        const int renew = leadingWholeNumber(s.text(StationSettings::Key::RenewDate));
        require(checkout >= 1 && checkout <= 5 && renew >= 1 && renew <= 5, "date choice range");
        require(leadingWholeNumber(s.text(StationSettings::Key::SelectedLibrary)) >= 0,
                "negative library index");
        require(leadingWholeNumber(s.text(StationSettings::Key::SelectedProfile)) >= 0,
                "negative profile index");
        require(s.receiptHeader().isEmpty() || s.receiptHeader().endsWith(u'|'),
                "receipt header not closed by a bar");
        // Code lists come back as whole codes within what a value can hold.
        require(s.text(StationSettings::Key::Libraries).size() <= SettingsStore::kMaxValueLength &&
                    s.text(StationSettings::Key::Profiles).size() <= SettingsStore::kMaxValueLength,
                "code list longer than a value");
    }

    // A file that is no settings text is never written, not even by a save.
    if (outcome == SettingsStore::LoadOutcome::Unreadable) {
        require(!store.saveAllSettings(), "save into an unreadable file");
        QFile file(path);
        require(file.open(QIODevice::ReadOnly) &&
                    file.readAll() == QByteArray(reinterpret_cast<const char*>(data),
                                                 static_cast<qsizetype>(size)),
                "unreadable file changed");
    }

    // The lists split and join back to the same text.
    const QString& librariesText = s.text(StationSettings::Key::Libraries);
    const QString joined = joinList(splitList(librariesText, u","_s), u","_s);
    require(joined == librariesText ||
                (librariesText.endsWith(u',') && joined + u',' == librariesText),
            "split and join do not round-trip");

    // Writing into whatever the file holds keeps it readable and holding the value written.
    IniFile ini(path);
    if (ini.state() == IniFile::State::Readable &&
        ini.write(u"Internal"_s, u"RenewDate"_s, u"3"_s)) {
        require(ini.read(u"Internal"_s, u"RenewDate"_s, u"x"_s) == u"3"_s,
                "written value not read back");
    }
    return 0;
}
