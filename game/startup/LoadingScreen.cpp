/*
 * Runs the start-up as cooperating tasks and fades the overlay. InitializeGame starts the
 * analytics, data and services tasks and waits for the five flags they set; then it opens the
 * first screen through NavigationController and lets WaitHide fade the overlay out. Show and Hide
 * start the same kind of fades on request, without looking at those flags. The flags are plain
 * members set by the tasks, while the services' completion reports through atomics of its own.
 */
#include "game/startup/LoadingScreen.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/frame/FrameLoop.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AppServices.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "game/model/Avatar.h"
#include "game/model/Level.h"
#include "game/model/Player.h"
#include "game/startup/GameState.h"
#include "game/startup/NavigationController.h"

#include <algorithm>
#include <sstream>

namespace partida {

Ref<LoadingScreen>& LoadingScreen::instance_ = GameState::Shared().loadingScreen;

namespace {

float FrameTime() {
    return Platform::Current().Frames().DeltaTime();
}

std::string Seconds(float seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

} // namespace

void LoadingScreen::Describe(TypeBuilder<LoadingScreen>& type) {
    type.Field("canvasGroup", &LoadingScreen::canvasGroup)
        .Field("filledImage", &LoadingScreen::filledImage)
        .Operation("Show", &LoadingScreen::Show)
        .Operation("Hide", &LoadingScreen::Hide);
}

void LoadingScreen::OnCreate() {
    // A second instance removes its own element and leaves the registered one in place. The
    // reference lives in GameState, so a Reset frees the slot for the next scene.
    if (instance_) {
        GetElement().Destroy();
        return;
    }
    instance_ = this;
}

void LoadingScreen::OnFirstFrame() {
    StartTask(InitializeGame());
}

bool LoadingScreen::OnBack() {
    // Tied to input blocking rather than to opacity, so the back control stays used up until the
    // fade out has ended.
    return canvasGroup && canvasGroup->BlocksInput();
}

void LoadingScreen::Show() {
    StartTask(FadeInBackground());
}

void LoadingScreen::Hide() {
    StartTask(WaitHide());
}

Task LoadingScreen::InitializeGame() {
    StartTask(InitializeAnalytics());
    StartTask(InitializeGameData());
    StartTask(InitializeServices());
    co_await Task::Until([this] {
        return avatarsLoaded && playersLoaded && levelsLoaded && analyticsInitialized &&
               servicesInitialized;
    });
    if (NavigationController* navigation = NavigationController::Instance()) {
        navigation->StartGame();
    } else {
        Log::Error("No NavigationController is registered; no screen opens.");
    }
    gameStarted = true;
    Log::Info("Loaded in: " + Seconds(loadingTime));
    StartTask(WaitHide());
}

Task LoadingScreen::InitializeAnalytics() {
    co_await Task::NextFrame();
    AnalyticsService& analytics = Platform::Current().Analytics();
    analytics.InitializeOnEveryLaunch();
    analytics.Enable();
    Log::Info("Analytics initialized.");
    analyticsInitialized = true;
}

Task LoadingScreen::InitializeGameData() {
    // The avatars come first because LoadPlayers waits for them; the levels then run beside the
    // players and are joined by the last wait.
    co_await StartTask(LoadAvatars());
    StartTask(LoadLevels());
    co_await StartTask(LoadPlayers());
    co_await Task::Until([this] { return levelsLoaded; });
}

Task LoadingScreen::LoadAvatars() {
    co_await Platform::Current().Tasks().Start(Avatar::LoadAvatars());
    avatarsLoaded = true;
}

Task LoadingScreen::LoadLevels() {
    co_await Platform::Current().Tasks().Start(Level::LoadLevels());
    levelsLoaded = true;
}

Task LoadingScreen::LoadPlayers() {
    co_await Task::Until([this] { return avatarsLoaded; });
    co_await Platform::Current().Tasks().Start(Player::LoadPlayers());
    playersLoaded = true;
}

Task LoadingScreen::InitializeServices() {
    co_await StartTask(InitializeServicesAsync());
    // Set once the attempt has settled, whether it succeeded or failed, so a services failure does
    // not keep the first screen from opening.
    servicesInitialized = true;
}

Task LoadingScreen::InitializeServicesAsync() {
    // Shared with the completion, which may outlive this component on its worker thread.
    auto flags = std::make_shared<ServiceFlags>();
    // The completion captures the flags and not this, so it writes only to memory it keeps alive
    // itself; the task picks the outcome up in the wait below.
    Platform::Current().App().InitializeAsync(
        "production", [flags](const AppServices::Result& result) {
            if (!result.ok) {
                Log::Error("App services failed to initialize: " + result.error);
                flags->failed = true;
                return;
            }
            Log::Info("App services initialized.");
            flags->initialized = true;
        });
    // Named, not a temporary: g++ 12 destroys a capturing lambda temporary in co_await twice.
    const auto settled = [flags] { return flags->initialized || flags->failed; };
    co_await Task::Until(settled);
}

Task LoadingScreen::FadeInBackground() {
    // Blocked before the first step, so the screens underneath take no input while the overlay is
    // still nearly transparent.
    if (canvasGroup) canvasGroup->SetBlocksInput(true);
    // A bar left full by an earlier run would let a following WaitHide start the fade out at once.
    if (filledImage) filledImage->SetFillAmount(0.0f);
    if (auto* animator = GetComponent<AnimationPlayer>()) animator->Play(kBarState);
    float elapsed = 0.0f;
    // Opacity rises linearly with time: 0.1 s into the 0.5 s fade it is 0.2. The clamp holds a
    // long frame that overshoots at 1.
    while (elapsed < kFadeSeconds) {
        elapsed += FrameTime();
        SetOpacity(std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f));
        co_await Task::NextFrame();
    }
    SetOpacity(1.0f);
}

Task LoadingScreen::WaitHide() {
    // Without an image there is no bar to wait for, and the fade starts at once.
    while (filledImage && filledImage->FillAmount() < 1.0f)
        co_await Task::NextFrame();
    StartTask(FadeOutBackground());
}

Task LoadingScreen::FadeOutBackground() {
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        elapsed += FrameTime();
        SetOpacity(1.0f - std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f));
        co_await Task::NextFrame();
    }
    SetOpacity(0.0f);
    // Released after the last step, so the screen below gets no input while the overlay is still
    // visible.
    if (canvasGroup) canvasGroup->SetBlocksInput(false);
}

void LoadingScreen::SetOpacity(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

} // namespace partida
