/*
 * Checks log files line by line. It checks each line end, each record's syntax through
 * RecordParser, barcode fields against per-station BarcodeRules, and date fields whose day and
 * month order contradicts earlier dates from the same station. Problems go to the Reporter. A
 * large regular file is split at line ends into parts, each checked on its own thread by a
 * separate Checker that collects its problems in m_found. This checker reads the first part
 * itself, then takes each later part in file order through takePart, or reads it again when the
 * part failed, kept too much or depends on earlier lines.
 */
#include "Check.h"

#include "LineReader.h"
#include "Output.h"
#include "core/barcode/Barcode.h"
#include "core/log/RecordParser.h"
#include "core/log/TornEntry.h"
#include "core/platform/Cp1252.h"
#include "core/platform/IniFile.h"
#include "core/platform/MessageTexts.h"
#include "core/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The problems a part checked on a thread of its own keeps until the parts before it are done;
// a part with more is read again in turn.
constexpr std::size_t kKeptPerPart = 16 * 1024;

// Decodes log bytes as CP1252 for use in messages.
QString text(QByteArrayView bytes)
{
    return Cp1252::decode(bytes.toByteArray());
}

} // namespace

std::optional<BarcodeRules> readStationRules(const QString& path, QString& error)
{
    // The desk's own verdict on the file: one it would not read stops the check.
    const IniFile::Status status = IniFile(path).status();
    if (status.state != IniFile::State::Readable) {
        QFile file(path);
        // When the file is missing and cannot be opened, the error is QFile's reason; otherwise it
        // is IniFile's description of its state.
        error = status.state == IniFile::State::Missing && !file.open(QIODevice::ReadOnly)
                    ? file.errorString()
                    : IniFile::describe(status);
        return std::nullopt;
    }
    // Read the way the program reads its own settings file, which is always brenlowk.ini in
    // its folder: a file of another name is read from a copy of that name.
    QTemporaryDir copyFolder;
    QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(path).fileName() != u"brenlowk.ini"_s) {
        if (!copyFolder.isValid() || !QFile::copy(path, copyFolder.filePath(u"brenlowk.ini"_s))) {
            error = copyFolder.errorString();
            return std::nullopt;
        }
        folder = copyFolder.path();
    }
    SettingsStore store;
    store.settings().setStartupDefaults();
    store.settings().setAppPath(folder);
    store.readSettings();
    BarcodeRules rules;
    rules.settings = store.settings();
    // Pads with zeros and keeps the last three characters: "7" gives "007", "1234" gives "234" and
    // an empty number gives "000".
    rules.station = (u"000"_s + rules.settings.stationNumber()).right(3).toLatin1();
    return rules;
}

// By default one part per ideal thread, and at least one.
Checker::Checker(QList<BarcodeRules> rules, Reporter reporter)
    : m_rules(std::move(rules))
    , m_reporter(std::move(reporter))
    , m_parts(std::max(QThread::idealThreadCount(), 1))
{
}

bool Checker::isTornSideFile(const QString& name, QByteArrayView firstLine)
{
    return QFileInfo(name).fileName() == QString::fromUtf16(TornEntry::kFileName) ||
           TornEntry::readHeader(firstLine).has_value();
}

// Both are held at 1 or more; a minimum part size of 1 also keeps the division in partStarts from
// dividing by zero.
void Checker::setParts(int parts, qint64 minimumPartSize)
{
    m_parts = std::max(parts, 1);
    m_minimumPartSize = std::max<qint64>(minimumPartSize, 1);
}

// Counts every problem, and each line with one or more problems once; checkLine clears the line
// flag. A part checker stores up to kKeptPerPart problems and then sets m_gaveUp, which ends its
// checkLines loop. Any other checker reports at once.
void Checker::problem(const QString& file, qint64 line, const QString& reason)
{
    ++m_problems;
    if (!m_lineHasProblem) {
        m_lineHasProblem = true;
        ++m_problemLines;
    }
    if (m_found) {
        if (m_found->size() >= kKeptPerPart) {
            m_gaveUp = true; // the part is read again in turn, and reported as it is read
            return;
        }
        m_found->push_back({line, reason});
        return;
    }
    m_reporter(file, line, reason);
}

