/*
 * Hands out rectangles on pages of 8 by 8 blocks and takes room back a whole block at a time. Use
 * adds up the area drawn from a block, and BeginFrame turns these sums into idle counts and clears
 * them, so it must run once between frames. Emptying a block raises its generation, which makes
 * Holds false for the places given out from it earlier.
 */
#include "engine/render/AtlasPages.h"

#include <algorithm>
#include <span>

namespace sandlark {
namespace {

constexpr int BlocksAcross = AtlasPages::PageSize / AtlasPages::BlockSize;
constexpr int BlocksPerPage = BlocksAcross * BlocksAcross;
constexpr int SpareBlocks = 4;

}  // namespace

AtlasPages::Place AtlasPages::Allocate(int width, int height) {
    // Rounding up to a multiple of 8 lets similar heights share a shelf: 33 becomes 40.
    const int shelfHeight = (height + 7) / 8 * 8;
    // Further pages drain again, because nothing is added to them while the first has room.
    for (size_t first = 0;; first += BlocksPerPage) {
        if (first == _blocks.size()) _blocks.resize(first + BlocksPerPage);
        const std::span page(_blocks.data() + first, BlocksPerPage);
        for (Block& block : page) {
            for (Shelf& shelf : block.shelves) {
                // A shelf may be at most a third taller than needed, so a height of 48 may go on a
                // shelf of 64 but not of 72.
                const bool suits = shelf.height >= shelfHeight && shelf.height * 3 <= shelfHeight * 4;
                if (suits && shelf.filled + width <= BlockSize) return Take(block, shelf, width);
            }
        }

        auto block = std::ranges::find_if(page, [&](const Block& b) { return b.filled + shelfHeight <= BlockSize; });
        if (block == page.end()) {
            block = std::ranges::max_element(page, {}, [](const Block& b) { return b.IsIdle() ? b.idleFrames : 0; });
            // If the longest idle block is not idle, none on this page is, and the search moves to
            // the next page.
            if (!block->IsIdle()) continue;
            Empty(*block);
        }
        block->shelves.push_back({block->filled, shelfHeight});
        block->filled += shelfHeight;
        return Take(*block, block->shelves.back(), width);
    }
}

AtlasPages::Place AtlasPages::Take(Block& block, Shelf& shelf, int width) {
    // The block's index gives page, column and row: block 9 is on page 0 in column 1 and row 1, so
    // it starts at (512, 512).
    const int index = &block - _blocks.data(), onPage = index % BlocksPerPage;
    const Place place{index / BlocksPerPage, onPage % BlocksAcross * BlockSize + shelf.filled,
                      onPage / BlocksAcross * BlockSize + shelf.y, index, block.generation};
    shelf.filled += width;
    // Nothing may have been drawn from the block yet, so without this it could be emptied again in
    // the same frame.
    block.idleFrames = 0;
    return place;
}

void AtlasPages::BeginFrame() {
    if (_blocks.empty()) return;
    // When every block holds something on show, the most wasteful one is given up and its remains made anew.
    const std::span page(_blocks.data(), BlocksPerPage);
    if (std::ranges::count(page, 0, &Block::areaInUse) < SpareBlocks) {
        const auto areaUnlessIdle = [](const Block& b) { return b.areaInUse > 0 ? b.areaInUse : PageSize * PageSize; };
        Block& sparsest = *std::ranges::min_element(page, {}, areaUnlessIdle);
        // Only a block with less than half its area in use is worth making anew.
        if (sparsest.areaInUse < BlockSize * BlockSize / 2) Empty(sparsest);
    }
    for (Block& block : _blocks) {
        block.idleFrames = block.areaInUse > 0 ? 0 : block.idleFrames + 1;
        block.areaInUse = 0;
    }
}

void AtlasPages::Empty(Block& block) {
    block = {.generation = block.generation + 1};
    ++_evictions;
}

}  // namespace sandlark
