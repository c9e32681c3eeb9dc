// The log tool run as the system librarian runs it: on the fixture logs, its exact output and
// exit status; merge's output file byte for byte; the formats of summary; and the rules of its
// command line.

#include "common/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kTool = QStringLiteral(BRENLOWICK_LOGTOOL);
const QString kFixtures = QStringLiteral(BRENLOWICK_LOGTOOL_TESTS) + u"/fixtures"_s;
const QString kExpected = QStringLiteral(BRENLOWICK_LOGTOOL_TESTS) + u"/expected"_s;

struct Run {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// Runs the tool in a folder holding a fresh copy of the fixtures, so that file names in its
// reports are the bare names and nothing it does can touch the originals.
class Workspace {
public:
    Workspace()
    {
        QDirIterator it(kFixtures, QDir::Files);
        while (it.hasNext()) {
            it.next();
            QFile::copy(it.filePath(), folder.filePath(it.fileName()));
        }
    }
    Run run(const QStringList& args) const
    {
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(kTool, args);
        Run result;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            return result;
        }
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        result.status = process.exitCode();
        return result;
    }
    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

QByteArray expected(const QString& name)
{
    return name.isEmpty() ? QByteArray() : TestFiles::read(kExpected + u'/' + name);
}

} // namespace

class TestLogTool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixtures_data();
    void fixtures();
    void inputsAreNeverChanged();
    void wrongCommands_data();
    void wrongCommands();
    void helpPerCommand_data();
    void helpPerCommand();

    void mergeInterleavesSplitLog();
    void mergeKeepsEachInputsOrder();
    void mergeRefusesBadInputsUnlessKept();
    void mergeRefusesExistingOutput();

    void summaryJson();
    void summaryBlockListSkippedLines();
    void summaryHtmlBlockedPatrons();
    void summaryHtmlIsSelfContained();
    void progressLineOnlyOnTerminal();
};

void TestLogTool::fixtures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");

    QTest::newRow("check whole log") << QStringList{u"check"_s, u"whole.log"_s} << QString() << 0;
    QTest::newRow("check split logs, duplicates and a clock set back: all whole records")
        << QStringList{u"check"_s, u"split-shared.log"_s, u"split-local.log"_s, u"duplicates.log"_s,
                       u"clock-back.log"_s}
        << QString() << 0;
    QTest::newRow("check torn log")
        << QStringList{u"check"_s, u"torn.log"_s} << u"check-torn.out"_s << 1;
    QTest::newRow("check every other line problem")
        << QStringList{u"check"_s, u"bad.log"_s} << u"check-bad.out"_s << 1;
    QTest::newRow("check mixed date orders")
        << QStringList{u"check"_s, u"mixed-dates.log"_s} << u"check-mixed-dates.out"_s << 1;
    QTest::newRow("check side file of torn tails")
        << QStringList{u"check"_s, u"TORN"_s} << u"check-torn-side-file.out"_s << 1;
    QTest::newRow("check with a station's settings: that station's lines only")
        << QStringList{u"check"_s, u"--settings"_s, u"station7.ini"_s, u"barcodes.log"_s}
        << u"check-settings.out"_s << 1;
    QTest::newRow("check with codes: every station")
        << QStringList{u"check"_s, u"--patron-code"_s,  u"2"_s,           u"--item-code"_s,
                       u"3"_s,     u"--check-digits"_s, u"barcodes.log"_s}
        << u"check-codes.out"_s << 1;
    QTest::newRow("check a missing file: the others are still checked")
        << QStringList{u"check"_s, u"missing.log"_s, u"torn.log"_s} << u"check-torn.out"_s << 2;
    QTest::newRow("summary split log")
        << QStringList{u"summary"_s, u"split-shared.log"_s, u"split-local.log"_s}
        << u"summary-split.out"_s << 0;
    QTest::newRow("summary duplicates")
        << QStringList{u"summary"_s, u"duplicates.log"_s} << u"summary-duplicates.out"_s << 0;
    QTest::newRow("summary clock set back, stamp in the future, torn line")
        << QStringList{u"summary"_s, u"clock-back.log"_s, u"torn.log"_s}
        << u"summary-clock-back.out"_s << 0;
    QTest::newRow("summary as CSV") << QStringList{u"summary"_s, u"--csv"_s, u"clock-back.log"_s}
                                    << u"summary-clock-back.csv"_s << 0;
    QTest::newRow("summary with blocked patrons: checkouts, reserve checkouts, reasons")
        << QStringList{u"summary"_s, u"--blocks"_s, u"BLOCKS"_s, u"blocked.log"_s}
        << u"summary-blocks.out"_s << 0;
    QTest::newRow("summary with blocked patrons as JSON")
        << QStringList{u"summary"_s, u"--json"_s, u"blocked.log"_s, u"--blocks"_s, u"BLOCKS"_s}
        << u"summary-blocks.json"_s << 0;
    QTest::newRow("summary with blocked patrons as CSV")
        << QStringList{u"summary"_s, u"--blocks"_s,    u"BLOCKS"_s,
                       u"--csv"_s,   u"blocked.log"_s, u"clock-back.log"_s}
        << u"summary-blocks.csv"_s << 0;
    QTest::newRow("summary with blocked patrons, none of them in the log")
        << QStringList{u"summary"_s, u"--blocks"_s, u"BLOCKS"_s, u"whole.log"_s}
        << u"summary-blocks-none.out"_s << 0;
}

