// The Avahi library's own thread: a task starts, runs what is posted to it
// and ends there, never on the caller's thread; what it reports comes back
// on the owner's thread, in order, through its event loop, and not at all
// once the owner has gone. It takes none of the program's
// signals. Destroying the owner while the thread is stuck in a call (as it
// is in a D-Bus call to a hung daemon) does not wait for the call: the
// thread finishes by itself once the call returns, and frees its task there.
#include "network/discoverythread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <QThread>

#include <avahi-common/timeval.h>
#include <avahi-common/watch.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>

namespace {

using namespace network;

// What the task saw, from whichever thread; read once the thread is done.
struct TSeen {
    std::mutex Mutex;
    std::thread::id StartedOn;
    std::thread::id EndedOn;
    std::vector<std::thread::id> PostedOn;
    std::atomic<bool> Ended{false};
};

class TRecordingTask final : public TDiscoveryTask {
public:
    explicit TRecordingTask(TSeen& Seen)
        : FSeen(Seen)
    {
    }
    ~TRecordingTask() override
    {
        {
            const std::lock_guard Lock(FSeen.Mutex);
            FSeen.EndedOn = std::this_thread::get_id();
        }
        FSeen.Ended = true;
    }
    void Start(TDiscoveryLoop& Loop) override
    {
        FLoop = &Loop;
        const std::lock_guard Lock(FSeen.Mutex);
        FSeen.StartedOn = std::this_thread::get_id();
    }
    // On the thread only.
    TDiscoveryLoop& Loop() const { return *FLoop; }
    void Posted()
    {
        const std::lock_guard Lock(FSeen.Mutex);
        FSeen.PostedOn.push_back(std::this_thread::get_id());
    }

private:
    TSeen& FSeen;
    TDiscoveryLoop* FLoop = nullptr;
};

// The thread's task, kept to be used from what is posted to the thread.
struct TStarted {
    TRecordingTask* Task;
    std::unique_ptr<TDiscoveryThread> Thread;
};

TStarted Start(TSeen& Seen)
{
    auto Task = std::make_unique<TRecordingTask>(Seen);
    TRecordingTask* Raw = Task.get();
    auto Thread = std::make_unique<TDiscoveryThread>(std::move(Task));
    EXPECT_TRUE(Thread->Started());
    return {Raw, std::move(Thread)};
}

TEST(DiscoveryThread, PostedWorkRunsOnTheThreadAndReportsComeBackInOrder)
{
    const int Before = TDiscoveryThread::Running();
    TSeen Seen;
    std::vector<int> Reported;
    std::vector<bool> OnMain;
    {
        auto [Task, Thread] = Start(Seen);
        EXPECT_EQ(TDiscoveryThread::Running(), Before + 1);
        for (int I = 0; I < 50; ++I) {
            Thread->Post([Task = Task, I, &Reported, &OnMain] {
                Task->Posted();
                Task->Loop().Report([I, &Reported, &OnMain] {
                    Reported.push_back(I);
                    OnMain.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
                });
            });
        }
        // Reports wait for the receiver's event loop.
        QTest::qWait(50);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Reported.size() == 50; }, 5000));
    }
    // Destroyed: the thread is joined, and its task was freed on it.
    EXPECT_EQ(TDiscoveryThread::Running(), Before);
    EXPECT_TRUE(Seen.Ended);
    std::vector<int> Expected(50);
    for (int I = 0; I < 50; ++I)
        Expected[I] = I;
    EXPECT_EQ(Reported, Expected);
    EXPECT_EQ(OnMain, std::vector<bool>(50, true));
    const std::lock_guard Lock(Seen.Mutex);
    EXPECT_NE(Seen.StartedOn, std::this_thread::get_id());
    EXPECT_EQ(Seen.EndedOn, Seen.StartedOn);
    ASSERT_EQ(Seen.PostedOn.size(), 50U);
    for (const std::thread::id& Id : Seen.PostedOn)
        EXPECT_EQ(Id, Seen.StartedOn);
}