// readPath lets the file be read from another place while name is what messages show. Only a call
// with no visitor may split the file, since a visitor needs every line in order on this thread.
// The name is appended before checking because date places refer to the last entry of m_files.
bool Checker::checkFile(const QString& name, QString& error, const LineVisitor& visit,
                        const QString& readPath)
{
    const QString path = readPath.isEmpty() ? name : readPath;
    LineReader reader;
    if (!reader.open(path)) {
        error = reader.error();
        return false;
    }
    m_files.append(name);
    Output::Progress progress(name, reader.size());
    if (!visit) {
        const QList<qint64> starts = partStarts(name, path, reader);
        if (starts.size() > 1) {
            return checkInParts(name, path, starts, reader.size(), progress, error);
        }
    }
    checkLines(name, reader, visit, &progress);
    if (!reader.error().isEmpty()) {
        error = reader.error();
        return false;
    }
    return true;
}

void Checker::checkLines(const QString& file, LineReader& reader, const LineVisitor& visit,
                         Output::Progress* progress)
{
    LineReader::Line line;
    RecordParser::LineScan scan;
    RecordParser::Record record;
    while (!m_gaveUp && reader.next(line, &scan)) {
        if (progress) {
            progress->update(reader.consumed());
        }
        // Only the first line decides whether this is the torn-tail side file. If it is,
        // checkTornEntries reads the rest and the loop ends.
        if (line.offset == 0 && isTornSideFile(file, line.bytes)) {
            checkTornEntries(file, reader, line);
            break;
        }
        const bool whole = checkLine(file, line, scan, record);
        if (visit) {
            // The visitor gets the parsed record only when the line had no problem.
            visit(line, whole ? &record : nullptr);
        }
    }
}

// Returns 0 alone, meaning no split, unless the file is regular and large enough for two parts.
// Example: 10 MB with a 4 MB minimum gives at most 2 parts, whatever the thread count.
QList<qint64> Checker::partStarts(const QString& name, const QString& path,
                                  const LineReader& reader) const
{
    QList<qint64> starts{0};
    const qint64 size = reader.size();
    const qint64 parts = std::min<qint64>(m_parts, size / m_minimumPartSize);
    if (parts < 2 || !reader.isRegularFile()) {
        return starts;
    }
    // The side file of torn tails is a list of entries, read in one pass; and whether a CR at
    // the file's end ends a line depends on the lines before it.
    LineReader head;
    LineReader::Line first;
    if (!head.open(path) || !head.next(first) || isTornSideFile(name, first.bytes)) {
        return starts;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(size - 1) || file.read(1) == "\r") {
        return starts;
    }
    // Each part begins after the first line end from its share of the file on.
    for (qint64 i = 1; i < parts; ++i) {
        // Starts the search at the part's even share but never before the previous start, then
        // reads 64 KiB pieces until an LF. Example: size 1000 with 2 parts seeks to 500; an LF at
        // 530 makes 531 the next start.
        qint64 at = std::max(size * i / parts, starts.last());
        bool found = false;
        while (!found && at < size && file.seek(at)) {
            const QByteArray piece = file.read(64 * 1024);
            if (piece.isEmpty()) {
                break;
            }
            const qsizetype lf = piece.indexOf('\n');
            found = lf >= 0;
            at += found ? lf + 1 : piece.size();
        }
        // A share with no LF after it, or one that ends at the file's end, adds no start, so there
        // may be fewer parts than planned.
        if (found && at < size && at > starts.last()) {
            starts.append(at);
        }
    }
    return starts;
}

// A part owns its own Checker with an empty reporter and points it at found, so problems are kept,
// not reported. checker holds the address of found, which stays fixed because each Part lives
// behind a unique_ptr.
struct Checker::Part {
    Part(const QList<BarcodeRules>& rules, qint64 partFrom, qint64 partTo)
        : checker(rules, {})
        , from(partFrom)
        , to(partTo)
    {
        checker.m_found = &found;
    }

