// The log tool run as the system librarian runs it: on the fixture logs, its exact output and
// exit status; merge's output file byte for byte; the formats of summary; and the rules of its
// command line.

#include "common/TestFiles.h"
#include "core/log/BlockList.h"
#include "core/platform/Cp1252.h"
#include "core/platform/IniFile.h"
#include "core/platform/MessageTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Path of the log tool under test, taken from a compile-time definition so the test runs whatever
// binary the build produced.
const QString kTool = QStringLiteral(BRENLOWICK_LOGTOOL);
// The fixtures folder is never used directly by a test: each Workspace copies its files, so the
// tool only ever sees and changes the copies.
const QString kFixtures = QStringLiteral(BRENLOWICK_LOGTOOL_TESTS) + u"/fixtures"_s;
// Reference outputs compared byte for byte against what the tool prints; read through expected()
// below.
const QString kExpected = QStringLiteral(BRENLOWICK_LOGTOOL_TESTS) + u"/expected"_s;

// Result of one run of the tool: both streams as raw bytes and the exit code.
struct Run {
    QByteArray out;
    QByteArray err;
    // Stays -1 when the process did not end normally, so a test that compares the status fails
    // rather than passing on a default 0.
    int status = -1;
};

// Runs the tool in a folder holding a fresh copy of the fixtures, so that file names in its
// reports are the bare names and nothing it does can touch the originals.
class Workspace {
public:
    // Each workspace starts from the same full set of fixtures, so no test depends on what another
    // test's run left behind.
    Workspace()
    {
        // Without the Subdirectories flag the iterator lists only the top level, and QDir::Files
        // leaves out folders, so only plain fixture files are copied.
        QDirIterator it(kFixtures, QDir::Files);
        while (it.hasNext()) {
            it.next();
            // Copied under the bare file name, so paths given to the tool and names in its reports
            // stay short, like "torn.log:3".
            QFile::copy(it.filePath(), folder.filePath(it.fileName()));
        }
    }
    // The usual case: the tool itself, run with the arguments as given, without a shell.
    Run run(const QStringList& args) const { return run(kTool, args); }
    Run run(const QString& program, const QStringList& args) const
    {
        QProcess process;
        // Relative names in the arguments resolve inside the workspace copy.
        process.setWorkingDirectory(folder.path());
        process.start(program, args);
        Run result;
        // A run that takes over a minute, crashes or cannot start returns the default Run with
        // empty streams and status -1.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            // Said, so that a failed comparison of the output tells why there was none.
            qWarning("the log tool did not end normally: %s; its errors: %s",
                     qPrintable(process.errorString()), process.readAllStandardError().constData());
            return result;
        }
        // Both streams are read only after the process has ended, so each holds the whole output.
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        result.status = process.exitCode();
        return result;
    }
    // Through bash, for inputs that are pipes: <(cat FILE).
    Run shell(const QString& commandLine) const
    {
        // In bash -c the first word after the script becomes $0, so "$0" expands to the tool's
        // path and the rest of the line is its arguments, with <(...) turned by bash into a pipe
        // path.
        return run(u"bash"_s, {u"-c"_s, u"\"$0\" "_s + commandLine, kTool});
    }
    // Full path of a file inside the workspace, for reading or writing it from the test.
    QString path(const QString& name) const { return folder.filePath(name); }
    // Hidden files are listed too, so a leftover temporary file whose name begins with a dot still
    // shows up when tests compare the folder's contents before and after a run.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // QTemporaryDir removes the folder and everything in it when the workspace is destroyed, which
    // ends each test with a clean disk.
    QTemporaryDir folder;
};

// The system's reason for a file that is not there, as the files the tool reads whole through
// Qt (settings, blocked patrons, exports) tell it: "No such file or directory" on Linux.
QString missingFileReason()
{
    // An empty fresh folder guarantees that the name opened inside it does not exist.
    QTemporaryDir empty;
    QFile missing(empty.filePath(u"none"_s));
    // The expected message is built from Qt's own error text, so the test matches whatever wording
    // the platform gives instead of fixing one.
    return missing.open(QIODevice::ReadOnly) ? QString() : missing.errorString();
}

// A row that names no reference file expects standard output to be empty, which the empty
// QByteArray stands for.
QByteArray expected(const QString& name)
{
    return name.isEmpty() ? QByteArray() : TestFiles::read(kExpected + u'/' + name);
}

} // namespace

// Each slot below is a Qt Test case; a slot ending in _data fills the table of rows that the slot
// of the same name runs once per row.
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

    void summaryHtmlNeverReplacesFile_data();
    void summaryHtmlNeverReplacesFile();
    void pipedInputsAreReadWhole();
    void longLinesAreRefused_data();
    void longLinesAreRefused();
    void checkSettingsTheDeskCannotRead_data();
    void checkSettingsTheDeskCannotRead();
    void linesEndedByCrAlone();
    void tornSideFileKnownByItsFirstLine();
    void summaryCountsTheLinesCheckReports_data();
    void summaryCountsTheLinesCheckReports();

    void blocksFromCsv_data();
    void blocksFromCsv();
    void blocksReportsSkippedRows();

    void summaryListsTwentyWarningsOfEachKind();
    void summaryJson();
    void summaryBlockListSkippedLines();
    void summaryHtmlBlockedPatrons();
    void summaryHtmlIsSelfContained();
    void progressLineOnlyOnTerminal();
};

// Each row names the arguments, the reference file for standard output and the exit status. From
// the rows, 0 means nothing wrong, 1 means check found problems, and 2 means an input could not be
// read.
void TestLogTool::fixtures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");

    // A log with no problems: check prints nothing and ends with 0.
    QTest::newRow("check whole log") << QStringList{u"check"_s, u"whole.log"_s} << QString() << 0;
    QTest::newRow("check split logs, duplicates and a clock set back: all whole records")
        << QStringList{u"check"_s, u"split-shared.log"_s, u"split-local.log"_s, u"duplicates.log"_s,
                       u"clock-back.log"_s}
        << QString() << 0;
    // Status 1 is check's answer when it reports lines; its report must equal the reference file
    // exactly.
    QTest::newRow("check torn log")
        << QStringList{u"check"_s, u"torn.log"_s} << u"check-torn.out"_s << 1;
    QTest::newRow("check every other line problem")
        << QStringList{u"check"_s, u"bad.log"_s} << u"check-bad.out"_s << 1;
    QTest::newRow("check mixed date orders")
        << QStringList{u"check"_s, u"mixed-dates.log"_s} << u"check-mixed-dates.out"_s << 1;
    // TORN is the side file of torn tails, and check reports on it by its own rules rather than
    // refusing it.
    QTest::newRow("check side file of torn tails")
        << QStringList{u"check"_s, u"TORN"_s} << u"check-torn-side-file.out"_s << 1;
    // With --settings, the codes come from the station's settings file, so only that station's
    // lines are judged.
    QTest::newRow("check with a station's settings: that station's lines only")
        << QStringList{u"check"_s, u"--settings"_s, u"station7.ini"_s, u"barcodes.log"_s}
        << u"check-settings.out"_s << 1;
    QTest::newRow("check with codes: every station")
        << QStringList{u"check"_s, u"--patron-code"_s,  u"2"_s,           u"--item-code"_s,
                       u"3"_s,     u"--check-digits"_s, u"barcodes.log"_s}
        << u"check-codes.out"_s << 1;
    // A missing input raises the status to 2, but torn.log is still checked and its report printed
    // exactly as when it is given alone.
    QTest::newRow("check a missing file: the others are still checked")
        << QStringList{u"check"_s, u"missing.log"_s, u"torn.log"_s} << u"check-torn.out"_s << 2;
    QTest::newRow("summary split log")
        << QStringList{u"summary"_s, u"split-shared.log"_s, u"split-local.log"_s}
        << u"summary-split.out"_s << 0;
    QTest::newRow("summary duplicates")
        << QStringList{u"summary"_s, u"duplicates.log"_s} << u"summary-duplicates.out"_s << 0;
    // Summary ends with 0 even when a torn line is among the inputs; problems show as warnings,
    // not as a failing status.
    QTest::newRow("summary clock set back, stamp in the future, torn line")
        << QStringList{u"summary"_s, u"clock-back.log"_s, u"torn.log"_s}
        << u"summary-clock-back.out"_s << 0;
    QTest::newRow("summary as CSV") << QStringList{u"summary"_s, u"--csv"_s, u"clock-back.log"_s}
                                    << u"summary-clock-back.csv"_s << 0;
    QTest::newRow("summary with blocked patrons: checkouts, reserve checkouts, reasons")
        << QStringList{u"summary"_s, u"--blocks"_s, u"BLOCKS"_s, u"blocked.log"_s}
        << u"summary-blocks.out"_s << 0;
    // The order of --json, the log and --blocks differs from the text row above, so options are
    // accepted after file names too.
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

