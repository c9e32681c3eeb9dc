#include "Commands.h"

#include "Check.h"
#include "Output.h"
#include "Summary.h"
#include "core/log/BlockList.h"
#include "core/platform/MessageTexts.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace Commands {

int usageError(const QString& command, const QString& reason)
{
    Output::err(MessageTexts::logToolUsage().arg(reason, command));
    return Failed;
}

int check(const QStringList& args)
{
    const QString command = u"check"_s;
    QList<BarcodeRules> rules;
    QStringList settingsFiles;
    QString patronCode;
    QString itemCode;
    bool checkDigits = false;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const bool takesValue =
            arg == u"--settings"_s || arg == u"--patron-code"_s || arg == u"--item-code"_s;
        if (takesValue && i + 1 >= args.size()) {
            return usageError(command, MessageTexts::logToolMissingValue().arg(arg));
        }
        if (arg == u"--settings"_s) {
            settingsFiles.append(args.at(++i));
        } else if (arg == u"--patron-code"_s || arg == u"--item-code"_s) {
            const QString code = args.at(++i);
            if (code.size() != 1) {
                return usageError(command, MessageTexts::logToolOneCharacter().arg(arg));
            }
            (arg == u"--patron-code"_s ? patronCode : itemCode) = code;
        } else if (arg == u"--check-digits"_s) {
            checkDigits = true;
        } else if (arg.startsWith(u'-') && arg != u"-"_s) {
            return usageError(command, MessageTexts::logToolUnknownOption().arg(arg));
        } else {
            files.append(arg);
        }
    }
    const bool codes = !patronCode.isEmpty() || !itemCode.isEmpty() || checkDigits;
    if (codes && !settingsFiles.isEmpty()) {
        return usageError(command, MessageTexts::logToolSettingsOrCodes());
    }
    if (codes && (patronCode.isEmpty() || itemCode.isEmpty())) {
        return usageError(command, MessageTexts::logToolBothCodes());
    }
    if (files.isEmpty()) {
        return usageError(command, MessageTexts::logToolNoFiles());
    }
    for (const QString& path : settingsFiles) {
        QString error;
        const auto read = readStationRules(path, error);
        if (!read) {
            Output::err(MessageTexts::logToolCannotRead().arg(path, error));
            return Failed;
        }
        rules.append(*read);
    }
    if (codes) {
        BarcodeRules every;
        every.settings.setStartupDefaults();
        every.settings.setText(StationSettings::Key::PatronCode, patronCode);
        every.settings.setText(StationSettings::Key::ItemCode, itemCode);
        every.settings.setText(StationSettings::Key::UseCheckDigits, checkDigits ? u"1"_s : u"0"_s);
        rules.append(every);
    }

    Checker checker(rules, Output::report);
    int status = Ok;
    for (const QString& path : files) {
        QString error;
        if (!checker.checkFile(path, error)) {
            Output::err(MessageTexts::logToolCannotRead().arg(path, error));
            status = Failed;
        }
    }
    std::fflush(stdout);
    if (status == Ok && checker.problems() > 0) {
        status = Problems;
    }
    return status;
}

int summary(const QStringList& args)
{
    const QString command = u"summary"_s;
    enum class Format { Text, Json, Csv } format = Format::Text;
    QString htmlPath;
    std::optional<QString> blocksPath;
    int formats = 0;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == u"--json"_s) {
            format = Format::Json;
            ++formats;
        } else if (arg == u"--csv"_s) {
            format = Format::Csv;
            ++formats;
        } else if (arg == u"--html"_s || arg == u"--blocks"_s) {
            if (i + 1 >= args.size()) {
                return usageError(command, MessageTexts::logToolMissingValue().arg(arg));
            }
            if (arg == u"--blocks"_s) {
                blocksPath = args.at(++i);
                continue;
            }
            htmlPath = args.at(++i);
            ++formats;
        } else if (arg.startsWith(u'-') && arg != u"-"_s) {
            return usageError(command, MessageTexts::logToolUnknownOption().arg(arg));
        } else {
            files.append(arg);
        }
    }
    if (formats > 1) {
        return usageError(command, MessageTexts::logToolOneFormat());
    }
    if (files.isEmpty()) {
        return usageError(command, MessageTexts::logToolNoFiles());
    }

    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const QTime time = now.time();
    const qint64 nowKey =
        ((((qint64(today.year()) * 100 + today.month()) * 100 + today.day()) * 100 + time.hour()) *
             100 +
         time.minute()) *
            100 +
        time.second();
    Summary gathered(nowKey);
    // The list is read by the reader the desk uses, with no barcode rule: a line a station with
    // check digits would skip can match no barcode that station logged.
    BlockList blocks;
    if (blocksPath) {
        blocks.setFile(*blocksPath);
        const BlockList::ReadOutcome read = blocks.read();
        if (!read.readable) {
            QString error = read.error;
            // No file there: opening it gives the system's reason.
            if (QFile missing(*blocksPath); !read.found && !missing.open(QIODevice::ReadOnly)) {
                error = missing.errorString();
            }
            Output::err(MessageTexts::logToolCannotRead().arg(*blocksPath, error));
            return Failed;
        }
        if (read.skipped > 0) {
            Output::err(MessageTexts::logToolBlockListSkipped().arg(
                *blocksPath, QString::number(read.skipped), QString::number(read.firstSkippedLine),
                BlockList::problemText(read.firstProblem), read.firstSkippedText));
        }
        gathered.setBlocks(&blocks, *blocksPath);
    }
    for (const QString& path : files) {
        QString error;
        if (!gathered.read(path, error)) {
            Output::err(MessageTexts::logToolCannotRead().arg(path, error));
            return Failed;
        }
    }

    if (!htmlPath.isEmpty()) {
        QSaveFile html(htmlPath);
        if (!html.open(QIODevice::WriteOnly) || html.write(gathered.html()) < 0 || !html.commit()) {
            Output::err(MessageTexts::logToolCannotWrite().arg(htmlPath, html.errorString()));
            return Failed;
        }
    }
    switch (format) {
    case Format::Text:
        Output::out(gathered.text());
        break;
    case Format::Json: {
        const QByteArray json = gathered.json();
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
        break;
    }
    case Format::Csv: {
        const QByteArray csv = gathered.csv();
        std::fwrite(csv.constData(), 1, static_cast<std::size_t>(csv.size()), stdout);
        for (const Summary::Warning& w : gathered.warnings) {
            Output::line(stderr, w.file + u':' + QString::number(w.line) + u": "_s + w.text);
        }
        for (const Summary::BlockedCheckout& b : gathered.blocked) {
            Output::line(stderr, b.file + u':' + QString::number(b.line) + u": "_s +
                                     Summary::blockedText(b));
        }
        break;
    }
    }
    std::fflush(stdout);
    return Ok;
}

} // namespace Commands