    void check(const QString& file, const QString& path)
    {
        LineReader reader;
        checker.m_files.append(file);
        // Reads only bytes from..to, counting lines from 0; takePart later shifts them by the
        // lines before the part.
        if (!reader.open(path, from, to, 0)) {
            failed = true;
            return;
        }
        checker.checkLines(file, reader, {}, nullptr);
        failed = !reader.error().isEmpty();
        lines = reader.lastLineNumber();
    }

    Checker checker;
    std::vector<Found> found;
    qint64 from = 0;
    qint64 to = 0;
    qint64 lines = 0;
    bool failed = false;
};

bool Checker::checkInParts(const QString& file, const QString& path, const QList<qint64>& starts,
                           qint64 size, Output::Progress& progress, QString& error)
{
    // Every part but the first on a thread of its own; the first here, reported as it is read.
    std::vector<std::unique_ptr<Part>> parts;
    std::vector<std::unique_ptr<QThread>> threads;
    for (qsizetype i = 1; i < starts.size(); ++i) {
        parts.push_back(std::make_unique<Part>(m_rules, starts.at(i),
                                               i + 1 < starts.size() ? starts.at(i + 1) : size));
        Part* part = parts.back().get();
        // Each thread gets the Part's pointer and its own copies of the file and path.
        threads.emplace_back(QThread::create([part, file, path] { part->check(file, path); }));
        threads.back()->start();
    }
    const auto readInTurn = [&](qint64 from, qint64 to, qint64& lines) {
        LineReader reader;
        if (!reader.open(path, from, to, lines)) {
            error = reader.error();
            return false;
        }
        checkLines(file, reader, {}, &progress);
        lines = reader.lastLineNumber();
        error = reader.error();
        return error.isEmpty();
    };
    qint64 lines = 0;
    bool read = readInTurn(0, starts.at(1), lines);
    // Each later part taken in the file's order; one whose problems depend on the lines before
    // it (or that could not be read) is read again here.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Every thread is waited for, even after a read has failed, so that none outlives its
        // Part.
        threads[i]->wait();
        if (!read) {
            continue;
        }
        const Part& part = *parts[i];
        if (!part.failed && takePart(part.checker, lines)) {
            lines += part.lines;
            ++m_partsTaken;
        } else {
            // Rereading continues the line count from lines, so numbering stays right, and reports
            // the part's problems here.
            read = readInTurn(part.from, part.to, lines);
            ++m_partsReadAgain;
        }
        progress.update(part.to);
    }
    return read;
}

// Refuses a part that gave up or whose date findings depend on earlier lines. Otherwise it merges
// the part's first date places into this checker, moving each to the current file and shifting its
// line by linesBefore. It then reports the part's kept problems with shifted lines and adds its
// counts.
bool Checker::takePart(const Checker& part, qint64 linesBefore)
{
    if (part.m_gaveUp) {
        return false;
    }
    // A station whose dates the part read one way round, and this checker or the part the other.
    const auto dependsOnBefore = [](const StationDates& mine, const StationDates& theirs) {
        const bool touched = theirs.monthFirstOnly.file >= 0 || theirs.dayFirstOnly.file >= 0;
        return touched && (mine.monthFirstOnly.file >= 0 || theirs.monthFirstOnly.file >= 0) &&
               (mine.dayFirstOnly.file >= 0 || theirs.dayFirstOnly.file >= 0);
    };
    for (std::size_t i = 0; i < m_numberedDates.size(); ++i) {
        if (dependsOnBefore(m_numberedDates[i], part.m_numberedDates[i])) {
            return false;
        }
    }
    for (const auto& [station, theirs] : part.m_otherDates) {
        const auto mine = m_otherDates.find(station);
        if (dependsOnBefore(mine != m_otherDates.end() ? mine->second : StationDates{}, theirs)) {
            return false;
        }
    }
    // The part's places all refer to this same file, which is the last in m_files.
    const int fileIndex = static_cast<int>(m_files.size()) - 1;
    const auto take = [&](StationDates& mine, const StationDates& theirs) {
        for (auto place : {&StationDates::monthFirstOnly, &StationDates::dayFirstOnly}) {
            if ((mine.*place).file < 0 && (theirs.*place).file >= 0) {
                mine.*place = {fileIndex, (theirs.*place).line + linesBefore};
            }
        }
    };
    for (std::size_t i = 0; i < m_numberedDates.size(); ++i) {
        take(m_numberedDates[i], part.m_numberedDates[i]);
    }
    for (const auto& [station, theirs] : part.m_otherDates) {
        take(m_otherDates[station], theirs);
    }
    for (const Found& found : *part.m_found) {
        m_reporter(m_files.last(), found.line + linesBefore, found.reason);
    }
    m_problems += part.m_problems;
    m_problemLines += part.m_problemLines;
    return true;
}

