#include <algorithm>

#include "core/raycast/RayCaster.h"
#include "core/save/GameData.h"
#include "core/sound/SoundMaster.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "menu_rewards/tap_game/BombasticLevelConfig.h"
#include "menu_rewards/tap_game/BombasticPresenter.h"
#include "menu_rewards/tap_game/BombasticRagdollGame.h"
#include "menu_rewards/tap_game/HUDBombasticRagdollsPresenter.h"
#include "menu_rewards/tap_game/ILevelEnd.h"
#include "menu_rewards/tap_game/Projectile.h"
#include "tests/support/PlayTest.h"

namespace sandlark::menu_rewards {

/// What a screen that hosts the game owns.
struct TapGameHost final : Component, ILevelEnd {
    // Just the HUD is listed as a field; the record and the two counters start from the values set
    // in this class.
    void Describe(Fields& fields) override { FIELDS(hud); }
    void OnFail() override { ++failures; }
    void OnWin() override { ++wins; }

    HUDBombasticRagdollsPresenter hud;
    // The HUD is given the address of this record, so a test that writes the balance here changes
    // what the game counts on.
    core::GameData data;
    int failures = 0;
    int wins = 0;
};

namespace {

class TapGameTest : public PlayTest {
protected:
    void Open(std::string_view gameName = "Game") {
        // The host's type has to be registered before the scene starts, because the scene contains
        // one.
        options.registerTypes = [](TypeRegistry& types) { types.Add<TapGameHost>(); };
        // A test may open the scene twice. The old ray caster belongs to the camera of the scene
        // before, so it is dropped first and built again once the new camera exists.
        rayCaster.reset();
        Start("TapGame");
        host = Find<TapGameHost>("Host");
        rayCaster.emplace(Camera::Main());
        // The HUD gets its host and record before it is handed to the game below.
        host->hud.Construct(host, &host->data);
        Find<ProjectileLaunch>("*/Launcher")->Construct(host);
        tapGame = Find<BombasticRagdollGame>(gameName);
        tapGame->SetSoundMaster(Find<core::SoundMaster>("Sound"));
        tapGame->Construct(*rayCaster, Camera::Main(), host->hud,
                           {Find<CanvasGroup>("*/Menu"), Find<CanvasGroup>("*/ClosedWindow")});
    }

    void Launch(float seconds = 0) {
        // With 0 seconds the game uses a length of its own, and the timer starts at 11. The
        // callback reports the end of the run to the host as a win.
        tapGame->LaunchBombasticGame([this] { host->OnWin(); }, seconds);
    }

    /// Waits until one of that kind is in view with nothing else over it.
    Ref<BombasticObject> Await(BombasticType type) {
        // Looks once before running a frame and then after each one, up to 600 frames, which is
        // ten seconds at 60 frames a second. Running out of frames throws, so a test stops there
        // and does not tap an empty place.
        for (int frame = 0; frame < 600; ++frame, game->RunFrame()) {
            for (const auto& target : tapGame->Object().GetComponentsInChildren<BombasticObject>()) {
                const Vec2 position = target->Object().Position();
                const auto part = target.As<BombasticRagdollPart>();
                // The cast gives null for a bomb, so the check for death applies to ragdoll parts
                // alone. Targets below the middle of the scene are passed over, as are parts
                // already blown up.
                if (target->Type() != type || position.y < 0 || (part && part->IsDead())) continue;
                // The ray through the target's middle must meet that very target first; if another
                // object lies over it, the tap would go there.
                if (rayCaster->TryGetAny<BombasticObject>(OnScreen(position)) == target) return target;
            }
        }
        throw std::runtime_error("nothing to tap");
    }

    void Hit(Ref<BombasticObject> target) { TapAt(OnScreen(target->Object().Position())); }
    size_t TossedCount() { return tapGame->Object().Find("Tossed")->Children().size(); }

