/*
 * Parses INI text into a list of lines that each keep their own break, finds sections and keys by
 * scanning that list again on every query, and edits it by rewriting, inserting or removing single
 * lines, so untouched lines come back out of toText byte for byte. IniFile reads the whole file
 * again for each call through load, which sorts a present file into readable or unreadable and
 * decodes it. edit loads, lets the caller change the document, encodes it and replaces the file
 * through DurableFile, or writes the file in place when its folder is read-only.
 */
#include "IniFile.h"

#include "Cp1252.h"
#include "DurableFile.h"
#include "MessageTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Only lines this code adds get this break; existing lines keep whichever break they had.
const QString kLineBreak = u"\r\n"_s;
// What an editor puts at the start of a file it saves as UTF-8.
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// Whether bytes without a byte-order mark are UTF-16 text in the given byte order: an even
// count, no code unit that is 0, and at least half of the units with a high byte of 0 (the
// blanks, letters, digits, brackets and line ends every settings text is mostly made of). A
// Windows-1252 text with a stray NUL byte is not.
bool looksLikeUtf16(QByteArrayView bytes, bool littleEndian)
{
    // An odd count cannot be whole 16-bit units, and empty bytes are not UTF-16.
    if (bytes.isEmpty() || bytes.size() % 2 != 0) {
        return false;
    }
    qsizetype latin = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const char low = bytes[littleEndian ? i : i + 1];
        const char high = bytes[littleEndian ? i + 1 : i];
        if (low == '\0' && high == '\0') {
            return false;
        }
        latin += high == '\0' ? 1 : 0;
    }
    // bytes.size() / 2 is the unit count, so this asks that at least half the units have a zero
    // high byte; "A\0B\0" read little-endian gives two such units, and 2 * 2 >= 2 holds.
    return latin * 2 >= bytes.size() / 2;
}

bool isBlank(QChar c)
{
    // Only space and tab count as blanks, so other whitespace such as a form feed stays part of a
    // key or value.
    return c == u' ' || c == u'\t';
}

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin))) {
        ++begin;
    }
    while (end > begin && isBlank(text.at(end - 1))) {
        --end;
    }
    return text.mid(begin, end - begin);
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "[ Name ] rest" names section "Name": the name ends at the first ']'.
std::optional<QString> sectionName(const QString& line)
{
    const QString text = trimBlanks(line);
    if (!text.startsWith(u'[')) {
        return std::nullopt;
    }
    // Without a ']' the name runs to the line's end, so "[Name" names "Name" and a bare "[" names
    // the empty section.
    qsizetype close = text.indexOf(u']', 1);
    if (close < 0) {
        close = text.size();
    }
    return trimBlanks(text.mid(1, close - 1));
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> keyLine(const QString& line)
{
    const QString text = trimBlanks(line);
    // Comment and header lines never give a key even when they hold '=', so "[a=b]" stays a
    // header.
    if (text.startsWith(u';') || text.startsWith(u'[')) {
        return std::nullopt;
    }
    // The first '=' splits the line, so a value may hold '=' but a key never does: "k=a=b" gives
    // key "k" and value "a=b".
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) {
        return std::nullopt;
    }
    QString value = trimBlanks(text.mid(equals + 1));
    // Only a matching outer pair is removed, after trimming: "\"x\"" gives x, while "\"x'" and a
    // lone quote stay as they are.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
    }
    return KeyLine{trimBlanks(text.left(equals)), value};
}

} // namespace

IniDocument IniDocument::fromText(const QString& text)
{
    IniDocument document;
    qsizetype start = 0;
    // Each pass takes one line and its break; text that ends with a break adds no empty last line,
    // so "a\r\nb" becomes two lines and toText returns the same text.
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n') {
            ++end;
        }
        Line line{text.mid(start, end - start), QString()};
        if (end < text.size()) {
            // CR followed by LF is one break, but "\n\r" is two breaks with an empty line between
            // them.
            const bool crlf =
                text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n';
            line.ending = text.mid(end, crlf ? 2 : 1);
        }
        start = end + line.ending.size();
        document.m_lines.append(line);
    }
    return document;
}

QString IniDocument::toText() const
{
    QString text;
    for (const Line& line : m_lines) {
        text += line.text + line.ending;
    }
    return text;
}

