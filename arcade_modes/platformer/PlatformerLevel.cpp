/*
 * Picks a platformer level, builds it and wires it up. PlatformerLevelHandler asks the saved
 * record for a number, has PlatformerFactory make an instance of the matching template, and
 * constructs it with the camera, coin view, record and sound it was given.
 * PlatformerLevelPresenter passes these on to its obstacles, ammunition, exit and coins. The
 * camera follower is constructed apart from that, with the hero, and lets go of it when asked to
 * stop.
 */
#include "arcade_modes/platformer/PlatformerLevel.h"

#include "arcade_modes/platformer/HUDPlatformerPresenter.h"
#include "arcade_modes/platformer/PlatformerEnemies.h"
#include "arcade_modes/platformer/PlatformerPlayer.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/camera/CameraTargetGroup.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/Scenes.h"
#include "core/sound/ISoundMaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Resources.h"

namespace sandlark::arcade_modes::platformer {

using core::PlatformerLevelNumber;

void PlatformCameraMovement::Describe(Fields& fields) {
    FIELDS(_camera, _group);
}

// Both the hero and its look point join the group with the same numbers, so neither outweighs the
// other. DisableCameraFollowing must take out the same two.
void PlatformCameraMovement::Construct(Ref<PlatformerPlayerPresenter> player) {
    _player = Require(player, "player");
    _camera->SetFollow(&_group->Object());
    _group->AddMember(&_player->Object(), 1, 0);
    _group->AddMember(_player->LookPoint(), 1, 0);
}

// Emptying the group, not unhooking the camera, is what ends the following. Without a hero there
// is nothing to take out, and a hero without a look point is still removed itself.
void PlatformCameraMovement::DisableCameraFollowing() {
    if (!_player) return;
    if (const Ref<SceneObject> look = _player->LookPoint()) _group->RemoveMember(*look);
    _group->RemoveMember(_player->Object());
}

void PlatformerCoin::Construct(Ref<ICollectedCoinsView> collectedCoinsView, Ref<core::ISoundMaster> soundMaster) {
    _collectedCoinsView = Require(collectedCoinsView, "collectedCoinsView");
    _soundMaster = Require(soundMaster, "soundMaster");
}

void PlatformerCoin::OnTriggerEnter(Collider& other) {
    // A coin that has not been constructed ignores touches, and so does one touched by an object
    // that carries no ITarget itself.
    if (!_collectedCoinsView || !other.Object().GetComponent<ITarget>()) return;
    _collectedCoinsView->IncreaseCollectedCoins();
    _soundMaster->Play(core::SoundType::Coin);
    Object().SetActive(false);
}

void LevelCoinsContainer::Describe(Fields& fields) {
    FIELDS(_platformerCoins);
}

void LevelCoinsContainer::Construct(Ref<ICollectedCoinsView> collectedCoinsView, Ref<core::ISoundMaster> soundMaster) {
    for (const Ref<PlatformerCoin>& coin : _platformerCoins) coin->Construct(collectedCoinsView, soundMaster);
    // The maximum is the length of the list, so a coin placed in the level but left out of the
    // list is neither constructed nor counted.
    collectedCoinsView->SetMaxCoins(static_cast<float>(_platformerCoins.size()));
}

void PlatformerLevelPresenter::Describe(Fields& fields) {
    FIELDS(_type, _platformerObstacles, _enemyAmmunition, _platformerWinTrigger, _levelCoinsContainer);
}

void PlatformerLevelPresenter::Construct(Ref<IPlatformerCamera> platformerCamera,
                                         Ref<ICollectedCoinsView> collectedCoinsView, core::PlatformerData* data,
                                         Ref<core::ISoundMaster> soundMaster) {
    for (const Ref<PlatformerObstacle>& obstacle : _platformerObstacles) obstacle->Construct(soundMaster);
    _enemyAmmunition->Construct(soundMaster);
    _platformerWinTrigger->Construct(platformerCamera, data);
    _levelCoinsContainer->Construct(collectedCoinsView, soundMaster);
}

// Members are initialised in the order the class declares them, so `_levels` must stay declared
// before the map that is built from it.
PlatformerFactory::PlatformerFactory(const std::string& folder)
    : _levels(Resources::LoadAll<PlatformerLevelPresenter>(folder)),
      _platformersAssets(core::MapByType<PlatformerLevelNumber>(_levels)) {}

Ref<PlatformerLevelPresenter> PlatformerFactory::Create(PlatformerLevelNumber levelNumber) {
    const auto found = _platformersAssets.find(levelNumber);
    if (found == _platformersAssets.end()) {
        Log::Warning("That level no exhist: " + std::string(NameOf(levelNumber)));
        return nullptr;
    }
    // The caller gets an instance; the template stays in the map, so the same number can be
    // created again.
    return Instantiate(found->second);
}

PlatformerLevelNumber PlatformerFactory::LowestLevel() const {
    return core::LowestOf(_platformersAssets, PlatformerLevelNumber::None);
}

int PlatformerLevelHandler::LevelCount() {
    // One of the names is `None`, which is no level: eleven names would mean ten levels.
    return static_cast<int>(NamesOf<PlatformerLevelNumber>().size()) - 1;
}

void PlatformerLevelHandler::Describe(Fields& fields) {
    FIELDS(_levelsContainer);
}

// LoadLevel uses nearly everything stored here, so it has to come last. The record is also given
// its starting values before its level number is read.
void PlatformerLevelHandler::Construct(core::PlatformerData* data, Ref<IPlatformerFactory> factory,
                                       Ref<IPlatformerCamera> platformerCamera,
                                       Ref<ICollectedCoinsView> collectedCoinsView, Ref<core::ISoundMaster> soundMaster,
                                       Ref<core::ISaveLoadService> saveLoadService) {
    _data = &Require(data, "data");
    _factory = Require(factory, "factory");
    _platformerCamera = Require(platformerCamera, "platformerCamera");
    _soundMaster = Require(soundMaster, "soundMaster");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _collectedCoinsView = Require(collectedCoinsView, "collectedCoinsView");
    _data->StartIfUnset(LevelCount());
    _currentNumber = _data->CurrentLevelNumber;
    LoadLevel();
}

// Can be called again to replace the level: the old one is destroyed first. `_currentLevel` is set
// by Build alone and only on success, so each null check below asks whether the previous attempt
// failed.
void PlatformerLevelHandler::LoadLevel() {
    if (_currentLevel) Destroy(_currentLevel->Object());
    _currentLevel = nullptr;
    Build(_data->LevelToPlay(MinRandomLevel, *_saveLoadService));
    if (!_currentLevel) {
        // The upper bound is left out of the draw, so 4 and 7 give 4, 5 or 6.
        const int drawn = Random::Range(MinRandomLevel, MaxFailedLevel);
        if (Build(drawn)) {
            // The record is changed and saved only once the drawn level has really been built.
            _data->RandomizedLevelNumber = drawn;
            _data->DecreaseLevel();
            _saveLoadService->Save();
        }
    }
    // With those missing too, the lowest level there is stands in.
    if (!_currentLevel) Build(static_cast<int>(_factory->LowestLevel()));
    if (!_currentLevel) {
        Log::Error("There is no platformer level to play");
        return;
    }
    _currentLevel->Object().SetLocalPosition({});
    _currentLevel->Construct(_platformerCamera, _collectedCoinsView, _data, _soundMaster);
    core::AnalyticEvents::OnLevelStarted(NameOf(core::GameMode::Platformer_mode),
                                         std::to_string(_data->CurrentLevelNumber));
}

// Turns down 0, negative numbers and those past the last name before the cast to the enum. With
// eleven names, 1 to 10 go on to the factory, which may still have no template for them. On any
// failure `_currentLevel` is left as it was.
bool PlatformerLevelHandler::Build(int number) {
    if (number <= 0 || number >= static_cast<int>(NamesOf<PlatformerLevelNumber>().size())) return false;
    const Ref<PlatformerLevelPresenter> level = _factory->Create(static_cast<PlatformerLevelNumber>(number));
    if (!level) return false;
    level->Object().SetParent(_levelsContainer, false);
    level->Object().SetLocalPosition({});
    _currentLevel = level;
    return true;
}

}  // namespace sandlark::arcade_modes::platformer
