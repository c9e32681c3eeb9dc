/*
 * Tests how a station reads its list of blocked patrons: each test writes a BLOCKS file, calls
 * Station::readBlockList, and checks the returned outcome (found, readable, patron and skipped
 * counts, the first skipped line, its problem and text) against what BlockList::reasonFor answers.
 * Later tests change the file between BlockList::refresh calls, to see when it is read again and
 * that a file that vanishes or turns unreadable leaves the last list in place. The last test puts
 * the log on a shared drive N:, so each prepareLogFile decides where the run logs before
 * readBlockList picks the share's list, the station's copy of it, or C:'s own.
 */
#include "ScriptedQuestions.h"
#include "common/MessageScript.h"
#include "common/TestFiles.h"
#include "common/TestStation.h"
#include "core/log/BlockList.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Valid patron barcodes (type character 2, check digits right), and one with a wrong digit.
const QByteArray kB1 = "20000987654320";
const QByteArray kB2 = "20000987654338";
const QByteArray kB3 = "20000111122228";
// The same digits as kB1 but for the last one, so only a check with check digits on refuses it.
const QByteArray kWrongDigit = "20000987654321";
// Starts with 3 where the patron barcodes start with 2: with check digits on it is refused as a
// patron barcode.
const QByteArray kItem = "30000123456786";

using Problem = BlockList::LineProblem;

// A station whose list of blocked patrons is BLOCKS beside its log (both in the program's
// folder, drive C:).
struct ListStation {
    // The station and its own folder, where the list file is written and looked for.
    TestStation t;
    QString listPath() const { return t.path(u"BLOCKS"_s); }
    bool write(const QByteArray& bytes) const { return TestFiles::write(listPath(), bytes); }
    BlockList& list() { return t.station.blocks(); }
    void checkDigits(bool on)
    {
        // Whether a listed barcode must be a valid patron barcode; set before readBlockList, which
        // applies it line by line.
        t.station.settings().setText(StationSettings::Key::UseCheckDigits, on ? u"1"_s : u"0"_s);
    }
    // The reason the list gives for a barcode, or "(not listed)".
    QString reason(const QByteArray& barcode)
    {
        // A listed patron with no reason gives an empty string, which stays apart from "(not
        // listed)".
        return list().reasonFor(QString::fromLatin1(barcode)).value_or(u"(not listed)"_s);
    }
};

} // namespace

class TestBlockList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listFiles_data();
    void listFiles();
    void noFileIsAnEmptyList();
    void unreadableFile();
    void manyPatrons();
    void readAgainWhenChanged();
    void vanishedOrUnreadableKeepsTheList();
    void listArrivingLater();
    void emptyList_data();
    void emptyList();
    void copyForARunOnDriveC();
};

