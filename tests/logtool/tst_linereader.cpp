// The line reader on every vector path the processor runs: the same lines, line ends, carets and
// bad bytes as the plain byte-by-byte path, on the fixtures and on lines built to put line ends,
// carets and bad bytes on every side of a 64-byte block and of the reader's buffer; and the same
// lines when the file is read in parts.

#include "LineReader.h"
#include "common/TestFiles.h"
#include "core/log/ByteScan.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

struct ReadLine {
    QByteArray bytes;
    qint64 number = 0;
    qint64 offset = 0;
    LineReader::End end = LineReader::End::None;
    bool tooLong = false;
    qsizetype firstBad = -1;
    QList<qsizetype> carets;
    bool overflow = false;
    bool operator==(const ReadLine&) const = default;
};

QList<ReadLine> readLines(LineReader& reader)
{
    QList<ReadLine> lines;
    LineReader::Line line;
    RecordParser::LineScan scan;
    while (reader.next(line, &scan)) {
        ReadLine read;
        read.bytes = line.bytes.toByteArray();
        read.number = line.number;
        read.offset = line.offset;
        read.end = line.end;
        read.tooLong = line.tooLong;
        if (!line.tooLong) {
            read.firstBad = scan.firstBad;
            read.overflow = scan.overflow;
            for (int i = 0; i < scan.count; ++i) {
                read.carets.append(scan.at[static_cast<std::size_t>(i)]);
            }
        }
        lines.append(read);
    }
    return lines;
}

QList<ReadLine> readAll(const QString& path, ByteScan::Path vectorPath)
{
    LineReader reader;
    reader.setPath(vectorPath);
    if (!reader.open(path)) {
        return {};
    }
    return readLines(reader);
}

} // namespace

class TestLineReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void classifiersAgree();
    void pathsAgree_data();
    void pathsAgree();
    void partsAgree_data() { pathsAgree_data(); }
    void partsAgree();
};

// Each byte value at each place of a block, and random blocks: every path gives the masks the
// plain one gives.
void TestLineReader::classifiersAgree()
{
    const ByteScan::Classifier plain = ByteScan::classifier(ByteScan::Path::Scalar);
    QList<ByteScan::Path> paths{ByteScan::Path::Sse2};
    if (ByteScan::runs(ByteScan::Path::Avx2)) {
        paths.append(ByteScan::Path::Avx2);
    }
    if (!ByteScan::runs(ByteScan::Path::Sse2)) {
        QSKIP("no vector path on this processor");
    }
    QRandomGenerator random(1314);
    char block[64];
    const auto same = [](const ByteScan::Masks& a, const ByteScan::Masks& b) {
        return a.ends == b.ends && a.caret == b.caret && a.suspect == b.suspect;
    };
    for (const ByteScan::Path path : paths) {
        const ByteScan::Classifier vector = ByteScan::classifier(path);
        for (int value = 0; value < 256; ++value) {
            for (int at = 0; at < 64; ++at) {
                std::memset(block, 'a', sizeof block);
                block[at] = static_cast<char>(value);
                QVERIFY2(same(ByteScan::classify(vector, block, 64),
                              ByteScan::classify(plain, block, 64)),
                         qPrintable(u"byte %1 at %2"_s.arg(value).arg(at)));
            }
        }
        for (int round = 0; round < 2000; ++round) {
            for (char& c : block) {
                c = static_cast<char>(random.bounded(256));
            }
            QVERIFY(
                same(ByteScan::classify(vector, block, 64), ByteScan::classify(plain, block, 64)));
        }
    }
}

void TestLineReader::pathsAgree_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QDirIterator fixtures(QStringLiteral(LOG_FIXTURES), QDir::Files);
    while (fixtures.hasNext()) {
        const QString path = fixtures.next();
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << TestFiles::read(path);
    }
    // Line ends, carets and bad bytes at every distance from a block's edge, CR alone, LF
    // alone, CR LF split across the reader's 4 MiB buffer, a long line, and no end at the end.
    QRandomGenerator random(2001);
    const QByteArray record =
        "D20251214090233007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000222222220^UO20000987654320^OM^^O";
    QByteArray mixed;
    const QList<QByteArray> ends{"\r\n", "\n", "\r", "\r\r\n", "\n\r"};
    while (mixed.size() < 9 * 1024 * 1024) {
        QByteArray line = record.left(random.bounded(record.size() + 1));
        if (!line.isEmpty() && random.bounded(4) == 0) {
            line[random.bounded(static_cast<int>(line.size()))] =
                static_cast<char>(random.bounded(256));
        }
        if (random.bounded(1000) == 0) {
            line = QByteArray(1024 * 1024 + random.bounded(-2, 3), '^');
        }
        mixed += line + ends.at(random.bounded(static_cast<int>(ends.size())));
    }
    QTest::newRow("mixed") << mixed + record;
    QTest::newRow("CR alone, CR at the end") << QByteArray(record + '\r' + record + '\r');
}

void TestLineReader::pathsAgree()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"log"_s);
    QVERIFY(TestFiles::write(path, bytes));
    const QList<ReadLine> plain = readAll(path, ByteScan::Path::Scalar);
    QVERIFY(!plain.isEmpty());
    // The plain path against the parser's own scan of each line.
    for (const ReadLine& line : plain) {
        if (!line.tooLong) {
            QCOMPARE(line.firstBad, RecordParser::firstBadByte(line.bytes));
        }
    }
    for (const ByteScan::Path vector : {ByteScan::Path::Sse2, ByteScan::Path::Avx2}) {
        if (ByteScan::runs(vector)) {
            QVERIFY(readAll(path, vector) == plain);
        }
    }
}

// The file read in parts that begin after a line feed, each numbering its lines on from the
// last: the lines of the whole file, with their numbers, offsets, ends, carets and bad bytes.
void TestLineReader::partsAgree()
{
    QFETCH(QByteArray, bytes);
    if (bytes.endsWith('\r')) {
        QSKIP("whether a CR at the end ends a line depends on the lines before it");
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(u"log"_s);
    QVERIFY(TestFiles::write(path, bytes));
    const QList<ReadLine> whole = readAll(path, ByteScan::bestPath());
    for (const int parts : {2, 5, 17}) {
        QList<qint64> starts{0};
        for (int i = 1; i < parts; ++i) {
            const qsizetype lf = bytes.indexOf('\n', bytes.size() * i / parts);
            if (lf >= 0 && lf + 1 < bytes.size() && lf + 1 > starts.last()) {
                starts.append(lf + 1);
            }
        }
        starts.append(bytes.size());
        QList<ReadLine> inParts;
        for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
            LineReader reader;
            QVERIFY(reader.open(path, starts.at(i), starts.at(i + 1),
                                inParts.isEmpty() ? 0 : inParts.last().number));
            inParts += readLines(reader);
            QVERIFY(reader.error().isEmpty());
        }
        QCOMPARE(inParts.size(), whole.size());
        QVERIFY(inParts == whole);
    }
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_linereader.moc"
