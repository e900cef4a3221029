/*
 * Declares a small record with two values, tied to their JSON keys by one table that serves both
 * reading and writing. The getters give read access, and the values are changed from outside
 * through deserialization.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Facebook {

// The picture of an invitable friend, read from the "picture" object itself.
class FacebookInvitableFriendPictureVO : public Tarsil::Data::TAbstractDataVO {
public:
    bool IsSilhouette() const { return isSilhouette; }
    const std::string& URL() const { return url; }

    static constexpr auto Fields() {
        return FieldTable(Field("is_silhouette", &FacebookInvitableFriendPictureVO::isSilhouette),
                          Field("url", &FacebookInvitableFriendPictureVO::url));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    // Until a read sets it, the picture counts as a real one with an empty URL.
    bool isSilhouette = false;
    std::string url;
};

}  // namespace Vexlo::Lotto::Facebook
