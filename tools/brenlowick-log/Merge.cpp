#include "Check.h"
#include "Commands.h"
#include "LineReader.h"
#include "OneTimeInput.h"
#include "Output.h"
#include "Summary.h"
#include "core/log/RecordParser.h"
#include "core/platform/DurableFile.h"
#include "core/platform/MessageTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One input of the merge: its reader and the line it offers next.
struct Input {
    QString path;
    // Where its bytes are read from: the path itself, or a copy of an input that can be read
    // only once (a pipe).
    QString readPath;
    LineReader reader;
    LineReader::Line line;
    RecordParser::LineScan scan;
    bool has = false;
    // The stamp the offered line sorts by: its own, or, for a line that is not a record, the
    // stamp of the record before it in the same input (so it stays where it was).
    qint64 key = 0;
    // The offered line's identity.
    LineHash hash;

    void advance()
    {
        has = reader.next(line, &scan);
        if (has) {
            hash = hashLine(line.bytes);
        }
        if (has && line.end != LineReader::End::None && !line.tooLong) {
            RecordParser::Record record;
            if (RecordParser::parse(line.bytes, scan, record).problem ==
                RecordParser::Problem::None) {
                key = record.stamp.key();
            }
        }
    }
};

// The inputs, each opened at its first line; the side file of torn tails is refused.
bool openInputs(const QStringList& files, std::vector<std::unique_ptr<Input>>& inputs,
                std::vector<std::unique_ptr<QTemporaryFile>>& copies, int& status)
{
    for (const QString& path : files) {
        auto input = std::make_unique<Input>();
        input->path = path;
        input->readPath = path;
        QString error;
        if (auto copy = copyOfOneTimeInput(path, error)) {
            input->readPath = copy->fileName();
            copies.push_back(std::move(copy));
        } else if (!error.isEmpty()) {
            Output::err(MessageTexts::logToolCannotRead().arg(path, error));
            status = Commands::Failed;
            return false;
        }
        if (!input->reader.open(input->readPath)) {
            Output::err(MessageTexts::logToolCannotRead().arg(path, input->reader.error()));
            status = Commands::Failed;
            return false;
        }
        input->advance();
        if (Checker::isTornSideFile(path, input->has ? input->line.bytes : QByteArrayView())) {
            Output::err(MessageTexts::logToolTornNotMerged().arg(path));
            status = Commands::Problems;
            return false;
        }
        inputs.push_back(std::move(input));
    }
    return true;
}

// Inputs with problems are refused unless the operator takes them as they are.
bool inputsAreWhole(const std::vector<std::unique_ptr<Input>>& inputs, int& status)
{
    QStringList bad;
    Checker checker({}, [&](const QString& file, qint64 line, const QString& why) {
        Output::report(file, line, why);
        if (!bad.contains(file)) {
            bad.append(file);
        }
    });
    for (const auto& input : inputs) {
        QString error;
        if (!checker.checkFile(input->path, error, {}, input->readPath)) {
            Output::err(MessageTexts::logToolCannotRead().arg(input->path, error));
            status = Commands::Failed;
            return false;
        }
    }
    std::fflush(stdout);
    for (const QString& file : bad) {
        Output::err(MessageTexts::logToolMergeHasProblems().arg(file));
    }
    status = Commands::Problems;
    return bad.isEmpty();
}

// Which lines are in more than one input, and how often in each. A line found in several
// inputs is written once, when every input holding it has reached it, so that it never moves
// ahead of or behind the lines around it in any input; the k-th copy in one input goes with the
// k-th copy in another (repeats within an input are all kept).
//
// Found by sorting the first half of each line's identity, per input (8 bytes a line: memory
// stays near a tenth of the inputs' size, and nothing is kept for lines found in one input
// alone); a line is taken for one already written only when the whole identity matches.
struct Shared {
    std::vector<quint32> copies; // per input
    quint32 written = 0;
    quint64 second = 0; // the other half of the identity of the copies written
};
using SharedLines = std::unordered_map<quint64, Shared>;

bool countSharedLines(const std::vector<std::unique_ptr<Input>>& inputs, SharedLines& shared)
{
    std::vector<std::vector<quint64>> keys(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        LineReader reader;
        if (!reader.open(inputs[i]->readPath)) {
            Output::err(MessageTexts::logToolCannotRead().arg(inputs[i]->path, reader.error()));
            return false;
        }
        // Room for a line every 64 bytes (records are longer): no copy while it grows, and the
        // pages never written are never taken.
        keys[i].reserve(static_cast<std::size_t>(reader.size() / 64 + 1024));
        LineReader::Line line;
        while (reader.next(line)) {
            keys[i].push_back(hashLine(line.bytes).a);
        }
        if (!reader.error().isEmpty()) {
            Output::err(MessageTexts::logToolCannotRead().arg(inputs[i]->path, reader.error()));
            return false;
        }
        std::sort(keys[i].begin(), keys[i].end());
    }
    // One pass over the sorted keys of every input at once, smallest key first.
    std::vector<std::size_t> at(inputs.size(), 0);
    std::vector<quint32> copies(inputs.size(), 0);
    for (;;) {
        bool any = false;
        quint64 smallest = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (at[i] < keys[i].size() && (!any || keys[i][at[i]] < smallest)) {
                smallest = keys[i][at[i]];
                any = true;
            }
        }
        if (!any) {
            break;
        }
        int holding = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            copies[i] = 0;
            while (at[i] < keys[i].size() && keys[i][at[i]] == smallest) {
                ++copies[i];
                ++at[i];
            }
            holding += copies[i] > 0 ? 1 : 0;
        }
        if (holding > 1) {
            shared[smallest].copies = copies;
        }
    }
    return true;
}

