#pragma once

#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One error of a 1.0 answer: its key (such as "email" or "accountLocked") and its message.
class ServerErrorVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Message;
    std::string Name;

    static constexpr auto Fields() {
        return FieldTable(Field("message", &ServerErrorVO::Message), Field("name", &ServerErrorVO::Name));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
