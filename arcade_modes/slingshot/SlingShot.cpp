/*
 * Runs the sling from a waiting line of ragdolls to a launch. The container fills the line, brings
 * the front ragdoll over with a jump and seats it; the pusher then turns a press, a drag and a
 * release into an impulse on it. The release empties the seat and asks for the next ragdoll, which
 * closes the loop until the line is empty and the HUD is told. The seated ragdoll is the shared
 * state: the pusher accepts a press only while there is one, and the band follows it at each
 * physics step.
 */
#include "arcade_modes/slingshot/SlingShot.h"

#include <algorithm>

#include "arcade_modes/slingshot/AngryLevel.h"
#include "arcade_modes/slingshot/AngryRagdoll.h"
#include "arcade_modes/slingshot/HUDAngryRagdollsPresenter.h"
#include "core/input/IInput.h"
#include "core/raycast/RayCaster.h"
#include "core/sound/ISoundMaster.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "event_modes/level_flow/AngryRagdollTutorial.h"

namespace sandlark::arcade_modes::slingshot {

void SligShotContainer::Describe(Fields& fields) {
    FIELDS(_container);
}

void SligShotContainer::Construct(Ref<IHUDAngryRagdollsPresenter> hud, Ref<IAngryFactory> factory,
                                  Ref<SceneObject> pushPoint, Ref<ICoroutine> coroutine,
                                  Ref<core::ISoundMaster> soundMaster) {
    _hud = hud;
    _factory = factory;
    _pushPoint = pushPoint;
    _coroutine = coroutine;
    _soundMaster = Require(soundMaster, "soundMaster");
}

void SligShotContainer::OnLevelLoaded(int ragdollsCount) {
    Fill(ragdollsCount);
    SetNext(0.5f);
}

// Runs from the callback given to the HUD, after the line has run empty, and starts the same cycle
// as a fresh level.
void SligShotContainer::OnRewarded() {
    Fill(RewardedCount);
    SetNext(0.5f);
}

void SligShotContainer::OnShoted() {
    _soundMaster->Play(core::SoundType::FlappyJump);
    // With the seat empty, the band returns to rest and presses are refused until Seat runs again.
    _current = nullptr;
}

// Positions count from the front each time, which suits an empty line. Only ragdolls that were
// made advance the count, so a skipped kind leaves no gap: three made ones stand at x 0, -0.4 and
// -0.8.
void SligShotContainer::Fill(int count) {
    int placed = 0;
    for (int index = 0; index < count; ++index) {
        const auto type = static_cast<core::RagdollType>(Random::Range(2, LastAvailableRagdoll));
        const Ref<AngryRagdollPresenter> ragdoll = _factory->Create(type);
        // A kind without a template is left out of the line; the factory says so.
        if (!ragdoll) continue;
        ragdoll->Object().SetParent(_container, false);
        ragdoll->Object().SetLocalPosition({static_cast<float>(placed++) * OffSet, 0});
        _presenterList.push_back(ragdoll);
    }
}

void SligShotContainer::SetNext(float delay) {
    if (_presenterList.empty()) {
        // The flag is not cleared on this path, so a contact since the last ragdoll was queued
        // already ends the wait.
        _coroutine->StartCoroutine(WaitForLastHit());
        return;
    }
    _isLastDamaged = false;
    _coroutine->StartCoroutine(BringNext(delay));
}

Routine SligShotContainer::WaitForLastHit() {
    while (!_isLastDamaged) co_await NextFrame();
    _hud->OnRagdollsEnd([this] { OnRewarded(); });
}

Routine SligShotContainer::BringNext(float delay) {
    co_await Seconds(delay);
    // The line is checked again because it can change during the delay; if it is empty, SetNext
    // takes the waiting path instead.
    if (_presenterList.empty()) {
        SetNext(delay);
        co_return;
    }
    // The ragdoll stays in the list during its jump; Seat removes it on landing.
    const Ref<AngryRagdollPresenter> next = _presenterList.front();
    Tweens::Jump(next->Object(), _pushPoint->Position(), JumpPower, 1, Duration)
        .SetEase(Ease::InBack)
        .SetRealTime(false)
        .OnComplete([this, next] { Seat(next); });
}

void SligShotContainer::Seat(Ref<AngryRagdollPresenter> ragdoll) {
    _current = ragdoll;
    ragdoll->Construct([this] { _isLastDamaged = true; }, _soundMaster);
    // Removed before the others move up, so that the seated ragdoll is not shifted along with
    // them. Subtracting the negative spacing moves a ragdoll at -0.4 to 0 and one at -0.8 to -0.4.
    std::erase(_presenterList, ragdoll);
    for (const Ref<AngryRagdollPresenter>& waiting : _presenterList) {
        const Ref<SceneObject> object = &waiting->Object();
        Tweens::LocalMoveX(object, object->LocalPosition().x - OffSet, 0.5f).SetRealTime(false);
    }
}

void SlingAnimator::Describe(Fields& fields) {
    FIELDS(_frontLine, _backLine, _frontJoint, _backJoint, _seat, _pushPoint);
}

void SlingAnimator::Construct(Ref<ISlingShotContainer> container) {
    _sligShotContainer = container;
    // The rest position is read once, before the band first moves the seat. Point 0 of each line
    // stays at its joint from here on, and PlaceBand moves only point 1.
    _startPosition = _seat->Position();
    for (const Ref<LineRenderer>& line : {_frontLine, _backLine}) line->SetPositionCount(2);
    _frontLine->SetPosition(0, _frontJoint->Position());
    _backLine->SetPosition(0, _backJoint->Position());
    PlaceBand(_startPosition);
}

void SlingAnimator::Update() {
    // There is nothing to follow until Construct has given the container.
    if (!_sligShotContainer) return;
    if (const Ref<AngryRagdollPresenter> current = _sligShotContainer->Current()) {
        const Vec2 pouch = current->Position();
        PlaceBand(pouch);
        // A zero pull has no direction, so the seat then keeps its last rotation.
        const Vec2 pull = pouch - _pushPoint->Position();
        // Turns the pouch's left side towards the pull.
        if (pull.Length() > 0) _seat->SetRotation(pull.Angle() - 180);
    } else {
        PlaceBand(_startPosition);
    }
}

void SlingAnimator::PlaceBand(Vec2 pouch) {
    _seat->SetPosition(pouch);
    _frontLine->SetPosition(1, pouch);
    _backLine->SetPosition(1, pouch);
}

AngryRagdollsPusher::AngryRagdollsPusher(Ref<core::IInput> input, Ref<core::IRaycastAny> rayCaster, Ref<Camera> camera,
                                         float pushForce, Ref<ISlingShotContainer> sligShotContainer,
                                         Ref<event_modes::ITrajectory> trajectory,
                                         Ref<event_modes::IAngryRagdollTutorial> tutorial, Vec2 startPoint)
    : _camera(camera),
      _trajectory(trajectory),
      _input(Require(input, "input")),
      _rayCaster(rayCaster),
      _sligShotContainer(sligShotContainer),
      _tutorial(tutorial),
      _pushForce(pushForce),
      _startPoint(startPoint) {
    // Subscribed under this object's address, which Dispose uses to remove the same three
    // handlers.
    _input->StartedClick.Add(this, &AngryRagdollsPusher::OnDragStart);
    _input->Moving.Add(this, &AngryRagdollsPusher::OnDragging);
    _input->EndedClick.Add(this, &AngryRagdollsPusher::OnDragEnd);
}

void AngryRagdollsPusher::Dispose() {
    if (!_input) return;
    _input->StartedClick.Remove(this);
    _input->Moving.Remove(this);
    _input->EndedClick.Remove(this);
}

// A press counts only with a ragdoll seated, off the UI and on the sling. Otherwise _current stays
// empty, and the drag and release handlers do nothing.
void AngryRagdollsPusher::OnDragStart(Vec2 screenPosition) {
    if (!_sligShotContainer->IsReady() || !_rayCaster->IsNotUIObject(screenPosition)) return;
    if (!_rayCaster->TryGetAny<SlingShotPresenter>(screenPosition)) return;
    _tutorial->Disable();
    _current = _sligShotContainer->Current();
    _trajectory->Show();
}

// Recomputes the shot from the pointer each time it moves. With a push force of 4, a pull of 2
// units straight left is cut to 1.3: the force becomes 5.2 to the right, and the ragdoll is held
// 1.3 left of the start point.
void AngryRagdollsPusher::OnDragging() {
    if (!_current) return;
    _endPoint = _camera->ScreenToWorld(_input->MousePosition());
    _direction = _startPoint - _endPoint;
    const float length = _direction.Length();
    _distance = std::min(length, MaxDistance);
    // A pull of almost no length gives no force, which avoids dividing by zero.
    _force = (length > 1e-5f ? _direction / length : Vec2()) * (_distance * _pushForce);
    const Vec2 held = length > MaxDistance ? _startPoint - _direction / length * MaxDistance : _endPoint;
    // The dots start where the ragdoll is let go, so that it flies along them.
    _trajectory->Calculate(held, _force);
    _current->Movement()->OnDragged(held);
}

void AngryRagdollsPusher::OnDragEnd() {
    if (!_current) return;
    const Ref<IAngryRagdollMovement> movement = _current->Movement();
    // Physics takes over the bodies first, so that the impulse meets a body free to move.
    movement->SetActive();
    movement->Push(_force);
    _current = nullptr;
    // Cleared so that a press released without any drag does not repeat the previous shot's
    // impulse.
    _force = {};
    _sligShotContainer->OnShoted();
    // Follows OnShoted, which has emptied the seat. The next ragdoll is seated about 2.45 seconds
    // later: 1.75 of delay and 0.7 of jump.
    _sligShotContainer->SetNext(Delay);
    _trajectory->Hide();
}

SlingShotPresenter::SlingShotPresenter() = default;
SlingShotPresenter::~SlingShotPresenter() = default;

void SlingShotPresenter::Describe(Fields& fields) {
    FIELDS(_sligShotContainer, _trajectory, _slingAnimator, _pushForce, _point);
}

void SlingShotPresenter::Construct(Ref<IAngryFactory> factory, Ref<IHUDAngryRagdollsPresenter> hud,
                                   Ref<core::IInput> input, Ref<core::IRaycastAny> rayCaster, Ref<Camera> camera,
                                   Ref<core::ISoundMaster> soundMaster) {
    _trajectory.Construct();
    _sligShotContainer.Construct(hud, factory, _point, this, soundMaster);
    _slingAnimator.Construct(&_sligShotContainer);
    // The pusher gets the point's position as it is now, while each jump reads it anew.
    _pusher = std::make_unique<AngryRagdollsPusher>(input, rayCaster, camera, _pushForce, &_sligShotContainer,
                                                    Ref<event_modes::ITrajectory>(&_trajectory, *this), hud->Tutorial(),
                                                    _point->Position());
}

void SlingShotPresenter::OnDestroy() {
    // The pusher exists only once Construct has run.
    if (_pusher) _pusher->Dispose();
}

}  // namespace sandlark::arcade_modes::slingshot
