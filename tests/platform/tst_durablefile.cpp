// A file published whole or not at all: a new file never replaces one that is there (not even
// one that appears while it is written), a replaced file holds its old bytes or its new ones,
// and a failure at any step, a full disk included, leaves no temporary file behind.

#include "common/DiskLimits.h"
#include "common/TestFiles.h"
#include "core/platform/DurableFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// More than one piece of the writer's buffer, so that a write reaches the disk before publish.
const QByteArray kNew = QByteArray(3 * 1024 * 1024 + 17, 'n');
const QByteArray kOld = "old bytes\r\n";

QStringList filesIn(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestDurableFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void publishesNewFile();
    void newOnlyRefusesExistingTarget_data();
    void newOnlyRefusesExistingTarget();
    void newOnlyNeverReplacesFileThatAppeared();
    void replaceKeepsPermissions();
    void failedWriteLeavesTargetAsItWas_data();
    void failedWriteLeavesTargetAsItWas();
    void fullDisk_data();
    void fullDisk();
};

void TestDurableFile::publishesNewFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"out"_s);
    DurableFile file(path, DurableFile::Mode::NewOnly);
    QVERIFY(file.open());
    QVERIFY(file.write(kNew.first(100)));
    QVERIFY(file.write(kNew.sliced(100)));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(file.publish());
    QCOMPARE(TestFiles::read(path), kNew);
    QCOMPARE(filesIn(folder), QStringList{u"out"_s});
    // Readable by all, as a file created the ordinary way (the temporary one is private).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0666 & ~mask);
}

void TestDurableFile::newOnlyRefusesExistingTarget_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("a file") << false;
    QTest::newRow("a link pointing nowhere") << true;
}

void TestDurableFile::newOnlyRefusesExistingTarget()
{
    QFETCH(bool, link);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"out"_s);
    if (link) {
        QVERIFY(QFile::link(folder.filePath(u"nowhere"_s), path));
    } else {
        QVERIFY(TestFiles::write(path, kOld));
    }
    const QStringList before = filesIn(folder);
    DurableFile file(path, DurableFile::Mode::NewOnly);
    QCOMPARE(file.open().failure, DurableFile::Failure::TargetExists);
    QVERIFY(!file.write(kNew));
    QCOMPARE(file.publish().failure, DurableFile::Failure::TargetExists);
    QCOMPARE(filesIn(folder), before);
    if (!link) {
        QCOMPARE(TestFiles::read(path), kOld);
    }
}

void TestDurableFile::newOnlyNeverReplacesFileThatAppeared()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"out"_s);
    DurableFile file(path, DurableFile::Mode::NewOnly);
    QVERIFY(file.open());
    QVERIFY(file.write(kNew));
    QVERIFY(TestFiles::write(path, kOld));
    const DurableFile::Outcome published = file.publish();
    QCOMPARE(published.failure, DurableFile::Failure::TargetExists);
    QCOMPARE(TestFiles::read(path), kOld);
    QCOMPARE(filesIn(folder), QStringList{u"out"_s});
}

void TestDurableFile::replaceKeepsPermissions()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"brenlowk.ini"_s);
    QVERIFY(TestFiles::write(path, kOld));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::WriteGroup));
    DurableFile file(path, DurableFile::Mode::Replace);
    QVERIFY(file.open());
    QVERIFY(file.write("new"));
    QCOMPARE(TestFiles::read(path), kOld);
    QVERIFY(file.publish());
    QCOMPARE(TestFiles::read(path), QByteArray("new"));
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0660u);
    QCOMPARE(filesIn(folder), QStringList{u"brenlowk.ini"_s});
}

// A write the file system refuses (here: past the largest file the process may write), at the
// first piece, at a later piece and at the last flush: the target keeps what it held.
void TestDurableFile::failedWriteLeavesTargetAsItWas_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("limit");
    const auto both = [](const char* name, int limit) {
        QTest::addRow("new file, %s", name) << int(DurableFile::Mode::NewOnly) << limit;
        QTest::addRow("replace, %s", name) << int(DurableFile::Mode::Replace) << limit;
    };
    both("nothing fits", 0);
    both("the first piece fits", 1024 * 1024 + 4096);
    both("all but the last bytes fit", kNew.size() - 1);
}

void TestDurableFile::failedWriteLeavesTargetAsItWas()
{
    QFETCH(int, mode);
    QFETCH(int, limit);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"out"_s);
    if (mode == int(DurableFile::Mode::Replace)) {
        QVERIFY(TestFiles::write(path, kOld));
    }
    const QStringList before = filesIn(folder);
    DurableFile::Outcome outcome;
    {
        FileSizeLimit small(static_cast<rlim_t>(limit));
        QVERIFY(small.set());
        DurableFile file(path, DurableFile::Mode(mode));
        QVERIFY(file.open());
        file.write(kNew);
        outcome = file.publish();
    }
    QVERIFY(!outcome);
    QVERIFY2(outcome.failure == DurableFile::Failure::Write, qPrintable(outcome.reason));
    QVERIFY(!outcome.reason.isEmpty());
    QCOMPARE(filesIn(folder), before);
    if (mode == int(DurableFile::Mode::Replace)) {
        QCOMPARE(TestFiles::read(path), kOld);
    }
}

// A real full disk: a tmpfs too small for the new bytes.
void TestDurableFile::fullDisk_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("new file") << int(DurableFile::Mode::NewOnly);
    QTest::newRow("replace") << int(DurableFile::Mode::Replace);
}

void TestDurableFile::fullDisk()
{
    QFETCH(int, mode);
    QTemporaryDir folder;
    TmpfsMount mount(folder.path(), "size=1m,mode=0755");
    if (!mount.mounted()) {
        QSKIP(mount.skipReason().constData());
    }
    const QString path = folder.filePath(u"out"_s);
    if (mode == int(DurableFile::Mode::Replace)) {
        QVERIFY(TestFiles::write(path, kOld));
    }
    DurableFile file(path, DurableFile::Mode(mode));
    QVERIFY(file.open());
    file.write(kNew);
    const DurableFile::Outcome outcome = file.publish();
    QCOMPARE(outcome.failure, DurableFile::Failure::Write);
    QCOMPARE(outcome.reason, qt_error_string(ENOSPC));
    if (mode == int(DurableFile::Mode::Replace)) {
        QCOMPARE(TestFiles::read(path), kOld);
        QCOMPARE(filesIn(folder), QStringList{u"out"_s});
    } else {
        QVERIFY(filesIn(folder).isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestDurableFile)
#include "tst_durablefile.moc"
