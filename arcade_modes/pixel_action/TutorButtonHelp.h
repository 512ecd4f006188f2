#pragma once

#include "engine/scene/Component.h"

namespace sandlark::arcade_modes::pixel_action {

/// Marks the help button of the keyboard screen; it does nothing of its own.
class TutorButtonHelp final : public Component {};

}  // namespace sandlark::arcade_modes::pixel_action
