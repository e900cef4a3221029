#pragma once

#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "rewards/vip/VIPConstants.h"

namespace Vexlo::Common::VIP::Data {

// The texts and kind of a pending VIP message; server texts, not copy keys.
class VIPMsgDetailVO : public Tarsil::Data::TAbstractDataVO {
public:
    const std::optional<std::string>& Header() const { return m_Header; }
    void SetHeader(const std::optional<std::string>& value) { m_Header = value; }
    const std::optional<std::string>& Body() const { return m_Body; }
    void SetBody(const std::optional<std::string>& value) { m_Body = value; }
    VIPConstants::MessageType Type() const { return m_Type; }
    void SetType(VIPConstants::MessageType value) { m_Type = value; }
    const std::optional<std::string>& Style() const { return m_Style; }
    void SetStyle(const std::optional<std::string>& value) { m_Style = value; }

    // "type" is read by hand into the message type.
    static constexpr auto Fields() {
        return FieldTable(Field("header", &VIPMsgDetailVO::m_Header), Field("body", &VIPMsgDetailVO::m_Body),
                          Field("style", &VIPMsgDetailVO::m_Style));
    }
    void DeserializeProperties() override;
    // Absent texts become the empty text.
    void SetDefaults();

private:
    std::optional<std::string> m_Header;
    std::optional<std::string> m_Body;
    VIPConstants::MessageType m_Type = VIPConstants::MessageType::None;
    std::optional<std::string> m_Style;
};

}  // namespace Vexlo::Common::VIP::Data
