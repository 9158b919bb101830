// The shipped data is read and checked at every start-up; this keeps an eye on how long it takes.
#include <benchmark/benchmark.h>

#include "Scripts/Common/Data/GameData.h"

static void LoadShippedGameData(benchmark::State& state) {
    for (auto _ : state) {
        GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
        benchmark::DoNotOptimize(data.levelContainerSO.levelInfos.size());
    }
}
BENCHMARK(LoadShippedGameData)->Unit(benchmark::kMillisecond);
