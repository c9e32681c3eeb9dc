#include "BlockList.h"

#include "core/platform/Cp1252.h"
#include "core/platform/MessageTexts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

#include <algorithm>
#include <cstring>
#include <limits>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isSeparator(char c)
{
    return c == '\t' || c == ',' || c == ';';
}

// The part of [begin, end) left after blanks and double quotes are taken from both ends.
void trim(const char* data, qsizetype& begin, qsizetype& end)
{
    while (begin < end && (isBlank(data[begin]) || data[begin] == '"')) {
        ++begin;
    }
    while (end > begin && (isBlank(data[end - 1]) || data[end - 1] == '"')) {
        --end;
    }
}

bool holdsDigit(QByteArrayView text)
{
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            return true;
        }
    }
    return false;
}

// C0 controls, DEL and the C1 controls: in Windows-1252 the five undefined bytes, which decode to
// C1 controls; in UTF-8 the two-byte forms of U+0080 to U+009F.
bool holdsControl(QByteArrayView text, bool utf8)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F) {
            return true;
        }
        if (utf8) {
            if (b == 0xC2 && i + 1 < text.size()) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                if (next >= 0x80 && next <= 0x9F) {
                    return true;
                }
            }
        } else if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
            return true;
        }
    }
    return false;
}

// Without a byte-order mark, a list that holds more than ASCII and is valid UTF-8 throughout is
// taken for UTF-8, as spreadsheets and library systems save their exports; anything else is
// Windows-1252. Before its first byte past ASCII a list is the same in both.
bool isUtf8WithoutMark(QByteArrayView bytes)
{
    const auto* beyondAscii = std::find_if(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return beyondAscii != bytes.end() && bytes.sliced(beyondAscii - bytes.begin()).isValidUtf8();
}

QString decode(QByteArrayView bytes, bool utf8)
{
    if (utf8) {
        return QString::fromUtf8(bytes);
    }
    // Below 0x80 Windows-1252 is ASCII, and barcodes nearly always are.
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return Cp1252::decode(bytes.toByteArray());
        }
    }
    return QString::fromLatin1(bytes);
}

// The same into a text whose buffer is used again: no allocation per line of a long list.
const QString& decodeInto(QString& text, QByteArrayView bytes, bool utf8)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            text = decode(bytes, utf8);
            return text;
        }
    }
    text.resize(bytes.size());
    QChar* out = text.data();
    for (const char c : bytes) {
        *out++ = QLatin1Char(c);
    }
    return text;
}

// A skipped line as the operator is shown it: a tab as a blank, other control characters made
// visible, and cut short.
QString shownLine(QByteArrayView bytes, bool utf8)
{
    constexpr qsizetype kShown = 80;
    QString text = decode(bytes.first(std::min(bytes.size(), 4 * kShown)), utf8);
    for (QChar& c : text) {
        if (c == u'\t') {
            c = u' ';
        } else if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) {
            c = QChar(QChar::ReplacementCharacter);
        }
    }
    if (text.size() > kShown) {
        text = text.left(kShown) + QChar(0x2026);
    }
    return text;
}

} // namespace

QString BlockList::problemText(LineProblem problem)
{
    switch (problem) {
    case LineProblem::EmptyBarcode:
        return MessageTexts::blockListEmptyBarcode();
    case LineProblem::ControlCharacter:
        return MessageTexts::blockListControlCharacter();
    case LineProblem::InvalidBarcode:
    case LineProblem::None:
        break;
    }
    return MessageTexts::blockListInvalidBarcode();
}

BlockList::WriteProblem BlockList::writeProblem(const QString& barcode)
{
    if (barcode.trimmed().isEmpty()) {
        return WriteProblem::EmptyBarcode;
    }
    for (const QChar c : barcode) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) {
            return c == u'\t' ? WriteProblem::Separator : WriteProblem::ControlCharacter;
        }
        if (c.unicode() < 0x80 && isSeparator(static_cast<char>(c.unicode()))) {
            return WriteProblem::Separator;
        }
    }
    const QChar first = barcode.front();
    const QChar last = barcode.back();
    if (first == u'"' || last == u'"') {
        return WriteProblem::Quote;
    }
    return first == u'#' ? WriteProblem::CommentSign : WriteProblem::None;
}

QString BlockList::writtenReason(const QString& reason)
{
    QString written = reason;
    written.replace(u"\r\n"_s, u" "_s); // one line end, one blank
    for (QChar& c : written) {
        if (c != u'\t' && (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))) {
            c = u' ';
        }
    }
    qsizetype begin = 0;
    qsizetype end = written.size();
    const auto dropped = [](QChar c) { return c == u' ' || c == u'\t' || c == u'"'; };
    while (begin < end && dropped(written.at(begin))) {
        ++begin;
    }
    while (end > begin && dropped(written.at(end - 1))) {
        --end;
    }
    return written.sliced(begin, end - begin);
}

