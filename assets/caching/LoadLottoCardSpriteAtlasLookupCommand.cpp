/*
 * Hands the library and two lookup names, both without a leading underscore, to
 * AbstractSpriteAtlasLookupCommand and adds no behaviour.
 */
#include "assets/caching/LoadLottoCardSpriteAtlasLookupCommand.h"

namespace Vexlo::Lotto::Command {

LoadLottoCardSpriteAtlasLookupCommand::LoadLottoCardSpriteAtlasLookupCommand(
    std::shared_ptr<Tarsil::AssetManagement::LibraryVO> libraryVO)
    : AbstractSpriteAtlasLookupCommand(std::move(libraryVO), "BG_TUSpriteLookup", "UI_TUSpriteLookup") {}

}  // namespace Vexlo::Lotto::Command