// Runs one row: a fresh workspace, the tool once, then standard output and status compared;
// standard error is not checked here.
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
    // The names are taken before any run, so files the commands create, such as report.html and
    // merged.log, are not among those checked.
    Workspace workspace;
    const QStringList inputs = QDir(workspace.folder.path()).entryList(QDir::Files);
    QHash<QString, QByteArray> before;
    QHash<QString, QDateTime> modified;
    for (const QString& name : inputs) {
        before[name] = TestFiles::read(workspace.path(name));
        modified[name] = QFileInfo(workspace.path(name)).lastModified();
    }
    // filter() keeps each name that contains ".log" as a substring, case-sensitively, so every
    // fixture log is passed to all three commands.
    QStringList logs = inputs.filter(u".log"_s);
    // Check gets the side file of torn tails along with the logs; its status is ignored, because
    // only the inputs' bytes and times matter here.
    workspace.run(QStringList{u"check"_s, u"TORN"_s} + logs);
    workspace.run(
        QStringList{u"summary"_s, u"--blocks"_s, u"BLOCKS"_s, u"--html"_s, u"report.html"_s} +
        logs);
    // --keep-bad lets the merge go through despite the torn and bad logs, so it really reads every
    // input instead of stopping early.
    workspace.run(QStringList{u"merge"_s, u"--keep-bad"_s, u"-o"_s, u"merged.log"_s} + logs);
    // Proves the merge ran to the end, so an unchanged input cannot come from a run that gave up
    // before reading it.
    QVERIFY(QFileInfo::exists(workspace.path(u"merged.log"_s)));
    for (const QString& name : inputs) {
        QCOMPARE(TestFiles::read(workspace.path(name)), before[name]);
        // Modification times are compared too: rewriting a file with the same bytes would still
        // fail the test.
        QCOMPARE(QFileInfo(workspace.path(name)).lastModified(), modified[name]);
    }
}

// Each row gives a wrong command line and the start of the expected standard error; the exit
// status must be 2 in every row.
void TestLogTool::wrongCommands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");

    // Only the start of the usage text is given, since startsWith() in wrongCommands() allows the
    // rest.
    QTest::newRow("no command") << QStringList{} << u"Usage: brenlowick-log COMMAND"_s;
    QTest::newRow("unknown command")
        << QStringList{u"sort"_s, u"whole.log"_s} << u"brenlowick-log: unknown command 'sort'\n"_s;
    // An unknown option is followed by a hint naming the command's own help.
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
    // Missing settings are reported with the system's reason text, matched through
    // missingFileReason().
    QTest::newRow("settings file missing")
        << QStringList{u"check"_s, u"--settings"_s, u"none.ini"_s, u"whole.log"_s}
        << u"brenlowick-log: cannot read none.ini: "_s + missingFileReason() + u"\n"_s;
    QTest::newRow("two formats")
        << QStringList{u"summary"_s, u"--json"_s, u"--csv"_s, u"whole.log"_s}
        << u"brenlowick-log: give at most one of --json, --csv and --html\n"_s;
    // --html takes a value, and no file name follows it here.
    QTest::newRow("html without a file") << QStringList{u"summary"_s, u"--html"_s}
                                         << u"brenlowick-log: option --html needs a value\n"_s;
    QTest::newRow("merge without -o")
        << QStringList{u"merge"_s, u"whole.log"_s} << u"brenlowick-log: merge needs -o OUT\n"_s;
    // A folder given as an input is refused with the system's reason for a directory.
    QTest::newRow("summary of a folder") << QStringList{u"summary"_s, u"."_s}
                                         << u"brenlowick-log: cannot read .: Is a directory\n"_s;
    QTest::newRow("blocks without a file")
        << QStringList{u"summary"_s, u"whole.log"_s, u"--blocks"_s}
        << u"brenlowick-log: option --blocks needs a value\n"_s;
    // A list that cannot be read stops the summary before anything is written.
    QTest::newRow("list of blocked patrons missing")
        << QStringList{u"summary"_s, u"--blocks"_s,    u"NONE"_s,
                       u"--html"_s,  u"report.html"_s, u"blocked.log"_s}
        << u"brenlowick-log: cannot read NONE: "_s + missingFileReason() + u"\n"_s;
    QTest::newRow("unknown short option")
        << QStringList{u"merge"_s, u"-x"_s, u"-o"_s, u"m.log"_s, u"whole.log"_s}
        << u"brenlowick-log: unknown option '-x'\nTry 'brenlowick-log merge --help'.\n"_s;
    QTest::newRow("unknown option of summary")
        << QStringList{u"summary"_s, u"whole.log"_s, u"--html-report=r.html"_s}
        << u"brenlowick-log: unknown option '--html-report=r.html'\nTry 'brenlowick-log summary "
           "--help'.\n"_s;
    QTest::newRow("settings without a file")
        << QStringList{u"check"_s, u"whole.log"_s, u"--settings"_s}
        << u"brenlowick-log: option --settings needs a value\nTry 'brenlowick-log check --help'.\n"_s;
    QTest::newRow("item code of two characters")
        << QStringList{u"check"_s, u"--patron-code"_s, u"2"_s, u"--item-code"_s,
                       u"33"_s,    u"whole.log"_s}
        << u"brenlowick-log: --item-code takes one character\n"_s;
    QTest::newRow("check digits without the codes")
        << QStringList{u"check"_s, u"--check-digits"_s, u"whole.log"_s}
        << u"brenlowick-log: --patron-code and --item-code go together\n"_s;
    QTest::newRow("summary without files")
        << QStringList{u"summary"_s, u"--json"_s} << u"brenlowick-log: no input files\n"_s;
    QTest::newRow("html and csv") << QStringList{u"summary"_s, u"--csv"_s, u"--html"_s, u"r.html"_s,
                                                 u"whole.log"_s}
                                  << u"brenlowick-log: give at most one of --json, --csv and "
                                     "--html\n"_s;
    QTest::newRow("-o without a file") << QStringList{u"merge"_s, u"whole.log"_s, u"-o"_s}
                                       << u"brenlowick-log: option -o needs a value\n"_s;
    QTest::newRow("merge without files")
        << QStringList{u"merge"_s, u"-o"_s, u"m.log"_s} << u"brenlowick-log: no input files\n"_s;
    // QList(65, name) holds 65 copies of whole.log, one more than the limit of 64 in the message.
    QTest::newRow("merge of 65 inputs")
        << (QStringList{u"merge"_s, u"-o"_s, u"m.log"_s} + QList<QString>(65, u"whole.log"_s))
        << u"brenlowick-log: merge takes at most 64 inputs\n"_s;
    QTest::newRow("merge of a missing input")
        << QStringList{u"merge"_s, u"-o"_s, u"m.log"_s, u"whole.log"_s, u"none.log"_s}
        << u"brenlowick-log: cannot read none.log: No such file or directory\n"_s;
    // whole.log stands in the --from-csv place only to get past the other checks; the run must
    // fail on BLOCKS being there already, before writing anything.
    QTest::newRow("blocks: the list there already")
        << QStringList{u"blocks"_s, u"--from-csv"_s, u"whole.log"_s, u"--barcode-column"_s,
                       u"1"_s,      u"-o"_s,         u"BLOCKS"_s}
        << u"brenlowick-log: BLOCKS exists already; it is never overwritten\n"_s;
    // The column is asked for by a header name that BLOCKS does not have in its first row.
    QTest::newRow("blocks: no such column")
        << QStringList{u"blocks"_s,  u"--from-csv"_s, u"BLOCKS"_s, u"--barcode-column"_s,
                       u"Barcode"_s, u"-o"_s,         u"NEW"_s}
        << u"brenlowick-log: no column named Barcode in the header row of BLOCKS\n"_s;
    QTest::newRow("blocks: no output")
        << QStringList{u"blocks"_s, u"--from-csv"_s, u"BLOCKS"_s, u"--barcode-column"_s, u"1"_s}
        << u"brenlowick-log: blocks needs --from-csv EXPORT, --barcode-column and -o BLOCKS\n"_s;
    QTest::newRow("blocks: unknown separator")
        << QStringList{u"blocks"_s, u"--from-csv"_s,  u"BLOCKS"_s, u"--barcode-column"_s,
                       u"1"_s,      u"--separator"_s, u"pipe"_s,   u"-o"_s,
                       u"NEW"_s}
        << u"brenlowick-log: --separator takes comma, semicolon or tab\n"_s;
    // The export itself missing gives the system's reason, like the settings and the list of
    // blocked patrons.
    QTest::newRow("blocks: export missing")
        << QStringList{u"blocks"_s, u"--from-csv"_s, u"none.csv"_s, u"--barcode-column"_s,
                       u"1"_s,      u"-o"_s,         u"NEW"_s}
        << u"brenlowick-log: cannot read none.csv: "_s + missingFileReason() + u"\n"_s;
    // Only the prefix is compared, so any system reason after "cannot read .: " passes.
    QTest::newRow("list of blocked patrons a folder")
        << QStringList{u"summary"_s, u"--json"_s, u"--blocks"_s, u"."_s, u"blocked.log"_s}
        << u"brenlowick-log: cannot read .: "_s;
}