void TestBlockList::listFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("checkDigits");
    // Each "barcode" or "barcode=reason": on the list with that reason (none when no "=").
    QTest::addColumn<QStringList>("blocked");
    QTest::addColumn<QStringList>("notBlocked");
    // How many lines were refused; a header line or a comment is not counted.
    QTest::addColumn<int>("skipped");
    // The number of the first refused line, counting from 1 and counting blank and comment lines;
    // 0 when none was refused.
    QTest::addColumn<int>("firstSkippedLine");
    // The LineProblem as an int, Problem::None when no line was refused.
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("firstSkippedText");

    // Turns the Latin-1 barcode constants into the QStrings the expected columns hold.
    const auto s = [](const QByteArray& b) { return QString::fromLatin1(b); };
    const int none = int(Problem::None);

    QTest::newRow("barcodes only") << kB1 + "\n" + kB2 + "\n"
                                   << true << QStringList{s(kB1) + u"="_s, s(kB2) + u"="_s}
                                   << QStringList{s(kB3), s(kItem)} << 0 << 0 << none << QString();
    QTest::newRow("tab and CR LF")
        << kB1 + "\tLost card\r\n" + kB2 + "\tStolen\r\n"
        << true << QStringList{s(kB1) + u"=Lost card"_s, s(kB2) + u"=Stolen"_s}
        << QStringList{s(kB3)} << 0 << 0 << none << QString();
    QTest::newRow("comma, quoted reason with a comma")
        << "\"" + kB1 + "\",\"Unpaid fines, 45.00\"\r\n" + kB2 + ",Smith,John\r\n"
        << true << QStringList{s(kB1) + u"=Unpaid fines, 45.00"_s, s(kB2) + u"=Smith,John"_s}
        << QStringList{} << 0 << 0 << none << QString();
    QTest::newRow("semicolon") << kB1 + ";Lost card\n"
                               << true << QStringList{s(kB1) + u"=Lost card"_s} << QStringList{}
                               << 0 << 0 << none << QString();
    // Both the trimmed barcode and the one with blanks around it must find the reason; listFiles
    // trims them into one patron.
    QTest::newRow("blanks and quotes around both fields")
        << "  \" " + kB1 + " \"  ;  \"Lost card\"  \n"
        << true << QStringList{s(kB1) + u"=Lost card"_s, u" "_s + s(kB1) + u" =Lost card"_s}
        << QStringList{} << 0 << 0 << none << QString();
    QTest::newRow("comments and blank lines")
        << "# exported 2026-12-01\n\n   \n\t\n" + kB1 + "\n  # indented comment\n" + kB2 + ",x\n"
        << true << QStringList{s(kB1) + u"="_s, s(kB2) + u"=x"_s} << QStringList{} << 0 << 0 << none
        << QString();
    // A first line whose barcode field is no valid barcode is a header: neither a patron nor a
    // skipped line.
    QTest::newRow("header skipped without a word")
        << "Barcode,Reason\r\n" + kB1 + ",Lost card\r\n"
        << true << QStringList{s(kB1) + u"=Lost card"_s} << QStringList{u"Barcode"_s} << 0 << 0
        << none << QString();
    QTest::newRow("header after a comment")
        << "# export\nPATRON_ID;NOTE\n" + kB1 + ";x\n"
        << true << QStringList{s(kB1) + u"=x"_s} << QStringList{u"PATRON_ID"_s} << 0 << 0 << none
        << QString();
    QTest::newRow("only the first line can be a header")
        << kB1 + "\nBarcode,Reason\n"
        << true << QStringList{s(kB1) + u"="_s} << QStringList{u"Barcode"_s} << 1 << 2
        << int(Problem::InvalidBarcode) << u"Barcode,Reason"_s;
    // Bytes that are no UTF-8 make the file read as Windows-1252.
    QTest::newRow("Windows-1252") << kB1 + ",Geb\xfchr \x80 12\n"
                                  << true << QStringList{s(kB1) + u"=Gebühr € 12"_s}
                                  << QStringList{} << 0 << 0 << none << QString();
    QTest::newRow("UTF-8 with its byte-order mark")
        << "\xEF\xBB\xBF"
           "Barcode,Reason\n" +
               kB1 + ",Geb\xc3\xbchr \xe2\x82\xac 12\n"
        << true << QStringList{s(kB1) + u"=Gebühr € 12"_s} << QStringList{} << 0 << 0 << none
        << QString();
    // With checks off a barcode beyond ASCII is kept as decoded, and a lookup of "1" alone finds
    // nothing, so the whole barcode is matched.
    QTest::newRow("UTF-8 barcode beyond ASCII, checks off")
        << QByteArray("\xEF\xBB\xBF"
                      "1\xc3\xa9\n")
        << false << QStringList{u"1é="_s} << QStringList{u"1"_s} << 0 << 0 << none << QString();
    QTest::newRow("UTF-8 without a mark")
        << "Barcode,Reason\n" + kB1 + ",Geb\xc3\xbchr \xe2\x82\xac 12\n"
        << true << QStringList{s(kB1) + u"=Gebühr € 12"_s} << QStringList{} << 0 << 0 << none
        << QString();
    QTest::newRow("UTF-8 barcode without a mark, checks off")
        << QByteArray("1\xc3\xa9\n") << false << QStringList{u"1é="_s} << QStringList{u"1"_s} << 0
        << 0 << none << QString();
    // One byte that is no UTF-8 makes the whole list Windows-1252, the earlier lines too.
    QTest::newRow("UTF-8 at first, then a byte UTF-8 has not: Windows-1252")
        << kB1 + ",\xc3\xbc\n" + kB2 + ",\xfc\n"
        << true << QStringList{s(kB1) + u"=Ã¼"_s, s(kB2) + u"=ü"_s} << QStringList{} << 0 << 0
        << none << QString();
    // A C1 control character refuses its line; the skipped text shows it as U+FFFD.
    QTest::newRow("UTF-8 C1 control without a mark")
        << kB1 + "\n1\xc2\x85\n"
        << false << QStringList{s(kB1) + u"="_s} << QStringList{} << 1 << 2
        << int(Problem::ControlCharacter) << u"1\uFFFD"_s;
    QTest::newRow("Windows-1252 barcode beyond ASCII, checks off")
        << QByteArray("1\xe9\n") << false << QStringList{u"1é="_s} << QStringList{u"1"_s} << 0 << 0
        << none << QString();
    QTest::newRow("empty barcodes")
        << kB1 + "\n,no barcode\n" + kB2 + "\n\"\",empty quotes\n"
        << true << QStringList{s(kB1) + u"="_s, s(kB2) + u"="_s} << QStringList{} << 2 << 2
        << int(Problem::EmptyBarcode) << u",no barcode"_s;
    // The control character refuses the whole line, so kB2 is not on the list even with checks
    // off.
    QTest::newRow("control character")
        << kB1 + "\n" + kB2 + "\x01,x\n" + kB3 + "\n"
        << false << QStringList{s(kB1) + u"="_s, s(kB3) + u"="_s} << QStringList{s(kB2)} << 1 << 2
        << int(Problem::ControlCharacter) << s(kB2) + u"\uFFFD,x"_s;
    QTest::newRow("Windows-1252 C1 control")
        << kB1 + "\n1\x81\n"
        << false << QStringList{s(kB1) + u"="_s} << QStringList{} << 1 << 2
        << int(Problem::ControlCharacter) << u"1\uFFFD"_s;
    QTest::newRow("UTF-8 C1 control") << "\xEF\xBB\xBF" + kB1 + "\n1\xc2\x85\n"
                                      << false << QStringList{s(kB1) + u"="_s} << QStringList{} << 1
                                      << 2 << int(Problem::ControlCharacter) << u"1\uFFFD"_s;
    // CR alone ends a line as CR LF and LF do: the reason stops at it, the next patron is read.
    QTest::newRow("CR alone ends a line")
        << kB1 + "\tLost card\r" + kB2 + "\tStolen\r" << true
        << QStringList{s(kB1) + u"=Lost card"_s, s(kB2) + u"=Stolen"_s} << QStringList{s(kB3)} << 0
        << 0 << none << QString();
    // Each of CR, LF and CR LF ends a line, so "1\r2" gives 1 and 2, never 12; the blank lines
    // between give nothing.
    QTest::newRow("CR, LF and CR LF mixed, blank lines between")
        << QByteArray("1\r2\n3\r\n\r\n\r\r4") << false
        << QStringList{u"1="_s, u"2="_s, u"3="_s, u"4="_s} << QStringList{u"12"_s} << 0 << 0 << none
        << QString();
    QTest::newRow("a skipped line ended by CR alone")
        << kB1 + "\r,no barcode\r" + kB2 + ",x\r" << true
        << QStringList{s(kB1) + u"="_s, s(kB2) + u"=x"_s} << QStringList{} << 1 << 2
        << int(Problem::EmptyBarcode) << u",no barcode"_s;
    // The skipped text shows the tab between barcode and reason as one blank.
    QTest::newRow("invalid barcodes, check digits on")
        << kB1 + "\n" + kWrongDigit + "\twrong digit\n" + kItem + "\n"
        << true << QStringList{s(kB1) + u"="_s} << QStringList{s(kWrongDigit), s(kItem)} << 2 << 2
        << int(Problem::InvalidBarcode) << s(kWrongDigit) + u" wrong digit"_s;
    QTest::newRow("the same, check digits off")
        << kB1 + "\n" + kWrongDigit + ",wrong digit\n" + kItem + "\n"
        << false
        << QStringList{s(kB1) + u"="_s, s(kWrongDigit) + u"=wrong digit"_s, s(kItem) + u"="_s}
        << QStringList{} << 0 << 0 << none << QString();
    QTest::newRow("last line without its line end")
        << kB1 + "\r\n" + kB2 << true << QStringList{s(kB1) + u"="_s, s(kB2) + u"="_s}
        << QStringList{} << 0 << 0 << none << QString();
    // The barcode counts once; the reason kept is the first one not empty, "Lost card", not the
    // later "Other".
    QTest::newRow("listed twice: the first reason given")
        << kB1 + "\n" + kB1 + ",Lost card\n" + kB1 + ",Other\n"
        << true << QStringList{s(kB1) + u"=Lost card"_s} << QStringList{} << 0 << 0 << none
        << QString();
    // A refused line of 201 characters is shown as its first 80 (the comma and 79 x) and an
    // ellipsis.
    QTest::newRow("a long skipped line is cut short")
        << kB1 + "\n," + QByteArray(200, 'x') + "\n"
        << true << QStringList{s(kB1) + u"="_s} << QStringList{} << 1 << 2
        << int(Problem::EmptyBarcode) << u","_s + QString(79, u'x') + u"…"_s;
}

