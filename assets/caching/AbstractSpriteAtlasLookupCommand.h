#pragma once

#include <memory>
#include <string>

#include "assets/management/LibraryVO.h"
#include "assets/management/SpriteAtlasLookup.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Command {

// Takes a card library's two sprite lookups, background and interface, out of the loaded
// libraries and completes inside Execute. Stays until its creator disposes it. The lookups' asset
// keys are the library key, the kind's spelling of the lookup name and the layout extension.
class AbstractSpriteAtlasLookupCommand : public Tarsil::Command::AbstractCommand {
public:
    using SpriteAtlasLookup = Tarsil::UGUI::AssetManagement::SpriteAtlasLookup;

    const std::shared_ptr<SpriteAtlasLookup>& BGLookup() const { return m_BGLookup; }
    const std::shared_ptr<SpriteAtlasLookup>& UILookup() const { return m_UILookup; }

protected:
    AbstractSpriteAtlasLookupCommand(std::shared_ptr<Tarsil::AssetManagement::LibraryVO> libraryVO,
                                     std::string bgLookupName, std::string uiLookupName);

    void ExecuteActual() override;

    std::shared_ptr<Tarsil::AssetManagement::LibraryVO> m_LibraryVO;
    std::shared_ptr<SpriteAtlasLookup> m_BGLookup;
    std::shared_ptr<SpriteAtlasLookup> m_UILookup;

private:
    std::string m_BGLookupName;
    std::string m_UILookupName;
};

}  // namespace Vexlo::Lotto::Command
