#pragma once

#include "Check.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <unordered_map>

class BlockList;

// A line's identity for finding repeats: two independent 64-bit hashes of its bytes.
struct LineHash {
    quint64 a = 0;
    quint64 b = 0;
    bool operator==(const LineHash&) const = default;
};
LineHash hashLine(QByteArrayView line);
struct LineHashHasher {
    std::size_t operator()(const LineHash& h) const { return static_cast<std::size_t>(h.a); }
};

// Reads logs and gathers what the summary shows. Memory grows with what must be remembered
// (one entry per day and station, distinct line, checked-out item and registered patron),
// never with the bytes of the logs.
class Summary {
public:
    static constexpr std::array<const char*, 5> kKinds = {"CV", "EV", "RV", "CX", "JY"};
    using Counts = std::array<qint64, kKinds.size()>;

    struct Warning {
        QString file;
        qint64 line = 0;
        QString text;
    };
    struct Station {
        qint64 records = 0;
        qint64 first = 0; // stamp keys, yyyyMMddhhmmss
        qint64 last = 0;
    };

    // The kinds counted against a list of blocked patrons: checkouts and reserve checkouts.
    static constexpr std::array<const char*, 2> kCheckoutKinds = {"CV", "CX"};
    using CheckoutCounts = std::array<qint64, kCheckoutKinds.size()>;
    struct BlockedCheckout {
        QString file;
        qint64 line = 0;
        QString kind;
        QString patron;
        QString item;
        QString reason; // empty when the list gives none
    };

    explicit Summary(qint64 nowKey);
    // Counts the checkouts to the patrons on this list (read already, and kept alive by the
    // caller); listPath names it in the report.
    void setBlocks(const BlockList* blocks, const QString& listPath);
    // False, with the system's reason, when the file cannot be read.
    bool read(const QString& path, QString& error);

    // day (yyyyMMdd) and station -> counts per kind
    std::map<std::pair<int, QByteArray>, Counts> counts;
    std::map<QByteArray, Station> stations;
    std::array<Counts, 24> perHour{};
    qint64 notRecords = 0;
    QList<Warning> warnings;
    QStringList files;
    // Only with a list of blocked patrons: per day and station, and each checkout in the order
    // read.
    std::map<std::pair<int, QByteArray>, CheckoutCounts> blockedCounts;
    QList<BlockedCheckout> blocked;

    QString text() const;
    QByteArray json() const;
    QByteArray csv() const;
    QByteArray html() const;

    static QString stampText(qint64 key);
    // A checkout to a blocked patron as the report lists it, after FILE:LINE:.
    static QString blockedText(const BlockedCheckout& checkout);

private:
    struct Place {
        int file = 0;
        qint64 line = 0;
    };
    void warn(qint64 line, const QString& text);
    QString where(const Place& place) const;
    void countBlocked(const QByteArray& station, int day, qint64 line, QByteArrayView kind,
                      QByteArrayView item, QByteArrayView patron);
    QString blockedHeading() const;
    CheckoutCounts blockedTotals() const;

    qint64 m_nowKey;
    // Decides which lines are records, as check does.
    Checker m_checker;
    const BlockList* m_blocks = nullptr;
    QString m_blocksPath;
    std::unordered_map<LineHash, Place, LineHashHasher> m_lines;
    struct Checkout {
        QByteArray patron;
        Place place;
    };
    QHash<QByteArray, Checkout> m_checkedOut;
    QHash<QByteArray, Place> m_registered;
};
