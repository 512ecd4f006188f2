/*
 * Plays clips through AudioSource components and checks the sound that comes out. Two ways of
 * listening are used. Audio::Record with Recorded examines the mix in step with simulated frames,
 * while RecordedPeak opens SDL's disk driver and measures the file that the device writes in real
 * time. Sixty frames make a second, so sample positions in a recording follow from frame counts.
 * Recording has to start before the first Play, or these positions shift.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Types.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() : EngineTest(RegisterAudioTypes) {}

    // The clip name is spliced into the JSON unescaped, so it must hold no quote or backslash.
    Ref<AudioSource> Source(const std::string& clip) {
        return Build(R"({"Sound": {"components": {"AudioSource": {"clip": ")" + clip + "\"}}}}")
            ->GetComponent<AudioSource>();
    }

    static constexpr float TonePitch = 440;

    /// A steady tone of a second, in which a jump stands out.
    void WriteTone() {
        // The tone holds 440 whole cycles and starts at zero, and its amplitude of 16000 is about
        // 0.49 of full scale.
        std::vector<int16_t> tone(Audio::SampleRate);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = static_cast<int16_t>(
                std::lround(16000 * std::sin(2 * std::numbers::pi * TonePitch * i / Audio::SampleRate)));
        WriteAsset("sounds/Tone.wav", Audio::Wav(tone, 1));
    }

    /// One channel of the recording, full scale being 1.
    static std::vector<float> Recorded() {
        const std::vector<int16_t>& stereo = Audio::Recording();
        std::vector<float> left;
        // Left and right samples alternate, so the even indices are the left channel.
        for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(static_cast<float>(stereo[i]) / INT16_MAX);
        return left;
    }

    /// The peak, 0 to 1, of what a device gets while that many shots ring out.
    float RecordedPeak(float masterDb, int shots = 1, float listenerVolume = 1) {
        const std::string path = options.dataDirectory + ".raw";
        // SDL reads these variables while the device opens, so they are set first. The short delay
        // makes the disk driver write faster than real time.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        EXPECT_TRUE(Audio::OpenDevice());
        AudioMixer::SetFloat("Master", masterDb);
        Audio::SetListenerVolume(listenerVolume);
        // All sources are built before the first one plays, so that loading does not spread the
        // shots in time.
        std::vector<Ref<AudioSource>> sources;
        for (int shot = 0; shot < shots; ++shot) sources.push_back(Source("Pistol"));
        for (const Ref<AudioSource>& source : sources) source->Play();
        // A frame is two channels of two bytes, which gives 176400 bytes for a second.
        constexpr uintmax_t BytesPerSecond = 44100 * 4;
        // Measured after the Play calls, so at least a full second of output follows the shots,
        // whatever silence was written before them.
        const uintmax_t enough = std::filesystem::file_size(path) + BytesPerSecond;
        while (std::filesystem::file_size(path) < enough) usleep(1000);
        Restart();

        std::ifstream file(path, std::ios::binary);
        int peak = 0;
        // The loop ends at the first read that cannot fill a sample. The absolute value is taken
        // as an int, so -32768 does not overflow.
        for (int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), 2);)
            peak = std::max(peak, std::abs(sample));
        return static_cast<float>(peak) / INT16_MAX;
    }
};

TEST_F(AudioTest, WithoutADeviceSourcesPlaySilently) {
    // No driver has this name, so opening fails and the rest of the test runs without a device.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    const Ref<AudioSource> source = Source("Pistol");
    // Two seconds of a Play in every frame. Each call counts, and the sound still has to run out
    // once the calls end.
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
    // The first clip has no file, the second has four bytes of header and nothing more. Both
    // errors must name the path.
    for (const std::string clip : {"Absent", "Broken"}) {
        EXPECT_THAT(ErrorOf<AssetError>([&] { Source(clip); }), testing::HasSubstr("sounds/" + clip + ".wav"));
    }
}

TEST_F(AudioTest, AStoppedOrRestartedSoundFadesOutInsteadOfClicking) {
    WriteTone();
    Audio::Record();
    const Ref<AudioSource> source = Source("Tone");
    source->Play();
    RunFrames(10);
    source->Play();
    RunFrames(10);
    source->Stop();
    RunFrames(10);

    const std::vector<float> mix = Recorded();
    // Three stretches of ten frames make half a second of samples.
    ASSERT_EQ(mix.size(), 30 * Audio::SampleRate / 60);
    const float peak = std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); });
    EXPECT_GT(peak, 0.2f);
    float largestStep = 0;
    for (size_t i = 1; i < mix.size(); ++i) largestStep = std::max(largestStep, std::abs(mix[i] - mix[i - 1]));
    // A sine changes fastest where it crosses zero, by 2π · pitch / rate times its amplitude per
    // sample. A sound cut off near its peak would jump by almost the whole amplitude, far beyond
    // the margin of 1.2.
    const float toneStep = 2 * std::numbers::pi_v<float> * TonePitch / Audio::SampleRate * std::abs(peak);
    EXPECT_LT(largestStep, 1.2f * toneStep);
    // Ten frames follow the Stop and the last nine must be exactly zero, so the fade has one frame
    // to finish.
    EXPECT_TRUE(
        std::all_of(mix.end() - 9 * Audio::SampleRate / 60, mix.end(), [](float sample) { return sample == 0; }));
}

TEST_F(AudioTest, ASoundStartedEveryFrameIsHeardAFifteenthOfASecondBeforeItStartsAgain) {
    WriteTone();
    Audio::Record();
    const Ref<AudioSource> source = Source("Tone");
    source->Play();
    RunFrames(12);
    source->Stop();
    RunFor(2);  // Which the limiter forgets.
    for (int frame = 0; frame < 12; ++frame) {
        source->Play();
        RunFrames();
    }
    // One Play at the start and twelve in the loop: a call counts even when the sound does not
    // start over.
    EXPECT_EQ(source->PlayCount(), 13);

    const std::vector<float> mix = Recorded();
    // The second part begins after 12 frames of tone and 120 of silence, thus at frame 132.
    const auto once = mix.begin(), everyFrame = mix.begin() + 132 * Audio::SampleRate / 60;
    const int heard = Audio::SampleRate / 16;  // Short of a fifteenth, for the limiter looks a little ahead.
    const auto same = [](float a, float b) { return std::abs(a - b) < 2.f / INT16_MAX; };
    EXPECT_TRUE(std::equal(once, once + heard, everyFrame, same));
    // Twice the span is an eighth of a second, which reaches past the restart but stays within the
    // 12 frames that the single tone lasted.
    EXPECT_FALSE(std::equal(once, once + 2 * heard, everyFrame, same));
}

TEST_F(AudioTest, AtFullVolumeTheLimiterTurnsManyShotsDownWithoutFlatteningThem) {
    Audio::Record();
    AudioMixer::SetFloat("Master", 0);
    for (const std::string clip : {"Pistol", "ShotGun", "Explosion", "AK47", "Hit"}) Source(clip)->Play();
    RunFor(1);

    const std::vector<float> mix = Recorded();
    float peak = 0;
    int flat = 0, longestFlat = 0;
    for (size_t i = 1; i < mix.size(); ++i) {
        peak = std::max(peak, std::abs(mix[i]));
        // Counts equal neighbours in the loud half of the range. Clipping would leave long
        // plateaus there, while a single equal pair can occur in a rounded wave.
        flat = std::abs(mix[i]) > 0.5f && mix[i] == mix[i - 1] ? flat + 1 : 0;
        longestFlat = std::max(longestFlat, flat);
    }
    EXPECT_GT(peak, 0.8f);
    EXPECT_LT(peak, 0.96f);
    EXPECT_LE(longestFlat, 1);
}

TEST_F(AudioTest, TheMixRisesWithTheVolumeFromSilenceAndNeverClips) {
    // More than 0.3 at -20 dB would still leave about 10 of 32767 at -80 dB, so an exact zero
    // means that this level mutes.
    EXPECT_EQ(RecordedPeak(-80), 0);
    EXPECT_EQ(RecordedPeak(0, 1, 0), 0);
    const float usual = RecordedPeak(-20);
    EXPECT_GT(usual, 0.3f);
    // Twenty decibels are a factor of ten in amplitude.
    EXPECT_NEAR(RecordedPeak(-40), usual / 10, 0.01f);
    EXPECT_GT(RecordedPeak(0), usual * 2);
    EXPECT_LT(RecordedPeak(0, 15), 0.96f);
}

}  // namespace
}  // namespace sandlark
