#pragma once

#include "LineReader.h"
#include "Output.h"
#include "core/log/RecordParser.h"
#include "core/settings/StationSettings.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

// The barcode rules a station applies: its type characters and whether check digits are on.
struct BarcodeRules {
    // The stamp's three station characters, or empty for every station.
    QByteArray station;
    StationSettings settings;
};

// Reads a station's settings file for its barcode rules, as the desk reads it; nothing (with the
// reason) when the file cannot be read or is no settings text.
std::optional<BarcodeRules> readStationRules(const QString& path, QString& error);

// Checks logs, archives and the side file of torn tails line by line. Every problem is handed
// to the reporter as it is found; memory stays flat (one small entry per station).
class Checker {
public:
    using Reporter = std::function<void(const QString& file, qint64 line, const QString& reason)>;
    // Each line of a log with the record read from it; no record when the line has a problem.
    using LineVisitor =
        std::function<void(const LineReader::Line& line, const RecordParser::Record* record)>;

    Checker(QList<BarcodeRules> rules, Reporter reporter);

    // Checks the file named name (read from readPath when given: a copy of it). False, with the
    // system's reason, when it cannot be read. The side file of torn tails is checked as a list
    // of entries, and its lines are not visited.
    bool checkFile(const QString& name, QString& error, const LineVisitor& visit = {},
                   const QString& readPath = {});
    qint64 problems() const { return m_problems; }
    // A large file with no visitor is checked in parts on up to `parts` threads, each part at
    // least minimumPartSize bytes; the report is the one a single pass gives. By default one part
    // per processor, of at least 32 MiB.
    void setParts(int parts, qint64 minimumPartSize);
    // Parts checked on a thread of their own and taken as they were, and parts read again in
    // turn because what they found depended on the lines before them.
    int partsTaken() const { return m_partsTaken; }
    int partsReadAgain() const { return m_partsReadAgain; }
    // Lines with at least one problem.
    qint64 problemLines() const { return m_problemLines; }

    // The side file the program moves torn tails to: named TORN, or beginning with an entry's
    // header, whatever its name.
    static bool isTornSideFile(const QString& name, QByteArrayView firstLine);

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

    // A problem a part of a file checked on a thread of its own found, kept until the parts
    // before it are done; its line is counted from the part's start.
    struct Found {
        qint64 line = 0;
        QString reason;
    };
    // What a part of a file is, and what checking it on its own gave.
    struct Part;

    // Checks the reader's lines one after the other.
    void checkLines(const QString& file, LineReader& reader, const LineVisitor& visit,
                    Output::Progress* progress);
    // Where the file's parts begin (the first at 0), each after a line end; one part when the file
    // is not to be split.
    QList<qint64> partStarts(const QString& name, const QString& path,
                             const LineReader& reader) const;
    bool checkInParts(const QString& file, const QString& path, const QList<qint64>& starts,
                      qint64 size, Output::Progress& progress, QString& error);
    // Takes a part's problems and dates as if this checker had read its lines; false (nothing
    // taken) when what the part found depends on the lines before it: a station's date order
    // seen both ways, or more problems than a part keeps.
    bool takePart(const Checker& part, qint64 linesBefore);
    // Checks one line of a log; true when it is a whole record without a problem.
    bool checkLine(const QString& file, const LineReader::Line& line,
                   const RecordParser::LineScan& scan, RecordParser::Record& record);
    StationDates& datesOf(QByteArrayView station);
    void checkTornEntries(const QString& file, LineReader& reader, LineReader::Line& line);
    void problem(const QString& file, qint64 line, const QString& reason);
    void checkDate(const QString& file, qint64 line, QByteArrayView station, QByteArrayView code,
                   QByteArrayView date);
    void checkBarcode(const QString& file, qint64 line, QByteArrayView station, QByteArrayView code,
                      QByteArrayView value);

    QList<BarcodeRules> m_rules;
    Reporter m_reporter;
    qint64 m_problems = 0;
    qint64 m_problemLines = 0;
    bool m_lineHasProblem = false;
    QStringList m_files;
    // Stations numbered 000 to 999 by their number; any other three bytes in the map.
    std::array<StationDates, 1000> m_numberedDates;
    std::unordered_map<quint32, StationDates> m_otherDates;
    int m_parts = 1;
    qint64 m_minimumPartSize = 32 * 1024 * 1024;
    // In a checker of one part: its problems, kept rather than reported, and whether it stopped
    // because it found more than it keeps.
    std::vector<Found>* m_found = nullptr;
    bool m_gaveUp = false;
    int m_partsTaken = 0;
    int m_partsReadAgain = 0;
};
