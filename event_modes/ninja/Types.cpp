/*
 * Adds the ninja mode's component classes to the registry it is given, in one call that keeps no
 * state of its own; a new component class of this mode needs its own `Add` here to be included.
 */
#include "event_modes/ninja/Types.h"

#include "engine/scene/TypeRegistry.h"
#include "event_modes/ninja/BombasticHUD.h"
#include "event_modes/ninja/Hearts.h"
#include "event_modes/ninja/NinjSandlarcCompositeRoot.h"
#include "event_modes/ninja/NinjaEventLevel.h"
#include "event_modes/ninja/NinjaSandlarkGameRoot.h"
#include "event_modes/ninja/Punisher.h"

namespace sandlark::event_modes::ninja {

void RegisterNinjaTypes(TypeRegistry& types) {
    types.Add<NinjSandlarcCompositeRoot>();
    types.Add<NinjaSandlarkGameRoot>();
    types.Add<NinjaEventLevel>();
    types.Add<BombasticHUD>();
    types.Add<HeartsHandler>();
    types.Add<HeartPresenter>();
    types.Add<Punisher>();
}

}  // namespace sandlark::event_modes::ninja
