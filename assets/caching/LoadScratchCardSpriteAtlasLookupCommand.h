#pragma once

#include "assets/caching/AbstractSpriteAtlasLookupCommand.h"

namespace Vexlo::Lotto::Command {

// The scratch card's lookups: "_BG_TUSpriteLookup" and "_UI_TUSpriteLookup" after the library key.
class LoadScratchCardSpriteAtlasLookupCommand : public AbstractSpriteAtlasLookupCommand {
public:
    explicit LoadScratchCardSpriteAtlasLookupCommand(
        std::shared_ptr<Tarsil::AssetManagement::LibraryVO> libraryVO);
};

}  // namespace Vexlo::Lotto::Command
