#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"
#include "framework/command/SequentialCommand.h"
#include "path/data/CachedSpriteSheetVO.h"

namespace Vexlo::Lotto::Command {

// A sprite sheet: its image, then its frame map, each through its own fetch.
class GetCachedSpriteSheetCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit GetCachedSpriteSheetCommand(std::shared_ptr<Data::CachedSpriteSheetVO> cachedSpriteSheetVO);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Data::CachedSpriteSheetVO> m_CachedSpriteSheetVO;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
};

}  // namespace Vexlo::Lotto::Command