// Too long, or no line end: reported, and the record is not parsed. LF alone or CR alone:
// reported, but the record is still parsed and checked.
bool Checker::checkLine(const QString& file, const LineReader::Line& line,
                        const RecordParser::LineScan& scan, RecordParser::Record& record)
{
    m_lineHasProblem = false;
    if (line.tooLong) {
        problem(file, line.number, MessageTexts::logToolLineTooLong().arg(LineReader::kMaxLine));
        return false;
    }
    switch (line.end) {
    case LineReader::End::None:
        problem(file, line.number, MessageTexts::logToolTornTail());
        return false;
    case LineReader::End::Lf:
        problem(file, line.number, MessageTexts::logToolLfOnly());
        break;
    case LineReader::End::CrAlone:
        problem(file, line.number, MessageTexts::logToolCrAlone());
        break;
    case LineReader::End::CrLf:
        break;
    }
    const RecordParser::Outcome outcome = RecordParser::parse(line.bytes, scan, record);
    if (outcome.problem != RecordParser::Problem::None) {
        problem(file, line.number, RecordParser::describe(outcome, line.bytes));
        return false;
    }
    // The kind's own fields: the three every record starts with hold no barcode and no date.
    for (int i = 3; i < record.fieldCount; ++i) {
        const RecordParser::Field& field = record.fields[static_cast<std::size_t>(i)];
        const char a = field.code[0];
        const char b = field.code[1];
        // NQ and UO fields hold barcodes and CF and CO fields hold dates; other fields are not
        // checked. An empty barcode is always reported, but a filled one is checked only when
        // rules were given.
        if ((a == 'N' && b == 'Q') || (a == 'U' && b == 'O')) {
            if (field.value.isEmpty() || !m_rules.isEmpty()) {
                checkBarcode(file, line.number, record.stamp.station, field.code, field.value);
            }
        } else if (a == 'C' && (b == 'F' || b == 'O')) {
            checkDate(file, line.number, record.stamp.station, field.code, field.value);
        }
    }
    // True only when the line raised no problem at all.
    return !m_lineHasProblem;
}

void Checker::checkBarcode(const QString& file, qint64 line, QByteArrayView station,
                           QByteArrayView code, QByteArrayView value)
{
    if (value.isEmpty()) {
        problem(file, line, MessageTexts::logToolEmptyBarcode().arg(text(code)));
        return;
    }
    // A rule with an empty station applies to every station. The first rule that refuses the
    // barcode reports it once, and no further rules are checked.
    for (const BarcodeRules& rules : std::as_const(m_rules)) {
        if (!rules.station.isEmpty() && rules.station != station) {
            continue;
        }
        // NQ fields are checked against the item code type, and UO fields against the patron code
        // type.
        const QString& type =
            code[0] == 'N' ? rules.settings.itemCode() : rules.settings.patronCode();
        if (!isValidBarcode(text(value), type, rules.settings)) {
            problem(
                file, line,
                MessageTexts::logToolBarcodeRefused().arg(text(value), text(code), text(station)));
            return;
        }
    }
}

