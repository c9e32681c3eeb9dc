// Fuzzes the settings file: any bytes as brenlowk.ini, read the way a start-up reads it (create,
// convert or read with every normalisation), then checks what every later step relies on.

#include "core/platform/IniFile.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/TextLists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstdio>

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
    s.AppPath = folder.path();
    s.setStartupDefaults();
    const auto outcome = store.loadSettings();

    if (outcome == SettingsStore::LoadOutcome::Read) {
        const int station = leadingWholeNumber(s.StationNumber);
        require(station >= 1 && station <= 999, "station number out of range");
        require(s.LogDrive.endsWith(u":\\"_s) && s.LogDrive.size() <= 3, "log drive form");
        require(cleanPolicyCode(s.StationUser) == s.StationUser, "station user not clean");
        require(s.PatronCode.size() == 1 && s.ItemCode.size() == 1, "codes not one character");
        const int checkout = leadingWholeNumber(s.CheckoutDate);
        const int renew = leadingWholeNumber(s.RenewDate);
        require(checkout >= 1 && checkout <= 5 && renew >= 1 && renew <= 5, "date choice range");
        require(leadingWholeNumber(s.SelectedLibrary) >= 0, "negative library index");
        require(leadingWholeNumber(s.SelectedProfile) >= 0, "negative profile index");
        require(s.ReceiptHeader.isEmpty() || s.ReceiptHeader.endsWith(u'|'),
                "receipt header not closed by a bar");
        // Code lists come back as whole codes within what a value can hold.
        require(s.Libraries.size() <= SettingsStore::kMaxValueLength &&
                    s.Profiles.size() <= SettingsStore::kMaxValueLength,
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
    QStringList libraries;
    qint16 count = 0;
    if (splitList(s.Libraries, u","_s, libraries, count) == 0) {
        require(joinList(libraries, u","_s) == s.Libraries ||
                    (s.Libraries.endsWith(u',') &&
                     joinList(libraries, u","_s) + u',' == s.Libraries),
                "split and join do not round-trip");
    }

    // Writing into whatever the file holds keeps it readable and holding the value written.
    IniFile ini(path);
    if (ini.state() == IniFile::State::Readable && ini.write(u"Internal"_s, u"RenewDate"_s, u"3"_s)) {
        require(ini.read(u"Internal"_s, u"RenewDate"_s, u"x"_s) == u"3"_s,
                "written value not read back");
    }
    return 0;
}
