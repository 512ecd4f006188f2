#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Types.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() : EngineTest(RegisterAudioTypes) {}

    Ref<AudioSource> Source(const std::string& clip) {
        return Build(R"({"Sound": {"components": {"AudioSource": {"clip": ")" + clip + "\"}}}}")
            ->GetComponent<AudioSource>();
    }

    /// The peak, 0 to 1, of what a device gets while that many shots ring out.
    float RecordedPeak(float masterDb, int shots = 1, float listenerVolume = 1) {
        const std::string path = options.dataDirectory + ".raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        EXPECT_TRUE(Audio::OpenDevice());
        AudioMixer::SetFloat("Master", masterDb);
        Audio::SetListenerVolume(listenerVolume);
        std::vector<Ref<AudioSource>> sources;
        for (int shot = 0; shot < shots; ++shot) sources.push_back(Source("Pistol"));
        for (const Ref<AudioSource>& source : sources) source->Play();
        constexpr uintmax_t BytesPerSecond = 44100 * 4;
        const uintmax_t enough = std::filesystem::file_size(path) + BytesPerSecond;
        while (std::filesystem::file_size(path) < enough) usleep(1000);
        Restart();

        std::ifstream file(path, std::ios::binary);
        int peak = 0;
        for (int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), 2);)
            peak = std::max(peak, std::abs(sample));
        return static_cast<float>(peak) / INT16_MAX;
    }
};

TEST_F(AudioTest, WithoutADeviceSourcesPlaySilently) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    const Ref<AudioSource> source = Source("Pistol");
    for (int frame = 0; frame < 120; ++frame) {
        source->Play();
        RunFrames();
    }
    EXPECT_TRUE(source->IsPlaying());
    RunFor(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Audio::PlayCount("Pistol"), 120);

    source->Play();
    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AMissingOrBrokenClipIsAnAssetError) {
    WriteAsset("sounds/Broken.wav", "RIFF");
    for (const std::string clip : {"Absent", "Broken"}) {
        EXPECT_THAT(ErrorOf<AssetError>([&] { Source(clip); }), testing::HasSubstr("sounds/" + clip + ".wav"));
    }
}

TEST_F(AudioTest, TheMixRisesWithTheVolumeFromSilenceAndNeverClips) {
    EXPECT_EQ(RecordedPeak(-80), 0);
    EXPECT_EQ(RecordedPeak(0, 1, 0), 0);
    const float usual = RecordedPeak(-20);
    EXPECT_GT(usual, 0.3f);
    EXPECT_NEAR(RecordedPeak(-40), usual / 10, 0.01f);
    EXPECT_GT(RecordedPeak(0), usual * 2);
    EXPECT_LT(RecordedPeak(0, 15), 0.96f);
}

}  // namespace
}  // namespace sandlark