void TestLogTool::fixtures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    QFETCH(int, status);

    Workspace workspace;
    const Run run = workspace.run(args);
    QCOMPARE(run.out, expected(output));
    QCOMPARE(run.status, status);
}

// Every command leaves its inputs as they were, byte for byte and in their times.
void TestLogTool::inputsAreNeverChanged()
{
    Workspace workspace;
    const QStringList inputs = QDir(workspace.folder.path()).entryList(QDir::Files);
    QHash<QString, QByteArray> before;
    QHash<QString, QDateTime> modified;
    for (const QString& name : inputs) {
        before[name] = TestFiles::read(workspace.path(name));
        modified[name] = QFileInfo(workspace.path(name)).lastModified();
    }
    QStringList logs = inputs.filter(u".log"_s);
    workspace.run(QStringList{u"check"_s, u"TORN"_s} + logs);
    workspace.run(
        QStringList{u"summary"_s, u"--blocks"_s, u"BLOCKS"_s, u"--html"_s, u"report.html"_s} +
        logs);
    workspace.run(QStringList{u"merge"_s, u"--keep-bad"_s, u"-o"_s, u"merged.log"_s} + logs);
    QVERIFY(QFileInfo::exists(workspace.path(u"merged.log"_s)));
    for (const QString& name : inputs) {
        QCOMPARE(TestFiles::read(workspace.path(name)), before[name]);
        QCOMPARE(QFileInfo(workspace.path(name)).lastModified(), modified[name]);
    }
}

