/*
 * Checks DriveMap, which turns a drive-letter path such as "N:\LOG" into a folder on this system
 * and lists the drives it knows. A DriveMap is built from the station's folder, the entries of a
 * [Drives] section and a DriveC choice for what C: means. resolve_data gives each path with the
 * folder it should land in, written with placeholders that folderText and machineRoot turn into
 * real paths, and joined builds the full expected result. driveList compares the listed drives
 * with the machine's own drive letters plus the mapped ones. Two temporary folders stand for the
 * station and a share.
 */
#include "core/platform/Drives.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets a DriveC be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(DriveC)

namespace {

// The root of the machine's own drive with this letter ("D:/"), empty when it has none: on
// Windows its drives, elsewhere none (QDir::drives() gives "/" alone).
QString machineRoot(QChar letter)
{
    // On Windows this walks the lettered drive roots; elsewhere it sees only "/".
    for (const QFileInfo& drive : QDir::drives()) {
        const QString root = drive.absolutePath();
        // Example: "C:/" matches the letter C, because its first character is C once upper-cased
        // and its second is a colon; "/" has only one character and never matches, so the result
        // is empty there.
        if (root.size() >= 2 && root.at(0).toUpper() == letter && root.at(1) == u':') {
            return root;
        }
    }
    return QString();
}

// Builds the expected resolve result: an empty folder means no drive and an empty result, an empty
// rest gives the folder alone, and otherwise the rest is joined with "/", so "/tmp/x" and "a/b"
// give "/tmp/x/a/b".
QString joined(const QString& folder, const QString& rest)
{
    // With no drive, the expected text is empty whatever rest holds, so rows for paths that have
    // no drive need no rest.
    if (folder.isEmpty()) {
        return QString();
    }
    return rest.isEmpty() ? folder : QDir(folder).filePath(rest);
}

} // namespace

// Drive letters: C: the station's folder or the machine's C:, [Drives] mapping letters to
// folders on every system, the machine's own drives for the other letters.
class TestDrives : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void resolve_data();
    void resolve();
    void driveList();

private:
    // Created with the test object and shared by every test; one holds station files, the other
    // stands for a share that [Drives] maps a letter to.
    QTemporaryDir m_station;
    QTemporaryDir m_share;
    // "<station>" and "<share>" in a folder text stand for the two folders.
    QString folderText(QString text) const;
};

void TestDrives::init()
{
    QVERIFY(m_station.isValid());
    QVERIFY(m_share.isValid());
}

QString TestDrives::folderText(QString text) const
{
    // replace works on the by-value copy and returns it, so the two calls chain. A text with
    // neither placeholder comes back unchanged, and "" stays "".
    return text.replace(u"<station>"_s, m_station.path()).replace(u"<share>"_s, m_share.path());
}

