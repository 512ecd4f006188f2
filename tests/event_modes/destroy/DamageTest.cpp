/*
 * Runs a table of contacts through the damage calculation and compares each result.
 */
#include <gtest/gtest.h>

#include "event_modes/destroy/DestroyRagdollEnemy.h"

namespace sandlark::event_modes::destroy {
namespace {

TEST(DamageTest, AContactCountsItsSpeedsFromOneToAHundredAndFifty) {
    // Speeds come squared: 100 stands for 10 a second. The third row fits 4 / 2 + 0.5 * 100 / 2 =
    // 27; the first fits 0.25 raised to 1, then 1 * 6 / 2 = 3.
    const struct {
        float self, other, mass, rate, damage;
        const char* what;
    } cases[] = {
        {0, 0.5f, 1, 6, 3, "a blade that barely touches a still limb counts for 1"},
        {0, 100, 1, 2, 50, "a bullet at 10 a second into a still limb"},
        {4, 100, 0.5f, 2, 27, "the limb's own speed adds to it"},
        {0, 1000, 1, 2, 150, "however fast, no more than 150"},
    };
    for (const auto& [self, other, mass, rate, damage, what] : cases) {
        EXPECT_FLOAT_EQ(DestroyRagdollEnemy::CalculateDamage(self, other, mass, rate), damage) << what;
    }
}

}  // namespace
}  // namespace sandlark::event_modes::destroy
