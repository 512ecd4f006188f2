#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "arcade_modes/slingshot/AngryRagdoll.h"
#include "core/save/ModeData.h"
#include "engine/physics/PhysicsListener.h"
#include "event_modes/level_flow/ObstacleShards.h"

namespace sandlark {
class VirtualCamera;
}  // namespace sandlark

namespace sandlark::core {
class IProgressService;
class ISaveLoadService;
}  // namespace sandlark::core

namespace sandlark::arcade_modes::slingshot {

class AngryEnemyRagdollPresenter;
class AngryLevelPresenter;
class AngryMaterialPresenter;
class IHUDAngryRagdollsPresenter;
class ISlingShotContainer;

/// The numbered levels; a level template is found by its number.
NAMED_ENUM(AngryLevelNumber, None, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10,
           Level11, Level12, Level13, Level14, Level15, Level16, Level17, Level18, Level19, Level20, Level21, Level22,
           Level23, Level24, Level25, Level26, Level27, Level28, Level29, Level30, Level31, Level32, Level33, Level34,
           Level35);

/// Makes the level and ragdoll templates.
class IAngryFactory {
public:
    virtual ~IAngryFactory() = default;

    /// None, after saying so, when there is no template of that number.
    virtual Ref<AngryLevelPresenter> Create(AngryLevelNumber levelNumber) = 0;
    /// None, after saying so once for each kind, when there is no template of that kind.
    virtual Ref<AngryRagdollPresenter> Create(core::RagdollType type) = 0;
    /// The lowest number that has a template, or `None`.
    virtual AngryLevelNumber LowestLevel() const = 0;
};

/// Finds the templates in two folders by the number or kind that each names.
class AngryFactory final : public Tracked, public IAngryFactory {
public:
    AngryFactory(const std::string& levelsFolder, const std::string& ragdollsFolder);

    Ref<AngryLevelPresenter> Create(AngryLevelNumber levelNumber) override;
    Ref<AngryRagdollPresenter> Create(core::RagdollType type) override;
    AngryLevelNumber LowestLevel() const override;

private:
    std::vector<Ref<AngryLevelPresenter>> _levelPrefabs;
    std::vector<Ref<AngryRagdollPresenter>> _ragdollPrefabs;
    std::map<AngryLevelNumber, Ref<AngryLevelPresenter>> _levelAssets;
    std::map<core::RagdollType, Ref<AngryRagdollPresenter>> _ragdollsAssets;
    std::set<core::RagdollType> _reported;
};

/// What a level tells of its enemies.
class IAngryLevelPresenter {
public:
    virtual ~IAngryLevelPresenter() = default;

    virtual void OnEnemyDied(Ref<AngryEnemyRagdollPresenter> enemy) = 0;
};

/// The top of a level template: its enemies and blocks, and how many ragdolls the player gets. It is won when every
/// enemy has been touched.
class AngryLevelPresenter final : public Component,
                                  public IAngryLevelPresenter,
                                  public core::IItemType<AngryLevelNumber> {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<IHUDAngryRagdollsPresenter> hud, core::AngryData* data, Ref<core::ISoundMaster> soundMaster);
    void OnEnemyDied(Ref<AngryEnemyRagdollPresenter> enemy) override;

    AngryLevelNumber Type() const override { return _type; }
    int RagdollsCount() const { return _ragdollsCount; }

private:
    Ref<SceneObject> _temporaryFloor;
    /// Those not yet beaten.
    std::vector<Ref<AngryEnemyRagdollPresenter>> _angryEnemies;
    std::vector<Ref<AngryMaterialPresenter>> _environments;
    int _ragdollsCount = 2;
    AngryLevelNumber _type = AngryLevelNumber::None;

    Ref<IHUDAngryRagdollsPresenter> _hud;
    core::AngryData* _data = nullptr;
    bool _gameIsEnd = false;
};

/// Builds the level that the record names, or a replay past the last, and fills the sling for it.
class AngryLevelHandler final : public Component {
public:
    /// How many levels the mode has.
    static int LevelCount();
    /// The lowest level of a replay.
    static constexpr int MinRandomLevel = 4;

    void Describe(Fields& fields) override;

    void Construct(Ref<core::IProgressService> progressService, Ref<IHUDAngryRagdollsPresenter> hud,
                   Ref<IAngryFactory> factory, Ref<ISlingShotContainer> sligShotContainer,
                   Ref<core::ISoundMaster> soundMaster, Ref<core::ISaveLoadService> saveLoadService);

    /// None when no level could be built.
    Ref<AngryLevelPresenter> CurrentLevel() const { return _currentLevel; }

private:
    void LoadLevel();
    bool Build(int number);

    Ref<SceneObject> _levelsContainer;

    Ref<AngryLevelPresenter> _currentLevel;
    Ref<IAngryFactory> _angryFactory;
    Ref<IHUDAngryRagdollsPresenter> _hud;
    Ref<core::IProgressService> _progressService;
    Ref<core::ISoundMaster> _soundMaster;
    Ref<core::ISaveLoadService> _saveLoadService;
    core::AngryData* _data = nullptr;
    int _currentNumber = 0;
};

/// An enemy ragdoll, still on its support until something touches it, which beats it.
class AngryEnemyRagdollPresenter final : public Component, public core::IItemType<core::RagdollType> {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<IAngryLevelPresenter> angryLevelPresenter, Ref<core::ISoundMaster> soundMaster);

    core::RagdollType Type() const override { return _type; }

private:
    std::vector<Ref<core::CommonRagdollPart>> _parts;
    std::vector<Ref<Collider>> _colliders;
    AngryDestructableSystem _destructableSystem;
    core::RagdollType _type = core::RagdollType::Default;

    std::optional<core::SetupOwnCollidersIgnor> _collidersIgnor;
    Ref<IAngryLevelPresenter> _angryLevelPresenter;
};

/// A breakable block: the first launched ragdoll that touches it cracks it, and a second one breaks it into its
/// shards. Nothing else harms it.
class AngryMaterialPresenter final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    void SetSound(Ref<core::ISoundMaster> soundMaster);
    bool IsBroken() const { return _shards._isShattered; }

private:
    void OnCollisionEnter(const Collision& collision) override;
    void Break();

    event_modes::ObstacleShards _shards;
    bool _damageable = true;

    /// Hits by different ragdolls that break it.
    int _damageCount = 2;
    std::vector<Ref<AngryRagdollPresenter>> _angryRagdolls;
    Ref<core::ISoundMaster> _soundMaster;
};

/// The ground that clears away what falls on it: a second after the contact the thing falls through, and five
/// seconds later it is gone.
class AngryBaseHandler final : public Component, public IPhysicsListener {
public:
    static constexpr float FallThroughTime = 1;
    static constexpr float VanishTime = 5;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    Routine Clear(Ref<Collider> other);
};

/// Widens the view of screens no wider than 16:9, so that a level fits them across.
class AngryCameraRatio final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void Fit();

    Ref<VirtualCamera> _virtualCamera;
    float _defaultLensSize = 4.04f;
};

}  // namespace sandlark::arcade_modes::slingshot
