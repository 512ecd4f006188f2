#include <limits>

#include "engine/scene/Device.h"
#include "tools/monkey/Monkey.h"

namespace sandlark::monkey {
namespace {

/// The canyon, and a little way into its rock: a body deeper than that has gone through it.
constexpr Rect Canyon{{-20.5f, -5.5f}, {20.5f, 13}};

/// Near what the pattern names most of the time, or else anywhere.
Vec2 Near(Monkey& monkey, std::string_view pattern, float aimed = 0.7f) {
    const auto target = monkey.Chance(aimed) ? monkey.AnyOf(pattern) : std::nullopt;
    if (!target) return monkey.AnyPoint();
    return *target + Vec2{monkey.Range(-40.f, 40.f), monkey.Range(-40.f, 40.f)};
}

/// From `from`, a pull of up to `reach` pixels towards the lower left, the way a throw is drawn back.
void PullBack(Monkey& monkey, Vec2 from, float reach) {
    const Vec2 pull{monkey.Range(-reach, reach / 4), monkey.Range(-reach, reach / 2)};
    std::vector<Vec2> way;
    const int steps = static_cast<int>(monkey.Range(2, 12));
    for (int step = 0; step <= steps; ++step) way.push_back(from + pull * (static_cast<float>(step) / steps));
    monkey.Draw(way);
}

/// A stroke through a few corners, a point every few pixels.
std::vector<Vec2> Path(Monkey& monkey, Vec2 from, int corners) {
    std::vector<Vec2> way{from};
    for (int corner = 0; corner < corners; ++corner) {
        const Vec2 start = way.back();
        const Vec2 end = monkey.Chance(0.7f) ? start + Vec2{monkey.Range(-400.f, 400.f), monkey.Range(-300.f, 300.f)}
                                             : monkey.AnyPoint();
        for (int step = 1; step <= 12; ++step) way.push_back(Lerp(start, end, static_cast<float>(step) / 12));
    }
    return way;
}

void PlaySandbox(Monkey& monkey) {
    monkey.PlaySandbox();
}

// A tap aims the gun and fires.
void PlayShoot(Monkey& monkey) {
    const Vec2 target = Near(monkey, "@ShootEnemyRagdollPresenter");
    monkey.Game().Move(target);
    monkey.Tap(target);
}

// Tossed ragdolls are tapped, and now and then a bomb or the sky.
void PlayNinja(Monkey& monkey) {
    const float roll = monkey.Range(0, 1);
    if (roll < 0.7f) return monkey.Tap(Near(monkey, "Game/Tossed/*/Chest", 0.9f));
    if (roll < 0.8f) return monkey.Tap(Near(monkey, "@BombasticBomb", 0.9f));
    if (roll < 0.9f) return monkey.Stroke(monkey.AnyPoint(), monkey.AnyPoint());
    monkey.Tap(monkey.AnyPoint());
}

// Explosives come out of the side-bar onto the figures, and other things as in the sandbox.
void PlayDestroy(Monkey& monkey) {
    const float roll = monkey.Range(0, 1);
    if (roll < 0.3f) return monkey.Spawn("*/Categories/ExplosionItemsButton", monkey.AnyOf("@DestroyRagdollEnemy"));
    if (roll < 0.5f) return monkey.Spawn();
    if (roll < 0.7f) return monkey.DragBody();
    if (roll < 0.85f) return monkey.UseBody();
    monkey.Stroke(monkey.AnyBody(), monkey.AnyPoint());
}

// A stroke from the thrower's hand swings the arm and lets the knife go.
void PlayArcher(Monkey& monkey) {
    monkey.Draw(Path(monkey, Near(monkey, "*/Thrower/Grip", 0.8f), static_cast<int>(monkey.Range(1, 3))));
}

// A line drawn from the start becomes a shelter; a line from anywhere else draws nothing.
void PlayRescue(Monkey& monkey) {
    monkey.Draw(Path(monkey, Near(monkey, "*/Start", 0.8f), static_cast<int>(monkey.Range(1, 6))));
}

// The throw is drawn back from the thrower and let go.
void PlaySpear(Monkey& monkey) {
    PullBack(monkey, Near(monkey, "*/Player/Model/StartPoint", 0.8f), 350);
}

// Keys and swipes slide the hero from cell to cell.
void PlayStack(Monkey& monkey) {
    if (monkey.Chance(0.6f)) {
        return monkey.Key(monkey.OneOf<std::string_view>({"Left", "Right", "Up", "Down", "A", "D", "W", "S"}));
    }
    const Vec2 from = monkey.Chance(0.7f) ? Device::ScreenSize() / 2 : monkey.AnyPoint();
    const Vec2 travel = monkey.OneOf<Vec2>({{300, 0}, {-300, 0}, {0, 300}, {0, -300}}) * monkey.Range(0.2f, 1.5f);
    monkey.Stroke(from, from + travel);
}

// The sling is pulled back and let go.
void PlaySlingshot(Monkey& monkey) {
    if (monkey.Chance(0.1f)) return monkey.Tap(monkey.AnyPoint());
    PullBack(monkey, Near(monkey, "Sling/Point", 0.9f), 300);
}

// A kind is chosen, and then each tap lifts the ragdoll.
void PlayFlappy(Monkey& monkey) {
    if (monkey.AnyOf("*/Choice/Kinds/*")) {
        if (monkey.Chance(0.3f) && monkey.Press(monkey.Chance(0.5f) ? "*/Choice/Next" : "*/Choice/Previous")) return;
        if (monkey.Chance(0.5f) && monkey.Press("*/Choice/Kinds/*")) return;
    }
    for (int taps = static_cast<int>(monkey.Range(1, 4)); taps > 0; --taps) {
        monkey.Tap(monkey.Chance(0.9f) ? Device::ScreenSize() / 2 : monkey.AnyPoint());
        monkey.Game().Wait(monkey.Range(0.1f, 0.4f));
    }
}

// The hero walks by the keys or the stick, and jumps and strikes on the way.
void PlayPlatformer(Monkey& monkey) {
    driver::Driver& game = monkey.Game();
    const float seconds = monkey.Range(0.1f, 1.5f);
    const auto stick = Device::IsMobile() ? monkey.AnyOf("*/Controls/Joystick") : std::nullopt;
    if (stick) {
        game.Down(*stick, 1);
        game.Move(*stick + Vec2{monkey.Range(-150.f, 300.f), monkey.Range(-100.f, 100.f)}, 1);
    }
    // Mostly on towards the exit, to the right.
    const std::string_view walk = monkey.OneOf<std::string_view>({"D", "D", "Right", "Right", "A", "Left"});
    if (!stick) game.Key(walk, true);
    for (float held = 0; held < seconds; held += 0.25f) {
        if (monkey.Chance(0.3f)) {
            const bool jump = monkey.Chance(0.6f);
            const auto button = stick ? monkey.AnyOf(jump ? "*/Controls/Jump" : "*/Controls/Attack") : std::nullopt;
            if (button) {
                game.Down(*button, 2);
                game.Up(2);
            } else {
                monkey.Key(jump ? monkey.OneOf<std::string_view>({"Space", "W", "Up"}) : "F");
            }
        }
        game.Wait(0.25f);
    }
    stick ? game.Up(1) : game.Key(walk, false);
}

// The fighter runs, jumps, strikes, shoots and takes gear by the keys and the pointer, or by the two sticks and the
// buttons; now and then the phase turns to building, where things come out of the side-bar as in the sandbox.
void PlayPixel(Monkey& monkey) {
    driver::Driver& game = monkey.Game();
    const std::vector<Ref<SceneObject>> hud = game.Find("Hud");
    const bool building = !hud.empty() && hud.front()->IsActive();
    const bool touch = Device::IsMobile();
    if (monkey.Chance(0.08f)) {
        if (touch || monkey.Chance(0.5f)) return static_cast<void>(monkey.Press("PixelHud/BottomBar/Switch"));
        return monkey.Key("Tab");
    }
    if (building) {
        const float roll = monkey.Range(0, 1);
        if (roll < 0.5f) return monkey.Spawn();
        if (roll < 0.75f) return monkey.DragBody();
        return monkey.UseBody();
    }
    if (monkey.Chance(0.05f)) {
        return static_cast<void>(monkey.Press(monkey.OneOf<std::string_view>(
            {"PixelHud/LevelButtons/Level1", "PixelHud/LevelButtons/Level2", "PixelHud/LevelButtons/Level3"})));
    }
    const float seconds = monkey.Range(0.1f, 1.5f);
    if (touch) {
        const auto move = monkey.AnyOf("*/Touch/MoveStick");
        const auto aim = monkey.AnyOf("*/Touch/AimStick");
        if (move) {
            game.Down(*move, 1);
            game.Move(*move + Vec2{monkey.Range(-150.f, 150.f), monkey.Range(-100.f, 100.f)}, 1);
        }
        if (aim) {
            game.Down(*aim, 2);
            game.Move(*aim + Vec2{monkey.Range(-150.f, 150.f), monkey.Range(-150.f, 150.f)}, 2);
        }
        const auto button = monkey.AnyOf(
            monkey.OneOf<std::string_view>({"*/Touch/Jump", "*/Touch/Attack", "*/Touch/Melee", "*/Touch/Run",
                                            "*/Touch/Dodge", "*/Touch/Crouch", "*/Touch/Crawl"}));
        if (button) game.Down(*button, 3);
        game.Wait(seconds);
        if (button) game.Up(3);
        if (aim) game.Up(2);
        if (move) game.Up(1);
        if (monkey.Chance(0.2f)) monkey.Press(monkey.OneOf<std::string_view>({"*/Touch/Take", "*/Touch/Drop"}));
        return;
    }
    game.Move(monkey.AnyPoint());
    const std::string_view walk = monkey.OneOf<std::string_view>({"D", "A", "Right", "Left"});
    game.Key(walk, true);
    for (float held = 0; held < seconds; held += 0.25f) {
        if (monkey.Chance(0.4f)) {
            monkey.Key(monkey.OneOf<std::string_view>({"Space", "J", "F", "E", "Left Shift", "S", "C", "Q", "R", "H"}));
        }
        game.Wait(0.25f);
    }
    game.Key(walk, false);
}

// Whatever jumps about the menu is tapped.
void PlayTapGame(Monkey& monkey) {
    for (int taps = 0; taps < 5; ++taps) monkey.Tap(monkey.AnyBody());
}

constexpr double Never = std::numeric_limits<double>::infinity();

const std::vector<Mode>& All() {
    static const std::vector<Mode> modes = {
        {.name = "Sandbox",
         .scene = "Sandbox",
         .entry = {"Hud/GameModeButtons/SandboxGameButton"},
         .atPlay = "Hud/Controls/Toolbar/OpenSettings",
         .play = PlaySandbox,
         .stuckAfter = Never,
         .level = Canyon},
        {.name = "TapGame",
         .scene = "MainMenu",
         .entry = {"Hud/Controls/RouletteCorner/OpenRoulette", "Hud/Roulette/Dialog/Card/Content/ClaimButton"},
         .atPlay = "Hud/Roulette/TapHud",
         .play = PlayTapGame,
         .stuckAfter = Never},
        {.name = "Shoot", .scene = "ShootRagdoll", .entry = {"Hud/EventsView/ShootRagdoll"}, .play = PlayShoot},
        {.name = "Ninja", .scene = "NinjaSandlark", .entry = {"Hud/EventsView/NinjaSandlark"}, .play = PlayNinja},
        {.name = "Destroy",
         .scene = "DestroyRagdoll",
         .entry = {"Hud/EventsView/DestroyRagdoll"},
         .play = PlayDestroy,
         .level = Canyon},
        {.name = "Archer", .scene = "ArcherRagdoll", .entry = {"Hud/EventsView/ArcherRagdoll"}, .play = PlayArcher},
        {.name = "Rescue", .scene = "RescueRagdoll", .entry = {"Hud/EventsView/RescueRagdoll"}, .play = PlayRescue},
        {.name = "Spear", .scene = "SpearThrow", .entry = {"Hud/EventsView/SpearThrow"}, .play = PlaySpear},
        {.name = "Halloween", .scene = "Halloween", .entry = {"Hud/EventsView/Halloween"}, .play = PlaySpear},
        {.name = "StackAndFight",
         .scene = "StackAndFight",
         .entry = {"Hud/EventsView/StackAndFight"},
         .play = PlayStack},
        {.name = "Slingshot",
         .scene = "AngryRagdoll",
         .entry = {"Hud/GameModeButtons/AngryRagdollGameButton"},
         .play = PlaySlingshot},
        {.name = "Platformer",
         .scene = "RagdollPlatformer",
         .entry = {"Hud/GameModeButtons/RagdollPlatformerGameButton"},
         .play = PlayPlatformer},
        {.name = "Pixel",
         .scene = "PixelAction",
         .entry = {"Hud/GameModeButtons/PixelActionGameButton"},
         .atPlay = "PixelHud/BottomBar/Switch",
         .play = PlayPixel,
         .stuckAfter = Never,
         .level = Rect{{-30, -12}, {30, 24}},
         .restart = "PixelHud/LevelButtons/Level1"},
        {.name = "Flappy",
         .scene = "FlappyRagdoll",
         .entry = {"Hud/GameModeButtons/FlappyRagdollGameButton"},
         .play = PlayFlappy},
    };
    return modes;
}

}  // namespace

std::span<const Mode> Modes() {
    return All();
}

const Mode* FindMode(std::string_view name) {
    for (const Mode& mode : All()) {
        if (mode.name == name) return &mode;
    }
    return nullptr;
}

}  // namespace sandlark::monkey
