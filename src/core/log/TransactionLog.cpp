#include "TransactionLog.h"

#include "ClockGuard.h"
#include "core/platform/Clock.h"
#include "core/platform/Cp1252.h"
#include "core/platform/Drives.h"
#include "core/platform/ExclusiveFile.h"
#include "core/platform/MessageTexts.h"
#include "core/settings/StationSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOpenAttempts = 6;
// How long one attempt waits for another station to finish its line. A line takes a few
// milliseconds, so two stations that meet are sorted out within one attempt instead of one
// of them standing still for the full second between attempts.
constexpr std::chrono::milliseconds kLockPatience{100};
constexpr int kHighestArchiveNumber = 999;
const QString kDriveC = u"C:\\"_s;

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
    , m_driveWatch(std::make_unique<DriveWatch>())
    , m_fileCalls(&ExclusiveFileCalls::system())
{
}

QString TransactionLog::logDrive() const
{
    return m_fellBackToDriveC ? kDriveC : m_settings.logDrive();
}

QString TransactionLog::logFile() const
{
    return logDrive() + u"LOG"_s;
}

QString TransactionLog::logPath() const
{
    return m_drives.resolve(logFile());
}

QString TransactionLog::archiveBaseName(const QDate& modified) const
{
    return logFile() + QString::number(modified.year()) +
           (u"00"_s + QString::number(modified.month())).right(2) +
           (u"00"_s + QString::number(modified.day())).right(2);
}

QStringList TransactionLog::logFolders() const
{
    QStringList folders;
    const QString path = logPath();
    if (path.isEmpty()) {
        return folders;
    }
    folders.append(QFileInfo(path).absolutePath());
    const QString drive = m_drives.resolve(logDrive().left(2));
    if (!drive.isEmpty() && QDir::cleanPath(drive) != folders.first()) {
        folders.append(QDir::cleanPath(drive));
    }
    return folders;
}

TransactionLog::Preparation TransactionLog::prepareLogFile(LogPreparationQuestions& questions)
{
    m_fellBackToDriveC = false;
    // The log itself is such a file; only without it is the folder listed, which for a folder
    // of many archives costs more than everything else here.
    bool reachable = DriveMap::isOrdinaryFile(QFileInfo(logPath())) ||
                     DriveMap::hasOrdinaryFile(m_drives.resolve(m_settings.logDrive()));
    // A share or stick the system mounts there but that is not mounted now: the folder beneath
    // is not the drive, whatever it holds.
    for (const QString& folder : logFolders()) {
        if (m_driveWatch->listedButNotMounted(folder)) {
            reachable = false;
        }
    }
    if (!reachable) {
        if (!questions.useDriveCInstead(m_settings.logDrive())) {
            return Preparation::EndProgram;
        }
        // For this run only: the station goes back to the librarian's drive at its next start.
        m_fellBackToDriveC = true;
    } else if (const QFileInfo stationLog(m_drives.resolve(kDriveC + u"LOG"_s));
               stationLog.isFile() && stationLog.size() > 0 && stationLog != QFileInfo(logPath())) {
        // Records left on C: by a run that fell back are told at every start until the
        // librarian has collected them.
        questions.stationLogHoldsRecords(stationLog.filePath(), stationLog.lastModified());
    }

    m_driveWatch->watch(logFolders());

    const QFileInfo log(logPath());
    if (logPath().isEmpty() || !log.isFile()) {
        return Preparation::Continue;
    }
    const QDateTime now = m_clock.now();
    if (const auto newest = newestRecordAheadOfClock(logPath(), now)) {
        questions.clockBehindLog(now, *newest);
    }
    switch (questions.existingLog(log.lastModified())) {
    case LogPreparationQuestions::ExistingLog::EndProgram:
        return Preparation::EndProgram;
    case LogPreparationQuestions::ExistingLog::Archive: {
        QString whyNot;
        if (!archiveLogFile(&whyNot)) {
            questions.notArchived(whyNot);
        }
        return Preparation::Continue;
    }
    case LogPreparationQuestions::ExistingLog::Append:
        break;
    }
    return Preparation::Continue;
}

bool TransactionLog::archiveLogFile(QString* whyNot)
{
    // Under the log's own lock, so that no station appends while the file is renamed. The lock
    // is let go before the operator can be told anything, so that no station waits on a
    // message box.
    ExclusiveFile::OpenError openError;
    auto held = ExclusiveFile::open(logPath(), ExclusiveFile::Mode::ExistingOnly, &openError,
                                    kLockPatience, *m_fileCalls);
    if (!held) {
        *whyNot = openError.reason;
        return false;
    }

    const QString base = archiveBaseName(held->lastModified().date());
    const QString basePath = m_drives.resolve(base);
    if (!hasArchiveOf(basePath)) {
        return held->renameTo(basePath, whyNot);
    }

    int number = 1;
    while (number <= kHighestArchiveNumber && nameTaken(basePath + u'.' + threeDigits(number))) {
        ++number;
    }
    if (number > kHighestArchiveNumber) {
        *whyNot = MessageTexts::logArchiveNamesTaken().arg(base);
        return false;
    }
    if (number == 1 && nameTaken(basePath)) {
        // The day's unnumbered archive becomes number 000. Should its name be taken, it simply
        // stays where it is: nothing is lost either way.
        QString ignored;
        renameWithoutReplacing(basePath, basePath + u".000"_s, &ignored);
    }
    return held->renameTo(basePath + u'.' + threeDigits(number), whyNot);
}

