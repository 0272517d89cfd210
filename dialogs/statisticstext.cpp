/*
 * Builds the text lines of the statistics window from TGameStatistics and TNetRaceRecords.
 * Headings and level names are held untranslated as QT_TRANSLATE_NOOP strings and translated
 * through Tr whenever the lines are built, so the current language applies. StatisticsLines and
 * RaceStatisticsLines gather each table as rows of cells, formatting each value through the small
 * text helpers, which show "-" where there is nothing to show. They then hand the rows to Columns,
 * which pads them into aligned lines.
 */
#include "dialogs/statisticstext.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

// Must match the context given to every QT_TRANSLATE_NOOP below, or Tr finds no translation for
// those strings.
const char* const Context = "StatisticsText";

QString Tr(const char* Text)
{
    return QCoreApplication::translate(Context, Text);
}

// Indexed from 0, hardest first: LevelName takes a 0-based level, while StatisticsLines counts
// levels from 1 and subtracts 1.
const char* const LevelNames[TGameStatistics::LevelCount] = {
    QT_TRANSLATE_NOOP("StatisticsText", "Unbeatable"), QT_TRANSLATE_NOOP("StatisticsText", "Very Hard"),
    QT_TRANSLATE_NOOP("StatisticsText", "Hard"), QT_TRANSLATE_NOOP("StatisticsText", "Not Bad"),
    QT_TRANSLATE_NOOP("StatisticsText", "Easy")};

// The headings; the best scores' columns are named by scoring style.
const char* const SingleDeck = QT_TRANSLATE_NOOP("StatisticsText", "Single Deck");
const char* const DoubleDeck = QT_TRANSLATE_NOOP("StatisticsText", "Double Deck");
const char* const LevelHeading = QT_TRANSLATE_NOOP("StatisticsText", "Level");
const char* const PlayedHeading = QT_TRANSLATE_NOOP("StatisticsText", "Played");
const char* const WonHeading = QT_TRANSLATE_NOOP("StatisticsText", "Won");
const char* const LostHeading = QT_TRANSLATE_NOOP("StatisticsText", "Lost");
const char* const TiedHeading = QT_TRANSLATE_NOOP("StatisticsText", "Tied");
const char* const WinRateHeading = QT_TRANSLATE_NOOP("StatisticsText", "Win rate");
const char* const StreakHeading = QT_TRANSLATE_NOOP("StatisticsText", "Streak");
const char* const LongestHeading = QT_TRANSLATE_NOOP("StatisticsText", "Longest");
const char* const FastestHeading = QT_TRANSLATE_NOOP("StatisticsText", "Fastest");
const char* const NormalHeading = QT_TRANSLATE_NOOP("StatisticsText", "Normal");
const char* const LasVegasHeading = QT_TRANSLATE_NOOP("StatisticsText", "Las Vegas");
const char* const DealsTitle = QT_TRANSLATE_NOOP("StatisticsText", "Deals");
const char* const RecordsTitle = QT_TRANSLATE_NOOP("StatisticsText", "Streaks, Fastest Win and Best Scores");
const char* const RacesTitle = QT_TRANSLATE_NOOP("StatisticsText", "Races");
const char* const DeckHeading = QT_TRANSLATE_NOOP("StatisticsText", "Deck");
const char* const BestHeading = QT_TRANSLATE_NOOP("StatisticsText", "Best");

// Shown for no rate, no fastest win and no best score.
const QString None = QStringLiteral("-");

// A table of text cells: the first column left-aligned, the others right-
// aligned, each as wide as its widest cell, two spaces apart.
QStringList Columns(const std::vector<QStringList>& Rows)
{
    // Widths only grow, so a row shorter than the others simply has fewer cells and leaves the
    // remaining columns' widths alone.
    std::vector<qsizetype> Widths;
    for (const QStringList& Row : Rows) {
        Widths.resize(std::max<std::size_t>(Widths.size(), static_cast<std::size_t>(Row.size())), 0);
        for (qsizetype I = 0; I < Row.size(); ++I)
            Widths[static_cast<std::size_t>(I)] = std::max(Widths[static_cast<std::size_t>(I)], Row[I].size());
    }
    QStringList Lines;
    for (const QStringList& Row : Rows) {
        QString Line;
        for (qsizetype I = 0; I < Row.size(); ++I) {
            const int Width = static_cast<int>(Widths[static_cast<std::size_t>(I)]);
            // With rows {"Level","Played"} and {"Easy","12"} the widths are 5 and 6, so the second
            // line is "Easy ", two spaces, then "    12"; widths count QString units, so columns
            // line up where each unit takes one fixed-pitch cell.
            Line += I == 0 ? Row[I].leftJustified(Width) : QStringLiteral("  ") + Row[I].rightJustified(Width);
        }
        Lines << Line;
    }
    return Lines;
}

QString CountText(std::int32_t Count)
{
    return QString::number(Count);
}

QString RateText(const TStatisticsRecord& R)
{
    // No deals give "-" in place of a rate; otherwise one decimal in the user's locale, so 37.5
    // shows as "37.5%" where the point is the decimal separator.
    if (R.Played == 0)
        return None;
    return QLocale().toString(R.WinRate(), 'f', 1) + QLatin1Char('%');
}

