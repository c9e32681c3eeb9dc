#include "IniFile.h"

#include "Cp1252.h"
#include "MessageTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QString kLineBreak = u"\r\n"_s;
// What an editor puts at the start of a file it saves as UTF-8.
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// Makes what was written to the file durable, as QSaveFile does before it replaces a file.
bool syncToDisk(QFile& file)
{
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
    return ::fsync(file.handle()) == 0;
#endif
}

bool isBlank(QChar c)
{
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
    if (text.startsWith(u';') || text.startsWith(u'[')) {
        return std::nullopt;
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) {
        return std::nullopt;
    }
    QString value = trimBlanks(text.mid(equals + 1));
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
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n') {
            ++end;
        }
        Line line{text.mid(start, end - start), QString()};
        if (end < text.size()) {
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
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines.at(i).text);
        if (!name || !sameName(*name, section)) {
            continue;
        }
        qsizetype end = i + 1;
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
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        const auto entry = keyLine(m_lines.at(i).text);
        if (entry && sameName(entry->key, key)) {
            return entry->value;
        }
    }
    return std::nullopt;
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
        m_lines[at - 1].ending = kLineBreak;
    }
    for (const auto& [key, value] : entries) {
        m_lines.insert(at++, Line{key + u'=' + value, kLineBreak});
    }
}

void IniDocument::appendSection(const QString& section, const IniEntries& entries)
{
    if (!m_lines.isEmpty() && m_lines.back().ending.isEmpty()) {
        m_lines.back().ending = kLineBreak;
    }
    m_lines.append(Line{u'[' + section + u']', kLineBreak});
    insertLines(m_lines.size(), entries);
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const auto range = findSection(section);
    if (!range) {
        appendSection(section, {{key, value}});
        return;
    }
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
    for (qsizetype i = range->end - 1; i > range->header; --i) {
        if (keyLine(m_lines.at(i).text)) {
            m_lines.removeAt(i);
        }
    }
    insertLines(range->header + 1, entries);
}

QString IniFile::describe(const Status& status)
{
    switch (status.problem) {
    case Problem::Folder:
        return MessageTexts::settingsFileIsFolder();
    case Problem::TooLarge:
        return MessageTexts::settingsFileTooLarge();
    case Problem::NulByte:
        return MessageTexts::settingsFileHasNul();
    case Problem::Utf16:
        return MessageTexts::settingsFileUtf16();
    case Problem::BadUtf8:
        return MessageTexts::settingsFileBadUtf8();
    case Problem::CannotRead:
    case Problem::None:
        break;
    }
    return status.systemReason;
}

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

std::optional<IniDocument> IniFile::load(Status* status) const
{
    *status = Status{};
    const QFileInfo info(m_path);
    // A link that leads nowhere (or in a loop) is something at the path, not a missing file.
    if (!info.exists() && !info.isSymLink()) {
        return IniDocument();
    }
    status->state = State::Unreadable;
    if (info.isDir()) {
        status->problem = Problem::Folder;
        return std::nullopt;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        status->problem = Problem::CannotRead;
        status->systemReason = file.errorString();
        return std::nullopt;
    }
    if (file.size() > kMaxSize) {
        status->problem = Problem::TooLarge;
        return std::nullopt;
    }
    // At most one byte more than the file claims: enough to notice a file still growing.
    const QByteArray bytes = file.read(file.size() + 1);
    if (file.error() != QFileDevice::NoError) {
        status->problem = Problem::CannotRead;
        status->systemReason = file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > kMaxSize) {
        status->problem = Problem::TooLarge;
        return std::nullopt;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        status->problem = Problem::Utf16;
        return std::nullopt;
    }
    if (bytes.contains('\0')) {
        status->problem = Problem::NulByte;
        return std::nullopt;
    }
    QString text;
    if (bytes.startsWith(kUtf8Mark)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(QByteArrayView(bytes).sliced(kUtf8Mark.size()));
        if (utf8.hasError()) {
            status->problem = Problem::BadUtf8;
            return std::nullopt;
        }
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
    if (value.size() > bufferSize - 1) {
        return Fit::TooLong;
    }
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
    QString result = found.value_or(defaultValue);
    if (!found) {
        while (result.endsWith(u' ')) {
            result.chop(1);
        }
    }
    return result.left(std::max(0, bufferSize - 1));
}

IniEntries IniFile::entries(const QString& section) const
{
    Status status;
    const auto document = load(&status);
    return document ? document->entries(section) : IniEntries();
}

IniFile::WriteResult IniFile::edit(const std::function<void(IniDocument&)>& change)
{
    using Failure = WriteResult::Failure;
    WriteResult result;
    auto document = load(&result.status);
    if (!document) {
        result.failure = Failure::Unreadable;
        return result;
    }
    change(*document);
    const QString text = document->toText();
    const auto bytes = Cp1252::encode(text);
    if (!bytes) {
        result.failure = Failure::NotEncodable;
        for (const QChar c : text) {
            if (!Cp1252::canEncode(c)) {
                result.reason = c;
                break;
            }
        }
        return result;
    }
    const auto systemFailure = [&result](const QString& reason) {
        result.failure = Failure::System;
        result.reason = reason;
        return result;
    };

    if (result.status.state == State::Readable) {
        // A file that cannot be written is refused before anything else is tried.
        QFile existing(m_path);
        if (!existing.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
            return systemFailure(existing.errorString());
        }
        const QFileInfo target(QFileInfo(m_path).canonicalFilePath());
        if (!QFileInfo(target.absolutePath()).isWritable()) {
            // No temporary file can be made beside it: write the file itself, as Windows
            // does. The new text goes over the old one and the rest is cut off afterwards, so
            // the file is never empty in between; a write that fails puts the old text back.
            const QByteArray original = existing.readAll();
            existing.seek(0);
            if (existing.write(*bytes) != bytes->size() || !existing.resize(bytes->size()) ||
                !existing.flush() || !syncToDisk(existing)) {
                const QString reason = existing.errorString();
                existing.seek(0);
                existing.write(original);
                existing.resize(original.size());
                return systemFailure(reason);
            }
            return result;
        }
    }

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        return systemFailure(file.errorString());
    }
    if (file.write(*bytes) != bytes->size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return systemFailure(reason);
    }
    if (!file.commit()) {
        return systemFailure(file.errorString());
    }
    return result;
}

IniFile::WriteResult IniFile::write(const QString& section, const QString& key,
                                    const QString& value)
{
    return edit([&](IniDocument& document) { document.setValue(section, key, value); });
}

IniFile::WriteResult IniFile::replaceSection(const QString& section, const IniEntries& entries)
{
    return edit([&](IniDocument& document) { document.replaceSection(section, entries); });
}
