// The settings file read and written: defaults, odd and out-of-range values,
// round trips, the layout of a fresh file, foreign files kept intact, the
// close's one batch and the statistics beside the Hall of Fame. The file may
// have been edited by hand or shared with another program, and whatever it
// holds must read as usable settings and come back with nothing lost.
#include "settingsfiletesting.h"

#include "platform/inifile.h"
#include "tests/support/seams.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <iterator>
#include <optional>

using namespace settings_testing;

namespace {

using testing_support::ScriptedMessageBoxes;

TEST_F(SettingsFileTest, MissingFileOrFolderReadsDefaultsAndEmptyTables)
{
    for (const QString& folder : {dataDir, dir.path() + QStringLiteral("/NoSuchFolder/")}) {
        TSettingsFile file(folder);
        EXPECT_EQ(file.ReadSettings(), (TGameSettings{0, 1, 2, true, 0}));
        THallOfFameTable table;
        table.At(1, 1, 1, 1) = {77, QStringLiteral("stale")};
        file.ReadHallOfFame(table);
        EXPECT_TRUE(AllEmpty(table));
    }
    EXPECT_FALSE(QFile::exists(path));
}

struct SettingCase {
    const char* line;
    TGameSettings expected; // everything else at its default
};

// Each case writes a one-line [Settings] section and checks what it reads as. The cases pin the
// parsing rules. A value that is not a number, such as "no", "abc" or an empty one, keeps the
// default. A 0x or 0X prefix reads as hex, so "0x0b" gives CardBack 11. A leading space before the
// digits still reads.
TEST_F(SettingsFileTest, OddAndOutOfRangeValuesReadAsUsableSettings)
{
    // A worked clamp: Velto=7 becomes 4 and Velto=-3 becomes 0, so 0..4 is its range. DeckSize=3
    // becomes 2, and 0 or the lowest int become 1, with no wrap-around. Scoring and CardBack fall
    // back to 0 instead, and CardBack=12 is already out, so 11 is its top.
    const SettingCase cases[] = {
        {"PlaySounds=5", {0, 1, 2, true, 0}},
        {"PlaySounds=0", {0, 1, 2, false, 0}},
        {"PlaySounds=no", {0, 1, 2, true, 0}},
        {"DeckSize=0x2", {0, 2, 2, true, 0}},
        {"DeckSize=0X2", {0, 2, 2, true, 0}},
        {"Scoring=abc", {0, 1, 2, true, 0}},
        {"Scoring=1", {1, 1, 2, true, 0}},
        {"CardBack=0x0b", {0, 1, 2, true, 11}},
        // out of range: ordered values take the nearest valid one...
        {"Velto=7", {0, 1, 4, true, 0}},
        {"Velto=-3", {0, 1, 0, true, 0}},
        {"DeckSize=3", {0, 2, 2, true, 0}},
        {"DeckSize=0", {0, 1, 2, true, 0}},
        {"DeckSize=-2147483648", {0, 1, 2, true, 0}},
        // ...plain choices their default
        {"Scoring=5", {0, 1, 2, true, 0}},
        {"Scoring=-1", {0, 1, 2, true, 0}},
        {"CardBack=40", {0, 1, 2, true, 0}},
        {"CardBack=12", {0, 1, 2, true, 0}},
        {"CardBack=-1", {0, 1, 2, true, 0}},
        // whether cards fly: like the sounds, only a zero turns it off
        {"AnimateCards=0", {0, 1, 2, true, 0, false}},
        {"AnimateCards=1", {0, 1, 2, true, 0, true}},
        {"AnimateCards=2", {0, 1, 2, true, 0, true}},
        {"AnimateCards=-1", {0, 1, 2, true, 0, true}},
        {"AnimateCards=0x0", {0, 1, 2, true, 0, false}},
        {"AnimateCards=no", {0, 1, 2, true, 0, true}},
        {"AnimateCards=", {0, 1, 2, true, 0, true}},
        {"AnimateCards= 0", {0, 1, 2, true, 0, false}},
        {"ForwardPort=0", {0, 1, 2, true, 0, true, false}},
        {"ForwardPort=no", {0, 1, 2, true, 0, true, true}},
    };
    // The file is rewritten for every case, so no earlier line carries over. A new TSettingsFile
    // reads each one, and the case's line is printed if it fails.
    for (const SettingCase& c : cases) {
        Write(QStringLiteral("[Settings]\n%1\n").arg(QString::fromLatin1(c.line)));
        EXPECT_EQ(TSettingsFile(dataDir).ReadSettings(), c.expected) << c.line;
    }
}

// Reading does not fix the file by itself. A read followed by a write must replace every odd value
// with its normalised one and add keys the file lacked.
TEST_F(SettingsFileTest, NormalisedValuesAreWrittenBack)
{
    // Every value here is out of range, and AnimateCards is absent.
    Write(QStringLiteral("[Settings]\nScoring=5\nDeckSize=3\nVelto=7\nPlaySounds=9\nCardBack=40\n"));
    TSettingsFile file(dataDir);
    // Records any message box the write would show, so a box never blocks the test.
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(file.WriteSettings(file.ReadSettings()));
    // The file is read back through platform::IniFile rather than TSettingsFile. With "?" as the
    // fallback, a missing key cannot pass for a written one.
    const platform::IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Settings", "Scoring", "?"), "0");
    EXPECT_EQ(ini.ReadString("Settings", "DeckSize", "?"), "2");
    EXPECT_EQ(ini.ReadString("Settings", "Velto", "?"), "4");
    // PlaySounds=9 is read as on and written back as 1, not 9.
    EXPECT_EQ(ini.ReadString("Settings", "PlaySounds", "?"), "1");
    EXPECT_EQ(ini.ReadString("Settings", "AnimateCards", "?"), "1") << "a file without the key gains it";
    EXPECT_EQ(ini.ReadString("Settings", "CardBack", "?"), "0");
}

// All 100 Hall of Fame entries go in with settings that differ from the defaults, and a second
// object must read back exactly what the first wrote.
TEST_F(SettingsFileTest, AllHundredEntriesAndTheSettingsSurviveARoundTrip)
{
    // These are names that could be lost in storage: non-ASCII UTF-8, exactly twenty characters, a
    // trailing space and an empty name.
    const QString names[] = {
        QStringLiteral("Ann"),
        QString::fromUtf8("Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m"),
        QString::fromUtf8("\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82w"),
        QString::fromUtf8("\xE5\xB1\xB1\xE7\x94\xB0 \xE5\xA4\xAA\xE9\x83\x8E"),
        QString::fromUtf8("\xF0\x9F\x82\xA1 Ace"),
        QStringLiteral("Exactly twenty chars"),
        QStringLiteral("trailing space "),
        QString(),
    };
    THallOfFameTable written;
    // n counts 0..99 across the 2 x 2 x 5 x 5 cells. When n % 7 == 3 the score is negative, -n*13,
    // so n=3 gives -39. Otherwise it is n*1000+7, so n=0 gives 7 and n=99 gives 99007. Names cycle
    // through the eight above.
    int n = 0;
    for (int d = 1; d <= 2; ++d)
        for (int s = 1; s <= 2; ++s)
            for (int l = 1; l <= 5; ++l)
                for (int r = 1; r <= 5; ++r, ++n)
                    written.At(d, s, l, r) = {n % 7 == 3 ? -n * 13 : n * 1000 + 7, names[n % std::size(names)]};
    // Every field given here differs from the default, so a field that is dropped on write shows
    // up as a mismatch.
    const TGameSettings settings{1, 2, 0, false, 11};

    ScriptedMessageBoxes boxes;
    TSettingsFile file(dataDir);
    ASSERT_TRUE(file.WriteSettings(settings));
    ASSERT_TRUE(file.WriteHallOfFame(written));

    // A separate object does the reading, so nothing the writer kept in memory can make the
    // comparison pass.
    TSettingsFile again(dataDir);
    EXPECT_EQ(again.ReadSettings(), settings);
    THallOfFameTable read;
    again.ReadHallOfFame(read);
    EXPECT_EQ(read, written);
    // The non-ASCII names are stored as text, not as something only we can decode.
    EXPECT_TRUE(ReadText(path).contains(names[1]));
}

// Pins the exact layout of a file written into an empty folder: the [Settings] keys in their fixed
// order, then the twenty tables.
TEST_F(SettingsFileTest, FileWrittenFromDefaultsHasSettingsThenTwentyTablesOfFiveKeys)
{
    ScriptedMessageBoxes boxes;
    TSettingsFile file(dataDir);
    ASSERT_TRUE(file.WriteSettings(TGameSettings{}));
    ASSERT_TRUE(file.WriteHallOfFame(THallOfFameTable{}));
    // A successful write shows no box.
    EXPECT_TRUE(boxes.Boxes().empty());

    const QString text = ReadText(path);
    // This is a byte-exact prefix, so a change to the key order or to any default breaks it.
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("[Settings]\nScoring=0\nDeckSize=1\nVelto=2\nPlaySounds=1\nCardBack=0\nAnimateCards=1\nForwardPort=1\n")))
        << text.left(120).toStdString();

    // Section by section, with blank lines (if any) left out.
    QStringList expected{QStringLiteral("[Settings]"), "Scoring=0", "DeckSize=1", "Velto=2", "PlaySounds=1",
                         "CardBack=0", "AnimateCards=1", "ForwardPort=1"};
    // An empty entry is written as an empty name, a backtick and score 0. That gives "`0" for keys
    // 1..5 in each title, in CanonicalTitles order.
    for (const QString& title : CanonicalTitles()) {
        expected << u'[' + title + u']';
        for (int r = 1; r <= 5; ++r)
            expected << QStringLiteral("%1=`0").arg(r);
    }
    // The list must match to its end, so a file holding only settings and the Hall of Fame has
    // nothing after the last table.
    EXPECT_EQ(Lines(), expected);
}

