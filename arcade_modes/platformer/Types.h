/*
 * Declares the platformer's type registration, with TypeRegistry forward-declared to spare an
 * include.
 */
#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::arcade_modes::platformer {

void RegisterTypes(TypeRegistry& types);

}  // namespace sandlark::arcade_modes::platformer
