/*
 * Checks IniFile, which reads and writes a single settings file made of [section] headers and
 * key=value lines. Reads use fixtures in place; each write works on a copy in a fresh temporary
 * folder, so no fixture is ever changed. The tests cover how values are parsed and cut, how a
 * write keeps the file's other bytes, spelling and line breaks, which files count as unreadable
 * and are never overwritten, and what a failed step of a write leaves on disk. ReadOnlyFolder,
 * fillDisk and FailingFileCalls produce unwritable folders, full disks and failing file calls, so
 * the failure paths run on purpose.
 */
#include "common/DiskLimits.h"
#include "common/FailingFileCalls.h"
#include "common/TestFiles.h"
#include "core/platform/IniFile.h"
#include "core/platform/MessageTexts.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Path of a fixture under FIXTURE_DIR. Tests that write use copyOf instead, so the fixtures stay
// as they are.
QString fixture(const QString& name)
{
    return QDir(QStringLiteral(FIXTURE_DIR)).filePath(name);
}

// "0123456789" repeated to the given length: long values whose cut point is easy to see.
QString digitPattern(qsizetype length)
{
    // Example: length 12 gives "012345678901"; length 0 gives an empty string. The digit at each
    // spot shows where a cut fell.
    QString text;
    while (text.size() < length) {
        text += u"0123456789"_s;
    }
    return text.left(length);
}

// Passed as the default to read, so a key that is absent (kNone comes back) can be told from a key
// that is present with an empty value (an empty string comes back).
const QString kNone = u"<none>"_s;

using Step = FailingFileCalls::Step;

// Fills the disk that holds the folder: a file that grows until the disk takes no more.
bool fillDisk(const QString& folder)
{
    // O_TRUNC starts the filler empty, so a rerun in the same folder measures the disk afresh.
    const int fd = ::open(QFile::encodeName(folder + u"/filler"_s).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const QByteArray block(4096, 'f');
    // Writes 4096-byte blocks until a write returns 0 or fails.
    while (::write(fd, block.constData(), static_cast<std::size_t>(block.size())) > 0) {
    }
    // errno is read before any other call can change it. The disk counts as full only when the
    // stop came from ENOSPC; any other error returns false.
    const bool full = errno == ENOSPC;
    // The last bytes of a page, if the disk lets one more in.
    while (::write(fd, "f", 1) > 0) {
    }
    ::close(fd);
    // The single-byte writes above run whatever this result is, so the disk is as full as it gets
    // before the caller goes on.
    return full;
}

// A folder that cannot be written, holding settings.ini with the given bytes. Root writes
// through file modes, so for root the folder is a read-only tmpfs; a writable file in it is a
// file of the test's own folder bound over the path.
class ReadOnlyFolder {
public:
    // Creates base/station holding settings.ini, then makes the folder unwritable. ready() is true
    // only if every step worked. skipReason is set only when a tmpfs cannot be mounted, so callers
    // skip on that case and fail on any other unfinished setup.
    ReadOnlyFolder(const QString& base, const QByteArray& content, bool fileWritable)
        : m_folder(base + u"/station"_s)
        , m_outside(base + u"/outside.ini"_s)
    {
        // On failure m_ready stays false, so the caller's QVERIFY(ready()) reports it.
        if (!QDir().mkpath(m_folder) || !TestFiles::write(filePath(), content)) {
            return;
        }
        // Without root, file modes are enough: the folder becomes 0555, and the file becomes 0444
        // unless it must stay writable.
        if (::geteuid() != 0) {
            m_ready =
                ::chmod(QFile::encodeName(m_folder).constData(), 0555) == 0 &&
                (fileWritable || ::chmod(QFile::encodeName(filePath()).constData(), 0444) == 0);
            return;
        }
        const QByteArray folder = QFile::encodeName(m_folder);
        const QByteArray file = QFile::encodeName(filePath());
        // The tmpfs hides the file written at the start, which is why the file is written again
        // inside the mount right after.
        if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0) {
            m_skip = "mounting a tmpfs failed";
            return;
        }
        m_mounted = true;
        // The remount read-only comes after this write, since nothing can be added to the folder
        // once it is read-only.
        if (!TestFiles::write(filePath(), content) ||
            ::mount("tmpfs", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") !=
                0) {
            return;
        }
        // Binding a file that lives outside over settings.ini makes that one path writable while
        // the read-only tmpfs still refuses new files beside it, such as a temporary copy.
        if (fileWritable) {
            if (!TestFiles::write(m_outside, content) ||
                ::mount(QFile::encodeName(m_outside).constData(), file.constData(), nullptr,
                        MS_BIND, nullptr) != 0) {
                return;
            }
            m_bound = true;
        }
        m_ready = true;
    }
    // The bind sits inside the tmpfs, so it is detached first. MNT_DETACH lets the unmount go
    // ahead even if something still holds the mount. Setting 0755 afterwards lets the temporary
    // folder be removed.
    ~ReadOnlyFolder()
    {
        if (m_bound) {
            ::umount2(QFile::encodeName(filePath()).constData(), MNT_DETACH);
        }
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        }
        ::chmod(QFile::encodeName(m_folder).constData(), 0755);
    }
    // Copies are refused because the destructor undoes the mounts, and a copy would undo them a
    // second time.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool ready() const { return m_ready; }
    const char* skipReason() const { return m_skip; }
    QString filePath() const { return m_folder + u"/settings.ini"_s; }
    // Includes hidden entries, so a temporary file left beside settings.ini, even one whose name
    // starts with a dot, shows up.
    QStringList folderEntries() const
    {
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QString m_folder;
    QString m_outside;
    // Set only at the end of a fully successful setup.
    bool m_ready = false;
    // Tells the destructor which of the two mounts exist to undo.
    bool m_mounted = false;
    bool m_bound = false;
    const char* m_skip = nullptr;
};

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void readsValues_data();
    void readsValues();
    void defaultLosesTrailingBlanksOnly_data();
    void defaultLosesTrailingBlanksOnly();
    void readsEveryLineEnding_data();
    void readsEveryLineEnding();
    void utf8MarkIsReadAsUtf8();
    void cutsLongValuesAndDefaults_data();
    void cutsLongValuesAndDefaults();
    void entriesListsFirstOfEachKey();

    void writesOneValue_data();
    void writesOneValue();
    void writeCreatesMissingFile();
    void writtenBlanksAreDroppedOnReading();
    void replacesSection_data();
    void replacesSection();
    void writeFailsWhereFileCannotBeWritten_data();
    void writeFailsWhereFileCannotBeWritten();
    void reportsState_data();
    void reportsState();
    void pathsThatAreNoFile_data();
    void pathsThatAreNoFile();
    void fitTellsWhatReadsBackWhole_data();
    void fitTellsWhatReadsBackWhole();
    void readOnlyFolderIsWrittenInPlace();
    void readOnlyFileFailsWithSystemReason();
    void everyFailedStepLeavesOldBytes_data();
    void everyFailedStepLeavesOldBytes();
    void inPlaceOnFullDiskKeepsOldBytes();

    void readsWindows1252();
    void writesWindows1252();
    void utf8MarkKeptOnlyForTextWindows1252CannotHold();
    void refusesTextWindows1252CannotHold_data();
    void refusesTextWindows1252CannotHold();

private:
    // A writable copy of a fixture in the test's own folder.
    QString copyOf(const QString& name);

    // A new QTemporaryDir per test. Replacing the pointer in init deletes the previous folder with
    // its files, so no test sees another's files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// An empty read is taken to mean a missing fixture. qFatal stops the whole run, instead of letting
// every later comparison fail for an unrelated reason.
QString TestIniFile::copyOf(const QString& name)
{
    const QByteArray bytes = TestFiles::read(fixture(name));
    if (bytes.isEmpty()) {
        qFatal("fixture %s is missing or empty", qPrintable(name));
    }
    const QString path = m_dir->filePath(name);
    if (!TestFiles::write(path, bytes)) {
        qFatal("cannot copy fixture %s", qPrintable(name));
    }
    return path;
}

// An expected value of kNone means the lookup must find no such key. An empty QString means the
// key is present with an empty value.
void TestIniFile::readsValues_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Names and case.
    // "[ Values ]" must be found as "Values", or the later "[values]" would answer instead.
    QTest::newRow("plain") << u"Values"_s << u"Plain"_s << u"text"_s;
    // Both the section and the key are matched without regard to case.
    QTest::newRow("section and key case ignored") << u"VALUES"_s << u"plain"_s << u"text"_s;
    QTest::newRow("value keeps its case") << u"values"_s << u"mixedcase"_s << u"KeepThisCase"_s;

    // Blanks, tabs and quotes.
    QTest::newRow("blanks around key and value") << u"Values"_s << u"Padded"_s << u"spaced value"_s;
    QTest::newRow("tabs around key and value") << u"Values"_s << u"Tabbed"_s << u"tab value"_s;
    QTest::newRow("double quotes keep inner blanks")
        << u"Values"_s << u"DoubleQuoted"_s << u"  V  "_s;
    QTest::newRow("single quotes keep inner blanks")
        << u"Values"_s << u"SingleQuoted"_s << u"  W  "_s;
    // Quotes are removed only as a matching outer pair, so a double quote with a single quote,
    // "\"X'", keeps both.
    QTest::newRow("unmatched quotes stay") << u"Values"_s << u"Unmatched"_s << u"\"X'"_s;
    QTest::newRow("opening quote alone stays") << u"Values"_s << u"OpenOnly"_s << u"\"Y"_s;
    // A lone quote character is not a pair with itself, so it stays as the whole value.
    QTest::newRow("one quote character stays") << u"Values"_s << u"LoneQuote"_s << u"\""_s;
    // A pair of quotes with nothing between them gives an empty value, not the default.
    QTest::newRow("empty quotes give empty value") << u"Values"_s << u"EmptyQuotes"_s << QString();
    QTest::newRow("only the outer pair goes") << u"Values"_s << u"InnerQuotes"_s << u"a\"b"_s;

    // Comments.
    QTest::newRow("no end-of-line comment") << u"Values"_s << u"Semicolon"_s << u";x"_s;
    QTest::newRow("hash in a value") << u"Values"_s << u"Hash"_s << u"#not a comment"_s;
    QTest::newRow("hash starts an ordinary key") << u"Values"_s << u"#HashKey"_s << u"hash value"_s;
    // A line starting with ";" is a comment even when it is indented, so no key name beginning
    // with ";" is ever found.
    QTest::newRow("semicolon line is no key") << u"Values"_s << u";Commented"_s << kNone;
    QTest::newRow("commented key absent") << u"Values"_s << u"Commented"_s << kNone;
    QTest::newRow("indented semicolon line is no key")
        << u"Values"_s << u";IndentedComment"_s << kNone;

    // Splitting a line.
    QTest::newRow("split at first equals") << u"Values"_s << u"Equals"_s << u"a=b=c"_s;
    QTest::newRow("line without equals is no key") << u"Values"_s << u"NoEqualsLine"_s << kNone;
    QTest::newRow("empty value is not the default") << u"Values"_s << u"Empty"_s << QString();

    // Duplicates and sections.
    QTest::newRow("first of two equal keys") << u"Values"_s << u"dup"_s << u"first"_s;
    // Only the first section with a matching name is searched; keys that appear only in a later
    // one are not found.
    QTest::newRow("second equal section not searched") << u"Values"_s << u"SecondOnly"_s << kNone;
    // A key above the first header belongs to no section and cannot be read.
    QTest::newRow("key before first section unreadable") << u"Values"_s << u"Orphan"_s << kNone;
    QTest::newRow("indented section header") << u"Other"_s << u"Plain"_s << u"other section"_s;
    QTest::newRow("section ends at next header") << u"Other"_s << u"Hash"_s << kNone;
    QTest::newRow("missing section") << u"Nowhere"_s << u"Plain"_s << kNone;
    QTest::newRow("missing key") << u"Values"_s << u"Nothing"_s << kNone;
}

