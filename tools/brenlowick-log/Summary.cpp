/*
 * Gathers the summary report from one or more log inputs and writes it as text, JSON, CSV or an
 * HTML page with SVG charts. read hands each input to the checker, whose callback gets every line
 * with its parsed record, if any; readRecord counts records by day and station, by hour and by
 * station, and looks for stamps going backwards or into the future, items checked out twice to one
 * patron, patrons added twice and checkouts to blocked patrons. Lines and checkouts are kept only
 * as hashes and positions in two PositionTables, and a hash match is confirmed by reading the
 * earlier line again from its input or its copy. The report methods read only what the reads
 * gathered, so they come after the last read.
 */
#include "Summary.h"

#include "LineReader.h"
#include "OneTimeInput.h"
#include "Output.h"
#include "core/log/BlockList.h"
#include "core/log/RecordParser.h"
#include "core/platform/Cp1252.h"
#include "core/platform/MessageTexts.h"

#include <QDate>
#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Station names, items and patrons are shown through this Cp1252 decoding in every report format.
QString decoded(QByteArrayView bytes)
{
    return Cp1252::decode(bytes.toByteArray());
}

// The index of kind in Summary::kKinds, compared byte for byte, or -1 when it is none of them.
int kindIndex(QByteArrayView kind)
{
    for (std::size_t i = 0; i < Summary::kKinds.size(); ++i) {
        if (kind == QByteArrayView(Summary::kKinds[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

template <std::size_t N>
qint64 total(const std::array<qint64, N>& counts)
{
    qint64 sum = 0;
    for (qint64 c : counts) {
        sum += c;
    }
    return sum;
}

// Reads a day packed as year * 10000 + month * 100 + day, as readRecord packs it: year Y, month 3,
// day 7 is Y0307 and shows as Y-03-07.
QString dayText(int day)
{
    return u"%1-%2-%3"_s.arg(day / 10000, 4, 10, QChar(u'0'))
        .arg(day / 100 % 100, 2, 10, QChar(u'0'))
        .arg(day % 100, 2, 10, QChar(u'0'));
}

// A row of a text table of counts: day, station, one column per kind, the total.
template <std::size_t N>
QString countsRow(const QString& day, const QString& station, const std::array<qint64, N>& c)
{
    // The widths, 12 for the day, 8 for the station, 8 for each count and 9 for the total, match
    // countsHeader, so the columns line up as long as no value is wider than its column.
    QString row = day.leftJustified(12) + station.leftJustified(8);
    for (qint64 n : c) {
        row += QString::number(n).rightJustified(8);
    }
    return row + QString::number(total(c)).rightJustified(9) + u'\n';
}

template <std::size_t N>
QString countsHeader(const std::array<const char*, N>& kinds)
{
    QString header = u"day"_s.leftJustified(12) + u"station"_s.leftJustified(8);
    for (const char* kind : kinds) {
        header += QString::fromLatin1(kind).rightJustified(8);
    }
    return header + u"total"_s.rightJustified(9) + u'\n';
}

QString escaped(const QString& plain)
{
    return plain.toHtmlEscaped();
}

// A field holding a comma, a double quote or a line feed is quoted with each inner quote doubled:
// a"b becomes "a""b".
QByteArray csvField(const QString& field)
{
    QByteArray bytes = field.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n')) {
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

} // namespace

// Two hashes of the same bytes under different seeds make a line's 128-bit identity for merge: the
// first half keys the shared-line counts and the second confirms a match.
LineHash hashLine(QByteArrayView line)
{
    return {static_cast<quint64>(qHash(line, std::size_t(0x9E3779B97F4A7C15ULL))),
            static_cast<quint64>(qHash(line, std::size_t(0xC2B2AE3D27D4EB4FULL)))};
}

// Each 16-byte piece is folded with the running hash into one 64-bit value; an empty view skips
// the loop and hashes its length alone.
quint64 hashBytes(QByteArrayView bytes)
{
    // Sixteen bytes at a time, each pair of words folded in by a 64 x 64 -> 128-bit product
    // (quicker than Qt's hash of bytes, which summary paid for on every line).
    constexpr quint64 kSeed = 0xA0761D6478BD642FULL;
    constexpr quint64 kOdd = 0xE7037ED1A0B428DBULL;
    __extension__ using Wide = unsigned __int128; // GCC's and Clang's, on 64-bit targets
    const auto fold = [](quint64 a, quint64 b) {
        const Wide product = static_cast<Wide>(a) * b;
        return static_cast<quint64>(product) ^ static_cast<quint64>(product >> 64);
    };
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    quint64 hash = kSeed ^ static_cast<quint64>(left);
    while (left > 0) {
        std::array<quint64, 2> words{};
        // The last piece, shorter than 16 bytes, is copied into zeroed words: a 20-byte view folds
        // bytes 0 to 15, then bytes 16 to 19 followed by twelve zero bytes.
        std::memcpy(words.data(), at, static_cast<std::size_t>(std::min<qsizetype>(left, 16)));
        hash = fold(words[0] ^ kOdd, words[1] ^ hash);
        at += 16;
        left -= 16;
    }
    // The length enters both at the start and here, so views that differ only by trailing zero
    // bytes, padded alike, still hash apart.
    return fold(hash ^ kSeed, kOdd ^ static_cast<quint64>(bytes.size()));
}

namespace {

// Numbers as a reader reads them: 1,097,103.
QString grouped(qint64 n)
{
    // Built once, in English (United States), so the grouping does not follow the system's locale.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(n);
}

// A short form for a chart's labels: 950, 12,345, 1.2M.
QString compact(qint64 n)
{
    if (n < 1000000) {
        return grouped(n);
    }
    // From a million on, in millions: one decimal below ten million (1,234,567 gives 1.2M) and
    // none from there (12,345,678 gives 12M).
    return QString::number(static_cast<double>(n) / 1e6, 'f', n < 10000000 ? 1 : 0) + u'M';
}

QDate dateOf(int day)
{
    // Same packing as dayText; a packed value that is no real date gives an invalid QDate.
    return QDate(day / 10000, day / 100 % 100, day % 100);
}

// The kinds' colours and names in the charts.
constexpr std::array<const char*, 5> kColours = {"#1f77b4", "#2ca02c", "#ff7f0e", "#9467bd",
                                                 "#d62728"};
// Index i here, in kColours and in Summary::kKinds names the same kind; the legend and the totals
// table pair them by index.
constexpr std::array<const char*, 5> kKindNames = {"checkout", "check-in", "renewal",
                                                   "reserve checkout", "new patron"};

// A chart of stacked bars, one per column, in a box kWidth wide: the y axis with ticks at round
// numbers, each bar's parts in the kinds' colours, and the legend with each kind's total.
class BarChart {
public:
    // The plot spans x from kLeft to kWidth - kRight (70 to 990) and y from kTop to kTop +
    // kPlotHeight (24 to 244) in SVG user units; the caller adds labels and the legend below it.
    static constexpr int kWidth = 1000;
    static constexpr int kLeft = 70;
    static constexpr int kRight = 10;
    static constexpr int kTop = 24;
    static constexpr int kPlotHeight = 220;

    BarChart(const std::vector<Summary::Counts>& columns, const QString& unit)
        : m_columns(columns)
        , m_unit(unit)
    {
        // Starts at 1, so a chart whose columns are all zero still gets a top of 1 and y() never
        // divides by zero.
        qint64 highest = 1;
        for (const Summary::Counts& c : columns) {
            qint64 sum = 0;
            for (qint64 n : c) {
                sum += n;
            }
            highest = std::max(highest, sum);
        }
        // A round step, 1, 2 or 5 times a power of ten, for at most eight ticks.
        qint64 step = 1;
        // A highest sum of 1,097 passes steps 1 and 10 (more than 40 of each); at 100 it needs
        // between 8 and 16 steps, so the step doubles to 200 and m_top becomes 1,200, with seven
        // ticks from 0.
        for (;;) {
            if (highest <= step * 8) {
                break;
            }
            if (highest <= step * 16) {
                step *= 2;
                break;
            }
            if (highest <= step * 40) {
                step *= 5;
                break;
            }
            step *= 10;
        }
        m_step = step;
        m_top = (highest + step - 1) / step * step;
    }

    double columnWidth() const
    {
        // The 920 units between the margins are shared evenly, with at least one column assumed so
        // that an empty chart does not divide by zero; 24 hours give 38.33 units each.
        return double(kWidth - kLeft - kRight) / double(std::max<std::size_t>(m_columns.size(), 1));
    }
    double x(std::size_t column) const { return kLeft + columnWidth() * double(column); }
    double y(qint64 value) const
    {
        // Value 0 lies on the axis at 244 and m_top at 24, linearly between: half of m_top is at
        // 134.
        return kTop + kPlotHeight - kPlotHeight * double(value) / double(m_top);
    }
    int axisBottom() const { return kTop + kPlotHeight; }

    // The axes, the ticks and the bars; labels of the x axis are the caller's.
    QString draw(bool labelTotals) const
    {
        QString out;
        out +=
            u"<text x=\"%1\" y=\"%2\" class=\"unit\">%3</text>\n"_s.arg(kLeft).arg(kTop - 10).arg(
                m_unit.toHtmlEscaped());
        for (qint64 tick = 0; tick <= m_top; tick += m_step) {
            const double at = y(tick);
            out += u"<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" class=\"grid\"/>"
                   u"<text x=\"%4\" y=\"%5\" text-anchor=\"end\">%6</text>\n"_s.arg(kLeft)
                       .arg(at, 0, 'f', 1)
                       .arg(kWidth - kRight)
                       .arg(kLeft - 6)
                       .arg(at + 4, 0, 'f', 1)
                       .arg(grouped(tick));
        }
        out += u"<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" class=\"axis\"/>\n"_s.arg(kLeft)
                   .arg(kTop)
                   .arg(axisBottom());
        const double width = columnWidth();
        // 15% of a column is left between bars; under 6 units, that is over 153 columns such as a
        // year of days, the bars touch.
        const double gap = width >= 6 ? width * 0.15 : 0;
        for (std::size_t column = 0; column < m_columns.size(); ++column) {
            const Summary::Counts& c = m_columns[column];
            qint64 below = 0;
            // Kinds are stacked from the bottom in index order, below being the running sum; zero
            // counts draw nothing, and each rectangle's title gives its kind and count.
            for (std::size_t kind = 0; kind < c.size(); ++kind) {
                if (c[kind] == 0) {
                    continue;
                }
                const double top = y(below + c[kind]);
                const double bottom = y(below);
                out += u"<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"><title>%6 "
                       u"%7</title></rect>\n"_s.arg(x(column) + gap / 2, 0, 'f', 2)
                           .arg(top, 0, 'f', 2)
                           .arg(width - gap, 0, 'f', 2)
                           .arg(bottom - top, 0, 'f', 2)
                           .arg(QString::fromLatin1(kColours[kind]),
                                QString::fromLatin1(Summary::kKinds[kind]), grouped(c[kind]));
                below += c[kind];
            }
            // The total is written 3 units above the bar in compact form, and only for bars that
            // have records.
            if (labelTotals && below > 0) {
                out +=
                    u"<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" class=\"total\">%3</text>\n"_s
                        .arg(x(column) + width / 2, 0, 'f', 1)
                        .arg(y(below) - 3, 0, 'f', 1)
                        .arg(compact(below));
            }
        }
        out += u"<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" class=\"axis\"/>\n"_s.arg(kLeft)
                   .arg(axisBottom())
                   .arg(kWidth - kRight);
        return out;
    }

    // The legend under the chart: each kind's colour, name and total.
    static QString legend(const Summary::Counts& totals, int top)
    {
        QString out;
        for (std::size_t i = 0; i < totals.size(); ++i) {
            // Each kind's entry sits 185 units right of the one before, all on one row beginning
            // at the plot's left edge.
            const int left = kLeft + static_cast<int>(i) * 185;
            out += u"<rect x=\"%1\" y=\"%2\" width=\"12\" height=\"12\" fill=\"%3\"/>"
                   u"<text x=\"%4\" y=\"%5\">%6 %7: %8</text>\n"_s.arg(left)
                       .arg(top)
                       .arg(QString::fromLatin1(kColours[i]))
                       .arg(left + 16)
                       .arg(top + 11)
                       .arg(QString::fromLatin1(Summary::kKinds[i]),
                            QString::fromLatin1(kKindNames[i]), grouped(totals[i]));
        }
        return out;
    }

    // The viewBox is kWidth by height, and the width attribute fixes the chart at 1000 pixels
    // unless the style sheet's max-width scales it down.
    static QString svg(const QString& body, int height, const QString& title)
    {
        return u"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" width=\"%1\" "
               u"role=\"img\" aria-label=\"%3\">\n"_s.arg(kWidth)
                   .arg(height)
                   .arg(title.toHtmlEscaped()) +
               body + u"</svg>\n"_s;
    }

private:
    // A reference: the vector given to the constructor must outlive the chart, as the local
    // columns in htmlDayChart and htmlHourChart do.
    const std::vector<Summary::Counts>& m_columns;
    QString m_unit;
    qint64 m_step = 1;
    qint64 m_top = 1;
};

} // namespace

// The checker's report callback drops every report: the summary counts the lines it finds wrong
// through problemLines instead of listing them.
Summary::Summary(qint64 nowKey, BytesHasher hasher)
    : m_nowKey(nowKey)
    , m_checker({}, [](const QString&, qint64, const QString&) {})
    , m_hash(hasher)
{
}

// Reads the key as day * 1,000,000 plus the time of day as hhmmss: a time part of 134502 shows as
// 13:45:02 after the day.
QString Summary::stampText(qint64 key)
{
    const qint64 day = key / 1000000;
    const qint64 time = key % 1000000;
    return dayText(static_cast<int>(day)) + u" %1:%2:%3"_s.arg(time / 10000, 2, 10, QChar(u'0'))
                                                .arg(time / 100 % 100, 2, 10, QChar(u'0'))
                                                .arg(time % 100, 2, 10, QChar(u'0'));
}

// Not owned: the list is read for every later record and by every report, so it must live as long
// as the summary; null leaves the blocked section out.
void Summary::setBlocks(const BlockList* blocks, const QString& listPath)
{
    m_blocks = blocks;
    m_blocksPath = listPath;
}

// Called only while an input is being read, since the checkout's file is taken to be the last one
// appended to m_files.
void Summary::countBlocked(const QByteArray& station, int day, qint64 line, QByteArrayView kind,
                           QByteArrayView item, QByteArrayView patron)
{
    const QString barcode = decoded(patron);
    // A barcode for which reasonFor gives no value is not blocked and is neither counted nor
    // listed.
    std::optional<QString> reason = m_blocks->reasonFor(barcode);
    if (!reason) {
        return;
    }
    // Column 0 for the kind named by kCheckoutKinds[0], column 1 for any other; readRecord calls
    // this only for the two checkout kinds.
    ++m_blockedCounts[{day, station}][kind == QByteArrayView(kCheckoutKinds[0]) ? 0 : 1];
    m_blocked.append({static_cast<int>(m_files.size()) - 1, line, QString::fromLatin1(kind),
                      barcode, decoded(item), std::move(*reason)});
}

QString Summary::blockedHeading() const
{
    return MessageTexts::logToolBlockedHeading().arg(m_blocksPath,
                                                     QString::number(m_blocks->size()));
}

// Each blocked column summed over every day and station row; kindTotals does the same for the
// record counts.
Summary::CheckoutCounts Summary::blockedTotals() const
{
    CheckoutCounts all{};
    for (const auto& [key, c] : m_blockedCounts) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] += c[i];
        }
    }
    return all;
}

Summary::Counts Summary::kindTotals() const
{
    Counts all{};
    for (const auto& [key, c] : m_counts) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] += c[i];
        }
    }
    return all;
}

