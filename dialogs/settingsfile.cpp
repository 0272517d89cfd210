/*
 * Keeps the game's settings, hall-of-fame tables, statistics and race records in one INI file
 * under the data folder, through platform::IniFile. The anonymous helpers turn each kind of record
 * into an ordered list of section, key and value triples. The Write methods send such lists to the
 * file, either key by key or as one batch. The Read methods each take one snapshot of the file and
 * rebuild a record from it. Section names and entry strings come from TableTitle and EncodeEntry,
 * so reads and writes find each other's keys only while both go through them; every write reports
 * its own failure in a message box.
 */
#include "dialogs/settingsfile.h"

#include "platform/inifile.h"
#include "platform/messagebox.h"
#include "platform/playername.h"
#include "platform/stringtable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Key names as they stand in the file; renaming one makes an older file read as the default for
// that setting, since ReadSettings falls back to defaults for missing keys.
const QString kScoring = QStringLiteral("Scoring");
const QString kDeckSize = QStringLiteral("DeckSize");
const QString kLevel = QStringLiteral("Velto");
const QString kPlaySounds = QStringLiteral("PlaySounds");
const QString kCardBack = QStringLiteral("CardBack");
// Our own key, beside the others: a file written before it existed reads as on.
const QString kAnimateCards = QStringLiteral("AnimateCards");
const QString kForwardPort = QStringLiteral("ForwardPort");

QString SettingsSectionName()
{
    return QString::fromLatin1(TSettingsFile::SettingsSection);
}

// Calls f(deck, scoring, level, rank) for every entry in the order of the file.
template <typename F>
void ForEachEntry(F&& f)
{
    // Deck is the outermost loop and rank the innermost, so each table's ranks come out together;
    // f returning false ends all four loops at once, though every caller here returns true.
    for (int deck = 1; deck <= THallOfFameTable::DeckCount; ++deck)
        for (int scoring = 1; scoring <= THallOfFameTable::ScoringCount; ++scoring)
            for (int level = 1; level <= THallOfFameTable::LevelCount; ++level)
                for (int rank = 1; rank <= THallOfFameTable::RankCount; ++rank)
                    if (!f(deck, scoring, level, rank))
                        return;
}

// The six settings in the order they are written.
QList<platform::IniFile::KeyValue> SettingsValues(const TGameSettings& s)
{
    const QString section = SettingsSectionName();
    // Booleans go out as "1" or "0", which ReadSettings takes back with ReadBool; the numbers are
    // written as they stand, with no range check here.
    return {{section, kScoring, QString::number(s.Scoring)},
            {section, kDeckSize, QString::number(s.Decks)},
            {section, kLevel, QString::number(s.Level)},
            {section, kPlaySounds, s.SoundsOn ? QStringLiteral("1") : QStringLiteral("0")},
            {section, kCardBack, QString::number(s.CardBack)},
            {section, kAnimateCards, s.AnimateCards ? QStringLiteral("1") : QStringLiteral("0")},
            {section, kForwardPort, s.ForwardPort ? QStringLiteral("1") : QStringLiteral("0")}};
}

// The hundred entries, table by table in canonical order, rank 1 to 5.
QList<platform::IniFile::KeyValue> HallOfFameValues(const THallOfFameTable& table)
{
    QList<platform::IniFile::KeyValue> values;
    values.reserve(THallOfFameTable::EntryCount);
    ForEachEntry([&](int deck, int scoring, int level, int rank) {
        // Each table is its own section named by TableTitle, with the rank as the key: rank 3 of a
        // table is key "3" under that table's title.
        values.append({TSettingsFile::TableTitle(deck, scoring, level), QString::number(rank),
                       TSettingsFile::EncodeEntry(table.At(deck, scoring, level, rank))});
        return true;
    });
    return values;
}

// The ten records, deck by deck, level by level.
QList<platform::IniFile::KeyValue> StatisticsValues(const TGameStatistics& statistics)
{
    const QString section = QString::fromLatin1(TSettingsFile::StatisticsSection);
    QList<platform::IniFile::KeyValue> values;
    // All records share one section and KeyName tells deck and level apart; Encode uses its
    // default layout, the same one ReadStatistics decodes with.
    for (int deck = 1; deck <= TGameStatistics::DeckCount; ++deck)
        for (int level = 1; level <= TGameStatistics::LevelCount; ++level)
            values.append({section, TGameStatistics::KeyName(deck, level),
                           TGameStatistics::Encode(statistics.At(deck, level))});
    return values;
}

