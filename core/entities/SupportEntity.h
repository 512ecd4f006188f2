#pragma once

#include "core/entities/ContentTypes.h"
#include "engine/scene/Component.h"

namespace sandlark::core {

/// A helper that is shown while a joining tool is drawn.
class SupportEntity : public Component, public IItemType<SupportType> {
public:
    void Describe(Fields& fields) override;

    SupportType Type() const override { return _type; }
    virtual void Destroy() {}

private:
    SupportType _type = SupportType::Default;
};

}  // namespace sandlark::core
