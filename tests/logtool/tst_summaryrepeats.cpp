// summary's repeated lines: a line is reported as a repeat only when its bytes are those of the
// earlier line, never because two lines share an identity. Under an identity every line shares,
// the warnings are the ones the real identity gives.

#include "Summary.h"
#include "common/TestFiles.h"
#include "core/platform/MessageTexts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every line the same identity: each line is a collision with every other.
LineHash everyLineAlike(QByteArrayView)
{
    return {1, 2};
}

QStringList warnings(const QStringList& paths, LineHasher hasher)
{
    Summary summary(0, hasher);
    for (const QString& path : paths) {
        QString error;
        if (!summary.read(path, error)) {
            return {u"error: "_s + error};
        }
    }
    return summary.warningLines();
}

const QByteArray kRecord =
    "D20251214090233007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000222222220^UO20000987654320^OM^^O";

} // namespace

class TestSummaryRepeats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void confirmedByBytes_data();
    void confirmedByBytes();
};

void TestSummaryRepeats::confirmedByBytes_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    // The repeats the warnings must name, as "input:line duplicate of input:line".
    QTest::addColumn<QStringList>("repeats");
    const QString fixtures = QStringLiteral(LOG_FIXTURES);
    QTest::newRow("duplicates.log") << TestFiles::read(fixtures + u"/duplicates.log"_s)
                                    << QByteArray() << QStringList{u"A:3 A:2"_s};
    QTest::newRow("whole.log, no repeat")
        << TestFiles::read(fixtures + u"/whole.log"_s) << QByteArray() << QStringList();
    // A line that begins as an earlier one does is no repeat of it; the next copy of it is a
    // repeat of it, not of the longer line.
    const QByteArray head = kRecord.left(40);
    QTest::newRow("a line the start of another")
        << QByteArray(kRecord + "\r\n" + head + "\r\n" + head + "\r\n" + kRecord) << QByteArray()
        << QStringList{u"A:3 A:2"_s, u"A:4 A:1"_s};
    // The earlier line in another input, and one read to its end without a line end.
    QTest::newRow("across inputs")
        << QByteArray(head + "\r\n" + kRecord) << QByteArray(kRecord + "\r\n" + head + "X\r\n")
        << QStringList{u"B:1 A:2"_s};
}

void TestSummaryRepeats::confirmedByBytes()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, repeats);
    QTemporaryDir folder;
    QVERIFY(QDir::setCurrent(folder.path()));
    QStringList paths{u"A"_s};
    QVERIFY(TestFiles::write(u"A"_s, first));
    if (!second.isEmpty()) {
        QVERIFY(TestFiles::write(u"B"_s, second));
        paths.append(u"B"_s);
    }
    const QStringList real = warnings(paths, hashLine);
    QStringList found;
    for (const QString& line : real) {
        const qsizetype at = line.indexOf(u": "_s);
        const QString rest = line.mid(at + 2);
        const QString duplicate = MessageTexts::logToolDuplicateLine();
        const QString prefix = duplicate.left(duplicate.indexOf(u"%1"_s));
        if (rest.startsWith(prefix)) {
            found.append(line.left(at) + u' ' + rest.mid(prefix.size()));
        }
    }
    QCOMPARE(found, repeats);
    QCOMPARE(warnings(paths, everyLineAlike), real);
}

QTEST_GUILESS_MAIN(TestSummaryRepeats)
#include "tst_summaryrepeats.moc"
