#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "path/data/NodeDataVO.h"

namespace Vexlo::Lotto::AppLobby {

// The node data of a message step. The five message values are its own: through INodeData they
// stay empty.
class MessageDataVO : public NodeDataVO {
public:
    std::optional<std::string> MessageHeader;
    std::optional<std::string> MessageBody;
    std::optional<std::string> MessageButton;
    int32_t MessageRewardType = 0;
    uint64_t MessageRewardQuantity = 0;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("headerCopy", &MessageDataVO::MessageHeader),
                          ReadOnly("messageCopy", &MessageDataVO::MessageBody),
                          ReadOnly("buttonCopy", &MessageDataVO::MessageButton),
                          ReadOnly("rewardType", &MessageDataVO::MessageRewardType),
                          ReadOnly("rewardQuantity", &MessageDataVO::MessageRewardQuantity));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