void TestLogTool::wrongCommands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");

    QTest::newRow("no command") << QStringList{} << u"Usage: brenlowick-log COMMAND"_s;
    QTest::newRow("unknown command")
        << QStringList{u"sort"_s, u"whole.log"_s} << u"brenlowick-log: unknown command 'sort'\n"_s;
    QTest::newRow("unknown option")
        << QStringList{u"check"_s, u"--fast"_s, u"whole.log"_s}
        << u"brenlowick-log: unknown option '--fast'\nTry 'brenlowick-log check --help'.\n"_s;
    QTest::newRow("no files") << QStringList{u"check"_s} << u"brenlowick-log: no input files\n"_s;
    QTest::newRow("settings and codes")
        << QStringList{u"check"_s,
                       u"--settings"_s,
                       u"station7.ini"_s,
                       u"--patron-code"_s,
                       u"2"_s,
                       u"--item-code"_s,
                       u"3"_s,
                       u"whole.log"_s}
        << u"brenlowick-log: give either --settings or the codes, not both\n"_s;
    QTest::newRow("one code alone")
        << QStringList{u"check"_s, u"--item-code"_s, u"3"_s, u"whole.log"_s}
        << u"brenlowick-log: --patron-code and --item-code go together\n"_s;
    QTest::newRow("code of two characters")
        << QStringList{u"check"_s, u"--patron-code"_s, u"22"_s, u"--item-code"_s,
                       u"3"_s,     u"whole.log"_s}
        << u"brenlowick-log: --patron-code takes one character\n"_s;
    QTest::newRow("settings file missing")
        << QStringList{u"check"_s, u"--settings"_s, u"none.ini"_s, u"whole.log"_s}
        << u"brenlowick-log: cannot read none.ini: No such file or directory\n"_s;
    QTest::newRow("two formats")
        << QStringList{u"summary"_s, u"--json"_s, u"--csv"_s, u"whole.log"_s}
        << u"brenlowick-log: give at most one of --json, --csv and --html\n"_s;
    QTest::newRow("html without a file") << QStringList{u"summary"_s, u"--html"_s}
                                         << u"brenlowick-log: option --html needs a value\n"_s;
    QTest::newRow("merge without -o")
        << QStringList{u"merge"_s, u"whole.log"_s} << u"brenlowick-log: merge needs -o OUT\n"_s;
    QTest::newRow("summary of a folder") << QStringList{u"summary"_s, u"."_s}
                                         << u"brenlowick-log: cannot read .: Is a directory\n"_s;
    QTest::newRow("blocks without a file")
        << QStringList{u"summary"_s, u"whole.log"_s, u"--blocks"_s}
        << u"brenlowick-log: option --blocks needs a value\n"_s;
    // A list that cannot be read stops the summary before anything is written.
    QTest::newRow("list of blocked patrons missing")
        << QStringList{u"summary"_s, u"--blocks"_s,    u"NONE"_s,
                       u"--html"_s,  u"report.html"_s, u"blocked.log"_s}
        << u"brenlowick-log: cannot read NONE: No such file or directory\n"_s;
    QTest::newRow("list of blocked patrons a folder")
        << QStringList{u"summary"_s, u"--json"_s, u"--blocks"_s, u"."_s, u"blocked.log"_s}
        << u"brenlowick-log: cannot read .: "_s;
}

void TestLogTool::wrongCommands()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);

    Workspace workspace;
    const QStringList before = QDir(workspace.folder.path()).entryList(QDir::Files);
    const Run run = workspace.run(args);
    QCOMPARE(run.status, 2);
    QVERIFY2(QString::fromUtf8(run.err).startsWith(error), run.err.constData());
    QVERIFY(run.out.isEmpty());
    QCOMPARE(QDir(workspace.folder.path()).entryList(QDir::Files), before);
}

void TestLogTool::helpPerCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("usage");
    QTest::newRow("tool") << QStringList{u"--help"_s} << u"Usage: brenlowick-log COMMAND"_s;
    QTest::newRow("check") << QStringList{u"check"_s, u"--help"_s}
                           << u"Usage: brenlowick-log check"_s;
    QTest::newRow("summary") << QStringList{u"summary"_s, u"--help"_s}
                             << u"Usage: brenlowick-log summary"_s;
    QTest::newRow("merge") << QStringList{u"merge"_s, u"-o"_s, u"x"_s, u"--help"_s}
                           << u"Usage: brenlowick-log merge"_s;
}

void TestLogTool::helpPerCommand()
{
    QFETCH(QStringList, args);
    QFETCH(QString, usage);
    Workspace workspace;
    const Run run = workspace.run(args);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(usage.toUtf8()), run.out.constData());
    QVERIFY(run.err.isEmpty());
    QVERIFY(!QFileInfo::exists(workspace.path(u"x"_s)));
}

