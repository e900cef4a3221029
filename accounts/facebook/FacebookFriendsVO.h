#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Facebook {

class FacebookUserVO;

// The answer of the friends read: the friends who use the app, in answer order.
class FacebookFriendsVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::vector<std::shared_ptr<FacebookUserVO>> Friends;

    static constexpr auto Fields() { return FieldTable(Field("data", &FacebookFriendsVO::Friends)); }
    void SerializeProperties() override;
    void DeserializeProperties() override;

protected:
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::Facebook
