/*
 * Times FindLinkablePair on a full board where it finds no pair, so that no hit can end the search
 * early. MeasureDeadEnd builds the board once, outside the timed loop, and registers the search as
 * a single benchmark. RowReporter replaces the library's own report with one row of the table.
 */
#include <algorithm>
#include <random>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Measurements.h"
#include "Table.h"
#include "board/rules/Link.h"

namespace kestrine::bench {
namespace {

constexpr int kRows = 12;
constexpr int kColumns = 8;
constexpr int kPictures = 24;

/// A full board inside its empty ring, shuffled until no pair links.
BoardGrid DeadEnd() {
  std::vector<int> pictures(kRows * kColumns);
  // With 96 cells and 24 pictures each picture lands on four cards: picture 0 on indices 0, 24, 48
  // and 72.
  for (size_t i = 0; i < pictures.size(); ++i) pictures[i] = int(i % kPictures);
  BoardGrid grid(kRows + 2, kColumns + 2);
  // Left at its default seed, so every run shuffles through the same sequence and times the same
  // board.
  std::mt19937 random;
  do {
    std::ranges::shuffle(pictures, random);
    for (int i = 0; i < kRows * kColumns; ++i) {
      // The 1 added to each coordinate skips the ring: index 13 goes to row 2, column 6.
      grid[{1 + i / kColumns, 1 + i % kColumns}] = {GEnum_CardBg::Normal, GEnum_Card::Normal, pictures[i]};
    }
  } while (FindLinkablePair(grid));
  return grid;
}

struct RowReporter : benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    AtMost("dead-end search, full 8 x 12 board", runs.at(0).GetAdjustedRealTime(), 30, "us",
           fmt::format("{} pictures", kPictures));
  }
};

}  // namespace

void MeasureDeadEnd() {
  const auto search = [grid = DeadEnd()](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FindLinkablePair(grid));
  };
  benchmark::RegisterBenchmark("DeadEnd", search)->Unit(benchmark::kMicrosecond);
  RowReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter, "DeadEnd");
}

}  // namespace kestrine::bench
