#include "AllocationCount.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/layout/HorizontalLayoutGroup.h"
#include "engine/layout/VerticalLayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/EngineComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/UiComponents.h"

#include <benchmark/benchmark.h>

namespace partida {
namespace {

// A scene on a headless platform for the benchmarks below.
struct Stage {
    explicit Stage(const char* resources)
        : registry(Components()), platform(HeadlessPlatform::Options::WithResources(resources)),
          scene(platform.Frames(), registry, platform.Resources()),
          driver(scene, platform.Frames()) {}

    static ComponentRegistry Components() {
        ComponentRegistry components;
        EngineComponents::Register(components);
        UiComponents::Register(components);
        return components;
    }

    void Frame() { platform.Frames().Step(FrameLoop::kFixedFrameSeconds); }
    // Heap allocations per frame over `frames` frames.
    double AllocationsPerFrame(int frames) {
        const std::size_t before = AllocationCount::Now();
        for (int i = 0; i < frames; ++i)
            Frame();
        return static_cast<double>(AllocationCount::Now() - before) / frames;
    }

    ComponentRegistry registry;
    HeadlessPlatform platform;
    Scene scene;
    SceneDriver driver;
};

// 100 rows in a vertical list, each a picture strip of nine images and labels: 1,001 elements.
void BuildThousandElements(Scene& scene) {
    Element& list = scene.CreateElement("List", scene.Root());
    list.Transform().sizeDelta = {1000, 0};
    list.AddComponent<VerticalLayoutGroup>().SetFitContent(true);
    for (int row = 0; row < 100; ++row) {
        Element& strip = scene.CreateElement("Row", list);
        strip.Transform().sizeDelta = {1000, 18};
        strip.AddComponent<Image>();
        strip.AddComponent<HorizontalLayoutGroup>().SetSpacing(4);
        for (int item = 0; item < 9; ++item) {
            Element& cell = scene.CreateElement("Cell", strip);
            cell.Transform().sizeDelta = {100, 18};
            if (item % 2 == 0) {
                cell.AddComponent<Image>().SetColor({0.2f, 0.4f, 0.8f, 1.0f});
            } else {
                cell.AddComponent<Label>().SetText("cell " + std::to_string(row * 9 + item));
            }
        }
    }
}

// One whole frame (input, per-frame steps, tasks, animation, layout, draw list) of a scene
// of 1,001 elements where nothing moves.
void StaticSceneFrame(benchmark::State& state) {
    Stage stage(PARTIDA_SOURCE_DIR "/resources");
    BuildThousandElements(stage.scene);
    stage.AllocationsPerFrame(10);
    const double allocations = stage.AllocationsPerFrame(100);
    for (auto _ : state)
        stage.Frame();
    state.counters["elements"] = 1001;
    state.counters["draw_commands"] = static_cast<double>(stage.scene.Draws().Commands().size());
    state.counters["allocs_per_frame"] = allocations;
}
BENCHMARK(StaticSceneFrame);

// The layout pass alone over the same scene.
void StaticSceneLayout(benchmark::State& state) {
    Stage stage(PARTIDA_SOURCE_DIR "/resources");
    BuildThousandElements(stage.scene);
    stage.Frame();
    for (auto _ : state)
        stage.scene.ForceLayout();
}
BENCHMARK(StaticSceneLayout);

// Frames while a carousel settles on the next page after a drag: the per-frame cost of a
// running movement, and its allocations (the movement's own task is made when it starts).
void CarouselMovementFrame(benchmark::State& state) {
    Stage stage(PARTIDA_SOURCE_DIR "/tests/fixtures/layouts");
    stage.scene.LoadLayout("Carousel", stage.scene.Root());
    stage.Frame();
    double allocations = 0.0;
    int movements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stage.driver.Drag("Intro/Panel/Page" + std::to_string(movements % 3 + 1), -400.0f, 0.0f, 4);
        state.ResumeTiming();
        // The release frame started the 0.5 s movement; about 29 frames of it remain.
        allocations += stage.AllocationsPerFrame(29);
        state.PauseTiming();
        stage.AllocationsPerFrame(4);
        if (++movements % 3 == 0) stage.driver.Click("Intro/Dots/DotTemplate");
        stage.AllocationsPerFrame(40);
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = allocations / static_cast<double>(movements);
    state.SetItemsProcessed(state.iterations() * 29);
}
BENCHMARK(CarouselMovementFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace partida
