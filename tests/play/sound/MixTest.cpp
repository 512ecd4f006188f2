/*
 * Records a noisy sandbox scene to a WAV file and checks the result for length and loudness. The
 * test sets the recording path, starts the sandbox and sets everything off; the fixture then quits
 * the game and reads the samples back.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "tests/support/SandboxTest.h"

namespace sandlark {
namespace {

class MixTest : public SandboxTest {
protected:
    /// What the driver wrote, one channel, full scale being 1.
    std::vector<float> Heard() {
        // The game has to end before the file is read, so that the recording is complete.
        Quit();
        std::stringstream bytes;
        bytes << std::ifstream(options.recording, std::ios::binary).rdbuf();
        const std::string wav = bytes.str();
        constexpr size_t Header = 44;
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        std::vector<float> left;
        // Each step covers one 16-bit sample for each of two channels, and only the first is kept.
        // An incomplete step at the end is dropped.
        for (size_t at = Header; at + 4 <= wav.size(); at += 4) {
            int16_t sample = 0;
            std::memcpy(&sample, wav.data() + at, sizeof sample);
            left.push_back(static_cast<float>(sample) / INT16_MAX);
        }
        return left;
    }
};

TEST_F(MixTest, AChainOfBlastsAmongRagdollsAndGunfireIsRecordedAsHeardAndUnclipped) {
    // Set before the sandbox starts, so the recording covers the whole run.
    options.recording = options.game.dataDirectory + "/mix.wav";
    StartSandbox();
    for (const float x : {-2.f, -1.f, 0.f, 1.f, 2.f}) Spawn(x < 0 ? "Soldier" : "Cop", {x, -2.5f});
    for (const float x : {-2.f, 0.f, 2.f}) Spawn("Box", {x, -1.5f});
    std::vector<Ref<core::Entity>> bombs;
    for (const float x : {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}) bombs.push_back(Spawn("Dynamite", {x, -3}));
    const Ref<core::Entity> gun = Spawn("BigMachineGun", {-2.8f, -2.8f}, 0.5f);
    // The fuses first: the ragdolls that the gun hits give way, and would jostle the bombs out from under the taps.
    for (const Ref<core::Entity>& bomb : bombs) {
        Select(bomb);
        PressAction("Active", 0);
    }
    Select(gun);
    PressAction("Active");
    for (const float x : {-2.f, -1.f, 0.f, 1.f, 2.f}) Spawn("ExplosiveBarrel", {x, -2.5f});
    game->Wait(7);
    EXPECT_GT(Audio::PlayCount("Explosion"), 0);
    EXPECT_GT(Audio::PlayCount("MachineGun"), 0);
    EXPECT_GT(Audio::PlayCount("Hit"), 0);
    // Read before Heard(), which quits the game.
    const double played = Time::RealNow();

    const std::vector<float> mix = Heard();
    // One entry per sample time, so size over rate gives seconds.
    EXPECT_NEAR(static_cast<double>(mix.size()) / Audio::SampleRate, played, 0.02);
    const float peak = std::abs(*std::ranges::max_element(mix, {}, [](float x) { return std::abs(x); }));
    EXPECT_GT(peak, 0.3f);
    // Staying below 0.96 leaves room under full scale, where clipped peaks would sit.
    EXPECT_LT(peak, 0.96f);
}

}  // namespace
}  // namespace sandlark