void TestDrives::resolve_data()
{
    // key and folder make the single [Drives] entry, and there is none when key is empty. driveC
    // says what C: means, drivePath is the text given to resolve, and rest is the part expected
    // after the drive's folder.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<DriveC>("driveC");
    QTest::addColumn<QString>("drivePath");
    // The folder the drive is expected to be: "<station>", "<share>", "machine" (the
    // machine's own drive of that letter, none on Linux and macOS) or "" (no drive).
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("rest");

    const auto station = DriveC::StationFolder;
    const auto machine = DriveC::MachineDrive;
    QTest::newRow("C: the station folder") << ""
                                           << "" << station << "C:\\LOG"
                                           << "<station>"
                                           << "LOG";
    // The letter matches in either case, and "c:\" leaves no rest, so the station folder alone
    // comes back.
    QTest::newRow("c: in small letters") << ""
                                         << "" << station << "c:\\"
                                         << "<station>"
                                         << "";
    // With MachineDrive, C: is the machine's own C:. On Linux and macOS there is none, so the
    // expected result is empty.
    QTest::newRow("C: the machine's C:") << ""
                                         << "" << machine << "C:\\LOG"
                                         << "machine"
                                         << "LOG";
    QTest::newRow("N: from [Drives]") << "N"
                                      << "<share>" << station << "N:\\LOG"
                                      << "<share>"
                                      << "LOG";
    // A [Drives] letter resolves the same whatever DriveC says.
    QTest::newRow("N: beside a machine C:") << "N"
                                            << "<share>" << machine << "N:\\LOG"
                                            << "<share>"
                                            << "LOG";
    // A key written as "N:" maps the letter N just as "N" does.
    QTest::newRow("key with its colon") << "N:"
                                        << "<share>" << station << "N:\\"
                                        << "<share>"
                                        << "";
    QTest::newRow("key in small letters") << "n"
                                          << "<share>" << station << "N:\\"
                                          << "<share>"
                                          << "";
    // Backslashes in the rest become "/", so "N:\a\b" ends in "a/b" under the share folder.
    QTest::newRow("backslashes inside") << "N"
                                        << "<share>" << station << "N:\\a\\b"
                                        << "<share>"
                                        << "a/b";
    // A [Drives] entry for C wins over the station folder.
    QTest::newRow("[Drives] remaps C") << "C"
                                       << "<share>" << station << "C:\\LOG"
                                       << "<share>"
                                       << "LOG";
    // It also wins over the machine's own C:.
    QTest::newRow("[Drives] maps a machine C") << "C"
                                               << "<share>" << machine << "C:\\LOG"
                                               << "<share>"
                                               << "LOG";
    // "NN" is not a single letter, so the entry is ignored and N: falls back to the machine's N:.
    QTest::newRow("key of two letters") << "NN"
                                        << "<share>" << station << "N:\\"
                                        << "machine"
                                        << "";
    // A relative folder is ignored too, leaving the machine's drive.
    QTest::newRow("relative folder") << "N"
                                     << "circulation" << station << "N:\\"
                                     << "machine"
                                     << "";
    // A letter with no entry and other than C goes to the machine's drive of that letter.
    QTest::newRow("letter not listed") << ""
                                       << "" << station << "Q:\\LOG"
                                       << "machine"
                                       << "LOG";
    // Without a leading "X:" there is no drive to resolve, so the result is empty.
    QTest::newRow("no drive letter") << ""
                                     << "" << station << "LOG"
                                     << ""
                                     << "";
    QTest::newRow("no colon") << ""
                              << "" << station << "C\\LOG"
                              << ""
                              << "";
}

void TestDrives::resolve()
{
    QFETCH(QString, key);
    QFETCH(QString, folder);
    QFETCH(DriveC, driveC);
    QFETCH(QString, drivePath);
    QFETCH(QString, drive);
    QFETCH(QString, rest);

    IniEntries section;
    // An empty key means an empty section, so only DriveC and the machine's drives decide the
    // result.
    if (!key.isEmpty()) {
        section.append({key, folderText(folder)});
    }
    const DriveMap drives(m_station.path(), section, driveC);
    // For "machine", the path's first character is upper-cased so that "c:\" looks up C. Any other
    // text only has its placeholders replaced, so "" stays empty and means no drive.
    const QString expectedDrive =
        drive == u"machine"_s ? machineRoot(drivePath.at(0).toUpper()) : folderText(drive);
    QCOMPARE(drives.resolve(drivePath), joined(expectedDrive, rest));
}

// Runs once for each DriveC value. The expected map starts from the machine's own drives as "X:",
// then the mapped letters replace or add entries as "X: " followed by the folder in native
// separators. C: is the station folder only under StationFolder. QMap keeps keys sorted, so the
// expected list is in letter order.
void TestDrives::driveList()
{
    for (const DriveC driveC : {DriveC::StationFolder, DriveC::MachineDrive}) {
        const DriveMap drives(m_station.path(),
                              {{u"N"_s, m_share.path()}, {u"A"_s, m_station.path()}}, driveC);
        QMap<QChar, QString> expected;
        for (const QFileInfo& drive : QDir::drives()) {
            const QString root = drive.absolutePath();
            if (root.size() >= 2 && root.at(1) == u':') {
                // left(2) of "c:/" gives "c:", which is upper-cased to "C:", the form expected for
                // a drive that is not mapped.
                expected.insert(root.at(0).toUpper(), root.left(2).toUpper());
            }
        }
        // A is mapped to the station folder, so its entry shows that folder even though the letter
        // is not C.
        expected.insert(u'A', u"A: "_s + QDir::toNativeSeparators(m_station.path()));
        expected.insert(u'N', u"N: "_s + QDir::toNativeSeparators(m_share.path()));
        if (driveC == DriveC::StationFolder) {
            expected.insert(u'C', u"C: "_s + QDir::toNativeSeparators(m_station.path()));
        }
        // values() follows key order, so this also checks that driveList comes out sorted by
        // letter.
        QCOMPARE(drives.driveList(), QStringList(expected.values()));
    }
}

QTEST_GUILESS_MAIN(TestDrives)
#include "tst_drives.moc"
