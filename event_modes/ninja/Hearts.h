#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class Image;
}

namespace sandlark::event_modes::ninja {

/// One of the player's hearts, full or lost.
class HeartPresenter final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct() { OnRecovery(); }
    void OnRecovery() { Show(true); }
    void OnFail() { Show(false); }

private:
    void Show(bool full);

    Ref<Image> _heart;
    Ref<Image> _noHeart;
};

/// The row of hearts, of which the last still full is lost first.
class HeartsHandler final : public Component {
public:
    /// Takes the hearts below it, all full.
    void Construct();
    /// Once none is left, it empties the first again.
    void OnFail();
    void RecoverAll();

private:
    std::vector<Ref<HeartPresenter>> _hearts;
    /// How many still show full.
    int _counter = 0;
};

}  // namespace sandlark::event_modes::ninja
