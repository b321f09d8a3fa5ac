// The single-instance rule between real processes (see single_instance_probe.cpp).
#include "shell/single_instance.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QUuid>

namespace tervolan::shell {
namespace {

// Starts probe processes under a key of its own and removes them and the lock file afterwards.
class SingleInstanceTest : public ::testing::Test {
  protected:
    // A key of this test's own, so that no other run can interfere.
    const QString key = "tervolan-test-" + QUuid::createUuid().toString(QUuid::Id128);

    // Probes are killed rather than asked to quit, and the lock file is removed by the path a
    // SingleInstance with the same key reports. This way even a killed probe's leftover file does
    // not outlive the test.
    void TearDown() override {
        for (QProcess* p : processes_) {
            p->kill();
            p->waitForFinished(2000);
            delete p;
        }
        QFile::remove(SingleInstance(key).LockPath());
    }

    QProcess* Start() {
        auto* p = new QProcess;
        processes_.push_back(p);
        // The key is the probe's only argument; TERVOLAN_PROBE names the probe program.
        p->start(TERVOLAN_PROBE, {key});
        EXPECT_TRUE(p->waitForStarted(5000));
        return p;
    }

    // Waits for the next line of a running probe's output.
    static QString ReadLine(QProcess* p, int timeoutMs = 5000) {
        QElapsedTimer t;
        t.start();
        while (!p->canReadLine() && t.elapsed() < timeoutMs) p->waitForReadyRead(100);
        return QString::fromUtf8(p->readLine()).trimmed();
    }

    static QString RunToEnd(QProcess* p, int* exitCode, qint64* ms) {
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(p->waitForFinished(10000));
        *ms = t.elapsed();
        *exitCode = p->exitCode();
        return QString::fromUtf8(p->readAllStandardOutput()).trimmed();
    }

  private:
    std::vector<QProcess*> processes_;
};

TEST_F(SingleInstanceTest, ALaterStartHandsOverAndEndsWhileTheFirstRunsOn) {
    QProcess* first = Start();
    ASSERT_EQ(ReadLine(first), "first");
    int code = -1;
    qint64 ms = 0;
    EXPECT_EQ(RunToEnd(Start(), &code, &ms), "handed-over");
    EXPECT_EQ(code, 0);
    // The handover reaches the first probe, which prints one line per activation and keeps
    // running.
    EXPECT_EQ(ReadLine(first), "activated");
    EXPECT_EQ(first->state(), QProcess::Running);

    // And again: the first keeps listening.
    EXPECT_EQ(RunToEnd(Start(), &code, &ms), "handed-over");
    EXPECT_EQ(ReadLine(first), "activated");
}

TEST_F(SingleInstanceTest, ALiveCopysLockAndSocketAreNeverTakenOver) {
    QProcess* first = Start();
    ASSERT_EQ(ReadLine(first), "first");
    SingleInstance here(key);
    // An in-process instance with the same key must lose to the live probe on both the lock and
    // the first-instance test.
    EXPECT_FALSE(here.TryBecomeFirst());
    EXPECT_FALSE(here.IsFirst());
    QLocalSocket probe;
    probe.connectToServer(here.ServerName());
    EXPECT_TRUE(probe.waitForConnected(2000));  // the first copy still owns the socket
    probe.disconnectFromServer();
}

TEST_F(SingleInstanceTest, ACrashedCopyDoesNotBlockTheNextStart) {
    QProcess* crashed = Start();
    ASSERT_EQ(ReadLine(crashed), "first");
    crashed->kill();  // no clean-up: lock file and socket stay behind
    crashed->waitForFinished(5000);
    // The killed probe's lock file is still there, so the next start must see that it is stale and
    // take over.
    EXPECT_TRUE(QFile::exists(SingleInstance(key).LockPath()));

    QProcess* next = Start();
    EXPECT_EQ(ReadLine(next), "first");
    int code = -1;
    qint64 ms = 0;
    EXPECT_EQ(RunToEnd(Start(), &code, &ms), "handed-over");
    EXPECT_EQ(ReadLine(next), "activated");
}

TEST_F(SingleInstanceTest, NoCopyRunning) {
    SingleInstance alone(key);
    // With no copy listening, the handover gives up within the 300 ms given, and becoming first
    // then succeeds.
    EXPECT_FALSE(alone.ActivatePrevInstance(300));
    EXPECT_TRUE(alone.TryBecomeFirst());
    EXPECT_TRUE(alone.IsFirst());
}

TEST(SingleInstanceKey, OnePerExecutablePath) {
    // The key depends only on the executable path: the same path gives the same key, and another
    // folder gives another key.
    EXPECT_EQ(SingleInstance::KeyFor("/opt/a/tervolan"), SingleInstance::KeyFor("/opt/a/tervolan"));
    EXPECT_NE(SingleInstance::KeyFor("/opt/a/tervolan"), SingleInstance::KeyFor("/opt/b/tervolan"));
    EXPECT_TRUE(SingleInstance::KeyFor("/opt/a/tervolan").startsWith("tervolan-"));
}

}  // namespace
}  // namespace tervolan::shell