// Besides status and message, every row must leave standard output empty and the workspace
// unchanged: the same file names, hidden ones included, and the same bytes in each.
void TestLogTool::wrongCommands()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);

    Workspace workspace;
    // files() includes hidden names, so a temporary file left by a failed command would make the
    // comparison below fail.
    const QStringList before = workspace.files();
    QHash<QString, QByteArray> bytes;
    for (const QString& name : before) {
        bytes[name] = TestFiles::read(workspace.path(name));
    }
    const Run run = workspace.run(args);
    QCOMPARE(run.status, 2);
    // The error text is given as the message on failure, so a mismatch shows what the tool
    // actually said.
    QVERIFY2(QString::fromUtf8(run.err).startsWith(error), run.err.constData());
    QVERIFY(run.out.isEmpty());
    QCOMPARE(workspace.files(), before);
    for (const QString& name : before) {
        QCOMPARE(TestFiles::read(workspace.path(name)), bytes[name]);
    }
}

// Each row shows that --help wins over the other arguments, wherever it stands among them.
void TestLogTool::helpPerCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("usage");
    QTest::newRow("tool") << QStringList{u"--help"_s} << u"Usage: brenlowick-log COMMAND"_s;
    QTest::newRow("check") << QStringList{u"check"_s, u"--help"_s}
                           << u"Usage: brenlowick-log check"_s;
    QTest::newRow("summary") << QStringList{u"summary"_s, u"--help"_s}
                             << u"Usage: brenlowick-log summary"_s;
    // -o x comes before --help, and helpPerCommand() then checks that no file x was created.
    QTest::newRow("merge") << QStringList{u"merge"_s, u"-o"_s, u"x"_s, u"--help"_s}
                           << u"Usage: brenlowick-log merge"_s;
    // --help before an unknown option still prints help and ends with 0, and the unknown option is
    // not reported.
    QTest::newRow("blocks") << QStringList{u"blocks"_s, u"--help"_s, u"--unknown"_s}
                            << u"Usage: brenlowick-log blocks"_s;
}

// Help goes to standard output, with nothing on standard error.
void TestLogTool::helpPerCommand()
{
    QFETCH(QStringList, args);
    QFETCH(QString, usage);
    Workspace workspace;
    const Run run = workspace.run(args);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(usage.toUtf8()), run.out.constData());
    QVERIFY(run.err.isEmpty());
    // Only the merge row names x, but checking for x in every row does no harm.
    QVERIFY(!QFileInfo::exists(workspace.path(u"x"_s)));
}

// The shared log and a station's own log: interleaved by stamp, the line found in both kept
// once at the place both give it, the operator's repeat within one input kept.
void TestLogTool::mergeInterleavesSplitLog()
{
    // split-merged.expected is among the fixtures, so it sits in the workspace beside the inputs
    // and serves as the exact expected merge.
    Workspace workspace;
    const Run run = workspace.run(
        {u"merge"_s, u"-o"_s, u"merged.log"_s, u"split-shared.log"_s, u"split-local.log"_s});
    // 8 lines from 2 inputs with 1 kept once: the summary line counts output lines and the lines
    // given by both inputs.
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("merged.log: 8 lines from 2 inputs; 1 lines found in more than "
                                 "one input kept once\n"));
    // Compared byte for byte, line endings included.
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
    // Three a lines and two b lines; each line's two digits after ^NQ tell which input and place
    // it came from.
    Workspace workspace;
    // a's stamps run 12:00, 11:00, 13:00: the second goes back in time within the same input.
    const QByteArray a = "D20251214120000003R ^S01CXFFD^FcNONE^FEM^NQ31^UO21^OM^^O\r\n"
                         "D20251214110000003R ^S01CXFFD^FcNONE^FEM^NQ32^UO21^OM^^O\r\n"
                         "D20251214130000003R ^S01CXFFD^FcNONE^FEM^NQ33^UO21^OM^^O\r\n";
    const QByteArray b = "D20251214113000004R ^S01CXFFD^FcNONE^FEM^NQ41^UO21^OM^^O\r\n"
                         "D20251214123000004R ^S01CXFFD^FcNONE^FEM^NQ42^UO21^OM^^O\r\n";
    QVERIFY(TestFiles::write(workspace.path(u"a.log"_s), a));
    QVERIFY(TestFiles::write(workspace.path(u"b.log"_s), b));
    // a.log is given twice, so all three of its lines are found in two inputs.
    const Run run =
        workspace.run({u"merge"_s, u"-o"_s, u"m.log"_s, u"a.log"_s, u"b.log"_s, u"a.log"_s});
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = TestFiles::read(workspace.path(u"m.log"_s)).split('\n');
    // Each stamp prefix is 20 bytes, followed by ^S01CXFFD (9), ^FcNONE (7), ^FEM (4) and ^NQ (3);
    // offset 43 is therefore the two digits after ^NQ, such as "31".
    const auto item = [&](int i) { return lines.at(i).mid(43, 2); };
    QCOMPARE(lines.size(), 6); // five lines and the empty rest after the last LF
    // a's 11:00 line stays after its 12:00 line, though b's 11:30 and 12:30 lines lie between
    // the two by stamp.
    QCOMPARE((QList<QByteArray>{item(0), item(1), item(2), item(3), item(4)}),
             (QList<QByteArray>{"41", "31", "32", "42", "33"}));
    // The three lines of a.log, given twice, are each kept once; that is the count at the end of
    // the summary line.
    QVERIFY(run.out.endsWith("; 3 lines found in more than one input kept once\n"));
}