struct Merged {
    qint64 lines = 0;
    qint64 repeats = 0;
};

// Writes the inputs' lines interleaved by stamp. False, having said why, when an input cannot
// be read or holds a line too long to be a record.
bool interleave(std::vector<std::unique_ptr<Input>>& inputs, SharedLines& shared, DurableFile& out,
                Merged& merged)
{
    // Per input, the copies of each shared line it has passed so far.
    std::vector<std::unordered_map<quint64, quint32>> passed(inputs.size());
    // Moves an input past shared lines that another input has written already.
    const auto skipWritten = [&](std::size_t i) {
        while (inputs[i]->has) {
            const LineHash& hash = inputs[i]->hash;
            const auto many = shared.find(hash.a);
            if (many == shared.end() || passed[i][hash.a] + 1 > many->second.written ||
                many->second.second != hash.b) {
                return;
            }
            ++passed[i][hash.a];
            ++merged.repeats;
            inputs[i]->advance();
        }
    };
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        skipWritten(i);
    }
    for (;;) {
        // The head with the earliest stamp among those free to go: a line of one input, or a
        // shared line every input holding it has reached. When none is free (inputs hold
        // shared lines in different orders), the earliest head of all goes.
        int next = -1;
        int earliest = -1;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const Input& input = *inputs[i];
            if (!input.has) {
                continue;
            }
            if (earliest < 0 || input.key < inputs[static_cast<std::size_t>(earliest)]->key) {
                earliest = static_cast<int>(i);
            }
            bool free = true;
            const LineHash& hash = input.hash;
            if (const auto many = shared.find(hash.a); many != shared.end()) {
                const quint32 copy = passed[i][hash.a] + 1;
                for (std::size_t j = 0; j < inputs.size() && free; ++j) {
                    if (j != i && many->second.copies[j] >= copy) {
                        free = inputs[j]->has && inputs[j]->hash == hash &&
                               passed[j][hash.a] + 1 == copy;
                    }
                }
            }
            if (free && (next < 0 || input.key < inputs[static_cast<std::size_t>(next)]->key)) {
                next = static_cast<int>(i);
            }
        }
        if (earliest < 0) {
            return true;
        }
        const std::size_t chosen = static_cast<std::size_t>(next >= 0 ? next : earliest);
        Input& input = *inputs[chosen];
        if (input.line.tooLong) {
            Output::err(input.path + u':' + QString::number(input.line.number) + u": "_s +
                        MessageTexts::logToolLineTooLong().arg(LineReader::kMaxLine));
            return false;
        }
        // Every line keeps its own line end; a torn last line taken with --keep-bad, and a line
        // ended by CR alone, get CR LF so that the next line is not glued to it.
        out.write(input.line.bytes);
        out.write(input.line.end == LineReader::End::Lf ? QByteArrayView("\n")
                                                        : QByteArrayView("\r\n"));
        ++merged.lines;
        const LineHash hash = input.hash;
        const auto many = shared.find(hash.a);
        if (many != shared.end()) {
            if (many->second.written == 0) {
                many->second.second = hash.b;
            }
            ++many->second.written;
        }
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (i == chosen) {
                if (many != shared.end()) {
                    ++passed[i][hash.a];
                }
                input.advance();
            }
            skipWritten(i);
            if (!inputs[i]->has && !inputs[i]->reader.error().isEmpty()) {
                Output::err(MessageTexts::logToolCannotRead().arg(inputs[i]->path,
                                                                  inputs[i]->reader.error()));
                return false;
            }
        }
    }
}

} // namespace

namespace Commands {

int merge(const MergeArguments& args)
{
    // OUT is refused before any input is read when its name is taken.
    DurableFile out(args.outPath, DurableFile::Mode::NewOnly);
    if (const DurableFile::Outcome opened = out.open(); !opened) {
        return notWritten(args.outPath, opened);
    }
    std::vector<std::unique_ptr<Input>> inputs;
    std::vector<std::unique_ptr<QTemporaryFile>> copies;
    int status = Ok;
    if (!openInputs(args.files, inputs, copies, status)) {
        return status;
    }
    if (!args.keepBad && !inputsAreWhole(inputs, status)) {
        return status;
    }
    SharedLines shared;
    Merged merged;
    if (!countSharedLines(inputs, shared) || !interleave(inputs, shared, out, merged)) {
        return Failed;
    }
    // Durable before it takes its name; the name is taken only if still free.
    if (const DurableFile::Outcome published = out.publish(); !published) {
        return notWritten(args.outPath, published);
    }
    Output::out(MessageTexts::logToolMerged().arg(args.outPath, QString::number(merged.lines),
                                                  QString::number(inputs.size()),
                                                  QString::number(merged.repeats)));
    return Ok;
}

} // namespace Commands