// Reads the station's first three bytes. Three digits index the array by their value ("012" is
// entry 12); anything else is packed into a 24-bit key for the map.
Checker::StationDates& Checker::datesOf(QByteArrayView station)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digit(station[0]) && digit(station[1]) && digit(station[2])) {
        return m_numberedDates[static_cast<std::size_t>(
            (station[0] - '0') * 100 + (station[1] - '0') * 10 + station[2] - '0')];
    }
    const quint32 key =
        quint32(quint8(station[0])) << 16 | quint32(quint8(station[1])) << 8 | quint8(station[2]);
    return m_otherDates[key];
}

// Not a real date: reported. A date valid only one way records that order's first place for the
// station. If the station already has a place for the other order, every such date is reported and
// the message names that earlier file and line.
void Checker::checkDate(const QString& file, qint64 line, QByteArrayView station,
                        QByteArrayView code, QByteArrayView date)
{
    const RecordParser::RecordDate read = RecordParser::readRecordDate(date);
    if (!read.isRealDate()) {
        problem(file, line, MessageTexts::logToolNotARealRecordDate().arg(text(date), text(code)));
        return;
    }
    if (read.validMonthFirst == read.validDayFirst) {
        return; // either way round: says nothing about the station's order
    }
    StationDates& dates = datesOf(station);
    const int fileIndex = static_cast<int>(m_files.size()) - 1;
    Place& mine = read.validMonthFirst ? dates.monthFirstOnly : dates.dayFirstOnly;
    const Place& other = read.validMonthFirst ? dates.dayFirstOnly : dates.monthFirstOnly;
    if (mine.file < 0) {
        mine = {fileIndex, line};
    }
    if (other.file >= 0) {
        const QString monthFirst = MessageTexts::logToolMonthFirst();
        const QString dayFirst = MessageTexts::logToolDayFirst();
        problem(file, line,
                MessageTexts::logToolMixedDateOrder().arg(
                    text(station), text(date), read.validMonthFirst ? monthFirst : dayFirst,
                    read.validMonthFirst ? dayFirst : monthFirst,
                    m_files.at(other.file) + u':' + QString::number(other.line)));
    }
}

// Each entry: its header line, the torn bytes (no LF among them), CR LF. The reader keeps a CR
// inside the torn bytes in the line.
void Checker::checkTornEntries(const QString& file, LineReader& reader, LineReader::Line& line)
{
    // A CR inside the torn bytes must stay part of the tail line and not end it.
    reader.setCrAloneEndsLine(false);
    do {
        m_lineHasProblem = false;
        const qint64 headerLine = line.number;
        const std::optional<TornEntry::Header> header = TornEntry::readHeader(line.bytes);
        // continue in a do-while goes to the loop condition, so the next line is read as the next
        // header.
        if (!header || line.end == LineReader::End::None) {
            problem(file, headerLine, MessageTexts::logToolBadTornEntry());
            continue;
        }
        if (!reader.next(line)) {
            problem(file, headerLine, MessageTexts::logToolBadTornEntry());
            break;
        }
        // Cleared so that a problem with the tail line counts as a line of its own.
        m_lineHasProblem = false;
        // A tail that ended in CR loses it to the reader's CR LF.
        const qint64 got = line.bytes.size() + (line.end == LineReader::End::CrLf ? 1 : 0);
        // Example with a header length of 5: "ABCD" plus CR LF gives got 5, because the tail's own
        // CR was taken by the line end; "ABCDE" plus CR LF gives got 6, and got - 1 is 5. Both are
        // accepted.
        if (line.end != LineReader::End::CrLf ||
            (got != header->length && got - 1 != header->length)) {
            problem(file, line.number, MessageTexts::logToolBadTornEntry());
            continue;
        }
        // A well-formed entry is itself reported, with the log name, offset, length and where its
        // torn bytes were moved aside.
        problem(file, headerLine,
                MessageTexts::logToolTornEntry().arg(
                    header->logName, QString::number(header->offset),
                    QString::number(header->length), header->movedAside));
    } while (reader.next(line));
}
