/*
 * Plays the windows that the sandbox wires up by itself: the settings, the library of clips and
 * the balloon game. Start runs the scene again on what was stored, which is how the settings prove
 * that they were saved. Sound is judged by the mixer's level and by counting real plays, not by
 * the picture on the button alone. The balloon tests also move the clock, because that game opens
 * at a certain date.
 */
#include <gmock/gmock.h>

#include "core/sound/ISoundMaster.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VideoPlayer.h"
#include "sandbox_screen/balloons/BalloonMiniGame.h"
#include "tests/play/windows/WindowsTest.h"

namespace sandlark {
namespace {

class SandboxWindowsTest : public WindowsTest {
protected:
    float Volume() { return Find<Slider>("*/SliderSound")->Value(); }

    // Takes a share of the track from 0 to 1 and drags the handle there at its own height. On a
    // track from 100 to 600, a share of 0.4 ends at 300.
    void DragVolumeTo(float share) {
        const Rect track = Ui::ScreenRect(Find("*/SliderSound"));
        const Vec2 handle = Ui::ScreenPoint(Find("*/SliderSound/Handle"));
        Drag(handle, {Lerp(track.min.x, track.max.x, share), handle.y});
    }

    // Plays a sound and sees whether the count went up, so each call adds a play when sound is on.
    bool SoundsPlay() {
        const int before = Audio::PlayCount("Coin");
        Find<core::ISoundMaster>("@SoundMaster")->Play(core::SoundType::Coin);
        return Audio::PlayCount("Coin") > before;
    }

