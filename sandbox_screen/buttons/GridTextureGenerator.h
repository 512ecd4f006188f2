#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {
class SpriteRenderer;
}

namespace sandlark::sandbox_screen {

/// Draws the grid that shows where blocks will go.
class GridTextureGenerator final : public Component {
public:
    void Describe(Fields& fields) override;

    void GenerateGridTexture();
    void EnableGrid();
    void DisableGrid();

private:
    void OnStart() override;

    /// In pixels, of which 100 are a unit.
    int _width = 512;
    int _height = 512;
    float _cellSize = 16;
    Color _gridColor = Color::Black();
    Color _backgroundColor = Color::White();
    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace sandlark::sandbox_screen
