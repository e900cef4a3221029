/*
 * Plays a named clip through the app context's audio manager, testing that the context exists
 * before asking for it, because Instance() makes one on demand.
 */
#include "shell/context/AppSounds.h"

#include "framework/audio/AudioManager.h"
#include "server/data/AudioConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

void AppSounds::Play(const std::string& clipKey) {
    if (!AppContent::InstanceExists()) return;
    const auto& manager = AppContent::Instance()->AudioManager;
    if (!manager || manager->IsDisposed()) return;
    manager->Play(clipKey, Data::AudioConstants::GROUP_SFX, 0, 0);
}

}  // namespace Vexlo::Lotto
