/*
 * Tests sound, panel fades and the texts shown or reported. Fades and the saved volume take effect
 * over frames, so a check made before time runs sees the immediate state and one made after it the
 * result.
 */
#include <gmock/gmock.h>

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/helpers/GenericInterfaceInjection.h"
#include "core/save/GameData.h"
#include "core/sound/SoundMaster.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTest.h"

namespace sandlark::core {
namespace {

class SoundTest : public CoreTest<> {
protected:
    Ref<SoundMaster> sound = Build(R"({"Sound": {"extends": "Scene/Sound"}})")->GetComponent<SoundMaster>();
};

TEST_F(SoundTest, EveryTypePlaysItsOwnClipWhileSoundIsOn) {
    // Off comes first because play counts add up: it has to leave them at 0 for the second pass to
    // expect exactly 1.
    for (const bool isOn : {false, true}) {
        sound->OnSwitchSound(isOn);
        for (const SoundType type : ValuesOf<SoundType>()) {
            sound->Play(type);
            EXPECT_EQ(Audio::PlayCount(NameOf(type)), isOn && type != SoundType::None) << NameOf(type);
        }
    }
}

TEST_F(SoundTest, TheSavedVolumeComesAFrameLaterAndTheSliderAtOnce) {
    sound->OnValueChanged(1.5f);
    sound->Construct({.SoundValue = 0.5f});
    // Still 0 after the slider call, as the saved 0.5 is applied only on the next frame, where it
    // becomes -40.
    EXPECT_EQ(AudioMixer::GetFloat("Master"), 0);
    RunFrames();
    EXPECT_EQ(AudioMixer::GetFloat("Master"), -40);
}

TEST_F(SoundTest, AReferenceToAComponentWithoutTheInterfaceIsCleared) {
    Ref<Component> reference = sound;
    GenericInterfaceInjection::TrySetObject<ISoundMaster>(reference);
    EXPECT_TRUE(reference);
    GenericInterfaceInjection::TrySetObject<SoundPresenter>(reference);
    EXPECT_FALSE(reference);
    EXPECT_THAT(log.back(), testing::MatchesRegex("Sound needs to implement .*core::SoundPresenter"));
}

class PanelTest : public CoreTest<> {
protected:
    bool IsInteractive() const { return group->Interactable() && group->BlocksRaycasts(); }

    Ref<SceneObject> panel = Build(R"({"Panel": {"components": {"CanvasGroup": {}, "Text": {}}}})");
    Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>();
};

// DisableGroupInteractPast keeps the panel usable until the fade is over, while the variant with
// an action blocks input at once and calls back at the end. That second fade runs with time scale
// 0, so it must use unscaled time.
TEST_F(PanelTest, ItStopsTakingInputBeforeOrAfterItsFade) {
    ExtentionsCanvases::DisableGroupInteractPast(group);
    RunFor(0.2f);
    EXPECT_TRUE(IsInteractive());
    EXPECT_NEAR(group->Alpha(), 0.2f, 0.15f);
    RunFor(0.2f);
    EXPECT_FALSE(IsInteractive());
    EXPECT_EQ(group->Alpha(), 0);

    int calls = 0;
    group->Show();
    Time::SetScale(0);
    ExtentionsCanvases::DisableGroupInteractPastWithAction(group, [&] { ++calls; });
    EXPECT_FALSE(IsInteractive());
    EXPECT_EQ(calls, 0);
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

// The one-second fade would end within the last RunFor, so if it survived EnableGroup it would
// hide the panel again. With time stopped the panel is shown in full at once instead of fading in.
TEST_F(PanelTest, ReopenedDuringItsFadeOutItStaysOpen) {
    for (const float timeScale : {1, 0}) {
        ExtentionsCanvases::DisableGroupInteractPast(group, 1);
        RunFor(0.2f);
        Time::SetScale(timeScale);
        ExtentionsCanvases::EnableGroup(group);
        EXPECT_EQ(group->Alpha() == 1, timeScale == 0);
        RunFor(1);
        EXPECT_EQ(group->Alpha(), 1);
        EXPECT_TRUE(IsInteractive());
    }
}

TEST_F(PanelTest, ANoticeFadesInAndAfterItsDelayOutAgain) {
    group->Hide();
    ExtentionsCanvases::EnableGroup(group);
    ExtentionsCanvases::DelayedDisableGroup(group, 0.3f, 0.5f);
    RunFor(0.4f);
    // The two times add up to 0.8 seconds, so the notice is full at 0.4 and gone at 0.9.
    EXPECT_EQ(group->Alpha(), 1);
    RunFor(0.5f);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(PanelTest, NumbersAndTimesAreWrittenShort) {
    // Halves round up (2.5 to 3, 1.25 to 1.3), negatives become 0, and past the last suffix the
    // number itself grows, as in 5000.0X.
    const std::pair<float, const char*> numbers[] = {{-5, "0"},      {2.5f, "3"},       {999.4f, "999"},
                                                     {1000, "1.0K"}, {1250, "1.3K"},    {2e6f, "2.0M"},
                                                     {3e9f, "3.0T"}, {5e27f, "5000.0X"}};
    for (const auto& [value, text] : numbers) EXPECT_EQ(ExtentionsCanvases::FormatNumbers(value), text);

    const Ref<Text> clock = panel->GetComponent<Text>();
    // 26 hours, 3 minutes and 4 seconds: the short form drops the hours, the full one drops the
    // whole day and shows 02.
    const int seconds = ((24 + 2) * 60 + 3) * 60 + 4;
    ExtentionsCanvases::SetShortTimeFormat(clock, seconds);
    EXPECT_EQ(clock->Content(), "03:04");
    ExtentionsCanvases::SetFullTimeFormat(clock, seconds);
    EXPECT_EQ(clock->Content(), "02:03:04");
}

// These texts are matched exactly, down to the lower-cased reward name and the capital in False.
TEST(AnalyticEventsTest, PointsComposeTheirTexts) {
    EXPECT_EQ(AnalyticEvents::OnFail("ShootRagdoll_mode", "3", "player_dead"),
              "level_failed. ShootRagdoll_mode, failed: 3 level, reason: player_dead");
    EXPECT_EQ(AnalyticEvents::OnDailyRewardGathered(NameOf(DailyRewardType::DayOneReward)),
              "daily_dayonereward_gathered");
    EXPECT_EQ(AnalyticEvents::OnInterstialShown(false), "ad_shown interstial was shown: False");
}

}  // namespace

}  // namespace sandlark::core
