#pragma once
// A virtual deck on a window, seeded from a fixed time of day and with the
// message boxes answered, for the deck and deck-file tests: the shuffle must
// come out the same on every run, and a bad file must not stop a test at a
// box nobody closes.
#include "cardlib/lucarddeck.h"
#include "cardlib/luvirtualdeck.h"
#include "tests/support/seams.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace deck_testing {

using testing_support::FixedClock;
using testing_support::ScriptedMessageBoxes;

inline platform::SystemTime TimeOfDay(int hour, int minute, int second, int ms)
{
    platform::SystemTime t;
    t.Year = 2026;
    t.Month = 12;
    t.Day = 10;
    t.Hour = hour;
    t.Minute = minute;
    t.Second = second;
    t.Milliseconds = ms;
    return t;
}

inline std::vector<int> DrawAll(TLuVirtualDeck& deck)
{
    std::vector<int> ids;
    for (int id = deck.DrawNext(); id >= 0; id = deck.DrawNext())
        ids.push_back(id);
    return ids;
}

class VirtualDeckTest : public ::testing::Test
{
protected:
    VirtualDeckTest() : clock(TimeOfDay(1, 2, 3, 4))
    {
        form.resize(640, 480);
        boxes.SetFallback(platform::MsgResult::Ok);
    }

    TLuCardDeck* AddVisualDeck(TLuVisualDeckType type = dcSingle)
    {
        auto* visual = new TLuCardDeck(&form);
        visual->setGeometry(18, 83, 103, 104);
        visual->SetDeckType(type);
        deck.SetVisualDeck(visual);
        return visual;
    }

    FixedClock clock;
    ScriptedMessageBoxes boxes;
    QWidget form;
    TLuVirtualDeck deck{&form};
};

} // namespace deck_testing
