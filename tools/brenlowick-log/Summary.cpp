#include "Summary.h"

#include "LineReader.h"
#include "Output.h"
#include "core/log/BlockList.h"
#include "core/log/RecordParser.h"
#include "core/platform/Cp1252.h"
#include "core/platform/MessageTexts.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString decoded(QByteArrayView bytes)
{
    return Cp1252::decode(bytes.toByteArray());
}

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

LineHash hashLine(QByteArrayView line)
{
    return {static_cast<quint64>(qHash(line, std::size_t(0x9E3779B97F4A7C15ULL))),
            static_cast<quint64>(qHash(line, std::size_t(0xC2B2AE3D27D4EB4FULL)))};
}

Summary::Summary(qint64 nowKey)
    : m_nowKey(nowKey)
    , m_checker({}, [](const QString&, qint64, const QString&) {})
{
}

QString Summary::stampText(qint64 key)
{
    const qint64 day = key / 1000000;
    const qint64 time = key % 1000000;
    return dayText(static_cast<int>(day)) + u" %1:%2:%3"_s.arg(time / 10000, 2, 10, QChar(u'0'))
                                                .arg(time / 100 % 100, 2, 10, QChar(u'0'))
                                                .arg(time % 100, 2, 10, QChar(u'0'));
}

void Summary::setBlocks(const BlockList* blocks, const QString& listPath)
{
    m_blocks = blocks;
    m_blocksPath = listPath;
}

void Summary::countBlocked(const QByteArray& station, int day, qint64 line, QByteArrayView kind,
                           QByteArrayView item, QByteArrayView patron)
{
    const QString barcode = decoded(patron);
    std::optional<QString> reason = m_blocks->reasonFor(barcode);
    if (!reason) {
        return;
    }
    ++blockedCounts[{day, station}][kind == QByteArrayView(kCheckoutKinds[0]) ? 0 : 1];
    blocked.append({files.last(), line, QString::fromLatin1(kind), barcode, decoded(item),
                    std::move(*reason)});
}

QString Summary::blockedHeading() const
{
    return MessageTexts::logToolBlockedHeading().arg(m_blocksPath,
                                                     QString::number(m_blocks->size()));
}

