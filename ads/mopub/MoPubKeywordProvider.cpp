/*
 * Builds the three keywords from the user record and passes them on within the call; without a
 * record the keys are still present, with empty texts.
 */
#include "ads/mopub/MoPubKeywordProvider.h"

#include <string>

#include "ads/mopub/MoPubUserVO.h"

namespace Tarsil::Ads::NetworkMoPub {

void MoPubKeywordProvider::GetKeywords(
    const std::function<void(const Network::KeywordMap&)>& completeHandler) {
    m_CompleteHandler = completeHandler;
    Network::KeywordMap keywords;
    keywords.Add("m_age", m_UserVO ? m_UserVO->Age : std::string());
    keywords.Add("m_gender", m_UserVO ? m_UserVO->Gender : std::string());
    keywords.Add("seglist", m_UserVO ? m_UserVO->Segments : std::string());
    if (m_CompleteHandler) m_CompleteHandler(keywords);
}

}  // namespace Tarsil::Ads::NetworkMoPub
