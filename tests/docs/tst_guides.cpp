// The guides docs/desk-guide.md and docs/librarian-guide.md quote the program's texts word for
// word, and show the pictures the screenshot tool renders.
//
// How a guide quotes a text: as a Markdown block quote of its own (lines beginning with ">"),
// holding that one text and nothing else, every paragraph of it on one line. A placeholder of
// a template (%1, %2, ...) is written as a few words in asterisks, in italics when shown:
// "*log file*", "*reason*"; the same placeholder twice in one text is the same words twice.
// Line breaks are the one thing compared loosely: wherever the text breaks its line, once or
// twice ("\n", "\n\n", "\r\r", "\r\n"), the quote may break it as a paragraph (a line holding
// only ">") or as a line break (a line ending in a backslash), and any run of line breaks
// counts as one. Everything else, blanks included, is compared exactly.
//
// Every block quote in a guide must be one of the program's texts, so that a misquoted text
// fails even where the right one stands elsewhere.

#include "core/platform/MessageTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum Reader { Desk = 1, Librarian = 2, Both = Desk | Librarian };

// Which guide must quote each text. The log tool's texts (names beginning "logTool") belong to
// the librarian; every other text is named here, so that a new text cannot be left out of the
// guides unnoticed.
const QHash<QString, int> kReaders = {
    {u"blockedPatron"_s, Desk},
    {u"blockedPatronWithReason"_s, Desk},
    {u"blockedNewPatron"_s, Desk},
    {u"blockedNewPatronWithReason"_s, Desk},
    {u"blockListUnreadable"_s, Both},
    {u"blockListLinesSkipped"_s, Both},
    {u"blockListNoLineUsable"_s, Both},
    {u"blockListEmpty"_s, Both},
    {u"blockListCopyInUse"_s, Both},
    {u"blockListEmptyBarcode"_s, Both},
    {u"blockListControlCharacter"_s, Both},
    {u"blockListInvalidBarcode"_s, Both},
    {u"blockListTooLarge"_s, Both},
    {u"logInUseTitle"_s, Desk},
    {u"logInUse"_s, Desk},
    {u"logRecordNotWritable"_s, Desk},
    {u"logNotOpened"_s, Desk},
    {u"logNotWritten"_s, Desk},
    {u"logDriveGone"_s, Desk},
    {u"logUnfinishedLine"_s, Both},
    {u"logDamaged"_s, Desk},
    {u"logReasonNoDrive"_s, Desk},
    {u"logReasonNoLineEnd"_s, Both},
    {u"logReasonTornNotSetAside"_s, Both},
    {u"logReasonTornNotCut"_s, Both},
    {u"logReasonNotTakenBack"_s, Desk},
    {u"logDriveQuestion"_s, Desk},
    {u"logExistingQuestion"_s, Desk},
    {u"logNotArchived"_s, Desk},
    {u"logArchiveNamesTaken"_s, Desk},
    {u"logStationLogHoldsRecords"_s, Both},
    {u"receiptNotPrinted"_s, Desk},
    {u"alreadyRunning"_s, Desk},
    {u"instanceNotChecked"_s, Both},
    {u"lockFileNotOrdinary"_s, Both},
    {u"settingsUnreadable"_s, Both},
    {u"settingsFileIsFolder"_s, Both},
    {u"settingsFileNotRegular"_s, Both},
    {u"settingsFileDanglingLink"_s, Both},
    {u"settingsFileNoSettings"_s, Both},
    {u"settingsFileTooLarge"_s, Both},
    {u"settingsFileHasNul"_s, Both},
    {u"settingsFileUtf16"_s, Both},
    {u"settingsFileBadUtf8"_s, Both},
    {u"settingsNotSaved"_s, Both},
    {u"settingsNotCreated"_s, Both},
    {u"settingsMayBeDamaged"_s, Both},
    {u"settingsCharacterNotWritable"_s, Both},
    {u"listTooLong"_s, Desk},
    {u"listDropsCodes"_s, Desk},
    {u"headerTooLong"_s, Desk},
    {u"headerLosesEdges"_s, Desk},
    {u"clockBehindLog"_s, Desk},
    {u"logDriveWaiting"_s, Both},
    {u"messageTitle"_s, Desk},
    {u"stationLibraryQuestion"_s, Desk},
    {u"exitQuestion"_s, Desk},
    {u"exitWithoutSavingQuestion"_s, Desk},
    {u"listNeedsEntry"_s, Desk},
    {u"listEntryNotACode"_s, Desk},
    {u"invalidBarcode"_s, Desk},
    {u"checkOutAgainQuestion"_s, Desk},
    {u"checkInAgainQuestion"_s, Desk},
    {u"renewAgainQuestion"_s, Desk},
    {u"patronEntryHoldsCharacter"_s, Desk},
    {u"patronEntryHoldsControl"_s, Desk},
    {u"patronLastNameEntry"_s, Desk},
    {u"patronFirstNameEntry"_s, Desk},
    {u"patronMiddleInitialEntry"_s, Desk},
    {u"patronBarcodeEntry"_s, Desk},
    {u"nameLooksLikeBarcode"_s, Desk},
    {u"invalidUserBarcode"_s, Desk},
    {u"invalidUserBarcodeNamesRequired"_s, Desk},
    {u"namesRequired"_s, Desk},
    {u"patronAdded"_s, Desk},
    {u"printerNone"_s, Desk},
    {u"printerNotOpened"_s, Desk},
    {u"printJobNotFinished"_s, Desk},
    {u"printReasonUnknown"_s, Desk},
    {u"fileNotRegular"_s, Desk},
    {u"fileReplacedWhileOpening"_s, Desk},
    {u"fileEndedEarly"_s, Desk},
    {u"lineWrittenInPart"_s, Desk},
    {u"noDisplay"_s, Librarian},
};

