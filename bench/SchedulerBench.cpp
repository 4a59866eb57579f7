#include "engine/frame/FrameLoop.h"
#include "engine/tasks/Scheduler.h"

#include <benchmark/benchmark.h>

namespace partida {
namespace {

Task Forever() {
    for (;;)
        co_await Task::NextFrame();
}

// One frame with 10,000 live tasks that each resume once.
void ResumeTenThousandTasks(benchmark::State& state) {
    Scheduler scheduler;
    FrameLoop loop(scheduler);
    for (int i = 0; i < 10000; ++i)
        scheduler.Start(Forever());
    for (auto _ : state)
        loop.Step(FrameLoop::kFixedFrameSeconds);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(ResumeTenThousandTasks);

} // namespace
} // namespace partida
