#include "Check.h"
#include "Commands.h"
#include "FileAccess.h"
#include "LineReader.h"
#include "Output.h"
#include "Summary.h"
#include "core/log/RecordParser.h"
#include "core/platform/MessageTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// One input of the merge: its reader and the line it offers next.
struct Input {
    QString path;
    LineReader reader;
    LineReader::Line line;
    bool has = false;
    // The stamp the offered line sorts by: its own, or, for a line that is not a record, the
    // stamp of the record before it in the same input (so it stays where it was).
    qint64 key = 0;

    void advance()
    {
        has = reader.next(line);
        if (has && line.endedByLf) {
            RecordParser::Record record;
            if (RecordParser::parse(line.bytes, record).problem == RecordParser::Problem::None) {
                key = record.stamp.key();
            }
        }
    }
};

// Writes through a buffer to a file descriptor; remembers the first error.
class Writer {
public:
    explicit Writer(int fd)
        : m_fd(fd)
    {
        m_buffer.reserve(kSize);
    }
    void write(QByteArrayView bytes)
    {
        if (m_buffer.size() + static_cast<std::size_t>(bytes.size()) > kSize) {
            flush();
        }
        m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
    }
    bool flush()
    {
        std::size_t done = 0;
        while (m_error == 0 && done < m_buffer.size()) {
            const ssize_t wrote = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
            if (wrote < 0 && errno == EINTR) {
                continue;
            }
            if (wrote <= 0) {
                m_error = wrote < 0 ? errno : EIO;
                break;
            }
            done += static_cast<std::size_t>(wrote);
        }
        m_buffer.clear();
        return m_error == 0;
    }
    int error() const { return m_error; }

private:
    static constexpr std::size_t kSize = 1 << 20;
    int m_fd;
    int m_error = 0;
    std::vector<char> m_buffer;
};

} // namespace

