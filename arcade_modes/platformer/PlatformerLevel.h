#pragma once

#include <map>
#include <vector>

#include "core/entities/ContentTypes.h"
#include "core/entities/LevelNumbers.h"
#include "core/save/ModeData.h"
#include "engine/physics/PhysicsListener.h"

namespace sandlark {
class VirtualCamera;
}

namespace sandlark::core {
class CameraTargetGroup;
class ISaveLoadService;
class ISoundMaster;
}  // namespace sandlark::core

namespace sandlark::arcade_modes::platformer {

class EnemyAmmunition;
class ICollectedCoinsView;
class PlatformerObstacle;
class PlatformerPlayerPresenter;
class PlatformerWinTrigger;

class IPlatformerCamera {
public:
    virtual ~IPlatformerCamera() = default;
    /// The view stays where it is.
    virtual void DisableCameraFollowing() = 0;
};

/// Frames the hero and the point ahead of it that it looks at.
class PlatformCameraMovement final : public Component, public IPlatformerCamera {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<PlatformerPlayerPresenter> player);
    void DisableCameraFollowing() override;

private:
    Ref<VirtualCamera> _camera;
    Ref<core::CameraTargetGroup> _group;
    Ref<PlatformerPlayerPresenter> _player;
};

/// A coin: the hero takes it by touching it.
class PlatformerCoin final : public Component, public IPhysicsListener {
public:
    void Construct(Ref<ICollectedCoinsView> collectedCoinsView, Ref<core::ISoundMaster> soundMaster);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<ICollectedCoinsView> _collectedCoinsView;
    Ref<core::ISoundMaster> _soundMaster;
};

class LevelCoinsContainer final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<ICollectedCoinsView> collectedCoinsView, Ref<core::ISoundMaster> soundMaster);

private:
    std::vector<Ref<PlatformerCoin>> _platformerCoins;
};

/// The top of a level template: what it holds for the level handler to construct.
class PlatformerLevelPresenter final : public Component, public core::IItemType<core::PlatformerLevelNumber> {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<IPlatformerCamera> platformerCamera, Ref<ICollectedCoinsView> collectedCoinsView,
                   core::PlatformerData* data, Ref<core::ISoundMaster> soundMaster);
    core::PlatformerLevelNumber Type() const override { return _type; }

private:
    core::PlatformerLevelNumber _type = core::PlatformerLevelNumber::None;
    std::vector<Ref<PlatformerObstacle>> _platformerObstacles;
    Ref<EnemyAmmunition> _enemyAmmunition;
    Ref<PlatformerWinTrigger> _platformerWinTrigger;
    Ref<LevelCoinsContainer> _levelCoinsContainer;
};

class IPlatformerFactory {
public:
    virtual ~IPlatformerFactory() = default;
    /// None, after saying so, when there is no template of that number.
    virtual Ref<PlatformerLevelPresenter> Create(core::PlatformerLevelNumber levelNumber) = 0;
    /// The lowest number that has a template, or `None`.
    virtual core::PlatformerLevelNumber LowestLevel() const = 0;
};

/// Finds the level templates of a folder by the number that each names.
class PlatformerFactory final : public Tracked, public IPlatformerFactory {
public:
    explicit PlatformerFactory(const std::string& folder);

    Ref<PlatformerLevelPresenter> Create(core::PlatformerLevelNumber levelNumber) override;
    core::PlatformerLevelNumber LowestLevel() const override;

private:
    std::vector<Ref<PlatformerLevelPresenter>> _levels;
    std::map<core::PlatformerLevelNumber, Ref<PlatformerLevelPresenter>> _platformersAssets;
};

/// Builds the level that the record names. Past the last level it replays one from 4 to 9, kept until it is won;
/// a number without a template falls back to one from 4 to 6, a level back, and then to the lowest there is.
class PlatformerLevelHandler final : public Component {
public:
    /// How many levels the mode has.
    static int LevelCount();
    static constexpr int MinRandomLevel = 4;
    static constexpr int MaxFailedLevel = 7;

    void Describe(Fields& fields) override;

    void Construct(core::PlatformerData* data, Ref<IPlatformerFactory> factory, Ref<IPlatformerCamera> platformerCamera,
                   Ref<ICollectedCoinsView> collectedCoinsView, Ref<core::ISoundMaster> soundMaster,
                   Ref<core::ISaveLoadService> saveLoadService);
    void LoadLevel();
    /// None when no level could be built.
    Ref<PlatformerLevelPresenter> CurrentLevel() const { return _currentLevel; }

private:
    bool Build(int number);

    Ref<SceneObject> _levelsContainer;

    Ref<PlatformerLevelPresenter> _currentLevel;
    Ref<IPlatformerFactory> _factory;
    Ref<IPlatformerCamera> _platformerCamera;
    Ref<ICollectedCoinsView> _collectedCoinsView;
    Ref<core::ISoundMaster> _soundMaster;
    Ref<core::ISaveLoadService> _saveLoadService;
    core::PlatformerData* _data = nullptr;
    int _currentNumber = 0;
};

}  // namespace sandlark::arcade_modes::platformer