void TestBlockList::listFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, checkDigits);
    QFETCH(QStringList, blocked);
    QFETCH(QStringList, notBlocked);
    QFETCH(int, skipped);
    QFETCH(int, firstSkippedLine);
    QFETCH(int, problem);
    QFETCH(QString, firstSkippedText);

    ListStation s;
    s.checkDigits(checkDigits);
    QVERIFY(s.write(file));
    const BlockList::ReadOutcome outcome = s.t.station.readBlockList();
    QCOMPARE(s.list().path(), s.listPath());
    // A list in the station's own folder is not copied there again.
    QVERIFY(!QFileInfo::exists(s.t.station.blockListCopyPath()));
    QVERIFY(outcome.found);
    QVERIFY(outcome.readable);
    QCOMPARE(outcome.skipped, skipped);
    QCOMPARE(outcome.firstSkippedLine, firstSkippedLine);
    QCOMPARE(int(outcome.firstProblem), problem);
    QCOMPARE(outcome.firstSkippedText, firstSkippedText);

    // Barcodes trimmed into a set, so the blanked and the plain form of one barcode count as one
    // patron, as outcome.patrons and the list size must.
    QSet<QString> distinct;
    for (const QString& entry : blocked) {
        const QString barcode = entry.section(u'=', 0, 0);
        distinct.insert(barcode.trimmed());
        const auto reason = s.list().reasonFor(barcode);
        QVERIFY2(reason.has_value(), qPrintable(barcode));
        // section(1) keeps everything after the first "=", so an empty expectation means listed
        // with no reason.
        QCOMPARE(*reason, entry.section(u'=', 1));
    }
    QCOMPARE(outcome.patrons, distinct.size());
    QCOMPARE(s.list().size(), distinct.size());
    for (const QString& barcode : notBlocked) {
        QVERIFY2(!s.list().reasonFor(barcode).has_value(), qPrintable(barcode));
    }
}