std::optional<IniDocument::SectionRange> IniDocument::findSection(const QString& section) const
{
    // The first header whose name matches wins; a later section of the same name is never reached.
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines.at(i).text);
        if (!name || !sameName(*name, section)) {
            continue;
        }
        qsizetype end = i + 1;
        // The section runs up to the next header line of any name, or to the end of the text.
        while (end < m_lines.size() && !sectionName(m_lines.at(end).text)) {
            ++end;
        }
        return SectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const auto range = findSection(section);
    if (!range) {
        return std::nullopt;
    }
    // The first matching key wins, and a key that is present with an empty value gives an empty
    // string, not nothing.
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        const auto entry = keyLine(m_lines.at(i).text);
        if (entry && sameName(entry->key, key)) {
            return entry->value;
        }
    }
    return std::nullopt;
}

bool IniDocument::hasSection(const QString& section) const
{
    return findSection(section).has_value();
}

IniEntries IniDocument::entries(const QString& section) const
{
    IniEntries result;
    const auto range = findSection(section);
    if (!range) {
        return result;
    }
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        const auto entry = keyLine(m_lines.at(i).text);
        if (!entry) {
            continue;
        }
        // A key seen before is skipped, so a repeated key keeps its first value and position.
        const bool seen = std::any_of(result.cbegin(), result.cend(), [&](const auto& known) {
            return sameName(known.first, entry->key);
        });
        if (!seen) {
            result.append({entry->key, entry->value});
        }
    }
    return result;
}

void IniDocument::insertLines(qsizetype at, const IniEntries& entries)
{
    // The line before the new ones may be the file's last line without a break.
    if (at > 0 && m_lines.at(at - 1).ending.isEmpty()) {
        // Without this break the last line and the first new line would run together, "b" and
        // "k=v" becoming "bk=v".
        m_lines[at - 1].ending = kLineBreak;
    }
    for (const auto& [key, value] : entries) {
        // at++ places each entry after the one before, keeping the given order.
        m_lines.insert(at++, Line{key + u'=' + value, kLineBreak});
    }
}

void IniDocument::appendSection(const QString& section, const IniEntries& entries)
{
    // A last line without a break gets one, so the new header starts a line of its own; an empty
    // document starts with the header.
    if (!m_lines.isEmpty() && m_lines.back().ending.isEmpty()) {
        m_lines.back().ending = kLineBreak;
    }
    m_lines.append(Line{u'[' + section + u']', kLineBreak});
    // The header already ends in a break, so insertLines adds none here.
    insertLines(m_lines.size(), entries);
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const auto range = findSection(section);
    if (!range) {
        appendSection(section, {{key, value}});
        return;
    }
    // Starting at the header means a section with no keys gets the new key straight below its
    // header.
    qsizetype lastKey = range->header;
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        const auto entry = keyLine(m_lines.at(i).text);
        if (!entry) {
            continue;
        }
        if (sameName(entry->key, key)) {
            // Keep the file's own spelling of the key.
            m_lines[i].text = entry->key + u'=' + value;
            return;
        }
        // The new key goes after the last key line, before any blank or comment lines that end the
        // section.
        lastKey = i;
    }
    insertLines(lastKey + 1, {{key, value}});
}

void IniDocument::replaceSection(const QString& section, const IniEntries& entries)
{
    const auto range = findSection(section);
    if (!range) {
        appendSection(section, entries);
        return;
    }
    // Walking backwards keeps the indices still to visit valid; comments and blank lines stay, and
    // the header index holds because every removed line lies after it.
    for (qsizetype i = range->end - 1; i > range->header; --i) {
        if (keyLine(m_lines.at(i).text)) {
            m_lines.removeAt(i);
        }
    }
    // The new entries go directly under the header, so the section's remaining comments end up
    // after them.
    insertLines(range->header + 1, entries);
}

QString IniFile::describe(const Status& status)
{
    switch (status.problem) {
    case Problem::Folder:
        return MessageTexts::settingsFileIsFolder();
    case Problem::NotRegular:
        return MessageTexts::settingsFileNotRegular();
    case Problem::DanglingLink:
        return MessageTexts::settingsFileDanglingLink().arg(status.systemReason);
    case Problem::NoSettings:
        return MessageTexts::settingsFileNoSettings();
    case Problem::TooLarge:
        return MessageTexts::settingsFileTooLarge();
    case Problem::NulByte:
        return MessageTexts::settingsFileHasNul();
    case Problem::Utf16:
        return MessageTexts::settingsFileUtf16();
    case Problem::BadUtf8:
        return MessageTexts::settingsFileBadUtf8();
    // CannotRead and a status without a problem both show systemReason as it stands.
    case Problem::CannotRead:
    case Problem::None:
        break;
    }
    return status.systemReason;
}

