/*
 * Drives ReceiptPrinting against a RecordingReceiptPrinter and checks each recorded document: a
 * list of prints, each with its height on the page and its text. A ManualClock supplies the date
 * line, and the locale is US English for the whole run. A Desk builds the settings, printer, clock
 * and library first and hands them to ReceiptPrinting; each test writes the settings it needs
 * before printing. In batch mode a receipt is expected as one document that the footer closes,
 * while in immediate mode the header, each body line and the footer are documents of their own.
 * Expected documents are compared as dump text, so a failing row shows both in full.
 */
#include "common/ManualClock.h"
#include "common/MessageScript.h"
#include "common/RecordingReceiptPrinter.h"
#include "core/receipt/ReceiptPrinting.h"
#include "core/settings/StationSettings.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Pads a line to centre it in 40 columns, and an odd space left puts the extra blank on the left:
// 13 characters leave 27, and 14 blanks are expected.
QString blanks(int n)
{
    return QString(n, u' ');
}

// The documents as text, one entry a line, with CR and LF made visible: compared as a whole,
// a mismatch shows both versions in full.
QString dump(const QList<ReceiptDocument>& documents)
{
    QString text;
    for (qsizetype d = 0; d < documents.size(); ++d) {
        text += u"document %1\n"_s.arg(d + 1);
        for (const PrintedText& printed : documents.at(d)) {
            QString shown = printed.text;
            shown.replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s);
            text += u"  y=%1 \"%2\"\n"_s.arg(printed.y).arg(shown);
        }
    }
    return text;
}

// The header of the standard receipt in these tests: "ORMIK LIBRARY|", checkout, printed on
// 14 March 2001 at 14:05:33 under en_US. Every print moves down by its lines, and a print
// ends with a line break: "\r" is two lines.
const ReceiptDocument kHeader{
    {0, u"\r"_s},
    {20, u"\r"_s + blanks(14) + u"ORMIK LIBRARY\r\n"_s},
    {50, blanks(12) + u"Checkout Receipt\r\n"_s},
    {70, blanks(7) + u"DATE: 3/14/2001 2:05:33 PM\n"_s},
    {90, u" \r"_s},
};

// The body of a checkout receipt of two items, as the checkout screen passes it.
const QStringList kBody{
    u" "_s,
    u"PATRON BARCODE: 21234000012345"_s,
    u" "_s,
    u" "_s,
    u"Item barcode: 31234000012345"_s,
    u"DUE DATE: 3/28/2001"_s,
    u" "_s,
    u"Item barcode: 31234000012352"_s,
    u"DUE DATE: 3/28/2001"_s,
    u" "_s,
    u"TOTAL ITEMS: 2"_s,
    u" "_s,
};

// The footer's first print moves the position by three lines, from 10 to 40 when the footer starts
// a document.
const QString kRetain = u"Please retain this receipt.\r\n\r\n"_s;
// Each of these two starts with CR LF and moves by 15, two lines of 10 raised by half a line: 40
// to 55, then 55 to 70.
const QString kThanks = u"\r\n"_s + blanks(9) + u"Thank you for visiting."_s;
const QString kGreatDay = u"\r\n"_s + blanks(12) + u"Have a great day!"_s;

// A station's receipt printing on a recording printer, its clock at 14 March 2001 14:05:33.
struct Desk {
    // The defaults give the one-line ORMIK header and no feed lines; immediate chooses the mode.
    explicit Desk(bool immediate, const QString& header = u"ORMIK LIBRARY|"_s,
                  const QString& feedLines = u"0"_s)
    {
        // The body runs after receipts is built, so these settings count only if ReceiptPrinting
        // reads them when it prints, as the tests expect.
        settings.setText(StationSettings::Key::ImmediatePrint, immediate ? u"1"_s : u"0"_s);
        settings.setReceiptHeader(header);
        settings.setText(StationSettings::Key::FeedLines, feedLines);
    }
    StationSettings settings;
    RecordingReceiptPrinter printer;
    ManualClock clock;
    // Chosen in the library chooser after the station was set up.
    QString library;
    // Declared last because members are built in declaration order, and ReceiptPrinting is handed
    // the four members above.
    ReceiptPrinting receipts{settings, printer, clock, library};
};

} // namespace