QString Summary::blockedText(const BlockedCheckout& checkout)
{
    return checkout.reason.isEmpty()
               ? MessageTexts::logToolBlockedCheckout().arg(checkout.item, checkout.patron)
               : MessageTexts::logToolBlockedCheckoutWithReason().arg(
                     checkout.item, checkout.patron, checkout.reason);
}

// The station's count grows with every warning, listed or not; per input and kind only the first
// kMaxListed are listed, the rest only counted, and false tells the caller to write no line.
bool Summary::countWarning(WarningKind kind, Station* station)
{
    if (station) {
        ++station->warnings;
    }
    WarningCounts& counts = m_warningCounts.back();
    const auto k = static_cast<std::size_t>(kind);
    if (counts.listed[k] < kMaxListed) {
        ++counts.listed[k];
        return true;
    }
    ++counts.more[k];
    return false;
}

// Warnings are appended during the read of their input, so m_warnings stays grouped by file in
// input order, which warningLines relies on.
void Summary::warn(qint64 line, const QString& warning)
{
    m_warnings.append({static_cast<int>(m_files.size()) - 1, line, warning});
}

QString Summary::where(const Place& place) const
{
    return m_files.at(place.file) + u':' + QString::number(place.line);
}

QString Summary::warningLine(const Warning& warning) const
{
    return m_files.at(warning.file) + u':' + QString::number(warning.line) + u": "_s + warning.text;
}