void TestLogTool::mergeRefusesBadInputsUnlessKept()
{
    Workspace workspace;
    // torn.log has problems, so without --keep-bad the merge stops with status 1.
    Run run = workspace.run({u"merge"_s, u"-o"_s, u"m.log"_s, u"whole.log"_s, u"torn.log"_s});
    QCOMPARE(run.status, 1);
    // The refusal prints check's own report of torn.log on standard output, identical to the
    // reference for check.
    QCOMPARE(run.out, expected(u"check-torn.out"_s));
    QCOMPARE(run.err, QByteArray("brenlowick-log: torn.log has problems (see brenlowick-log "
                                 "check); give --keep-bad to merge it as it is\n"));
    // A refused merge creates no output file at all.
    QVERIFY(!QFileInfo::exists(workspace.path(u"m.log"_s)));

    run = workspace.run(
        {u"merge"_s, u"--keep-bad"_s, u"-o"_s, u"m.log"_s, u"whole.log"_s, u"torn.log"_s});
    QCOMPARE(run.status, 0);
    // The merge has run, so a check on the result is meaningful; the bytes of both files are read.
    const QByteArray merged = TestFiles::read(workspace.path(u"m.log"_s));
    const QByteArray torn = TestFiles::read(workspace.path(u"torn.log"_s));
    // The torn tail is kept as it was and ended, so that nothing is glued to it.
    const QByteArray tail = torn.mid(torn.lastIndexOf('\n') + 1);
    // The tail is followed by CR LF and then by another record that starts with a stamp, so it is
    // neither last nor joined to the next line.
    QVERIFY(merged.contains("\r\n" + tail + "\r\nD2025"));
    // Six lines and three, one of them in both inputs.
    QCOMPARE(merged.count('\n'), 8);
    // The output ends with a full line ending, even though torn.log does not.
    QVERIFY(merged.endsWith("\r\n"));
}

void TestLogTool::mergeRefusesExistingOutput()
{
    Workspace workspace;
    // A file already at the output path, with content that only this test writes.
    QVERIFY(TestFiles::write(workspace.path(u"m.log"_s), "keep me"));
    const Run run = workspace.run({u"merge"_s, u"-o"_s, u"m.log"_s, u"whole.log"_s});
    // An existing output file is a usage error, status 2, and not a problem found in the logs.
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err,
             QByteArray("brenlowick-log: m.log exists already; it is never overwritten\n"));
    // The file keeps its content byte for byte.
    QCOMPARE(TestFiles::read(workspace.path(u"m.log"_s)), QByteArray("keep me"));
}

// The report's name given by mistake as an input, or as a file that is there: refused before
// anything is read, the file left as it was.
void TestLogTool::summaryHtmlNeverReplacesFile_data()
{
    QTest::addColumn<QStringList>("args");
    // --html takes whole.log as its value, so duplicates.log becomes the only input and whole.log
    // would be overwritten by the report.
    QTest::newRow("report name forgotten: the first log taken for it")
        << QStringList{u"summary"_s, u"--html"_s, u"whole.log"_s, u"duplicates.log"_s};
    QTest::newRow("the same log as report and input")
        << QStringList{u"summary"_s, u"--html"_s, u"whole.log"_s, u"whole.log"_s};
    // BLOCKS exists already in the workspace, so it is refused as a report name like a log.
    QTest::newRow("another file that is there")
        << QStringList{u"summary"_s, u"--html"_s, u"BLOCKS"_s, u"whole.log"_s};
}

void TestLogTool::summaryHtmlNeverReplacesFile()
{
    QFETCH(QStringList, args);
    Workspace workspace;
    // The value after --html stands at index 2 in every row, and that name is the one the error
    // must mention.
    const QString target = args.at(2);
    const QByteArray before = TestFiles::read(workspace.path(target));
    const QStringList files = workspace.files();
    const Run run = workspace.run(args);
    QCOMPARE(run.status, 2);
    // The refusal names the value taken for --html, not any input.
    QCOMPARE(run.err,
             "brenlowick-log: " + target.toUtf8() + " exists already; it is never overwritten\n");
    QVERIFY(run.out.isEmpty());
    QCOMPARE(TestFiles::read(workspace.path(target)), before);
    // No report and no temporary file appear, and the folder's listing stays the same.
    QCOMPARE(workspace.files(), files);
}

// A pipe is read once: merge copies it before its passes, so that no line is lost; check and
// summary read it as they read a file.
void TestLogTool::pipedInputsAreReadWhole()
{
#ifndef Q_OS_UNIX
    // QSKIP ends the test at once, so the code below runs only where bash is there to make the
    // pipes.
    QSKIP("the pipes are made by bash's process substitution, which this system has not");
#endif
    Workspace workspace;
    // Only the shared log is a pipe; the local log stays a plain file, so both kinds of input are
    // mixed in one merge.
    Run run = workspace.shell(u"merge -o piped.log <(cat split-shared.log) split-local.log"_s);
    QCOMPARE(run.status, 0);
    // Only the end is compared, since the start is the output file's name followed by the counts.
    QVERIFY2(run.out.endsWith(": 8 lines from 2 inputs; 1 lines found in more than one input "
                              "kept once\n"),
             run.out.constData());
    QCOMPARE(TestFiles::read(workspace.path(u"piped.log"_s)),
             TestFiles::read(workspace.path(u"split-merged.expected"_s)));
    // Only piped.log contains "piped" in the folder, so the copy merge makes of a pipe is not left
    // in the workspace.
    QCOMPARE(workspace.files().filter(u"piped"_s), QStringList{u"piped.log"_s});

    run = workspace.shell(u"check <(cat torn.log)"_s);
    QCOMPARE(run.status, 1);
    // Everything from the first ':' on is compared, since the name before it is the pipe's path as
    // bash gave it, not torn.log.
    QCOMPARE(run.out.mid(run.out.indexOf(':')),
             expected(u"check-torn.out"_s).mid(expected(u"check-torn.out"_s).indexOf(':')));
    run = workspace.shell(u"summary <(cat split-shared.log) split-local.log"_s);
    QCOMPARE(run.status, 0);
    const QByteArray counts = expected(u"summary-split.out"_s);
    // Compared up to the first "Warnings", since the warnings name the inputs, and one of them is
    // the pipe's path.
    QCOMPARE(run.out.left(run.out.indexOf("Warnings")), counts.left(counts.indexOf("Warnings")));
}

