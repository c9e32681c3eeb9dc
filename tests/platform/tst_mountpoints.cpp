// The mount tables as text: the table of what is mounted (mountinfo), the table of what the
// system mounts (fstab), and the start-up's look at a drive listed there, with tables of the
// test's own. Real mounts coming and going are tested with the log (tst_transactionlog_disk).

#include "common/TestFiles.h"
#include "core/platform/DriveWatch.h"
#include "core/platform/MountPoints.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using MountPoints::Mount;

namespace {

// The root of a table, as a booted system lists it: its parent lies outside the table.
const QByteArray kRoot = "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n";

} // namespace

// Each slot with a _data twin runs once per row; the tables reach the parsers as bytes, except in
// listedButNotMounted, which writes them as files for a DriveWatch.
class TestMountPoints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileSystemTable_data();
    void fileSystemTable();
    void mountHolding_data();
    void mountHolding();
    void sameDrive_data();
    void sameDrive();
    void nearestPoint_data();
    void nearestPoint();
    void listedButNotMounted_data();
    void listedButNotMounted();
};

// Rows expect the second field of each line as a point: a trailing slash is dropped, \040 becomes
// a blank, tabs and CR LF separate fields as blanks do, and lines giving no folder give no point.
void TestMountPoints::fileSystemTable_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("points");

    // Options such as noauto or user do not drop an entry, and the points keep the table's order.
    QTest::newRow("mount points of every entry")
        << QByteArray("UUID=1234 / ext4 errors=remount-ro 0 1\n"
                      "server:/desk /mnt/desk nfs4 noauto,user 0 0\n")
        << QStringList{u"/"_s, u"/mnt/desk"_s};
    QTest::newRow("a trailing slash, tabs, CR LF")
        << QByteArray("/dev/sdb1\t/mnt/stick/\text4\tdefaults\r\n") << QStringList{u"/mnt/stick"_s};
    QTest::newRow("a blank written as \\040")
        << QByteArray("//server/circ /mnt/circ\\040desk cifs noauto 0 0\n")
        << QStringList{u"/mnt/circ desk"_s};
    QTest::newRow("comments and blank lines")
        << QByteArray("# /dev/sdb1 /mnt/old ext4 defaults\n\n   # indented\n") << QStringList{};
    QTest::newRow("swap and other entries that are no folder")
        << QByteArray("/swapfile none swap sw 0 0\n/dev/sdc1 swap swap defaults 0 0\n")
        << QStringList{};
    QTest::newRow("an entry of one field") << QByteArray("/dev/sdb1\n") << QStringList{};
}

void TestMountPoints::fileSystemTable()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, points);

    QCOMPARE(MountPoints::readFileSystemTable(table), points);
}