// kinds[k] is the run message for the warning kind that countWarning counts at index k, so its
// order must follow WarningKind's.
QStringList Summary::moreWarnings(int file) const
{
    const std::array<QString, kWarningKinds> kinds = {
        MessageTexts::logToolDuplicateRun(), MessageTexts::logToolBackwardsRun(),
        MessageTexts::logToolInFutureRun(), MessageTexts::logToolCheckedOutTwiceRun(),
        MessageTexts::logToolRegisteredTwiceRun()};
    QStringList runs;
    const WarningCounts& counts = m_warningCounts[static_cast<std::size_t>(file)];
    for (std::size_t k = 0; k < kWarningKinds; ++k) {
        if (counts.more[k] > 0) {
            runs.append(MessageTexts::logToolMoreWarnings().arg(grouped(counts.more[k]), kinds[k],
                                                                m_files.at(file)));
        }
    }
    return runs;
}

// One pass over m_warnings, taking each input's listed warnings and then its counted-only runs
// before going on to the next input.
QStringList Summary::warningLines() const
{
    QStringList lines;
    qsizetype next = 0;
    for (int file = 0; file < m_files.size(); ++file) {
        while (next < m_warnings.size() && m_warnings.at(next).file == file) {
            lines.append(warningLine(m_warnings.at(next++)));
        }
        lines += moreWarnings(file);
    }
    return lines;
}

QStringList Summary::blockedLines() const
{
    QStringList lines;
    for (const BlockedCheckout& b : m_blocked) {
        lines.append(m_files.at(b.file) + u':' + QString::number(b.line) + u": "_s +
                     blockedText(b));
    }
    return lines;
}