    Ref<TapGameHost> host;
    std::optional<core::RayCaster> rayCaster;
    Ref<BombasticRagdollGame> tapGame;
};

TEST_F(TapGameTest, ARunHidesTheMenuCountsDownAndBringsBackWhatItHid) {
    Open();
    int completions = 0;
    tapGame->Completed.Add(host, [&] { ++completions; });
    Launch();
    EXPECT_EQ(TextOf("*/Timer/Value"), "11");
    game->Wait(2.5f);
    Launch();
    // After 2.5 of the 11 seconds 8.5 are left, shown as 8. Had the second launch started a new
    // run, the timer would be back at 11.
    EXPECT_EQ(TextOf("*/Timer/Value"), "8") << "a second launch is ignored";
    EXPECT_TRUE(Shows("*/Timer"));
    EXPECT_FALSE(Shows("*/Balance"));

    host->hud.Timer().IsPaused = true;
    game->Wait(5);
    EXPECT_EQ(TextOf("*/Timer/Value"), "8");
    // While paused nothing new is tossed, and 5 s are enough for everything in the air to fall and
    // be removed.
    EXPECT_EQ(TossedCount(), 0u);
    host->hud.Timer().IsPaused = false;

    // The pause does not count: 2.5 and 8.3 make 10.8 s, just short of 11, so there is no win yet.
    // Another 1.5 s passes the end.
    game->Wait(8.3f);
    EXPECT_EQ(host->wins, 0);
    game->Wait(1.5f);
    EXPECT_EQ(host->wins, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Shows("*/Balance"));
    EXPECT_FALSE(Shows("*/Timer"));
    // This window was closed before the run, so bringing back what was hidden must not open it.
    EXPECT_EQ(Find<CanvasGroup>("*/ClosedWindow")->Alpha(), 0);

    Hit(Await(BombasticType::RagdollPart));
    EXPECT_EQ(host->data.RouletteScore, 0) << "taps no longer count";
}

TEST_F(TapGameTest, EveryThirdTossIsABurst) {
    Open();
    Launch();
    std::vector<size_t> counts;
    for (int step = 0; step < 6; ++step) {
        // Tosses come every half second. The longer first wait puts each count a quarter of a
        // second away from a toss, and the steps of 1, 1 and 3 show the burst.
        game->Wait(step == 0 ? 0.75f : 0.5f);
        counts.push_back(TossedCount());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 5, 6, 7, 10}));
}

TEST_F(TapGameTest, RagdollsEarnAndBombsCostTheRecordsOwnBalance) {
    Open();
    Launch(60);
    // The balance is set after the launch and the score still builds on it, so the game keeps no
    // copy of its own.
    host->data.RouletteScore = 20;
    for (int tap = 0; tap < 3; ++tap) {
        const Ref<BombasticObject> part = Await(BombasticType::RagdollPart);
        Hit(part);
        EXPECT_TRUE(part.As<BombasticRagdollPart>()->IsDead());
        // The second tap hits a part already dead. If it scored, three rounds would give 26 and
        // not 23.
        Hit(part);
    }
    EXPECT_EQ(TextOf("*/Score/Value"), "23") << "the pieces of a blown ragdoll scored again";
    Hit(Await(BombasticType::Bomb));
    Hit(Await(BombasticType::RagdollPart));
    // The bomb takes 5 from 23, leaving 18, and the ragdoll adds 1. Rolling back then takes that 1
    // away again.
    EXPECT_EQ(TextOf("*/Balance"), "19");

    const Ref<IBombasticScore> score = host->hud.BombasticScore();
    score->RollBackTheReward();
    EXPECT_EQ(host->data.RouletteScore, 18);
    host->data.RouletteScore = 10;
    EXPECT_TRUE(score->TryBuy());
    score->Buy();
    EXPECT_FALSE(score->TryBuy());
    Hit(Await(BombasticType::Bomb));
    // What was left after buying did not suffice for another purchase, and a bomb brings the
    // balance to 0, not below it.
    EXPECT_EQ(host->data.RouletteScore, 0);
}

TEST_F(TapGameTest, EveryTossPeaksWithinTheNarrowestScreenAndEndsBelowIt) {
    Open();
    Launch(30);
    struct Flight {
        Ref<SceneObject> body;
        // The peak starts far below the screen, so the first position seen replaces it.
        Vec2 peak{0, -10};
        Vec2 last{};
    };
    std::vector<Flight> flights;
    // The loop covers 35 s for a launch of 30 s, which leaves the last tosses time to fall and be
    // removed.
    for (int frame = 0; frame < 35 * 60; ++frame, game->RunFrame()) {
        for (const auto& tossed : tapGame->Object().Find("Tossed")->Children()) {
            // A ragdoll is followed by its chest; a tossed object without one is followed itself.
            const Ref<SceneObject> body = tossed->Find("Chest") ? tossed->Find("Chest") : tossed.get();
            auto flight = std::ranges::find(flights, body, &Flight::body);
            if (flight == flights.end()) flight = flights.insert(flight, {body});
            flight->last = body->Position();
            if (flight->last.y > flight->peak.y) flight->peak = flight->last;
        }
    }
    // A toss every half second for 30 s makes about 60, and each three tosses bring 1, 1 and 3
    // objects, so about 100 are expected.
    EXPECT_GT(flights.size(), 90u);
    EXPECT_EQ(TossedCount(), 0u);
    for (const Flight& flight : flights) {
        // The inner parentheses are needed because the macro would otherwise split its argument at
        // the commas between the braces.
        EXPECT_TRUE((Rect{{-5.8f, 0.5f}, {5.8f, 3.8f}}.Contains(flight.peak))) << testing::PrintToString(flight.peak);
        EXPECT_LT(flight.last.y, -6);
    }
}