// Every line longer than 1 MiB is reported by check and refused by merge, wherever the reader's
// buffer happens to end; a line of exactly 1 MiB is read (and found to be no record).
void TestLogTool::longLinesAreRefused_data()
{
    // Length of the line of x characters, placed as the second line of long.log.
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("tooLong");
    // Exactly 1 MiB is still read as a line.
    QTest::newRow("1 MiB") << 1024 * 1024 << false;
    // One byte over is already too long.
    QTest::newRow("1 MiB + 1") << 1024 * 1024 + 1 << true;
    QTest::newRow("2 MiB") << 2 * 1024 * 1024 << true;
    // Odd lengths and many megabytes place the line's end at different points of the tool's
    // reading, as the comment above the data says.
    QTest::newRow("4 MiB - 1") << 4 * 1024 * 1024 - 1 << true;
    QTest::newRow("9 MiB") << 9 * 1024 * 1024 << true;
}

void TestLogTool::longLinesAreRefused()
{
    QFETCH(int, length);
    QFETCH(bool, tooLong);
    Workspace workspace;
    const QByteArray whole = TestFiles::read(workspace.path(u"whole.log"_s));
    // The first line of whole.log, with its LF: a valid record that comes before and after the
    // long line.
    const QByteArray first = whole.left(whole.indexOf('\n') + 1);
    QVERIFY(TestFiles::write(workspace.path(u"long.log"_s),
                             first + QByteArray(length, 'x') + "\r\n" + first + first));
    // A line of exactly 1 MiB is read, but is then reported as a line without a stamp, because it
    // holds only x characters.
    const QByteArray problem = tooLong ? QByteArray("line longer than 1048576 bytes, not a record")
                                       : QByteArray("line does not begin with a stamp (D, 14 "
                                                    "digits, station, R, blank)");
    Run run = workspace.run({u"check"_s, u"long.log"_s});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, "long.log:2: " + problem + '\n');

    // Without --keep-bad the problem refuses the merge with status 1, whatever the line's length.
    run = workspace.run({u"merge"_s, u"-o"_s, u"m.log"_s, u"long.log"_s});
    QCOMPARE(run.status, 1);
    QVERIFY(!QFileInfo::exists(workspace.path(u"m.log"_s)));
    // With --keep-bad the two cases part: an overlong line still stops the merge, while a line of
    // exactly 1 MiB is kept.
    run = workspace.run({u"merge"_s, u"--keep-bad"_s, u"-o"_s, u"m.log"_s, u"long.log"_s});
    if (tooLong) {
        // Status 2 with the line's place on standard error: the merge ends as a failure to read,
        // not as a problem found.
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, "brenlowick-log: long.log:2: " + problem + '\n');
        QVERIFY(!QFileInfo::exists(workspace.path(u"m.log"_s)));
        // No temporary file that contains "m.log" is left either.
        QCOMPARE(workspace.files().filter(u"m.log"_s), QStringList());
    } else {
        QCOMPARE(run.status, 0);
        // Three records and the long line with its CR LF: for 1 MiB, 3 × the first line plus
        // 1,048,576 + 2 bytes, so nothing is added or dropped.
        QCOMPARE(TestFiles::read(workspace.path(u"m.log"_s)).size(), 3 * first.size() + length + 2);
    }
}

// A settings file the desk would not read is not read for its rules either: check stops with
// the desk's reason instead of checking against station 001's defaults.
void TestLogTool::checkSettingsTheDeskCannotRead_data()
{
    // Bytes of the settings file, given with explicit lengths because they contain NUL bytes.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // 20 bytes: the two-byte mark and the nine characters of [Default], each as two bytes.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE[\0D\0e\0f\0a\0u\0l\0t\0]\0", 20)
                            << MessageTexts::settingsFileUtf16();
    // 23 bytes: [Default] and CR LF (11), Station=7 (9), the NUL and CR LF (3).
    QTest::newRow("NUL byte") << QByteArray("[Default]\r\nStation=7\0\r\n", 23)
                              << MessageTexts::settingsFileHasNul();
    // The literal is split after \x7F because a hex escape reads every hex digit that follows, so
    // E and F would join it; the length 12 keeps the trailing NULs.
    QTest::newRow("binary") << QByteArray("\x7F"
                                          "ELF\x02\x01\x01\0\0\0\0\0",
                                          12)
                            << MessageTexts::settingsFileHasNul();
}

// Status 2 with the reason, and nothing on standard output, so no line of barcodes.log is judged
// by any rules.
void TestLogTool::checkSettingsTheDeskCannotRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    Workspace workspace;
    QVERIFY(TestFiles::write(workspace.path(u"bad.ini"_s), bytes));
    const Run run = workspace.run({u"check"_s, u"--settings"_s, u"bad.ini"_s, u"barcodes.log"_s});
    QCOMPARE(run.status, 2);
    // The reason text comes from MessageTexts and is not written out in the test.
    QCOMPARE(QString::fromUtf8(run.err),
             u"brenlowick-log: cannot read bad.ini: "_s + reason + u'\n');
    QVERIFY(run.out.isEmpty());
}

// A log written with CR alone between lines: each line is told as such (not one torn or overlong
// line), summary counts them as check does, and merge --keep-bad keeps each as a line of its own
// ended CR LF.
void TestLogTool::linesEndedByCrAlone()
{
    Workspace workspace;
    QByteArray lines = TestFiles::read(workspace.path(u"whole.log"_s));
    // Every CR LF becomes CR alone, so the file has as many CRs as whole.log has lines, ending
    // with one after the last line.
    lines.replace("\r\n", "\r");
    QVERIFY(TestFiles::write(workspace.path(u"cr.log"_s), lines));
    // Each CR now ends one line, so the count of CRs is the count of lines.
    const int count = static_cast<int>(lines.count('\r'));
    Run run = workspace.run({u"check"_s, u"cr.log"_s});
    QCOMPARE(run.status, 1);
    QByteArray told;
    // Line numbers run 1 to count, one report each: every line is reported, not one overlong line.
    for (int i = 1; i <= count; ++i) {
        told += "cr.log:" + QByteArray::number(i) + ": line ended by CR alone, not CR LF\n";
    }
    QCOMPARE(run.out, told);

    run = workspace.run({u"summary"_s, u"cr.log"_s});
    // Summary counts the same lines as not records, the same number check reported.
    QVERIFY(run.out.contains("Lines not read as records (see check): " + QByteArray::number(count) +
                             '\n'));

    run = workspace.run({u"merge"_s, u"--keep-bad"_s, u"-o"_s, u"m.log"_s, u"cr.log"_s});
    QCOMPARE(run.status, 0);
    // The kept lines come back as they were, ended CR LF, byte for byte equal to whole.log.
    QCOMPARE(TestFiles::read(workspace.path(u"m.log"_s)),
             TestFiles::read(workspace.path(u"whole.log"_s)));
}

