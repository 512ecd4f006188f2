/*
 * Puts a slingshot level into the scene and runs what stands in it: enemies, breakable blocks, the
 * clearing ground and the camera size. AngryLevelHandler takes a number from the saved record, has
 * AngryFactory instantiate the matching template, constructs it and then passes its ragdoll count
 * to the sling. From there collisions drive the code: a touched enemy reports to
 * AngryLevelPresenter, which tells the HUD when none is left, while blocks count the different
 * ragdolls that hit them. The handler and the level share one AngryData record.
 */
#include "arcade_modes/slingshot/AngryLevel.h"

#include <algorithm>

#include "arcade_modes/slingshot/HUDAngryRagdollsPresenter.h"
#include "arcade_modes/slingshot/SlingShot.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/camera/ScreenFit.h"
#include "core/save/GameData.h"
#include "core/save/ProgressService.h"
#include "core/save/RequireRecord.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/Scenes.h"
#include "core/sound/ISoundMaster.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Resources.h"

namespace sandlark::arcade_modes::slingshot {
namespace {

const std::string_view ModeName = NameOf(core::GameMode::AngryRagdolls_mode);

}  // namespace

// The maps are built from the two template lists, so the lists have to stay declared before the
// maps in the class: members are initialised in the order of declaration, not in the order written
// here.
AngryFactory::AngryFactory(const std::string& levelsFolder, const std::string& ragdollsFolder)
    : _levelPrefabs(Resources::LoadAll<AngryLevelPresenter>(levelsFolder)),
      _ragdollPrefabs(Resources::LoadAll<AngryRagdollPresenter>(ragdollsFolder)),
      _levelAssets(core::MapByType<AngryLevelNumber>(_levelPrefabs)),
      _ragdollsAssets(core::MapByType<core::RagdollType>(_ragdollPrefabs)) {}

Ref<AngryLevelPresenter> AngryFactory::Create(AngryLevelNumber levelNumber) {
    const auto found = _levelAssets.find(levelNumber);
    if (found == _levelAssets.end()) {
        Log::Warning("That level no exhist: " + std::string(NameOf(levelNumber)));
        return nullptr;
    }
    return Instantiate(found->second);
}

Ref<AngryRagdollPresenter> AngryFactory::Create(core::RagdollType type) {
    const auto found = _ragdollsAssets.find(type);
    if (found == _ragdollsAssets.end()) {
        // The insert reports true the first time a kind is added, so a kind asked for again and
        // again is logged once.
        if (_reported.insert(type).second) Log::Warning("That ragdoll no exhist: " + std::string(NameOf(type)));
        return nullptr;
    }
    return Instantiate(found->second);
}

AngryLevelNumber AngryFactory::LowestLevel() const {
    return core::LowestOf(_levelAssets, AngryLevelNumber::None);
}

void AngryLevelPresenter::Describe(Fields& fields) {
    FIELDS(_temporaryFloor, _angryEnemies, _environments, _ragdollsCount, _type);
}

void AngryLevelPresenter::Construct(Ref<IHUDAngryRagdollsPresenter> hud, core::AngryData* data,
                                    Ref<core::ISoundMaster> soundMaster) {
    _hud = Require(hud, "hud");
    _data = &Require(data, "data");
    if (_temporaryFloor) _temporaryFloor->SetActive(false);
    // A copy: an enemy touched while it is constructed leaves the list at once.
    for (const Ref<AngryEnemyRagdollPresenter>& enemy : std::vector(_angryEnemies)) enemy->Construct(this, soundMaster);
    for (const Ref<AngryMaterialPresenter>& block : _environments) block->SetSound(soundMaster);
}

void AngryLevelPresenter::OnEnemyDied(Ref<AngryEnemyRagdollPresenter> enemy) {
    // An enemy reports every collision while it is active, not just the first. A repeated report
    // finds nothing to erase, and once the list is empty _gameIsEnd keeps the win from being
    // announced twice.
    std::erase(_angryEnemies, enemy);
    if (!_angryEnemies.empty() || _gameIsEnd) return;
    _gameIsEnd = true;
    _hud->OnAllEnemieDead();
    core::AnalyticEvents::OnLevelComplete(ModeName, std::to_string(_data->CurrentLevelNumber));
}

int AngryLevelHandler::LevelCount() {
    // The names include None, which is not a level: 36 names give 35 levels.
    return static_cast<int>(NamesOf<AngryLevelNumber>().size()) - 1;
}

void AngryLevelHandler::Describe(Fields& fields) {
    FIELDS(_levelsContainer);
}

void AngryLevelHandler::Construct(Ref<core::IProgressService> progressService, Ref<IHUDAngryRagdollsPresenter> hud,
                                  Ref<IAngryFactory> factory, Ref<ISlingShotContainer> sligShotContainer,
                                  Ref<core::ISoundMaster> soundMaster, Ref<core::ISaveLoadService> saveLoadService) {
    _hud = hud;
    _angryFactory = factory;
    _progressService = progressService;
    _soundMaster = Require(soundMaster, "soundMaster");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _data = &core::RequireRecord(_progressService->GameData().AngryData, "AngryData");
    // The record is started before its number is read, so _currentNumber holds a set value.
    _data->StartIfUnset(LevelCount());
    _currentNumber = _data->CurrentLevelNumber;
    LoadLevel();
    // The sling is filled after LoadLevel because the count comes from the level that was built;
    // with no level it is not filled at all.
    if (_currentLevel) sligShotContainer->OnLevelLoaded(_currentLevel->RagdollsCount());
}

void AngryLevelHandler::LoadLevel() {
    if (_currentLevel) Destroy(_currentLevel->Object());
    _currentLevel = nullptr;
    // Tries up to three levels: the one the record gives, then the one before the current number,
    // then the lowest that has a template. Each later try runs when _currentLevel is still empty.
    // With the number at 12 and no template for it, level 11 is tried next.
    Build(_data->LevelToPlay(MinRandomLevel, *_saveLoadService));
    if (!_currentLevel) {
        Build(_currentNumber - 1);
        _data->DecreaseLevel();
    }
    // With that one missing too, the lowest level there is stands in.
    if (!_currentLevel) Build(static_cast<int>(_angryFactory->LowestLevel()));
    if (!_currentLevel) {
        Log::Error("There is no slingshot level to play");
        return;
    }
    _currentLevel->Object().SetLocalPosition({});
    _currentLevel->Construct(_hud, _data, _soundMaster);
    // Sent after the fallbacks, so the number reported is the record's after any step back.
    core::AnalyticEvents::OnLevelStarted(ModeName, std::to_string(_data->CurrentLevelNumber));
}

bool AngryLevelHandler::Build(int number) {
    // Zero is None and the number of names is one past the last level, so 1 to 35 pass and 0 and
    // 36 are refused before the cast.
    if (number <= 0 || number >= static_cast<int>(NamesOf<AngryLevelNumber>().size())) return false;
    const Ref<AngryLevelPresenter> level = _angryFactory->Create(static_cast<AngryLevelNumber>(number));
    if (!level) return false;
    level->Object().SetParent(_levelsContainer, false);
    level->Object().SetLocalPosition({});
    _currentLevel = level;
    return true;
}

void AngryEnemyRagdollPresenter::Describe(Fields& fields) {
    FIELDS(_parts, _colliders, _destructableSystem, _type);
}

void AngryEnemyRagdollPresenter::Construct(Ref<IAngryLevelPresenter> angryLevelPresenter,
                                           Ref<core::ISoundMaster> soundMaster) {
    _collidersIgnor.emplace();
    _collidersIgnor->SetIgnoreOwnCollisions(_colliders, true);
    // Set before the system is constructed, since the callback given to it below goes through this
    // reference.
    _angryLevelPresenter = angryLevelPresenter;
    // The parts go through three separate passes, so every part has its system before the first is
    // initialised, and all are initialised before the first is rebuilt.
    for (const Ref<core::CommonRagdollPart>& part : _parts) part->Construct(&_destructableSystem);
    for (const Ref<core::CommonRagdollPart>& part : _parts) part->InitializeDestructibles();
    for (const Ref<core::CommonRagdollPart>& part : _parts) part->Rebuild();
    _destructableSystem.Construct(this, soundMaster, [this] { _angryLevelPresenter->OnEnemyDied(this); }, {});
}

void AngryMaterialPresenter::Describe(Fields& fields) {
    _shards.Describe(fields);
    FIELDS(_damageable);
}

void AngryMaterialPresenter::SetSound(Ref<core::ISoundMaster> soundMaster) {
    _soundMaster = Require(soundMaster, "soundMaster");
}

void AngryMaterialPresenter::OnCollisionEnter(const Collision& collision) {
    // A broken block stays in the scene, so later contacts have to be turned away here.
    if (!_damageable || IsBroken()) return;
    const Ref<IAngryCollisionHandler> handler =
        collision.otherCollider->Object().GetComponent<IAngryCollisionHandler>();
    if (!handler) return;
    const Ref<AngryRagdollPresenter> ragdoll = handler->AngryRagdoll();
    // A ragdoll has many parts and may bounce, so it counts once however often it touches. The
    // count starts at 2: the first ragdoll leaves 1 and shows the damaged sprite, and a different
    // one leaves 0 and breaks the block.
    if (std::ranges::find(_angryRagdolls, ragdoll) == _angryRagdolls.end()) {
        _angryRagdolls.push_back(ragdoll);
        --_damageCount;
        if (_shards._damagedSprite && !_shards._damagedSprite->Enabled()) {
            _shards._damagedSprite->SetEnabled(true);
            _shards._mainSprite->SetEnabled(false);
        }
    }
    if (_damageCount <= 0) Break();
}

void AngryMaterialPresenter::Break() {
    // What is left of it is nothing to see or touch; it stays where it broke.
    if (_shards.Break(*Object().GetComponent<RigidBody>()) && _soundMaster) _soundMaster->Play(core::SoundType::Box);
}

void AngryBaseHandler::OnCollisionEnter(const Collision& collision) {
    StartCoroutine(Clear(collision.otherCollider));
}

void AngryBaseHandler::OnTriggerEnter(Collider& other) {
    StartCoroutine(Clear(&other));
}

Routine AngryBaseHandler::Clear(Ref<Collider> other) {
    co_await Seconds(FallThroughTime);
    // The collider may have been destroyed during the wait, so the reference is tested after each
    // one. The object itself goes inactive six seconds after the contact, one to fall through and
    // five to drop out of view.
    if (!other) co_return;
    other->SetEnabled(false);
    co_await Seconds(VanishTime);
    if (other) other->Object().SetActive(false);
}

void AngryCameraRatio::Describe(Fields& fields) {
    FIELDS(_virtualCamera, _defaultLensSize);
}

void AngryCameraRatio::Fit() {
    // A screen that has grown wider again goes back to the usual view.
    _virtualCamera->SetOrthographicSize(core::NarrowScreenLensSize(_defaultLensSize).value_or(_defaultLensSize));
}

}  // namespace sandlark::arcade_modes::slingshot