int readersOf(const QString& name)
{
    if (name.startsWith(u"logTool"_s)) {
        return Librarian;
    }
    return kReaders.value(name, 0);
}

// The log tool's HTML report, pictured by the test that opens it in Chromium; every other
// picture is a window the screenshot tool renders.
const QString kSummaryPicture = u"brenlowick-log-summary"_s;

QString sourcePath(const QString& relative)
{
    return QDir(QStringLiteral(BRENLOWICK_SOURCE_DIR)).filePath(relative);
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Any run of line breaks becomes one "\n"; nothing else changes.
QString joinedBreaks(QString text)
{
    static const QRegularExpression breaks(u"[\r\n]+"_s);
    return text.replace(breaks, u"\n"_s);
}

// The block quotes of a Markdown text, each as the text it quotes: the ">" and one blank after
// it dropped, a line-ending backslash (a line break) dropped, then line breaks joined.
QStringList blockQuotes(const QString& markdown)
{
    QStringList quotes;
    QStringList current;
    const auto finish = [&] {
        if (!current.isEmpty()) {
            QString text = joinedBreaks(current.join(u'\n'));
            while (text.startsWith(u'\n')) {
                text.remove(0, 1);
            }
            while (text.endsWith(u'\n')) {
                text.chop(1);
            }
            quotes.append(text);
            current.clear();
        }
    };
    for (const QString& line : markdown.split(u'\n')) {
        if (!line.startsWith(u'>')) {
            finish();
            continue;
        }
        QString content = line.mid(1);
        if (content.startsWith(u' ')) {
            content.remove(0, 1);
        }
        if (content.endsWith(u'\\')) {
            content.chop(1);
        }
        current.append(content);
    }
    finish();
    return quotes;
}

// A template as a guide quotes it: the text with its line breaks joined, each placeholder
// some words in asterisks, the same placeholder the same words.
QRegularExpression quotedForm(const QString& text)
{
    static const QRegularExpression placeholder(u"%(\\d{1,2})"_s);
    const QString joined = joinedBreaks(text);
    QString pattern = u"^"_s;
    QHash<QString, int> groups;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(joined); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        pattern += QRegularExpression::escape(joined.mid(at, match.capturedStart() - at));
        const QString number = match.captured(1);
        if (groups.contains(number)) {
            pattern += u"\\"_s + QString::number(groups.value(number));
        } else {
            groups.insert(number, static_cast<int>(groups.size()) + 1);
            pattern += u"(\\*[^*\\n]+\\*)"_s;
        }
        at = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(joined.mid(at)) + u"$"_s;
    return QRegularExpression(pattern);
}

bool quotes(const QStringList& quoted, const QString& text)
{
    const QRegularExpression form = quotedForm(text);
    return std::any_of(quoted.begin(), quoted.end(),
                       [&](const QString& quote) { return form.match(quote).hasMatch(); });
}

struct Guide {
    const char* name;
    QString path;
    Reader reader;
};

const Guide kGuides[] = {
    {"desk guide", u"docs/desk-guide.md"_s, Desk},
    {"librarian guide", u"docs/librarian-guide.md"_s, Librarian},
};

// The names of the pictures the screenshot tool renders, read from its source.
QSet<QString> renderedWindows()
{
    static const QRegularExpression saved(u"save\\([^;]*?u\"([A-Za-z-]+)\"_s\\)"_s);
    QSet<QString> names;
    const QString source = readText(sourcePath(u"tools/screenshots.cpp"_s));
    for (auto it = saved.globalMatch(source); it.hasNext();) {
        names.insert(it.next().captured(1));
    }
    return names;
}

} // namespace