// The side file of torn tails under another name is still known by its first line: check lists
// its entries, and merge refuses it even with --keep-bad.
void TestLogTool::tornSideFileKnownByItsFirstLine()
{
    Workspace workspace;
    // A copy under another name: only its first line can show what it is.
    QVERIFY(QFile::copy(workspace.path(u"TORN"_s), workspace.path(u"st7-TORN"_s)));
    Run run = workspace.run({u"check"_s, u"st7-TORN"_s});
    QCOMPARE(run.status, 1);
    // The report matches the one for TORN with only the name changed, so recognizing the file does
    // not depend on its name.
    QCOMPARE(run.out, expected(u"check-torn-side-file.out"_s).replace("TORN:", "st7-TORN:"));

    // Both names are refused, with status 1 even with --keep-bad.
    for (const QString& name : {u"TORN"_s, u"st7-TORN"_s}) {
        run =
            workspace.run({u"merge"_s, u"--keep-bad"_s, u"-o"_s, u"m.log"_s, u"whole.log"_s, name});
        QCOMPARE(run.status, 1);
        // The refusal names the file exactly as it was given.
        QCOMPARE(run.err, "brenlowick-log: " + name.toUtf8() +
                              " is the side file of torn tails, not a log; it is never merged\n");
        QVERIFY(!QFileInfo::exists(workspace.path(u"m.log"_s)));
    }
}

// "Lines not read as records" counts exactly the lines check reports.
void TestLogTool::summaryCountsTheLinesCheckReports_data()
{
    // Each row is the list of inputs given to both check and summary.
    QTest::addColumn<QStringList>("files");
    QTest::newRow("every other line problem") << QStringList{u"bad.log"_s};
    QTest::newRow("torn tail") << QStringList{u"torn.log"_s};
    QTest::newRow("mixed date orders") << QStringList{u"mixed-dates.log"_s};
    QTest::newRow("side file of torn tails") << QStringList{u"TORN"_s};
    QTest::newRow("bad date, empty barcode, LF alone") << QStringList{u"made.log"_s};
    QTest::newRow("all together") << QStringList{u"bad.log"_s, u"made.log"_s, u"whole.log"_s};
}

void TestLogTool::summaryCountsTheLinesCheckReports()
{
    QFETCH(QStringList, files);
    Workspace workspace;
    // made.log: a date of 02/30/2026 that does not exist, an empty ^NQ barcode, a line ended by LF
    // alone, then a line with none of these.
    QVERIFY(TestFiles::write(
        workspace.path(u"made.log"_s),
        "D20251214090233007R "
        "^S01CVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^CF02/30/2026^UO2^OM^^O\r\n"
        "D20251214090233007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ^UO20000987654320^OM^^O\r\n"
        "D20251214091500007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000222222220^UO2^OM^^O\n"
        "D20251214091500007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000222222221^UO2^OM^^O\r\n"));
    // Every row holds at least one problem, so check must end with 1.
    const Run check = workspace.run(QStringList{u"check"_s} + files);
    QCOMPARE(check.status, 1);
    QSet<QByteArray> lines;
    // Each report begins "file:line:", and check may report the same line more than once.
    for (const QByteArray& report : check.out.split('\n')) {
        if (!report.isEmpty()) {
            // Cut before the second ':', so "bad.log:3: ..." counts as "bad.log:3", and the set
            // holds each reported line once.
            lines.insert(report.left(report.indexOf(':', report.indexOf(':') + 1)));
        }
    }
    // Summary still ends with 0 for the same inputs; only its JSON count is compared.
    const Run summary = workspace.run(QStringList{u"summary"_s, u"--json"_s} + files);
    QCOMPARE(summary.status, 0);
    const QJsonObject root = QJsonDocument::fromJson(summary.out).object();
    // notRecords must equal the number of distinct reported lines, not the number of reports.
    QCOMPARE(root[u"notRecords"_s].toInteger(), lines.size());
}

namespace {

// An export as a library system writes it: a header row, names with commas in quotes, a note
// with quotes and a line end in it, characters beyond ASCII.
const QString kExport =
    u"Barcode,Name,Status,Note\r\n"
    "21000000000019,\"Smith, John\",BLOCKED,lost card\r\n"
    "21000000000027,\"M\u00fcller, Zo\u00eb\",BLOCKED,\"fines over 50 \u20ac\"\r\n"
    "21000000000035,\"O\"\"Brien\",BLOCKED,\"said \"\"no\"\"\r\ntwice\"\r\n"_s;

} // namespace

// The importer's list read back by the desk's own reader: every patron with its reason, in the
// encoding the texts need.
void TestLogTool::blocksFromCsv_data()
{
    // Bytes of the export file as written for each row.
    QTest::addColumn<QByteArray>("csv");
    // The options that choose the barcode and reason columns, by header name or by number.
    QTest::addColumn<QStringList>("columns");
    // Whether the written list must begin with the UTF-8 mark.
    QTest::addColumn<bool>("utf8Out");
    QTest::addColumn<QString>("firstReason");
    QTest::addColumn<QString>("secondReason");
    const QString lost = u"lost card"_s;
    const QString fines = u"fines over 50 \u20ac"_s;
    // The column names are "barcode" in lower case and "Note", while the header has "Barcode", so
    // a name is matched whatever its case.
    const QStringList named{u"--barcode-column"_s, u"barcode"_s, u"--reason-column"_s, u"Note"_s};
    // Numbers count from 1: column 1 is Barcode and column 4 is Note.
    const QStringList numbered{u"--barcode-column"_s, u"1"_s, u"--reason-column"_s, u"4"_s};
    // Łódź has letters beyond Windows-1252, which the last two rows rely on.
    const QString polish = QString(kExport).replace(u"Smith"_s, u"\u0141\u00f3d\u017a"_s);
    QTest::newRow("UTF-8 with a mark")
        << "\xEF\xBB\xBF" + kExport.toUtf8() << named << false << lost << fines;
    QTest::newRow("UTF-8 without a mark") << kExport.toUtf8() << named << false << lost << fines;
    // Cp1252::encode gives a value that must be unwrapped with *, meaning the text can be encoded.
    QTest::newRow("Windows-1252") << *Cp1252::encode(kExport) << numbered << false << lost << fines;
    // Only the separators between fields change; the comma inside "Smith, John" stays quoted.
    QTest::newRow("semicolons") << QString(kExport)
                                       .replace(u",BLOCKED,"_s, u";BLOCKED;"_s)
                                       .replace(u"Barcode,Name,Status,Note"_s,
                                                u"Barcode;Name;Status;Note"_s)
                                       .replace(u"019,"_s, u"019;"_s)
                                       .replace(u"027,"_s, u"027;"_s)
                                       .replace(u"035,"_s, u"035;"_s)
                                       .toUtf8()
                                << named << false << lost << fines;
    QTest::newRow("tabs") << QString(kExport)
                                 .replace(u",BLOCKED,"_s, u"\tBLOCKED\t"_s)
                                 .replace(u"Barcode,Name,Status,Note"_s,
                                          u"Barcode\tName\tStatus\tNote"_s)
                                 .replace(u"019,"_s, u"019\t"_s)
                                 .replace(u"027,"_s, u"027\t"_s)
                                 .replace(u"035,"_s, u"035\t"_s)
                                 .toUtf8()
                          << numbered << false << lost << fines;
    // The first reason has Ł and ź, which Windows-1252 cannot hold, so the list is written as
    // UTF-8 with a mark.
    QTest::newRow("a reason Windows-1252 cannot hold")
        << QString(polish).replace(u"lost card"_s, u"\u0141\u00f3d\u017a branch"_s).toUtf8()
        << named << true << u"\u0141\u00f3d\u017a branch"_s << fines;
    // Every text fits Windows-1252, but those bytes would read as UTF-8 ("M\u00c3\u00bc" is
    // "M\u00fc" there): written in UTF-8 after a mark.
    const QString misread = u"M\u00c3\u00bcller card"_s;
    // Müller and the euro sign are replaced, so the only text beyond ASCII is the note that looks
    // like UTF-8 when held as Windows-1252 bytes.
    QTest::newRow("Windows-1252 bytes that are valid UTF-8")
        << QString(kExport)
               .replace(u"lost card"_s, misread)
               .replace(u"fines over 50 \u20ac"_s, u"fines over 50 EUR"_s)
               .replace(u"M\u00fcller, Zo\u00eb"_s, u"Miller, Zoe"_s)
               .toUtf8()
        << named << true << misread << u"fines over 50 EUR"_s;
}

