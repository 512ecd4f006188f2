#pragma once

#include "core/save/TutorText.h"

namespace sandlark::sandbox_screen {

/// The tutorials name their steps and word their hints as the saved record does.
using TutorText = core::TutorText;

}  // namespace sandlark::sandbox_screen
