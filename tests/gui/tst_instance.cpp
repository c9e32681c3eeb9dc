#include "common/TestFiles.h"
#include "core/platform/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSettingsName = u"brenlowk.ini"_s;
const QString kLockName = u".brenlowick.lock"_s;
// Starting a Qt program on a busy machine can take a while; the waits end as soon as the
// condition holds.
constexpr int kStartTimeout = 30000;

// Qt's accessibility cache names each window as it comes on the offscreen screen; these are
// the names of the two windows the tests wait for.
const QByteArray kEditorShown = "name=\"Brenlowick - Edit Settings\"";
const QByteArray kRefusalShown = "name=\"Brenlowick is already running.\"";

// One copy of the program, started from the copied executable with the window tests' platform
// (offscreen) and the test's runtime folder.
class RunningCopy {
public:
    RunningCopy(const QString& program, const QString& runtimeFolder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"DISPLAY"_s);
        env.remove(u"WAYLAND_DISPLAY"_s);
        env.insert(u"QT_QPA_PLATFORM"_s, QStringLiteral(BRENLOWICK_WINDOW_PLATFORM));
        env.insert(u"XDG_RUNTIME_DIR"_s, runtimeFolder);
        env.insert(u"QT_LOGGING_RULES"_s, u"qt.accessibility.cache.debug=true"_s);
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(QFileInfo(program).absolutePath());
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { m_errors += m_process.readAllStandardError(); });
        m_process.start(program, {});
    }
    ~RunningCopy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool started() { return m_process.waitForStarted(kStartTimeout); }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    bool showed(const QByteArray& window) const { return m_errors.contains(window); }
    // SIGKILL: the copy leaves its lock file behind, as after a crash.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QByteArray m_errors;
};

// Whether some process holds the station's single-copy lock: a check of our own, as the next
// copy would make it, is refused (and, when not, lets go again at once).
bool lockHeld(const QString& stationFolder)
{
    SingleInstance check(stationFolder);
    return check.acquire() == SingleInstance::Outcome::HeldByAnother;
}

QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondCopyRefusedUntilFirstIsGone();
};

void TestInstance::secondCopyRefusedUntilFirstIsGone()
{
    // The executable alone in a folder of its own: it must run from there.
    QTemporaryDir programFolder;
    QTemporaryDir runtimeFolder;
    QVERIFY(programFolder.isValid() && runtimeFolder.isValid());
    const QString program =
        programFolder.filePath(QFileInfo(QStringLiteral(BRENLOWICK_EXECUTABLE)).fileName());
    QVERIFY(QFile::copy(QStringLiteral(BRENLOWICK_EXECUTABLE), program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
    const QString settingsFile = programFolder.filePath(kSettingsName);
    // The lock lives in the station's folder, the program's own.
    const QString lockPath = QDir(programFolder.path()).filePath(kLockName);

    RunningCopy first(program, runtimeFolder.path());
    QVERIFY(first.started());
    // A first start: the settings file is created and the settings editor shown.
    QTRY_VERIFY_WITH_TIMEOUT(first.showed(kEditorShown), kStartTimeout);
    QVERIFY(QFileInfo::exists(settingsFile));
    QVERIFY(lockHeld(programFolder.path()));

    const QByteArray settingsBefore = TestFiles::read(settingsFile);
    const QDateTime modifiedBefore = QFileInfo(settingsFile).lastModified();
    const QStringList programFilesBefore = listing(programFolder.path());
    const QStringList runtimeFilesBefore = listing(runtimeFolder.path());
    QVERIFY(!settingsBefore.isEmpty());

    {
        RunningCopy second(program, runtimeFolder.path());
        QVERIFY(second.started());
        // The refusal box is up: everything the second copy does comes before it.
        QTRY_VERIFY_WITH_TIMEOUT(second.showed(kRefusalShown), kStartTimeout);
        QVERIFY(!second.showed(kEditorShown));
        QCOMPARE(TestFiles::read(settingsFile), settingsBefore);
        QCOMPARE(QFileInfo(settingsFile).lastModified(), modifiedBefore);
        QCOMPARE(listing(programFolder.path()), programFilesBefore);
        QCOMPARE(listing(runtimeFolder.path()), runtimeFilesBefore);
        QVERIFY(lockHeld(programFolder.path()));
        // Its box waits for an OK nobody can press on the offscreen screen.
        QVERIFY(second.running());
    }
    QVERIFY(first.running());

    // A copy killed outright leaves its lock file behind, but not its lock: it must not block
    // the next start.
    first.kill();
    QVERIFY(QFileInfo::exists(lockPath));
    QVERIFY(!lockHeld(programFolder.path()));

    RunningCopy next(program, runtimeFolder.path());
    QVERIFY(next.started());
    QTRY_VERIFY_WITH_TIMEOUT(next.showed(kEditorShown), kStartTimeout);
    QVERIFY(lockHeld(programFolder.path()));
    QVERIFY(!next.showed(kRefusalShown));
    QVERIFY(next.running());
}

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