// A file edited by hand or shared with another program has comments, unknown sections and keys,
// and different letter case. It must read correctly and keep every line that is not ours through a
// write.
TEST_F(SettingsFileTest, ForeignFileKeepsItsCommentsSectionsAndKeys)
{
    // The settings section and key are in lower case with spaces around "=". The Easy table has an
    // extra key 9 beyond the five ranks. Foreign sections come before and after ours.
    const QString foreign = QStringLiteral("; kept by hand\n"
                                           "[Window]\n"
                                           "Left=40\n"
                                           "\n"
                                           "[settings]\n"
                                           "; the user's own note\n"
                                           "scoring = 1\n"
                                           "Theme=dark\n"
                                           "\n"
                                           "[Single Deck - Normal Scoring - Easy]\n"
                                           "1=Ann`900\n"
                                           "9=extra`1\n"
                                           "[Trailer]\n"
                                           "x=y\n");
    Write(foreign);
    TSettingsFile file(dataDir);
    const TGameSettings settings = file.ReadSettings();
    // Section and key names match regardless of case, and the spaces around "=" are trimmed.
    EXPECT_EQ(settings.Scoring, 1);
    THallOfFameTable table;
    file.ReadHallOfFame(table);
    // The Easy title of single deck, normal scoring maps to deck 1, scoring 1, level 5, rank 1.
    // The line "Ann`900" splits into name and score at the backtick.
    EXPECT_EQ(table.At(1, 1, 5, 1), (THallOfFameEntry{900, QStringLiteral("Ann")}));

    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(file.WriteSettings(settings));
    ASSERT_TRUE(file.WriteHallOfFame(table));

    const QStringList lines = Lines();
    for (const char* kept : {"; kept by hand", "[Window]", "Left=40", "; the user's own note", "Theme=dark",
                             "9=extra`1", "[Trailer]", "x=y"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(kept))) << kept;
    // The foreign sections stay where they were, ours are not duplicated.
    EXPECT_EQ(lines.indexOf(QStringLiteral("[Window]")), 1);
    // The Hall of Fame sections the file lacked are added after [Trailer], not among the foreign
    // sections.
    EXPECT_LT(lines.indexOf(QStringLiteral("[Trailer]")), lines.indexOf(QStringLiteral("[Single Deck - Normal Scoring - Unbeatable]")));
    // The lower-case section and key are updated where they are. No second copy is added in our
    // own spelling.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^\\[settings\\]$"), QRegularExpression::CaseInsensitiveOption)).size(), 1);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^scoring\\s*="), QRegularExpression::CaseInsensitiveOption)).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("[Single Deck - Normal Scoring - Easy]")).size(), 1);

    // The rewritten file must still read as what was written.
    TSettingsFile again(dataDir);
    EXPECT_EQ(again.ReadSettings(), settings);
    THallOfFameTable read;
    again.ReadHallOfFame(read);
    EXPECT_EQ(read, table);
}

