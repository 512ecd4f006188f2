/*
 * Hands the events of a pointer source on to the scroll root. No event arrives until Subscribe is
 * called, and Unsubscribe undoes the five subscriptions made there.
 */
#include "core/camera/MapScroller.h"

#include "core/input/IInput.h"

namespace sandlark::core {

MapScroller::MapScroller(Ref<Camera> camera, Ref<VirtualCamera> actionCamera, Ref<VirtualCamera> followCamera,
                         const CameraBounds& cameraBounds, Ref<IScrollInput> currentInput, Ref<IRayCaster> rayCaster)
    : _currentInput(Require(currentInput, "currentInput")),
      _scrollRoot(camera, actionCamera, followCamera, cameraBounds, rayCaster) {}

void MapScroller::Subscribe() {
    _currentInput->StartedClick.Add(this, &MapScroller::OnStartedClick);
    _currentInput->EndedClick.Add(this, &MapScroller::OnEndedClick);
    _currentInput->Zooming.Add(this, &MapScroller::OnZooming);
    _currentInput->Moving.Add(this, &MapScroller::OnMoving);
    _currentInput->ResetZooming.Add(this, &MapScroller::OnResetZooming);
}

// Handlers are removed by owner, so an event added in Subscribe needs its line here too, or the
// source would go on calling this object.
void MapScroller::Unsubscribe() {
    _currentInput->StartedClick.Remove(this);
    _currentInput->EndedClick.Remove(this);
    _currentInput->Zooming.Remove(this);
    _currentInput->Moving.Remove(this);
    _currentInput->ResetZooming.Remove(this);
}

}  // namespace sandlark::core