// Inputs are numbered in the order read; m_files, m_readPaths, m_again, m_warningCounts and
// m_lineMarks each grow by one entry here, so that one index serves them all. The next input's
// positions start at this one's base plus its last line's offset plus one: a last line at offset
// 5,000 in an input based at 0 puts the next base at 5,001, and an empty input leaves the base as
// it was.
bool Summary::read(const QString& path, QString& error)
{
    // A repeat is confirmed by reading the earlier line again: an input that can be read only
    // once is read from a copy.
    QString readPath = path;
    QString copyError;
    if (auto copy = copyOfOneTimeInput(path, copyError)) {
        readPath = copy->fileName();
        m_copies.push_back(std::move(copy));
    } else if (!copyError.isEmpty()) {
        error = copyError;
        return false;
    }
    m_files.append(path);
    m_readPaths.push_back(readPath);
    m_again.emplace_back();
    m_warningCounts.emplace_back();
    m_lineMarks.emplace_back();
    const qint64 problemLinesBefore = m_checker.problemLines();
    qint64 lastOffset = -1;
    const auto visit = [&](const LineReader::Line& line, const RecordParser::Record* whole) {
        if ((line.number - 1) % kLineMark == 0) {
            m_lineMarks.back().push_back(line.offset);
        }
        lastOffset = line.offset;
        if (!line.tooLong) {
            // Every line that is not too long is remembered, record or not; a repeat is warned
            // about only while countWarning still lists that kind.
            const std::optional<qint64> seen = seenBefore(line);
            if (seen && countWarning(WarningKind::Duplicate,
                                     whole ? stationState(whole->stamp.station).info : nullptr)) {
                // Only a listed warning looks up the earlier line's number, since that needs a
                // read of its input.
                const Place earlier = placeAt(*seen);
                warn(line.number, MessageTexts::logToolDuplicateLine().arg(
                                      m_files.at(earlier.file), QString::number(earlier.line)));
            }
        }
        if (whole) {
            readRecord(line, *whole);
        }
    };
    // The lines check reports are the lines not read as records.
    const bool read = m_checker.checkFile(path, error, visit, readPath);
    m_notRecords += m_checker.problemLines() - problemLinesBefore;
    // The next input's positions come after every line start of this one.
    m_starts.push_back(m_starts.back() + lastOffset + 1);
    return read;
}

// The earlier position when a line with the same hash bits holds the same bytes; otherwise this
// line's position is stored, unless it is beyond kMaxPosition, in which case later lines never
// find it. A repeat adds no entry, so every later copy names the first.
std::optional<qint64> Summary::seenBefore(const LineReader::Line& line)
{
    const quint64 hash = m_hash(line.bytes);
    const PositionTable::Slot seen =
        m_lines.find(hash, [&](qint64 position) { return holds(position, line.bytes); });
    if (seen.found) {
        return seen.position;
    }
    const qint64 position = positionOf(line.offset);
    if (position <= PositionTable::kMaxPosition) {
        m_lines.insert(hash, position);
    }
    return std::nullopt;
}

// The last input whose start is at or before the position: with starts 0, 5,001 and 9,000,
// position 6,000 is input 1 at offset 999.
std::pair<int, qint64> Summary::inputAt(qint64 position) const
{
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), position);
    const auto input = std::distance(m_starts.begin(), after) - 1;
    return {static_cast<int>(input), position - m_starts[static_cast<std::size_t>(input)]};
}

// From the last line mark at or before the offset, the input is read forward to the offset; the
// line number is 0 when the offset is not a line start there or the input cannot be opened again.
Summary::Place Summary::placeAt(qint64 position)
{
    const auto [file, offset] = inputAt(position);
    const std::vector<qint64>& marks = m_lineMarks[static_cast<std::size_t>(file)];
    const auto mark =
        std::distance(marks.begin(), std::upper_bound(marks.begin(), marks.end(), offset)) - 1;
    LineReader reader;
    if (mark < 0 || !reader.open(m_readPaths[static_cast<std::size_t>(file)],
                                 marks[static_cast<std::size_t>(mark)], -1, mark * kLineMark)) {
        return {file, 0};
    }
    LineReader::Line line;
    while (reader.next(line) && line.offset < offset) {
    }
    return {file, line.offset == offset ? line.number : 0};
}

