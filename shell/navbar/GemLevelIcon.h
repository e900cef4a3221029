#pragma once

#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "framework/core/TBehaviour.h"

namespace Engine::UI {
class RawImage;
}

namespace Vexlo::Lotto::UI::Lobby {

class ShelfIcon;

// The gem picture of the player's current level, wherever a layout places it.
class GemLevelIcon : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<GemLevelIcon>& fields);

    void OnBegin() override;
    const std::string& IconPath() const { return m_IconPath; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::UI::RawImage> m_RankIcon;
    std::string m_IconPath;
    std::shared_ptr<ShelfIcon> m_Icon;
};

}  // namespace Vexlo::Lotto::UI::Lobby
