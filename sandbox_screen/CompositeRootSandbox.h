#pragma once

#include "core/bootstrap/CompositeRoot.h"
#include "sandbox_screen/SandboxBuilding.h"
#include "sandbox_screen/ads/AdsSettings.h"

namespace sandlark::core {
class GameModeTimer;
class IScroll;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

class SandboxTutorial;

/// Wires the sandbox: makes the scene's services and hands them to the HUD. A test scene may use a subclass that
/// wires more.
class CompositeRootSandbox : public core::CompositeRoot {
public:
    void Describe(Fields& fields) override;

protected:
    void SetSettings() override { ApplyCommonSettings(); }
    void InitializeInfrastructure() override;
    void OnDestroy() override;

    Ref<core::IScroll> _scroll;
    Ref<IHUDPresenter> _hudPresenter;
    HUDSandboxComponents _hudComponents;
    AdsSettings _adsSettings;

private:
    AdsSettings CollectAdsSettings();
    void StartTutorial();

    SandboxBuildingParts _parts;
    Ref<SandboxTutorial> _tutorial;
    Ref<core::GameModeTimer> _gameModeTimer;
    SandboxBuilding _building;
};

}  // namespace sandlark::sandbox_screen
