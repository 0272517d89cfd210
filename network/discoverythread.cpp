#include "network/discoverythread.h"

#include <QPointer>
#include <QSocketNotifier>

#include <avahi-common/simple-watch.h>
#include <avahi-common/watch.h>
#include <dbus/dbus.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <deque>
#include <mutex>
#include <system_error>
#include <utility>

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace network {

namespace {

// An eventfd: a counter one side adds to and the other empties, polled for
// being non-zero.
class TBell {
public:
    TBell()
        : FFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
    }
    ~TBell()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TBell(const TBell&) = delete;
    TBell& operator=(const TBell&) = delete;

    int Fd() const { return FFd; }
    void Ring() const
    {
        const std::uint64_t One = 1;
        // Only fails when the counter is full, and then it rings already.
        [[maybe_unused]] const ssize_t Written = ::write(FFd, &One, sizeof One);
    }
    void Hush() const
    {
        std::uint64_t Count = 0;
        [[maybe_unused]] const ssize_t Read = ::read(FFd, &Count, sizeof Count);
    }

private:
    int FFd;
};

using TQueue = std::deque<std::function<void()>>;

} // namespace

// What both threads hold. Everything under Mutex but the bells, which are
// made before the thread starts and only rung and hushed after. Both queues
// are handed over under Mutex, so that what one thread wrote into a
// function is seen by the other that runs it. Nothing of Qt is called from
// the discovery thread: it rings the owner's bell, which a QSocketNotifier
// on the owner's thread hears.
struct TDiscoveryShared {
    std::mutex Mutex;
    std::condition_variable Ended;
    TQueue Inbox;           // to be run on the thread
    TQueue Outbox;          // to be run on the owner's
    bool Receiving = true;  // the owner is there to run Outbox
    bool OwnerRung = false; // the owner's bell rings already
    bool Stopping = false;
    bool Finished = false; // the thread has freed all it held
    TBell ThreadBell;      // the thread's loop watches it
    TBell OwnerBell;       // the owner's event loop watches it

    void Queue(std::function<void()> Fn)
    {
        {
            const std::lock_guard Lock(Mutex);
            Inbox.push_back(std::move(Fn));
        }
        ThreadBell.Ring();
    }
};

// Where the thread's reports wait for the owner's event loop.
class TDiscoveryOutbox {
public:
    explicit TDiscoveryOutbox(TDiscoveryShared& Shared)
        : FShared(Shared)
        , FNotifier(Shared.OwnerBell.Fd(), QSocketNotifier::Read)
    {
        QObject::connect(&FNotifier, &QSocketNotifier::activated, &FNotifier, [this] { Deliver(); });
    }

private:
    void Deliver()
    {
        FShared.OwnerBell.Hush();
        TQueue Due;
        {
            const std::lock_guard Lock(FShared.Mutex);
            Due.swap(FShared.Outbox);
            FShared.OwnerRung = false;
        }
        // What is reported may end the owner, and this object with it: the
        // rest is then for nobody.
        const QPointer<QSocketNotifier> Alive(&FNotifier);
        for (std::function<void()>& Fn : Due) {
            Fn();
            if (!Alive)
                break;
        }
    }

    TDiscoveryShared& FShared; // outlives this object
    QSocketNotifier FNotifier;
};