// Every row reads the same fixture, opened anew each time, with kNone as the default.
void TestIniFile::readsValues()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const IniFile file(fixture(u"rules.ini"_s));
    QCOMPARE(file.read(section, key, kNone), expected);
}

// Only trailing spaces are removed from a default. Tabs stay, so "a \t  " becomes "a \t", and a
// default of only spaces becomes empty.
void TestIniFile::defaultLosesTrailingBlanksOnly_data()
{
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trailing blanks") << u"default  "_s << u"default"_s;
    QTest::newRow("leading blanks stay") << u"  default"_s << u"  default"_s;
    QTest::newRow("trailing tab stays") << u"default\t"_s << u"default\t"_s;
    QTest::newRow("blanks after a tab") << u"a \t  "_s << u"a \t"_s;
    QTest::newRow("only blanks") << u"   "_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

// The same default comes back in all three cases, whether the file, the section or the key is
// missing.
void TestIniFile::defaultLosesTrailingBlanksOnly()
{
    QFETCH(QString, defaultValue);
    QFETCH(QString, expected);

    // Missing file, missing section and missing key all give the same default.
    QCOMPARE(IniFile(m_dir->filePath(u"absent.ini"_s)).read(u"S"_s, u"K"_s, defaultValue),
             expected);
    const IniFile file(fixture(u"rules.ini"_s));
    QCOMPARE(file.read(u"Nowhere"_s, u"K"_s, defaultValue), expected);
    QCOMPARE(file.read(u"Values"_s, u"Nothing"_s, defaultValue), expected);
}

// Each fixture holds the same two sections with a different line ending: CR LF, LF, CR, or a mix
// with no final break.
void TestIniFile::readsEveryLineEnding_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("CR LF") << u"endings-crlf.ini"_s;
    QTest::newRow("LF") << u"endings-lf.ini"_s;
    QTest::newRow("CR") << u"endings-cr.ini"_s;
    QTest::newRow("mixed, no final break") << u"endings-mixed.ini"_s;
}