LogOutcome TransactionLog::appendLogRecord(const RecordBuilder& builder)
{
    std::unique_ptr<ExclusiveFile> held;
    LogOutcome refused;
    QString path;
    for (int attempt = 1;; ++attempt) {
        path = logPath();
        if (path.isEmpty()) {
            refused = {LogOutcome::Kind::Unreachable, logFile(),
                       MessageTexts::logReasonNoDrive().arg(logDrive().left(2))};
        } else if (const QString gone = m_driveWatch->vanished(); !gone.isEmpty()) {
            // Opening now would create a log in the bare folder left behind.
            refused = {LogOutcome::Kind::DriveGone, gone, QString()};
        } else {
            ExclusiveFile::OpenError error;
            held = ExclusiveFile::open(path, ExclusiveFile::Mode::CreateIfMissing, &error,
                                       kLockPatience, *m_fileCalls);
            if (held) {
                break;
            }
            refused = {error.heldByAnother ? LogOutcome::Kind::InUse
                                           : LogOutcome::Kind::Unreachable,
                       path, error.reason};
        }
        if (attempt >= kOpenAttempts) {
            return refused;
        }
        m_clock.waitOneSecond();
    }

    // Every failure below closes the log (the returned outcome outlives it) before the
    // operator is told: other stations must not wait while a message box is open.
    QByteArray lineEnd;
    LogOutcome tail = repairTail(*held, path, &lineEnd);
    if (!tail.written()) {
        return tail;
    }
    const auto bytes = Cp1252::encode(builder());
    if (!bytes) {
        return {LogOutcome::Kind::RecordNotWritable, path, QString()};
    }
    QString error;
    switch (held->append(lineEnd + *bytes + "\r\n", &error)) {
    case ExclusiveFile::Appended::Written:
        return {LogOutcome::Kind::Written, path, QString()};
    case ExclusiveFile::Appended::NothingWritten:
        return {LogOutcome::Kind::NotWritten, path, error};
    case ExclusiveFile::Appended::PartLeft:
        break;
    }
    return {LogOutcome::Kind::Damaged, path, MessageTexts::logReasonNotTakenBack().arg(error)};
}

LogOutcome TransactionLog::repairTail(ExclusiveFile& log, const QString& path, QByteArray* lineEnd)
{
    QString error;
    const qint64 size = log.size(&error);
    if (size < 0) {
        return {LogOutcome::Kind::NotWritten, path, error};
    }
    if (size == 0) {
        return {};
    }
    // Nearly always the log ends with its line end: one byte tells.
    QByteArray last;
    if (!log.readAt(size - 1, 1, &last, &error)) {
        return {LogOutcome::Kind::NotWritten, path, error};
    }
    if (last == "\n") {
        return {};
    }
    const qint64 from = std::max<qint64>(0, size - kTailBound);
    QByteArray end;
    if (!log.readAt(from, size - from, &end, &error)) {
        return {LogOutcome::Kind::NotWritten, path, error};
    }
    // The tail is what follows the last LF: CR LF and LF-only line ends alike end a line.
    const qsizetype lastLf = end.lastIndexOf('\n');
    if (lastLf == end.size() - 1) {
        return {};
    }
    if (lastLf < 0 && from > 0) {
        return {LogOutcome::Kind::UnfinishedLine, path, MessageTexts::logReasonNoLineEnd()};
    }
    const QByteArray tail = end.mid(lastLf + 1);
    const qint64 tailStart = from + lastLf + 1;

    // Every record ends with "^^O", which no value inside a record can hold: such a tail is a
    // whole record that only lacks (the rest of) its line end.
    if (tail.endsWith("^^O")) {
        *lineEnd = "\r\n";
        return {};
    }
    if (tail.endsWith("^^O\r")) {
        *lineEnd = "\n";
        return {};
    }

    // Anything else was never acknowledged: it is set aside, durably, before it is cut off.
    const QString logName = QFileInfo(path).fileName();
    const QString folder = QFileInfo(path).absolutePath();
    const QString tornPath = QDir(folder).filePath(kTornName);
    const auto notSetAside = [&](const QString& reason) {
        return LogOutcome{LogOutcome::Kind::UnfinishedLine, path,
                          MessageTexts::logReasonTornNotSetAside().arg(kTornName, reason)};
    };
    ExclusiveFile::OpenError openError;
    const auto torn = ExclusiveFile::open(tornPath, ExclusiveFile::Mode::CreateIfMissing,
                                          &openError, kLockPatience, *m_fileCalls);
    if (!torn) {
        return notSetAside(openError.reason);
    }
    // A cut-back that failed before left the tail where it was, already set aside: it is not
    // added again.
    const qint64 tornSize = torn->size(&error);
    if (tornSize < 0) {
        return notSetAside(error);
    }
    const qint64 reach =
        std::min(tornSize, TornEntry::lastEntryReach(logName, static_cast<qint64>(tail.size())));
    QByteArray tornEnd;
    if (!torn->readAt(tornSize - reach, reach, &tornEnd, &error)) {
        return notSetAside(error);
    }
    if (!TornEntry::endsWithEntry(tornEnd, reach == tornSize, logName, tailStart, tail)) {
        const QByteArray entry = TornEntry::write(m_clock.now(), logName, tailStart, tail);
        if (torn->append(entry, &error) != ExclusiveFile::Appended::Written) {
            return notSetAside(error);
        }
        makeFolderDurable(folder);
    }
    if (!log.cutBack(tailStart, &error)) {
        return {LogOutcome::Kind::UnfinishedLine, path,
                MessageTexts::logReasonTornNotCut().arg(kTornName, error)};
    }
    return {};
}
