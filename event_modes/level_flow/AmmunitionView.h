#pragma once

#include <vector>

#include "engine/art/Sprite.h"
#include "engine/scene/Component.h"

namespace sandlark {
class CanvasGroup;
class Image;
}  // namespace sandlark

namespace sandlark::event_modes {

/// The row of icons that shows the bullets left.
class IAmmunitionView {
public:
    virtual ~IAmmunitionView() = default;

    /// Makes `amount` icons, all lit.
    virtual void Construct(int amount) = 0;
    /// Lights up to `amount` more, from the first dark one on.
    virtual void IncreaseAmount(int amount) = 0;
    /// Darkens the last lit one.
    virtual void DecreaseAmount() = 0;
};

/// One bullet of the row, lit or spent.
class AmmunitionIcon final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct();
    void Enable();
    void Disable();

private:
    Sprite _enabledIcon;
    Sprite _disabledIcon;
    Ref<Image> _image;
};

class AmmunitionView final : public Tracked, public IAmmunitionView {
public:
    void Describe(Fields& fields);

    void Construct(int amount) override;
    void IncreaseAmount(int amount) override;
    void DecreaseAmount() override;
    Ref<sandlark::CanvasGroup> CanvasGroup() const { return _canvasGroup; }

private:
    Ref<AmmunitionIcon> _ammunitionIcon;
    Ref<SceneObject> _container;
    Ref<sandlark::CanvasGroup> _canvasGroup;

    std::vector<Ref<AmmunitionIcon>> _ammunitionIconList;
    int _currentIconIndex = -1;
};

}  // namespace sandlark::event_modes