void TestBlockList::noFileIsAnEmptyList()
{
    ListStation s;
    const BlockList::ReadOutcome outcome = s.t.station.readBlockList();
    QVERIFY(!outcome.found);
    QCOMPARE(outcome.skipped, 0);
    QCOMPARE(s.list().size(), 0);
    QVERIFY(!s.list().reasonFor(QString::fromLatin1(kB1)));
    // With no file there is nothing changed to read, so refresh reports no new list.
    QVERIFY(!s.list().refresh());
}

void TestBlockList::unreadableFile()
{
    ListStation s;
    // A folder where the file should be: there, but not readable as a list.
    QVERIFY(QDir(s.t.folder.path()).mkdir(u"BLOCKS"_s));
    const BlockList::ReadOutcome outcome = s.t.station.readBlockList();
    QVERIFY(outcome.found);
    QVERIFY(!outcome.readable);
    QVERIFY(!outcome.error.isEmpty());
    QCOMPARE(s.list().size(), 0);
}

void TestBlockList::manyPatrons()
{
    // Enough barcodes for many collisions in the table; every one found, none invented.
    ListStation s;
    s.checkDigits(false);
    QByteArray file = "Barcode;Reason\r\n";
    constexpr int kCount = 50000;
    for (int n = 0; n < kCount; ++n) {
        file += "P" + QByteArray::number(n * 2) + ";R" + QByteArray::number(n) + "\r\n";
    }
    QVERIFY(s.write(file));
    // The header line is no patron: the count is exactly kCount.
    QCOMPARE(s.t.station.readBlockList().patrons, kCount);
    for (int n = 0; n < kCount; ++n) {
        const auto reason = s.list().reasonFor(u"P"_s + QString::number(n * 2));
        QVERIFY(reason);
        QCOMPARE(*reason, u"R"_s + QString::number(n));
        QVERIFY(!s.list().reasonFor(u"P"_s + QString::number(n * 2 + 1)));
    }
}

