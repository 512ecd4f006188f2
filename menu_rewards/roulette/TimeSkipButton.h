#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace sandlark {
class Button;
class Fields;
class Text;
}  // namespace sandlark

namespace sandlark::sandbox_screen {
class IShopPurchase;
}

namespace sandlark::menu_rewards {

class RouletteData;

class ITimeSkipButton {
public:
    virtual ~ITimeSkipButton() = default;

    virtual void SetActive(bool active) = 0;
};

/// Sells a piece of the roulette's cooldown for points.
class TimeSkipButton final : public Tracked, public ITimeSkipButton {
public:
    /// Seconds of real time for which it stays locked after a press.
    static constexpr float LockTime = 3;

    void Describe(Fields& fields);

    void Construct(Ref<sandbox_screen::IShopPurchase> shopPurchase, RouletteData* rouletteData,
                   Ref<ICoroutine> coroutine, Action onBoughtCallback);
    void Dispose();

    void UpdateButtonInteractable();
    void SetActive(bool active) override;

private:
    void Skip();
    void OnBought();
    Routine LockForAWhile();

    Ref<Button> _skipButton;
    Ref<Text> _priceText;
    int _skipCost = 25;
    /// In seconds.
    float _timeSkipValue = 60;

    Ref<sandbox_screen::IShopPurchase> _shopPurchase;
    RouletteData* _rouletteData = nullptr;
    Ref<ICoroutine> _coroutine;
    Action _onBoughtCallback;
    bool _isLocked = false;
};

}  // namespace sandlark::menu_rewards