// The two race tables, then the race statistics.
QList<platform::IniFile::KeyValue> RaceValues(const TNetRaceRecords& races)
{
    QList<platform::IniFile::KeyValue> values;
    // The race tables use the hall of fame's entry encoding, one section per deck size, also with
    // the rank as key.
    for (int deck = 1; deck <= TNetRaceRecords::DeckCount; ++deck)
        for (int rank = 1; rank <= TNetRaceRecords::RankCount; ++rank)
            values.append({TNetRaceRecords::TableTitle(deck), QString::number(rank),
                           TSettingsFile::EncodeEntry(races.At(deck, rank))});
    // The race statistics are encoded with the Race layout, and ReadRaceRecords decodes them with
    // the same layout; the two must stay alike.
    const QString section = QString::fromLatin1(TNetRaceRecords::StatisticsSection);
    for (int deck = 1; deck <= TNetRaceRecords::DeckCount; ++deck)
        values.append({section, TNetRaceRecords::StatisticsKey(deck),
                       TGameStatistics::Encode(races.Statistics(deck), TRecordLayout::Race)});
    return values;
}

// Stops at the first key that cannot be written.
bool WriteKeyByKey(const QString& path, const QList<platform::IniFile::KeyValue>& values)
{
    // Nothing here undoes the keys written before a failing one, so a failure can leave only some
    // of the values in the file.
    platform::IniFile ini(path);
    for (const platform::IniFile::KeyValue& value : values) {
        if (!ini.WriteString(value.section, value.key, value.value))
            return false;
    }
    return true;
}

} // namespace

// The file name is appended directly, so dataDir must end with a separator; absoluteFilePath fixes
// the path now, so a later change of the current folder does not move the file.
TSettingsFile::TSettingsFile(const QString& dataDir)
    : FFilePath(QFileInfo(dataDir + QString::fromLatin1(FileName)).absoluteFilePath())
{
}

TGameSettings TSettingsFile::ReadSettings() const
{
    platform::IniFile ini(FFilePath);
    ini.TakeSnapshot();
    const QString section = SettingsSectionName();
    // Any key missing from the file takes its value from this default-constructed TGameSettings.
    const TGameSettings defaults;
    TGameSettings s;
    s.Scoring = ini.ReadInteger(section, kScoring, defaults.Scoring);
    s.Decks = ini.ReadInteger(section, kDeckSize, defaults.Decks);
    s.Level = ini.ReadInteger(section, kLevel, defaults.Level);
    s.SoundsOn = ini.ReadBool(section, kPlaySounds, defaults.SoundsOn);
    s.CardBack = ini.ReadInteger(section, kCardBack, defaults.CardBack);
    s.AnimateCards = ini.ReadBool(section, kAnimateCards, defaults.AnimateCards);
    s.ForwardPort = ini.ReadBool(section, kForwardPort, defaults.ForwardPort);
    return s.Normalised();
}

void TSettingsFile::ReadHallOfFame(THallOfFameTable& table) const
{
    // A hundred keys: the file is read once, not once per key.
    platform::IniFile ini(FFilePath);
    ini.TakeSnapshot();
    // A missing key reads as "", which decodes to the empty entry.
    ForEachEntry([&](int deck, int scoring, int level, int rank) {
        table.At(deck, scoring, level, rank) =
            DecodeEntry(ini.ReadString(TableTitle(deck, scoring, level), QString::number(rank), QString()));
        return true;
    });
}

TGameStatistics TSettingsFile::ReadStatistics() const
{
    platform::IniFile ini(FFilePath);
    ini.TakeSnapshot();
    const QString section = QString::fromLatin1(StatisticsSection);
    TGameStatistics statistics;
    for (int deck = 1; deck <= TGameStatistics::DeckCount; ++deck)
        for (int level = 1; level <= TGameStatistics::LevelCount; ++level)
            statistics.At(deck, level) =
                TGameStatistics::Decode(ini.ReadString(section, TGameStatistics::KeyName(deck, level), QString()));
    return statistics;
}

TNetRaceRecords TSettingsFile::ReadRaceRecords() const
{
    platform::IniFile ini(FFilePath);
    ini.TakeSnapshot();
    TNetRaceRecords races;
    const QString section = QString::fromLatin1(TNetRaceRecords::StatisticsSection);
    // One pass per deck reads both its ranked table and its statistics; the order of reads does
    // not matter because they all come from the one snapshot.
    for (int deck = 1; deck <= TNetRaceRecords::DeckCount; ++deck) {
        for (int rank = 1; rank <= TNetRaceRecords::RankCount; ++rank)
            races.At(deck, rank) = DecodeEntry(ini.ReadString(TNetRaceRecords::TableTitle(deck), QString::number(rank), QString()));
        races.Statistics(deck) = TGameStatistics::Decode(ini.ReadString(section, TNetRaceRecords::StatisticsKey(deck), QString()),
                                                         TRecordLayout::Race);
    }
    return races;
}

