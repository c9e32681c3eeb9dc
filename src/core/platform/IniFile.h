#pragma once

#include "FileCalls.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

using IniEntries = QList<QPair<QString, QString>>;

// One INI text in memory, read and changed the way Windows' private-profile functions read and
// change a file, so that files move between Windows stations and this program unchanged:
// names match without regard to case, blanks and tabs around keys and values are ignored, a
// value loses one pair of matching quotes, ';' starts a comment line, the first of two equal
// keys or sections wins, and lines may end in CR LF, LF or CR. Changes keep every other line
// (comments, blank lines, other sections) exactly as it was.
class IniDocument {
public:
    static IniDocument fromText(const QString& text);
    QString toText() const;

    // The value of a key, or nothing when the section or the key is absent.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // Every key of a section in file order (the first of two equal keys only).
    IniEntries entries(const QString& section) const;
    bool hasSection(const QString& section) const;

    // Replaces an existing key's value in place, or adds the key after the last key of its
    // section, or adds the section at the end of the text.
    void setValue(const QString& section, const QString& key, const QString& value);
    // Removes the section's key lines and writes the given entries in their place (a missing
    // section is added at the end).
    void replaceSection(const QString& section, const IniEntries& entries);

private:
    struct Line {
        QString text;
        QString ending; // "\r\n", "\n", "\r", or empty for a last line without a break
    };
    struct SectionRange {
        qsizetype header;
        qsizetype end; // one past the section's last line
    };

    std::optional<SectionRange> findSection(const QString& section) const;
    void appendSection(const QString& section, const IniEntries& entries);
    void insertLines(qsizetype at, const IniEntries& entries);

    QList<Line> m_lines;
};

// The settings file on disk: read in Windows-1252 each time it is asked (or in UTF-8 when it
// starts with a UTF-8 byte-order mark, as an editor saves it), written back whole in
// Windows-1252 without a mark (or, for a file that came as UTF-8 with its mark and holds text
// Windows-1252 cannot, as it came), through a temporary file (DurableFile) so that a failure at
// any step or a power cut leaves the old file in place. Where the folder cannot be written but
// the file can, the file is written in place instead, as Windows' own functions do.
class IniFile {
public:
    enum class State {
        Missing,
        Readable,
        // Present but not a settings text (see Problem): it reads as if missing and is never
        // overwritten.
        Unreadable,
    };

    // Why a present file is unreadable.
    enum class Problem {
        None,
        Folder,       // a folder stands at the file's path
        NotRegular,   // a pipe, a device or a socket stands at the file's path
        DanglingLink, // a link to a file that does not exist (systemReason: where it points)
        TooLarge,     // larger than kMaxSize
        NulByte,      // holds a NUL byte: not a text
        Utf16,        // UTF-16 text, with or without its byte-order mark
        BadUtf8,      // starts with a UTF-8 byte-order mark but is no UTF-8 text
        CannotRead,   // the system refused to open or read it (systemReason says why)
        // A text that holds none of the sections a caller looks for (found by the caller, which
        // knows them: the settings store for a file without [Default]).
        NoSettings,
    };

    // How a readable file's text is encoded.
    enum class Encoding { Windows1252, Utf8WithMark };

    struct Status {
        State state = State::Missing;
        Problem problem = Problem::None;
        QString systemReason; // the system's words, for CannotRead
        Encoding encoding = Encoding::Windows1252;
    };

    // What a write did.
    struct WriteResult {
        enum class Failure {
            None,
            Unreadable,    // the file is present but not a settings text (status says why)
            NotEncodable,  // a value holds a character Windows-1252 cannot write (reason: it)
            System,        // the system refused the write (reason: its words)
            LeftUntouched, // the caller keeps its hands off this file (never tried)
        };
        Failure failure = Failure::None;
        QString reason;
        Status status;
        // After a System failure: whether the file may hold other bytes than before (a write in
        // place whose old bytes could not be put back whole). Otherwise the file is as it was.
        bool mayBeDamaged = false;

        explicit operator bool() const { return failure == Failure::None; }
    };

    // Whether a value written would be read back unchanged.
    enum class Fit {
        Whole,
        TooLong,     // longer than bufferSize - 1 characters
        LosesBlanks, // begins or ends with a blank or tab, which reading drops
        LosesQuotes, // wrapped in a matching pair of quotes, which reading drops
    };
    static Fit fit(const QString& value, int bufferSize = 255);

    // Why a present file is unreadable, in the words the operator reads.
    static QString describe(const Status& status);

    // The file's writes go through the given calls, the system's own unless a test gives others.
    explicit IniFile(QString path, FileCalls& calls = FileCalls::system());

    const QString& path() const { return m_path; }
    State state() const { return status().state; }
    Status status() const;

    // At most bufferSize - 1 characters come back; a missing file, section or key gives the
    // default without its trailing blanks, cut in the same way.
    QString read(const QString& section, const QString& key, const QString& defaultValue,
                 int bufferSize = 255) const;
    IniEntries entries(const QString& section) const;
    bool hasSection(const QString& section) const;

    // Each fails, and leaves the file as it was, when the file cannot be written (a missing or
    // read-only folder with no file to write in place, a read-only or unreadable file, a value
    // that Windows-1252 cannot hold, a disk that fails at any step of the write).
    [[nodiscard]] WriteResult write(const QString& section, const QString& key,
                                    const QString& value);
    [[nodiscard]] WriteResult replaceSection(const QString& section, const IniEntries& entries);
    // Several changes in one rewrite of the file.
    [[nodiscard]] WriteResult edit(const std::function<void(IniDocument&)>& change);

    // Files larger than this are not settings files.
    static constexpr qint64 kMaxSize = 1024 * 1024;

private:
    std::optional<IniDocument> load(Status* status) const;
    // The text in bytes as the file is saved: Windows-1252, or as it came when that cannot
    // hold it. Nothing, with the result's failure set, when it cannot be saved.
    std::optional<QByteArray> encodeForSaving(const QString& text, WriteResult& result) const;

    QString m_path;
    FileCalls* m_calls;
};
