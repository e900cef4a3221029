/*
 * Builds small sound files byte by byte in memory and checks what AudioClip reads from their
 * headers, then drives AudioSource through simulated frames and checks its position. The clip
 * tests hand the bytes straight to the clip, so they need no sound file on disk. In the source
 * tests a plain Frames(n) moves the clock by n sixtieths of a second, so an expected position is
 * the frame count divided by 60. The last test goes the whole way from a zipped bundle through a
 * prefab to a source that starts by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::AudioType;
using Engine::Testing::BytesOf;
using Engine::Testing::SilentWav;
using Bytes = std::vector<uint8_t>;

namespace {

// Appends the low n bytes of v, least significant first, as RIFF and Ogg store numbers: 22050 is
// 0x5622, so Le(b, 22050, 4) adds 22 56 00 00. n must not exceed 8, since shifting by 64 bits or
// more is undefined.
void Le(Bytes& b, uint64_t v, int n) {
    for (int i = 0; i < n; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Most significant byte first, as AIFF stores numbers: Be(b, 18, 4) adds 00 00 00 12.
void Be(Bytes& b, uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Copies four characters and no terminator, so t must hold at least four.
void Tag(Bytes& b, const char* t) {
    b.insert(b.end(), t, t + 4);
}

// A WAV whose data chunk follows an odd-sized chunk (padded to even), as editors write them.
Bytes WavWithListChunk() {
    Bytes b;
    Tag(b, "RIFF");
    // The RIFF size stays 0 and the full result is still expected, so the clip must not rely on it
    // to find the chunks.
    Le(b, 0, 4);
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Le(b, 16, 4);
    Le(b, 1, 2);
    Le(b, 2, 2);
    Le(b, 22050, 4);
    Le(b, 22050 * 4, 4);
    Le(b, 4, 2);
    Le(b, 16, 2);
    Tag(b, "LIST");
    // The size says 3 though 4 bytes follow. A reader that skips only 3 lands on the pad and
    // misses the data tag.
    Le(b, 3, 4);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // 3 bytes and the pad
    Tag(b, "data");
    // 88200 bytes at 4 bytes a frame (two 16-bit channels) make 22050 frames, one second at this
    // rate.
    Le(b, 22050 * 4, 4);
    b.resize(b.size() + 22050 * 4, 0);
    return b;
}

// A compressed WAV encoding: the frame count comes from its "fact" chunk.
Bytes AdpcmWav() {
    Bytes b;
    Tag(b, "RIFF");
    Le(b, 0, 4);
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    // 20 bytes: the 16 common ones, a 2-byte extension size and the 2-byte number of frames in a
    // block.
    Le(b, 20, 4);
    Le(b, 0x11, 2);  // IMA ADPCM
    Le(b, 1, 2);
    Le(b, 8000, 4);
    Le(b, 4055, 4);
    Le(b, 256, 2);
    Le(b, 4, 2);
    Le(b, 2, 2);
    Le(b, 505, 2);
    Tag(b, "fact");
    Le(b, 4, 4);
    // Counting by blocks would give 6144 / 256 = 24 blocks of 505 frames, 12120 in all, so the
    // expected 12000 shows that this chunk was used.
    Le(b, 12000, 4);
    Tag(b, "data");
    Le(b, 6144, 4);
    b.resize(b.size() + 6144, 0);
    return b;
}

// Has a COMM chunk and no sound data, so everything expected must come from that chunk, whose 18
// bytes are 2 + 4 + 2 + 10. In the rate, the exponent 0x400E less the bias of 16383 is 15, which
// makes the leading 0xAC44 stand for 44100.
Bytes Aiff(uint16_t channels, uint32_t frames) {
    Bytes b;
    Tag(b, "FORM");
    Be(b, 0, 4);
    Tag(b, "AIFF");
    Tag(b, "COMM");
    Be(b, 18, 4);
    Be(b, channels, 2);
    Be(b, frames, 4);
    Be(b, 16, 2);
    // 44100 as an 80-bit extended number.
    b.insert(b.end(), {0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0});
    return b;
}

// Wraps one packet in one page with a single segment entry. The packet must stay below 255 bytes:
// an entry of 255 means that the packet goes on, and a larger size is cut by the cast. The packets
// used here have 30 and 40 bytes.
Bytes OggPage(uint64_t granule, const Bytes& packet) {
    Bytes b;
    Tag(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    Le(b, granule, 8);
    Le(b, 1, 4);
    Le(b, 0, 4);
    Le(b, 0, 4);
    b.push_back(1);
    b.push_back(static_cast<uint8_t>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
    return b;
}

// The length of an Ogg stream is the granule position of its last page. The middle page carries
// half of it, so a reader that stops at the first audio page would report 60000 samples instead of
// 120000, 1.25 seconds instead of 2.5.
Bytes OggVorbis(uint8_t channels, uint32_t rate, uint64_t lastGranule) {
    Bytes id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, channels};
    Le(id, rate, 4);
    id.resize(30, 0);
    Bytes b = OggPage(0, id);
    const Bytes audio(40, 0x55);
    const Bytes middle = OggPage(lastGranule / 2, audio);
    b.insert(b.end(), middle.begin(), middle.end());
    const Bytes last = OggPage(lastGranule, audio);
    b.insert(b.end(), last.begin(), last.end());
    return b;
}

std::shared_ptr<AudioClip> Clip(double seconds) {
    return Make<AudioClip>(SilentWav(seconds), AudioType::WAV, false, false, false);
}

class AudioSourceTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<AudioSource> NewSource(double clipSeconds) {
        auto source = Engine::SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        // Turned off so that a source is silent until a test calls Play itself.
        source->SetPlayOnAwake(false);
        source->SetClip(Clip(clipSeconds));
        return source;
    }
};

}  // namespace

TEST(AudioClipTest, HeaderGivesChannelsRateAndLength) {
    struct Case {
        const char* what;
        Bytes bytes;
        int channels;
        int frequency;
        uint64_t samples;
        float length;
    };
    // 2 seconds are 16000 frames; 8000 bytes less is 4000 frames less, and the clip must report
    // the 12000 that are there.
    Bytes truncated = SilentWav(2.0);
    truncated.resize(truncated.size() - 8000);  // half a second of 16-bit mono frames missing
    Bytes badFormat = SilentWav(1.0);
    // Offsets 32 and 33 hold the block align when the fmt chunk comes first: 12 bytes of RIFF
    // header, 8 of chunk header, 12 into the chunk. With 0 there, bytes cannot be divided into
    // frames, and the clip must report zeros.
    badFormat[32] = 0;  // block align 0
    badFormat[33] = 0;
    const Case cases[] = {
        {"mono 16-bit", SilentWav(1.5), 1, 8000, 12000, 1.5f},
        {"stereo 8-bit", SilentWav(0.25, 44100, 2, 8), 2, 44100, 11025, 0.25f},
        {"odd chunk before data", WavWithListChunk(), 2, 22050, 22050, 1.0f},
        {"cut short", truncated, 1, 8000, 12000, 1.5f},
        {"compressed with frame count", AdpcmWav(), 1, 8000, 12000, 1.5f},
        {"AIFF", Aiff(2, 88200), 2, 44100, 88200, 2.0f},
        {"Ogg Vorbis", OggVorbis(2, 48000, 120000), 2, 48000, 120000, 2.5f},
        {"no frame layout", badFormat, 0, 0, 0, 0.0f},
        {"only a tag", BytesOf("RIFF"), 0, 0, 0, 0.0f},
        {"not a sound", BytesOf("ID3 and then some mpeg frames"), 0, 0, 0, 0.0f},
        {"nothing", Bytes{}, 0, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        // The type is given as UNKNOWN, so the format has to be recognised from the bytes. Samples
        // are counted per channel: 0.25 seconds of stereo at 44100 is 11025, not 22050.
        AudioClip clip(c.bytes, AudioType::UNKNOWN, false, false, false);
        EXPECT_EQ(clip.channels(), c.channels) << c.what;
        EXPECT_EQ(clip.frequency(), c.frequency) << c.what;
        EXPECT_EQ(clip.samples(), c.samples) << c.what;
        EXPECT_FLOAT_EQ(clip.length(), c.length) << c.what;
    }
}

TEST(AudioClipTest, SoundFilesBecomeNamedClipsOfTheirLength) {
    auto clip = std::dynamic_pointer_cast<AudioClip>(
        Engine::MakeAssetFromBytes("Sounds/ZMBTN2.wav", Engine::AssetKind::Any, SilentWav(0.75)));
    ASSERT_TRUE(clip);
    // The name is the path without its folder and extension.
    EXPECT_EQ(clip->name(), "ZMBTN2");
    EXPECT_EQ(clip->type(), AudioType::WAV);
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
}

TEST_F(AudioSourceTest, PlaysOnRealTimeFromTheFrameAfterItStarts) {
    auto source = NewSource(1.0);
    Engine::Time::SetTimeScale(0);  // sound does not follow the time scale
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5, 1e-6);
    // 30 + 29 frames are 59/60 of a second, one frame short of the end.
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);  // one second has passed: the pass has ended and the source rewound
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    Frames(10);
    EXPECT_FALSE(source->isPlaying());
}

// A source started from a component's OnFrame still stands at 0 when that frame is over; the six
// frames after it give 6/60 = 0.1.
TEST_F(AudioSourceTest, StartedInsideAFrameItDoesNotCountThatFrame) {
    auto source = NewSource(1.0);
    struct Starter : Engine::Component {
        std::function<void()> onFrame;
        void OnFrame() override {
            if (onFrame) onFrame();
            // Cleared after the call has returned, so Play is called in one frame only.
            onFrame = nullptr;
        }
    };
    auto hook = Engine::SceneObject::Create("Hook")->AddComponent<Starter>();
    hook->onFrame = [&] { source->Play(); };
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    Frames(6);
    EXPECT_NEAR(source->time(), 0.1, 1e-6);
}

TEST_F(AudioSourceTest, LoopingWrapsAndPauseHoldsThePosition) {
    auto source = NewSource(1.0);
    source->SetLoop(true);
    source->Play();
    // 1.5 seconds on a 1 second clip: one wrap, then 0.5.
    Frames(90);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 1e-6);

    source->Pause();
    EXPECT_TRUE(source->isPaused());
    EXPECT_FALSE(source->isPlaying());
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5, 1e-6);
    source->UnPause();
    Frames(15);
    EXPECT_NEAR(source->time(), 0.75, 1e-6);

    // Looping turned off mid-pass: the pass ends at the clip's end from where it stands.
    source->SetLoop(false);
    // At 0.75 there are 15 frames left: after 14 it still plays, and the next one ends it.
    Frames(14);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->Stop();
    source->UnPause();  // stopped, not paused: nothing to go on with
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PositionAndSettingsStayWithinTheClip) {
    auto source = NewSource(2.0);
    // A position set before Play is where playing starts: 1.5 plus 6/60 gives 1.6.
    source->SetTime(1.5f);
    EXPECT_FLOAT_EQ(source->time(), 1.5f);
    source->Play();
    Frames(6);
    EXPECT_NEAR(source->time(), 1.6, 1e-6);
    source->SetTime(9);  // clamped to the end: the pass is over at the next look
    EXPECT_FALSE(source->isPlaying());
    source->SetTime(-1);
    EXPECT_FLOAT_EQ(source->time(), 0);

    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    source->SetVolume(-0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0);

    source->Play();
    Frames(6);
    source->SetClip(Clip(3.0));  // a new clip stops and rewinds
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);

    // Without a clip, Play does not start anything and the position stays at 0, whatever is set.
    auto empty = Engine::SceneObject::Create("Empty")->AddComponent<AudioSource>();
    empty->Play();
    empty->SetTime(1);
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_FLOAT_EQ(empty->time(), 0);
}

TEST_F(AudioSourceTest, ALayoutsSourceHoldsItsClipAndPlaysOnStartWhenAsked) {
    const char* prefab = R"({"name": "Jingle", "components": [{"type": "Engine.AudioSource", "fields": {
        "clip": "Sounds/Jingle.wav", "volume": 0.5, "mute": true, "loop": true, "playOnAwake": %s}}]})";
    for (bool play : {true, false}) {
        char text[512];
        // Puts the bare word true or false into the layout, a JSON boolean without quotes. The
        // buffer must hold the whole text, since snprintf cuts off what does not fit.
        std::snprintf(text, sizeof text, prefab, play ? "true" : "false");
        auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::Testing::ZipArchive(
            {{"Jingle.prefab", BytesOf(text)}, {"Sounds/Jingle.wav", SilentWav(0.5)}}));
        ASSERT_TRUE(bundle);
        auto root = bundle->LoadAsset<Engine::Prefab>("Jingle.prefab")->Instantiate();
        auto source = root->GetComponent<AudioSource>();
        ASSERT_TRUE(source);
        ASSERT_TRUE(source->clip());
        EXPECT_EQ(source->clip()->name(), "Jingle");
        EXPECT_FLOAT_EQ(source->clip()->length(), 0.5f);
        EXPECT_FLOAT_EQ(source->volume(), 0.5f);
        EXPECT_TRUE(source->mute());
        EXPECT_TRUE(source->loop());
        // Even with playOnAwake set, instantiating does not start the source; the first frame
        // does.
        EXPECT_FALSE(source->isPlaying());
        Frames(1);
        EXPECT_EQ(source->isPlaying(), play);
        // The object goes before its bundle is unloaded, so the second round starts without the
        // first one's source.
        Engine::Runtime::DestroyImmediate(root);
        bundle->Unload(true);
    }
}
