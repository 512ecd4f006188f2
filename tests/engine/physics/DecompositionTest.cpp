#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/sim/Decomposition.h"

namespace sandlark {
namespace {

bool Covers(const Polygon& convex, Vec2 point) {
    for (size_t index = 0; index < convex.size(); ++index) {
        const Vec2 a = convex[index], b = convex[(index + 1) % convex.size()];
        if (Cross(b - a, point - a) < -1e-5f) return false;
    }
    return true;
}

/// Straight corners are left for the solver to drop.
bool IsConvex(const Polygon& polygon) {
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 a = polygon[index], b = polygon[(index + 1) % polygon.size()];
        const Vec2 c = polygon[(index + 2) % polygon.size()];
        if (Cross(b - a, c - b) < -1e-6f) return false;
    }
    return true;
}

float TotalArea(const std::vector<Polygon>& pieces) {
    float area = 0;
    for (const Polygon& piece : pieces) area += SignedArea(piece);
    return area;
}

Polygon Comb(int teeth) {
    Polygon comb{{0, 0}, {float(teeth), 0}};
    for (int tooth = teeth; tooth-- > 0;) {
        comb.insert(comb.end(), {{tooth + 0.7f, 1}, {tooth + 0.7f, 3}, {tooth + 0.3f, 3}, {tooth + 0.3f, 1}});
    }
    return comb;
}

TEST(DecompositionTest, CoarsePiecesAreFewConvexAndCoverTheShape) {
    struct Case {
        const char* name;
        Polygon path;
        size_t maxPieces;
        /// How much more than the shape the pieces may cover.
        float slack;
    };
    // A gun: barrel over a grip, a notch between.
    const Polygon gun{{0, 0}, {0.1f, 0}, {0.15f, 0.15f}, {0.8f, 0.15f}, {0.8f, 0.25f}, {-0.1f, 0.25f}, {-0.1f, 0.15f}};
    // A sword: a blade across a guard.
    const Polygon sword{{-0.2f, -0.02f}, {-0.05f, -0.02f}, {-0.05f, -0.1f}, {0, -0.1f}, {0, -0.02f},
                        {0.9f, -0.02f},  {1, 0},           {0.9f, 0.02f},   {0, 0.02f}, {0, 0.1f},
                        {-0.05f, 0.1f},  {-0.05f, 0.02f},  {-0.2f, 0.02f}};
    const Case cases[] = {{"gun", gun, 2, 1.25f},
                          {"gun", gun, 1, 1.6f},
                          {"sword", sword, 2, 1.6f},
                          {"comb", Comb(6), 2, 2.6f},
                          {"comb", Comb(6), 1, 2.6f}};
    for (const auto& [name, path, maxPieces, slack] : cases) {
        SCOPED_TRACE(std::string(name) + " in " + std::to_string(maxPieces));
        const std::vector<Polygon> exact = Decompose(path, 8);
        const std::vector<Polygon> coarse = Coarsen(exact, maxPieces, 8);
        EXPECT_LE(coarse.size(), maxPieces);
        for (const Polygon& piece : coarse) {
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(IsConvex(piece));
        }
        EXPECT_LE(TotalArea(coarse), TotalArea(exact) * slack);
        // The pieces may lose a sliver where a corner had to go, but never a point of the outline far inside.
        for (const Polygon& piece : exact) {
            Vec2 middle;
            for (const Vec2 corner : piece) middle = middle + corner / float(piece.size());
            EXPECT_TRUE(std::ranges::any_of(coarse, [&](const Polygon& c) { return Covers(c, middle); }));
        }
    }
}

TEST(DecompositionTest, PiecesThatNeedNoJoiningStayAsTheyAre) {
    const Polygon square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_THAT(Coarsen({square}, 2, 8), testing::ElementsAre(square));
    const Polygon round = [] {
        Polygon corners;
        for (int index = 0; index < 12; ++index) {
            corners.push_back({std::cos(index * 0.5236f), std::sin(index * 0.5236f)});
        }
        return corners;
    }();
    // Twelve corners are too many for one piece: the flattest go.
    EXPECT_THAT(Coarsen({round}, 1, 8), testing::SizeIs(1));
    EXPECT_EQ(Coarsen({round}, 1, 8)[0].size(), 8u);
}

}  // namespace
}  // namespace sandlark
