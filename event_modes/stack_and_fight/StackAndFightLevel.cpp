/*
 * Lets data files fill the numbered elements, walls and enemies that the level data hands out by
 * index.
 */
#include "event_modes/stack_and_fight/StackAndFightLevel.h"

#include "engine/scene/Fields.h"
#include "event_modes/stack_and_fight/Interactables.h"

namespace sandlark::event_modes::stack_and_fight {

void LevelData::Describe(Fields& fields) {
    FIELDS(_elements, _walls, _enemies);
}

}  // namespace sandlark::event_modes::stack_and_fight
