// The virtual-deck file with every way it can be wrong: a good file
// replaces the deck's order and counts, and a bad one leaves the deck as it
// was, saying why unless the file is simply not there.
#include "virtualdecktesting.h"

#include "cardlib/lusinglecard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace deck_testing;

namespace {

// A virtual-deck file record: the header, the version, the counts and 108
// card IDs 2, 9, 16, ... (steps of 7 through 2..55).
QByteArray DeckRecord(std::int32_t version = 1, std::int32_t shuffles = 0, std::int32_t count = 10)
{
    // 1148 bytes: header in bytes 0..35, version at 36, ignored bytes 40..707, shuffle count at
    // 708, card count at 712, and 108 four-byte IDs from 716 (716 + 432 = 1148).
    QByteArray data(1148, '\0');
    // A first byte other than 33, or any change to the text copied after it, makes the file
    // unrecognized, as the bad-file cases show.
    data[0] = 33;
    const QByteArray text("Lumeri Software Virtual Deck File");
    std::copy(text.begin(), text.end(), data.begin() + 1);
    qToLittleEndian<std::int32_t>(version, data.data() + 36);
    // Bytes the program reads and drops.
    std::fill(data.begin() + 40, data.begin() + 708, '\x5A');
    qToLittleEndian<std::int32_t>(shuffles, data.data() + 708);
    qToLittleEndian<std::int32_t>(count, data.data() + 712);
    // (i * 7) % 54 keeps each ID within 2..55. For example, i = 8 gives 56 % 54 = 2, so ID 4, the
    // ninth card expected after Prepare.
    for (int i = 0; i < 108; ++i)
        qToLittleEndian<std::int32_t>(2 + (i * 7) % 54, data.data() + 716 + 4 * i);
    return data;
}

// SetUp sets the shuffle count to 7, so a refused file can be told apart from one whose shuffle
// count was taken.
class DeckFileTest : public VirtualDeckTest
{
protected:
    QString Write(const QByteArray& data, const QString& name = QStringLiteral("deck.vdf"))
    {
        const QString path = dir.filePath(name);
        // The QFile closes when it goes out of scope, so the data is on disk before the returned
        // path is used.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    // Switches custom mode on with the file; returns the texts of the boxes shown.
    QStringList SwitchOn(const QString& path)
    {
        deck.SetCustomDeckFileName(path);
        deck.SetCustomDeck(true);
        return boxes.Texts();
    }

    // The deck as it was: custom mode off, the shuffle count of 7, the 52-card default, and no ID
    // from any file in CustomCards.
    void ExpectUnchanged()
    {
        EXPECT_FALSE(deck.CustomDeck());
        EXPECT_EQ(deck.ShuffleCount(), 7);
        EXPECT_EQ(deck.CardCount(), 52);
        for (std::int32_t id : deck.CustomCards())
            EXPECT_EQ(id, 0);
    }

    void SetUp() override { deck.SetShuffleCount(7); }

    QTemporaryDir dir;
};

TEST_F(DeckFileTest, GoodFileReplacesTheOrderAndTheCounts)
{
    QByteArray data = DeckRecord(1, 0, 10);
    // Bytes after the 1148-byte record are never read.
    data.append("anything after the record is ignored");
    EXPECT_TRUE(SwitchOn(Write(data)).isEmpty());
    EXPECT_TRUE(deck.CustomDeck());
    EXPECT_EQ(deck.CardCount(), 10);
    // The file's shuffle count of 0 takes effect, and the 7 from before is kept as the saved
    // count.
    EXPECT_EQ(deck.ShuffleCount(), 0);
    EXPECT_EQ(deck.SavedShuffleCount(), 7);
    for (int i = 0; i < 108; ++i)
        EXPECT_EQ(deck.CustomCards()[static_cast<std::size_t>(i)], 2 + (i * 7) % 54);

    TLuCardDeck* visual = AddVisualDeck();
    deck.Prepare();
    EXPECT_EQ(deck.CardCount(), 10) << "a custom deck has the file's card count";
    // With a shuffle count of 0, Prepare takes the first 10 IDs in file order; they are then drawn
    // from the end.
    EXPECT_EQ(deck.Cards(), (TLuArrayInt{2, 9, 16, 23, 30, 37, 44, 51, 4, 11}));
    EXPECT_EQ(visual->CardLast().ID(), 2);
    EXPECT_EQ(DrawAll(deck), (std::vector<int>{11, 4, 51, 44, 37, 30, 23, 16, 9, 2}));

    // Turning custom mode off puts the saved shuffle count back.
    deck.SetCustomDeck(false);
    EXPECT_EQ(deck.ShuffleCount(), 7) << "the shuffle count of before custom mode";
    deck.Prepare();
    EXPECT_EQ(deck.CardCount(), 52);
}

TEST_F(DeckFileTest, AFullFileOfOneHundredAndEightCards)
{
    ASSERT_TRUE(SwitchOn(Write(DeckRecord(1, 3, 108))).isEmpty());
    deck.Prepare();
    EXPECT_EQ(deck.CardCount(), 108);
    EXPECT_EQ(DrawAll(deck).size(), 108u);
}

// Every bad file leaves custom mode off and the deck as it was; all but a
// missing file say why.
struct BadFile
{
    const char* Name;
    QByteArray Data;
    // The message text must match the shown box exactly.
    const char* Message; // nullptr: no box at all
};

class BadDeckFileTest : public DeckFileTest, public ::testing::WithParamInterface<BadFile>
{
};

TEST_P(BadDeckFileTest, IsRefusedWithoutChangingTheDeck)
{
    const BadFile& c = GetParam();
    const QStringList texts = SwitchOn(Write(c.Data));
    if (c.Message) {
        EXPECT_EQ(texts, QStringList{QString::fromUtf8(c.Message)});
    } else {
        EXPECT_TRUE(texts.isEmpty());
    }
    // Every box a bad file raises is an error box.
    for (const auto& box : boxes.Boxes())
        EXPECT_EQ(box.type, platform::MsgType::Error);
    ExpectUnchanged();
}

// Takes the record by value, so each case changes its own copy.
QByteArray WithByte(QByteArray data, int at, char value)
{
    data[at] = value;
    return data;
}

QByteArray WithCard(QByteArray data, int index, std::int32_t id)
{
    qToLittleEndian<std::int32_t>(id, data.data() + 716 + 4 * index);
    return data;
}

// The accepted card counts run from 1 to 108. A card outside the first count places must be a card
// ID, so 56 at index 9 of a 10-card file is refused.
INSTANTIATE_TEST_SUITE_P(
    Files, BadDeckFileTest,
    ::testing::Values(
        BadFile{"first byte not 33", WithByte(DeckRecord(), 0, 32), "Unrecognized file fomat."},
        BadFile{"header text differs", WithByte(DeckRecord(), 10, 'x'), "Unrecognized file fomat."},
        BadFile{"version 2", DeckRecord(2), "Wrong file version."},
        BadFile{"version 0", DeckRecord(0), "Wrong file version."},
        BadFile{"card count 109", DeckRecord(1, 0, 109), "Unrecognized file fomat."},
        BadFile{"card count huge", DeckRecord(1, 0, 0x7FFFFFFF), "Unrecognized file fomat."},
        BadFile{"card count 0", DeckRecord(1, 0, 0), "Unrecognized file fomat."},
        BadFile{"card count negative", DeckRecord(1, 0, -5), "Unrecognized file fomat."},
        BadFile{"a used card is no card", WithCard(DeckRecord(1, 0, 10), 9, 56),
                "Unrecognized file fomat."},
        BadFile{"bad header in a short file", WithByte(DeckRecord().left(40), 0, 0),
                "Unrecognized file fomat."}),
    [](const ::testing::TestParamInfo<BadFile>& param) {
        std::string name = param.param.Name;
        // gtest parameter names may not contain spaces, so they are replaced with underscores.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(DeckFileTest, AnUnusedPlaceMayHoldAnything)
{
    // Index 10 lies past the card count of 10, so its value of -1 is never checked.
    EXPECT_TRUE(SwitchOn(Write(WithCard(DeckRecord(1, 0, 10), 10, -1))).isEmpty());
    EXPECT_TRUE(deck.CustomDeck());
}

TEST_F(DeckFileTest, ShortFilesAreReportedAsUnreadable)
{
    struct Case
    {
        const char* Name;
        int Size;
    };
    for (const Case& c : {Case{"empty", 0}, Case{"one byte", 1}, Case{"header cut", 33},
                          Case{"header only", 34}, Case{"one byte short", 1147}}) {
        // A separate recorder for each case, so each case counts only its own box.
        ScriptedMessageBoxes own;
        own.SetFallback(platform::MsgResult::Ok);
        const QString path =
            Write(DeckRecord(1, 0, 108).left(c.Size), QString::fromUtf8(c.Name) + ".vdf");
        SwitchOn(path);
        ASSERT_EQ(own.Boxes().size(), 1u) << c.Name;
        EXPECT_EQ(own.Boxes()[0].text,
                  QStringLiteral("Cannot read the virtual deck file \"%1\".").arg(path))
            << c.Name;
        EXPECT_EQ(own.Boxes()[0].type, platform::MsgType::Error);
        ExpectUnchanged();
    }
}

TEST_F(DeckFileTest, MissingFileSwitchesOffSilently)
{
    // A missing file, or no file name at all, turns custom mode off without any box.
    EXPECT_TRUE(SwitchOn(dir.filePath(QStringLiteral("no such file"))).isEmpty());
    ExpectUnchanged();
    EXPECT_TRUE(SwitchOn(QString()).isEmpty());
    ExpectUnchanged();
}

TEST_F(DeckFileTest, AFolderInsteadOfAFileIsUnreadable)
{
    // A folder path gives exactly one box.
    const QStringList texts = SwitchOn(dir.path());
    EXPECT_EQ(texts.size(), 1);
    ExpectUnchanged();
}

TEST_F(DeckFileTest, EmptyFileNameSwitchesOffWithoutRestoringTheShuffleCount)
{
    ASSERT_TRUE(SwitchOn(Write(DeckRecord(1, 3, 20))).isEmpty());
    deck.SetCustomDeckFileName(QString());
    EXPECT_FALSE(deck.CustomDeck());
    // Clearing the name turns custom mode off but keeps the file's shuffle count of 3, not the 7
    // from before.
    EXPECT_EQ(deck.ShuffleCount(), 3);
}

TEST_F(DeckFileTest, LoadingReadsTheFileOnceAtTheEnd)
{
    const QString good = Write(DeckRecord(1, 5, 12));
    TLuVirtualDeck loaded(&form);
    // Between BeginLoad and EndLoad the settings are only stored. The file is read once at
    // EndLoad, whatever order the settings came in. The 100 set during loading becomes the saved
    // count, and the file's 5 takes effect.
    loaded.BeginLoad();
    loaded.SetCustomDeck(true); // stored before the file name, as a layout may
    loaded.SetCustomDeckFileName(good);
    loaded.SetShuffleCount(100);
    loaded.EndLoad();
    EXPECT_TRUE(loaded.CustomDeck());
    EXPECT_EQ(loaded.CardCount(), 12);
    EXPECT_EQ(loaded.ShuffleCount(), 5);
    EXPECT_EQ(loaded.SavedShuffleCount(), 100);
    EXPECT_TRUE(boxes.Texts().isEmpty());

    TLuVirtualDeck bad(&form);
    bad.BeginLoad();
    // A version-3 file fails only at EndLoad, which shows the version box and leaves custom mode
    // off.
    bad.SetCustomDeckFileName(Write(DeckRecord(3), QStringLiteral("v3.vdf")));
    bad.SetCustomDeck(true);
    bad.EndLoad();
    EXPECT_FALSE(bad.CustomDeck());
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Wrong file version.")});
}

} // namespace
