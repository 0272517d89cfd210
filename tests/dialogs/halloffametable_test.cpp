// The Hall of Fame as the settings file holds it: the table's indexing and
// clamps, the stored form of an entry, the section titles, and names that
// would not survive the file as typed. A value another program wrote must
// still read as a usable entry, and a name must never break the file.
#include "settingsfiletesting.h"

#include "platform/inifile.h"
#include "tests/support/seams.h"

using namespace settings_testing;

namespace {

using testing_support::ScriptedMessageBoxes;

TEST(HallOfFameTable, EveryIndexHasItsOwnEntryAndOutOfRangeIsClamped)
{
    THallOfFameTable table;
    int n = 0;
    for (int d = 1; d <= 2; ++d)
        for (int s = 1; s <= 2; ++s)
            for (int l = 1; l <= 5; ++l)
                for (int r = 1; r <= 5; ++r)
                    table.At(d, s, l, r).Score = ++n;
    n = 0;
    for (int d = 1; d <= 2; ++d)
        for (int s = 1; s <= 2; ++s)
            for (int l = 1; l <= 5; ++l)
                for (int r = 1; r <= 5; ++r)
                    ASSERT_EQ(table.At(d, s, l, r).Score, ++n) << d << s << l << r;

    EXPECT_FALSE(THallOfFameTable::InRange(3, 1, 1, 1));
    EXPECT_FALSE(THallOfFameTable::InRange(1, 1, 6, 1));
    EXPECT_FALSE(THallOfFameTable::InRange(1, 0, 1, 1));
    EXPECT_EQ(&table.At(3, 1, 8, 1), &table.At(2, 1, 5, 1));
    EXPECT_EQ(&table.At(0, -4, 0, 99), &table.At(1, 1, 1, 5));

    table.Clear();
    EXPECT_TRUE(AllEmpty(table));
}

struct EntryCase {
    const char* stored;
    const char* name;
    int score;
};

TEST(SettingsFileEntry, DecodingFollowsTheFirstBackquote)
{
    const EntryCase cases[] = {
        {"Ann`1526", "Ann", 1526},
        {"abc", "", 0},                 // no backquote: the whole value is the score
        {"`250", "", 250},
        {"250", "", 250},
        {"`0", "", 0},
        {"Ann`", "Ann", 0},
        {"Ann`12x", "Ann", 0},
        {"Ann`-40", "Ann", -40},
        {"Ann`0x10", "Ann", 0},        // scores are decimal only
        {"Ann`2147483647", "Ann", 2147483647},
        {"Ann`2147483648", "Ann", 0},  // beyond 32 bits is not a number
        {"Ann`99999999999999999999", "Ann", 0},
        {"A`b`5", "A", 0},
        {"Twentyone characters`7", "Twentyone characters", 7}, // cut at 20
        {"  Bo `3", "  Bo ", 3},
    };
    for (const EntryCase& c : cases) {
        const THallOfFameEntry e = TSettingsFile::DecodeEntry(QString::fromUtf8(c.stored));
        EXPECT_EQ(e.Name, QString::fromUtf8(c.name)) << c.stored;
        EXPECT_EQ(e.Score, c.score) << c.stored;
    }
}

TEST(SettingsFileEntry, EncodingKeepsTheValueReadable)
{
    EXPECT_EQ(TSettingsFile::EncodeEntry({1526, QStringLiteral("Ann")}), "Ann`1526");
    EXPECT_EQ(TSettingsFile::EncodeEntry({}), "`0");
    EXPECT_EQ(TSettingsFile::EncodeEntry({-50, QString()}), "`-50");
    // A backquote would end the name early on reading; line breaks would break the file.
    EXPECT_EQ(TSettingsFile::EncodeEntry({100, QStringLiteral("Al`Bo")}), "Al'Bo`100");
    EXPECT_EQ(TSettingsFile::EncodeEntry({1, QStringLiteral("A\nB\r\tC")}), "A B  C`1");
    EXPECT_EQ(TSettingsFile::EncodeEntry({1, QStringLiteral("A\u2028B")}), "A B`1");
    EXPECT_EQ(TSettingsFile::EncodeEntry({9, QStringLiteral("abcdefghijklmnopqrstuvwxyz")}),
              "abcdefghijklmnopqrst`9");
}

TEST_F(SettingsFileTest, TitlesComeFromTheStringTableInCanonicalOrder)
{
    QStringList titles;
    for (int d = 1; d <= 2; ++d)
        for (int s = 1; s <= 2; ++s)
            for (int l = 1; l <= 5; ++l)
                titles << TSettingsFile::TableTitle(d, s, l);
    EXPECT_EQ(titles, CanonicalTitles());
}

TEST_F(SettingsFileTest, NameTooLongInTheFileIsCutOnReadingAndWrittenBackCut)
{
    Write(QStringLiteral("[Single Deck - Normal Scoring - Hard]\n2=A name far longer than twenty`640\n"));
    TSettingsFile file(dataDir);
    THallOfFameTable table;
    file.ReadHallOfFame(table);
    EXPECT_EQ(table.At(1, 1, 3, 2), (THallOfFameEntry{640, QStringLiteral("A name far longer th")}));
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(file.WriteHallOfFame(table));
    EXPECT_EQ(platform::IniFile(path).ReadString("Single Deck - Normal Scoring - Hard", "2", ""),
              "A name far longer th`640");
}

TEST_F(SettingsFileTest, NameWithBackquoteComesBackWithAnApostrophe)
{
    THallOfFameTable table;
    table.At(2, 2, 5, 1) = {3000, QStringLiteral("O`Brien")};
    ScriptedMessageBoxes boxes;
    TSettingsFile file(dataDir);
    ASSERT_TRUE(file.WriteHallOfFame(table));
    THallOfFameTable read;
    file.ReadHallOfFame(read);
    EXPECT_EQ(read.At(2, 2, 5, 1), (THallOfFameEntry{3000, QStringLiteral("O'Brien")}));
}

} // namespace
