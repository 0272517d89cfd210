// One connection to the Avahi daemon, from the side of the window that
// owns it. Without a system bus, the client, the browser and the announcer
// say that no daemon runs, not a failure of another kind, and list nothing.
// With a bus that takes the connection and never answers (as a hung daemon
// never answers), making them, withdrawing and destroying them take no
// time, the event loop keeps turning meanwhile, and the connection's thread
// ends by itself once the bus goes. Talking to a real daemon, and a daemon
// stopped dead, are the namespace tests' (tests/discovery/).
#include "network/discoveryclient.h"
#include "network/raceannouncer.h"
#include "network/racebrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace network;

// The system bus of this test program. D-Bus reads the address once per
// process, so every test here has the same one and puts there what it
// needs: nothing, or a socket that never answers.
QByteArray BusPath()
{
    static const QByteArray Path = [] {
        const QByteArray P = QDir::temp().filePath(QStringLiteral("velto-test-bus-%1").arg(getpid())).toUtf8();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + P);
        return P;
    }();
    return Path;
}

// A bus that lets a client connect and then says nothing, ever: the client
// library waits in its first call as it would for a hung daemon.
class TSilentBus {
public:
    TSilentBus()
    {
        ::unlink(BusPath().constData());
        FSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        const QByteArray Path = BusPath();
        std::copy(Path.begin(), Path.end(), Address.sun_path);
        EXPECT_EQ(::bind(FSocket, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
        EXPECT_EQ(::listen(FSocket, 16), 0);
    }
    ~TSilentBus() { Close(); }
    // The connections waiting in it are cut.
    void Close()
    {
        if (FSocket < 0)
            return;
        ::close(FSocket);
        ::unlink(BusPath().constData());
        FSocket = -1;
    }

private:
    int FSocket = -1;
};

// The longest the event loop went without a turn while Wait ran.
class TLoopWatch {
public:
    TLoopWatch()
    {
        FTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] { Tick(); });
        FTimer.start(10);
        FClock.start();
    }
    void Tick()
    {
        const qint64 Now = FClock.elapsed();
        FLongest = std::max(FLongest, Now - FLast);
        FLast = Now;
    }
    qint64 Longest()
    {
        Tick();
        return FLongest;
    }

private:
    QTimer FTimer;
    QElapsedTimer FClock;
    qint64 FLast = 0;
    qint64 FLongest = 0;
};

TEST(DiscoveryClient, WithoutABusTheDaemonIsMissingAndNothingIsListed)
{
    ::unlink(BusPath().constData());
    const int Before = TDiscoveryThread::Running();
    {
        TDiscoveryClient Client;
        TRaceBrowser Browser;
        TRaceAnnouncer Announcer(QStringLiteral("Ann"), 47251);
        int Changes = 0;
        QObject::connect(&Browser, &TRaceBrowser::Changed, &Browser, [&] { ++Changes; });
        // Told through the event loop, by the connection's thread.
        EXPECT_EQ(Client.Status(), TDiscoveryStatus::Starting);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Client.Status() != TDiscoveryStatus::Starting; }, 5000));
        EXPECT_EQ(Client.Status(), TDiscoveryStatus::NoDaemon) << Client.Error().toStdString();
        EXPECT_FALSE(Client.Error().isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Browser.Status() != TDiscoveryStatus::Starting; }, 5000));
        EXPECT_EQ(Browser.Status(), TDiscoveryStatus::NoDaemon);
        EXPECT_GE(Changes, 1);
        EXPECT_TRUE(Browser.Races().empty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Announcer.Status() != TDiscoveryStatus::Starting; }, 5000));
        EXPECT_EQ(Announcer.Status(), TDiscoveryStatus::NoDaemon);
        EXPECT_EQ(Announcer.Name(), QStringLiteral("Ann"));
        EXPECT_EQ(TDiscoveryThread::Running(), Before + 3);
    }
    EXPECT_EQ(TDiscoveryThread::Running(), Before);
}

TEST(DiscoveryClient, ABusThatNeverAnswersKeepsNeitherTheEventLoopNorTheDestructorWaiting)
{
    const int Before = TDiscoveryThread::Running();
    TSilentBus Bus;
    TLoopWatch Loop;
    QElapsedTimer Clock;
    Clock.start();
    std::optional<TRaceBrowser> Browser;
    std::optional<TRaceAnnouncer> Announcer;
    Browser.emplace();
    Announcer.emplace(QStringLiteral("Ann"), 47251);
    EXPECT_LT(Clock.elapsed(), 250);
    // The threads wait in their first call; the event loop does not.
    QTest::qWait(600);
    EXPECT_LT(Loop.Longest(), 250);
    EXPECT_EQ(Browser->Status(), TDiscoveryStatus::Starting);
    EXPECT_EQ(Announcer->Status(), TDiscoveryStatus::Starting);
    EXPECT_EQ(TDiscoveryThread::Running(), Before + 2);

    Clock.restart();
    Announcer->Withdraw();
    EXPECT_LT(Clock.elapsed(), 50);
    Announcer.reset();
    // Given StopGrace, then left to finish by itself.
    EXPECT_LT(Clock.elapsed(), TDiscoveryThread::StopGrace.count() + 200);
    EXPECT_EQ(TDiscoveryThread::Running(), Before + 2);

    // The bus goes: the browser's thread hears it and says so; the
    // announcer's ends by itself, and tells nobody.
    Bus.Close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Browser->Status() != TDiscoveryStatus::Starting; }, 5000));
    EXPECT_NE(Browser->Status(), TDiscoveryStatus::Running);
    EXPECT_FALSE(Browser->Error().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return TDiscoveryThread::Running() == Before + 1; }, 5000));
    Clock.restart();
    Browser.reset();
    EXPECT_LT(Clock.elapsed(), TDiscoveryThread::StopGrace.count());
    EXPECT_EQ(TDiscoveryThread::Running(), Before);
    EXPECT_LT(Loop.Longest(), 250 + TDiscoveryThread::StopGrace.count());
}

} // namespace