void TestIniFile::readsEveryLineEnding()
{
    QFETCH(QString, name);

    const IniFile file(fixture(name));
    QCOMPARE(file.read(u"First"_s, u"A"_s, kNone), u"1"_s);
    QCOMPARE(file.read(u"First"_s, u"B"_s, kNone), u"2"_s);
    QCOMPARE(file.read(u"Second"_s, u"C"_s, kNone), u"3"_s);
    // A line break must end the section's lines: C does not belong to [First].
    QCOMPARE(file.read(u"First"_s, u"C"_s, kNone), kNone);
    // entries gives the section's key and value pairs in file order, and the C line of the next
    // section is not among them.
    QCOMPARE(file.entries(u"First"_s), (IniEntries{{u"A"_s, u"1"_s}, {u"B"_s, u"2"_s}}));
}

// Uses a copy because the write below replaces the file.
void TestIniFile::utf8MarkIsReadAsUtf8()
{
    const QString path = copyOf(u"bom.ini"_s);
    IniFile file(path);

    QCOMPARE(file.state(), IniFile::State::Readable);
    QCOMPARE(file.read(u"Default"_s, u"Key"_s, kNone), u"Bücherei µ €"_s);
    QCOMPARE(file.read(u"Other"_s, u"Key"_s, kNone), u"other"_s);

    // Saved in the program's own form: Windows-1252, no mark, the first section changed in
    // place instead of a second one appended.
    QVERIFY(file.write(u"Default"_s, u"Key"_s, u"new ÿ"_s));
    // The written ÿ is the single byte \xFF in the expected bytes and the mark is gone, while the
    // [Other] lines are unchanged.
    QCOMPARE(TestFiles::read(path), QByteArray("[Default]\r\nKey=new \xFF\r\n"
                                               "[Other]\r\nKey=other\r\n"));
    QCOMPARE(file.read(u"Default"_s, u"Key"_s, kNone), u"new ÿ"_s);
}

// bufferSize counts one place more than the characters that can come back: 255 returns at most 254
// and 10 returns 9. With 1, nothing comes back, not even the start of the value.
void TestIniFile::cutsLongValuesAndDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<QString>("expected");

    QTest::newRow("254 characters whole") << u"Exact"_s << kNone << 255 << digitPattern(254);
    QTest::newRow("300 characters cut to 254") << u"Over"_s << kNone << 255 << digitPattern(254);
    QTest::newRow("default cut to 254")
        << u"Missing"_s << digitPattern(300) << 255 << digitPattern(254);
    QTest::newRow("default of 254 whole")
        << u"Missing"_s << digitPattern(254) << 255 << digitPattern(254);
    // Trailing blanks go before the cut: 250 digits plus 10 blanks make 260 characters, but the
    // result is the 250 digits, not a 254-character cut that would end in blanks.
    QTest::newRow("blanks dropped before the cut")
        << u"Missing"_s << digitPattern(250) + u"          "_s << 255 << digitPattern(250);
    QTest::newRow("small buffer") << u"Over"_s << kNone << 10 << digitPattern(9);
    QTest::newRow("small buffer, default")
        << u"Missing"_s << digitPattern(20) << 10 << digitPattern(9);
    QTest::newRow("buffer of one") << u"Over"_s << kNone << 1 << QString();
}

// All rows read the [Long] section of the same fixture, passing the buffer size explicitly.
void TestIniFile::cutsLongValuesAndDefaults()
{
    QFETCH(QString, key);
    QFETCH(QString, defaultValue);
    QFETCH(int, bufferSize);
    QFETCH(QString, expected);

    const IniFile file(fixture(u"long-values.ini"_s));
    QCOMPARE(file.read(u"Long"_s, key, defaultValue, bufferSize), expected);
}

// Each key is listed once, with the spelling of its first line (for example "MixedCase" and
// "Dup"), even though the lookup used "values" in small letters.
void TestIniFile::entriesListsFirstOfEachKey()
{
    const IniFile file(fixture(u"rules.ini"_s));
    const IniEntries entries = file.entries(u"values"_s);

    QStringList keys;
    for (const auto& entry : entries) {
        keys.append(entry.first);
    }
    QCOMPARE(keys, (QStringList{u"Plain"_s, u"Padded"_s, u"Tabbed"_s, u"DoubleQuoted"_s,
                                u"SingleQuoted"_s, u"Unmatched"_s, u"OpenOnly"_s, u"LoneQuote"_s,
                                u"EmptyQuotes"_s, u"InnerQuotes"_s, u"Semicolon"_s, u"Hash"_s,
                                u"#HashKey"_s, u"Equals"_s, u"MixedCase"_s, u"Empty"_s, u"Dup"_s}));
    // Entry 3 is DoubleQuoted, and entries hold the value with its quotes already removed.
    QCOMPARE(entries.at(3).second, u"  V  "_s);
    // The last entry is the duplicated key, with the value of its first line.
    QCOMPARE(entries.last().second, u"first"_s);
    QVERIFY(file.entries(u"Nowhere"_s).isEmpty());
}