// Each mountinfo line reads id, parent id, device, root, point, options, optional fields, a dash,
// type, source and super options; rows expect the mount whose point holds the folder.
void TestMountPoints::mountHolding_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("folder");
    // "point source root" of the mount expected; empty when none.
    QTest::addColumn<QString>("holding");

    // Id 40 hangs on 28, the id of kRoot, so the share joins the root's tree.
    const QByteArray share = "40 28 0:50 / /mnt/share rw - nfs4 server:/desk rw\n";
    QTest::newRow("the root alone") << kRoot << u"/var/lib/desk"_s << u"/ /dev/vda /"_s;
    QTest::newRow("the root itself") << kRoot << u"/"_s << u"/ /dev/vda /"_s;
    QTest::newRow("a folder inside a share")
        << kRoot + share << u"/mnt/share/circ"_s << u"/mnt/share server:/desk /"_s;
    QTest::newRow("the share's own folder")
        << kRoot + share << u"/mnt/share"_s << u"/mnt/share server:/desk /"_s;
    // A point holds a folder only on whole path parts: /mnt/share-old is not under /mnt/share, so
    // the root holds it.
    QTest::newRow("a folder whose name only begins like the share's")
        << kRoot + share << u"/mnt/share-old/circ"_s << u"/ /dev/vda /"_s;
    // Same device 254:0 as the root; only the fourth field, /srv/desk, shows which folder is
    // bound, and it comes back as the root.
    QTest::newRow("a bind mount: the root device, its own root")
        << kRoot + "41 28 254:0 /srv/desk /mnt/share rw - ext4 /dev/vda rw\n"
        << u"/mnt/share/circ"_s << u"/mnt/share /dev/vda /srv/desk"_s;
    // The mount with id 42 hangs on 40 at the same point, so it covers the share and is the one
    // expected.
    QTest::newRow("mounted over the share: the later one shows")
        << kRoot + share + "42 40 0:51 / /mnt/share rw - tmpfs tmpfs rw\n"
        << u"/mnt/share/circ"_s << u"/mnt/share tmpfs /"_s;
    // /mnt/share hangs on the first /mnt, which a second /mnt hides.
    QTest::newRow("hidden under a mount over a folder above it")
        << kRoot + "30 28 0:40 / /mnt rw - tmpfs tmpfs rw\n" +
               "31 30 0:50 / /mnt/share rw - nfs4 server:/desk rw\n" +
               "32 30 0:41 / /mnt rw - ext4 /dev/sdb1 rw\n"
        << u"/mnt/share/circ"_s << u"/mnt /dev/sdb1 /"_s;
    // The share comes before its parent 28 and is still expected, so lines may arrive in any
    // order.
    QTest::newRow("listed before the mount it hangs on")
        << share + kRoot << u"/mnt/share/circ"_s << u"/mnt/share server:/desk /"_s;
    // The number of optional fields before the dash varies, so the type and source are expected
    // right after the dash: here cifs and //srv/circ.
    QTest::newRow("optional fields before the dash")
        << kRoot + "40 28 0:50 / /mnt/share rw,relatime shared:7 master:1 - cifs //srv/circ rw\n"
        << u"/mnt/share"_s << u"/mnt/share //srv/circ /"_s;
    QTest::newRow("a blank written as \\040")
        << kRoot + "40 28 0:50 / /mnt/circ\\040desk rw - nfs4 server:/my\\040desk rw\n"
        << u"/mnt/circ desk/LOG"_s << u"/mnt/circ desk server:/my desk /"_s;
    // A line of one word and a line whose parent id is x are both skipped, leaving only the root
    // to hold /mnt/share.
    QTest::newRow("lines that are no mount are passed over")
        << kRoot + "garbage\n40 x 0:50 / /mnt/share rw - nfs4 server:/desk rw\n"
        << u"/mnt/share"_s << u"/ /dev/vda /"_s;
    // With no root, the share's parent 28 is not in the table, and even the share's own folder
    // yields no mount.
    QTest::newRow("no root") << share << u"/mnt/share"_s << QString();
    QTest::newRow("an empty table") << QByteArray() << u"/"_s << QString();
}

void TestMountPoints::mountHolding()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, folder);
    QFETCH(QString, holding);

    const auto mount = MountPoints::mountHolding(MountPoints::readMountTable(table), folder);
    QCOMPARE(mount ? mount->point + u' ' + mount->source + u' ' + mount->root : QString(), holding);
}

// Each table is one mountinfo line; rows expect the same drive when point and source match,
// whatever the id, device numbers or rw and ro options say.
void TestMountPoints::sameDrive_data()
{
    QTest::addColumn<QByteArray>("then");
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<bool>("same");

    const QByteArray share = "40 28 0:50 / /mnt/share rw - nfs4 server:/desk rw\n";
    QTest::newRow("mounted again: new numbers, same place and source")
        << share << QByteArray("57 28 0:63 / /mnt/share ro - nfs4 server:/desk ro\n") << true;
    QTest::newRow("another share at the same place")
        << share << QByteArray("57 28 0:63 / /mnt/share rw - nfs4 server:/other rw\n") << false;
    QTest::newRow("another folder bound at the same place")
        << QByteArray("41 28 254:0 /srv/desk /mnt/share rw - ext4 /dev/vda rw\n")
        << QByteArray("58 28 254:0 /srv/other /mnt/share rw - ext4 /dev/vda rw\n") << false;
    // An autofs mount at the share's point is expected to be the same drive as the share in either
    // order, though its source differs.
    const QByteArray automount = "39 28 0:49 / /mnt/share rw - autofs systemd-1 rw\n";
    QTest::newRow("an automount point whose idle share was taken off")
        << share << automount << true;
    QTest::newRow("an automount point that mounted its share") << automount << share << true;
    QTest::newRow("an automount point at another place")
        << automount << QByteArray("57 28 0:63 / /mnt/other rw - nfs4 server:/desk rw\n") << false;
    QTest::newRow("the same share at another place")
        << share << QByteArray("40 28 0:50 / /mnt/other rw - nfs4 server:/desk rw\n") << false;
}

void TestMountPoints::sameDrive()
{
    QFETCH(QByteArray, then);
    QFETCH(QByteArray, now);
    QFETCH(bool, same);

    const QList<Mount> before = MountPoints::readMountTable(then);
    const QList<Mount> after = MountPoints::readMountTable(now);
    // Both sides must parse to exactly one mount, so a line the parser skipped fails here rather
    // than reaching first() of an empty list.
    QCOMPARE(before.size(), 1);
    QCOMPARE(after.size(), 1);
    QCOMPARE(before.first().sameDrive(after.first()), same);
}

