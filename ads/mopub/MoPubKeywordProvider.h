#pragma once

#include <functional>
#include <memory>

#include "ads/framework/IKeywordProvider.h"

namespace Tarsil::Ads::NetworkMoPub {

class MoPubUserVO;

// MoPub's keywords from the player record: "m_age", "m_gender" and "seglist", in that order,
// handed to the callback before GetKeywords returns.
class MoPubKeywordProvider : public Network::IKeywordProvider {
public:
    explicit MoPubKeywordProvider(std::shared_ptr<MoPubUserVO> userVO) : m_UserVO(std::move(userVO)) {}

    void GetKeywords(const std::function<void(const Network::KeywordMap&)>& completeHandler) override;

private:
    std::shared_ptr<MoPubUserVO> m_UserVO;
    std::function<void(const Network::KeywordMap&)> m_CompleteHandler;
};

}  // namespace Tarsil::Ads::NetworkMoPub
