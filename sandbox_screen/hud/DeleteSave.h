#pragma once

#include "engine/scene/Ref.h"

namespace sandlark {
class Button;
class Fields;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// A developer's button that erases all that is stored. Players never see it.
class DeleteSave {
public:
    void Describe(Fields& fields);

    void Construct();
    void OnDeleteClicked();

private:
    Ref<Button> _deleteSaveButton;
};

}  // namespace sandlark::sandbox_screen
