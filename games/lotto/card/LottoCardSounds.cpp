#include "games/lotto/card/LottoCardSounds.h"

#include "engine/core/EngineReset.h"
#include "framework/audio/AudioManager.h"

namespace Vexlo::Lotto::Cards {

std::weak_ptr<Tarsil::Audio::AudioManager> LottoCardSounds::s_Manager;

namespace {
const Engine::OnEngineReset s_Reset{[] { LottoCardSounds::SetAudioManager(nullptr); }};
}

void LottoCardSounds::SetAudioManager(const std::shared_ptr<Tarsil::Audio::AudioManager>& manager) {
    s_Manager = manager;
}

void LottoCardSounds::Play(const std::string& clipKey) {
    auto manager = s_Manager.lock();
    if (!manager || manager->IsDisposed()) return;
    manager->Play(clipKey, -1, 0, 0);
}

}  // namespace Vexlo::Lotto::Cards
