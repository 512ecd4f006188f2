/*
 * Releases balloons at random places along the bottom marker and tracks them until they are tapped
 * or the round is cleared. Each new balloon gets a callback that takes it off the list and then
 * passes the tap on.
 */
#include "sandbox_screen/balloons/BalloonFactory.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"

namespace sandlark::sandbox_screen {

void BalloonMiniGameConfig::Describe(Fields& fields) {
    FIELDS(_balloonTemplate, _balloonSpriteList, _spawnTime, _moveTime);
}

const Sprite& BalloonMiniGameConfig::GetRandomBalloonSprite() const {
    return Random::Pick(_balloonSpriteList);
}

void SpawnPositionData::Describe(Fields& fields) {
    FIELDS(LeftBorder, RightBorder, BottomBorder, UpperBorder);
}

// Config and markers are kept as references, so both must outlive the factory.
BalloonFactory::BalloonFactory(const BalloonMiniGameConfig* balloonMiniGameConfig,
                               const SpawnPositionData* spawnPositionData, Ref<SceneObject> balloonContainer,
                               Action onTapCallback)
    : _balloonMiniGameConfig(Require(balloonMiniGameConfig, "balloonMiniGameConfig")),
      _balloonContainer(Require(balloonContainer, "balloonContainer")),
      _spawnPositionData(Require(spawnPositionData, "spawnPositionData")),
      _onTapCallback(std::move(onTapCallback)) {}

void BalloonFactory::CreateNewBalloon() {
    const BalloonMiniGameConfig& config = _balloonMiniGameConfig;
    const Ref<Balloon> balloon = Instantiate(config.BalloonTemplate(), GetSpawnPosition(), 0.0f, _balloonContainer);
    balloon->Object().SetLocalScale({1, 1});
    balloon->Create(GetMoveHeight(), config.MoveTime(), config.GetRandomBalloonSprite(),
                    [self = Ref<BalloonFactory>(this)](Ref<Balloon> popped) {
                        std::erase(self->_spawnedBalloonList, popped);
                        self->_onTapCallback();
                    });
    _spawnedBalloonList.push_back(balloon);
}

void BalloonFactory::DestroyRemainBalloons() {
    for (const Ref<Balloon>& balloon : _spawnedBalloonList) {
        // A balloon that reached the top destroyed itself without the tap callback, so its entry
        // is still listed but empty. The list itself is emptied by PrepareForCreate before the
        // next round.
        if (balloon) balloon->DestroyBalloon();
    }
}

Vec2 BalloonFactory::GetSpawnPosition() const {
    const SpawnPositionData& borders = _spawnPositionData;
    // With side markers at x -3 and 3 and the bottom one at y -5, a balloon starts somewhere
    // between -3 and 3, at height -5.
    return {Random::Range(borders.LeftBorder->Position().x, borders.RightBorder->Position().x),
            borders.BottomBorder->Position().y};
}

}  // namespace sandlark::sandbox_screen
