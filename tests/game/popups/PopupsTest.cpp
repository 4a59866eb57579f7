/*
 * Checks the error popup, the settings, the notice and the spinner in a small layout of their own,
 * without launching the game. The fixture registers the components, resets the shared state and
 * the language, and then loads the layout, which already settles which error popup is the
 * instance. Tests act on the components directly, step frames and read back the animation state,
 * the texts or the links the headless device recorded. Because animations advance with stepped
 * frames alone, a state can be checked at an exact moment.
 */
#include "engine/anim/AnimationPlayer.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Image.h"
#include "game/popups/ErrorPopup.h"
#include "game/popups/NoticeToast.h"
#include "game/popups/PopupComponents.h"
#include "game/popups/SettingsPopup.h"
#include "game/startup/GameManager.h"
#include "game/startup/GameState.h"
#include "game/ui/UiComponents.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

// Handed to the harness so that both groups of components are known before the layout that uses
// them is loaded.
void RegisterAll(ComponentRegistry& registry) {
    UiComponents::Register(registry);
    PopupComponents::Register(registry);
}

class PopupsTest : public ::testing::Test {
  protected:
    // The game state and the language are shared by the whole process, so they are set before
    // loading; a test that ran earlier could otherwise change the texts expected here. The
    // destructor resets the state again for whatever runs next.
    PopupsTest()
        : ui(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/layouts"),
             RegisterAll) {
        GameState::Reset();
        GameManager::lang = "en_US";
        ui.Load("Popups");
    }
    ~PopupsTest() override { GameState::Reset(); }

    std::string_view State(const char* path) const {
        return ui.Get<AnimationPlayer>(path)->CurrentState();
    }

    SceneHarness ui;
};

// No frame is stepped before these checks, so the second popup has to be gone as soon as loading
// ends.
TEST_F(PopupsTest, TheFirstErrorPopupIsTheInstanceAndASecondRemovesItself) {
    ASSERT_NE(ErrorPopup::Instance(), nullptr);
    EXPECT_EQ(&ErrorPopup::Instance()->GetElement(), ui.Find("Popups/Error"));
    EXPECT_EQ(ui.Find("Popups/SecondError"), nullptr);
}

// Follows one full round. Showing switches the popup on at once and is back at full scale after
// half a second; hiding leaves it active for its first frame and switches it off within the next
// quarter second. The "<b>" in the title must come back as plain characters.
TEST_F(PopupsTest, ShowMessagePlaysShowAndHideEndsHidden) {
    ui.Step();
    EXPECT_FALSE(ui.Find("Popups/Error")->ActiveSelf()) << "closed until shown";
    ErrorPopup::Instance()->ShowMessage("Oops <b>", "No network");
    EXPECT_EQ(ui.TextOf("Popups/Error/Title"), "Oops <b>");
    EXPECT_EQ(ui.TextOf("Popups/Error/Message"), "No network");
    EXPECT_TRUE(ui.Find("Popups/Error")->ActiveInHierarchy());
    EXPECT_EQ(State("Popups/Error"), "Show");
    ui.StepSeconds(0.5);
    EXPECT_TRUE(ui.Find("Popups/Error")->ActiveInHierarchy());
    EXPECT_EQ(ui.Find("Popups/Error")->Transform().scale, (Vec2{1.0f, 1.0f}));

    ErrorPopup::Instance()->Hide();
    EXPECT_EQ(State("Popups/Error"), "Hide");
    ui.Step();
    EXPECT_TRUE(ui.Find("Popups/Error")->ActiveInHierarchy())
        << "Hide leaves it shown while it plays";
    ui.StepSeconds(0.25);
    EXPECT_FALSE(ui.Find("Popups/Error")->ActiveInHierarchy()) << "the end of Hide disables it";
}

TEST_F(PopupsTest, SettingsRefreshTheirLabelsAndShowEachTimeTheyAreEnabled) {
    Element& settings = *ui.Find("Popups/Settings");
    settings.SetActive(true);
    EXPECT_EQ(ui.TextOf("Popups/Settings/Rate"), "RATE US");
    EXPECT_EQ(ui.TextOf("Popups/Settings/Contact"), "Write to us");
    EXPECT_EQ(State("Popups/Settings"), "Show");
    // Lets the first animation move away from its start, so the time of zero found after the
    // second enabling can come from nothing but a restart.
    ui.StepSeconds(0.5);
    settings.SetActive(false);
    settings.SetActive(true);
    EXPECT_EQ(State("Popups/Settings"), "Show");
    EXPECT_EQ(ui.Get<AnimationPlayer>("Popups/Settings")->Time(), 0.0f) << "played again";
}

