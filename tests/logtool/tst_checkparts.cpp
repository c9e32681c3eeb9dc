// check of a file in parts, each on a thread of its own: the same problems, in the same order,
// with the same line numbers and counts as one pass over the file, wherever the parts begin;
// parts whose problems depend on the lines before them are read again in turn.

#include "Check.h"
#include "common/TestFiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Report {
    QStringList lines;
    qint64 problems = 0;
    qint64 problemLines = 0;
    int taken = 0;
    int readAgain = 0;
    bool operator==(const Report& other) const
    {
        return lines == other.lines && problems == other.problems &&
               problemLines == other.problemLines;
    }
};

Report check(const QString& path, int parts)
{
    Report report;
    Checker checker({}, [&](const QString& file, qint64 line, const QString& reason) {
        report.lines.append(u"%1:%2: %3"_s.arg(QFileInfo(file).fileName()).arg(line).arg(reason));
    });
    checker.setParts(parts, 1);
    QString error;
    if (!checker.checkFile(path, error)) {
        report.lines.append(u"error: "_s + error);
    }
    report.problems = checker.problems();
    report.problemLines = checker.problemLines();
    report.taken = checker.partsTaken();
    report.readAgain = checker.partsReadAgain();
    return report;
}

const QByteArray kCheckout =
    "D20251214090233%1R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^CF%2^UO20000987654320^OM^^O";

QByteArray checkout(const char* station, const char* date)
{
    return QString::fromLatin1(kCheckout)
        .arg(QLatin1StringView(station), QLatin1StringView(date))
        .toLatin1();
}

} // namespace

class TestCheckParts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsOnePass_data();
    void sameAsOnePass();
};

void TestCheckParts::sameAsOnePass_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Whether the file is split at all, and whether the second of two parts can be taken as it
    // was found.
    QTest::addColumn<bool>("split");
    QTest::addColumn<bool>("secondTaken");
    QDirIterator fixtures(QStringLiteral(LOG_FIXTURES), {u"*.log"_s}, QDir::Files);
    while (fixtures.hasNext()) {
        const QString path = fixtures.next();
        const QString name = QFileInfo(path).fileName();
        // Logs whose stations write dates both ways round make their parts depend on each
        // other.
        QTest::newRow(qPrintable(name))
            << TestFiles::read(path) << true << (name != u"mixed-dates.log"_s);
    }
    QByteArray clean;
    for (int i = 0; i < 40; ++i) {
        clean += checkout("007", "04/18/2027") + "\r\n" + checkout("008", "28/04/2027") + "\r\n";
    }
    QTest::newRow("dates one way round per station") << clean << true << true;
    // Station 007 turns to day-first dates half way, station 009 in its second line, and a
    // station of letters does so too.
    QByteArray turning;
    for (int i = 0; i < 40; ++i) {
        turning += checkout("007", i < 20 ? "04/18/2027" : "18/04/2027") + "\r\n";
        turning += checkout("009", i == 0 ? "04/18/2027" : "19/04/2027") + "\r\n";
        turning += checkout("ABC", i < 30 ? "04/20/2027" : "20/04/2027") + "\r\n";
    }
    QTest::newRow("station turning to day-first") << turning << true << false;
    // More problems than a part keeps (in two parts; not in 64): the part is read again and
    // reported in turn.
    QByteArray many;
    for (int i = 0; i < 40000; ++i) {
        many += checkout("007", "04/18/2027") + "\n";
    }
    QTest::newRow("more problems than a part keeps") << many << true << false;
    // Whether a CR at the end ends a line depends on the lines before it; the side file of
    // torn tails is a list of entries: both are read in one pass.
    QTest::newRow("CR alone, a CR at the end")
        << QByteArray(checkout("007", "04/18/2027") + '\r' + checkout("007", "04/19/2027") + '\r')
        << false << false;
    QTest::newRow("TORN") << TestFiles::read(QStringLiteral(LOG_FIXTURES) + u"/TORN"_s) << false
                          << false;
    QTest::newRow("torn tail") << QByteArray(clean + checkout("007", "04/18/2027").left(30)) << true
                               << true;
}

void TestCheckParts::sameAsOnePass()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, split);
    QFETCH(bool, secondTaken);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"LOG"_s);
    QVERIFY(TestFiles::write(path, bytes));
    const Report onePass = check(path, 1);
    QCOMPARE(onePass.taken + onePass.readAgain, 0);
    for (const int parts : {2, 3, 7, 64}) {
        const Report inParts = check(path, parts);
        QCOMPARE(inParts.lines, onePass.lines);
        QCOMPARE(inParts.problems, onePass.problems);
        QCOMPARE(inParts.problemLines, onePass.problemLines);
        QCOMPARE(inParts.taken + inParts.readAgain > 0, split);
        if (split && parts == 2) {
            QCOMPARE(inParts.taken == 1, secondTaken);
        }
    }
}

QTEST_GUILESS_MAIN(TestCheckParts)
#include "tst_checkparts.moc"
