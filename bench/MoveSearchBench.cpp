// Move searches per second on a full 9 x 9 board of five colours, headless. The hint, the
// stalemate check of every idle frame and the playtest bot all run them:
// - PlainSearch: the first possible swap on a dealt board (the first deal, the bot);
// - StalemateCheck: the idle frame's test, run as the game runs it (specials side by side, a
//   colour bomb with a partner, then the plain search);
// - HintChain: every search the hint may try, one after the other;
// - NoMoveBoard: the plain search over a board that has no move, so every cell is tried.
// Run: build/bench/bonbon_bench --benchmark_filter=MoveSearch --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include "BenchLevel.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/MoveSearch.h"
#include "board/RemoveControlle.h"

namespace bonbon {
namespace {

template <class Search>
void RunSearches(benchmark::State& state, bench::BenchBoard& board, Search search) {
    if (!board.error.empty()) {
        state.SkipWithError(board.error.c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(search());
    state.counters["searches_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

std::string NineByNine() {
    return bench::NineByNineFiveColours(20).dump();
}

void BM_MoveSearch_PlainSearch(benchmark::State& state) {
    bench::BenchBoard board(NineByNine());
    RunSearches(state, board, [] { return CheckStalemate(); });
}
BENCHMARK(BM_MoveSearch_PlainSearch);

void BM_MoveSearch_StalemateCheck(benchmark::State& state) {
    bench::BenchBoard board(NineByNine());
    RunSearches(state, board, [] {
        if (auto pair = CheckStalemateTipSkillToSkill_Precedence()) return pair;
        if (auto bomb = CheckSkillForCai()) return bomb;
        return CheckStalemate();
    });
}
BENCHMARK(BM_MoveSearch_StalemateCheck);

void BM_MoveSearch_HintChain(benchmark::State& state) {
    bench::BenchBoard board(NineByNine());
    RunSearches(state, board, [] {
        int found = 0;
        found += CheckStalemateTipSkillToSkill_Precedence().has_value();
        found += CheckSkillForCai().has_value();
        found += CheckStalemateTipReleaseSkill_Precedence().has_value();
        found += CheckStalemateTipCreateSkill_Precedence().has_value();
        found += CheckStalemate(true, false, false).has_value();
        found += CheckStalemate(false, false, true).has_value();
        found += CheckStalemate(false, true, false).has_value();
        found += CheckStalemate().has_value();
        return found;
    });
}
BENCHMARK(BM_MoveSearch_HintChain);

void BM_MoveSearch_NoMoveBoard(benchmark::State& state) {
    bench::BenchBoard board(NineByNine());
    // Colour (c + 3r) mod 5: no two cells a pattern compares share a colour.
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            CandyObj* piece = CandySpawner::spawn->PieceAt(r, c);
            if (piece == nullptr) continue;
            const int colour = (c + 3 * r) % 5 + 1;
            piece->candy.CandyType = colour;
            piece->candy.Key = ColourLetter(colour);
        }
    }
    if (CheckStalemate()) state.SkipWithError("the board still has a move");
    RunSearches(state, board, [] { return CheckStalemate(); });
}
BENCHMARK(BM_MoveSearch_NoMoveBoard);

}  // namespace
}  // namespace bonbon
