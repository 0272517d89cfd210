#pragma once
// A thread of its own for the Avahi client library, so that none of its
// calls runs on the GUI thread: the library's requests to the daemon are
// D-Bus calls that wait for their answer, up to D-Bus's 25 s when the
// daemon hangs with its name still on the bus.
//
// The thread runs Avahi's own poll() loop (AvahiSimplePoll) and a task
// given to it: everything of the library is made, called and freed there
// and nowhere else, and of Qt only plain values are used there (no object,
// no event). The two threads share nothing but a queue each way, under a
// lock that is never held across a call into the library, and an eventfd
// each way to wake the other's loop:
//   - the owner's thread posts functions to the thread (Post), run there in
//     order from the loop, never inside one of the library's callbacks;
//   - the thread reports back (TDiscoveryLoop::Report): functions queued for
//     the owner's thread (the one that made the object), run by its event
//     loop, in order, and dropped once the object has gone.
//
// Destroying the object stops the thread: what was posted still runs, then
// the task is freed there, then the loop. A thread that is stuck in a call (a hung daemon) is given a
// fraction of a second (StopGrace) and then left to finish on its own; it
// reports nothing more and frees all it holds once the call returns.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

struct AvahiPoll;

namespace network {

struct TDiscoveryShared;
class TDiscoveryOutbox;

// The thread's side: its loop and the ways back. Only used on the thread.
class TDiscoveryLoop {
public:
    // Made by the thread alone.
    TDiscoveryLoop(TDiscoveryShared& Shared, const AvahiPoll* Api)
        : FShared(Shared)
        , FApi(Api)
    {
    }
    TDiscoveryLoop(const TDiscoveryLoop&) = delete;
    TDiscoveryLoop& operator=(const TDiscoveryLoop&) = delete;

    // What avahi_client_new takes.
    const AvahiPoll* Api() const { return FApi; }
    // Fn runs on the owner's thread, after what was reported before it,
    // unless the TDiscoveryThread has gone by then (it is dropped unrun).
    void Report(std::function<void()> Fn) const;
    // Fn runs on this thread from the loop, after what is queued already:
    // for what may not be done inside the library's own callback.
    void Later(std::function<void()> Fn) const;

private:
    TDiscoveryShared& FShared;
    const AvahiPoll* FApi;
};

// What runs on the thread. Made anywhere, and handed to the thread before
// it starts; from then on used there alone, and destroyed there (before
// the loop goes).
class TDiscoveryTask {
public:
    virtual ~TDiscoveryTask() = default;
    // The first thing the thread does.
    virtual void Start(TDiscoveryLoop& Loop) = 0;
};

class TDiscoveryThread {
public:
    // How long destroying waits for a thread stuck in a call.
    static constexpr std::chrono::milliseconds StopGrace{200};

    // Starts the thread with Task; what it reports is run on this thread
    // (which must run a Qt event loop). When no thread can be had, Started()
    // is false and Task is destroyed unrun.
    explicit TDiscoveryThread(std::unique_ptr<TDiscoveryTask> Task);
    ~TDiscoveryThread();
    TDiscoveryThread(const TDiscoveryThread&) = delete;
    TDiscoveryThread& operator=(const TDiscoveryThread&) = delete;

    bool Started() const { return FThread.joinable(); }
    // Fn runs on the thread from its loop, in the order posted (still when
    // this object is destroyed meanwhile: before the thread stops).
    void Post(std::function<void()> Fn);

    // Discovery threads of the program that have not ended yet, those left
    // to finish on their own included.
    static int Running();

private:
    std::shared_ptr<TDiscoveryShared> FShared;
    std::unique_ptr<TDiscoveryOutbox> FOutbox;
    std::thread FThread;
};

} // namespace network