namespace {

std::atomic<int> Threads{0};

struct TWaking {
    TDiscoveryShared* Shared;
    AvahiSimplePoll* Poll;
};

// From the loop, never inside another of the library's callbacks.
void OnWake(AvahiWatch*, int, AvahiWatchEvent, void* Data)
{
    const auto* W = static_cast<TWaking*>(Data);
    W->Shared->ThreadBell.Hush();
    TQueue Due;
    bool Stop = false;
    {
        const std::lock_guard Lock(W->Shared->Mutex);
        Due.swap(W->Shared->Inbox);
        Stop = W->Shared->Stopping;
    }
    // What was posted before the stop still runs (a withdrawal, say).
    for (std::function<void()>& Fn : Due)
        Fn();
    if (Stop)
        avahi_simple_poll_quit(W->Poll);
}

// All the thread holds is here, gone by the time it returns.
void Body(std::shared_ptr<TDiscoveryShared> Shared, AvahiSimplePoll* Poll, std::unique_ptr<TDiscoveryTask> Task)
{
    pthread_setname_np(pthread_self(), "velto-avahi");
    const AvahiPoll* Api = avahi_simple_poll_get(Poll);
    TWaking Waking{Shared.get(), Poll};
    AvahiWatch* Wake = Api->watch_new(Api, Shared->ThreadBell.Fd(), AVAHI_WATCH_IN, &OnWake, &Waking);
    if (Wake) {
        TDiscoveryLoop Loop(*Shared, Api);
        Task->Start(Loop);
        // Ends once stopped (1), or when poll() itself fails (-1).
        while (avahi_simple_poll_iterate(Poll, -1) == 0) {
        }
        // What the task made on the loop goes before the loop.
        Task.reset();
        Api->watch_free(Wake);
    }
    Task.reset();
    avahi_simple_poll_free(Poll);
    TQueue Unrun;
    {
        const std::lock_guard Lock(Shared->Mutex);
        Shared->Finished = true;
        Unrun.swap(Shared->Inbox);
    }
    Shared->Ended.notify_all();
}

void Run(std::shared_ptr<TDiscoveryShared> Shared, AvahiSimplePoll* Poll, std::unique_ptr<TDiscoveryTask> Task)
{
    Body(std::move(Shared), Poll, std::move(Task));
    --Threads;
}

} // namespace

void TDiscoveryLoop::Report(std::function<void()> Fn) const
{
    {
        const std::lock_guard Lock(FShared.Mutex);
        if (!FShared.Receiving)
            return;
        FShared.Outbox.push_back(std::move(Fn));
        if (FShared.OwnerRung)
            return;
        FShared.OwnerRung = true;
    }
    FShared.OwnerBell.Ring();
}

void TDiscoveryLoop::Later(std::function<void()> Fn) const
{
    FShared.Queue(std::move(Fn));
}

TDiscoveryThread::TDiscoveryThread(std::unique_ptr<TDiscoveryTask> Task)
    : FShared(std::make_shared<TDiscoveryShared>())
{
    if (FShared->ThreadBell.Fd() < 0 || FShared->OwnerBell.Fd() < 0)
        return;
    FOutbox = std::make_unique<TDiscoveryOutbox>(*FShared);
    // D-Bus sets up its locks the first time they are needed; done here,
    // before any discovery thread, no two threads do it at once.
    static std::once_flag DBusThreads;
    std::call_once(DBusThreads, [] { dbus_threads_init_default(); });
    AvahiSimplePoll* Poll = avahi_simple_poll_new();
    if (!Poll)
        return;
    // The thread takes no signal meant for the program (the termination
    // handler, a debugger's); the faults it causes itself stay its own.
    sigset_t Blocked;
    sigset_t Before;
    sigfillset(&Blocked);
    for (const int Fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS})
        sigdelset(&Blocked, Fault);
    pthread_sigmask(SIG_BLOCK, &Blocked, &Before);
    ++Threads;
    try {
        FThread = std::thread(&Run, FShared, Poll, std::move(Task));
    } catch (const std::system_error&) {
        --Threads;
        avahi_simple_poll_free(Poll);
    }
    pthread_sigmask(SIG_SETMASK, &Before, nullptr);
}

TDiscoveryThread::~TDiscoveryThread()
{
    TQueue Unreported;
    {
        const std::lock_guard Lock(FShared->Mutex);
        FShared->Receiving = false;
        FShared->Stopping = true;
        Unreported.swap(FShared->Outbox);
    }
    FOutbox.reset();
    if (!FThread.joinable())
        return;
    FShared->ThreadBell.Ring();
    bool Finished = false;
    {
        std::unique_lock Lock(FShared->Mutex);
        Finished = FShared->Ended.wait_for(Lock, StopGrace, [this] { return FShared->Finished; });
    }
    if (Finished)
        FThread.join();
    else
        FThread.detach(); // it frees what it holds once its call returns
}

void TDiscoveryThread::Post(std::function<void()> Fn)
{
    if (Started())
        FShared->Queue(std::move(Fn));
}

int TDiscoveryThread::Running()
{
    return Threads.load();
}

} // namespace network
