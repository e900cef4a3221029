#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "rewards/vip/VIPConstants.h"
#include "rewards/vip/VIPLevelVO.h"
#include "rewards/vip/VIPMsgVO.h"

namespace Vexlo::Common::VIP::Data {

// The player's VIP standing from a lobby load: the tier held, and optionally one pending message
// about a change of tier with the tier before it and how insistently it must be shown.
class VIPStatusDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    enum class AlertType : int32_t { None = 0, Popup = 1, AckPopup = 2 };

    bool ActivityToday() const { return m_ActivityToday; }
    void SetActivityToday(bool value) { m_ActivityToday = value; }
    int32_t Level() const { return m_Level; }
    void SetLevel(int32_t value) { m_Level = value; }
    VIPConstants::BadgeType Badge() const { return m_Badge; }
    void SetBadge(VIPConstants::BadgeType value) { m_Badge = value; }
    AlertType Alert() const { return m_Alert; }
    void SetAlert(AlertType value) { m_Alert = value; }
    const std::shared_ptr<VIPMsgVO>& MsgLevel() const { return m_MsgLevel; }
    void SetMsgLevel(const std::shared_ptr<VIPMsgVO>& value) { m_MsgLevel = value; }
    const std::shared_ptr<VIPLevelVO>& PrevMsgLevel() const { return m_PrevMsgLevel; }
    void SetPrevMsgLevel(const std::shared_ptr<VIPLevelVO>& value) { m_PrevMsgLevel = value; }
    bool IsVIP() const { return m_IsVIP; }
    void SetIsVIP(bool value) { m_IsVIP = value; }
    bool DoMessagesExist() const { return m_DoMessagesExist; }
    void SetDoMessagesExist(bool value) { m_DoMessagesExist = value; }
    VIPConstants::BadgeType TopBarBadge() const { return m_TopBarBadge; }
    void SetTopBarBadge(VIPConstants::BadgeType value) { m_TopBarBadge = value; }

    bool DoesPrevDataExist() const { return m_PrevMsgLevel != nullptr; }
    bool DoesNewDataExist() const { return m_MsgLevel != nullptr; }
    bool DoMessageDetailsExist() const { return m_MsgLevel && m_MsgLevel->Detail(); }
    // The tier before the change: the previous level's, else the new one's, else NonPlayer.
    VIPConstants::BadgeType PrevBadge() const;
    VIPConstants::BadgeType NewBadge() const;
    int32_t PrevProgress() const { return m_PrevMsgLevel ? m_PrevMsgLevel->Progress() : 0; }
    int32_t NewProgress() const { return m_MsgLevel ? m_MsgLevel->Progress() : 0; }
    // The message's texts; empty when there is no message or no detail.
    std::string HeaderMsg() const;
    std::string BodyMsg() const;
    VIPConstants::MessageType MsgType() const;

    static constexpr auto Fields() {
        return FieldTable(
            Field("act", &VIPStatusDataVO::m_ActivityToday), Field("level", &VIPStatusDataVO::m_Level),
            Field("badge", &VIPStatusDataVO::m_Badge), Field("alert", &VIPStatusDataVO::m_Alert),
            Field("msg", &VIPStatusDataVO::m_MsgLevel), Field("prev", &VIPStatusDataVO::m_PrevMsgLevel));
    }
    void DeserializeProperties() override;
    void SetDefaults();

private:
    bool m_ActivityToday = false;
    int32_t m_Level = 0;
    VIPConstants::BadgeType m_Badge = VIPConstants::BadgeType::NonPlayer;
    AlertType m_Alert = AlertType::None;
    std::shared_ptr<VIPMsgVO> m_MsgLevel;
    std::shared_ptr<VIPLevelVO> m_PrevMsgLevel;
    bool m_IsVIP = false;
    bool m_DoMessagesExist = false;
    VIPConstants::BadgeType m_TopBarBadge = VIPConstants::BadgeType::NonPlayer;
};

}  // namespace Vexlo::Common::VIP::Data
