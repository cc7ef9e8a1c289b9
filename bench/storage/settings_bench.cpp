/*
 * Times integer writes and reads through a settings store on top of a database file. Each
 * benchmark opens its own database in a temporary folder and skips with the open error if that
 * fails. The folder is declared first and the store last, so the store is destroyed first and the
 * folder last.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/storage/settings_store.h"
#include "engine/storage/storage_database.h"
#include "tests/support/temp_folder.h"

namespace {

// Each SetInt is one write-through transaction (WAL, synchronous=NORMAL). 10,000 calls per run.
void BM_SetInt10000(benchmark::State& state) {
    test::TempFolder dir;
    auto db = engine::StorageDatabase::Open(dir / "bench.db");
    if (!db) {
        state.SkipWithError(db.message().c_str());
        return;
    }
    engine::SettingsStore store(*db);
    const std::string keys[] = {"CurLevel", "CurGem", "CurCoin", "Sound"};
    int value = 0;
    for (auto _ : state) {
        // i & 3 cycles through the four keys, and the growing value makes each write differ from
        // the one before.
        for (int i = 0; i < 10000; ++i) benchmark::DoNotOptimize(store.SetInt(keys[i & 3], ++value));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SetInt10000)->Unit(benchmark::kMillisecond);

void BM_GetInt(benchmark::State& state) {
    test::TempFolder dir;
    auto db = engine::StorageDatabase::Open(dir / "bench.db");
    if (!db) {
        state.SkipWithError(db.message().c_str());
        return;
    }
    engine::SettingsStore store(*db);
    // Stored once up front so that the timed reads look up a key that exists.
    static_cast<void>(store.SetInt("CurLevel", 3));
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("CurLevel"));
}
BENCHMARK(BM_GetInt);

}  // namespace