// head, user and tail are pieces of write-base.ini's bytes, so each expected file shows the one
// piece a write changed.
void TestIniFile::writesOneValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    // write-base.ini holds a comment, blank lines, a line ending in LF alone, odd spelling and
    // blanks around a key, a section without keys, and a section the program never writes.
    const QByteArray head = "; Station settings\r\n\r\n[DEFAULT]\r\n";
    const QByteArray user = "; the user\nStationUser=DESK\r\n";
    const QByteArray tail =
        "\r\n[Empty]\r\n[Internal]\r\nCheckoutDate=4\r\n[Drives]\r\nN=/mnt/circ\r\n";

    // An existing key keeps its own spelling, "stationNUMBER", but its line is rewritten without
    // the blanks around the key and the value.
    QTest::newRow("replace keeps the file's spelling")
        << u"write-base.ini"_s << u"Default"_s << u"StationNumber"_s << u"7"_s
        << head + "stationNUMBER=7\r\n" + user + tail;
    QTest::newRow("replace, names in another case")
        << u"write-base.ini"_s << u"default"_s << u"STATIONNUMBER"_s << u"12"_s
        << head + "stationNUMBER=12\r\n" + user + tail;
    QTest::newRow("replace with empty value")
        << u"write-base.ini"_s << u"Default"_s << u"StationUser"_s << QString()
        << head + "  stationNUMBER = 5 \r\n; the user\nStationUser=\r\n" + tail;
    // A new key goes after the section's last key line, ahead of the blank line before the next
    // header.
    QTest::newRow("new key after the last key of its section")
        << u"write-base.ini"_s << u"Default"_s << u"LogDrive"_s << u"C:\\"_s
        << head + "  stationNUMBER = 5 \r\n" + user + "LogDrive=C:\\\r\n" + tail;
    QTest::newRow("new key in a section without keys")
        << u"write-base.ini"_s << u"Empty"_s << u"K"_s << u"v"_s
        << head + "  stationNUMBER = 5 \r\n" + user +
               "\r\n[Empty]\r\nK=v\r\n[Internal]\r\nCheckoutDate=4\r\n[Drives]\r\nN=/mnt/circ\r\n";
    // In the last section, the new key is appended at the very end of the file.
    QTest::newRow("new key in the last section")
        << u"write-base.ini"_s << u"Drives"_s << u"M"_s << u"/srv/m"_s
        << head + "  stationNUMBER = 5 \r\n" + user + tail + "M=/srv/m\r\n";
    QTest::newRow("new section at the end, no blank line")
        << u"write-base.ini"_s << u"Extra"_s << u"X"_s << u"1"_s
        << head + "  stationNUMBER = 5 \r\n" + user + tail + "[Extra]\r\nX=1\r\n";
    // The file's last line had no break, so one is added before the new header.
    QTest::newRow("new section, final break added")
        << u"no-final-break.ini"_s << u"Internal"_s << u"B"_s << u"2"_s
        << QByteArray("[Default]\r\nA=1\r\n[Internal]\r\nB=2\r\n");
    QTest::newRow("new key, final break added")
        << u"no-final-break.ini"_s << u"Default"_s << u"B"_s << u"2"_s
        << QByteArray("[Default]\r\nA=1\r\nB=2\r\n");
    // Existing LF lines keep LF, but the inserted line ends in CR LF.
    QTest::newRow("LF lines stay LF") << u"endings-lf.ini"_s << u"First"_s << u"Z"_s << u"26"_s
                                      << QByteArray("[First]\nA=1\nB=2\nZ=26\r\n[Second]\nC=3\n");
    // A replaced line keeps the file's own LF break.
    QTest::newRow("replace in a LF file keeps its break")
        << u"endings-lf.ini"_s << u"First"_s << u"A"_s << u"9"_s
        << QByteArray("[First]\nA=9\nB=2\n[Second]\nC=3\n");
    QTest::newRow("CR lines stay CR") << u"endings-cr.ini"_s << u"Second"_s << u"C"_s << u"4"_s
                                      << QByteArray("[First]\rA=1\rB=2\r[Second]\rC=4\r");
    // Only the first of two sections that match regardless of case is changed; the B in [s] stays
    // 2.
    QTest::newRow("only the first equal section is written")
        << u"duplicate-sections.ini"_s << u"S"_s << u"B"_s << u"3"_s
        << QByteArray("[S]\r\nA=1\r\nB=3\r\n[s]\r\nB=2\r\n");
    // The key above the first header is left alone, and a new Key is added inside [S].
    QTest::newRow("key before first section is not the section's")
        << u"orphan.ini"_s << u"S"_s << u"Key"_s << u"new"_s
        << QByteArray("Key=orphan\r\n[S]\r\nOther=1\r\nKey=new\r\n");
    // The value's bytes go out exactly as given, quotes, semicolon, hash and "=" included.
    QTest::newRow("value written as given")
        << u"no-final-break.ini"_s << u"Default"_s << u"Q"_s << u"\"q\";#x=y"_s
        << QByteArray("[Default]\r\nA=1\r\nQ=\"q\";#x=y\r\n");
}

// Each row writes one value to a fresh copy and compares every byte of the result.
void TestIniFile::writesOneValue()
{
    QFETCH(QString, name);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);

    const QString path = copyOf(name);
    IniFile file(path);
    QVERIFY(file.write(section, key, value));
    QCOMPARE(TestFiles::read(path), expected);
}

// The first write creates the file with a header in CR LF form; the second appends a new section
// after it.
void TestIniFile::writeCreatesMissingFile()
{
    const QString path = m_dir->filePath(u"new.ini"_s);
    IniFile file(path);
    QVERIFY(file.write(u"Default"_s, u"StationNumber"_s, u"1"_s));
    QCOMPARE(TestFiles::read(path), QByteArray("[Default]\r\nStationNumber=1\r\n"));
    QVERIFY(file.write(u"Internal"_s, u"RenewDate"_s, u"4"_s));
    QCOMPARE(TestFiles::read(path),
             QByteArray("[Default]\r\nStationNumber=1\r\n[Internal]\r\nRenewDate=4\r\n"));
}

// The blanks are stored exactly as given, but reading removes them, so "  v  " reads back as "v".
void TestIniFile::writtenBlanksAreDroppedOnReading()
{
    const QString path = m_dir->filePath(u"blanks.ini"_s);
    IniFile file(path);
    QVERIFY(file.write(u"S"_s, u"K"_s, u"  v  "_s));
    QCOMPARE(TestFiles::read(path), QByteArray("[S]\r\nK=  v  \r\n"));
    QCOMPARE(file.read(u"S"_s, u"K"_s, kNone), u"v"_s);

    // Any other value of up to 254 characters reads back as written.
    const QString longValue = u"x"_s + digitPattern(253);
    QVERIFY(file.write(u"S"_s, u"K"_s, longValue));
    QCOMPARE(file.read(u"S"_s, u"K"_s, kNone), longValue);
}

// replaceSection puts the entries in place of all of the section's key lines, where its first key
// stood. Comment and blank lines stay after the new entries, and the header keeps its spelling.
void TestIniFile::replacesSection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("section");
    QTest::addColumn<IniEntries>("entries");
    QTest::addColumn<QByteArray>("expected");

    const IniEntries two = {{u"StationNumber"_s, u"1"_s}, {u"LogDrive"_s, u"C:\\"_s}};

    // StationUser is dropped along with stationNUMBER, while "; the user" and the blank line stay.
    QTest::newRow("keys replaced where the section stands")
        << u"write-base.ini"_s << u"default"_s << two
        << QByteArray("; Station settings\r\n\r\n[DEFAULT]\r\nStationNumber=1\r\nLogDrive=C:\\\r\n"
                      "; the user\n\r\n[Empty]\r\n[Internal]\r\nCheckoutDate=4\r\n"
                      "[Drives]\r\nN=/mnt/circ\r\n");
    // Empty entries remove only the key lines and leave the header and comments.
    QTest::newRow("emptied section keeps its other lines")
        << u"write-base.ini"_s << u"Default"_s << IniEntries()
        << QByteArray("; Station settings\r\n\r\n[DEFAULT]\r\n; the user\n\r\n[Empty]\r\n"
                      "[Internal]\r\nCheckoutDate=4\r\n[Drives]\r\nN=/mnt/circ\r\n");
    // A missing section is appended at the end, header included.
    QTest::newRow("missing section added at the end")
        << u"write-base.ini"_s << u"New"_s << two
        << QByteArray("; Station settings\r\n\r\n[DEFAULT]\r\n  stationNUMBER = 5 \r\n"
                      "; the user\nStationUser=DESK\r\n\r\n[Empty]\r\n[Internal]\r\n"
                      "CheckoutDate=4\r\n[Drives]\r\nN=/mnt/circ\r\n[New]\r\nStationNumber=1\r\n"
                      "LogDrive=C:\\\r\n");
    QTest::newRow("last section without final break")
        << u"no-final-break.ini"_s << u"Default"_s << two
        << QByteArray("[Default]\r\nStationNumber=1\r\nLogDrive=C:\\\r\n");
    QTest::newRow("new section after a missing final break")
        << u"no-final-break.ini"_s << u"Internal"_s << two
        << QByteArray("[Default]\r\nA=1\r\n[Internal]\r\nStationNumber=1\r\nLogDrive=C:\\\r\n");
    // Entries are written in the order given, not in the order of the old keys.
    QTest::newRow("entries in the given order")
        << u"endings-crlf.ini"_s << u"First"_s << IniEntries{{u"B"_s, u"9"_s}, {u"A"_s, u"8"_s}}
        << QByteArray("[First]\r\nB=9\r\nA=8\r\n[Second]\r\nC=3\r\n");
}