Summary::CheckoutCounts Summary::blockedTotals() const
{
    CheckoutCounts all{};
    for (const auto& [key, c] : blockedCounts) {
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

void Summary::warn(qint64 line, const QString& warning)
{
    warnings.append({files.last(), line, warning});
}

QString Summary::where(const Place& place) const
{
    return files.at(place.file) + u':' + QString::number(place.line);
}

bool Summary::read(const QString& path, QString& error)
{
    files.append(path);
    const int fileIndex = static_cast<int>(files.size()) - 1;
    // Each station's previous stamp in this file: the order of one log is the order written.
    QHash<QByteArray, std::pair<qint64, qint64>> previous;
    const qint64 problemLinesBefore = m_checker.problemLines();
    const auto visit = [&](const LineReader::Line& line, const RecordParser::Record* whole) {
        const Place here{fileIndex, line.number};
        if (!line.tooLong) {
            const auto [seen, inserted] = m_lines.try_emplace(hashLine(line.bytes), here);
            if (!inserted) {
                warn(line.number,
                     MessageTexts::logToolDuplicateLine().arg(files.at(seen->second.file),
                                                              QString::number(seen->second.line)));
            }
        }
        if (!whole) {
            return;
        }
        const RecordParser::Record& record = *whole;
        const RecordParser::Stamp& stamp = record.stamp;
        const qint64 key = stamp.key();
        const QByteArray station = stamp.station.toByteArray();
        const int kind = kindIndex(record.kind);
        const int day = stamp.year * 10000 + stamp.month * 100 + stamp.day;
        ++counts[{day, station}][static_cast<std::size_t>(kind)];
        ++perHour[static_cast<std::size_t>(stamp.hour)][static_cast<std::size_t>(kind)];
        Station& info = stations[station];
        info.first = info.records == 0 ? key : std::min(info.first, key);
        info.last = info.records == 0 ? key : std::max(info.last, key);
        ++info.records;

        auto before = previous.find(station);
        if (before != previous.end() && key < before->first) {
            warn(line.number, MessageTexts::logToolBackwards().arg(
                                  decoded(stamp.station), stampText(key), stampText(before->first),
                                  QString::number(before->second)));
        }
        previous[station] = {key, line.number};
        if (key > m_nowKey) {
            warn(line.number, MessageTexts::logToolInFuture().arg(stampText(key)));
        }

        if (record.kind == QByteArrayView("CV") || record.kind == QByteArrayView("CX")) {
            const QByteArray item = record.value("NQ").toByteArray();
            const QByteArray patron = record.value("UO").toByteArray();
            if (m_blocks) {
                countBlocked(station, day, line.number, record.kind, item, patron);
            }
            auto out = m_checkedOut.find(item);
            if (out != m_checkedOut.end() && out->patron == patron) {
                warn(line.number, MessageTexts::logToolCheckedOutTwice().arg(
                                      decoded(item), decoded(patron), files.at(out->place.file),
                                      QString::number(out->place.line)));
            }
            m_checkedOut.insert(item, {patron, here});
        } else if (record.kind == QByteArrayView("EV")) {
            m_checkedOut.remove(record.value("NQ").toByteArray());
        } else if (record.kind == QByteArrayView("JY")) {
            const QByteArray patron = record.value("UO").toByteArray();
            auto first = m_registered.constFind(patron);
            if (first != m_registered.constEnd()) {
                warn(line.number,
                     MessageTexts::logToolRegisteredTwice().arg(
                         decoded(patron), files.at(first->file), QString::number(first->line)));
            } else {
                m_registered.insert(patron, here);
            }
        }
    };
    // The lines check reports are the lines not read as records.
    const bool read = m_checker.checkFile(path, error, visit);
    notRecords += m_checker.problemLines() - problemLinesBefore;
    return read;
}

QString Summary::text() const
{
    QString out = MessageTexts::logToolCountsHeading() + u'\n';
    out += countsHeader(kKinds);
    Counts all{};
    for (const auto& [key, c] : counts) {
        out += countsRow(dayText(key.first), decoded(key.second), c);
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] += c[i];
        }
    }
    out += countsRow(u"total"_s, QString(), all);

    out += u'\n' + MessageTexts::logToolStationsHeading() + u'\n';
    out += u"station"_s.leftJustified(8) + u"records"_s.rightJustified(9) + u"  "_s +
           u"first"_s.leftJustified(21) + u"last\n"_s;
    for (const auto& [station, info] : stations) {
        out += decoded(station).leftJustified(8) + QString::number(info.records).rightJustified(9) +
               u"  "_s + stampText(info.first).leftJustified(21) + stampText(info.last) + u'\n';
    }
    out += u'\n' + MessageTexts::logToolNotRecords().arg(notRecords) + u'\n';
    if (m_blocks) {
        out += u'\n' + blockedHeading() + u'\n' + MessageTexts::logToolBlockedNote() + u'\n' +
               countsHeader(kCheckoutKinds);
        for (const auto& [key, c] : blockedCounts) {
            out += countsRow(dayText(key.first), decoded(key.second), c);
        }
        out += countsRow(u"total"_s, QString(), blockedTotals());
        if (blocked.isEmpty()) {
            out += MessageTexts::logToolNoWarnings() + u'\n';
        }
        for (const BlockedCheckout& b : blocked) {
            out += b.file + u':' + QString::number(b.line) + u": "_s + blockedText(b) + u'\n';
        }
    }
    out += u'\n' + MessageTexts::logToolWarningsHeading() + u'\n';
    if (warnings.isEmpty()) {
        out += MessageTexts::logToolNoWarnings() + u'\n';
    }
    for (const Warning& w : warnings) {
        out += w.file + u':' + QString::number(w.line) + u": "_s + w.text + u'\n';
    }
    out.chop(1);
    return out;
}