class TestGuides : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quotedFormComparesAsDocumented_data();
    void quotedFormComparesAsDocumented();
    void everyTextHasItsGuide();
    void guideQuotesText_data();
    void guideQuotesText();
    void everyQuoteIsAProgramText_data();
    void everyQuoteIsAProgramText();
    void guideShowsRenderedPictures_data();
    void guideShowsRenderedPictures();
};

// The comparison itself, on small texts: what it must take and what it must refuse.
void TestGuides::quotedFormComparesAsDocumented_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<bool>("matches");

    QTest::newRow("paragraph for \\n\\n")
        << u"One.\n\nTwo %1."_s << u"> One.\n>\n> Two *x*.\n"_s << true;
    QTest::newRow("line break for \\r\\r") << u"One.\r\rTwo."_s << u"> One.\\\n> Two.\n"_s << true;
    QTest::newRow("paragraph for \\n")
        << u"A (%1):\n%2"_s << u"> A (*n*):\n>\n> *line*\n"_s << true;
    QTest::newRow("break missing") << u"One.\n\nTwo."_s << u"> One. Two.\n"_s << false;
    QTest::newRow("double blank kept") << u"Yes.  No?"_s << u"> Yes. No?\n"_s << false;
    QTest::newRow("word changed") << u"Patron %1 is blocked."_s << u"> Patron *p* is barred.\n"_s
                                  << false;
    QTest::newRow("placeholder bare") << u"cannot read %1"_s << u"> cannot read LOG\n"_s << false;
    QTest::newRow("same placeholder, other words")
        << u"%1 and %1"_s << u"> *a* and *b*\n"_s << false;
    QTest::newRow("same placeholder, same words") << u"%1 and %1"_s << u"> *a* and *a*\n"_s << true;
    QTest::newRow("more than the text")
        << u"Patron Added."_s << u"> Patron Added. Next!\n"_s << false;
    QTest::newRow("backslash in the text")
        << u"Use C:\\ instead?"_s << u"> Use C:\\ instead?\n"_s << true;
}

void TestGuides::quotedFormComparesAsDocumented()
{
    QFETCH(QString, text);
    QFETCH(QString, markdown);
    QFETCH(bool, matches);
    QCOMPARE(quotes(blockQuotes(markdown), text), matches);
}