class TestReceipt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // US English is the form the expected dates, such as 3/14/2001 2:05:33 PM, are written in; the
    // C locale is put back after the last test.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void batchReceipt();
    void immediateReceipt();
    void headerLines_data();
    void headerLines();
    void titles_data();
    void titles();
    void dateLine_data();
    void dateLine();
    void feedLines_data();
    void feedLines();
    void footerEndsDocument_data();
    void footerEndsDocument();
    void immediateLineMovesHalfItsHeight_data();
    void immediateLineMovesHalfItsHeight();
    void bodyLineEnds_data();
    void bodyLineEnds();
    void printFailureToldOncePerRun_data();
    void printFailureToldOncePerRun();
};

// A whole receipt is one document in batch mode.
void TestReceipt::batchReceipt()
{
    // Feed lines of 2 add the two blank pairs at 300 and 305.
    Desk desk(false, u"ORMIK LIBRARY|"_s, u"2"_s);
    MessageScript script;
    desk.receipts.printReceiptHeader(RecordKind::Checkout);
    desk.receipts.printReceiptLines(kBody);
    desk.receipts.printReceiptFooter();

    // In batch mode the body prints follow the header at 110, ten apart, one line each and without
    // CR LF.
    ReceiptDocument expected = kHeader;
    expected += {
        {110, u" "_s},
        {120, u"PATRON BARCODE: 21234000012345"_s},
        {130, u" "_s},
        {140, u" "_s},
        {150, u"Item barcode: 31234000012345"_s},
        {160, u"DUE DATE: 3/28/2001"_s},
        {170, u" "_s},
        {180, u"Item barcode: 31234000012352"_s},
        {190, u"DUE DATE: 3/28/2001"_s},
        {200, u" "_s},
        {210, u"TOTAL ITEMS: 2"_s},
        {220, u" "_s},
        // One line lower than the running position (230), then raised by half a line.
        {240, kRetain},
        {270, kThanks},
        {285, kGreatDay},
        {300, u"  "_s},
        {305, u"  "_s},
    };
    QCOMPARE(dump(desk.printer.documents), dump({expected}));
}

// In immediate mode the header, every body line and the footer are documents of their own;
// every body line ends with CR LF and is moved down half its height from the top.
void TestReceipt::immediateReceipt()
{
    // Every body line below is expected at 10 in its own document: the line and its CR LF make two
    // lines, half of which is 10.
    Desk desk(true, u"ORMIK LIBRARY|"_s, u"2"_s);
    MessageScript script;
    desk.receipts.printReceiptHeader(RecordKind::Checkout);
    desk.receipts.printReceiptLines(kBody);
    desk.receipts.printReceiptFooter();

    QList<ReceiptDocument> expected{kHeader};
    for (const QString& line : kBody) {
        expected.append({{10, line + u"\r\n"_s}});
    }
    // The footer document starts at 10 and moves as in feedLines, with its two feed lines at 70
    // and 75.
    expected.append({
        {10, kRetain},
        {40, kThanks},
        {55, kGreatDay},
        {70, u"  "_s},
        {75, u"  "_s},
    });
    QCOMPARE(dump(desk.printer.documents), dump(expected));
}