void TestIniFile::replacesSection()
{
    QFETCH(QString, name);
    QFETCH(QString, section);
    QFETCH(IniEntries, entries);
    QFETCH(QByteArray, expected);

    const QString path = copyOf(name);
    IniFile file(path);
    QVERIFY(file.replaceSection(section, entries));
    QCOMPARE(TestFiles::read(path), expected);
    // Reading the section back yields exactly the entries written, in their order.
    QCOMPARE(file.entries(section), entries);
}

// System failures must carry the system's text. Unreadable rows have an empty reason, which checks
// nothing, since every string contains the empty string.
void TestIniFile::writeFailsWhereFileCannotBeWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<IniFile::WriteResult::Failure>("failure");
    QTest::addColumn<QString>("reason");

    using Failure = IniFile::WriteResult::Failure;
    QTest::newRow("missing folder")
        << u"missing folder"_s << Failure::System << u"No such file or directory"_s;
    QTest::newRow("folder is a regular file")
        << u"file as folder"_s << Failure::System << u"Not a directory"_s;
    QTest::newRow("file is a folder") << u"folder as file"_s << Failure::Unreadable << QString();
    QTest::newRow("file holds a NUL byte") << u"nul"_s << Failure::Unreadable << QString();
    QTest::newRow("file over 1 MiB") << u"huge"_s << Failure::Unreadable << QString();
}

void TestIniFile::writeFailsWhereFileCannotBeWritten()
{
    QFETCH(QString, kind);
    QFETCH(IniFile::WriteResult::Failure, failure);
    QFETCH(QString, reason);

    // Each case is one that even root cannot write, so the test holds for any user.
    QString path = m_dir->filePath(u"settings.ini"_s);
    QByteArray content;
    if (kind == u"missing folder"_s) {
        path = m_dir->filePath(u"absent/settings.ini"_s);
    } else if (kind == u"file as folder"_s) {
        QVERIFY(TestFiles::write(m_dir->filePath(u"plain"_s), "text"));
        path = m_dir->filePath(u"plain/settings.ini"_s);
    } else if (kind == u"folder as file"_s) {
        QVERIFY(QDir(m_dir->path()).mkdir(u"settings.ini"_s));
    } else if (kind == u"nul"_s) {
        // The length 12 is given so that the NUL byte inside the literal and the bytes after it
        // are kept.
        content = QByteArray("[S]\r\nK=a\0b\r\n", 12);
    } else {
        // kMaxSize bytes of comment after a small header put the file just over the size limit.
        content = "[S]\r\nK=v\r\n" + QByteArray(IniFile::kMaxSize, ';');
    }
    if (!content.isEmpty()) {
        QVERIFY(TestFiles::write(path, content));
    }

    IniFile file(path);
    const IniFile::WriteResult result = file.write(u"S"_s, u"K"_s, u"new"_s);
    QCOMPARE(result.failure, failure);
    QVERIFY2(result.reason.contains(reason, Qt::CaseInsensitive), qPrintable(result.reason));
    // replaceSection is refused for the same reason as write.
    QVERIFY(!file.replaceSection(u"S"_s, {{u"K"_s, u"new"_s}}));
    // Neither call changed the path: whatever was there reads as before.
    QCOMPARE(TestFiles::read(path), content);
    if (kind == u"folder as file"_s) {
        QVERIFY(QFileInfo(path).isDir());
    }
    QCOMPARE(file.read(u"S"_s, u"K"_s, kNone), kNone);
    // A write into a missing folder does not create that folder.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"absent"_s)));
}

// Each row gives the file's bytes, whether to create the file at all, and the State and Problem
// that status must report.
void TestIniFile::reportsState_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::addColumn<IniFile::State>("expected");
    QTest::addColumn<IniFile::Problem>("problem");

    const QByteArray head = "[S]\r\nK=v\r\n";
    using State = IniFile::State;
    using Problem = IniFile::Problem;
    QTest::newRow("missing") << QByteArray() << false << State::Missing << Problem::None;
    // An empty file that exists is Readable, not Missing.
    QTest::newRow("empty") << QByteArray() << true << State::Readable << Problem::None;
    QTest::newRow("settings text") << head << true << State::Readable << Problem::None;
    // Exactly kMaxSize bytes is still readable; one more byte makes the file TooLarge.
    QTest::newRow("exactly 1 MiB") << head + QByteArray(IniFile::kMaxSize - head.size(), ';')
                                   << true << State::Readable << Problem::None;
    QTest::newRow("1 MiB and one byte")
        << head + QByteArray(IniFile::kMaxSize - head.size() + 1, ';') << true << State::Unreadable
        << Problem::TooLarge;
    QTest::newRow("NUL byte at the end")
        << head + QByteArray(1, '\0') << true << State::Unreadable << Problem::NulByte;
    QTest::newRow("UTF-16 little-endian")
        << QByteArray("\xFF\xFE[\0S\0]\0", 8) << true << State::Unreadable << Problem::Utf16;
    QTest::newRow("UTF-16 big-endian")
        << QByteArray("\xFE\xFF\0[\0S\0]", 8) << true << State::Unreadable << Problem::Utf16;
    // A UTF-8 mark followed by bytes that are not valid UTF-8 is refused as BadUtf8, not read as
    // Windows-1252.
    QTest::newRow("UTF-8 mark, Windows-1252 text") << QByteArray("\xEF\xBB\xBF[S]\r\nK=B\xFC\r\n")
                                                   << true << State::Unreadable << Problem::BadUtf8;
    // A file holding only the mark reads as an empty settings file.
    QTest::newRow("UTF-8 mark alone")
        << QByteArray("\xEF\xBB\xBF") << true << State::Readable << Problem::None;
    // UTF-16 without its mark is named as such, not as text with NUL bytes.
    QTest::newRow("UTF-16 little-endian without a mark")
        << QByteArray("[\0S\0]\0\r\0\n\0K\0=\0v\0\r\0\n\0", 20) << true << State::Unreadable
        << Problem::Utf16;
    QTest::newRow("UTF-16 big-endian without a mark")
        << QByteArray("\0[\0S\0]\0\r\0\n\0K\0=\0v\0\r\0\n", 20) << true << State::Unreadable
        << Problem::Utf16;
    QTest::newRow("UTF-16 without a mark, letters beyond Latin")
        << QByteArray("[\0S\0]\0\r\0\n\0;\0A\x01\x41\x01\r\0\n\0", 20) << true << State::Unreadable
        << Problem::Utf16;
    // An even length alone does not make a file UTF-16: a single NUL among ordinary text is
    // reported as NulByte.
    QTest::newRow("NUL byte at an odd place, even length")
        << head + QByteArray("x\0", 2) << true << State::Unreadable << Problem::NulByte;
}

