/*
 * Plays sound files out of a loaded library by their file name, first as a single effect and then
 * as a music track. The wav files are written before the base fixture sets up; the test downloads
 * and loads the library, then moves time past each clip's length to watch one clip complete and
 * the other repeat.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "assets/management/tests/AssetLibraryTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Ease.h"
#include "framework/audio/AudioElement.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/MusicPlayer.h"

using namespace AssetLibraryTesting;
using Tarsil::Audio::AudioManager;

namespace {

// The fixture's libraries and one of sounds: LibraryAudioCommon, PackageCommon (ZMBTN2.wav of a
// quarter second, MenuMusic.wav of a second).
class AudioClipAssetTest : public AssetLibraryTest {
protected:
    void SetUp() override {
        const std::string lib = dir.str() + "/gamedata/libraries/LibraryAudioCommon";
        Write(lib + "/library.json", R"({"Packages": {"PackageCommon": {"Type": 1, "Version": 2}}})");
        Engine::Testing::WriteFile(lib + "/PackageCommon/ZMBTN2.wav", Engine::Testing::SilentWav(0.25));
        Engine::Testing::WriteFile(lib + "/PackageCommon/MenuMusic.wav",
                                   Engine::Testing::SilentWav(1.0, 22050, 2));
        // Runs last, so that the library's files already exist when the base fixture does its own
        // set-up.
        AssetLibraryTest::SetUp();
    }
};

}  // namespace

TEST_F(AudioClipAssetTest, ALibrarysClipsPlayByTheirAssetKey) {
    auto assets = Manager();
    auto handle = LibraryHandle::Create("Audio", std::vector<std::string>{"LibraryAudioCommon"});
    ASSERT_TRUE(Download(handle));
    ASSERT_TRUE(Load(handle));

    auto audio = AudioManager::Create();
    auto tap = audio->Play("ZMBTN2.wav", -1, 1, 0);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->Clip(), assets->GetManagedAsset<Engine::AudioClip>("ZMBTN2.wav"));
    EXPECT_EQ(tap->Clip()->name(), "ZMBTN2");
    EXPECT_EQ(tap->Clip()->type(), Engine::AudioType::WAV);
    EXPECT_FLOAT_EQ(tap->Clip()->length(), 0.25f);
    EXPECT_EQ(tap->SceneObject()->name(), "ZMBTN2");
    bool done = false;
    tap->OnAudioComplete.Add([&] { done = true; });
    // 0.2 s falls short of the quarter-second clip; the next 0.1 s makes 0.3 s and passes its end.
    Advance(0.2);
    EXPECT_FALSE(done);
    Advance(0.1);
    EXPECT_TRUE(done);

    auto music = Make<Tarsil::Audio::MusicPlayer>(audio, -2);
    auto track = music->PlayTrack("MenuMusic.wav", 0, Engine::Tweening::Ease::Linear);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->Clip()->channels(), 2);
    EXPECT_FLOAT_EQ(track->Clip()->length(), 1.0f);
    // For a clip of one second, 2.5 s is two whole plays and half of a third: the count is 2 and
    // the track is still playing.
    Advance(2.5);
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_EQ(track->TimesPlayed(), 2);

    // A key no loaded library holds fails in the asset manager.
    EXPECT_THROW(audio->Play("Nowhere.wav", -1, 1, 0), std::runtime_error);
    music->Dispose();
    handle->Dispose();
}
