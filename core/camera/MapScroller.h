/*
 * Puts one ScrollRoot behind two interfaces, one for gestures with an on-off switch and one for
 * ads. Calls pass straight through, and input events reach the same root once Subscribe has been
 * called.
 */
#pragma once

#include "core/camera/ScrollRoot.h"

namespace sandlark::core {

class IScrollInput;

/// Lets the tutorial and overlays switch panning and zooming off.
class IMapScroller : public IScrollRoot {
public:
    virtual void SetActive(bool active) = 0;
};

/// Lets an ad suspend panning and zooming.
class IScrollerActive {
public:
    virtual ~IScrollerActive() = default;

    // True while the ad is on. This is kept apart from SetActive, so the end of an ad does not
    // bring back panning that was switched off there.
    virtual void OnAdActive(bool active) = 0;
};

/// Connects a pointer source to a `ScrollRoot`.
class MapScroller final : public Tracked, public IMapScroller, public IScrollerActive {
public:
    MapScroller(Ref<Camera> camera, Ref<VirtualCamera> actionCamera, Ref<VirtualCamera> followCamera,
                const CameraBounds& cameraBounds, Ref<IScrollInput> currentInput, Ref<IRayCaster> rayCaster);

    void Subscribe();
    void Unsubscribe();

    void OnStartedClick(Vec2 position) override { _scrollRoot.OnStartedClick(position); }
    void OnMoving(Vec2 delta) override { _scrollRoot.OnMoving(delta); }
    void OnEndedClick(Vec2 position) override { _scrollRoot.OnEndedClick(position); }
    void OnZooming(float value) override { _scrollRoot.OnZooming(value); }
    void Update() override { _scrollRoot.Update(); }
    void SetActive(bool active) override { _scrollRoot.SetActive(active); }
    void OnAdActive(bool active) override { _scrollRoot.OnAdActive(active); }

private:
    void OnResetZooming() { _scrollRoot.ResetZoom(); }

    Ref<IScrollInput> _currentInput;
    // Keeps its own copy of the bounds, so later changes to the caller's have no effect.
    ScrollRoot _scrollRoot;
};

}  // namespace sandlark::core
