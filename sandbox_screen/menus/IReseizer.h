#pragma once

#include "engine/scene/Ref.h"

namespace sandlark::core {
class IInput;
class IRayCaster;
class ISelectedEntity;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

/// Shows handles round an entity, with which the player scales it.
class IReseizer {
public:
    virtual ~IReseizer() = default;

    virtual void Construct(Ref<core::IInput> input, Ref<core::IRayCaster> rayCaster) = 0;
    virtual void Show(Ref<core::ISelectedEntity> entity) = 0;
    virtual void Hide() = 0;
};

}  // namespace sandlark::sandbox_screen
