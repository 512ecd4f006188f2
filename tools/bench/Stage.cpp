/*
 * Runs the sandbox scene and fills it with the crowds that the benchmarks time. The constructor
 * loads the scene, lets it run for a second and then looks up the container and the sound master,
 * which placing things depends on. FillPit and StartFight build the two crowds and leave stepping
 * to the caller through Frame. KeepPitAwake works on the hips that FillPit has collected.
 */
#include "tools/bench/Stage.h"

#include <algorithm>

#include "core/save/GameDataFactory.h"
#include "core/sound/SoundMaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "world/active_ragdoll/RagdollHandler.h"

namespace sandlark::bench {

using namespace core;

namespace {

constexpr float GroundY = -3.5f;
constexpr float StandingY = GroundY + 0.85f;
constexpr float PitWidth = 20;
constexpr float AttackRadius = 20;
/// Between the canyon's walls, with a little room to spare.
constexpr float FightWidth = 35;

}  // namespace

Stage::Stage() : _game({}) {
    // Set before the scene loads, so that the sandbox starts with the tutorial already done.
    Resources::LoadAsset<ScriptableGameDataFactory>("DefaultGameData")->GameData().SandboxData->TutorialDone = true;
    SceneManager::Load("Sandbox");
    for (int frame = 0; frame < Engine::MaxFrameRate; ++frame) Frame();
    _items = _game.Find("@ItemsContainer").at(0)->GetComponent<world::ItemsContainer>();
    _sound = _game.Find("@SoundMaster").at(0)->GetComponent<SoundMaster>();
    _factory.emplace(world::AssetsProvider(), _items);
}

size_t Stage::Frame(double seconds) {
    Engine::Current().RunFrame(seconds);
    return SystemOf<Renderer>().BuildFrame().batches.size();
}

Ref<Entity> Stage::Place(ItemsType type, Vec2 position) {
    const Ref<Entity> item = _factory->CreateItems(type, position);
    // When the factory gives nothing, Construct is skipped and the caller gets the empty reference
    // back.
    if (item) item->Construct(_sound, false);
    return item;
}

Ref<Entity> Stage::Place(RagdollType type, Vec2 position, bool facesLeft) {
    const Ref<Entity> ragdoll = _factory->CreateRagdoll(type, position, [] {});
    if (ragdoll) ragdoll->Construct(_sound, facesLeft);
    return ragdoll;
}

void Stage::Act(Ref<Entity> entity, Actions action) {
    entity.Cast<IAction>()->OnAction(action, entity, AttackRadius);
}

void Stage::FillPit(int count) {
    for (const float side : {-1.f, 1.f}) {
        const Ref<SceneObject> wall = SceneObject::Create("PitWall");
        wall->SetLayer(_game.Find("*/Ground").at(0)->Layer());
        wall->SetPosition({side * (PitWidth + 1) / 2, 0});
        wall->AddComponent<BoxCollider>()->SetSize({1, 30});
    }
    // Copies are unregistered, and so beyond the limit of ragdolls.
    const Ref<Entity> original = _factory->CreateRagdoll(RagdollType::Default, {}, [] {});
    constexpr int Columns = 17;
    for (int index = 0; index < count; ++index) {
        const int row = index / Columns;
        // Odd rows are shifted by 0.4, so ragdolls do not start in straight columns: index 20 is
        // column 3 of row 1, at x -5.1 and y -0.45.
        const Vec2 position{(index % Columns - Columns / 2) * 1.1f + row % 2 * 0.4f, StandingY + 0.3f + row * 1.9f};
        const Ref<Entity> ragdoll = Instantiate(original, position, 20.f * (index % 5 - 2), _items->Object());
        ragdoll->Construct(_sound, index % 2);
        ragdoll->Object().GetComponent<world::RagdollHandler>()->Faint();
        _hipsInPit.push_back(ragdoll->MovingPart()->GetComponent<RigidBody>());
    }
    // The template goes once the copies exist, so the pit holds just the number asked for.
    _items->RemoveTarget(original);
}

void Stage::KeepPitAwake() {
    for (const Ref<RigidBody>& hip : _hipsInPit) hip->WakeUp();
}

void Stage::StartFight(int count) {
    using enum ItemsType;
    constexpr ItemsType Weapons[] = {Pistol, Katana, AK47, Axe, ShotGun, Knife};
    constexpr RagdollType Fighters[] = {RagdollType::Default, RagdollType::Clown, RagdollType::Punk, RagdollType::Biker,
                                        RagdollType::OfficeGuy};
    // A crowd beyond the sandbox's limit of ragdolls is let in.
    int& limit = *Fields::Of(*_items).Find<int>("availableCount");
    // Raised before the first Place, and never lowered.
    limit = std::max(limit, count);
    // Apart as far as 0.7 units, or shoulder to shoulder in a big crowd.
    const float spacing = std::min(0.7f, FightWidth / count);
    std::vector<Ref<Entity>> fighters;
    for (int index = 0; index < count; ++index) {
        const Vec2 position{(index - count / 2) * spacing, StandingY};
        fighters.push_back(Place(Fighters[index % std::size(Fighters)], position, index % 2));
        // Guns sit at even places in the list and blades at odd, so neighbours differ. Five
        // fighters against six weapons give 30 pairings before one repeats.
        Place(Weapons[index % std::size(Weapons)], position + Vec2{0, 0.3f});
        Act(fighters.back(), Actions::Active);
    }
    // Attacks are ordered in a second pass, when the whole line and its weapons are in place.
    for (const Ref<Entity>& fighter : fighters) Act(fighter, Actions::AutoAttack);
}

}  // namespace sandlark::bench