QByteArray BlockList::write(const QList<Patron>& patrons)
{
    // A first line without a digit is taken for a column header, so the list begins with one
    // of its own: the first patron is never taken for it.
    QString text = u"barcode\treason\r\n"_s;
    for (const Patron& patron : patrons) {
        text += patron.barcode;
        if (!patron.reason.isEmpty()) {
            text += u'\t' + patron.reason;
        }
        text += u"\r\n"_s;
    }
    // Windows-1252 bytes that happen to be valid UTF-8 ("MÃ¼ller" is "Müller" in UTF-8) would be
    // read back as UTF-8: such a list is written in UTF-8 after a mark instead.
    if (const std::optional<QByteArray> cp1252 = Cp1252::encode(text);
        cp1252 && !isUtf8WithoutMark(*cp1252)) {
        return *cp1252;
    }
    return "\xEF\xBB\xBF" + text.toUtf8();
}

void BlockList::setFile(const QString& path, BarcodeCheck check)
{
    m_path = path;
    m_encodedPath = QFile::encodeName(path);
    m_check = std::move(check);
    m_table = {};
    m_stamp.reset();
}

// The file is looked at for every patron scanned, so the look is one system call where there
// is one: QFileInfo's modification time costs a conversion to local time on top.
std::optional<BlockList::Stamp> BlockList::stampOf() const
{
#ifdef Q_OS_LINUX
    struct stat status = {};
    if (::stat(m_encodedPath.constData(), &status) != 0) {
        return std::nullopt;
    }
    return Stamp{static_cast<qint64>(status.st_size),
                 static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
#else
    const QFileInfo info(m_path);
    if (!info.exists()) {
        return std::nullopt;
    }
    return Stamp{info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000};
#endif
}

BlockList::ReadOutcome BlockList::read()
{
    ReadOutcome outcome;
    m_table = {};
    m_stamp.reset();
    const auto stamp = m_path.isEmpty() ? std::nullopt : stampOf();
    if (!stamp) {
        return outcome;
    }
    outcome.found = true;
    Table table;
    if (load(table, outcome)) {
        m_table = std::move(table);
        m_stamp = stamp;
    }
    return outcome;
}

bool BlockList::refresh()
{
    if (m_path.isEmpty()) {
        return false;
    }
    // The stamp is taken before the read: a file still being written when it was read differs
    // from it at the next look and is read again then.
    const auto stamp = stampOf();
    if (!stamp || stamp == m_stamp) {
        return false;
    }
    Table table;
    ReadOutcome outcome;
    outcome.found = true;
    if (!load(table, outcome)) {
        return false;
    }
    m_table = std::move(table);
    m_stamp = stamp;
    return true;
}

bool BlockList::load(Table& table, ReadOutcome& outcome) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.error = file.errorString();
        return false;
    }
    // Entries hold 32-bit offsets; no export comes near 4 GiB.
    if (file.size() > std::numeric_limits<quint32>::max()) {
        outcome.error = MessageTexts::blockListTooLarge();
        return false;
    }
    table.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        outcome.error = file.errorString();
        return false;
    }
    outcome.readable = true;
    parse(table, m_check, outcome);
    return true;
}