    size_t BalloonCount() { return game->Find("@Balloon").size(); }
};

TEST_F(SandboxWindowsTest, VolumeMuteAndLanguageSurviveARestart) {
    StartReturning("Sandbox");
    Tap("*/OpenSettings");
    EXPECT_THAT(TextOf("*/VersionNumber"), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    const float loudDb = AudioMixer::GetFloat("Master");
    DragVolumeTo(0.4f);
    const float volume = Volume();
    const float quietDb = AudioMixer::GetFloat("Master");
    EXPECT_LT(quietDb, loudDb - 10);
    Tap("*/LangTrButton");
    Tap("*/Continue");
    EXPECT_FALSE(Shows("*/Continue"));

    Start("Sandbox");
    Tap("*/OpenSettings");
    EXPECT_EQ(TextOf("*/Continue"), "Devam Et");
    EXPECT_FLOAT_EQ(AudioMixer::GetFloat("Master"), quietDb);
    // Muting moves the slider to 0 but remembers where it stood, and the second tap puts it back
    // exactly.
    Tap("*/Well/Sound");
    EXPECT_FALSE(SoundsPlay());
    EXPECT_EQ(Volume(), 0);
    Tap("*/Well/Sound");
    EXPECT_TRUE(SoundsPlay());
    EXPECT_EQ(Volume(), volume);
    // Dragging to the very end counts as muting, and it is stored, as the silence after the
    // restart shows.
    DragVolumeTo(0);
    EXPECT_TRUE(Shows("*/OffImage"));
    Tap("*/Continue");

    Start("Sandbox");
    EXPECT_FALSE(SoundsPlay());
    Tap("*/OpenSettings");
    Tap("*/Well/Sound");
    EXPECT_TRUE(SoundsPlay());
    // The 0 was dragged and then stored, so after the restart sound comes back at a default
    // instead.
    EXPECT_EQ(Volume(), 0.75f) << "no earlier volume is known";
}

TEST_F(SandboxWindowsTest, TheLibraryPlaysItsClipsAndReopensAtTheFirst) {
    StartReturning("Sandbox");
    Tap("*/OpenHelp");
    const Ref<VideoPlayer> player = Find<VideoPlayer>("@VideoPlayer");
    // The marked point is the first one whose tint has no green in it.
    const auto marked = [&] {
        int index = 0;
        while (Find("*/Points").Children().at(index)->GetComponent<Image>()->Tint().g > 0) ++index;
        return index;
    };
    // Clip, caption and point are compared together, so that none of them can lag behind the
    // others.
    const auto state = [&] { return std::tuple(player->Clip(), TextOf("*/TutorLibrary/*/Caption"), marked()); };
    const auto first = state();
    EXPECT_FALSE(Shows("*/OpenHelp"));
    Tap("*/PreviosButton", 0);
    EXPECT_EQ(state(), first);

    const int count = static_cast<int>(Find("*/Points").Children().size());
    // Taps once more than there are steps to take. With 5 points the fifth tap stays on index 4,
    // so the end does not wrap round to the first clip.
    for (int index = 1; index <= count; ++index) {
        Tap("*/TutorLibrary/*/NextButton", 0);
        EXPECT_TRUE(player->IsPlaying());
        EXPECT_EQ(marked(), std::min(index, count - 1));
        EXPECT_NE(player->Clip(), std::get<0>(first));
    }
    Tap("*/TutorLibrary/*/Close");
    EXPECT_FALSE(player->IsPlaying());
    Tap("*/OpenHelp");
    EXPECT_EQ(state(), first);
}

TEST_F(SandboxWindowsTest, BalloonsRisePopCountAndGiveTheHudBack) {
    StartReturning("Sandbox");
    // The short wait catches the balloon near its start, for the height it has to rise from.
    Tap("*/StartBalloons", 0.1f);
    const Ref<SceneObject> balloon = Find("@Balloon");
    const float bottom = game->ScreenPoint(*balloon)->y;
    game->Wait(2);
    EXPECT_GT(game->ScreenPoint(*balloon)->y, bottom + 300);
    EXPECT_FALSE(Shows("*/StartBalloons"));
    EXPECT_TRUE(Shows("*/TutorialContainer"));
    TapAt(*game->ScreenPoint(*balloon));
    // The reference turns false once its object is gone.
    EXPECT_FALSE(balloon);

    game->Wait(7);
    EXPECT_EQ(TextOf("*/CounterText"), "1/20") << "those that fly off do not count";
    EXPECT_LT(BalloonCount(), 20u);
    EXPECT_TRUE(game->Find("*/BalloonContainer/Pop").empty());

    // Called directly, because the button that starts the game is hidden while it runs.
    Find<sandbox_screen::BalloonMiniGame>("@BalloonMiniGame")->StartMiniGame();
    EXPECT_EQ(TextOf("*/CounterText"), "1/20") << "a second start is ignored";
    Tap("*/StopBalloons");
    EXPECT_EQ(BalloonCount(), 0u);
    EXPECT_TRUE(Shows("*/TimeMenu/OpenButton"));
    const Vec2 view = Camera::Main()->Object().Position();
    // Dragging over empty ground moves the camera again once the game has been stopped.
    Drag({1400, 700}, {1100, 700});
    EXPECT_NE(Camera::Main()->Object().Position(), view);

    Start("Sandbox");
    Tap("*/StartBalloons");
    EXPECT_EQ(TextOf("*/CounterText"), "0/20");
    // The explanation is not shown a second time, even after a restart.
    EXPECT_FALSE(Shows("*/TutorialContainer"));
}

TEST_F(SandboxWindowsTest, BalloonsWaitForTheirDateWhichForANewPlayerIsTheNextDay) {
    Start("Sandbox");
    const auto balloons = Find<sandbox_screen::BalloonMiniGame>("@BalloonMiniGame");
    // One minute short of twelve hours after the start is refused and twelve hours are accepted,
    // so a new player waits for the date to change and not for a full day.
    game->SetClock(options.clock + 12 * 3600 - 60);
    balloons->StartMiniGame();
    EXPECT_EQ(BalloonCount(), 0u);
    game->SetClock(options.clock + 12 * 3600);
    balloons->StartMiniGame();
    EXPECT_GT(BalloonCount(), 0u);

    StartReturning("Sandbox", "2026-01-31T08:00:00Z");
    Tap("*/StartBalloons");
    EXPECT_EQ(BalloonCount(), 0u);
    // Thirteen hours after 08:00 is 21:00 of the same day, so a returning player does not wait for
    // midnight.
    game->SetClock(options.clock + 13 * 3600);
    Tap("*/StartBalloons");
    EXPECT_GT(BalloonCount(), 0u);
}

}  // namespace
}  // namespace sandlark
