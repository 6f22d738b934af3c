/*
 * Turns a week's results into ranked records, with one pass over the results and one over the
 * accounts. The best five rounds make a game's score, the two scores add up to the dual one, and
 * ranking comes last because it compares finished sums. The ranking lists hold pointers into the
 * map, so no record may be added or erased while they are in use.
 */
#include "server/lobby/league_table.h"

#include <algorithm>
#include <functional>

#include "server/texts.h"

namespace ludo::server {
namespace {

constexpr int CountedGames = 5;
constexpr int UnitsPerPoint = 6;
/// By place; a forfeit is place 0.
constexpr std::array PlacePoints = {0, 10, 6, 3, 1};

// Equal rounds go by the lower match id. Places 1, 1, 2, 3, 4 and a forfeit give 60, 60, 36, 18, 6
// and 0 units; the first five sum to 180, which is 30 points. With fewer than five finished rounds
// a forfeit is counted too, for nothing.
void CountBest(LeagueScore& score) {
    std::vector<LeagueScore::Round*> best;
    for (LeagueScore::Round& round : score.rounds) best.push_back(&round);
    std::ranges::sort(best, {}, [](const LeagueScore::Round* round) { return std::pair(-round->units, round->match); });
    best.resize(std::min<std::size_t>(best.size(), CountedGames));
    for (LeagueScore::Round* round : best) {
        round->counted = true;
        score.units += round->units;
    }
}

void Rank(std::vector<LeagueScore*>& scores) {
    std::ranges::sort(scores, std::greater{}, &LeagueScore::units);
    for (int i = 0; i < std::ssize(scores); ++i) {
        // Units of 180, 120, 120 and 60 get the ranks 1, 2, 2 and 4.
        scores[i]->rank = i > 0 && scores[i]->units == scores[i - 1]->units ? scores[i - 1]->rank : i + 1;
    }
}

bool IsComplete(const LeagueScore& score) {
    return score.played >= CountedGames;
}

}  // namespace

std::vector<std::string_view> LeagueRecord::Honours() const {
    std::vector<std::string_view> honours;
    if (IsComplete(In(GameKind::Classic))) honours.push_back(Texts::ClassicHonour);
    if (IsComplete(In(GameKind::India))) honours.push_back(Texts::IndiaHonour);
    if (dual.rank > 0) honours.push_back(Texts::DualHonour);
    return honours;
}

std::map<int, LeagueRecord> TallyLeague(std::span<const Ledger::LeagueResult> results) {
    std::map<int, LeagueRecord> records;
    for (const Ledger::LeagueResult& result : results) {
        LeagueScore& score = records[result.account].games[static_cast<int>(result.kind)];
        score.rounds.push_back({result.match, result.place, PlacePoints[result.place] * UnitsPerPoint});
        score.played += result.place > 0;
    }

    std::array<std::vector<LeagueScore*>, 2> columns;
    std::vector<LeagueScore*> combined;
    for (auto& [account, record] : records) {
        for (std::size_t game = 0; game < columns.size(); ++game) {
            LeagueScore& score = record.games[game];
            CountBest(score);
            record.dual.played += score.played;
            record.dual.units += score.units;
            // A game without rounds stays at rank 0, while one with nothing but forfeits is
            // ranked.
            if (!score.rounds.empty()) columns[game].push_back(&score);
        }
        if (std::ranges::all_of(record.games, IsComplete)) combined.push_back(&record.dual);
    }
    std::ranges::for_each(columns, Rank);
    Rank(combined);
    return records;
}

}  // namespace ludo::server
