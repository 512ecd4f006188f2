#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "event_modes/level_flow/Trajectory.h"

namespace sandlark {
class Camera;
class LineRenderer;
}  // namespace sandlark

namespace sandlark::core {
class IInput;
class IRaycastAny;
class ISoundMaster;
}  // namespace sandlark::core

namespace sandlark::event_modes {
class IAngryRagdollTutorial;
}

namespace sandlark::arcade_modes::slingshot {

class AngryRagdollPresenter;
class IAngryFactory;
class IHUDAngryRagdollsPresenter;

/// The sling's line of ragdolls, and the one seated in it.
class ISlingShotContainer {
public:
    virtual ~ISlingShotContainer() = default;

    /// None between a shot and the end of the next hop.
    virtual Ref<AngryRagdollPresenter> Current() const = 0;
    virtual bool IsReady() const = 0;
    virtual void OnLevelLoaded(int ragdollsCount) = 0;
    /// The revive: two more ragdolls.
    virtual void OnRewarded() = 0;
    virtual void OnShoted() = 0;
    /// Brings the next ragdoll after `delay` seconds; once the line is empty, waits for a launched ragdoll to touch
    /// something and tells the HUD that the ragdolls are used up.
    virtual void SetNext(float delay) = 0;
};

class SligShotContainer final : public Tracked, public ISlingShotContainer {
public:
    /// Seconds of the hop into the sling, and its height.
    static constexpr float Duration = 0.7f;
    static constexpr float JumpPower = 0.25f;
    /// The line's spacing, along its local x.
    static constexpr float OffSet = -0.4f;
    static constexpr int RewardedCount = 2;
    /// The kinds drawn run from 2 up to this one, which is left out.
    static constexpr int LastAvailableRagdoll = 22;

    void Describe(Fields& fields);

    void Construct(Ref<IHUDAngryRagdollsPresenter> hud, Ref<IAngryFactory> factory, Ref<SceneObject> pushPoint,
                   Ref<ICoroutine> coroutine, Ref<core::ISoundMaster> soundMaster);

    Ref<AngryRagdollPresenter> Current() const override { return _current; }
    bool IsReady() const override { return static_cast<bool>(_current); }
    void OnLevelLoaded(int ragdollsCount) override;
    void OnRewarded() override;
    void OnShoted() override;
    void SetNext(float delay) override;

private:
    void Fill(int count);
    Routine WaitForLastHit();
    Routine BringNext(float delay);
    void Seat(Ref<AngryRagdollPresenter> ragdoll);

    Ref<SceneObject> _container;

    /// Front first.
    std::vector<Ref<AngryRagdollPresenter>> _presenterList;
    Ref<SceneObject> _pushPoint;
    /// Whether a launched ragdoll has touched something since the last one was queued for the sling.
    bool _isLastDamaged = false;
    Ref<IHUDAngryRagdollsPresenter> _hud;
    Ref<IAngryFactory> _factory;
    Ref<ICoroutine> _coroutine;
    Ref<core::ISoundMaster> _soundMaster;
    Ref<AngryRagdollPresenter> _current;
};

/// The band: two halves from the frame to the pouch, which holds the seated ragdoll and turns away from the launch
/// point as it is pulled.
class SlingAnimator final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(Ref<ISlingShotContainer> container);
    /// At every physics step.
    void Update();

private:
    void PlaceBand(Vec2 pouch);

    Ref<LineRenderer> _frontLine;
    Ref<LineRenderer> _backLine;
    Ref<SceneObject> _frontJoint;
    Ref<SceneObject> _backJoint;
    Ref<SceneObject> _seat;
    Ref<SceneObject> _pushPoint;

    Ref<ISlingShotContainer> _sligShotContainer;
    Vec2 _startPosition;
};

/// Turns a press on the sling, a pull and a release into a launch.
class AngryRagdollsPusher final : public Tracked {
public:
    /// World units of the longest pull.
    static constexpr float MaxDistance = 1.3f;
    /// Seconds from a shot to the next ragdoll.
    static constexpr float Delay = 1.75f;

    AngryRagdollsPusher(Ref<core::IInput> input, Ref<core::IRaycastAny> rayCaster, Ref<Camera> camera, float pushForce,
                        Ref<ISlingShotContainer> sligShotContainer, Ref<event_modes::ITrajectory> trajectory,
                        Ref<event_modes::IAngryRagdollTutorial> tutorial, Vec2 startPoint);
    void Dispose();

    /// The impulse of the pull so far.
    Vec2 Force() const { return _force; }

private:
    void OnDragStart(Vec2 screenPosition);
    void OnDragging();
    void OnDragEnd();

    Ref<Camera> _camera;
    Ref<event_modes::ITrajectory> _trajectory;
    Ref<core::IInput> _input;
    Ref<core::IRaycastAny> _rayCaster;
    Ref<ISlingShotContainer> _sligShotContainer;
    Ref<event_modes::IAngryRagdollTutorial> _tutorial;
    float _pushForce;
    Ref<AngryRagdollPresenter> _current;
    Vec2 _startPoint;
    Vec2 _endPoint;
    Vec2 _direction;
    Vec2 _force;
    float _distance = 0;
};

/// The sling: its line of ragdolls, the band, the dotted preview and the pull that launches.
class SlingShotPresenter final : public Component {
public:
    SlingShotPresenter();
    ~SlingShotPresenter() override;
    void Describe(Fields& fields) override;

    void Construct(Ref<IAngryFactory> factory, Ref<IHUDAngryRagdollsPresenter> hud, Ref<core::IInput> input,
                   Ref<core::IRaycastAny> rayCaster, Ref<Camera> camera, Ref<core::ISoundMaster> soundMaster);

    /// Where a ragdoll sits in the sling.
    Ref<SceneObject> Point() const { return _point; }
    Ref<ISlingShotContainer> SlingShotContainer() { return &_sligShotContainer; }
    /// None until it is constructed.
    const AngryRagdollsPusher* Pusher() const { return _pusher.get(); }

private:
    void OnFixedUpdate() override { _slingAnimator.Update(); }
    void OnDestroy() override;

    SligShotContainer _sligShotContainer;
    event_modes::Trajectory _trajectory;
    SlingAnimator _slingAnimator;
    /// The launch impulse of a pull of one unit.
    float _pushForce = 4;
    Ref<SceneObject> _point;

    std::unique_ptr<AngryRagdollsPusher> _pusher;
};

}  // namespace sandlark::arcade_modes::slingshot