bool TSettingsFile::ReportFailure(bool written) const
{
    // The path is shown with the platform's own separators; written is returned unchanged, so each
    // Write method hands the outcome straight to its caller after the message.
    if (!written)
        platform::MessageDlg(QCoreApplication::translate("TSettingsFile", "Unable to write to %1").arg(QDir::toNativeSeparators(FFilePath)),
                             platform::MsgType::Error, platform::MsgButtons::Ok);
    return written;
}

bool TSettingsFile::WriteSettings(const TGameSettings& settings)
{
    // Unlike WriteAll, these two go key by key through WriteKeyByKey and stop at the first key
    // that fails.
    return ReportFailure(WriteKeyByKey(FFilePath, SettingsValues(settings)));
}

bool TSettingsFile::WriteHallOfFame(const THallOfFameTable& table)
{
    return ReportFailure(WriteKeyByKey(FFilePath, HallOfFameValues(table)));
}

bool TSettingsFile::WriteAll(const TGameSettings& settings, const THallOfFameTable& table)
{
    // Key by key, each of the 105 writes would read, rewrite and replace the
    // whole file; as one batch the file is read and replaced once.
    QList<platform::IniFile::KeyValue> values = SettingsValues(settings);
    values += HallOfFameValues(table);
    // The three WriteAll overloads differ only in how many lists they join, and all keep the order
    // settings, hall of fame, statistics, races.
    return ReportFailure(platform::IniFile(FFilePath).WriteStrings(values));
}

bool TSettingsFile::WriteAll(const TGameSettings& settings, const THallOfFameTable& table,
                             const TGameStatistics& statistics)
{
    QList<platform::IniFile::KeyValue> values = SettingsValues(settings);
    values += HallOfFameValues(table);
    values += StatisticsValues(statistics);
    return ReportFailure(platform::IniFile(FFilePath).WriteStrings(values));
}

bool TSettingsFile::WriteAll(const TGameSettings& settings, const THallOfFameTable& table,
                             const TGameStatistics& statistics, const TNetRaceRecords& races)
{
    QList<platform::IniFile::KeyValue> values = SettingsValues(settings);
    values += HallOfFameValues(table);
    values += StatisticsValues(statistics);
    values += RaceValues(races);
    return ReportFailure(platform::IniFile(FFilePath).WriteStrings(values));
}

QString TSettingsFile::TableTitle(int deck, int scoring, int level)
{
    // Untranslated strings keep a table's section name the same whatever the player's language;
    // deck 2 with scoring 1 gives DeckScoringTitle + ScoringCount, and the level adds the string
    // at LevelSuffix + level - 1.
    return platform::LoadUntranslatedStr(platform::strings::DeckScoringTitle + (deck - 1) * THallOfFameTable::ScoringCount
                                         + (scoring - 1))
        + platform::LoadUntranslatedStr(platform::strings::LevelSuffix + (level - 1));
}

QString TSettingsFile::DisplayTitle(int deck, int scoring, int level)
{
    // The same titles through LoadStr, for showing to the player; they follow the language, so
    // they cannot serve as keys in the file.
    return platform::LoadStr(platform::strings::DeckScoringTitle + (deck - 1) * THallOfFameTable::ScoringCount + (scoring - 1))
        + platform::LoadStr(platform::strings::LevelSuffix + (level - 1));
}

QString TSettingsFile::EncodeEntry(const THallOfFameEntry& entry)
{
    // The name passes through StorableName before the separator and the score follows it;
    // DecodeEntry splits the value at the first separator it finds.
    return THallOfFameEntry::StorableName(entry.Name) + ScoreSeparator + QString::number(entry.Score);
}

THallOfFameEntry TSettingsFile::DecodeEntry(const QString& value)
{
    THallOfFameEntry entry;
    // Traces: "" from a missing key has no separator, so it is all number, parsing fails, and the
    // entry keeps its default name with score 0; "120" keeps the default name with score 120; a
    // name, the separator and "x" gives that name with score 0.
    const qsizetype p = value.indexOf(ScoreSeparator);
    const QString number = p < 0 ? value : value.mid(p + 1);
    if (p >= 0)
        entry.Name = THallOfFameEntry::StorableName(value.left(p));
    bool ok = false;
    // Spaces around the number are trimmed and base 10 is forced; text that fails to parse, or
    // overflows int, scores 0.
    const int score = number.trimmed().toInt(&ok, 10);
    entry.Score = ok ? score : 0;
    return entry;
}
