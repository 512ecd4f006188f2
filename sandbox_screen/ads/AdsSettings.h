#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace sandlark::core {
class IInputAdActive;
class IScrollerActive;
struct SandboxData;
}  // namespace sandlark::core

namespace sandlark::world {
class IDragAndDropEntity;
class IItemsContainer;
}  // namespace sandlark::world

namespace sandlark::sandbox_screen {

class IHUDAds;
class INotationsWindow;
class IRouletteADRetarder;
class ITimeMenu;

/// Paces the sandbox's interstitials.
class IAdsLoopTimer {
public:
    virtual ~IAdsLoopTimer() = default;

    virtual void Dispose() = 0;
    virtual void StartLoop(Action onTimerEnd) = 0;
    virtual void TryStopLoop() = 0;
};

/// The parts of the sandbox that an open ad holds still. The presenter adds `AdsLoopTimer` and `Coroutine` itself.
struct AdsSettings {
    Ref<IAdsLoopTimer> AdsLoopTimer;
    Ref<IHUDAds> HUDAds;
    Ref<ITimeMenu> TimeMenu;
    Ref<core::IInputAdActive> Input;
    Ref<INotationsWindow> Notations;
    Ref<world::IItemsContainer> ItemsContainer;
    Ref<core::IScrollerActive> ScrollerActive;
    Ref<world::IDragAndDropEntity> DragAndDropEntity;
    Ref<ICoroutine> Coroutine;
    core::SandboxData* SandboxData = nullptr;
    Ref<IRouletteADRetarder> RouletteADRetarder;
};

/// The set-up of the sandbox's ads.
class IAdsPresenter {
public:
    virtual ~IAdsPresenter() = default;

    virtual void Construct(AdsSettings settings) = 0;
};

}  // namespace sandlark::sandbox_screen
