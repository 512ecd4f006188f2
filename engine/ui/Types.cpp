/*
 * Adds the interface's concrete component types to the registry it is given, one call for each,
 * while the bases they share, such as Control and Graphic, are left out.
 */
#include "engine/ui/Types.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VideoPlayer.h"

namespace sandlark {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<GridLayout>();
    types.Add<Image>();
    types.Add<HoldButton>();
    types.Add<Joystick>();
    types.Add<Mask>();
    types.Add<ScrollArea>();
    // Has its own entry beside its base Slider, though it adds no fields and inherits Describe().
    types.Add<Scrollbar>();
    types.Add<Slider>();
    types.Add<Text>();
    types.Add<UiRect>();
    types.Add<VideoPlayer>();
}

}  // namespace sandlark
