#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// Times a window's opening and its floor alternately, so the ratio is not skewed by the
// machine's load, and reports both in milliseconds ("dialog_ms", "floor_ms") and the ratio.
// Each function opens its window once and returns the milliseconds it took.
inline void openAgainstFloor(benchmark::State& state, const std::function<double()>& openDialog,
                             const std::function<double()>& openFloor)
{
    double dialogMs = 0;
    double floorMs = 0;
    for (auto _ : state) {
        const double d = openDialog();
        const double f = openFloor();
        dialogMs += d;
        floorMs += f;
        state.SetIterationTime((d + f) / 1000.0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["dialog_ms"] = dialogMs / n;
    state.counters["floor_ms"] = floorMs / n;
    state.counters["ratio"] = floorMs > 0 ? dialogMs / floorMs : 0;
}