TEST_F(PopupsTest, SettingsOpenTheirLinksUnencodedAndSayWhenTheDeviceCannot) {
    auto* settings = ui.Get<SettingsPopup>("Popups/Settings");
    auto* notice = ui.Get<NoticeToast>("Popups/Notice");
    ui.Step();
    struct Case {
        std::function<void()> click;
        bool opens;
        const char* told;
    };
    // A null `told` means that the link opens and no notice may appear. The other two cases each
    // expect their own message.
    const Case cases[] = {
        {[&] { settings->Rate_Click(); }, false, "No way to open that here"},
        {[&] { settings->Contact_Click(); }, false, "No mail here, write to help@example.org"},
        {[&] { settings->Tiktok_Click(); }, true, nullptr},
    };
    for (const Case& c : cases) {
        // Waits for the whole life of a notice, fading in, staying and fading out, plus a tenth of
        // a second. A notice left over from the previous case would otherwise pass for the new
        // one.
        ui.StepSeconds(NoticeToast::kShownSeconds + 2 * NoticeToast::kFadeSeconds + 0.1);
        ASSERT_FALSE(notice->Showing());
        ui.Platform().Device().SetOpensLinks(c.opens);
        c.click();
        ui.StepSeconds(0.5);
        EXPECT_EQ(notice->Showing(), c.told != nullptr);
        if (c.told) {
            EXPECT_EQ(ui.TextOf("Popups/Notice/Text"), c.told);
        }
    }
    // The last case left the device able to open links, so all four clicks below go through. The
    // links recorded up to here are skipped by position, since the loop has already opened at
    // least one.
    const std::size_t before = ui.Platform().Device().OpenedUrls().size();
    settings->Rate_Click();
    settings->Contact_Click();
    settings->Instagram_Click();
    settings->Tiktok_Click();
    const auto& opened = ui.Platform().Device().OpenedUrls();
    EXPECT_EQ(
        std::vector<std::string>(opened.begin() + static_cast<long>(before), opened.end()),
        (std::vector<std::string>{
            "market://details?id=org.partida.app",
            "mailto:help%40example.org?subject=I%20need%20help&body=Tell%20us%20what%20happened%3A",
            "https://social.example.org/partida", "https://video.example.org/@partida"}));
}

// Steps the frames one at a time with a length chosen by the caller and notes the picture after
// each, so the result shows how long a picture stays.
std::vector<std::string> PictureNames(SceneHarness& ui, int frames, float dt) {
    std::vector<std::string> names;
    for (int i = 0; i < frames; ++i) {
        ui.Platform().Frames().Step(dt);
        names.push_back(ui.Get<Image>("Popups/Spinner")->GetPicture()->Name());
    }
    return names;
}

TEST_F(PopupsTest, ChangeBetweenSpritesCyclesAtLeastEveryThreeHundredthsOfASecond) {
    using Names = std::vector<std::string>;
    // One frame of 1/60 second is about 0.017, short of 0.03, and two make 0.033, so each picture
    // lasts two frames. After p3 the cycle goes on with p1, so p0 is seen at the start and not
    // again.
    EXPECT_EQ(PictureNames(ui, 9, 1.0f / 60.0f),
              (Names{"p0", "p0", "p1", "p1", "p2", "p2", "p3", "p3", "p1"}));
    // A frame of 0.05 is longer than the interval but still moves on by no more than one picture,
    // so none is skipped.
    EXPECT_EQ(PictureNames(ui, 3, 0.05f), (Names{"p1", "p2", "p3"}))
        << "slow frames change every frame";
    ui.Find("Popups/Spinner")->SetActive(false);
    ui.Step(3);
    ui.Find("Popups/Spinner")->SetActive(true);
    // Six frames are 0.1 seconds, enough for three changes if the cycle had resumed. All six show
    // the picture it had when it was hidden.
    EXPECT_EQ(PictureNames(ui, 6, 1.0f / 60.0f), Names(6, "p3")) << "hiding stops it for good";
}

} // namespace
} // namespace partida
