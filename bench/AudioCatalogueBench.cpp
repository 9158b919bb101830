// Every clip of the game is synthesized at start-up; this keeps that well under 100 ms.
#include <benchmark/benchmark.h>

#include "Scripts/Common/Data/AudioFile.h"

static void BM_LoadAudioCatalogues(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadAudioCatalogues(GRIDCHARGE_DATA_DIR));
}
BENCHMARK(BM_LoadAudioCatalogues)->Unit(benchmark::kMillisecond);
