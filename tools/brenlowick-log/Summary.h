#pragma once

#include "Check.h"
#include "PositionTable.h"
#include "core/log/RecordKind.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class BlockList;

// A line's identity for finding repeats: two independent 64-bit hashes of its bytes (merge
// takes lines of the same identity as the same line).
struct LineHash {
    quint64 a = 0;
    quint64 b = 0;
    bool operator==(const LineHash&) const = default;
};
LineHash hashLine(QByteArrayView line);
// The 64-bit hash summary finds a repeated line or item by; the bytes found by it are read
// again to confirm.
quint64 hashBytes(QByteArrayView bytes);
using BytesHasher = quint64 (*)(QByteArrayView bytes);

// Reads logs and gathers what the summary shows, then gives it as text, JSON, CSV or an HTML
// report. Memory grows with what must be remembered (one entry per day and station, distinct
// line, checked-out item and registered patron), never with the bytes of the logs, nor with the
// number of warnings: of each kind of warning the first kMaxListed of each input are listed and
// the rest counted.
class Summary {
public:
    // The record kinds' codes in the order of RecordKind, the columns of every count.
    static constexpr auto kKinds = [] {
        std::array<const char*, kRecordKinds.size()> codes{};
        for (std::size_t i = 0; i < codes.size(); ++i) {
            codes[i] = kRecordKinds[i].code;
        }
        return codes;
    }();
    using Counts = std::array<qint64, kKinds.size()>;
    // The kinds counted against a list of blocked patrons: checkouts and reserve checkouts.
    static constexpr std::array<const char*, 2> kCheckoutKinds = {
        recordKindCode(RecordKind::Checkout), recordKindCode(RecordKind::ReserveCheckout)};
    using CheckoutCounts = std::array<qint64, kCheckoutKinds.size()>;

    // Warnings of each kind listed for each input; the rest are counted.
    static constexpr int kMaxListed = 20;

    // hasher finds repeated lines and items (hashBytes; a test gives one under which they all
    // collide).
    explicit Summary(qint64 nowKey, BytesHasher hasher = hashBytes);
    // Counts the checkouts to the patrons on this list (read already, and kept alive by the
    // caller); listPath names it in the report.
    void setBlocks(const BlockList* blocks, const QString& listPath);
    // False, with the system's reason, when the file cannot be read.
    bool read(const QString& path, QString& error);

    QString text() const;
    QByteArray json() const;
    QByteArray csv() const;
    QByteArray html() const;
    // What --csv writes on standard error: the warnings, then the checkouts to blocked patrons.
    QStringList warningLines() const;
    QStringList blockedLines() const;

private:
    enum class WarningKind { Duplicate, Backwards, InFuture, CheckedOutTwice, RegisteredTwice };
    static constexpr std::size_t kWarningKinds = 5;

    struct Place {
        int file = 0;
        qint64 line = 0;
    };
    struct Warning {
        int file = 0;
        qint64 line = 0;
        QString text;
    };
    struct Station {
        qint64 records = 0;
        qint64 first = 0; // stamp keys, yyyyMMddhhmmss
        qint64 last = 0;
        qint64 warnings = 0;
    };
    struct BlockedCheckout {
        int file = 0;
        qint64 line = 0;
        QString kind;
        QString patron;
        QString item;
        QString reason; // empty when the list gives none
    };
    // Per input: warnings of each kind listed, and the rest.
    struct WarningCounts {
        std::array<int, kWarningKinds> listed{};
        std::array<qint64, kWarningKinds> more{};
    };