QByteArray Summary::json() const
{
    QJsonArray countRows;
    for (const auto& [key, c] : counts) {
        QJsonObject row{{u"day"_s, dayText(key.first)},
                        {u"station"_s, decoded(key.second)},
                        {u"total"_s, total(c)}};
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            row.insert(QString::fromLatin1(kKinds[i]), c[i]);
        }
        countRows.append(row);
    }
    QJsonArray stationRows;
    for (const auto& [station, info] : stations) {
        stationRows.append(QJsonObject{{u"station"_s, decoded(station)},
                                       {u"records"_s, info.records},
                                       {u"first"_s, stampText(info.first)},
                                       {u"last"_s, stampText(info.last)}});
    }
    QJsonArray hours;
    for (std::size_t hour = 0; hour < perHour.size(); ++hour) {
        QJsonObject row{{u"hour"_s, static_cast<int>(hour)}};
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            row.insert(QString::fromLatin1(kKinds[i]), perHour[hour][i]);
        }
        hours.append(row);
    }
    QJsonArray warningRows;
    for (const Warning& w : warnings) {
        warningRows.append(
            QJsonObject{{u"file"_s, w.file}, {u"line"_s, w.line}, {u"warning"_s, w.text}});
    }
    QJsonObject root{{u"files"_s, QJsonArray::fromStringList(files)},
                     {u"counts"_s, countRows},
                     {u"stations"_s, stationRows},
                     {u"perHour"_s, hours},
                     {u"notRecords"_s, notRecords},
                     {u"warnings"_s, warningRows}};
    if (m_blocks) {
        QJsonArray blockedRows;
        for (const auto& [key, c] : blockedCounts) {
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
        for (const BlockedCheckout& b : blocked) {
            checkouts.append(QJsonObject{{u"file"_s, b.file},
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
    for (const auto& [key, c] : counts) {
        out += csvField(dayText(key.first)) + ',' + csvField(decoded(key.second));
        for (qint64 n : c) {
            out += ',' + QByteArray::number(n);
        }
        out += ',' + QByteArray::number(total(c));
        if (m_blocks) {
            const auto found = blockedCounts.find(key);
            const CheckoutCounts b =
                found == blockedCounts.end() ? CheckoutCounts{} : found->second;
            for (qint64 n : b) {
                out += ',' + QByteArray::number(n);
            }
            out += ',' + QByteArray::number(total(b));
        }
        out += "\r\n";
    }
    return out;
}

QByteArray Summary::html() const
{
    static const std::array<const char*, 5> colours = {"#1f77b4", "#2ca02c", "#ff7f0e", "#9467bd",
                                                       "#d62728"};
    static const std::array<const char*, 5> names = {"CV checkout", "EV check-in", "RV renewal",
                                                     "CX reserve checkout", "JY new patron"};
    QString out;
    const QString title = MessageTexts::logToolReportTitle();
    out += u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>"_s +
           escaped(title) + u"</title>\n"_s;
    out += uR"(<style>
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 2em; color: #222; }
h1 { font-size: 1.4em; } h2 { font-size: 1.1em; margin-top: 1.6em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.6em; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
tr.total td { font-weight: bold; }
.files { color: #555; }
.warnings li { margin: 0.2em 0; }
svg text { font-size: 11px; fill: #333; }
@media print { body { margin: 0; } h2 { break-after: avoid; } table, svg { break-inside: avoid; } }
</style>
</head>
<body>
)"_s;
    out += u"<h1>"_s + escaped(title) + u"</h1>\n<p class=\"files\">"_s +
           escaped(files.join(u", "_s)) + u"</p>\n"_s;

    out += u"<h2>"_s + escaped(MessageTexts::logToolCountsHeading()) +
           u"</h2>\n<table>\n<tr><th>day</th><th>station</th>"_s;
    for (const char* kind : kKinds) {
        out += u"<th>"_s + QString::fromLatin1(kind) + u"</th>"_s;
    }
    out += u"<th>total</th></tr>\n"_s;
    Counts all{};
    for (const auto& [key, c] : counts) {
        out += u"<tr><td>"_s + dayText(key.first) + u"</td><td>"_s + escaped(decoded(key.second)) +
               u"</td>"_s;
        for (std::size_t i = 0; i < c.size(); ++i) {
            out += u"<td class=\"n\">"_s + QString::number(c[i]) + u"</td>"_s;
            all[i] += c[i];
        }
        out += u"<td class=\"n\">"_s + QString::number(total(c)) + u"</td></tr>\n"_s;
    }
    out += u"<tr class=\"total\"><td>total</td><td></td>"_s;
    for (qint64 n : all) {
        out += u"<td class=\"n\">"_s + QString::number(n) + u"</td>"_s;
    }
    out += u"<td class=\"n\">"_s + QString::number(total(all)) + u"</td></tr>\n</table>\n"_s;

    // Stacked bars, one per hour of the day.
    out += u"<h2>"_s + escaped(MessageTexts::logToolChartHeading()) + u"</h2>\n"_s;
    qint64 highest = 1;
    for (const Counts& c : perHour) {
        highest = std::max(highest, total(c));
    }
    const int left = 50, top = 10, barWidth = 24, gap = 6, plotHeight = 200;
    const int width = left + 24 * (barWidth + gap) + 10;
    const int legendTop = top + plotHeight + 36;
    const int height = legendTop + 24;
    out += u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" role=\"img\">\n"_s
               .arg(width)
               .arg(height);
    out += u"<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" stroke=\"#888\"/>\n"_s.arg(left)
               .arg(top)
               .arg(top + plotHeight);
    out += u"<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#888\"/>\n"_s.arg(left)
               .arg(top + plotHeight)
               .arg(width - 10);
    out += u"<text x=\"%1\" y=\"%2\" text-anchor=\"end\">%3</text>\n"_s.arg(left - 6)
               .arg(top + 10)
               .arg(highest);
    out += u"<text x=\"%1\" y=\"%2\" text-anchor=\"end\">0</text>\n"_s.arg(left - 6).arg(
        top + plotHeight);
    for (std::size_t hour = 0; hour < perHour.size(); ++hour) {
        const int x = left + gap + static_cast<int>(hour) * (barWidth + gap);
        double y = top + plotHeight;
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            const double h =
                plotHeight * static_cast<double>(perHour[hour][i]) / static_cast<double>(highest);
            if (h <= 0) {
                continue;
            }
            y -= h;
            out +=
                u"<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"><title>%6 %7:00 %8</title></rect>\n"_s
                    .arg(x)
                    .arg(y, 0, 'f', 1)
                    .arg(barWidth)
                    .arg(h, 0, 'f', 1)
                    .arg(QString::fromLatin1(colours[i]), QString::fromLatin1(kKinds[i]))
                    .arg(hour, 2, 10, QChar(u'0'))
                    .arg(perHour[hour][i]);
        }
        out += u"<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>\n"_s.arg(x + barWidth / 2)
                   .arg(top + plotHeight + 16)
                   .arg(hour, 2, 10, QChar(u'0'));
    }
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const int x = left + static_cast<int>(i) * 140;
        out +=
            u"<rect x=\"%1\" y=\"%2\" width=\"12\" height=\"12\" fill=\"%3\"/><text x=\"%4\" y=\"%5\">%6</text>\n"_s
                .arg(x)
                .arg(legendTop)
                .arg(QString::fromLatin1(colours[i]))
                .arg(x + 16)
                .arg(legendTop + 11)
                .arg(QString::fromLatin1(names[i]));
    }
    out += u"</svg>\n"_s;

    out +=
        u"<h2>"_s + escaped(MessageTexts::logToolStationsHeading()) +
        u"</h2>\n<table>\n<tr><th>station</th><th>records</th><th>first</th><th>last</th></tr>\n"_s;
    for (const auto& [station, info] : stations) {
        out += u"<tr><td>"_s + escaped(decoded(station)) + u"</td><td class=\"n\">"_s +
               QString::number(info.records) + u"</td><td>"_s + stampText(info.first) +
               u"</td><td>"_s + stampText(info.last) + u"</td></tr>\n"_s;
    }
    out += u"</table>\n<p>"_s + escaped(MessageTexts::logToolNotRecords().arg(notRecords)) +
           u"</p>\n"_s;
    if (m_blocks) {
        out += u"<h2>"_s + escaped(blockedHeading()) + u"</h2>\n<p>"_s +
               escaped(MessageTexts::logToolBlockedNote()) +
               u"</p>\n<table>\n<tr><th>day</th><th>station</th>"_s;
        for (const char* kind : kCheckoutKinds) {
            out += u"<th>"_s + QString::fromLatin1(kind) + u"</th>"_s;
        }
        out += u"<th>total</th></tr>\n"_s;
        for (const auto& [key, c] : blockedCounts) {
            out += u"<tr><td>"_s + dayText(key.first) + u"</td><td>"_s +
                   escaped(decoded(key.second)) + u"</td>"_s;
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
        out += u"<td class=\"n\">"_s + QString::number(total(blockedAll)) +
               u"</td></tr>\n</table>\n"_s;
        if (blocked.isEmpty()) {
            out += u"<p>"_s + escaped(MessageTexts::logToolNoWarnings()) + u"</p>\n"_s;
        } else {
            out += u"<ul>\n"_s;
            for (const BlockedCheckout& b : blocked) {
                out += u"<li>"_s +
                       escaped(b.file + u':' + QString::number(b.line) + u": "_s + blockedText(b)) +
                       u"</li>\n"_s;
            }
            out += u"</ul>\n"_s;
        }
    }
    out += u"<h2>"_s + escaped(MessageTexts::logToolWarningsHeading()) + u"</h2>\n"_s;
    if (warnings.isEmpty()) {
        out += u"<p>"_s + escaped(MessageTexts::logToolNoWarnings()) + u"</p>\n"_s;
    } else {
        out += u"<ul class=\"warnings\">\n"_s;
        for (const Warning& w : warnings) {
            out += u"<li>"_s + escaped(w.file + u':' + QString::number(w.line) + u": "_s + w.text) +
                   u"</li>\n"_s;
        }
        out += u"</ul>\n"_s;
    }
    out += u"</body>\n</html>\n"_s;
    return out.toUtf8();
}