// Rows expect the deepest listed point that equals the folder or lies above it by whole path
// parts: /mnt/nasty gets only /, not /mnt/nas.
void TestMountPoints::nearestPoint_data()
{
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("nearest");

    const QStringList points{u"/"_s, u"/mnt/nas"_s, u"/mnt/nas/circ"_s, u"/home"_s};
    QTest::newRow("the folder itself") << points << u"/mnt/nas"_s << u"/mnt/nas"_s;
    QTest::newRow("the deepest of its parents")
        << points << u"/mnt/nas/circ/desk"_s << u"/mnt/nas/circ"_s;
    QTest::newRow("only the root above it") << points << u"/var/lib/desk"_s << u"/"_s;
    QTest::newRow("a name that only begins the same") << points << u"/mnt/nasty"_s << u"/"_s;
    QTest::newRow("none listed above it")
        << QStringList{u"/mnt/nas"_s} << u"/var/lib/desk"_s << QString();
}

void TestMountPoints::nearestPoint()
{
    QFETCH(QStringList, points);
    QFETCH(QString, folder);
    QFETCH(QString, nearest);

    QCOMPARE(MountPoints::nearestPoint(points, folder), nearest);
}

// Rows expect true when the fstab point nearest share/circ is not the point of the mount holding
// it, and false whenever either table is missing.
void TestMountPoints::listedButNotMounted_data()
{
    // FOLDER stands for the test's folder, which holds "share" (the log folder is share/circ,
    // neither of which exists).
    QTest::addColumn<QByteArray>("fstab"); // none when null
    QTest::addColumn<QByteArray>("mountinfo");
    QTest::addColumn<bool>("unmounted");

    const QByteArray listed = "server:/desk FOLDER/share nfs4 noauto 0 0\n";
    const QByteArray mounted = "40 28 0:50 / FOLDER/share rw - nfs4 server:/desk rw\n";
    QTest::newRow("its nearest listed folder not mounted") << listed << kRoot << true;
    QTest::newRow("mounted") << listed << kRoot + mounted << false;
    // Any mount at the listed point counts, even tmpfs where nfs4 from server:/desk is listed.
    QTest::newRow("mounted from another source: it is mounted")
        << listed << kRoot + "40 28 0:50 / FOLDER/share rw - tmpfs tmpfs rw\n"
        << false;
    // Mount 41 at FOLDER comes after the share and covers it, so the folder is held by FOLDER,
    // which is not listed.
    QTest::newRow("mounted, but hidden under a mount above it")
        << listed << kRoot + mounted + "41 28 0:51 / FOLDER rw - tmpfs tmpfs rw\n"
        << true;
    QTest::newRow("the log folder itself listed")
        << QByteArray("server:/desk FOLDER/share/circ nfs4 noauto 0 0\n") << kRoot + mounted
        << true;
    // Replacing FOLDER/share with /x leaves the root as the folder's only listed parent, and the
    // root is mounted.
    QTest::newRow("only the root listed")
        << QByteArray("/dev/vda / ext4 defaults 0 1\n" + listed).replace("FOLDER/share", "/x")
        << kRoot << false;
    // A missing file, fstab here or mountinfo in the next row, is expected to give false.
    QTest::newRow("no file-system table") << QByteArray() << kRoot << false;
    QTest::newRow("no mount table") << listed << QByteArray() << false;
}

void TestMountPoints::listedButNotMounted()
{
    QFETCH(QByteArray, fstab);
    QFETCH(QByteArray, mountinfo);
    QFETCH(bool, unmounted);
#ifndef Q_OS_LINUX
    QSKIP("the drive of a folder is read from the mount table on Linux only");
#endif

    QTemporaryDir dir;
    // The canonical path, with links resolved, replaces FOLDER, so the tables name the folder the
    // way mountinfo lists real points.
    const QByteArray folder = QFile::encodeName(QFileInfo(dir.path()).canonicalFilePath());
    const QString fstabPath = dir.filePath(u"fstab"_s);
    const QString mountinfoPath = dir.filePath(u"mountinfo"_s);
    // A null row writes no file, so the watch is handed a path that does not exist.
    if (!fstab.isNull()) {
        QVERIFY(TestFiles::write(fstabPath, QByteArray(fstab).replace("FOLDER", folder)));
    }
    if (!mountinfo.isNull()) {
        QVERIFY(TestFiles::write(mountinfoPath, QByteArray(mountinfo).replace("FOLDER", folder)));
    }
    const DriveWatch watch({fstabPath, mountinfoPath});
    QCOMPARE(watch.listedButNotMounted(dir.filePath(u"share/circ"_s)), unmounted);
}

QTEST_GUILESS_MAIN(TestMountPoints)
#include "tst_mountpoints.moc"