    void readRecord(const LineReader::Line& line, const RecordParser::Record& record);
    // The position of the line seen before that holds these bytes (read again to confirm), or
    // nothing; a line not seen before is remembered.
    std::optional<qint64> seenBefore(const LineReader::Line& line);
    // Whether the line that starts at this position holds these bytes.
    bool holds(qint64 position, QByteArrayView bytes);
    // The patron of the checkout of this item whose line starts at this position, read again;
    // nothing when the line there is no checkout of the item.
    std::optional<QByteArray> checkoutPatronAt(qint64 position, QByteArrayView item);
    // The input opened to read its lines again, or null when it cannot be.
    QFile* inputAgain(int file);
    // Up to length bytes from this position (fewer at the input's end), valid until the next
    // call: most repeats are of lines read shortly before, so whole blocks read are kept.
    QByteArrayView readAgain(qint64 position, qsizetype length);
    // A position of the inputs read: where a line of the input being read starts, and back.
    qint64 positionOf(qint64 offset) const { return m_starts.back() + offset; }
    std::pair<int, qint64> inputAt(qint64 position) const;
    // The input and number of the line that starts at this position.
    Place placeAt(qint64 position);
    // What each station's records need, found without looking its name up in a map.
    struct StationState {
        QByteArray name;
        Station* info = nullptr;
        // The day of its last record, and that day's counts.
        int day = 0;
        Counts* counts = nullptr;
        // Its previous record in the input being read: the input, stamp and line.
        int previousFile = -1;
        qint64 previousKey = 0;
        qint64 previousLine = 0;
    };
    StationState& stationState(QByteArrayView station);
    // Counts a warning of the line (of a station's record, or null); true when it is to be listed
    // (then the caller adds it).
    bool countWarning(WarningKind kind, Station* station);
    void warn(qint64 line, const QString& warning);
    QString where(const Place& place) const;
    QString warningLine(const Warning& warning) const;
    // The runs of warnings not listed for one input: "... and 1,097,103 more ...".
    QStringList moreWarnings(int file) const;
    void countBlocked(const QByteArray& station, int day, qint64 line, QByteArrayView kind,
                      QByteArrayView item, QByteArrayView patron);
    QString blockedHeading() const;
    CheckoutCounts blockedTotals() const;
    Counts kindTotals() const;
    static QString blockedText(const BlockedCheckout& checkout);
    static QString stampText(qint64 key);

    // The report's parts.
    QString htmlKindTotals() const;
    QString htmlStations() const;
    QString htmlDayChart() const;
    QString htmlHourChart() const;
    QString htmlBlocked() const;
    QString htmlWarnings() const;
    QString htmlDetail() const;

    qint64 m_nowKey;
    // Decides which lines are records, as check does.
    Checker m_checker;
    const BlockList* m_blocks = nullptr;
    QString m_blocksPath;

    QStringList m_files;
    // day (yyyyMMdd) and station -> counts per kind
    std::map<std::pair<int, QByteArray>, Counts> m_counts;
    std::map<QByteArray, Station> m_stations;
    std::array<Counts, 24> m_perHour{};
    qint64 m_notRecords = 0;
    QList<Warning> m_warnings;
    std::vector<WarningCounts> m_warningCounts; // per input
    // Only with a list of blocked patrons: per day and station, and each checkout in the order
    // read.
    std::map<std::pair<int, QByteArray>, CheckoutCounts> m_blockedCounts;
    QList<BlockedCheckout> m_blocked;

    BytesHasher m_hash;
    // Where each distinct line was first seen.
    PositionTable m_lines;
    // Per input: where it starts among the positions, and where every kLineMark-th line starts
    // (so that a line's number is found by reading at most kLineMark lines again).
    static constexpr qint64 kLineMark = 4096;
    std::vector<qint64> m_starts{0};
    std::vector<std::vector<qint64>> m_lineMarks;
    // Per input: where its bytes are read from (a copy of an input read only once), and the
    // file opened to read a line again, once a repeat needs it.
    std::vector<QString> m_readPaths;
    std::vector<std::unique_ptr<QTemporaryFile>> m_copies;
    std::vector<std::unique_ptr<QFile>> m_again;
    struct ReadBlock {
        int file = -1;
        qint64 index = 0;
        QByteArray bytes;
    };
    static constexpr qint64 kReadBlock = 64 * 1024;
    static constexpr std::size_t kReadBlocks = 32; // each block at its index modulo this
    std::vector<ReadBlock> m_readBlocks = std::vector<ReadBlock>(kReadBlocks);
    QByteArray m_readLong; // bytes read again across two blocks
    // Each item checked out: its checkout's line (item and patron read from it again).
    PositionTable m_checkedOut;
    QHash<QByteArray, Place> m_registered;
    // Stations of three digits by their number, others by name.
    std::vector<StationState> m_numberedStations = std::vector<StationState>(1000);
    std::map<QByteArray, StationState> m_otherStations;
};