IniFile::IniFile(QString path, FileCalls& calls)
    : m_path(std::move(path))
    , m_calls(&calls)
{
}

std::optional<IniDocument> IniFile::load(Status* status) const
{
    *status = Status{};
    const QFileInfo info(m_path);
    // A link that leads nowhere (or in a loop) is something at the path, not a missing file.
    if (!info.exists() && !info.isSymLink()) {
        // A missing path is no failure: an empty document comes back with state still Missing, and
        // edit then creates the file.
        return IniDocument();
    }
    // Every return below leaves state Unreadable; only the successful end sets Readable.
    status->state = State::Unreadable;
    if (info.isDir()) {
        status->problem = Problem::Folder;
        return std::nullopt;
    }
    QString reason;
    FileCalls::OpenFailure failure = FileCalls::OpenFailure::System;
    // failure separates a non-regular file and a missing target from other refusals, which report
    // the system's reason.
    const int fd = m_calls->openExisting(m_path, FileCalls::Access::Read, &reason, &failure);
    if (fd < 0) {
        if (failure == FileCalls::OpenFailure::NotRegular) {
            status->problem = Problem::NotRegular;
        } else if (failure == FileCalls::OpenFailure::Missing && info.isSymLink()) {
            status->problem = Problem::DanglingLink;
            // For a dangling link, systemReason holds where the link points, which describe puts
            // into its message.
            status->systemReason = QDir::toNativeSeparators(info.symLinkTarget());
        } else {
            status->problem = Problem::CannotRead;
            status->systemReason = reason;
        }
        return std::nullopt;
    }
    // The guard closes fd on every return below.
    const auto closeFile = qScopeGuard([&] { m_calls->close(fd); });
    // At most one byte more than a settings file may hold.
    QByteArray bytes(kMaxSize + 1, Qt::Uninitialized);
    qint64 size = 0;
    // One call may return fewer bytes than asked, so reading goes on until the buffer is full or
    // readAt returns 0.
    while (size < bytes.size()) {
        const qint64 read =
            m_calls->readAt(fd, size, bytes.data() + size, bytes.size() - size, &reason);
        if (read < 0) {
            status->problem = Problem::CannotRead;
            status->systemReason = reason;
            return std::nullopt;
        }
        if (read == 0) {
            break;
        }
        size += read;
    }
    bytes.truncate(size);
    // Only a file that filled the extra byte is too large, so at most kMaxSize + 1 bytes are ever
    // read.
    if (bytes.size() > kMaxSize) {
        status->problem = Problem::TooLarge;
        return std::nullopt;
    }
    // UTF-16 is tested before NUL bytes because its text is full of zero bytes and would otherwise
    // be reported as NulByte.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        looksLikeUtf16(bytes, true) || looksLikeUtf16(bytes, false)) {
        status->problem = Problem::Utf16;
        return std::nullopt;
    }
    if (bytes.contains('\0')) {
        status->problem = Problem::NulByte;
        return std::nullopt;
    }
    QString text;
    if (bytes.startsWith(kUtf8Mark)) {
        // The whole rest of the buffer is decoded in one call, so hasError catches any invalid
        // sequence, including one cut off at the end.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(QByteArrayView(bytes).sliced(kUtf8Mark.size()));
        if (utf8.hasError()) {
            status->problem = Problem::BadUtf8;
            return std::nullopt;
        }
        status->encoding = Encoding::Utf8WithMark;
    } else {
        text = Cp1252::decode(bytes);
    }
    status->state = State::Readable;
    return IniDocument::fromText(text);
}

IniFile::Status IniFile::status() const
{
    Status status;
    load(&status);
    return status;
}

IniFile::Fit IniFile::fit(const QString& value, int bufferSize)
{
    // bufferSize counts a terminating character, so with the default 255 a value of up to 254
    // characters fits.
    if (value.size() > bufferSize - 1) {
        return Fit::TooLong;
    }
    // The checks run in order, so a value that is too long is reported TooLong even when it also
    // has blanks or quotes.
    if (!value.isEmpty() && (isBlank(value.front()) || isBlank(value.back()))) {
        return Fit::LosesBlanks;
    }
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return Fit::LosesQuotes;
    }
    return Fit::Whole;
}