// Every row: the import succeeds, its summary line counts three patrons, and the desk's BlockList
// reads back the same three.
void TestLogTool::blocksFromCsv()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, columns);
    QFETCH(bool, utf8Out);
    QFETCH(QString, firstReason);
    QFETCH(QString, secondReason);
    Workspace workspace;
    QVERIFY(TestFiles::write(workspace.path(u"export.csv"_s), csv));
    const Run run = workspace.run(
        QStringList{u"blocks"_s, u"--from-csv"_s, u"export.csv"_s, u"-o"_s, u"NEWBLOCKS"_s} +
        columns);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out,
             QByteArray("NEWBLOCKS: 3 patrons from 3 rows of export.csv; 0 rows skipped\n"));
    const QByteArray written = TestFiles::read(workspace.path(u"NEWBLOCKS"_s));
    // The list starts with the UTF-8 mark exactly when the row expects UTF-8.
    QCOMPARE(written.startsWith("\xEF\xBB\xBF"), utf8Out);

    // BlockList reads the file written by the tool, as the desk does, so reasons are compared
    // after the desk's own decoding.
    BlockList list;
    list.setFile(workspace.path(u"NEWBLOCKS"_s));
    const BlockList::ReadOutcome read = list.read();
    QVERIFY(read.readable);
    QCOMPARE(read.patrons, 3);
    QCOMPARE(read.skipped, 0);
    QCOMPARE(list.reasonFor(u"21000000000019"_s), std::optional<QString>(firstReason));
    QCOMPARE(list.reasonFor(u"21000000000027"_s), std::optional<QString>(secondReason));
    // The CR LF inside the quoted note is read as a single space.
    QCOMPARE(list.reasonFor(u"21000000000035"_s), std::optional<QString>(u"said \"no\" twice"_s));
}

