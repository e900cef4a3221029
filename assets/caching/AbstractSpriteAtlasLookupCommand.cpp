/*
 * Joins a library key with two lookup names to form asset keys, fetches both sprite lookups from
 * the asset manager in one synchronous pass, and keeps them for callers to read after completion.
 */
#include "assets/caching/AbstractSpriteAtlasLookupCommand.h"

#include "assets/management/AssetManager.h"
#include "assets/management/RuntimePathConstants.h"

namespace Vexlo::Lotto::Command {

using Tarsil::AssetManagement::AssetManager;
using Tarsil::AssetManagement::LibraryVO;
using Tarsil::AssetManagement::RuntimePathConstants;

AbstractSpriteAtlasLookupCommand::AbstractSpriteAtlasLookupCommand(std::shared_ptr<LibraryVO> libraryVO,
                                                                   std::string bgLookupName,
                                                                   std::string uiLookupName)
    : m_LibraryVO(std::move(libraryVO)),
      m_BGLookupName(std::move(bgLookupName)),
      m_UILookupName(std::move(uiLookupName)) {
    // The results live in this command's members, so completing must not dispose it before they
    // are read.
    SetWillDisposeOnComplete(false);
}

void AbstractSpriteAtlasLookupCommand::ExecuteActual() {
    auto manager = AssetManager::Instance();
    const std::string& key = m_LibraryVO->Key;
    // The parts are joined with no separator: key "Card" and name "BG" give "CardBG" plus the
    // extension, so any slash must already be in one of them.
    m_BGLookup = manager->GetManagedComponent<SpriteAtlasLookup>(key + m_BGLookupName +
                                                                 RuntimePathConstants::EXTENSION_Prefab);
    m_UILookup = manager->GetManagedComponent<SpriteAtlasLookup>(key + m_UILookupName +
                                                                 RuntimePathConstants::EXTENSION_Prefab);
    CompleteCommand();
}

}  // namespace Vexlo::Lotto::Command
