/*
 * Loads the gem image of the player's level into a raw image when the component begins, and
 * disposes of the loader with the component. The address is read once, in OnBegin, so nothing here
 * follows a later change of level.
 */
#include "shell/navbar/GemLevelIcon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "rewards/vip/LevelDetailsVO.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "shell/context/AppContent.h"
#include "shell/navbar/ShelfIcon.h"

namespace Vexlo::Lotto::UI::Lobby {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<GemLevelIcon>("Vexlo.Lotto.UI.Lobby.GemLevelIcon");
}

void GemLevelIcon::DescribeFields(Engine::FieldTable<GemLevelIcon>& f) {
    f.Field("m_RankIcon", &GemLevelIcon::m_RankIcon);
}

void GemLevelIcon::OnBegin() {
    const auto& details = AppContent::Instance()->RewardsDetailsData();
    const auto level = details ? details->LevelDetails : nullptr;
    if (!level) return;
    m_IconPath = level->GemImageURL;
    // No loader is made for an empty address: m_Icon stays null, which DisposeSelf allows for.
    if (m_IconPath.empty()) return;
    m_Icon = Make<ShelfIcon>();
    m_Icon->Load(m_IconPath, m_RankIcon);
}

void GemLevelIcon::DisposeSelf() {
    if (auto icon = std::move(m_Icon)) icon->Dispose();
    m_RankIcon.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI::Lobby
