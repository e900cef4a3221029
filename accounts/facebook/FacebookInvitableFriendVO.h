/*
 * Declares one entry of the invitable-friends list: id, name and a nested picture record, mapped
 * to JSON keys by a single table. FacebookInvitableFriendsVO creates these entries when it reads
 * its list.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookInvitableFriendPictureVO.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Facebook {

// A friend who does not use the app yet.
class FacebookInvitableFriendVO : public Tarsil::Data::TAbstractDataVO {
public:
    const std::string& ID() const { return id; }
    const std::string& Name() const { return name; }

    static constexpr auto Fields() {
        return FieldTable(Field("id", &FacebookInvitableFriendVO::id),
                          Field("name", &FacebookInvitableFriendVO::name),
                          Field("picture", &FacebookInvitableFriendVO::picture));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    std::string id;
    std::string name;
    // Null until a read supplies it, so code that uses it has to check first.
    std::shared_ptr<FacebookInvitableFriendPictureVO> picture;
};

}  // namespace Vexlo::Lotto::Facebook
