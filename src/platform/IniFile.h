#pragma once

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

// The settings file on disk: read in Windows-1252 each time it is asked, written back whole
// through a temporary file so that a failure or a power cut leaves the old file in place.
class IniFile {
public:
    enum class State {
        Missing,
        Readable,
        // Present but not a settings text (holds NUL bytes, is unreasonably large, or cannot be
        // read): it reads as if missing and is never overwritten.
        Unreadable,
    };

    explicit IniFile(QString path);

    const QString& path() const { return m_path; }
    State state() const;

    // At most bufferSize - 1 characters come back; a missing file, section or key gives the
    // default without its trailing blanks, cut in the same way.
    QString read(const QString& section, const QString& key, const QString& defaultValue,
                 int bufferSize = 255) const;
    IniEntries entries(const QString& section) const;

    // Each returns false, and leaves the file as it was, when the file cannot be written (a
    // missing or read-only folder, a read-only or unreadable file, a value that Windows-1252
    // cannot hold).
    bool write(const QString& section, const QString& key, const QString& value);
    bool replaceSection(const QString& section, const IniEntries& entries);
    // Several changes in one rewrite of the file.
    bool edit(const std::function<void(IniDocument&)>& change);

    // Files larger than this are not settings files.
    static constexpr qint64 kMaxSize = 1024 * 1024;

private:
    std::optional<IniDocument> load(State* state) const;

    QString m_path;
};