QString IniFile::read(const QString& section, const QString& key, const QString& defaultValue,
                      int bufferSize) const
{
    Status status;
    const auto document = load(&status);
    std::optional<QString> found;
    if (document) {
        found = document->value(section, key);
    }
    // A missing section or key and a missing or unreadable file all give the default.
    QString result = found.value_or(defaultValue);
    if (!found) {
        // Only spaces are chopped, not tabs, and only from the default, never from a found value.
        while (result.endsWith(u' ')) {
            result.chop(1);
        }
    }
    // max gives an empty string for a bufferSize of 0 or less, since left with a negative count
    // would return the whole string.
    return result.left(std::max(0, bufferSize - 1));
}

IniEntries IniFile::entries(const QString& section) const
{
    Status status;
    const auto document = load(&status);
    // An unreadable file reads as having no entries, the same as a missing one.
    return document ? document->entries(section) : IniEntries();
}

bool IniFile::hasSection(const QString& section) const
{
    Status status;
    const auto document = load(&status);
    return document && document->hasSection(section);
}

std::optional<QByteArray> IniFile::encodeForSaving(const QString& text, WriteResult& result) const
{
    // Windows-1252 is tried first, so a UTF-8 file whose text now fits it is saved in Windows-1252
    // without its mark.
    if (auto bytes = Cp1252::encode(text)) {
        return bytes;
    }
    // A file an editor saved as UTF-8 with text of another script (a comment, say) is saved as
    // it came, so that no save fails for a character the program does not use.
    if (result.status.encoding == Encoding::Utf8WithMark) {
        return kUtf8Mark + text.toUtf8();
    }
    // reason names the first character that Windows-1252 cannot hold.
    result.failure = WriteResult::Failure::NotEncodable;
    for (const QChar c : text) {
        if (!Cp1252::canEncode(c)) {
            result.reason = c;
            break;
        }
    }
    return std::nullopt;
}

IniFile::WriteResult IniFile::edit(const std::function<void(IniDocument&)>& change)
{
    using Failure = WriteResult::Failure;
    WriteResult result;
    auto document = load(&result.status);
    // An unreadable file is never overwritten; result.status says why.
    if (!document) {
        result.failure = Failure::Unreadable;
        return result;
    }
    // change works on the loaded copy, and nothing reaches the disk before encoding succeeds.
    change(*document);
    const auto bytes = encodeForSaving(document->toText(), result);
    if (!bytes) {
        return result;
    }
    // Records a system failure in result and returns a copy, so each failing path is a single
    // return.
    const auto systemFailure = [&result](const DurableFile::Outcome& outcome) {
        result.failure = Failure::System;
        result.reason = outcome.reason;
        result.mayBeDamaged = outcome.targetMayBeDamaged;
        return result;
    };

    // A link is followed: the file it points to is the one replaced.
    QString target = m_path;
    // A Missing file skips these checks, and DurableFile creates it at m_path itself.
    if (result.status.state == State::Readable) {
        target = QFileInfo(m_path).canonicalFilePath();
        // A file that cannot be written is refused before anything else is tried.
        QFile existing(target);
        // ExistingOnly keeps this probe from creating a file; it only tests write access and is
        // closed at once.
        if (!existing.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
            return systemFailure({DurableFile::Failure::Open, existing.errorString()});
        }
        existing.close();
        if (!QFileInfo(QFileInfo(target).absolutePath()).isWritable()) {
            // No temporary file can be made beside it: write the file itself, as Windows does.
            const DurableFile::Outcome outcome =
                DurableFile::rewriteInPlace(target, *bytes, *m_calls);
            return outcome ? result : systemFailure(outcome);
        }
    }

    // Replace mode writes a temporary file and publish puts it over target.
    DurableFile file(target, DurableFile::Mode::Replace, *m_calls);
    if (const DurableFile::Outcome opened = file.open(); !opened) {
        return systemFailure(opened);
    }
    // A failed write is reported by publish(), which then leaves the file as it was.
    file.write(*bytes);
    const DurableFile::Outcome published = file.publish();
    return published ? result : systemFailure(published);
}

IniFile::WriteResult IniFile::write(const QString& section, const QString& key,
                                    const QString& value)
{
    // The lambda's references stay valid because edit calls it before returning.
    return edit([&](IniDocument& document) { document.setValue(section, key, value); });
}

IniFile::WriteResult IniFile::replaceSection(const QString& section, const IniEntries& entries)
{
    return edit([&](IniDocument& document) { document.replaceSection(section, entries); });
}
