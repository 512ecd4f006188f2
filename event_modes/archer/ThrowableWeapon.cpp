/*
 * Turns a finished stroke into a thrown knife and counts the throws. PrepareToThrow winds the arm
 * up, Throw either takes the stroke back or swings the arm, and the end of the swing calls Launch,
 * which gives the path to a new knife. The knife reports to OnPathComplete, which frees the input
 * for the next throw or, after the last one, stops drawing and starts the wait for failure.
 * RestoreThrows undoes that end.
 */
#include "event_modes/archer/ThrowableWeapon.h"

#include "core/sound/ISoundMaster.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "event_modes/archer/ArcherProjectile.h"
#include "event_modes/level_flow/LevelComplete.h"
#include "event_modes/path_drawing/DrawUserInput.h"
#include "event_modes/path_drawing/ProjectilePath.h"

namespace sandlark::event_modes::archer {

void HandAnimation::Describe(Fields& fields) {
    FIELDS(_animationTime, _upperArmTransform, _upperArmBeforeThrowAngle, _upperArmAngle, _foreArmTransform,
           _foreArmBeforeThrowAngle, _foreArmAngle, _knifeSprite);
}

void HandAnimation::Construct() {
    _defaultUpperArmAngle = WrapAngle(_upperArmTransform->LocalRotation());
    _defaultForeArmAngle = WrapAngle(_foreArmTransform->LocalRotation());
}

void HandAnimation::StartPrepareAnimation() {
    TurnTo(_upperArmBeforeThrowAngle, _foreArmBeforeThrowAngle, _animationTime);
}

void HandAnimation::StartTrowAnimation(Action animationCallback) {
    Tweens::LocalRotate(_upperArmTransform, _upperArmAngle, _animationTime);
    Tweens::LocalRotate(_foreArmTransform, _foreArmAngle, _animationTime)
        .OnComplete([this, callback = std::move(animationCallback)] {
            // The knife in the hand goes before the callback puts the flying one at the throw
            // point, so that the two don't show together.
            if (_knifeSprite) _knifeSprite->SetEnabled(false);
            callback();
            StartRestAnimation(ReturnTime);
        });
}

void HandAnimation::StartRestAnimation(float time) {
    TurnTo(_defaultUpperArmAngle, _defaultForeArmAngle, time);
}

void HandAnimation::ShowKnife() {
    if (_knifeSprite) _knifeSprite->SetEnabled(true);
}

void HandAnimation::TurnTo(float upperArmAngle, float foreArmAngle, float time) {
    Tweens::LocalRotate(_upperArmTransform, upperArmAngle, time);
    Tweens::LocalRotate(_foreArmTransform, foreArmAngle, time);
}

void ThrowableWeapon::Describe(Fields& fields) {
    FIELDS(_projectileTemplate, _throwPoint, _projectileContainer);
    fields.Add("handAnimation", _handAnimation);
}

void ThrowableWeapon::Construct(Ref<path_drawing::IDrawUserInput> input, Ref<path_drawing::ProjectilePath> path,
                                int throwsCount, float waitForFailTime, Ref<ILevelCompleteCondition> failCondition) {
    _playerInput = Require(input, "input");
    _path = Require(path, "path");
    _failCondition = Require(failCondition, "failCondition");
    // At least one throw is needed, since the count is tested only after a flight; a wait of zero
    // is allowed.
    if (throwsCount <= 0) throw OutOfRangeError("throwsCount");
    if (waitForFailTime < 0) throw OutOfRangeError("waitForFailTime");
    _throwsCount = throwsCount;
    _currentThrowsCount = throwsCount;
    _waitForFailTime = waitForFailTime;
    _handAnimation.Construct();
}

void ThrowableWeapon::PrepareToThrow() {
    _isAiming = true;
    _isSpoilt = false;
    _handAnimation.StartPrepareAnimation();
}

void ThrowableWeapon::Throw(std::vector<Vec2> path) {
    // Cleared first, so that OnUpdate no longer watches a stroke that has ended.
    _isAiming = false;
    // The path must have at least one point. Ends 0.3 apart are under 0.4 and are taken back at no
    // cost in throws; ends exactly 0.4 apart are thrown.
    if (_isSpoilt || Distance(path.front(), path.back()) < TakeBackDistance) {
        TakeBack();
        _playerInput->SetBlock(false);
        return;
    }
    _handAnimation.StartTrowAnimation([this, path = std::move(path)] { Launch(path); });
}

void ThrowableWeapon::OnUpdate() {
    if (!_isAiming) return;
    // Stays set when the second finger lifts, until the next PrepareToThrow.
    if (Input::Touches().size() > 1) _isSpoilt = true;
    // A release with fewer than two points, or a press elsewhere after a lost release, forgot the stroke.
    if (!_path->IsDrawing()) {
        _isAiming = false;
        TakeBack();
    }
}

void ThrowableWeapon::TakeBack() {
    _path->Clear();
    _handAnimation.StartRestAnimation(HandAnimation::ReturnTime);
}

void ThrowableWeapon::Launch(std::vector<Vec2> path) {
    const Ref<ArcherProjectile> knife =
        Instantiate(_projectileTemplate, _throwPoint->Position(), 0.f, _projectileContainer);
    knife->Construct(std::move(path), [this] { OnPathComplete(); });
    if (_soundMaster) _soundMaster->Play(core::SoundType::Crossbow);
}

void ThrowableWeapon::OnPathComplete() {
    // A throw is spent when its flight ends, not at launch, so ThrowsLeft still counts the knife
    // in the air.
    --_currentThrowsCount;
    _path->Clear();
    if (_currentThrowsCount > 0) {
        _handAnimation.ShowKnife();
        _playerInput->SetBlock(false);
        return;
    }
    _path->ProhibitDrawing();
    _failRoutine = StartCoroutine(FailLater());
}

Routine ThrowableWeapon::FailLater() {
    co_await RealSeconds(_waitForFailTime);
    _failCondition->SetComplete();
}

void ThrowableWeapon::RestoreThrows() {
    // Without this, a failure already waiting would still complete the fail condition after the
    // revive.
    _failRoutine.Stop();
    // Back to the full count, not added to what is left.
    _currentThrowsCount = _throwsCount;
    _handAnimation.ShowKnife();
    _path->AllowDrawing();
    _playerInput->SetBlock(false);
}

}  // namespace sandlark::event_modes::archer