// A row expects "v" only when its file is readable and holds K=v; every other file must yield the
// default.
void TestIniFile::reportsState()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(IniFile::State, expected);
    QFETCH(IniFile::Problem, problem);

    const QString path = m_dir->filePath(u"settings.ini"_s);
    if (create) {
        QVERIFY(TestFiles::write(path, content));
    }
    const IniFile file(path);
    QCOMPARE(file.state(), expected);
    QCOMPARE(file.status().problem, problem);
    const QString expectedValue =
        expected == IniFile::State::Readable && content.contains("K=v") ? u"v"_s : kNone;
    QCOMPARE(file.read(u"S"_s, u"K"_s, kNone), expectedValue);
}

// described is the exact text describe must return. The link row's text names the target, with
// <folder> replaced in the test body.
void TestIniFile::pathsThatAreNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<IniFile::Problem>("problem");
    QTest::addColumn<QString>("described");

    QTest::newRow("folder") << u"folder"_s << IniFile::Problem::Folder
                            << MessageTexts::settingsFileIsFolder();
    // A link loop is reported with the system's own text rather than a message text.
    QTest::newRow("symbolic link loop")
        << u"loop"_s << IniFile::Problem::CannotRead << u"Too many levels of symbolic links"_s;
    QTest::newRow("link to nothing")
        << u"dangling"_s << IniFile::Problem::DanglingLink
        << MessageTexts::settingsFileDanglingLink().arg(u"<folder>/absent.ini"_s);
    // Neither may hold the program up: a pipe without a writer, a device.
    QTest::newRow("pipe") << u"pipe"_s << IniFile::Problem::NotRegular
                          << MessageTexts::settingsFileNotRegular();
    QTest::newRow("link to a device")
        << u"device"_s << IniFile::Problem::NotRegular << MessageTexts::settingsFileNotRegular();
}

// Something at the path that is no settings file is never taken for a missing file, which
// the first save would create over it, and is told truly.
void TestIniFile::pathsThatAreNoFile()
{
    QFETCH(QString, kind);
    QFETCH(IniFile::Problem, problem);
    QFETCH(QString, described);

    const QString path = m_dir->filePath(u"settings.ini"_s);
    if (kind == u"folder"_s) {
        QVERIFY(QDir(m_dir->path()).mkdir(u"settings.ini"_s));
    } else if (kind == u"loop"_s) {
        // A link that points to itself makes a loop.
        QVERIFY(QFile::link(path, path));
    } else if (kind == u"dangling"_s) {
        QVERIFY(QFile::link(m_dir->filePath(u"absent.ini"_s), path));
    } else if (kind == u"pipe"_s) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        // The device is reached through a link, so being a link does not hide that the target is
        // not a regular file.
        QVERIFY(QFile::link(u"/dev/null"_s, path));
    }
    const QFileInfo before(path);

    IniFile file(path);
    const IniFile::Status status = file.status();
    QCOMPARE(status.state, IniFile::State::Unreadable);
    QCOMPARE(status.problem, problem);
    // QString::replace changes described in place, so the expected text names the real folder.
    QCOMPARE(IniFile::describe(status), described.replace(u"<folder>"_s, m_dir->path()));
    const IniFile::WriteResult result = file.write(u"S"_s, u"K"_s, u"v"_s);
    // The write reports the same problem as status, and nothing is created at the path or at the
    // link's target.
    QCOMPARE(result.failure, IniFile::WriteResult::Failure::Unreadable);
    QCOMPARE(result.status.problem, problem);
    QCOMPARE(file.read(u"S"_s, u"K"_s, kNone), kNone);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"absent.ini"_s)));
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
}

// fit says whether a value will read back exactly. 254 characters is the longest whole value; edge
// blanks or tabs are lost, and so is a matching outer pair of quotes.
void TestIniFile::fitTellsWhatReadsBackWhole_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<IniFile::Fit>("fit");

    QTest::newRow("empty") << QString() << IniFile::Fit::Whole;
    QTest::newRow("254 characters") << digitPattern(254) << IniFile::Fit::Whole;
    QTest::newRow("255 characters") << digitPattern(255) << IniFile::Fit::TooLong;
    QTest::newRow("blank inside") << u"A B|"_s << IniFile::Fit::Whole;
    QTest::newRow("leading blank") << u" MAIN|"_s << IniFile::Fit::LosesBlanks;
    QTest::newRow("trailing tab") << u"MAIN\t"_s << IniFile::Fit::LosesBlanks;
    QTest::newRow("double quotes") << u"\"MAIN\""_s << IniFile::Fit::LosesQuotes;
    QTest::newRow("single quotes") << u"'MAIN'"_s << IniFile::Fit::LosesQuotes;
    // Different quote characters are not a pair, so nothing is removed.
    QTest::newRow("unmatched quotes") << u"\"MAIN'"_s << IniFile::Fit::Whole;
}

void TestIniFile::fitTellsWhatReadsBackWhole()
{
    QFETCH(QString, value);
    QFETCH(IniFile::Fit, fit);

    QCOMPARE(IniFile::fit(value), fit);
    // What fit calls whole comes back unchanged from the file.
    const QString path = m_dir->filePath(u"settings.ini"_s);
    IniFile file(path);
    QVERIFY(file.write(u"S"_s, u"K"_s, value));
    // Checks both directions: a value reads back equal exactly when fit calls it Whole.
    QCOMPARE(file.read(u"S"_s, u"K"_s, kNone) == value, fit == IniFile::Fit::Whole);
}

// The folder is read-only but the file is writable, so the update can only be made in the file
// itself.
void TestIniFile::readOnlyFolderIsWrittenInPlace()
{
    const QByteArray before = "; kept\r\n[S]\r\nK=old value that is longer\r\n";
    ReadOnlyFolder folder(m_dir->path(), before, true);
    if (folder.skipReason()) {
        QSKIP(folder.skipReason());
    }
    QVERIFY(folder.ready());

    IniFile file(folder.filePath());
    QVERIFY(file.write(u"S"_s, u"K"_s, u"new"_s));
    // The new text is shorter than the old value, so the file is also cut to its new length.
    QCOMPARE(TestFiles::read(folder.filePath()), QByteArray("; kept\r\n[S]\r\nK=new\r\n"));
    // A second write makes the file longer than it started.
    QVERIFY(file.write(u"S"_s, u"L"_s, u"a longer file than before"_s));
    QCOMPARE(TestFiles::read(folder.filePath()),
             QByteArray("; kept\r\n[S]\r\nK=new\r\nL=a longer file than before\r\n"));
    // Only settings.ini is in the folder, so no temporary file was made or left behind.
    QCOMPARE(folder.folderEntries(), QStringList{u"settings.ini"_s});
}