// The shared log and a station's own log: interleaved by stamp, the line found in both kept
// once at the place both give it, the operator's repeat within one input kept.
void TestLogTool::mergeInterleavesSplitLog()
{
    Workspace workspace;
    const Run run = workspace.run(
        {u"merge"_s, u"-o"_s, u"merged.log"_s, u"split-shared.log"_s, u"split-local.log"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("merged.log: 8 lines from 2 inputs; 1 lines found in more than "
                                 "one input kept once\n"));
    QCOMPARE(TestFiles::read(workspace.path(u"merged.log"_s)),
             TestFiles::read(workspace.path(u"split-merged.expected"_s)));
    // No temporary file is left beside it.
    QCOMPARE(
        QDir(workspace.folder.path()).entryList(QDir::Files | QDir::Hidden).filter(u"merged.log"_s),
        QStringList{u"merged.log"_s});
}

// Stamps that go back inside one input (a clock set back, daylight saving falling back) never
// reorder that input's lines; the same log given twice comes out once, in its own order.
void TestLogTool::mergeKeepsEachInputsOrder()
{
    Workspace workspace;
    const QByteArray a = "D20251214120000003R ^S01CXFFD^FcNONE^FEM^NQ31^UO21^OM^^O\r\n"
                         "D20251214110000003R ^S01CXFFD^FcNONE^FEM^NQ32^UO21^OM^^O\r\n"
                         "D20251214130000003R ^S01CXFFD^FcNONE^FEM^NQ33^UO21^OM^^O\r\n";
    const QByteArray b = "D20251214113000004R ^S01CXFFD^FcNONE^FEM^NQ41^UO21^OM^^O\r\n"
                         "D20251214123000004R ^S01CXFFD^FcNONE^FEM^NQ42^UO21^OM^^O\r\n";
    QVERIFY(TestFiles::write(workspace.path(u"a.log"_s), a));
    QVERIFY(TestFiles::write(workspace.path(u"b.log"_s), b));
    const Run run =
        workspace.run({u"merge"_s, u"-o"_s, u"m.log"_s, u"a.log"_s, u"b.log"_s, u"a.log"_s});
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = TestFiles::read(workspace.path(u"m.log"_s)).split('\n');
    const auto item = [&](int i) { return lines.at(i).mid(43, 2); };
    QCOMPARE(lines.size(), 6); // five lines and the empty rest after the last LF
    // a's 11:00 line stays after its 12:00 line, though b's 11:30 and 12:30 lines lie between
    // the two by stamp.
    QCOMPARE((QList<QByteArray>{item(0), item(1), item(2), item(3), item(4)}),
             (QList<QByteArray>{"41", "31", "32", "42", "33"}));
    QVERIFY(run.out.endsWith("; 3 lines found in more than one input kept once\n"));
}

void TestLogTool::mergeRefusesBadInputsUnlessKept()
{
    Workspace workspace;
    Run run = workspace.run({u"merge"_s, u"-o"_s, u"m.log"_s, u"whole.log"_s, u"torn.log"_s});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, expected(u"check-torn.out"_s));
    QCOMPARE(run.err, QByteArray("brenlowick-log: torn.log has problems (see brenlowick-log "
                                 "check); give --keep-bad to merge it as it is\n"));
    QVERIFY(!QFileInfo::exists(workspace.path(u"m.log"_s)));

    run = workspace.run(
        {u"merge"_s, u"--keep-bad"_s, u"-o"_s, u"m.log"_s, u"whole.log"_s, u"torn.log"_s});
    QCOMPARE(run.status, 0);
    const QByteArray merged = TestFiles::read(workspace.path(u"m.log"_s));
    const QByteArray torn = TestFiles::read(workspace.path(u"torn.log"_s));
    // The torn tail is kept as it was and ended, so that nothing is glued to it.
    const QByteArray tail = torn.mid(torn.lastIndexOf('\n') + 1);
    QVERIFY(merged.contains("\r\n" + tail + "\r\nD2025"));
    // Six lines and three, one of them in both inputs.
    QCOMPARE(merged.count('\n'), 8);
    QVERIFY(merged.endsWith("\r\n"));
}

