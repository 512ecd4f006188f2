#pragma once

#include "engine/art/Sprite.h"
#include "engine/scene/Resources.h"
#include "sandbox_screen/balloons/Balloon.h"

namespace sandlark::sandbox_screen {

/// What the balloons look like, and how fast they come. Times are real seconds.
class BalloonMiniGameConfig final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    Ref<Balloon> BalloonTemplate() const { return _balloonTemplate; }
    float SpawnTime() const { return _spawnTime; }
    float MoveTime() const { return _moveTime; }
    const Sprite& GetRandomBalloonSprite() const;

private:
    Ref<Balloon> _balloonTemplate;
    std::vector<Sprite> _balloonSpriteList;
    float _spawnTime = 0.1f;
    float _moveTime = 1;
};

/// The markers between which balloons rise.
struct SpawnPositionData {
    void Describe(Fields& fields);

    Ref<SceneObject> LeftBorder;
    Ref<SceneObject> RightBorder;
    Ref<SceneObject> BottomBorder;
    Ref<SceneObject> UpperBorder;
};

/// Releases balloons, and keeps those that have not been popped.
class BalloonFactory final : public Tracked {
public:
    BalloonFactory(const BalloonMiniGameConfig* balloonMiniGameConfig, const SpawnPositionData* spawnPositionData,
                   Ref<SceneObject> balloonContainer, Action onTapCallback);

    void PrepareForCreate() { _spawnedBalloonList.clear(); }
    void CreateNewBalloon();
    void DestroyRemainBalloons();
    Vec2 GetSpawnPosition() const;
    float GetMoveHeight() const { return _spawnPositionData.UpperBorder->Position().y; }

private:
    const BalloonMiniGameConfig& _balloonMiniGameConfig;
    Ref<SceneObject> _balloonContainer;
    const SpawnPositionData& _spawnPositionData;
    Action _onTapCallback;
    std::vector<Ref<Balloon>> _spawnedBalloonList;
};

}  // namespace sandlark::sandbox_screen
