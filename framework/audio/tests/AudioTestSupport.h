#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "framework/audio/AudioElement.h"
#include "framework/audio/AudioManager.h"

namespace AudioTesting {

using Tarsil::Audio::AudioElement;
using Tarsil::Audio::AudioManager;

// A manager whose clips by key come from a table of silent WAV clips; a key not in the table
// gives no clip.
class AudioTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Previous = AudioManager::GetClipLookup();
        AudioManager::SetClipLookup([this](const std::string& key) -> std::shared_ptr<Engine::AudioClip> {
            auto it = clips.find(key);
            return it == clips.end() ? nullptr : it->second;
        });
        manager = AudioManager::Create();
    }
    void TearDown() override {
        manager.reset();
        clips.clear();
        EngineTest::TearDown();
        AudioManager::SetClipLookup(m_Previous);
    }

    // A clip of the key, of so many seconds, named after the key without its extension.
    std::shared_ptr<Engine::AudioClip> AddClip(const std::string& key, double seconds) {
        auto clip = Make<Engine::AudioClip>(Engine::Testing::SilentWav(seconds), Engine::AudioType::WAV,
                                            false, false, false);
        clip->SetName(key.substr(0, key.find('.')));
        clips[key] = clip;
        return clip;
    }

    size_t Idle() const { return manager->AudioElementPoolHolder()->childCount(); }

    std::map<std::string, std::shared_ptr<Engine::AudioClip>> clips;
    std::shared_ptr<AudioManager> manager;

private:
    AudioManager::ClipLookup m_Previous;
};

}  // namespace AudioTesting