void TestLogTool::mergeRefusesExistingOutput()
{
    Workspace workspace;
    QVERIFY(TestFiles::write(workspace.path(u"m.log"_s), "keep me"));
    const Run run = workspace.run({u"merge"_s, u"-o"_s, u"m.log"_s, u"whole.log"_s});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err,
             QByteArray("brenlowick-log: m.log exists already; it is never overwritten\n"));
    QCOMPARE(TestFiles::read(workspace.path(u"m.log"_s)), QByteArray("keep me"));
}

void TestLogTool::summaryJson()
{
    Workspace workspace;
    const Run run = workspace.run({u"summary"_s, u"--json"_s, u"duplicates.log"_s});
    QCOMPARE(run.status, 0);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray counts = root[u"counts"_s].toArray();
    QCOMPARE(counts.size(), 1);
    const QJsonObject row = counts.at(0).toObject();
    QCOMPARE(row[u"day"_s].toString(), u"2025-12-14"_s);
    QCOMPARE(row[u"station"_s].toString(), u"007"_s);
    QCOMPARE(row[u"CV"_s].toInt(), 4);
    QCOMPARE(row[u"JY"_s].toInt(), 2);
    QCOMPARE(row[u"total"_s].toInt(), 7);
    QCOMPARE(root[u"perHour"_s].toArray().at(10).toObject()[u"CV"_s].toInt(), 4);
    const QJsonArray warnings = root[u"warnings"_s].toArray();
    QCOMPARE(warnings.size(), 3);
    QCOMPARE(warnings.at(2).toObject()[u"line"_s].toInt(), 7);
    QCOMPARE(warnings.at(2).toObject()[u"warning"_s].toString(),
             u"patron 20000111111114 registered again (first at duplicates.log:1)"_s);
}