// Closing writes everything in one batch. Whatever the file held before, the
// batch must leave the very bytes the key-by-key writes (the settings, then
// the Hall of Fame) leave: the same key order, new sections and keys in the
// same places, other programs' lines and line endings untouched.
TEST_F(SettingsFileTest, WriteAllLeavesTheBytesOfTheKeyByKeyWrites)
{
    // Thousands of key-by-key writes, each flushed to disk: in memory where
    // the system has a memory-backed folder.
    const QString shm = QStringLiteral("/dev/shm");
    // Key-by-key writes flush the file once per key, so each comparison below writes it thousands
    // of times.
    const QTemporaryDir scratch((QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath())
                                + QStringLiteral("/velto-XXXXXX"));
    ASSERT_TRUE(scratch.isValid());
    ScriptedMessageBoxes boxes;
    // The reference "usual" file is what the key-by-key writes leave in an empty folder: defaults
    // plus a full table.
    const QString usualDir = scratch.path() + QStringLiteral("/Usual/");
    ASSERT_TRUE(QDir().mkpath(usualDir));
    TSettingsFile usualFile(usualDir);
    ASSERT_TRUE(usualFile.WriteSettings(TGameSettings{}));
    ASSERT_TRUE(usualFile.WriteHallOfFame(FullTable()));
    const QByteArray usual = ReadBytes(usualFile.FilePath());

    QByteArray crlfUsual = usual;
    crlfUsual.replace("\n", "\r\n");
    // Keys and ranks are in reverse order and only two tables are present. The batch must update
    // them where they are and append what is absent, just as the key-by-key writes do.
    QByteArray reordered = "[Settings]\nCardBack=3\nPlaySounds=0\nVelto=1\nDeckSize=2\nScoring=1\n"
                           "[Double Deck - Las Vegas Scoring - Easy]\n5=e`5\n3=c`3\n1=a`1\n"
                           "[Single Deck - Normal Scoring - Unbeatable]\n2=b`2\n";
    QByteArray manyForeign;
    for (int i = 0; i < 300; ++i)
        manyForeign += "[Other Program " + QByteArray::number(i) + "]\nKey=" + QByteArray::number(i) + "\n\n";
    // It ends with no line break after "y=2", so the last line must not gain or lose one.
    const QByteArray foreignAround = "; another program's file\n[Window]\nLeft=10\n\n"
                                     "[Settings]\nScoring=1\nTheme=dark\n\n"
                                     "[Plugin]\nPath=/opt/x\n"
                                     "[Single Deck - Normal Scoring - Hard]\n1=Ann`900\n9=extra`1\n\n; tail note\n"
                                     "[Trailer]\ny=2";
    const struct {
        const char* what;
        std::optional<QByteArray> start; // nullopt: no file
    } cases[] = {
        {"missing file", std::nullopt},
        {"empty file", QByteArray()},
        {"blank lines only", QByteArray("\n\n\n")},
        {"the usual file", usual},
        {"the usual file with CRLF", crlfUsual},
        {"the usual file without its last line break", usual.chopped(1)},
        {"the usual file after 300 foreign sections", manyForeign + usual},
        {"the usual file before 300 foreign sections", usual + manyForeign},
        {"foreign sections before, between and after", foreignAround},
        {"odd spacing", QByteArray("  [ settings ]  \n  Scoring   =   1  \nDeckSize=\n Velto =\t\n"
                                   "\t[single deck - NORMAL scoring - hard]\n 3 = x`5 \n")},
        {"duplicate keys and sections", QByteArray("[Settings]\nScoring=1\nscoring=2\n[SETTINGS]\nVelto=3\n"
                                                   "[Single Deck - Normal Scoring - Easy]\n1=a`1\n1=b`2\n"
                                                   "[single deck - normal scoring - easy]\n2=c`3\n")},
        {"CRLF", QByteArray("[Settings]\r\nScoring=1\r\n\r\n[Double Deck - Las Vegas Scoring - Easy]\r\n5=Zed`10\r\n")},
        {"mixed line endings", QByteArray("[A]\r\nx=1\n[Settings]\nScoring=0\r\n[B]\r")},
        {"no trailing line break after a key", QByteArray("[Settings]\nScoring=1")},
        {"no trailing line break after a header", QByteArray("[Settings]")},
        {"no trailing line break after a foreign key", QByteArray("[Other]\nk=v")},
        {"a comment and nothing else", QByteArray("; only a comment")},
        {"not UTF-8", QByteArray("[Caf\xe9]\nN\xe9=\xff\xfe\n[Settings]\nName=J\xf6rg\nScoring=\xe9\n"
                                 "[Single Deck - Normal Scoring - Hard]\n1=J\xf6rg`12\n")},
        {"byte-order mark", QByteArray("\xEF\xBB\xBF[Settings]\nScoring=1\n")},
        {"keys in another order", reordered},
        {"keys before any section", QByteArray("Scoring=4\n1=x`1\n[Settings]\n")},
        {"unclosed header", QByteArray("[Settings\nScoring=1\n[Single Deck - Normal Scoring - Hard\n1=z`1\n")},
        {"empty sections with comments", QByteArray("[Settings]\n; note\n\n[Single Deck - Normal Scoring - Unbeatable]\n\n")},
    };
    // One write changes nothing from the defaults. The other changes every setting and fills every
    // entry, so both unchanged and changed values are compared.
    const struct {
        const char* what;
        TGameSettings settings;
        THallOfFameTable table;
    } writes[] = {
        {"defaults", TGameSettings{}, THallOfFameTable{}},
        {"a full table", TGameSettings{1, 2, 0, false, 11}, FullTable()},
    };
    // Each write runs against each starting file.
    for (const auto& w : writes) {
        for (const auto& c : cases) {
            const QString oldDir = scratch.path() + QStringLiteral("/KeyByKey/");
            const QString newDir = scratch.path() + QStringLiteral("/Batch/");
            // Both folders are wiped and remade every round and get the same starting bytes. A
            // case therefore never sees what the previous one left.
            for (const QString& folder : {oldDir, newDir}) {
                ASSERT_TRUE(QDir(folder).removeRecursively() && QDir().mkpath(folder));
                if (c.start)
                    WriteBytes(folder + QStringLiteral("Config.INI"), *c.start);
            }
            // The settings are written, then the Hall of Fame, one key at a time. Their bytes are
            // what the batch must match.
            TSettingsFile keyByKey(oldDir);
            ASSERT_TRUE(keyByKey.WriteSettings(w.settings) && keyByKey.WriteHallOfFame(w.table));
            TSettingsFile batch(newDir);
            ASSERT_TRUE(batch.WriteAll(w.settings, w.table));
            // The comparison is byte for byte, so line endings, a byte-order mark and non-UTF-8
            // bytes must survive unchanged as well.
            EXPECT_EQ(ReadBytes(batch.FilePath()), ReadBytes(keyByKey.FilePath())) << c.what << ", " << w.what;
            // Hidden files are listed too, so a temporary file left beside Config.INI fails the
            // check.
            EXPECT_EQ(QDir(newDir).entryList(QDir::Files | QDir::Hidden), QStringList{"Config.INI"}) << c.what;
        }
    }
    // No case, however malformed, shows a box.
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The statistics live in a section of their own after the Hall of Fame,
// written in the same one replacement; other programs' lines stay, and odd
// values read as what they can mean, never as a failure.
TEST_F(SettingsFileTest, StatisticsRoundTripBesideForeignLinesAndOddValues)
{
    // Deck1Level1 has an empty last field. Deck1Level2 has text, a negative and empty fields.
    // Deck2Level5 is not a list at all. Deck3Level1 names a deck size that does not exist. Note is
    // a key that is not ours.
    Write(QStringLiteral("[Other]\nKeep=this\n[Statistics]\nDeck1Level1=7,3,1,2,61000,1526,\n"
                         "Deck1Level2=5,9,x,-4,,,\nDeck2Level5=garbage\nDeck3Level1=4,4,4,4,1,1,1\n"
                         "Note=ours to keep\n"));
    const TGameStatistics read = TSettingsFile(dataDir).ReadStatistics();
    // The first line maps in order to Played, Won, Streak, LongestStreak, FastestWinMs and
    // BestScore[0]. The empty last field stays empty.
    TStatisticsRecord first;
    first.Played = 7;
    first.Won = 3;
    first.Streak = 1;
    first.LongestStreak = 2;
    first.FastestWinMs = 61000;
    first.BestScore[0] = 1526;
    EXPECT_EQ(read.At(1, 1), first);
    // Won reads as 9 but is capped at Played, 5. The "x" and the -4 read as 0, as the written line
    // "5,5,0,0,0,," below confirms.
    EXPECT_EQ(read.At(1, 2).Played, 5); // no more wins than deals
    EXPECT_EQ(read.At(1, 2).Won, 5);
    // A value that is not a list reads as an empty record rather than failing.
    EXPECT_EQ(read.At(2, 5), TStatisticsRecord());
    EXPECT_EQ(read.At(2, 1), TStatisticsRecord()); // a key of no deck size is not read as one

    TGameStatistics statistics = read;
    // One win on deck 2, level 4 in 45000 ms with score -12. Passing 2 puts the score in the last
    // field and leaves the one before it empty, giving "1,1,1,1,45000,,-12".
    statistics.RecordWin(2, 4, 2, 45000, -12);
    ScriptedMessageBoxes boxes;
    // WriteAll takes the statistics as a third argument and writes them in the same replacement as
    // the settings and tables.
    ASSERT_TRUE(TSettingsFile(dataDir).WriteAll(TGameSettings{}, THallOfFameTable(), statistics));
    EXPECT_EQ(TSettingsFile(dataDir).ReadStatistics(), statistics);

    const QString text = ReadText(path);
    // The foreign section before ours stays first, and the foreign keys in our section stay in
    // their place and order.
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Other]\nKeep=this\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Deck3Level1=4,4,4,4,1,1,1\nNote=ours to keep\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Deck2Level4=1,1,1,1,45000,,-12\n")));
    // The section comes after the twenty tables in a file written afresh.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(TSettingsFile(dataDir).WriteAll(TGameSettings{}, THallOfFameTable(), statistics));
    const QStringList lines = Lines();
    const qsizetype at = lines.indexOf(QStringLiteral("[Statistics]"));
    // [Statistics] follows the last of the twenty tables.
    ASSERT_GT(at, lines.indexOf(QStringLiteral("[Double Deck - Las Vegas Scoring - Easy]")));
    // A fresh file has exactly ten keys, Deck1..2 by Level1..5, and neither Deck3Level1 nor Note.
    // A record with no best score ends in two empty fields.
    EXPECT_EQ(lines.mid(at + 1), (QStringList{
                                     QStringLiteral("Deck1Level1=7,3,1,2,61000,1526,"),
                                     QStringLiteral("Deck1Level2=5,5,0,0,0,,"),
                                     QStringLiteral("Deck1Level3=0,0,0,0,0,,"),
                                     QStringLiteral("Deck1Level4=0,0,0,0,0,,"),
                                     QStringLiteral("Deck1Level5=0,0,0,0,0,,"),
                                     QStringLiteral("Deck2Level1=0,0,0,0,0,,"),
                                     QStringLiteral("Deck2Level2=0,0,0,0,0,,"),
                                     QStringLiteral("Deck2Level3=0,0,0,0,0,,"),
                                     QStringLiteral("Deck2Level4=1,1,1,1,45000,,-12"),
                                     QStringLiteral("Deck2Level5=0,0,0,0,0,,"),
                                 }));
    // Neither WriteAll showed a box.
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