QString BestText(const std::optional<std::int32_t>& Best)
{
    return Best ? QString::number(*Best) : None;
}

} // namespace

QString LevelName(int Level)
{
    // The clamp turns any int into a valid index, and the name is translated on each call.
    return Tr(LevelNames[std::clamp(Level, 0, TGameStatistics::LevelCount - 1)]);
}

QString DurationText(std::int64_t Milliseconds)
{
    if (Milliseconds <= 0)
        return None;
    // Tenths are cut, not rounded: 999 ms gives "0:00.9", and 83,456 ms gives 834 tenths and 83
    // seconds, so "1:23.4".
    const std::int64_t Tenths = Milliseconds / 100;
    const std::int64_t Seconds = Tenths / 10;
    // From 3600 seconds the tenths are dropped and minutes padded: 3,725,000 ms gives 3725
    // seconds, so "1:02:05".
    if (Seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(Seconds / 3600)
            .arg(Seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(Seconds % 60, 2, 10, QLatin1Char('0'));
    // Minutes are not padded here, and the decimal point comes from the user's locale, so it may
    // be a comma.
    return QStringLiteral("%1:%2%3%4")
        .arg(Seconds / 60)
        .arg(Seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(QLocale().decimalPoint())
        .arg(Tenths % 10);
}

QStringList StatisticsLines(const TGameStatistics& Statistics)
{
    // Translated on each call, like every heading, so a change of language shows the next time the
    // lines are built.
    const QString DeckTitles[TGameStatistics::DeckCount] = {Tr(SingleDeck), Tr(DoubleDeck)};
    QStringList Lines;
    for (int Deck = 1; Deck <= TGameStatistics::DeckCount; ++Deck) {
        std::vector<QStringList> Deals{{Tr(LevelHeading), Tr(PlayedHeading), Tr(WonHeading), Tr(LostHeading), Tr(WinRateHeading)}};
        std::vector<QStringList> Records{
            {Tr(LevelHeading), Tr(StreakHeading), Tr(LongestHeading), Tr(FastestHeading), Tr(NormalHeading), Tr(LasVegasHeading)}};
        for (int Level = 1; Level <= TGameStatistics::LevelCount; ++Level) {
            const TStatisticsRecord& R = Statistics.At(Deck, Level);
            const QString Name = Tr(LevelNames[Level - 1]);
            // Lost comes from the record's own Lost(), not from a stored count.
            Deals.push_back({Name, CountText(R.Played), CountText(R.Won), CountText(R.Lost()), RateText(R)});
            // BestScore[0] fills the Normal column and BestScore[1] the Las Vegas one, following
            // the heading order above.
            Records.push_back({Name, CountText(R.Streak), CountText(R.LongestStreak), DurationText(R.FastestWinMs),
                               BestText(R.BestScore[0]), BestText(R.BestScore[1])});
        }
        // Each deck adds a title line, its aligned table and a blank line, twice over; each table
        // is aligned on its own, so column widths can differ between tables.
        Lines << DeckTitles[Deck - 1] + QStringLiteral(" - ") + Tr(DealsTitle) << Columns(Deals) << QString()
              << DeckTitles[Deck - 1] + QStringLiteral(" - ") + Tr(RecordsTitle)
              << Columns(Records) << QString();
    }
    return Lines;
}

QStringList RaceStatisticsLines(const TNetRaceRecords& Races)
{
    const QString DeckTitles[TNetRaceRecords::DeckCount] = {Tr(SingleDeck), Tr(DoubleDeck)};
    // Only a race between two people can end in a tie.
    std::vector<QStringList> Deals{
        {Tr(DeckHeading), Tr(PlayedHeading), Tr(WonHeading), Tr(LostHeading), Tr(TiedHeading), Tr(WinRateHeading)}};
    std::vector<QStringList> Records{
        {Tr(DeckHeading), Tr(StreakHeading), Tr(LongestHeading), Tr(FastestHeading), Tr(BestHeading)}};
    for (int Deck = 1; Deck <= TNetRaceRecords::DeckCount; ++Deck) {
        // One row per deck size rather than per level, and only BestScore[0] is shown.
        const TStatisticsRecord& R = Races.Statistics(Deck);
        const QString& Name = DeckTitles[Deck - 1];
        Deals.push_back({Name, CountText(R.Played), CountText(R.Won), CountText(R.Lost()), CountText(R.Tied),
                         RateText(R)});
        Records.push_back({Name, CountText(R.Streak), CountText(R.LongestStreak), DurationText(R.FastestWinMs),
                           BestText(R.BestScore[0])});
    }
    QStringList Lines;
    // The races' two tables are aligned separately from each other, each followed by a blank line.
    Lines << Tr(RacesTitle) + QStringLiteral(" - ") + Tr(DealsTitle) << Columns(Deals) << QString()
          << Tr(RacesTitle) + QStringLiteral(" - ") + Tr(RecordsTitle) << Columns(Records) << QString();
    return Lines;
}
