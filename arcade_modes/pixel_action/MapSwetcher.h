#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Image;
}

namespace sandlark::arcade_modes::pixel_action {

class Backgroundbutton;

/// Shows one of the phase's backdrops, the first as it opens, and marks its button.
class MapSwetcher final : public Component {
public:
    void Describe(Fields& fields) override;

    void ChangedMap(int index);
    int Current() const { return _current; }

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> _maps;
    std::vector<Ref<Backgroundbutton>> _backgroundButtons;
    int _current = 0;
};

/// A button that chooses a backdrop.
class Backgroundbutton final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClickButton();
    void OnActivateButton();
    void OnDiactivateButton();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Color _color;
    Color _restoreColor;
    Ref<Image> _image;
    int _index = 0;
    Ref<MapSwetcher> _switcher;
};

}  // namespace sandlark::arcade_modes::pixel_action