void TestBlockList::readAgainWhenChanged()
{
    ListStation s;
    QVERIFY(s.write(kB1 + ",Lost card\n"));
    s.t.station.readBlockList();
    // Refresh reads again only when the file's size or modification time differs from the last
    // read.
    QVERIFY(!s.list().refresh()); // unchanged

    // A new export with another size.
    QVERIFY(s.write(kB2 + ",Stolen\n" + kB3 + "\n"));
    QVERIFY(s.list().refresh());
    QVERIFY(!s.list().reasonFor(QString::fromLatin1(kB1)));
    QCOMPARE(s.reason(kB2), u"Stolen"_s);

    // The same size, a new modification time.
    const QDateTime when = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    QVERIFY(s.write(kB2 + ",Found!\n" + kB3 + "\n"));
    QVERIFY(TestFiles::touch(s.listPath(), when));
    QVERIFY(s.list().refresh());
    QCOMPARE(s.reason(kB2), u"Found!"_s);

    // Neither size nor time changed: the file is not read again.
    QVERIFY(s.write(kB2 + ",Other!\n" + kB3 + "\n"));
    QVERIFY(TestFiles::touch(s.listPath(), when));
    QVERIFY(!s.list().refresh());
    QCOMPARE(s.reason(kB2), u"Found!"_s);
}

void TestBlockList::vanishedOrUnreadableKeepsTheList()
{
    ListStation s;
    QVERIFY(s.write(kB1 + ",Lost card\n"));
    s.t.station.readBlockList();

    QVERIFY(QFile::remove(s.listPath()));
    // A removed file is no new list: refresh reports nothing and the old reasons stay.
    QVERIFY(!s.list().refresh());
    QCOMPARE(s.reason(kB1), u"Lost card"_s);

    QVERIFY(QDir(s.t.folder.path()).mkdir(u"BLOCKS"_s));
    // A folder in the file's place is not readable either, and the list read before is still used.
    QVERIFY(!s.list().refresh());
    QCOMPARE(s.reason(kB1), u"Lost card"_s);

    // Readable again: read at the next look.
    QVERIFY(QDir(s.t.folder.path()).rmdir(u"BLOCKS"_s));
    QVERIFY(s.write(kB2 + "\n"));
    // With a readable file back, refresh replaces the old list whole: kB1 is gone.
    QVERIFY(s.list().refresh());
    QVERIFY(!s.list().reasonFor(QString::fromLatin1(kB1)));
    QVERIFY(s.list().reasonFor(QString::fromLatin1(kB2)));
}

void TestBlockList::emptyList_data()
{
    // Both rows give a file that is found and readable yet lists nobody.
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("no bytes") << QByteArray();
    QTest::newRow("a header and comments") << QByteArray("# export\r\nBarcode,Reason\r\n\r\n");
}

// There, read, and no patron on it: the desk tells it (tests/gui/tst_blockedpatrons.cpp).
void TestBlockList::emptyList()
{
    QFETCH(QByteArray, file);
    ListStation s;
    QVERIFY(s.write(file));
    const BlockList::ReadOutcome outcome = s.t.station.readBlockList();
    QVERIFY(outcome.found);
    QVERIFY(outcome.readable);
    QCOMPARE(outcome.patrons, 0);
    QCOMPARE(outcome.skipped, 0);
}

