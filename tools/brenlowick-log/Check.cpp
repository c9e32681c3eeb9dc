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

using namespace Qt::StringLiterals;

namespace {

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
    rules.station = (u"000"_s + rules.settings.stationNumber()).right(3).toLatin1();
    return rules;
}

Checker::Checker(QList<BarcodeRules> rules, Reporter reporter)
    : m_rules(std::move(rules))
    , m_reporter(std::move(reporter))
{
}

bool Checker::isTornSideFile(const QString& name, QByteArrayView firstLine)
{
    return QFileInfo(name).fileName() == QString::fromUtf16(TornEntry::kFileName) ||
           TornEntry::readHeader(firstLine).has_value();
}

void Checker::problem(const QString& file, qint64 line, const QString& reason)
{
    ++m_problems;
    if (!m_lineHasProblem) {
        m_lineHasProblem = true;
        ++m_problemLines;
    }
    m_reporter(file, line, reason);
}

bool Checker::checkFile(const QString& name, QString& error, const LineVisitor& visit,
                        const QString& readPath)
{
    LineReader reader;
    if (!reader.open(readPath.isEmpty() ? name : readPath)) {
        error = reader.error();
        return false;
    }
    m_files.append(name);
    Output::Progress progress(name, reader.size());
    LineReader::Line line;
    RecordParser::LineScan scan;
    RecordParser::Record record;
    bool first = true;
    while (reader.next(line, &scan)) {
        progress.update(reader.consumed());
        if (first && isTornSideFile(name, line.bytes)) {
            checkTornEntries(name, reader, line);
            break;
        }
        first = false;
        const bool whole = checkLine(name, line, scan, record);
        if (visit) {
            visit(line, whole ? &record : nullptr);
        }
    }
    if (!reader.error().isEmpty()) {
        error = reader.error();
        return false;
    }
    return true;
}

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
        if ((a == 'N' && b == 'Q') || (a == 'U' && b == 'O')) {
            if (field.value.isEmpty() || !m_rules.isEmpty()) {
                checkBarcode(file, line.number, record.stamp.station, field.code, field.value);
            }
        } else if (a == 'C' && (b == 'F' || b == 'O')) {
            checkDate(file, line.number, record.stamp.station, field.code, field.value);
        }
    }
    return !m_lineHasProblem;
}

void Checker::checkBarcode(const QString& file, qint64 line, QByteArrayView station,
                           QByteArrayView code, QByteArrayView value)
{
    if (value.isEmpty()) {
        problem(file, line, MessageTexts::logToolEmptyBarcode().arg(text(code)));
        return;
    }
    for (const BarcodeRules& rules : std::as_const(m_rules)) {
        if (!rules.station.isEmpty() && rules.station != station) {
            continue;
        }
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
    reader.setCrAloneEndsLine(false);
    do {
        m_lineHasProblem = false;
        const qint64 headerLine = line.number;
        const std::optional<TornEntry::Header> header = TornEntry::readHeader(line.bytes);
        if (!header || line.end == LineReader::End::None) {
            problem(file, headerLine, MessageTexts::logToolBadTornEntry());
            continue;
        }
        if (!reader.next(line)) {
            problem(file, headerLine, MessageTexts::logToolBadTornEntry());
            break;
        }
        m_lineHasProblem = false;
        // A tail that ended in CR loses it to the reader's CR LF.
        const qint64 got = line.bytes.size() + (line.end == LineReader::End::CrLf ? 1 : 0);
        if (line.end != LineReader::End::CrLf ||
            (got != header->length && got - 1 != header->length)) {
            problem(file, line.number, MessageTexts::logToolBadTornEntry());
            continue;
        }
        problem(file, headerLine,
                MessageTexts::logToolTornEntry().arg(
                    header->logName, QString::number(header->offset),
                    QString::number(header->length), header->movedAside));
    } while (reader.next(line));
}