TEST_F(TapGameTest, ProjectilesScoreNothingAndABombFailsOnce) {
    Open("ThrowingGame");
    Launch(60);
    const Ref<BombasticObject> part = Await(BombasticType::RagdollPart);
    Hit(part);
    EXPECT_FALSE(part.As<BombasticRagdollPart>()->IsDead()) << "the projectile is still on its way";
    game->Wait(0.2f);
    EXPECT_TRUE(part.As<BombasticRagdollPart>()->IsDead());

    const Ref<BombasticObject> bomb = Await(BombasticType::Bomb);
    Hit(bomb);
    // Both taps are made before the bomb blows up, so two projectiles fly at it, but the level
    // must fail just once.
    Hit(bomb);
    EXPECT_EQ(game->Find("@Projectile").size(), 2u);
    game->Wait(0.3f);
    EXPECT_EQ(host->failures, 1);

    const Ref<BombasticObject> vanishing = Await(BombasticType::Bomb);
    Hit(vanishing);
    // The target disappears while a projectile is on its way to it. The projectile has to go too,
    // without an explosion or a second failure.
    Destroy(vanishing->Object());
    game->Wait(1);
    EXPECT_EQ(host->failures, 1);
    EXPECT_EQ(host->data.RouletteScore, 0);
    EXPECT_TRUE(game->Find("@Projectile").empty());
    EXPECT_TRUE(game->Find("Boom").empty());
}

TEST_F(TapGameTest, WhatATapBlowsUpIsHeardOnceAsItBlows) {
    const auto pops = [] { return Audio::PlayCount("FlappyJump"); };
    const auto blasts = [] { return Audio::PlayCount("Explosion"); };
    Open();
    Launch(60);
    const Ref<BombasticObject> part = Await(BombasticType::RagdollPart);
    Hit(part);
    EXPECT_EQ(pops(), 1) << "a ragdoll blown apart is not heard";
    Hit(part);
    EXPECT_EQ(pops(), 1) << "what is left of a ragdoll is heard again";
    Hit(Await(BombasticType::Bomb));
    EXPECT_EQ(blasts(), 1);
    EXPECT_EQ(pops(), 1);

    Open("ThrowingGame");
    Launch(60);
    Hit(Await(BombasticType::RagdollPart));
    // The count is 0 again although the first half of the test heard one, so it starts over when
    // the scene is opened.
    EXPECT_EQ(pops(), 0) << "heard when the projectile arrives, not at the tap";
    game->Wait(0.2f);
    EXPECT_EQ(pops(), 1);
    Hit(Await(BombasticType::Bomb));
    game->Wait(0.2f);
    EXPECT_EQ(blasts(), 1);
}

TEST_F(TapGameTest, StreaksAreCutShortAndSmallWeightsKeepTheirOdds) {
    Open();
    const auto draw = [&](BombasticLevelConfig config, int count) {
        // The generator is taken from the game's fields by name, and it is constructed again after
        // each new config, so every call draws from a fresh start.
        auto& random = *Fields::Of(*tapGame).Find<BombasticProgrammableRandom>("bombasticProgrammableRandom");
        random.SetConfig(config);
        random.Construct();
        std::string drawn;
        while (count-- > 0) drawn += random.GetBombasticPresenter().As<BombasticBombPresenter>() ? 'B' : 'r';
        return drawn;
    };
    BombasticLevelConfig config;
    config.RagdollProbability = 1e9f;
    // With such a weight a ragdoll is all but certain at each draw, so the bombs come from the
    // limit on repeats: the first after three ragdolls, the later ones after two.
    EXPECT_EQ(draw(config, 10), "rrrBrrBrrB");

    config.RagdollProbability = 2;
    // A limit of 1000 is above the 100 draws, so no streak is cut and the weights alone decide.
    config.MaxCountRepeat = 1000;
    EXPECT_EQ(draw(config, 100), std::string(100, 'r')) << "weights that run out start over";
}

}  // namespace
}  // namespace sandlark::menu_rewards
