#pragma once

#include <string>

#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The rewards web links of the configuration, by key.
class MidTierServiceUrlsVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char REWARDS_PAGE_URL[] = "rewards_page_url";
    static constexpr char REWARDS_SPIN_WHEEL_GAME_URL[] = "rewards_spin_wheel_game_url";
    static constexpr char REWARDS_REDEEM_URL[] = "rewards_redeem_url";

    using UrlMap = Tarsil::Data::OrderedMap<std::string, std::string>;

    const UrlMap& Urls() const { return m_Urls; }
    void SetUrls(UrlMap value) { m_Urls = std::move(value); }

    // The URL under the key, or the empty text.
    std::string GetURL(const std::string& key) const;

    static constexpr auto Fields() {
        return FieldTable(Field("midtier_urls", &MidTierServiceUrlsVO::m_Urls));
    }
    void DeserializeProperties() override;

private:
    UrlMap m_Urls;
};

}  // namespace Vexlo::Lotto::Data
