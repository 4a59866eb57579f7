/*
 * Runs the game in a window until the loop returns, then gives the exit code. Run takes most
 * services from a headless platform, puts SDL's device and audio in place of its own, opens the
 * window, builds one scene and hands it to DesktopLoop. SceneGame is the link between the two:
 * window events become calls on the scene's input router, and each loop step becomes a FrameLoop
 * step. The order of the locals in Run matters, because C++ destroys them in reverse: the services
 * are declared first and so outlive the window and the scene.
 */
#include "app/DesktopProgram.h"

#include "backends/sdl/DesktopLoop.h"
#include "backends/sdl/DesktopWindow.h"
#include "backends/sdl/SdlDevice.h"
#include "backends/sdl/SdlMixerAudio.h"
#include "backends/sdl/SdlTextMeasurer.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/desktop/CurlRemoteConfig.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Scene.h"
#include "game/startup/GameScene.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace partida {

namespace {

// Reads the form that Run writes on closing, such as "450x800", with the same limits as --window:
// 90x160 up to 16384 each way. Text without an "x", a part that is no number or a size outside the
// limits gives a default Size, which the caller tells apart by its width.
DesktopWindow::Size ParseSize(const std::string& text) {
    DesktopWindow::Size size;
    const auto cross = text.find('x');
    if (cross == std::string::npos) return {};
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (std::from_chars(begin, begin + cross, size.width).ec != std::errc() ||
        std::from_chars(begin + cross + 1, end, size.height).ec != std::errc()) {
        return {};
    }
    if (size.width < 90 || size.height < 160 || size.width > 16384 || size.height > 16384)
        return {};
    return size;
}

// The scene as the loop sees it.
class SceneGame final : public DesktopLoop::Game {
  public:
    // Keeps references only, so the scene, the frame loop and the device must outlive this object.
    SceneGame(Scene& scene, FrameLoop& frames, SdlDevice& device)
        : scene_(scene), frames_(frames), device_(device) {}

    // Pointer and wheel events carry a position; text and keys go to the router without one. A
    // wheel turn becomes a purely vertical scroll, with 0 for the horizontal part.
    void Input(const DesktopEvent& event) override {
        InputRouter& input = scene_.Input();
        const Vec2 at{event.x, event.y};
        switch (event.kind) {
        case DesktopEvent::Kind::PointerDown:
            input.PointerDown(at);
            break;
        case DesktopEvent::Kind::PointerMove:
            input.PointerMove(at);
            break;
        case DesktopEvent::Kind::PointerUp:
            input.PointerUp(at);
            break;
        case DesktopEvent::Kind::Wheel:
            input.Wheel(at, Vec2{0.0f, event.wheel});
            break;
        case DesktopEvent::Kind::Text:
            input.Text(event.text);
            break;
        case DesktopEvent::Kind::Back:
            input.KeyPress(Key::Back);
            break;
        case DesktopEvent::Kind::Confirm:
            input.KeyPress(Key::Enter);
            break;
        case DesktopEvent::Kind::Erase:
            input.KeyPress(Key::Backspace);
            break;
        default:
            // The input method shows its own composition; only committed text counts.
            break;
        }
    }
    void Step(float deltaSeconds, int pixelWidth, int pixelHeight) override {
        // The scene and the device get the window's current pixel size before the frame runs, so a
        // resize takes effect in this frame and not in the next.
        scene_.SetScreenSize(Vec2{static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)});
        device_.SetWindowSize(pixelWidth, pixelHeight);
        frames_.Step(deltaSeconds);
    }
    const DrawList& Frame() const override { return scene_.Draws(); }
    bool Moving() const override { return scene_.IsMoving(); }
    // Gives nullopt when no component has the focus, otherwise the bounds of the focused
    // component's element on the canvas.
    std::optional<Rect> FocusedField() const override {
        const Component* field = scene_.Input().Focused();
        if (!field) return std::nullopt;
        return field->GetElement().Transform().CanvasBounds(DrawList::kCanvasHeight);
    }

  private:
    Scene& scene_;
    FrameLoop& frames_;
    SdlDevice& device_;
};

} // namespace

int DesktopProgram::Run(const std::filesystem::path& programPath) {
    HeadlessPlatform::Options settings = options_.PlatformOptions(programPath);
    // Has to be set before the settings are moved into the platform on the next line.
    settings.pacing = CompletionQueue::Pacing::RealTime;
    HeadlessPlatform base(std::move(settings));
    SdlDevice device(PARTIDA_VERSION, options_.safeArea);
    SdlMixerAudio audio(base.Resources().Root() / "Sounds");
    // Takes each service from base except the device and the audio, which are the SDL ones made
    // just above.
    Platform platform(Platform::Parts{base.Logs(), base.Prefs(), base.Resources(), base.Rng(),
                                      base.Analytics(), base.Get().App(), base.Config(), device,
                                      base.Frames(), audio});
    const Platform::Scope scope(platform);

    DesktopWindow::Options window;
    // A size from the command line goes first, then the one kept from the last run. If neither is
    // there, window.size keeps its default. Testing the width alone is enough, since Parse sets
    // width and height together.
    if (options_.windowWidth > 0) {
        window.size = {options_.windowWidth, options_.windowHeight};
    } else if (const auto kept = ParseSize(base.Prefs().GetString(kWindowSizeKey));
               kept.width > 0) {
        window.size = kept;
    }
    window.fullScreen = options_.fullScreen;
    auto desktop = DesktopWindow::Open(window);
    if (!desktop) {
        std::fputs("partida: no display to open a window on; run it with --headless "
                   "(see --help)\n",
                   stderr);
        return 1;
    }

    // The game's scene, or a scene of one layout to look at (the demo, a screen).
    const auto measurer = SdlTextMeasurer::Create();
    std::unique_ptr<GameScene> gameScene;
    ComponentRegistry registry;
    std::unique_ptr<Scene> layoutScene;
    if (options_.layout) {
        // The registry must know the game's components before LoadLayout builds a layout from
        // them. GameScene needs no such step here.
        GameScene::RegisterComponents(registry);
        layoutScene = std::make_unique<Scene>(base.Frames(), registry, base.Resources());
        if (!layoutScene->LoadLayout(*options_.layout, layoutScene->Root())) return 1;
    } else {
        gameScene = std::make_unique<GameScene>(base.Frames(), base.Resources());
    }
    // Just one of the two scenes exists, and from here on both cases share the same code.
    Scene& scene = layoutScene ? *layoutScene : gameScene->Get();
    scene.SetMeasurer(measurer.get());
    SceneGame game(scene, base.Frames(), device);
    DesktopLoop::Options loopOptions;
    loopOptions.frameStats = options_.frameStats;
    loopOptions.startedAt = startedAt_;
    DesktopLoop(*desktop, game, loopOptions).Run();

    // A durable write waits for the disk, so closing writes only a size that changed.
    const auto size = desktop->WindowSize();
    // The text must stay in the form ParseSize reads, or the next run would not find its size. The
    // early returns above skip this step and leave the kept size as it was.
    const std::string kept = std::to_string(size.width) + "x" + std::to_string(size.height);
    if (base.Prefs().GetString(kWindowSizeKey) != kept)
        base.Prefs().SetString(kWindowSizeKey, kept);
    return 0;
}

} // namespace partida
