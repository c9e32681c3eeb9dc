#include "Check.h"

#include "LineReader.h"
#include "Output.h"
#include "core/barcode/Barcode.h"
#include "core/log/RecordParser.h"
#include "core/platform/Cp1252.h"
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    file.close();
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

bool Checker::isTornSideFile(const QString& path)
{
    return QFileInfo(path).fileName() == u"TORN"_s;
}

void Checker::problem(const QString& file, qint64 line, const QString& reason)
{
    ++m_problems;
    m_reporter(file, line, reason);
}

bool Checker::checkFile(const QString& path, QString& error)
{
    if (isTornSideFile(path)) {
        return checkTornSideFile(path, error);
    }
    LineReader reader;
    if (!reader.open(path)) {
        error = reader.error();
        return false;
    }
    m_files.append(path);
    Output::Progress progress(path, reader.size());
    LineReader::Line line;
    RecordParser::Record record;
    while (reader.next(line)) {
        progress.update(reader.consumed());
        if (line.tooLong) {
            problem(path, line.number,
                    MessageTexts::logToolLineTooLong().arg(LineReader::kMaxLine));
            continue;
        }
        if (!line.endedByLf) {
            problem(path, line.number, MessageTexts::logToolTornTail());
            continue;
        }
        if (!line.endedByCrLf) {
            problem(path, line.number, MessageTexts::logToolLfOnly());
        }
        const RecordParser::Outcome outcome = RecordParser::parse(line.bytes, record);
        if (outcome.problem != RecordParser::Problem::None) {
            problem(path, line.number, RecordParser::describe(outcome, line.bytes));
            continue;
        }
        for (int i = 0; i < record.fieldCount; ++i) {
            const RecordParser::Field& field = record.fields[static_cast<std::size_t>(i)];
            const char a = field.code[0];
            const char b = field.code[1];
            if ((a == 'N' && b == 'Q') || (a == 'U' && b == 'O')) {
                checkBarcode(path, line.number, record.stamp.station, field.code, field.value);
            } else if (a == 'C' && (b == 'F' || b == 'O')) {
                checkDate(path, line.number, record.stamp.station, field.code, field.value);
            }
        }
    }
    if (!reader.error().isEmpty()) {
        error = reader.error();
        return false;
    }
    return true;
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
    const quint32 key =
        quint32(quint8(station[0])) << 16 | quint32(quint8(station[1])) << 8 | quint8(station[2]);
    StationDates& dates = m_dates[key];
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

// Each entry: a line "# <date and time> <log file name> <offset> <length>", the torn bytes,
// CR LF. The torn bytes hold no line feed (they followed the log's last one).
bool Checker::checkTornSideFile(const QString& path, QString& error)
{
    LineReader reader;
    if (!reader.open(path)) {
        error = reader.error();
        return false;
    }
    LineReader::Line line;
    while (reader.next(line)) {
        const qint64 headerLine = line.number;
        const QString header = text(line.bytes);
        const QStringList words = header.split(u' ', Qt::SkipEmptyParts);
        bool offsetOk = false;
        bool lengthOk = false;
        const qint64 offset =
            words.size() >= 5 ? words.at(words.size() - 2).toLongLong(&offsetOk) : 0;
        const qint64 length = words.size() >= 5 ? words.last().toLongLong(&lengthOk) : 0;
        if (!header.startsWith(u"# "_s) || !offsetOk || !lengthOk || !line.endedByLf) {
            problem(path, headerLine, MessageTexts::logToolBadTornEntry());
            continue;
        }
        if (!reader.next(line)) {
            problem(path, headerLine, MessageTexts::logToolBadTornEntry());
            break;
        }
        // A tail that ended in CR loses it to the reader's CR LF.
        const qint64 got = line.bytes.size() + (line.endedByCrLf ? 1 : 0);
        if (!line.endedByCrLf || (got != length && got - 1 != length)) {
            problem(path, line.number, MessageTexts::logToolBadTornEntry());
            continue;
        }
        const QString logName = words.at(words.size() - 3);
        const QString when = words.mid(1, words.size() - 4).join(u' ');
        problem(path, headerLine,
                MessageTexts::logToolTornEntry().arg(logName, QString::number(offset),
                                                     QString::number(length), when));
    }
    if (!reader.error().isEmpty()) {
        error = reader.error();
        return false;
    }
    return true;
}
