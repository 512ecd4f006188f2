#pragma once

#include "app/ComponentTypes.h"
#include "tests/support/EngineTest.h"

namespace sandlark::core {

/// An engine that knows the game's components, and those of the test.
template <class... TestComponents>
class CoreTest : public EngineTest {
protected:
    CoreTest() : EngineTest(RegisterTypes) {}

private:
    static void RegisterTypes(TypeRegistry& types) {
        app::RegisterAllTypes(types);
        (types.Add<TestComponents>(), ...);
    }
};

}  // namespace sandlark::core
