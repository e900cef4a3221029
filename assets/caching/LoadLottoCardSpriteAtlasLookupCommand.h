#pragma once

#include "assets/caching/AbstractSpriteAtlasLookupCommand.h"

namespace Vexlo::Lotto::Command {

// The lotto card's lookups: "BG_TUSpriteLookup" and "UI_TUSpriteLookup" straight after the library key.
class LoadLottoCardSpriteAtlasLookupCommand : public AbstractSpriteAtlasLookupCommand {
public:
    explicit LoadLottoCardSpriteAtlasLookupCommand(
        std::shared_ptr<Tarsil::AssetManagement::LibraryVO> libraryVO);
};

}  // namespace Vexlo::Lotto::Command