// Rows split the header at each bar into centred lines of at most 40 characters and print nothing
// after the last bar. For an empty header or a lone bar, they write the library, then LIBRARY and
// a bar, back to the settings.
void TestReceipt::headerLines_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("headerAfter");

    const QString fifty = u"ABCDEFGHIJ"_s.repeated(5);
    const QString thirtyNine = u"ABCDEFGHIJ"_s.repeated(4).left(39);
    QTest::newRow("one line, 13 characters, 14 blanks")
        << u"ORMIK LIBRARY|"_s << blanks(14) + u"ORMIK LIBRARY\r\n"_s << u"ORMIK LIBRARY|"_s;
    QTest::newRow("two lines") << u"MAIN LIBRARY|CIRCULATION DESK|"_s
                               << blanks(14) + u"MAIN LIBRARY\r\n"_s + blanks(12) +
                                      u"CIRCULATION DESK\r\n"_s
                               << u"MAIN LIBRARY|CIRCULATION DESK|"_s;
    QTest::newRow("text after the last bar is not printed")
        << u"MAIN LIBRARY|CIRCULATION"_s << blanks(14) + u"MAIN LIBRARY\r\n"_s
        << u"MAIN LIBRARY|CIRCULATION"_s;
    // Fifty characters are cut to the first forty with no blank, and thirty-nine leave one blank
    // on the left.
    QTest::newRow("50 characters cut to 40, no blanks")
        << fifty + u'|' << fifty.left(40) + u"\r\n"_s << fifty + u'|';
    QTest::newRow("39 characters, one blank")
        << thirtyNine + u'|' << u" "_s + thirtyNine + u"\r\n"_s << thirtyNine + u'|';
    // An empty piece between bars is centred like any line, as 20 blanks.
    QTest::newRow("two bars in a row give a blank centred line")
        << u"A||B|"_s << blanks(20) + u"A\r\n"_s + blanks(20) + u"\r\n"_s + blanks(20) + u"B\r\n"_s
        << u"A||B|"_s;
    QTest::newRow("no bar, no header line") << u"HEADER"_s << QString() << u"HEADER"_s;
    QTest::newRow("a blank is not an empty header") << u" "_s << QString() << u" "_s;
    QTest::newRow("two bars are not a lone bar")
        << u"||"_s << blanks(20) + u"\r\n"_s + blanks(20) + u"\r\n"_s << u"||"_s;
    // MAIN, set on the desk below, becomes MAIN LIBRARY| in the settings and is centred with 14
    // blanks: 40 − 12 = 28, halved.
    QTest::newRow("empty header takes the library")
        << QString() << blanks(14) + u"MAIN LIBRARY\r\n"_s << u"MAIN LIBRARY|"_s;
    QTest::newRow("a lone bar takes the library")
        << u"|"_s << blanks(14) + u"MAIN LIBRARY\r\n"_s << u"MAIN LIBRARY|"_s;
}

void TestReceipt::headerLines()
{
    QFETCH(QString, header);
    QFETCH(QString, block);
    QFETCH(QString, headerAfter);

    Desk desk(true, header);
    // Set after receipts is built, as the chooser does after set-up; the rows that take the
    // library still expect MAIN to reach the header.
    desk.library = u"MAIN"_s;
    MessageScript script;
    desk.receipts.printReceiptHeader(RecordKind::Checkout);

    QCOMPARE(desk.printer.documents.size(), 1);
    const ReceiptDocument& document = desk.printer.documents.first();
    // Five entries as in kHeader; the second is the header block after its leading CR, whatever
    // its number of lines.
    QCOMPARE(document.size(), 5);
    QCOMPARE(document.at(0).text, u"\r"_s);
    QCOMPARE(document.at(1).text, u"\r"_s + block);
    QCOMPARE(desk.settings.receiptHeader(), headerAfter);
}

void TestReceipt::titles_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QString>("title");

    // Title widths: 16 characters leave 24, so 12 blanks; 25 leave 15, so 8; 15 leave 25, so 13.
    QTest::newRow("checkout") << RecordKind::Checkout << blanks(12) + u"Checkout Receipt\r\n"_s;
    QTest::newRow("check-in") << RecordKind::Checkin
                              << blanks(8) + u"Checkin/Discharge Receipt\r\n"_s;
    QTest::newRow("renewal") << RecordKind::Renewal << blanks(13) + u"Renewal Receipt\r\n"_s;
}

void TestReceipt::titles()
{
    QFETCH(RecordKind, kind);
    QFETCH(QString, title);

    Desk desk(true);
    MessageScript script;
    desk.receipts.printReceiptHeader(kind);
    QCOMPARE(desk.printer.documents.size(), 1);
    QCOMPARE(desk.printer.documents.first().at(2).text, title);
}

