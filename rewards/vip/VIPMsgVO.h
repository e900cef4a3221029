#pragma once

#include <memory>
#include <optional>
#include <string>

#include "rewards/vip/VIPLevelVO.h"
#include "rewards/vip/VIPMsgDetailVO.h"

namespace Vexlo::Common::VIP::Data {

// A pending VIP message: the new tier and progress, with the message's texts.
class VIPMsgVO : public VIPLevelVO {
public:
    const std::optional<std::string>& Id() const { return m_Id; }
    void SetId(const std::optional<std::string>& value) { m_Id = value; }
    const std::shared_ptr<VIPMsgDetailVO>& Detail() const { return m_Detail; }
    void SetDetail(const std::shared_ptr<VIPMsgDetailVO>& value) { m_Detail = value; }

    // Beside the level's own fields.
    static constexpr auto Fields() {
        return FieldTable(Field("id", &VIPMsgVO::m_Id), Field("detail", &VIPMsgVO::m_Detail));
    }
    void DeserializeProperties() override;
    // An absent id becomes the empty text, an absent detail an empty one.
    void SetDefaults();

private:
    std::optional<std::string> m_Id;
    std::shared_ptr<VIPMsgDetailVO> m_Detail;
};

}  // namespace Vexlo::Common::VIP::Data