void TestIniFile::readOnlyFileFailsWithSystemReason()
{
    const QByteArray before = "[S]\r\nK=old\r\n";
    ReadOnlyFolder folder(m_dir->path(), before, false);
    if (folder.skipReason()) {
        QSKIP(folder.skipReason());
    }
    QVERIFY(folder.ready());

    IniFile file(folder.filePath());
    const IniFile::WriteResult result = file.write(u"S"_s, u"K"_s, u"new"_s);
    QCOMPARE(result.failure, IniFile::WriteResult::Failure::System);
    // Root gets EROFS from the read-only tmpfs; other users get EACCES from the 0444 file.
    const QString expected = ::geteuid() == 0 ? u"Read-only file system"_s : u"Permission denied"_s;
    QVERIFY2(result.reason.contains(expected, Qt::CaseInsensitive), qPrintable(result.reason));
    QCOMPARE(TestFiles::read(folder.filePath()), before);
}

// A failure at any step of a write (a full or failing disk, made to fail here by the calls the
// file goes through) leaves the file with exactly its old bytes and no temporary file, and
// tells the system's reason; the same write done again once the disk works gives exactly the
// new text. Where the folder cannot be written the file is written in place: it says when its
// old bytes could not be put back whole.
void TestIniFile::everyFailedStepLeavesOldBytes_data()
{
    // step names the call that is made to fail and failAt which call of that step fails, counting
    // from 1. keepFailing leaves the step failing after that. writeLimit is the byte count the
    // rows that fail after part of the bytes give to FailingFileCalls, and 0 elsewhere. error is
    // the errno reported, and damaged is the expected mayBeDamaged.
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("longer");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("failAt");
    QTest::addColumn<bool>("keepFailing");
    QTest::addColumn<int>("writeLimit");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("damaged");

    // Through a temporary file: creating it, writing it (at once, or after part of the bytes),
    // syncing it, renaming it over the file.
    QTest::newRow("open") << false << true << Step::CreateTemporary << 1 << false << 0 << EMFILE
                          << false;
    QTest::newRow("write") << false << true << Step::Write << 1 << false << 0 << ENOSPC << false;
    QTest::newRow("write after part")
        << false << true << Step::Write << 2 << false << 8 << ENOSPC << false;
    QTest::newRow("sync") << false << true << Step::Sync << 1 << false << 0 << EIO << false;
    QTest::newRow("rename") << false << true << Step::Rename << 1 << false << 0 << EIO << false;

    // In place, a longer text: opening, reading the old bytes, growing the file by the new
    // bytes past its end (at once, or after part), syncing that, writing the rest over the old
    // bytes, the last sync.
    QTest::newRow("in place: open")
        << true << true << Step::OpenExisting << 1 << false << 0 << EACCES << false;
    QTest::newRow("in place: read")
        << true << true << Step::ReadAt << 1 << false << 0 << EIO << false;
    QTest::newRow("in place: grow")
        << true << true << Step::WriteAt << 1 << false << 0 << ENOSPC << false;
    QTest::newRow("in place: grow after part")
        << true << true << Step::WriteAt << 2 << false << 8 << ENOSPC << false;
    QTest::newRow("in place: sync of the growth")
        << true << true << Step::Sync << 1 << false << 0 << EIO << false;
    // In a longer in-place write, the first WriteAt is the growth past the end, so failAt 2 stops
    // the write over the old bytes.
    QTest::newRow("in place: write over the old bytes")
        << true << true << Step::WriteAt << 2 << false << 0 << EIO << false;
    QTest::newRow("in place: last sync")
        << true << true << Step::Sync << 2 << false << 0 << EIO << false;
    // In place, a shorter text: writing it over the old bytes, cutting off the rest, syncing.
    QTest::newRow("in place, shorter: write")
        << true << false << Step::WriteAt << 1 << false << 0 << EIO << false;
    QTest::newRow("in place, shorter: write after part")
        << true << false << Step::WriteAt << 2 << false << 4 << EIO << false;
    QTest::newRow("in place, shorter: cut")
        << true << false << Step::Resize << 1 << false << 0 << EIO << false;
    QTest::newRow("in place, shorter: sync")
        << true << false << Step::Sync << 1 << false << 0 << EIO << false;
    // A disk that keeps failing: the old bytes cannot be put back, or not made durable.
    QTest::newRow("in place, shorter: writes keep failing after part")
        << true << false << Step::WriteAt << 2 << true << 16 << EIO << true;
    QTest::newRow("in place: syncs keep failing")
        << true << true << Step::Sync << 1 << true << 0 << EIO << true;
}

void TestIniFile::everyFailedStepLeavesOldBytes()
{
    QFETCH(bool, inPlace);
    QFETCH(bool, longer);
    QFETCH(Step, step);
    QFETCH(int, failAt);
    QFETCH(bool, keepFailing);
    QFETCH(int, writeLimit);
    QFETCH(int, error);
    QFETCH(bool, damaged);

    const QByteArray before = "; kept\r\n[S]\r\nK=old value of some length\r\n";
    // The long value is longer than the old one, which forces growth; "v" is shorter, which needs
    // a cut.
    const QString value = longer ? u"a new value, a good deal longer than the old one"_s : u"v"_s;
    const QByteArray after = "; kept\r\n[S]\r\nK=" + value.toLatin1() + "\r\n";

    // Held until the end of the test, so the mounts stay in place through the retry.
    std::unique_ptr<ReadOnlyFolder> readOnly;
    QString path = m_dir->filePath(u"settings.ini"_s);
    if (inPlace) {
        readOnly = std::make_unique<ReadOnlyFolder>(m_dir->path(), before, true);
        if (readOnly->skipReason()) {
            QSKIP(readOnly->skipReason());
        }
        QVERIFY(readOnly->ready());
        path = readOnly->filePath();
    } else {
        QVERIFY(TestFiles::write(path, before));
    }
    const QString folder = QFileInfo(path).absolutePath();
    // A listing taken before the write, so any temporary file left after it shows as a difference.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    FailingFileCalls calls;
    calls.failing = step;
    calls.failAt = failAt;
    calls.keepFailing = keepFailing;
    calls.writeLimit = writeLimit;
    calls.error = error;
    // The IniFile makes its file calls through calls, so the field changes below apply to it
    // without building a new one.
    IniFile file(path, calls);
    const IniFile::WriteResult result = file.write(u"S"_s, u"K"_s, value);

    // Without this check, a row whose write never reached the chosen step could pass without
    // testing anything.
    QVERIFY2(calls.count(step) >= failAt, "the write never reached the failing step");
    QCOMPARE(result.failure, IniFile::WriteResult::Failure::System);
    QCOMPARE(result.reason, qt_error_string(error));
    QCOMPARE(result.mayBeDamaged, damaged);
    // An undamaged file holds exactly its old bytes. A damaged one from a failed WriteAt must
    // differ, which shows the damage flag was not raised without cause.
    if (!damaged) {
        QCOMPARE(TestFiles::read(path), before);
    } else if (step == Step::WriteAt) {
        QVERIFY(TestFiles::read(path) != before);
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), entries);

    // Once the disk works again, the same write gives exactly the new text.
    calls.failing = Step::None;
    QVERIFY(file.write(u"S"_s, u"K"_s, value));
    QCOMPARE(TestFiles::read(path), after);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), entries);
}