namespace Commands {

int merge(const QStringList& args)
{
    const QString command = u"merge"_s;
    QString outPath;
    bool keepBad = false;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == u"-o"_s) {
            if (i + 1 >= args.size()) {
                return usageError(command, MessageTexts::logToolMissingValue().arg(arg));
            }
            outPath = args.at(++i);
        } else if (arg == u"--keep-bad"_s) {
            keepBad = true;
        } else if (arg.startsWith(u'-') && arg != u"-"_s) {
            return usageError(command, MessageTexts::logToolUnknownOption().arg(arg));
        } else {
            files.append(arg);
        }
    }
    if (outPath.isEmpty()) {
        return usageError(command, MessageTexts::logToolNoOutput());
    }
    if (files.isEmpty()) {
        return usageError(command, MessageTexts::logToolNoFiles());
    }
    if (files.size() > 64) {
        return usageError(command, MessageTexts::logToolTooManyInputs());
    }
    if (FileAccess::nameTaken(outPath)) {
        Output::err(MessageTexts::logToolOutputExists().arg(outPath));
        return Failed;
    }

    // Inputs with problems are refused unless the operator takes them as they are.
    if (!keepBad) {
        QStringList bad;
        Checker checker({}, [&](const QString& file, qint64 line, const QString& why) {
            Output::report(file, line, why);
            if (!bad.contains(file)) {
                bad.append(file);
            }
        });
        for (const QString& path : files) {
            QString error;
            if (!checker.checkFile(path, error)) {
                Output::err(MessageTexts::logToolCannotRead().arg(path, error));
                return Failed;
            }
        }
        std::fflush(stdout);
        if (!bad.isEmpty()) {
            for (const QString& file : bad) {
                Output::err(MessageTexts::logToolMergeHasProblems().arg(file));
            }
            return Problems;
        }
    }

    std::vector<std::unique_ptr<Input>> inputs;
    for (const QString& path : files) {
        auto input = std::make_unique<Input>();
        input->path = path;
        if (!input->reader.open(path)) {
            Output::err(MessageTexts::logToolCannotRead().arg(path, input->reader.error()));
            return Failed;
        }
        input->advance();
        inputs.push_back(std::move(input));
    }

    // The temporary file lies beside OUT, so that taking OUT's name is one step on one disk.
    const QFileInfo out(outPath);
    QTemporaryFile temporary(out.absoluteDir().filePath(u"."_s + out.fileName() + u".XXXXXX"_s));
    if (!temporary.open()) {
        Output::err(MessageTexts::logToolCannotWrite().arg(outPath, temporary.errorString()));
        return Failed;
    }
    // A new log is readable by all, as the program's own log is (the temporary file is not).
    FileAccess::shareReading(temporary.handle());
    Writer writer(temporary.handle());

    // First pass: which lines are in more than one input, and how often in each. A line
    // found in several inputs is written once, when every input holding it has reached it,
    // so that it never moves ahead of or behind the lines around it in any input; the k-th
    // copy in one input goes with the k-th copy in another (repeats within an input are all
    // kept).
    struct Seen {
        quint64 inputs = 0; // one bit per input
        int firstInput = 0;
        quint32 copies = 0; // in the first input
    };
    struct Shared {
        std::vector<quint32> copies; // per input
        quint32 written = 0;
    };
    std::unordered_map<LineHash, Seen, LineHashHasher> seen;
    std::unordered_map<LineHash, Shared, LineHashHasher> shared;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        LineReader reader;
        if (!reader.open(inputs[i]->path)) {
            Output::err(MessageTexts::logToolCannotRead().arg(inputs[i]->path, reader.error()));
            return Failed;
        }
        const quint64 bit = i < 64 ? quint64(1) << i : 0;
        LineReader::Line line;
        while (reader.next(line)) {
            const LineHash hash = hashLine(line.bytes);
            Seen& entry = seen[hash];
            if (entry.inputs == 0 || (entry.inputs == bit && entry.firstInput == int(i))) {
                entry.inputs = bit;
                entry.firstInput = static_cast<int>(i);
                ++entry.copies;
                continue;
            }
            Shared& many = shared[hash];
            if (many.copies.empty()) {
                many.copies.assign(inputs.size(), 0);
                many.copies[static_cast<std::size_t>(entry.firstInput)] = entry.copies;
            }
            entry.inputs |= bit;
            ++many.copies[i];
        }
        if (!reader.error().isEmpty()) {
            Output::err(MessageTexts::logToolCannotRead().arg(inputs[i]->path, reader.error()));
            return Failed;
        }
    }
    seen.clear();

    // Per input, the copies of each shared line it has passed so far.
    std::vector<std::unordered_map<LineHash, quint32, LineHashHasher>> passed(inputs.size());
    qint64 lines = 0;
    qint64 repeats = 0;
    const auto headHash = [&](std::size_t i) { return hashLine(inputs[i]->line.bytes); };
    // Moves an input past shared lines that another input has written already.
    const auto skipWritten = [&](std::size_t i) {
        while (inputs[i]->has) {
            const LineHash hash = headHash(i);
            const auto many = shared.find(hash);
            if (many == shared.end() || passed[i][hash] + 1 > many->second.written) {
                return;
            }
            ++passed[i][hash];
            ++repeats;
            inputs[i]->advance();
        }
    };
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        skipWritten(i);
    }
    const auto write = [&](const LineReader::Line& line) {
        writer.write(line.bytes);
        // Every line keeps its own line end; a torn last line taken with --keep-bad gets
        // CR LF so that the next line is not glued to it.
        writer.write(line.endedByLf && !line.endedByCrLf ? QByteArrayView("\n")
                                                         : QByteArrayView("\r\n"));
        ++lines;
    };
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
            const LineHash hash = headHash(i);
            if (const auto many = shared.find(hash); many != shared.end()) {
                const quint32 copy = passed[i][hash] + 1;
                for (std::size_t j = 0; j < inputs.size() && free; ++j) {
                    if (j != i && many->second.copies[j] >= copy) {
                        free = inputs[j]->has && headHash(j) == hash && passed[j][hash] + 1 == copy;
                    }
                }
            }
            if (free && (next < 0 || input.key < inputs[static_cast<std::size_t>(next)]->key)) {
                next = static_cast<int>(i);
            }
        }
        if (earliest < 0) {
            break;
        }
        const std::size_t chosen = static_cast<std::size_t>(next >= 0 ? next : earliest);
        Input& input = *inputs[chosen];
        if (input.line.tooLong) {
            Output::err(input.path + u':' + QString::number(input.line.number) + u": "_s +
                        MessageTexts::logToolLineTooLong().arg(LineReader::kMaxLine));
            return Failed;
        }
        write(input.line);
        const LineHash hash = headHash(chosen);
        if (const auto many = shared.find(hash); many != shared.end()) {
            ++many->second.written;
        }
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (i == chosen) {
                if (shared.count(hash)) {
                    ++passed[i][hash];
                }
                input.advance();
            }
            skipWritten(i);
            if (!inputs[i]->has && !inputs[i]->reader.error().isEmpty()) {
                Output::err(MessageTexts::logToolCannotRead().arg(inputs[i]->path,
                                                                  inputs[i]->reader.error()));
                return Failed;
            }
        }
    }

    // Durable before it takes its name; the name is taken only if still free.
    if (!writer.flush() || !FileAccess::syncFile(temporary.handle())) {
        const int error = writer.error() != 0 ? writer.error() : errno;
        Output::err(MessageTexts::logToolCannotWrite().arg(outPath, reason(error)));
        return Failed;
    }
    // Closed first: Windows renames no file that is open.
    temporary.close();
    if (!FileAccess::renameNoReplace(temporary.fileName(), outPath)) {
        const int error = errno;
        if (error == EEXIST) {
            Output::err(MessageTexts::logToolOutputExists().arg(outPath));
        } else {
            Output::err(MessageTexts::logToolCannotWrite().arg(outPath, reason(error)));
        }
        return Failed;
    }
    temporary.setAutoRemove(false);
    FileAccess::syncFolder(out.absolutePath());
    Output::out(MessageTexts::logToolMerged().arg(
        outPath, QString::number(lines), QString::number(inputs.size()), QString::number(repeats)));
    return Ok;
}

} // namespace Commands