void TestGuides::everyTextHasItsGuide()
{
    QSet<QString> names;
    for (const MessageTexts::Entry& entry : MessageTexts::all()) {
        names.insert(entry.name);
        QVERIFY2(readersOf(entry.name) != 0,
                 qPrintable(entry.name + u": no guide is named for this text"_s));
        QVERIFY2(!entry.text.contains(u'*'),
                 qPrintable(entry.name + u": an asterisk cannot be quoted unambiguously"_s));
    }
    for (auto it = kReaders.begin(); it != kReaders.end(); ++it) {
        QVERIFY2(names.contains(it.key()), qPrintable(it.key() + u": not in the catalogue"_s));
    }
}

void TestGuides::guideQuotesText_data()
{
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("text");
    for (const Guide& guide : kGuides) {
        for (const MessageTexts::Entry& entry : MessageTexts::all()) {
            if (readersOf(entry.name) & guide.reader) {
                QTest::addRow("%s: %s", guide.name, qPrintable(entry.name))
                    << guide.path << entry.text;
            }
        }
    }
}

void TestGuides::guideQuotesText()
{
    QFETCH(QString, guide);
    QFETCH(QString, text);
    const QString markdown = readText(sourcePath(guide));
    QVERIFY2(!markdown.isEmpty(), qPrintable(guide + u" cannot be read"_s));
    QVERIFY2(quotes(blockQuotes(markdown), text),
             qPrintable(guide + u" does not quote: "_s + text));
}

void TestGuides::everyQuoteIsAProgramText_data()
{
    QTest::addColumn<QString>("guide");
    for (const Guide& guide : kGuides) {
        QTest::newRow(guide.name) << guide.path;
    }
}

void TestGuides::everyQuoteIsAProgramText()
{
    QFETCH(QString, guide);
    const QStringList quoted = blockQuotes(readText(sourcePath(guide)));
    QVERIFY(!quoted.isEmpty());
    QList<QRegularExpression> forms;
    for (const MessageTexts::Entry& entry : MessageTexts::all()) {
        forms.append(quotedForm(entry.text));
    }
    for (const QString& quote : quoted) {
        const bool known = std::any_of(forms.begin(), forms.end(), [&](const auto& form) {
            return form.match(quote).hasMatch();
        });
        QVERIFY2(known,
                 qPrintable(guide + u" quotes a text the program does not have: "_s + quote));
    }
}

void TestGuides::guideShowsRenderedPictures_data()
{
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QStringList>("required");
    QStringList windows = renderedWindows().values();
    windows.sort();
    QTest::newRow("desk guide: every window") << u"docs/desk-guide.md"_s << windows;
    QTest::newRow("librarian guide: the report")
        << u"docs/librarian-guide.md"_s << QStringList{kSummaryPicture};
}

void TestGuides::guideShowsRenderedPictures()
{
    QFETCH(QString, guide);
    QFETCH(QStringList, required);
    const QSet<QString> windows = renderedWindows();
    QVERIFY2(windows.size() >= 10, "the screenshot tool's windows were not found");

    static const QRegularExpression image(u"!\\[[^\\]]*\\]\\(([^)\\s]+)\\)"_s);
    const QString markdown = readText(sourcePath(guide));
    const QDir guideFolder = QFileInfo(sourcePath(guide)).dir();
    const QString pictures = QFileInfo(sourcePath(u"docs/screenshots"_s)).canonicalFilePath();
    QSet<QString> shown;
    for (auto it = image.globalMatch(markdown); it.hasNext();) {
        const QString reference = it.next().captured(1);
        const QFileInfo file(guideFolder.filePath(reference));
        QVERIFY2(file.isFile(), qPrintable(reference + u": no such picture"_s));
        QVERIFY2(file.canonicalPath() == pictures,
                 qPrintable(reference + u": not a picture of docs/screenshots"_s));
        QVERIFY2(file.suffix() == u"png"_s && (windows.contains(file.completeBaseName()) ||
                                               file.completeBaseName() == kSummaryPicture),
                 qPrintable(reference + u": not a picture the screenshot tool renders"_s));
        shown.insert(file.completeBaseName());
    }
    for (const QString& name : required) {
        QVERIFY2(shown.contains(name), qPrintable(guide + u" does not show "_s + name));
    }
}

QTEST_GUILESS_MAIN(TestGuides)
#include "tst_guides.moc"
