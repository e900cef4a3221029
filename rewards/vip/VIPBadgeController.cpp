#include "rewards/vip/VIPBadgeController.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Common::VIP {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<VIPBadgeController>("Vexlo.Common.VIP.VIPBadgeController");
}

void VIPBadgeController::DescribeFields(Engine::FieldTable<VIPBadgeController>& f) {
    f.Field("m_Button", &VIPBadgeController::m_Button);
    f.Field("m_Badges", &VIPBadgeController::m_Badges);
}

void VIPBadgeController::OnBegin() {
    if (m_Button && !m_Listening) {
        m_Button->OnClick.Add(this, &VIPBadgeController::HandleButtonClick);
        m_Listening = true;
    }
}

void VIPBadgeController::HandleButtonClick() {
    const auto& user = Lotto::AppContent::Instance()->UserData();
    if (user && user->CanShowVIPMessages()) Dispatch(OnRequestShowModal, this);
}

bool VIPBadgeController::IsShown() const {
    return m_Button && !m_Button->IsDestroyed() && m_Button->SceneObject() &&
           m_Button->SceneObject()->activeSelf();
}

void VIPBadgeController::SetVIPLevel(int32_t newLevel) {
    m_Level = newLevel;
    auto app = Lotto::AppContent::Instance();
    const auto badge = static_cast<Lotto::Data::LocalUserVO::BadgeType>(newLevel);
    if (const auto& local = app->PendingLocalLoadUserData; local && local->LastBadgeId() != badge) {
        local->SetLastBadgeId(badge);
        Make<Lotto::Command::SaveLocalUserDataCommand>()->Execute();
    }
    const auto& user = app->UserData();
    const bool hidden = newLevel == -1 || !user || user->IsUnknownUser();
    if (m_Button && !m_Button->IsDestroyed()) {
        if (auto object = m_Button->SceneObject()) object->SetActive(!hidden);
    }
    for (size_t i = 0; i < m_Badges.size(); ++i) {
        if (m_Badges[i] && !m_Badges[i]->IsDestroyed())
            m_Badges[i]->SetActive(!hidden && static_cast<int32_t>(i) == newLevel);
    }
}

void VIPBadgeController::DisposeSelf() {
    if (m_Button) m_Button->OnClick.Remove(this, &VIPBadgeController::HandleButtonClick);
    OnRequestShowModal.Clear();
    m_Button.reset();
    m_Badges.clear();
}

}  // namespace Vexlo::Common::VIP