void TestReceipt::dateLine_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("line");

    // 26 characters leave 14, so 7 blanks; 27 leave 13, still 7; 28 leave 12, so 6.
    QTest::newRow("26 characters") << QDateTime(QDate(2001, 3, 14), QTime(14, 5, 33))
                                   << blanks(7) + u"DATE: 3/14/2001 2:05:33 PM\n"_s;
    QTest::newRow("27 characters, halved down") << QDateTime(QDate(2001, 12, 25), QTime(9, 5, 3))
                                                << blanks(7) + u"DATE: 12/25/2001 9:05:03 AM\n"_s;
    QTest::newRow("28 characters") << QDateTime(QDate(2001, 12, 25), QTime(23, 5, 3))
                                   << blanks(6) + u"DATE: 12/25/2001 11:05:03 PM\n"_s;
    // Midnight is expected as 12:00:00 AM, seconds included.
    QTest::newRow("midnight keeps its time") << QDateTime(QDate(2001, 3, 14), QTime(0, 0))
                                             << blanks(7) + u"DATE: 3/14/2001 12:00:00 AM\n"_s;
}

void TestReceipt::dateLine()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, line);

    Desk desk(true);
    desk.clock.set(now);
    MessageScript script;
    desk.receipts.printReceiptHeader(RecordKind::Checkout);
    QCOMPARE(desk.printer.documents.size(), 1);
    // Entry 3 is the date line, which ends with LF alone.
    QCOMPARE(desk.printer.documents.first().at(3).text, line);
}

void TestReceipt::feedLines_data()
{
    QTest::addColumn<QString>("feedLines");
    QTest::addColumn<int>("count");

    QTest::newRow("0") << u"0"_s << 0;
    QTest::newRow("8") << u"8"_s << 8;
    // An empty setting is expected to feed no lines, like 0.
    QTest::newRow("empty") << QString() << 0;
}

// Each feed line is two blanks, raised by half a line.
void TestReceipt::feedLines()
{
    QFETCH(QString, feedLines);
    QFETCH(int, count);

    Desk desk(false, u"ORMIK LIBRARY|"_s, feedLines);
    MessageScript script;
    desk.receipts.printReceiptFooter();

    ReceiptDocument expected{{10, kRetain}, {40, kThanks}, {55, kGreatDay}};
    for (int i = 0; i < count; ++i) {
        // Each feed print moves the position by 5, a line of 10 raised by half: with 8 feed lines,
        // the last sits at 70 + 5 × 7 = 105.
        expected.append({70.0 + 5 * i, u"  "_s});
    }
    QCOMPARE(dump(desk.printer.documents), dump({expected}));
}

void TestReceipt::footerEndsDocument_data()
{
    QTest::addColumn<bool>("immediate");
    QTest::addColumn<int>("documents");

    QTest::newRow("batch: header and footer are one document") << false << 1;
    QTest::newRow("immediate: the footer is a document of its own") << true << 2;
}

void TestReceipt::footerEndsDocument()
{
    QFETCH(bool, immediate);
    QFETCH(int, documents);

    Desk desk(immediate, u"ORMIK LIBRARY|"_s, u"3"_s);
    MessageScript script;
    desk.receipts.printReceiptHeader(RecordKind::Checkout);
    desk.receipts.printReceiptFooter();
    QCOMPARE(desk.printer.documents.size(), documents);
    // The footer's own prints do not end documents one by one.
    const ReceiptDocument& last = desk.printer.documents.last();
    // The footer adds three text prints and three feed prints from the setting of 3; in batch mode
    // the header's five entries share its document.
    QCOMPARE(last.size(), (immediate ? 0 : kHeader.size()) + 3 + 3);
    QCOMPARE(last.last().text, u"  "_s);
    // Nothing is left open: the next print starts a new document at the top.
    QCOMPARE(desk.printer.currentY(), 0.0);
}

void TestReceipt::immediateLineMovesHalfItsHeight_data()
{
    QTest::addColumn<bool>("immediate");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("y");

    // The expected y is half a line for each line of the text: x is one line, so 5; x with CR LF
    // is two, so 10; two such lines make three, so 15.
    QTest::newRow("immediate, one line") << true << u"x"_s << 5.0;
    QTest::newRow("immediate, line with CR LF") << true << u"x\r\n"_s << 10.0;
    QTest::newRow("immediate, two lines with CR LF") << true << u"x\r\ny\r\n"_s << 15.0;
    QTest::newRow("batch, no move") << false << u"x\r\n"_s << 0.0;
}

