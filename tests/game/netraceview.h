#pragma once
// A race session's window in a test of the session's rules: it answers from
// the event loop as a player would (OK in each start box, and, unless told
// not to, Yes to another deal until DealsWanted deals have been played) and
// records what it was shown.
#include "game/netrace/netracesession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

namespace netraceview {

inline bool WaitFor(const std::function<bool()>& Done, int Ms = 10000)
{
    QElapsedTimer Timer;
    Timer.start();
    while (!Done() && Timer.elapsed() < Ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    return Done();
}

class TScriptedView final : public TNetRaceView {
public:
    TNetRaceSession* Session = nullptr;
    std::vector<core::TRaceSnapshot> Afters; // the table after each event
    QStringList Winners;               // "(tie)" for a tie
    QStringList Ended;
    QStringList Paused;
    int Deals = 0; // tables shown whole
    int Refused = 0;
    int Resumed = 0;
    int DealsWanted = 1;     // says Yes until this many deals have been played
    bool AnswerReady = true; // presses OK in each start box
    bool AnswerAgain = true; // answers the question to play again by itself

    void ShowTable(const core::TRaceSnapshot&, int) override { ++Deals; }
    void ShowEvent(const core::TRaceEvent&, const core::TRaceSnapshot& After, int) override { Afters.push_back(After); }
    void ShowRefused(const network::TPlayRequest&) override { ++Refused; }
    void AskReady() override
    {
        if (AnswerReady)
            QTimer::singleShot(1, Session, [this] { Session->Ready(); });
    }
    void ShowRunning(bool) override {}
    void ShowEnd(const QString& Winner, TRaceEnd End) override
    {
        Winners << (End == TRaceEnd::Tied ? QStringLiteral("(tie)") : Winner);
        if (!AnswerAgain)
            return;
        const bool Yes = Deals < DealsWanted;
        QTimer::singleShot(1, Session, [this, Yes] { Session->Again(Yes); });
    }
    void ShowEnded(const QString& Why) override { Ended << Why; }
    void ShowPaused(const QString& Why) override { Paused << Why; }
    void ShowResumed() override { ++Resumed; }
};

} // namespace netraceview
