#pragma once

#include "ManualClock.h"
#include "RecordingReceiptPrinter.h"
#include "core/station/Station.h"

#include <QTemporaryDir>

// A station in a fresh temporary program folder: start-up defaults in memory (no settings file
// yet) with the record-date order a first start under the test's locale decides, the library
// policy MAIN, a clock standing at 14:05:33 on 14 March 2001, and a printer
// that records its documents. The log is LOG in that folder.
class TestStation {
public:
    TestStation();

    QString path(const QString& name) const { return folder.filePath(name); }
    QString logPath() const { return path(QStringLiteral("LOG")); }
    QByteArray logBytes() const;
    // The log's lines without their CR LF (the file must end in CR LF).
    QStringList logLines() const;

    QTemporaryDir folder;
    ManualClock clock;
    RecordingReceiptPrinter printer;
    Station station;
};
