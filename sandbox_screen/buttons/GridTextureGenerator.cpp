/*
 * Builds the grid picture at the start, then shows and hides it by switching its renderer.
 */
#include "sandbox_screen/buttons/GridTextureGenerator.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace sandlark::sandbox_screen {

void GridTextureGenerator::Describe(Fields& fields) {
    FIELDS(_width, _height, _cellSize, _gridColor, _backgroundColor, _spriteRenderer);
}

void GridTextureGenerator::GenerateGridTexture() {
    // Cuts off the fraction, so 16.9 gives 16. A result of 0 has to be refused, as `%` would
    // divide by it.
    const int cell = static_cast<int>(_cellSize);
    if (cell < 1) throw OutOfRangeError("cellSize");

    Pixels pixels(_width, _height, Texel::Of(_backgroundColor));
    const Texel line = Texel::Of(_gridColor);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // With 512 pixels and cells of 16, lines lie at 0, 16 and so on up to 496. Rows are
            // filled from the last one back, so `y` 0 goes to row 511.
            if (x % cell == 0 || y % cell == 0) pixels.At(x, _height - 1 - y) = line;
        }
    }
    if (_spriteRenderer)
        _spriteRenderer->SetSprite(Sprite::FromPixels(std::move(pixels), Sprite::PixelsPerUnit, Filter::Point));
}

void GridTextureGenerator::EnableGrid() {
    if (_spriteRenderer) _spriteRenderer->SetEnabled(true);
}

void GridTextureGenerator::DisableGrid() {
    if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
}

void GridTextureGenerator::OnStart() {
    GenerateGridTexture();
    DisableGrid();
}

}  // namespace sandlark::sandbox_screen