void TestReceipt::immediateLineMovesHalfItsHeight()
{
    QFETCH(bool, immediate);
    QFETCH(QString, text);
    QFETCH(double, y);

    Desk desk(immediate);
    MessageScript script;
    desk.receipts.printReceiptLine(text);
    // In batch mode the line waits in the open document, so the footer is printed to close it
    // before anything is recorded.
    if (!immediate) {
        QVERIFY(desk.printer.documents.isEmpty());
        desk.receipts.printReceiptFooter();
    }
    QCOMPARE(desk.printer.documents.size(), 1);
    QCOMPARE(desk.printer.documents.first().first(), (PrintedText{y, text}));
}

void TestReceipt::bodyLineEnds_data()
{
    QTest::addColumn<bool>("immediate");
    QTest::addColumn<QStringList>("printed");

    // The second list gives, line by line, whether to end it with CR LF; only immediate mode is
    // expected to follow it.
    QTest::newRow("immediate: CR LF where asked")
        << true << QStringList{u"a\r\n"_s, u"b"_s, u"c\r\n"_s};
    QTest::newRow("batch: lines as given") << false << QStringList{u"a"_s, u"b"_s, u"c"_s};
}

void TestReceipt::bodyLineEnds()
{
    QFETCH(bool, immediate);
    QFETCH(QStringList, printed);

    Desk desk(immediate);
    MessageScript script;
    desk.receipts.printReceiptLines({u"a"_s, u"b"_s, u"c"_s}, {true, false, true});
    desk.receipts.printReceiptFooter();

    QStringList texts;
    for (const ReceiptDocument& document : desk.printer.documents) {
        for (const PrintedText& entry : document) {
            texts.append(entry.text);
        }
    }
    // No header was printed, so the first three texts are the body lines.
    QCOMPARE(texts.mid(0, 3), printed);
}

void TestReceipt::printFailureToldOncePerRun_data()
{
    QTest::addColumn<bool>("immediate");
    QTest::newRow("batch") << false;
    QTest::newRow("immediate") << true;
}

// A printer that fails is reported once per run, for the windows to tell; printing goes on, and
// later receipts come out once it works again.
void TestReceipt::printFailureToldOncePerRun()
{
    QFETCH(bool, immediate);

    Desk desk(immediate);
    MessageScript script;
    const auto receipt = [&desk] {
        desk.receipts.printReceiptHeader(RecordKind::Checkout);
        desk.receipts.printReceiptLines({u"Item barcode: 31234000012345"_s});
        desk.receipts.printReceiptFooter();
    };

    // Nothing is reported before any print has failed.
    QCOMPARE(desk.receipts.takePrintFailure(), QString());
    desk.printer.failWith = u"printer on fire"_s;
    receipt();
    receipt();
    // Two failing receipts report the reason once, and the next take is empty; nothing was
    // recorded while the printer failed.
    QCOMPARE(desk.receipts.takePrintFailure(), u"printer on fire"_s);
    QCOMPARE(desk.receipts.takePrintFailure(), QString());
    QVERIFY(desk.printer.documents.isEmpty());

    desk.printer.failWith.clear();
    receipt();
    // Printing resumes at the top: three documents in immediate mode (header, line and footer),
    // one in batch mode.
    QCOMPARE(desk.printer.documents.size(), immediate ? 3 : 1);
    QCOMPARE(desk.printer.documents.first().first().y, 0.0);

    desk.printer.failWith = u"out of paper"_s;
    receipt();
    // A new failure in the same run is not reported again.
    QCOMPARE(desk.receipts.takePrintFailure(), QString());
    // The receipt code itself never shows a box.
    QVERIFY(script.asked.isEmpty());
}

QTEST_GUILESS_MAIN(TestReceipt)
#include "tst_receipt.moc"
