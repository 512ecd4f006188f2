#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace sandlark {
class Fields;
class Image;
class ScrollArea;
}  // namespace sandlark

namespace sandlark::core {

/// One page of the spawn side-bar.
struct MenuData {
    void Describe(Fields& fields);

    std::vector<Ref<Image>> Icons;
    Ref<ScrollArea> Menu;
    /// The frame of the button that opens it.
    Ref<Image> ButtonFrame;
    bool IsOpened = false;
};

}  // namespace sandlark::core
