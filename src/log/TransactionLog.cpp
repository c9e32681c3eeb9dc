#include "TransactionLog.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/DateForms.h"
#include "platform/Drives.h"
#include "platform/ExclusiveFile.h"
#include "platform/MessageBox.h"
#include "platform/MessageTexts.h"
#include "settings/StationSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOpenAttempts = 6;
// How long one attempt waits for another station to finish its line. A line takes a few
// milliseconds, so two stations that meet are sorted out within one attempt instead of one
// of them standing still for the full second between attempts.
constexpr std::chrono::milliseconds kLockPatience{100};
constexpr int kHighestArchiveNumber = 999;

void tell(const QString& text)
{
    MessageBox::inform(text, MessageBox::Icon::Exclamation);
}

QString threeDigits(int number)
{
    return (u"000"_s + QString::number(number)).right(3);
}

// Whether the folder holds an ordinary file named base or base + "." + anything: what the
// pattern base + ".*" finds.
bool hasArchiveOf(const QString& basePath)
{
    const QFileInfo base(basePath);
    const QString prefix = base.fileName() + u'.';
    QDirIterator it(base.absolutePath(), QDir::Files);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (DriveMap::isOrdinaryFile(info) &&
            (info.fileName() == base.fileName() || info.fileName().startsWith(prefix))) {
            return true;
        }
    }
    return false;
}

bool nameTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

TransactionLog::TransactionLog(StationSettings& settings, const DriveMap& drives, Clock& clock)
    : m_settings(settings)
    , m_drives(drives)
    , m_clock(clock)
{
}

QString TransactionLog::LogFile() const
{
    return m_settings.LogDrive + u"LOG"_s;
}

QString TransactionLog::logPath() const
{
    return m_drives.resolve(LogFile());
}

QString TransactionLog::archiveBaseName(const QDate& modified) const
{
    return LogFile() + QString::number(modified.year()) +
           (u"00"_s + QString::number(modified.month())).right(2) +
           (u"00"_s + QString::number(modified.day())).right(2);
}

TransactionLog::Preparation TransactionLog::PrepareLogFile()
{
    using namespace MessageBox;
    // The log itself is such a file; only without it is the folder listed, which for a folder
    // of many archives costs more than everything else here.
    const bool driveHoldsFiles = DriveMap::isOrdinaryFile(QFileInfo(logPath())) ||
                                 DriveMap::hasOrdinaryFile(m_drives.resolve(m_settings.LogDrive));
    if (!driveHoldsFiles) {
        const Answer answer =
            show({kTitle,
                  u"Specified drive ( "_s + m_settings.LogDrive + u" ) could not be accessed."_s +
                      u"\r\r"_s + u"Use C:\\ instead? (No will end the program.)"_s,
                  Buttons::YesNo, Answer::Yes, Icon::Exclamation});
        if (answer != Answer::Yes) {
            return Preparation::EndProgram;
        }
        m_settings.LogDrive = u"C:\\"_s;
    }

    const QFileInfo log(logPath());
    if (logPath().isEmpty() || !log.isFile()) {
        return Preparation::Continue;
    }
    const Answer answer =
        show({kTitle,
              u"There is an existing log file from "_s +
                  DateForms::generalDate(log.lastModified()) +
                  u".  Append to existing file?"_s,
              Buttons::YesNoCancel, Answer::Yes, Icon::Exclamation});
    switch (answer) {
    case Answer::Cancel:
        return Preparation::EndProgram;
    case Answer::No:
        ArchiveLogFile();
        return Preparation::Continue;
    default:
        return Preparation::Continue;
    }
}

bool TransactionLog::ArchiveLogFile()
{
    const QString notArchived = u"The log file could not be archived: "_s;
    const QString goingOn = u"\n\nNew records will be added to the existing log file."_s;

    // Under the log's own lock, so that no station appends while the file is renamed. The lock
    // is let go before the operator is told anything, so that no station waits on a message box.
    QString error;
    auto held = ExclusiveFile::open(logPath(), ExclusiveFile::Mode::ExistingOnly, &error,
                                     kLockPatience);
    if (!held) {
        tell(notArchived + error + u'.' + goingOn);
        return false;
    }

    const QString base = archiveBaseName(held->lastModified().date());
    const QString basePath = m_drives.resolve(base);
    if (!hasArchiveOf(basePath)) {
        if (!held->renameTo(basePath, &error)) {
            held.reset();
            tell(notArchived + error + u'.' + goingOn);
            return false;
        }
        return true;
    }

    int number = 1;
    while (number <= kHighestArchiveNumber && nameTaken(basePath + u'.' + threeDigits(number))) {
        ++number;
    }
    if (number > kHighestArchiveNumber) {
        held.reset();
        tell(notArchived + u"every archive name for "_s + base + u" is taken."_s + goingOn);
        return false;
    }
    if (number == 1 && nameTaken(basePath)) {
        // The day's unnumbered archive becomes number 000. Should its name be taken, it simply
        // stays where it is: nothing is lost either way.
        QString ignored;
        renameWithoutReplacing(basePath, basePath + u".000"_s, &ignored);
    }
    if (!held->renameTo(basePath + u'.' + threeDigits(number), &error)) {
        held.reset();
        tell(notArchived + error + u'.' + goingOn);
        return false;
    }
    return true;
}

bool TransactionLog::AppendLogRecord(const RecordBuilder& builder)
{
    std::unique_ptr<ExclusiveFile> held;
    for (int attempt = 1;; ++attempt) {
        const QString path = logPath();
        QString error;
        if (!path.isEmpty()) {
            held = ExclusiveFile::open(path, ExclusiveFile::Mode::CreateIfMissing, &error,
                                       kLockPatience);
        }
        if (held) {
            break;
        }
        if (attempt >= kOpenAttempts) {
            MessageBox::show({MessageTexts::logInUseTitle(), MessageTexts::logInUse(),
                              MessageBox::Buttons::Ok, MessageBox::Answer::Ok,
                              MessageBox::Icon::Exclamation});
            return false;
        }
        m_clock.waitOneSecond();
    }

    // Every failure below closes the log before the operator is told: other stations must not
    // wait while a message box is open.
    const auto bytes = Cp1252::encode(builder());
    if (!bytes) {
        held.reset();
        tell(MessageTexts::logRecordNotWritable());
        return false;
    }
    QString error;
    if (!held->append(*bytes + "\r\n", &error)) {
        held.reset();
        tell(u"Transaction could not be completed: the log file could not be written ("_s + error +
             u").\n\nNothing was written. Please check the log drive, then retry the transaction."_s);
        return false;
    }
    return true;
}
