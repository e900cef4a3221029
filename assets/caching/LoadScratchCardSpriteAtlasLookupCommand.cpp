/*
 * Hands the library and two lookup names, both with a leading underscore, to
 * AbstractSpriteAtlasLookupCommand and adds no behaviour.
 */
#include "assets/caching/LoadScratchCardSpriteAtlasLookupCommand.h"

namespace Vexlo::Lotto::Command {

LoadScratchCardSpriteAtlasLookupCommand::LoadScratchCardSpriteAtlasLookupCommand(
    std::shared_ptr<Tarsil::AssetManagement::LibraryVO> libraryVO)
    : AbstractSpriteAtlasLookupCommand(std::move(libraryVO), "_BG_TUSpriteLookup", "_UI_TUSpriteLookup") {}

}  // namespace Vexlo::Lotto::Command
