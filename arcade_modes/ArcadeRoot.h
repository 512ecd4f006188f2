#pragma once

#include "core/bootstrap/CompositeRoot.h"

namespace sandlark::core {
class GameModeTimer;
class ISoundMaster;
}  // namespace sandlark::core

namespace sandlark::menu_rewards {
class MiniGameAdsPresenter;
}

namespace sandlark::arcade_modes {

/// What the root of every arcade mode's scene holds besides its play: the sound, the ad facade and the mode's
/// play-time counter.
class ArcadeRoot : public core::CompositeRoot {
public:
    void Describe(Fields& fields) override;

protected:
    /// Takes the sound component as the sound player, at the saved volume.
    void ConstructSound();

    Ref<menu_rewards::MiniGameAdsPresenter> _adsPresenterComponent;
    Ref<Component> _soundComponent;
    Ref<core::GameModeTimer> _gameModeTimer;
    Ref<core::ISoundMaster> _soundMaster;
};

}  // namespace sandlark::arcade_modes
