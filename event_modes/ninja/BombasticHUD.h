#pragma once

#include "event_modes/level_flow/EventHUDPresenter.h"
#include "menu_rewards/tap_game/HUDBombasticRagdollsPresenter.h"

namespace sandlark::core {
class ScriptableGameDataFactory;
}

namespace sandlark::event_modes::ninja {

class HeartsHandler;

/// The ninja run's HUD: the event HUD with the tap game's countdown, the hearts, and a switcher that stops time while
/// the interface is hidden, until the level has ended.
class BombasticHUD final : public EventHUDPresenter, public menu_rewards::IBombasticHUD {
public:
    void Describe(Fields& fields) override;

    using EventHUDPresenter::Construct;
    /// The game root's part, apart from the frame's: the hearts, the countdown and the score.
    void Construct();
    Ref<HeartsHandler> Hearts() const { return HeartPresenter; }
    /// Shows the balance of that record.
    void UpdateScore(core::GameData* gameData) { _tapHud.UpdateScore(gameData); }

    Ref<menu_rewards::IBombasticScore> BombasticScore() override { return _tapHud.BombasticScore(); }
    menu_rewards::BombasticRagdollsTimer& Timer() override { return _tapHud.Timer(); }
    void StartMiniGame(float miniGameTime) override { _tapHud.StartMiniGame(miniGameTime); }
    void HideView() override { _tapHud.HideView(); }

private:
    /// Its fields are this HUD's own: the view, the countdown, the score and the fade.
    menu_rewards::HUDBombasticRagdollsPresenter _tapHud;
    /// The default record, whose balance the score shows: taps score nothing here.
    std::shared_ptr<core::ScriptableGameDataFactory> _gameDataFactory;
    Ref<HeartsHandler> HeartPresenter;
};

}  // namespace sandlark::event_modes::ninja