// Lines of the list that cannot be used are told on standard error, once, as the desk tells
// them (how many, and the first); the rest of the list is used. The summary on standard output
// is whole, and the checkouts to blocked patrons come after the warnings on standard error when
// the counts go out as CSV.
void TestLogTool::summaryBlockListSkippedLines()
{
    Workspace workspace;
    const QByteArray skipped = "brenlowick-log: list of blocked patrons BLOCKS: lines skipped: 1; "
                               "the first is line 6 (no barcode): ;no barcode here\n";
    Run run = workspace.run({u"summary"_s, u"--blocks"_s, u"BLOCKS"_s, u"blocked.log"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, skipped);
    QCOMPARE(run.out, expected(u"summary-blocks.out"_s));

    run = workspace.run({u"summary"_s, u"--csv"_s, u"--blocks"_s, u"BLOCKS"_s, u"blocked.log"_s,
                         u"clock-back.log"_s});
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = run.err.split('\n');
    QCOMPARE(lines.size(), 8); // the skipped lines, two warnings, four checkouts, the rest
    QCOMPARE(lines.at(0) + '\n', skipped);
    QVERIFY2(lines.at(2).startsWith("clock-back.log:4: "), lines.at(2).constData());
    QCOMPARE(lines.at(3), QByteArray("blocked.log:1: item 31000000000011 checked out to blocked "
                                     "patron 21000000000019: lost card"));
    QCOMPARE(lines.at(6), QByteArray("blocked.log:8: item 31000000000052 checked out to blocked "
                                     "patron 21000000000043: stolen card reported"));
}

// The report gets the same section as the text, its reasons escaped.
void TestLogTool::summaryHtmlBlockedPatrons()
{
    Workspace workspace;
    QVERIFY(
        TestFiles::write(workspace.path(u"list.txt"_s), "21000000000019,<b>lost</b> & found\n"));
    const Run run = workspace.run({u"summary"_s, u"--blocks"_s, u"list.txt"_s, u"--html"_s,
                                   u"report.html"_s, u"blocked.log"_s});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    const QByteArray html = TestFiles::read(workspace.path(u"report.html"_s));
    QVERIFY(html.contains("<h2>Checkouts to blocked patrons (list list.txt, 1 patrons)</h2>\n"
                          "<table>\n<tr><th>day</th><th>station</th><th>CV</th><th>CX</th>"
                          "<th>total</th></tr>\n<tr><td>2025-12-14</td><td>007</td>"
                          "<td class=\"n\">1</td><td class=\"n\">0</td>"
                          "<td class=\"n\">1</td></tr>\n"));
    QVERIFY(html.contains("<li>blocked.log:1: item 31000000000011 checked out to blocked patron "
                          "21000000000019: &lt;b&gt;lost&lt;/b&gt; &amp; found</li>"));
    // Before the warnings, like the text.
    QVERIFY(html.indexOf("Checkouts to blocked patrons") < html.indexOf("<h2>Warnings</h2>"));
}

// One file with everything in it: no script, nothing fetched, the chart drawn inline.
void TestLogTool::summaryHtmlIsSelfContained()
{
    Workspace workspace;
    const Run run = workspace.run(
        {u"summary"_s, u"--html"_s, u"report.html"_s, u"whole.log"_s, u"duplicates.log"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, workspace.run({u"summary"_s, u"whole.log"_s, u"duplicates.log"_s}).out);
    const QByteArray html = TestFiles::read(workspace.path(u"report.html"_s));
    QVERIFY(html.startsWith("<!DOCTYPE html>"));
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import"}) {
        QVERIFY2(!html.contains(outside), outside);
    }
    QVERIFY(html.contains("<svg"));
    QVERIFY(html.contains("@media print"));
    // The table counts what summary counts.
    QVERIFY(html.contains("<td>2025-12-14</td><td>007</td><td class=\"n\">5</td>"));
}

// Progress goes to a terminal only, for inputs over 100 MB: read through pipes, a large input
// prints none; on a terminal (script(1) gives the tool one) it shows up to 100%, while a small
// input still shows nothing.
void TestLogTool::progressLineOnlyOnTerminal()
{
    Workspace workspace;
    QFile large(workspace.path(u"large.log"_s));
    QVERIFY(large.open(QIODevice::WriteOnly));
    const QByteArray line =
        "D20251214090233007R "
        "^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000123456786^UO20000987654320^OM^^O\r\n";
    QByteArray block;
    while (block.size() < (1 << 20)) {
        block += line;
    }
    for (int i = 0; i < 110; ++i) {
        QVERIFY(large.write(block) == block.size());
    }
    large.close();
    const Run run = workspace.run({u"check"_s, u"large.log"_s});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.isEmpty());

    const auto onTerminal = [&](const QString& file) {
        QProcess script;
        script.setWorkingDirectory(workspace.folder.path());
        script.start(u"script"_s, {u"-qec"_s, kTool + u" check "_s + file, u"/dev/null"_s});
        script.waitForFinished(60000);
        return std::make_pair(script.exitCode(), script.readAllStandardOutput());
    };
    const auto [largeStatus, largeShown] = onTerminal(u"large.log"_s);
    QCOMPARE(largeStatus, 0);
    QVERIFY2(largeShown.contains("large.log 100% (115 of 115 MB)"),
             largeShown.right(200).constData());
    QVERIFY(largeShown.contains("large.log   1% ("));
    const auto [smallStatus, smallShown] = onTerminal(u"whole.log"_s);
    QCOMPARE(smallStatus, 0);
    QVERIFY2(!smallShown.contains('%'), smallShown.constData());
}

QTEST_GUILESS_MAIN(TestLogTool)
#include "tst_logtool.moc"