void BlockList::parse(Table& table, const BarcodeCheck& check, ReadOutcome& outcome)
{
    const char* data = table.bytes.constData();
    const qsizetype size = table.bytes.size();
    qsizetype pos = 0;
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        table.utf8 = true;
        pos = 3;
    } else {
        table.utf8 = isUtf8WithoutMark(table.bytes);
    }

    qsizetype lines = 0;
    for (const char* p = data + pos;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(data + size - p))));
         ++p) {
        ++lines;
    }
    table.entries.reserve(static_cast<size_t>(lines + 1));

    qsizetype lineNumber = 0;
    bool headerPossible = true;
    QString barcode; // each barcode for the check, in one buffer used again and again
    while (pos < size) {
        ++lineNumber;
        // CR LF, LF alone and CR alone each end a line, as in the settings file.
        qsizetype lineEnd = pos;
        while (lineEnd < size && data[lineEnd] != '\n' && data[lineEnd] != '\r') {
            ++lineEnd;
        }
        qsizetype next = lineEnd;
        if (next < size) {
            next += data[next] == '\r' && next + 1 < size && data[next + 1] == '\n' ? 2 : 1;
        }
        const qsizetype lineStart = pos;
        pos = next;

        qsizetype first = lineStart;
        while (first < lineEnd && isBlank(data[first])) {
            ++first;
        }
        if (first == lineEnd || data[first] == '#') {
            continue;
        }

        qsizetype keyEnd = lineStart;
        while (keyEnd < lineEnd && !isSeparator(data[keyEnd])) {
            ++keyEnd;
        }
        qsizetype keyStart = lineStart;
        qsizetype reasonStart = keyEnd < lineEnd ? keyEnd + 1 : lineEnd;
        qsizetype reasonEnd = lineEnd;
        trim(data, keyStart, keyEnd);
        trim(data, reasonStart, reasonEnd);
        const QByteArrayView key(data + keyStart, keyEnd - keyStart);

        if (headerPossible) {
            headerPossible = false;
            if (!holdsDigit(key)) {
                continue;
            }
        }

        LineProblem problem = LineProblem::None;
        if (key.isEmpty()) {
            problem = LineProblem::EmptyBarcode;
        } else if (holdsControl(key, table.utf8)) {
            problem = LineProblem::ControlCharacter;
        } else if (check && !check(decodeInto(barcode, key, table.utf8))) {
            problem = LineProblem::InvalidBarcode;
        }
        if (problem != LineProblem::None) {
            if (outcome.skipped++ == 0) {
                outcome.firstSkippedLine = lineNumber;
                outcome.firstSkippedText =
                    shownLine(QByteArrayView(data + lineStart, lineEnd - lineStart), table.utf8);
                outcome.firstProblem = problem;
            }
            continue;
        }
        table.entries.push_back({static_cast<quint32>(keyStart), static_cast<quint32>(key.size()),
                                 static_cast<quint32>(reasonStart),
                                 static_cast<quint32>(reasonEnd - reasonStart)});
    }
    index(table);
    outcome.patrons = static_cast<qsizetype>(table.entries.size());
}

// A slot holds the entry's number plus one in its low half (0: a free slot) and the upper half
// of the key's hash in its high half, so that a probe passes other keys without reading them.
namespace {

quint64 slotValue(std::size_t hash, std::size_t entry)
{
    return (static_cast<quint64>(hash >> 32) << 32) | static_cast<quint64>(entry + 1);
}

bool sameHash(quint64 slot, std::size_t hash)
{
    return (slot >> 32) == static_cast<quint64>(hash >> 32);
}

std::size_t entryOf(quint64 slot)
{
    return static_cast<std::size_t>(slot & 0xFFFFFFFFu) - 1;
}

} // namespace

QByteArrayView BlockList::keyOf(const Table& table, const Entry& entry)
{
    return QByteArrayView(table.bytes.constData() + entry.key, entry.keyLength);
}

// Open addressing with linear probing, at most half full. A barcode listed twice keeps its first
// line, or the first reason given for it.
void BlockList::index(Table& table)
{
    std::size_t capacity = 16;
    while (capacity < 2 * table.entries.size()) {
        capacity *= 2;
    }
    table.slots.assign(capacity, 0);
    const std::size_t mask = capacity - 1;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const Entry entry = table.entries[i];
        const QByteArrayView key = keyOf(table, entry);
        const std::size_t hash = qHash(key);
        std::size_t slot = hash & mask;
        bool duplicate = false;
        for (; table.slots[slot] != 0; slot = (slot + 1) & mask) {
            if (!sameHash(table.slots[slot], hash)) {
                continue;
            }
            Entry& other = table.entries[entryOf(table.slots[slot])];
            if (keyOf(table, other) == key) {
                if (other.reasonLength == 0) {
                    other.reason = entry.reason;
                    other.reasonLength = entry.reasonLength;
                }
                duplicate = true;
                break;
            }
        }
        if (!duplicate) {
            table.entries[kept] = entry;
            table.slots[slot] = slotValue(hash, kept);
            ++kept;
        }
    }
    table.entries.resize(kept);
    table.entries.shrink_to_fit();
}

std::optional<QString> BlockList::reasonFor(const QString& barcode) const
{
    if (m_table.entries.empty()) {
        return std::nullopt;
    }
    const QString trimmed = barcode.trimmed();
    QByteArray key;
    if (m_table.utf8) {
        key = trimmed.toUtf8();
    } else if (auto encoded = Cp1252::encode(trimmed)) {
        key = std::move(*encoded);
    } else {
        return std::nullopt;
    }
    const std::size_t mask = m_table.slots.size() - 1;
    const std::size_t hash = qHash(QByteArrayView(key));
    for (std::size_t slot = hash & mask; m_table.slots[slot] != 0; slot = (slot + 1) & mask) {
        if (!sameHash(m_table.slots[slot], hash)) {
            continue;
        }
        const Entry& entry = m_table.entries[entryOf(m_table.slots[slot])];
        if (keyOf(m_table, entry) == QByteArrayView(key)) {
            return decode(
                QByteArrayView(m_table.bytes.constData() + entry.reason, entry.reasonLength),
                m_table.utf8);
        }
    }
    return std::nullopt;
}
