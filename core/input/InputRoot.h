#pragma once

#include "core/camera/MapScroller.h"
#include "core/input/UserInput.h"
#include "engine/scene/Component.h"

namespace sandlark::core {

/// The owner of a scene's pointer input.
class IInputRoot {
public:
    virtual ~IInputRoot() = default;

    virtual void Construct(Ref<Camera> camera, Ref<VirtualCamera> actionCamera, Ref<VirtualCamera> followCamera,
                           Ref<IRayCaster> rayCaster) = 0;
    /// None until it is constructed.
    virtual Ref<IInput> Input() const = 0;
    /// None in a scene that does not scroll.
    virtual Ref<IScrollerActive> ScrollerActive() const = 0;
};

/// Gives the map scroller to those who switch it off for a while.
class IScroll {
public:
    virtual ~IScroll() = default;

    /// None in a scene that does not scroll.
    virtual Ref<IMapScroller> MapScroller() const = 0;
};

/// Lets ads and windows switch all pointer input off.
class IInputAdActive {
public:
    virtual ~IInputAdActive() = default;

    /// A press that is open then still gets its end, so that nothing stays held.
    virtual void ChangeEnteringPossibility(bool cantInput) = 0;
};

/// Polls the mouse or the touch screen every frame and, where the scene wants it, scrolls the map.
class InputRoot final : public Component, public IInputRoot, public IScroll, public IInputAdActive {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<Camera> camera, Ref<VirtualCamera> actionCamera, Ref<VirtualCamera> followCamera,
                   Ref<IRayCaster> rayCaster) override;
    Ref<IInput> Input() const override { return _currentInput.get(); }
    Ref<IScrollerActive> ScrollerActive() const override { return _mapScroller.get(); }
    Ref<IMapScroller> MapScroller() const override { return _mapScroller.get(); }
    void ChangeEnteringPossibility(bool cantInput) override { _cantInput = cantInput; }

private:
    void OnUpdate() override;
    void OnDisable() override;

    bool _scrollMapEnable = false;
    CameraBounds _cameraBounds;
    float _touchMoveSensitivity = 11;
    float _touchZoomSensitivity = 0.01f;
    /// Negative makes the world follow the mouse, as it follows a finger.
    float _mouseMoveSensitivity = 11;
    float _mouseZoomSensitivity = 1;

    std::unique_ptr<UserInput> _currentInput;
    std::unique_ptr<core::MapScroller> _mapScroller;
    bool _cantInput = false;
};

}  // namespace sandlark::core
