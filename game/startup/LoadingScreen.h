#pragma once

#include "engine/input/BackReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <atomic>
#include <memory>

namespace partida {

class AnimationPlayer;
class Image;
class OpacityGroup;
template <typename T> class TypeBuilder;

// The overlay that covers the interface while the game starts, and the owner of the start-up:
// the analytics switch, the app services and the loaders run side by side from the first
// frame; once all are done the first screen opens and the overlay fades out when its bar,
// filled by the animation on the same element, is full. The first instance is kept.
class LoadingScreen final : public Component, public BackReceiver {
  public:
    // While the overlay blocks input the back control is used up here.
    bool OnBack() override;
    static constexpr float kFadeSeconds = 0.5f;
    // The animation state that fills the bar from 0 to 1.
    static constexpr const char* kBarState = "Loading";

    static LoadingScreen* Instance() { return instance_.Get(); }
    // StartGame has run: the first screen is open (the overlay may still be fading).
    bool GameStarted() const { return gameStarted; }

    // Covers the interface again: input blocked, the bar replayed from empty, a 0.5 s fade in.
    void Show();
    // Uncovers it with a 0.5 s fade once the bar is full.
    void Hide();

    static void Describe(TypeBuilder<LoadingScreen>& type);

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame(float deltaSeconds) override { loadingTime += deltaSeconds; }

  private:
    // Set by the app services' completion, which may come on a worker thread.
    struct ServiceFlags {
        std::atomic<bool> initialized{false};
        std::atomic<bool> failed{false};
    };

    Task InitializeGame();
    Task InitializeAnalytics();
    Task InitializeGameData();
    Task LoadAvatars();
    Task LoadLevels();
    Task LoadPlayers();
    Task InitializeServices();
    Task InitializeServicesAsync();
    Task FadeInBackground();
    Task WaitHide();
    Task FadeOutBackground();
    void SetOpacity(float alpha);

    static Ref<LoadingScreen>& instance_;

    Ref<OpacityGroup> canvasGroup;
    Ref<Image> filledImage;
    bool avatarsLoaded = false;
    bool playersLoaded = false;
    bool levelsLoaded = false;
    bool analyticsInitialized = false;
    bool servicesInitialized = false;
    float loadingTime = 0.0f;
    bool gameStarted = false;
};

} // namespace partida
