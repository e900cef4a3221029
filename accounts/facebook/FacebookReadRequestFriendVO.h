/*
 * Identifies one party of an app request by id and name. Both are empty strings in a new record,
 * and one static field table maps them for writing and reading.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Facebook {

// The sender or the recipient of an app request.
class FacebookReadRequestFriendVO : public Tarsil::Data::TAbstractDataVO {
public:
    const std::string& ID() const { return id; }
    const std::string& Name() const { return name; }

    static constexpr auto Fields() {
        return FieldTable(Field("id", &FacebookReadRequestFriendVO::id),
                          Field("name", &FacebookReadRequestFriendVO::name));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    std::string id;
    std::string name;
};

}  // namespace Vexlo::Lotto::Facebook