// A real full disk under a file written in place: the longer text fails before any old byte
// changes; a shorter one needs no room and is written.
void TestIniFile::inPlaceOnFullDiskKeepsOldBytes()
{
    const QByteArray before = "[S]\r\nK=old value\r\n";
    const QString disk = m_dir->filePath(u"disk"_s);
    QVERIFY(QDir().mkpath(disk));
    TmpfsMount mount(disk, "size=64k,mode=0755");
    if (!mount.mounted()) {
        QSKIP(mount.skipReason().constData());
    }
    ReadOnlyFolder folder(disk, before, true);
    if (folder.skipReason()) {
        QSKIP(folder.skipReason());
    }
    QVERIFY(folder.ready());
    QVERIFY(fillDisk(disk));

    IniFile file(folder.filePath());
    // 5000 extra characters need more than the room left once the disk is full.
    const IniFile::WriteResult result =
        file.write(u"S"_s, u"K"_s,
                   u"a value that needs a page more than this disk has "_s + QString(5000, u'x'));
    QCOMPARE(result.failure, IniFile::WriteResult::Failure::System);
    QCOMPARE(result.reason, qt_error_string(ENOSPC));
    // The growth fails before any old byte is overwritten, so the file is not marked as possibly
    // damaged.
    QVERIFY(!result.mayBeDamaged);
    QCOMPARE(TestFiles::read(folder.filePath()), before);

    // "new" is shorter than "old value", so it is written over the old bytes and needs no new
    // room.
    QVERIFY(file.write(u"S"_s, u"K"_s, u"new"_s));
    QCOMPARE(TestFiles::read(folder.filePath()), QByteArray("[S]\r\nK=new\r\n"));
}

void TestIniFile::readsWindows1252()
{
    const IniFile file(fixture(u"cp1252.ini"_s));
    QCOMPARE(file.read(u"Default"_s, u"Umlaut"_s, kNone), u"ü"_s);
    QCOMPARE(file.read(u"Default"_s, u"Euro"_s, kNone), u"€"_s);
    QCOMPARE(file.read(u"Default"_s, u"Mixed"_s, kNone), u"Grüße € 5"_s);
    // Bytes that Windows-1252 leaves undefined read as the matching characters from U+0080 to
    // U+009F.
    QCOMPARE(file.read(u"Default"_s, u"Undefined"_s, kNone), u"\u0081\u008D\u008F\u0090\u009D"_s);
    // Only the first character is checked, and it is U+00FC.
    QCOMPARE(file.read(u"Default"_s, u"LogDrive"_s, kNone).front(), QChar(0xFC));
}

void TestIniFile::writesWindows1252()
{
    const QString path = copyOf(u"cp1252.ini"_s);
    const QByteArray before = TestFiles::read(path);
    IniFile file(path);

    // Rewriting the file keeps every other byte, the undefined ones included.
    QVERIFY(file.write(u"Default"_s, u"Euro"_s, u"Æ ü€ Œ"_s));
    QByteArray expected = before;
    // Only the Euro value's bytes change; every other byte, undefined ones included, stays as it
    // was.
    expected.replace("Euro=\x80", "Euro=\xC6 \xFC\x80 \x8C");
    QCOMPARE(TestFiles::read(path), expected);
    QCOMPARE(file.read(u"Default"_s, u"Euro"_s, kNone), u"Æ ü€ Œ"_s);
}

// A file an editor saved as UTF-8 with its mark is saved that way only while its text holds
// what Windows-1252 cannot (here a comment); otherwise in the program's own form.
void TestIniFile::utf8MarkKeptOnlyForTextWindows1252CannotHold()
{
    const QString path = m_dir->filePath(u"settings.ini"_s);
    const QString text = u"; Łódź branch\r\n[Default]\r\nKey=Bücherei\r\n"_s;
    QVERIFY(TestFiles::write(path, "\xEF\xBB\xBF" + text.toUtf8()));
    IniFile file(path);
    // The mark and the comment's letters are what make status report Utf8WithMark.
    QCOMPARE(file.status().encoding, IniFile::Encoding::Utf8WithMark);

    QVERIFY(file.write(u"Default"_s, u"Key"_s, u"new ÿ"_s));
    // The comment holds letters Windows-1252 cannot hold, so the file is saved as UTF-8 again with
    // its mark.
    QCOMPARE(TestFiles::read(path),
             "\xEF\xBB\xBF" + u"; Łódź branch\r\n[Default]\r\nKey=new ÿ\r\n"_s.toUtf8());
    QCOMPARE(file.read(u"Default"_s, u"Key"_s, kNone), u"new ÿ"_s);

    // The comment goes: the next save is Windows-1252 without a mark.
    QVERIFY(TestFiles::write(path, "\xEF\xBB\xBF" + u"[Default]\r\nKey=new ÿ\r\n"_s.toUtf8()));
    QVERIFY(file.write(u"Default"_s, u"Key"_s, u"ü"_s));
    QCOMPARE(TestFiles::read(path), QByteArray("[Default]\r\nKey=\xFC\r\n"));
    // After that save, status reports Windows-1252.
    QCOMPARE(file.status().encoding, IniFile::Encoding::Windows1252);
}

// Each row puts a character Windows-1252 cannot hold into the value, the key or the section name.
void TestIniFile::refusesTextWindows1252CannotHold_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("value, existing file") << true << u"Default"_s << u"Euro"_s << u"Ω"_s;
    QTest::newRow("value, missing file") << false << u"Default"_s << u"Euro"_s << u"Ω"_s;
    // A value is refused as a whole even when only one of its characters cannot be held.
    QTest::newRow("value partly encodable") << true << u"Default"_s << u"New"_s << u"ü中"_s;
    QTest::newRow("key") << true << u"Default"_s << u"Ключ"_s << u"v"_s;
    QTest::newRow("section") << true << u"Раздел"_s << u"K"_s << u"v"_s;
}

void TestIniFile::refusesTextWindows1252CannotHold()
{
    QFETCH(bool, existing);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QString path = existing ? copyOf(u"cp1252.ini"_s) : m_dir->filePath(u"new.ini"_s);
    const QByteArray before = TestFiles::read(path);
    IniFile file(path);
    // Both write and replaceSection refuse. A missing file is not created, and an existing one
    // keeps every byte.
    QVERIFY(!file.write(section, key, value));
    QVERIFY(!file.replaceSection(section, {{key, value}}));
    QCOMPARE(QFileInfo::exists(path), existing);
    QCOMPARE(TestFiles::read(path), before);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
