// States per second of the solver on a 34 x 18 maze whose optimum is 40 moves.
#include <benchmark/benchmark.h>

#include <string_view>

#include "board/level_loader.h"
#include "runtime/embedded_file.h"
#include "tools/solver/solver.h"

extern const quillop::EmbeddedFile quillop_bench_levels[];

namespace {

board::Board maze() {
    const quillop::EmbeddedFile& f = quillop_bench_levels[0];
    board::DefinitionError error;
    auto def = board::LevelDefinition::parse(std::string_view(f.data, f.size), f.path, &error);
    board::Board b;
    // A level that fails to parse or load aborts the run, so an empty board is never timed.
    if (!def || !board::loadLevel(b, *def, {}, &error)) std::abort();
    return b;
}

void solveMaze(benchmark::State& state) {
    // Loaded once, ahead of the timed loop, so parsing stays out of the measurement.
    const board::Board b = maze();
    solver::SolveOptions options;
    // The benchmark argument is the thread count; 0 lets solve() choose from the hardware.
    options.threads = static_cast<unsigned>(state.range(0));
    std::size_t states = 0;
    int moves = 0;
    for (auto _ : state) {
        const solver::SolveResult r = solver::solve(b, options);
        // Summed over the iterations because kIsRate divides the total by the elapsed time.
        states += r.statesExplored;
        moves = r.moves;
        benchmark::DoNotOptimize(r);
    }
    state.counters["states_per_second"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    state.counters["moves"] = moves;
}

}  // namespace

// 1 thread, then one per hardware thread.
BENCHMARK(solveMaze)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
