#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "server/net/ServerErrorVO.h"

namespace Vexlo::Lotto::Data {

// The 1.0 answer envelope: "ok" or "bad", with the errors of a "bad" answer. Subclasses read their
// own fields only when Status is "ok".
class BaseServerDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Status;
    // Read only for a "bad" answer (empty when it has no "errors"); none otherwise.
    std::optional<std::vector<std::shared_ptr<ServerErrorVO>>> Errors;

    bool IsStatusOk() const;

    static constexpr auto Fields() { return FieldTable(Field("status", &BaseServerDataVO::Status)); }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