QFile* Summary::inputAgain(int file)
{
    std::unique_ptr<QFile>& again = m_again[static_cast<std::size_t>(file)];
    if (!again) {
        again = std::make_unique<QFile>(m_readPaths[static_cast<std::size_t>(file)]);
        // Unbuffered: each confirmation reads one line, not a buffer's worth.
        again->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A failed open is not tried again: the QFile stays, closed, and every later call gives null.
    return again->isOpen() ? again.get() : nullptr;
}

// A piece that lies within one block of kReadBlock bytes comes from a small cache of kReadBlocks
// slots, chosen by block index modulo kReadBlocks; a piece crossing a block boundary is read
// directly into m_readLong. Either way the view holds only until the next call, and near the
// file's end it is shorter than length.
QByteArrayView Summary::readAgain(qint64 position, qsizetype length)
{
    const auto [file, offset] = inputAt(position);
    const qint64 index = offset / kReadBlock;
    // Whether the piece's last byte, offset + length - 1, falls in the block of its first byte.
    if ((offset + length - 1) / kReadBlock == index) {
        ReadBlock& block = m_readBlocks[static_cast<std::size_t>(index % kReadBlocks)];
        const qint64 from = offset - index * kReadBlock;
        // A block read at the end of a file that has grown since is read again.
        if (block.file != file || block.index != index || block.bytes.size() < from + length) {
            // Marked empty first, so that after a failed seek the slot matches no block.
            block.file = -1;
            QFile* again = inputAgain(file);
            if (!again || !again->seek(index * kReadBlock)) {
                return {};
            }
            block.bytes = again->read(kReadBlock);
            block.file = file;
            block.index = index;
        }
        // A start beyond the bytes read gives an empty view, and a piece past the file's end is
        // cut to what is there.
        return QByteArrayView(block.bytes)
            .sliced(std::min<qsizetype>(from, block.bytes.size()))
            .first(std::min<qsizetype>(length, std::max<qsizetype>(block.bytes.size() - from, 0)));
    }
    QFile* again = inputAgain(file);
    if (!again || !again->seek(offset)) {
        return {};
    }
    m_readLong = again->read(length);
    return m_readLong;
}

bool Summary::holds(qint64 position, QByteArrayView bytes)
{
    // The same bytes, and the earlier line ends where this one does.
    const QByteArrayView earlier = readAgain(position, bytes.size() + 1);
    // One byte past the line is read: the earlier line matches when it starts with these bytes and
    // that byte is CR or LF or missing at the file's end, so abc does not match an earlier abcd.
    return earlier.startsWith(bytes) &&
           (earlier.size() == bytes.size() || earlier.back() == '\r' || earlier.back() == '\n');
}

// The patron of the checkout recorded at this position, but only when the line there is a whole
// record whose item field equals item, since a hash match alone may belong to another item.
std::optional<QByteArray> Summary::checkoutPatronAt(qint64 position, QByteArrayView item)
{
    // A record is short: a first read of 256 bytes, more only for a longer line.
    QByteArrayView bytes;
    qsizetype end = -1;
    // Reads of 256, 1,024, 4,096 bytes and so on, until one holds a line end, a shorter read shows
    // the file's end, or the length has passed kMaxLine.
    for (qsizetype length = 256; end < 0; length *= 4) {
        bytes = readAgain(position, length);
        const qsizetype cr = bytes.indexOf('\r');
        const qsizetype lf = bytes.indexOf('\n');
        end = cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
        if (bytes.size() < length || length > LineReader::kMaxLine) {
            break; // the file's end
        }
    }
    RecordParser::Record record;
    const QByteArrayView line = bytes.first(end < 0 ? bytes.size() : end);
    if (RecordParser::parse(line, record).problem != RecordParser::Problem::None ||
        record.value("NQ") != item) {
        return std::nullopt;
    }
    return record.value("UO").toByteArray();
}

Summary::StationState& Summary::stationState(QByteArrayView station)
{
    // Through unsigned arithmetic a byte below '0' wraps to a large number, so digit(i) < 10 holds
    // for 0 to 9 alone; "042" goes to slot 42 with no map lookup, and other names go to
    // m_otherStations.
    const auto digit = [&](qsizetype i) { return static_cast<unsigned>(station[i] - '0'); };
    StationState* state = nullptr;
    if (station.size() == 3 && digit(0) < 10 && digit(1) < 10 && digit(2) < 10) {
        state = &m_numberedStations[digit(0) * 100 + digit(1) * 10 + digit(2)];
    } else {
        state = &m_otherStations[station.toByteArray()];
    }
    // The first use of a state sets its name and looks up its Station in m_stations once; later
    // calls reuse the pointer.
    if (!state->info) {
        state->name = station.toByteArray();
        state->info = &m_stations[state->name];
    }
    return *state;
}

void Summary::readRecord(const LineReader::Line& line, const RecordParser::Record& record)
{
    const int file = static_cast<int>(m_files.size()) - 1;
    const RecordParser::Stamp& stamp = record.stamp;
    const qint64 key = stamp.key();
    StationState& station = stationState(stamp.station);
    const int kind = kindIndex(record.kind);
    const int day = stamp.year * 10000 + stamp.month * 100 + stamp.day;
    // The count row is looked up again only when the station's day changes, so records of one
    // station in day order cost one lookup per day.
    if (!station.counts || station.day != day) {
        station.day = day;
        station.counts = &m_counts[{day, station.name}];
    }
    ++(*station.counts)[static_cast<std::size_t>(kind)];
    ++m_perHour[static_cast<std::size_t>(stamp.hour)][static_cast<std::size_t>(kind)];
    Station& info = *station.info;
    info.first = info.records == 0 ? key : std::min(info.first, key);
    info.last = info.records == 0 ? key : std::max(info.last, key);
    ++info.records;

    // The order of one log is the order written: the previous stamp is that of the same input.
    if (station.previousFile == file && key < station.previousKey &&
        countWarning(WarningKind::Backwards, &info)) {
        warn(line.number,
             MessageTexts::logToolBackwards().arg(decoded(stamp.station), stampText(key),
                                                  stampText(station.previousKey),
                                                  QString::number(station.previousLine)));
    }
    // The previous stamp is kept for every record, warned or not, so each record in a backward run
    // is compared with the one just before it, and only within the same input.
    station.previousFile = file;
    station.previousKey = key;
    station.previousLine = line.number;
    // A record stamped after m_nowKey, given to the constructor, is in the future.
    if (key > m_nowKey && countWarning(WarningKind::InFuture, &info)) {
        warn(line.number, MessageTexts::logToolInFuture().arg(stampText(key)));
    }

    const std::optional<RecordKind> recordKind = recordKindFromCode(record.kind);
    if (recordKind == RecordKind::Checkout || recordKind == RecordKind::ReserveCheckout) {
        const QByteArrayView item = record.value("NQ");
        const QByteArrayView patron = record.value("UO");
        if (m_blocks) {
            countBlocked(station.name, day, line.number, record.kind, item, patron);
        }
        // m_checkedOut holds, for each item, the position of its latest checkout with no check-in
        // since; the find reads that line again and keeps it only when its item matches, noting
        // meanwhile whether the patron matches.
        const quint64 hash = m_hash(item);
        bool samePatron = false;
        const PositionTable::Slot out = m_checkedOut.find(hash, [&](qint64 position) {
            const std::optional<QByteArray> earlier = checkoutPatronAt(position, item);
            samePatron = earlier && *earlier == patron;
            return earlier.has_value();
        });
        // A second checkout of an item is warned about only when it goes to the same patron; a
        // checkout to another patron only moves the entry.
        if (out.found && samePatron && countWarning(WarningKind::CheckedOutTwice, &info)) {
            const Place earlier = placeAt(out.position);
            warn(line.number, MessageTexts::logToolCheckedOutTwice().arg(
                                  decoded(item), decoded(patron), m_files.at(earlier.file),
                                  QString::number(earlier.line)));
        }
        // Found or new, the item's entry now points at this checkout, so the next checkout is
        // compared with it; past kMaxPosition nothing is stored.
        if (out.found) {
            m_checkedOut.replace(out, positionOf(line.offset));
        } else if (positionOf(line.offset) <= PositionTable::kMaxPosition) {
            m_checkedOut.insert(hash, positionOf(line.offset));
        }
    } else if (recordKind == RecordKind::Checkin) {
        const QByteArrayView item = record.value("NQ");
        // Any checkout line of this item matches, whatever its patron, and its entry goes, so that
        // the next checkout is not a repeat.
        const PositionTable::Slot out = m_checkedOut.find(m_hash(item), [&](qint64 position) {
            return checkoutPatronAt(position, item).has_value();
        });
        if (out.found) {
            m_checkedOut.erase(out);
        }
    } else if (recordKind == RecordKind::AddPatron) {
        // The first registration of a barcode is kept; every later one is warned about against it
        // and stored nowhere.
        const QByteArray patron = record.value("UO").toByteArray();
        auto first = m_registered.constFind(patron);
        if (first != m_registered.constEnd()) {
            if (countWarning(WarningKind::RegisteredTwice, &info)) {
                warn(line.number,
                     MessageTexts::logToolRegisteredTwice().arg(
                         decoded(patron), m_files.at(first->file), QString::number(first->line)));
            }
        } else {
            m_registered.insert(patron, {file, line.number});
        }
    }
}

QString Summary::text() const
{
    QString out = MessageTexts::logToolCountsHeading() + u'\n';
    out += countsHeader(kKinds);
    for (const auto& [key, c] : m_counts) {
        out += countsRow(dayText(key.first), decoded(key.second), c);
    }
    out += countsRow(u"total"_s, QString(), kindTotals());

    out += u'\n' + MessageTexts::logToolStationsHeading() + u'\n';
    out += u"station"_s.leftJustified(8) + u"records"_s.rightJustified(9) + u"  "_s +
           u"first"_s.leftJustified(21) + u"last\n"_s;
    for (const auto& [station, info] : m_stations) {
        if (info.records == 0) {
            continue; // a station only named by a warning
        }
        out += decoded(station).leftJustified(8) + QString::number(info.records).rightJustified(9) +
               u"  "_s + stampText(info.first).leftJustified(21) + stampText(info.last) + u'\n';
    }
    out += u'\n' + MessageTexts::logToolNotRecords().arg(m_notRecords) + u'\n';
    if (m_blocks) {
        out += u'\n' + blockedHeading() + u'\n' + MessageTexts::logToolBlockedNote() + u'\n' +
               countsHeader(kCheckoutKinds);
        for (const auto& [key, c] : m_blockedCounts) {
            out += countsRow(dayText(key.first), decoded(key.second), c);
        }
        out += countsRow(u"total"_s, QString(), blockedTotals());
        if (m_blocked.isEmpty()) {
            out += MessageTexts::logToolNoWarnings() + u'\n';
        }
        for (const QString& line : blockedLines()) {
            out += line + u'\n';
        }
    }
    out += u'\n' + MessageTexts::logToolWarningsHeading() + u'\n';
    const QStringList warnings = warningLines();
    if (warnings.isEmpty()) {
        out += MessageTexts::logToolNoWarnings() + u'\n';
    }
    for (const QString& line : warnings) {
        out += line + u'\n';
    }
    out.chop(1);
    return out;
}

// The same sections as text() plus the per-hour counts, as one indented JSON object; moreWarnings
// appears only when some input has counted-only warnings, and blocked only with a list.
QByteArray Summary::json() const
{
    QJsonArray countRows;
    for (const auto& [key, c] : m_counts) {
        QJsonObject row{{u"day"_s, dayText(key.first)},
                        {u"station"_s, decoded(key.second)},
                        {u"total"_s, total(c)}};
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            row.insert(QString::fromLatin1(kKinds[i]), c[i]);
        }
        countRows.append(row);
    }
    QJsonArray stationRows;
    for (const auto& [station, info] : m_stations) {
        if (info.records > 0) {
            stationRows.append(QJsonObject{{u"station"_s, decoded(station)},
                                           {u"records"_s, info.records},
                                           {u"first"_s, stampText(info.first)},
                                           {u"last"_s, stampText(info.last)}});
        }
    }
    QJsonArray hours;
    for (std::size_t hour = 0; hour < m_perHour.size(); ++hour) {
        QJsonObject row{{u"hour"_s, static_cast<int>(hour)}};
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            row.insert(QString::fromLatin1(kKinds[i]), m_perHour[hour][i]);
        }
        hours.append(row);
    }
    QJsonArray warningRows;
    for (const Warning& w : m_warnings) {
        warningRows.append(QJsonObject{
            {u"file"_s, m_files.at(w.file)}, {u"line"_s, w.line}, {u"warning"_s, w.text}});
    }
    QJsonObject root{{u"files"_s, QJsonArray::fromStringList(m_files)},
                     {u"counts"_s, countRows},
                     {u"stations"_s, stationRows},
                     {u"perHour"_s, hours},
                     {u"notRecords"_s, m_notRecords},
                     {u"warnings"_s, warningRows}};
    // The warnings past the first of each kind in each input, counted.
    QJsonArray more;
    // One entry for each input and warning kind past kMaxListed, in input order.
    for (int file = 0; file < m_files.size(); ++file) {
        for (const QString& run : moreWarnings(file)) {
            more.append(run);
        }
    }
    if (!more.isEmpty()) {
        root.insert(u"moreWarnings"_s, more);
    }
    if (m_blocks) {
        QJsonArray blockedRows;
        for (const auto& [key, c] : m_blockedCounts) {
            QJsonObject row{{u"day"_s, dayText(key.first)},
                            {u"station"_s, decoded(key.second)},
                            {u"total"_s, total(c)}};
            for (std::size_t i = 0; i < kCheckoutKinds.size(); ++i) {
                row.insert(QString::fromLatin1(kCheckoutKinds[i]), c[i]);
            }
            blockedRows.append(row);
        }
        const CheckoutCounts blockedAll = blockedTotals();
        QJsonArray checkouts;
        for (const BlockedCheckout& b : m_blocked) {
            checkouts.append(QJsonObject{{u"file"_s, m_files.at(b.file)},
                                         {u"line"_s, b.line},
                                         {u"kind"_s, b.kind},
                                         {u"patron"_s, b.patron},
                                         {u"item"_s, b.item},
                                         {u"reason"_s, b.reason}});
        }
        QJsonObject section{{u"list"_s, m_blocksPath},
                            {u"patrons"_s, static_cast<qint64>(m_blocks->size())},
                            {u"counts"_s, blockedRows},
                            {u"total"_s, total(blockedAll)},
                            {u"checkouts"_s, checkouts}};
        for (std::size_t i = 0; i < kCheckoutKinds.size(); ++i) {
            section.insert(QString::fromLatin1(kCheckoutKinds[i]), blockedAll[i]);
        }
        root.insert(u"blocked"_s, section);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Line ends are CR LF; with a block list every row gets the blocked columns, with zeros where that
// day and station had no blocked checkout.
QByteArray Summary::csv() const
{
    QByteArray out = "day,station";
    for (const char* kind : kKinds) {
        out += ',' + QByteArray(kind);
    }
    out += ",total";
    // With a list of blocked patrons, each row also counts the checkouts to them.
    if (m_blocks) {
        for (const char* kind : kCheckoutKinds) {
            out += ",blocked " + QByteArray(kind);
        }
        out += ",blocked total";
    }
    out += "\r\n";
    for (const auto& [key, c] : m_counts) {
        out += csvField(dayText(key.first)) + ',' + csvField(decoded(key.second));
        for (qint64 n : c) {
            out += ',' + QByteArray::number(n);
        }
        out += ',' + QByteArray::number(total(c));
        if (m_blocks) {
            const auto found = m_blockedCounts.find(key);
            const CheckoutCounts b =
                found == m_blockedCounts.end() ? CheckoutCounts{} : found->second;
            for (qint64 n : b) {
                out += ',' + QByteArray::number(n);
            }
            out += ',' + QByteArray::number(total(b));
        }
        out += "\r\n";
    }
    return out;
}

// --- the HTML report: the overview first, the detail last and folded -----------------------

namespace {

// The print rules keep the bars' colours and let no table or chart split across pages.
const QString kStyle = uR"(<style>
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 2em; color: #222; max-width: 1000px; }
h1 { font-size: 1.4em; } h2 { font-size: 1.1em; margin-top: 1.6em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.6em; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
tr.total td { font-weight: bold; }
.files, li, td { overflow-wrap: anywhere; }
.files { color: #555; }
.warnings li { margin: 0.2em 0; }
svg { display: block; max-width: 100%; height: auto; }
svg text { font-size: 11px; fill: #333; }
svg text.total { font-size: 10px; }
svg text.unit { font-style: italic; }
svg .axis { stroke: #888; } svg .grid { stroke: #e4e4e4; }
summary { font-weight: bold; margin-top: 1.6em; cursor: pointer; }
@media print {
  body { margin: 0; max-width: none; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  h2 { break-after: avoid; } table, svg { break-inside: avoid; }
  svg text { fill: #000; }
}
</style>
)"_s;

QString heading(const QString& text)
{
    return u"<h2>"_s + escaped(text) + u"</h2>\n"_s;
}

QString cell(qint64 n)
{
    return u"<td class=\"n\">"_s + grouped(n) + u"</td>"_s;
}

} // namespace

// Sections in order: kind totals, stations, the two charts, the count of lines not read as
// records, blocked checkouts, warnings and the folded detail, all written as UTF-8.
QByteArray Summary::html() const
{
    const QString title = MessageTexts::logToolReportTitle();
    QString out = u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                  u"<meta name=\"viewport\" content=\"width=device-width\">\n<title>"_s +
                  escaped(title) + u"</title>\n"_s + kStyle + u"</head>\n<body>\n"_s;
    out += u"<h1>"_s + escaped(title) + u"</h1>\n<p class=\"files\">"_s +
           escaped(m_files.join(u", "_s)) + u"</p>\n"_s;
    out += htmlKindTotals() + htmlStations() + htmlDayChart() + htmlHourChart();
    out += u"<p>"_s + escaped(MessageTexts::logToolNotRecords().arg(m_notRecords)) + u"</p>\n"_s;
    out += htmlBlocked() + htmlWarnings() + htmlDetail();
    out += u"</body>\n</html>\n"_s;
    return out.toUtf8();
}

QString Summary::htmlKindTotals() const
{
    const Counts all = kindTotals();
    QString out = heading(MessageTexts::logToolTotalsHeading()) +
                  u"<table>\n<tr><th>kind</th><th></th><th>records</th></tr>\n"_s;
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        out += u"<tr><td>"_s + QString::fromLatin1(kKinds[i]) + u"</td><td>"_s +
               QString::fromLatin1(kKindNames[i]) + u"</td>"_s + cell(all[i]) + u"</tr>\n"_s;
    }
    return out + u"<tr class=\"total\"><td>total</td><td></td>"_s + cell(total(all)) +
           u"</tr>\n</table>\n"_s;
}

QString Summary::htmlStations() const
{
    QString out = heading(MessageTexts::logToolStationsHeading()) +
                  u"<table>\n<tr><th>station</th><th>records</th><th>first</th><th>last</th>"
                  u"<th>warnings</th></tr>\n"_s;
    for (const auto& [station, info] : m_stations) {
        if (info.records == 0) {
            continue;
        }
        // Station names are escaped; stamps and numbers hold only digits and separators and go in
        // as they are.
        out += u"<tr><td>"_s + escaped(decoded(station)) + u"</td>"_s + cell(info.records) +
               u"<td>"_s + stampText(info.first) + u"</td><td>"_s + stampText(info.last) +
               u"</td>"_s + cell(info.warnings) + u"</tr>\n"_s;
    }
    return out + u"</table>\n"_s;
}

// Records per day over the whole period, by kind: a bar per day; the x axis marks days, months
// or years as the period asks, with the records of each month or year under its mark.
QString Summary::htmlDayChart() const
{
    if (m_counts.empty()) {
        return QString();
    }
    std::map<int, Counts> perDay;
    for (const auto& [key, c] : m_counts) {
        Counts& day = perDay[key.first];
        for (std::size_t i = 0; i < c.size(); ++i) {
            day[i] += c[i];
        }
    }
    const QDate first = dateOf(perDay.begin()->first);
    const QDate last = dateOf(perDay.rbegin()->first);
    // One column per day from the first to the last, with days without records included as empty
    // bars: a first and last day ten days apart give 11 columns.
    const qint64 days = first.daysTo(last) + 1;
    std::vector<Counts> columns(static_cast<std::size_t>(days));
    for (const auto& [day, c] : perDay) {
        columns[static_cast<std::size_t>(first.daysTo(dateOf(day)))] = c;
    }
    const BarChart chart(columns, u"records per day"_s);
    QString body = chart.draw(days <= 62);
    const int labels = chart.axisBottom() + 16;
    // The marks: each day (a month or less), each month (two years or less), else each year;
    // under a month's or a year's mark, its records.
    const auto mark = [&](qint64 column, const QString& label, qint64 records) {
        const double x = chart.x(static_cast<std::size_t>(column));
        body += u"<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" class=\"axis\"/>"
                u"<text x=\"%4\" y=\"%5\">%6</text>\n"_s.arg(x, 0, 'f', 1)
                    .arg(chart.axisBottom())
                    .arg(chart.axisBottom() + 5)
                    .arg(x + 2, 0, 'f', 1)
                    .arg(labels)
                    .arg(label);
        if (records >= 0) {
            body += u"<text x=\"%1\" y=\"%2\" class=\"total\">%3</text>\n"_s.arg(x + 2, 0, 'f', 1)
                        .arg(labels + 14)
                        .arg(compact(records));
        }
    };
    // Up to 62 days, a label every ceil(days / 16) days: 31 days label every second day and 62
    // days every fourth; longer periods take 0 here and mark months or years instead.
    const int every = days <= 62 ? static_cast<int>((days + 15) / 16) : 0;
    qint64 periodStart = 0;
    qint64 periodRecords = 0;
    QString periodLabel;
    // The loop runs to days inclusive: the extra pass closes the last month or year, whose mark
    // and record count are drawn only once its period ends.
    for (qint64 column = 0; column <= days; ++column) {
        const QDate date = first.addDays(column);
        // Up to 731 days the periods are months, beyond that years; the first column always starts
        // one, even in the middle of a month or year.
        const bool starts = column == days ? true
                            : every > 0    ? column % every == 0
                            : days <= 731  ? column == 0 || date.day() == 1
                                           : column == 0 || (date.month() == 1 && date.day() == 1);
        if (starts && column > 0 && every == 0) {
            mark(periodStart, periodLabel, periodRecords);
        }
        if (column == days) {
            break;
        }
        if (starts) {
            periodStart = column;
            periodRecords = 0;
            periodLabel = every > 0     ? date.toString(u"MM-dd"_s)
                          : days <= 731 ? QLocale(QLocale::English).toString(date, u"MMM yyyy"_s)
                                        : QString::number(date.year());
            // A day label has no total under it: -1 tells mark to leave it out.
            if (every > 0) {
                mark(column, periodLabel, -1);
            }
        }
        periodRecords += total(columns[static_cast<std::size_t>(column)]);
    }
    const int legendTop = labels + 30;
    body += BarChart::legend(kindTotals(), legendTop);
    return heading(MessageTexts::logToolDayChartHeading()) +
           BarChart::svg(body, legendTop + 24, MessageTexts::logToolDayChartHeading());
}

// Records per hour of the day, by kind, each bar with its total.
QString Summary::htmlHourChart() const
{
    // One column for each entry of m_perHour, labelled with its index zero-padded to two digits
    // and with its total above it.
    const std::vector<Counts> columns(m_perHour.begin(), m_perHour.end());
    const BarChart chart(columns, u"records per hour of the day"_s);
    QString body = chart.draw(true);
    for (std::size_t hour = 0; hour < columns.size(); ++hour) {
        body += u"<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>\n"_s
                    .arg(chart.x(hour) + chart.columnWidth() / 2, 0, 'f', 1)
                    .arg(chart.axisBottom() + 16)
                    .arg(hour, 2, 10, QChar(u'0'));
    }
    const int legendTop = chart.axisBottom() + 34;
    body += BarChart::legend(kindTotals(), legendTop);
    return heading(MessageTexts::logToolChartHeading()) +
           BarChart::svg(body, legendTop + 24, MessageTexts::logToolChartHeading());
}

// Laid out as the blocked part of text(): a table per day and station with a total row, then one
// list item per blocked checkout, or the no-warnings text when there are none.
QString Summary::htmlBlocked() const
{
    if (!m_blocks) {
        return QString();
    }
    QString out = u"<h2>"_s + escaped(blockedHeading()) + u"</h2>\n<p>"_s +
                  escaped(MessageTexts::logToolBlockedNote()) +
                  u"</p>\n<table>\n<tr><th>day</th><th>station</th>"_s;
    for (const char* kind : kCheckoutKinds) {
        out += u"<th>"_s + QString::fromLatin1(kind) + u"</th>"_s;
    }
    out += u"<th>total</th></tr>\n"_s;
    for (const auto& [key, c] : m_blockedCounts) {
        out += u"<tr><td>"_s + dayText(key.first) + u"</td><td>"_s + escaped(decoded(key.second)) +
               u"</td>"_s;
        for (qint64 n : c) {
            out += u"<td class=\"n\">"_s + QString::number(n) + u"</td>"_s;
        }
        out += u"<td class=\"n\">"_s + QString::number(total(c)) + u"</td></tr>\n"_s;
    }
    const CheckoutCounts blockedAll = blockedTotals();
    out += u"<tr class=\"total\"><td>total</td><td></td>"_s;
    for (qint64 n : blockedAll) {
        out += u"<td class=\"n\">"_s + QString::number(n) + u"</td>"_s;
    }
    out += u"<td class=\"n\">"_s + QString::number(total(blockedAll)) + u"</td></tr>\n</table>\n"_s;
    if (m_blocked.isEmpty()) {
        return out + u"<p>"_s + escaped(MessageTexts::logToolNoWarnings()) + u"</p>\n"_s;
    }
    out += u"<ul>\n"_s;
    for (const QString& line : blockedLines()) {
        out += u"<li>"_s + escaped(line) + u"</li>\n"_s;
    }
    return out + u"</ul>\n"_s;
}

QString Summary::htmlWarnings() const
{
    QString out = heading(MessageTexts::logToolWarningsHeading());
    const QStringList warnings = warningLines();
    if (warnings.isEmpty()) {
        return out + u"<p>"_s + escaped(MessageTexts::logToolNoWarnings()) + u"</p>\n"_s;
    }
    out += u"<ul class=\"warnings\">\n"_s;
    for (const QString& line : warnings) {
        out += u"<li>"_s + escaped(line) + u"</li>\n"_s;
    }
    return out + u"</ul>\n"_s;
}

// Every day and station, folded: at 50 stations over a year it is 18,250 rows.
QString Summary::htmlDetail() const
{
    // The detail table sits inside a details element, closed by default, whose summary line gives
    // the row count grouped.
    QString out = u"<details>\n<summary>"_s +
                  escaped(MessageTexts::logToolDetailHeading().arg(
                      grouped(static_cast<qint64>(m_counts.size())))) +
                  u"</summary>\n<table>\n<tr><th>day</th><th>station</th>"_s;
    for (const char* kind : kKinds) {
        out += u"<th>"_s + QString::fromLatin1(kind) + u"</th>"_s;
    }
    out += u"<th>total</th></tr>\n"_s;
    for (const auto& [key, c] : m_counts) {
        out += u"<tr><td>"_s + dayText(key.first) + u"</td><td>"_s + escaped(decoded(key.second)) +
               u"</td>"_s;
        for (qint64 n : c) {
            out += u"<td class=\"n\">"_s + QString::number(n) + u"</td>"_s;
        }
        out += u"<td class=\"n\">"_s + QString::number(total(c)) + u"</td></tr>\n"_s;
    }
    out += u"<tr class=\"total\"><td>total</td><td></td>"_s;
    const Counts all = kindTotals();
    for (qint64 n : all) {
        out += u"<td class=\"n\">"_s + QString::number(n) + u"</td>"_s;
    }
    return out + u"<td class=\"n\">"_s + QString::number(total(all)) +
           u"</td></tr>\n</table>\n</details>\n"_s;
}