TEST(DiscoveryThread, AReportMayEndTheOwnerAndWhatFollowsItIsDropped)
{
    const int Before = TDiscoveryThread::Running();
    TSeen Seen;
    QStringList Ran;
    auto [Task, Thread] = Start(Seen);
    std::unique_ptr<TDiscoveryThread>* Owner = &Thread;
    Thread->Post([Task = Task, Owner, &Ran] {
        TDiscoveryLoop& Loop = Task->Loop();
        Loop.Report([Owner, &Ran] {
            Ran << QStringLiteral("first");
            Owner->reset(); // as a window closed from a handler of the news
        });
        Loop.Report([&Ran] { Ran << QStringLiteral("second"); });
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Ran.isEmpty(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(Ran, QStringList{QStringLiteral("first")});
    EXPECT_EQ(TDiscoveryThread::Running(), Before);
    EXPECT_TRUE(Seen.Ended);
}

TEST(DiscoveryThread, LaterRunsFromTheLoopOnceTheFunctionUnderWayIsDone)
{
    TSeen Seen;
    QStringList Order;
    auto [Task, Thread] = Start(Seen);
    Thread->Post([Task = Task, &Order] {
        TDiscoveryLoop& Loop = Task->Loop();
        Loop.Later([&Loop, &Order] { Loop.Report([&Order] { Order << QStringLiteral("later"); }); });
        Loop.Report([&Order] { Order << QStringLiteral("now"); });
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return Order.size() == 2; }, 5000));
    EXPECT_EQ(Order, (QStringList{QStringLiteral("now"), QStringLiteral("later")}));
}

TEST(DiscoveryThread, TheLoopIsAvahisAndRunsOnTheThread)
{
    TSeen Seen;
    struct TFired {
        std::atomic<int> Calls{0};
        std::atomic<std::thread::id> On{};
    } Fired;
    auto [Task, Thread] = Start(Seen);
    Thread->Post([Task = Task, &Fired] {
        const AvahiPoll* Api = Task->Loop().Api();
        struct timeval When;
        avahi_elapse_time(&When, 30, 0);
        // Left to the loop, which frees it when it goes.
        Api->timeout_new(
            Api, &When,
            [](AvahiTimeout*, void* Data) {
                auto* F = static_cast<TFired*>(Data);
                F->On = std::this_thread::get_id();
                ++F->Calls;
            },
            &Fired);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return Fired.Calls.load() > 0; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(Fired.Calls.load(), 1);
    Thread.reset();
    const std::lock_guard Lock(Seen.Mutex);
    EXPECT_EQ(Fired.On.load(), Seen.StartedOn);
}

TEST(DiscoveryThread, TheThreadTakesNoneOfTheProgramsSignals)
{
    TSeen Seen;
    std::vector<int> Blocked;
    bool Asked = false;
    auto [Task, Thread] = Start(Seen);
    Thread->Post([Task = Task, &Blocked, &Asked] {
        sigset_t Mask;
        sigemptyset(&Mask);
        pthread_sigmask(SIG_BLOCK, nullptr, &Mask);
        std::vector<int> Now;
        for (const int Signal : {SIGTERM, SIGHUP, SIGINT, SIGUSR1, SIGCHLD, SIGSEGV})
            if (sigismember(&Mask, Signal))
                Now.push_back(Signal);
        Task->Loop().Report([Now, &Blocked, &Asked] {
            Blocked = Now;
            Asked = true;
        });
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return Asked; }, 5000));
    EXPECT_EQ(Blocked, (std::vector<int>{SIGTERM, SIGHUP, SIGINT, SIGUSR1, SIGCHLD}));
    // The caller's own mask is as it was.
    sigset_t Mine;
    sigemptyset(&Mine);
    pthread_sigmask(SIG_BLOCK, nullptr, &Mine);
    EXPECT_FALSE(sigismember(&Mine, SIGTERM));
}

TEST(DiscoveryThread, DestroyingDoesNotWaitForAThreadStuckInACall)
{
    const int Before = TDiscoveryThread::Running();
    TSeen Seen;
    std::promise<void> Release;
    std::shared_future<void> Released = Release.get_future().share();
    std::atomic<bool> InCall{false};
    int Reported = 0;
    {
        auto [Task, Thread] = Start(Seen);
        Thread->Post([Task = Task, Released, &InCall, &Reported] {
            InCall = true;
            Released.wait(); // as a D-Bus call to a hung daemon
            Task->Loop().Report([&Reported] { ++Reported; });
        });
        // Posted after the stuck one: not run before it returns.
        Thread->Post([Task = Task, &Reported] { Task->Loop().Report([&Reported] { ++Reported; }); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return InCall.load(); }, 5000));
        QElapsedTimer Clock;
        Clock.start();
        Thread.reset();
        EXPECT_LT(Clock.elapsed(), TDiscoveryThread::StopGrace.count() + 150);
        EXPECT_EQ(TDiscoveryThread::Running(), Before + 1); // left to finish
        EXPECT_FALSE(Seen.Ended);
    }
    // The call returns: the thread ends by itself and frees its task there,
    // reporting nothing to the owner that went.
    Release.set_value();
    EXPECT_TRUE(QTest::qWaitFor([&] { return TDiscoveryThread::Running() == Before; }, 5000));
    EXPECT_TRUE(Seen.Ended);
    QTest::qWait(20);
    EXPECT_EQ(Reported, 0);
    const std::lock_guard Lock(Seen.Mutex);
    EXPECT_EQ(Seen.EndedOn, Seen.StartedOn);
}

} // namespace