// Rows that cannot be listed are told with their line in the export and left out; the rest is
// written. An unfinished quoted field at the end swallows nothing before it.
void TestLogTool::blocksReportsSkippedRows()
{
    Workspace workspace;
    // After the three good rows: no barcode, a repeated barcode, a barcode with a comma, one that
    // begins with #, an empty line, a barcode with no other fields, and a quote never closed.
    QVERIFY(TestFiles::write(workspace.path(u"export.csv"_s),
                             kExport.toUtf8() + ",No Barcode,BLOCKED,x\r\n"
                                                "21000000000019,Smith again,BLOCKED,dup\r\n"
                                                "\"2100,0000\",Comma,BLOCKED,sep\r\n"
                                                "#21000000000043,Hash,BLOCKED,note\r\n"
                                                "\r\n"
                                                "21000000000050\r\n"
                                                "21000000000068,\"Open,BLOCKED,never closed\r\n"));
    // Columns chosen by header name.
    const Run run =
        workspace.run({u"blocks"_s, u"--from-csv"_s, u"export.csv"_s, u"-o"_s, u"NEWBLOCKS"_s,
                       u"--barcode-column"_s, u"Barcode"_s, u"--reason-column"_s, u"Note"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out,
             QByteArray("export.csv:6: no barcode\n"
                        "export.csv:7: barcode 21000000000019 is on the list already "
                        "(line 2)\n"
                        "export.csv:8: barcode 2100,0000 holds a tab, comma or semicolon\n"
                        "export.csv:9: barcode #21000000000043 begins with #\n"
                        "export.csv:12: a quoted field is not closed by the end of the "
                        "file\n"
                        "NEWBLOCKS: 4 patrons from 9 rows of export.csv; 5 rows skipped\n"));
    BlockList list;
    list.setFile(workspace.path(u"NEWBLOCKS"_s));
    QCOMPARE(list.read().patrons, 4);
    // A row without a reason column is listed with an empty reason, which is not the same as the
    // barcode being absent.
    QCOMPARE(list.reasonFor(u"21000000000050"_s), std::optional<QString>(QString()));
    // The repeated barcode kept the first row's reason, not "dup".
    QCOMPARE(list.reasonFor(u"21000000000019"_s), std::optional<QString>(u"lost card"_s));
}

// Of each kind of warning the first 20 of each input are listed, the rest counted exactly in one
// line after that input's warnings; the next input starts its own twenty.
void TestLogTool::summaryListsTwentyWarningsOfEachKind()
{
    Workspace workspace;
    QByteArray log;
    // 1,234 lines, each with the same stamp late in 2099 and a distinct 13-digit barcode after
    // ^NQ3.
    for (int i = 0; i < 1234; ++i) {
        log += "D20991231235959007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ3" +
               QByteArray::number(i).rightJustified(13, '0') + "^OM^^O\r\n";
    }
    QVERIFY(TestFiles::write(workspace.path(u"future.log"_s), log));
    // The same lines again: 1,234 duplicates, and as many stamps later than now.
    QVERIFY(TestFiles::write(workspace.path(u"again.log"_s), log));
    // Both inputs together: future.log gives stamp warnings only, again.log gives a duplicate and
    // a stamp warning for each line.
    const Run run = workspace.run({u"summary"_s, u"future.log"_s, u"again.log"_s});
    QCOMPARE(run.status, 0);
    // trimmed() drops the final LF, so no empty entry ends the list.
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    const qsizetype start = lines.indexOf("Warnings");
    // start > 0 means the Warnings heading was found after at least one other line of the summary.
    QVERIFY(start > 0);
    const QList<QByteArray> warnings = lines.mid(start + 1);
    // future.log: 20 listed and the run; again.log: each line a duplicate and later than now,
    // 20 of each listed in the order read, then the two runs.
    QCOMPARE(warnings.size(), 20 + 1 + 40 + 2);
    QCOMPARE(warnings.at(19),
             QByteArray("future.log:20: stamp 2099-12-31 23:59:59 is later than now"));
    // 1,234 − 20 = 1,214, with a comma between thousands.
    QCOMPARE(warnings.at(20), QByteArray("... and 1,214 more stamps later than now in future.log"));
    // Index 21 begins again.log: each line's duplicate warning comes just before its stamp
    // warning.
    QCOMPARE(warnings.at(21), QByteArray("again.log:1: duplicate of future.log:1"));
    QCOMPARE(warnings.at(22),
             QByteArray("again.log:1: stamp 2099-12-31 23:59:59 is later than now"));
    QCOMPARE(warnings.at(59), QByteArray("again.log:20: duplicate of future.log:20"));
    QCOMPARE(warnings.at(61), QByteArray("... and 1,214 more duplicates of lines in again.log"));
    QCOMPARE(warnings.at(62), QByteArray("... and 1,214 more stamps later than now in again.log"));

    const Run json = workspace.run({u"summary"_s, u"--json"_s, u"future.log"_s, u"again.log"_s});
    const QJsonObject root = QJsonDocument::fromJson(json.out).object();
    // JSON holds the same 60 listed warnings and one entry for each of the 3 runs.
    QCOMPARE(root[u"warnings"_s].toArray().size(), 60);
    QCOMPARE(root[u"moreWarnings"_s].toArray().size(), 3);
}

void TestLogTool::summaryJson()
{
    Workspace workspace;
    // duplicates.log has lines from one day and one station.
    const Run run = workspace.run({u"summary"_s, u"--json"_s, u"duplicates.log"_s});
    QCOMPARE(run.status, 0);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(run.out, &error).object();
    // The output must be valid JSON, and the parse error is checked before any field is read.
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray counts = root[u"counts"_s].toArray();
    // A single row per day and station.
    QCOMPARE(counts.size(), 1);
    const QJsonObject row = counts.at(0).toObject();
    QCOMPARE(row[u"day"_s].toString(), u"2025-12-14"_s);
    QCOMPARE(row[u"station"_s].toString(), u"007"_s);
    QCOMPARE(row[u"CV"_s].toInt(), 4);
    QCOMPARE(row[u"JY"_s].toInt(), 2);
    // total 7 is more than the 4 CV and 2 JY, so at least one line falls under another code.
    QCOMPARE(row[u"total"_s].toInt(), 7);
    // Index 10 of perHour holds all 4 CV lines.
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
    // In text mode standard error holds only the skipped lines; the checkouts are part of the
    // summary on standard output.
    QCOMPARE(run.err, skipped);
    QCOMPARE(run.out, expected(u"summary-blocks.out"_s));

    run = workspace.run({u"summary"_s, u"--csv"_s, u"--blocks"_s, u"BLOCKS"_s, u"blocked.log"_s,
                         u"clock-back.log"_s});
    QCOMPARE(run.status, 0);
    // split('\n') leaves an empty last entry after the final LF.
    const QList<QByteArray> lines = run.err.split('\n');
    QCOMPARE(lines.size(), 8); // the skipped lines, two warnings, four checkouts, the rest
    QCOMPARE(lines.at(0) + '\n', skipped);
    // The two warnings from the logs come first, clock-back.log:4 the second of them.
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
    // The list is comma-separated: barcode, then a reason holding <, > and &.
    QVERIFY(
        TestFiles::write(workspace.path(u"list.txt"_s), "21000000000019,<b>lost</b> & found\n"));
    const Run run = workspace.run({u"summary"_s, u"--blocks"_s, u"list.txt"_s, u"--html"_s,
                                   u"report.html"_s, u"blocked.log"_s});
    QCOMPARE(run.status, 0);
    // The list line is valid, so nothing is written to standard error.
    QVERIFY(run.err.isEmpty());
    const QByteArray html = TestFiles::read(workspace.path(u"report.html"_s));
    // Heading, note and table are compared whole, counts and cell classes included.
    QVERIFY(html.contains("<h2>Checkouts to blocked patrons (list list.txt, 1 patrons)</h2>\n"
                          "<p>Checkouts to patrons on the list. A desk asks before each one only "
                          "while it has the list; check these with the patron's record.</p>\n"
                          "<table>\n<tr><th>day</th><th>station</th><th>CV</th><th>CX</th>"
                          "<th>total</th></tr>\n<tr><td>2025-12-14</td><td>007</td>"
                          "<td class=\"n\">1</td><td class=\"n\">0</td>"
                          "<td class=\"n\">1</td></tr>\n"));
    // <, > and & in the reason appear as entities, so the list's text does not become markup.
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
    // With --html the text summary is still printed to standard output, the same as without it.
    QCOMPARE(run.out, workspace.run({u"summary"_s, u"whole.log"_s, u"duplicates.log"_s}).out);
    const QByteArray html = TestFiles::read(workspace.path(u"report.html"_s));
    QVERIFY(html.startsWith("<!DOCTYPE html>"));
    // Any of these would load or run something outside the file.
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import"}) {
        QVERIFY2(!html.contains(outside), outside);
    }
    // The chart is inline SVG, and the page has print rules.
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
#ifndef Q_OS_UNIX
    // script(1) gives the tool a pseudo-terminal, and this system has none.
    QSKIP("the terminal is a pseudo-terminal made by script(1), which this system has not");
#endif
    Workspace workspace;
    QFile large(workspace.path(u"large.log"_s));
    QVERIFY(large.open(QIODevice::WriteOnly));
    const QByteArray line =
        "D20251214090233007R "
        "^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000123456786^UO20000987654320^OM^^O\r\n";
    // Whole lines are added until the block reaches 1 MiB, so it ends just after 2^20 bytes and
    // still at a line end.
    QByteArray block;
    while (block.size() < (1 << 20)) {
        block += line;
    }
    // 110 blocks come to a little over 110 × 1,048,576 = 115,343,360 bytes, over the 100 MB
    // threshold and 115 MB counted in millions.
    for (int i = 0; i < 110; ++i) {
        QVERIFY(large.write(block) == block.size());
    }
    large.close();
    // Through QProcess the streams are pipes, so not even this large input shows any progress.
    const Run run = workspace.run({u"check"_s, u"large.log"_s});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.isEmpty());

    // script -q drops its own notes, -e returns the tool's exit code and -c runs the command, with
    // the typescript sent to /dev/null; what the terminal showed is read back from script's
    // output.
    const auto onTerminal = [&](const QString& file) {
        QProcess script;
        script.setWorkingDirectory(workspace.folder.path());
        script.start(u"script"_s, {u"-qec"_s, kTool + u" check "_s + file, u"/dev/null"_s});
        script.waitForFinished(60000);
        return std::make_pair(script.exitCode(), script.readAllStandardOutput());
    };
    const auto [largeStatus, largeShown] = onTerminal(u"large.log"_s);
    QCOMPARE(largeStatus, 0);
    // The shown total is 115 MB, counted in millions of bytes.
    QVERIFY2(largeShown.contains("large.log 100% (115 of 115 MB)"),
             largeShown.right(200).constData());
    // Percentages are padded to three places, hence the spaces before 1%.
    QVERIFY(largeShown.contains("large.log   1% ("));
    // A problem in the middle: the progress line is cleared before the report line.
    QVERIFY(large.open(QIODevice::Append));
    // A bad line and one more block after it, so the problem is reported while progress is still
    // being shown.
    QVERIFY(large.write("not a record\r\n") > 0);
    QVERIFY(large.write(block) == block.size());
    large.close();
    const auto [badStatus, badShown] = onTerminal(u"large.log"_s);
    QCOMPARE(badStatus, 1);
    const qsizetype report = badShown.indexOf("large.log:");
    // The four bytes before the report are CR and the escape sequence that erases to the end of
    // the line, so the report does not mix with the progress line.
    QVERIFY2(report > 0 && badShown.mid(report - 4, 4) == "\r\x1b[K",
             badShown.right(300).constData());
    const auto [smallStatus, smallShown] = onTerminal(u"whole.log"_s);
    QCOMPARE(smallStatus, 0);
    // whole.log is far below the threshold, so no percentage is ever shown even on a terminal.
    QVERIFY2(!smallShown.contains('%'), smallShown.constData());
}

// QTEST_GUILESS_MAIN runs the test with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestLogTool)
#include "tst_logtool.moc"