// A station whose log is on a shared drive N: keeps a copy of the drive's list in its own
// folder, and checks patrons against it in a run that fell back to C:.
void TestBlockList::copyForARunOnDriveC()
{
    QTemporaryDir share;
    ListStation s;
    Station& station = s.t.station;
    QVERIFY(TestFiles::write(s.t.path(u"brenlowk.ini"_s),
                             "[Default]\r\nLogDrive=N:\\\r\nUseCheckDigits=1\r\n[Drives]\r\nN=" +
                                 QFile::encodeName(share.path()) + "\r\n"));
    // Defaults first, so the ini's values are read over them.
    station.settings().setStartupDefaults();
    QCOMPARE(station.store().loadSettings(), SettingsStore::LoadOutcome::Read);
    station.loadDrives();
    QCOMPARE(station.settings().logDrive(), u"N:\\"_s);
    const QString shared = share.filePath(u"BLOCKS"_s);
    const QString copy = station.blockListCopyPath();
    QCOMPARE(copy, s.t.path(u"BLOCKS.copy"_s));
    // Runs the log preparation with answers that take drive C: when asked; the one drive question
    // is asked only when the share cannot be reached.
    const auto prepare = [&](bool expectQuestion) {
        MessageScript script;
        ScriptedQuestions questions;
        QCOMPARE(station.log().prepareLogFile(questions), TransactionLog::Preparation::Continue);
        QCOMPARE(questions.drivesAsked.size(), expectQuestion ? 1 : 0);
    };

    // The share holds the list: it is read there and copied byte for byte.
    const QByteArray first = kB1 + ",Geb\xc3\xbchr\r\n";
    QVERIFY(TestFiles::write(shared, first));
    prepare(false);
    Station::BlockListOutcome outcome = station.readBlockList();
    QCOMPARE(s.list().path(), shared);
    // copyMade stays invalid while the list comes from the share itself.
    QVERIFY(!outcome.copyMade.isValid());
    QCOMPARE(TestFiles::read(copy), first);

    // A new export read at a patron's scan: the copy follows it.
    const QByteArray second = kB2 + ";Stolen\r\n" + kB3 + "\r\n";
    QVERIFY(TestFiles::write(shared, second));
    QVERIFY(station.refreshBlockList());
    QCOMPARE(TestFiles::read(copy), second);
    // Nothing changed since the last refresh, so no new read.
    QVERIFY(!station.refreshBlockList());

    // A list on the share that cannot be read leaves the copy alone.
    QVERIFY(QFile::remove(shared));
    QVERIFY(QDir(share.path()).mkdir(u"BLOCKS"_s));
    QVERIFY(TestFiles::write(share.filePath(u"note.txt"_s), "the shared log's folder"));
    prepare(false);
    outcome = station.readBlockList();
    QVERIFY(outcome.found && !outcome.readable);
    QCOMPARE(TestFiles::read(copy), second);

    // The share cannot be reached (nothing but a folder in it): the run on C: checks
    // patrons against the copy, says when it was made, and leaves it as it is.
    QVERIFY(QFile::remove(share.filePath(u"note.txt"_s)));
    const QDateTime made = QDateTime(QDate(2026, 12, 12), QTime(17, 30), Qt::UTC);
    // A known modification time on the copy, so the outcome's copyMade can be compared exactly.
    QVERIFY(TestFiles::touch(copy, made));
    prepare(true);
    outcome = station.readBlockList();
    QCOMPARE(s.list().path(), copy);
    QCOMPARE(outcome.copyMade, made);
    QCOMPARE(outcome.patrons, 2);
    QCOMPARE(s.reason(kB2), u"Stolen"_s);
    // In the run on C: the copy is the list's own file, so a change to it is read at the next
    // refresh and left as written.
    QVERIFY(TestFiles::write(copy, kB1 + "\r\n"));
    QVERIFY(station.refreshBlockList());
    QCOMPARE(TestFiles::read(copy), kB1 + "\r\n");

    // Back on the share, which now holds no list: the copy goes too.
    QVERIFY(QDir(share.path()).rmdir(u"BLOCKS"_s));
    QVERIFY(TestFiles::write(share.filePath(u"note.txt"_s), "the shared log's folder"));
    prepare(false);
    QVERIFY(!station.readBlockList().found);
    QVERIFY(!QFileInfo::exists(copy));

    // A run on C: without a copy reads C:'s own BLOCKS, as a station whose log is there does.
    QVERIFY(QFile::remove(share.filePath(u"note.txt"_s)));
    QVERIFY(s.write(kB3 + "\r\n"));
    prepare(true);
    outcome = station.readBlockList();
    QCOMPARE(s.list().path(), s.listPath());
    QVERIFY(!outcome.copyMade.isValid());
    // Listed with no reason: an empty string, not nothing.
    QCOMPARE(s.reason(kB3), QString());
    QVERIFY(!QFileInfo::exists(copy));
}

void TestBlockList::listArrivingLater()
{
    ListStation s;
    QVERIFY(!s.t.station.readBlockList().found);
    QVERIFY(s.write(kB1 + "\n"));
    // A list that appears after a read that found none is read at the next refresh.
    QVERIFY(s.list().refresh());
    QCOMPARE(s.reason(kB1), QString());
}

// Runs without a GUI application: the list and the log need no widgets.
QTEST_GUILESS_MAIN(TestBlockList)
#include "tst_blocklist.moc"
