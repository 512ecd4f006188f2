#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class CanvasGroup;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// A tab with its page.
class Section final : public Component {
public:
    void Describe(Fields& fields) override;

    /// It starts disabled.
    void Construct(std::function<void(Ref<Section>)> sectionButtonClickedCallback);
    void Dispose();

    void EnableSection();
    void DisableSection();

private:
    Ref<CanvasGroup> _section;
    Ref<Button> _sectionButton;
    std::function<void(Ref<Section>)> _sectionButtonClickedCallback;
};

/// Shows one of several sections, the first to begin with.
class SectionSwitch final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct();
    void Dispose();

private:
    void Select(Ref<Section> section);

    std::vector<Ref<Section>> _sectionList;
    Ref<Section> _currentSection;
};

}  // namespace sandlark::sandbox_screen
