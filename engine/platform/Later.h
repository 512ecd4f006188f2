#pragma once

#include "engine/scene/Event.h"

namespace sandlark {

/// How the platform's services answer: never inside the call that asks, but on a later frame, once `realSeconds`
/// have passed, and only while `owner` lives. The answers of a frame come before its game code runs.
void Later(float realSeconds, Ref<const Tracked> owner, Action call);

}  // namespace sandlark
