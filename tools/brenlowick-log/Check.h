#pragma once

#include "core/settings/StationSettings.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <unordered_map>

// The barcode rules a station applies: its type characters and whether check digits are on.
struct BarcodeRules {
    // The stamp's three station characters, or empty for every station.
    QByteArray station;
    StationSettings settings;
};

// Reads a station's settings file for its barcode rules; nothing (with the reason) when the file
// cannot be read.
std::optional<BarcodeRules> readStationRules(const QString& path, QString& error);

// Checks logs, archives and the side file of torn tails line by line. Every problem is handed
// to the reporter as it is found; memory stays flat (one small entry per station).
class Checker {
public:
    using Reporter = std::function<void(const QString& file, qint64 line, const QString& reason)>;

    Checker(QList<BarcodeRules> rules, Reporter reporter);

    // False, with the system's reason, when the file cannot be read.
    bool checkFile(const QString& path, QString& error);
    qint64 problems() const { return m_problems; }

    // The side file the program moves torn tails to; read as a list of entries.
    static bool isTornSideFile(const QString& path);

private:
    struct Place {
        int file = -1;
        qint64 line = 0;
    };
    struct StationDates {
        // Where the station first wrote a date valid only one way round.
        Place monthFirstOnly;
        Place dayFirstOnly;
    };

    bool checkTornSideFile(const QString& path, QString& error);
    void problem(const QString& file, qint64 line, const QString& reason);
    void checkDate(const QString& file, qint64 line, QByteArrayView station, QByteArrayView code,
                   QByteArrayView date);
    void checkBarcode(const QString& file, qint64 line, QByteArrayView station, QByteArrayView code,
                      QByteArrayView value);

    QList<BarcodeRules> m_rules;
    Reporter m_reporter;
    qint64 m_problems = 0;
    QStringList m_files;
    // By the stamp's three station bytes.
    std::unordered_map<quint32, StationDates> m_dates;
};
