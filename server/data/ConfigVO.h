/*
 * Holds the app's settings after they have been read from the server's configuration.
 * DeserializeProperties fills them in two ways: Fields() pairs plain keys with members, and the
 * keys that need checks, splitting or defaults are read by hand. Older style settings are public
 * members, the others sit behind a getter and a setter over a private member. The initial values
 * are what a reader sees before that method has run, and the setters store what they are given
 * without repeating its checks.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// Declarations are enough here because the class holds these types through shared_ptr; the source
// file includes their full definitions for building them.
class AppMenuItemsVO;
class DailyTokenWinnerPrizeVO;
class LobbyTileLayoutVO;
class MatchKeyColorLookup;

// The app's settings from the server's configuration. The record keeps its value tree, so any
// key can also be read later by name through Serialization().
class ConfigVO : public Tarsil::Data::TAbstractDataVO {
public:
    // The version text at the end is part of the key, so the configuration must have an entry
    // under exactly this name. DeserializeProperties throws when it is missing.
    static constexpr char EXTERNAL_BUNDLE_HOST_URL_KEY[] = "ExternalBundleHostURL_3.4.2";

    bool IsAndroidQuitMoreGamesEnabled = false;
    // Filled from the key "KenoTokenLeaderboardRulesURLAndroid", which carries a platform suffix
    // the member does not have.
    std::string KenoTokenLeaderboardRulesURL;
    // Token bonus by day index of the daily bonus prompt.
    std::vector<int32_t> DailyRewardTokenBonus;
    float ScratchCardResetTime = 0;
    // Unsigned, like the two connection bonuses below, so the member itself cannot hold a negative
    // amount.
    uint64_t BigHitThresholdTokens = 0;
    std::string ExternalBundleHostURL;
    uint64_t FacebookConnectionBonus = 0;
    float RestartTimeoutThreshold = 0;
    // Filled from "AndroidGooglePlayStoreURL", so it holds the Google Play address in spite of its
    // neutral name.
    std::string AppStoreURL;
    std::string SupportURL;
    uint64_t TokenExchangeConnectionBonus = 0;
    // The key is spelled "PrivacyPolicyUrl", with a different case at the end than the member;
    // "TermsOfUseURL" below matches its member.
    std::string PrivacyPolicyURL;
    std::string TermsOfUseURL;
    bool TutorialEnabled = false;
    // Minutes.
    float AuthTicketExpiration = 0;
    std::string CashInfoUrl;
    std::string VexloRewardsURL;
    std::string LottoPathScratchCardFakeCashValues;
    // Filled from the key "power.prize.day", which shares no word with the member except the day,
    // so a search for the member name does not lead to the setting.
    int32_t VevazEdedeDrawDay = 0;
    bool ShouldShowAllTimeTokenBalance = false;
    // The key has the same spelling as the member, so renaming the member is free but the text in
    // the table must stay.
    bool ShouldShowWeeklyEntires = false;
    // Seconds.
    int32_t KenoPreDrawRedirectThreshold = 0;
    // Filled from "VunglePlacementIds_Android", split at commas with the blanks around each id
    // removed. Order and repeated ids are kept.
    std::vector<std::string> VunglePlacementIds;
    int32_t LottoDestinationOnboardingPathId = 0;
    // The text of the key that "MM_TargetConfig" names; none when it names none.
    std::optional<std::string> MainMenuDynamicImageURL;
    // Filled from "MM_IsEnabled". Reading the image address does not depend on it, so an address
    // can be present while this is false; check both.
    bool IsMainMenuDynamicImageEnabled = false;
    // Keno card colours by card index.
    std::vector<Engine::Color> KenoCardColors;
    std::string CheckMyNumbersUrl;

    // Returns a reference into the record. It stays valid as long as the record lives, but its
    // text changes when the setter or a new read assigns the member.
    const std::string& VexloRedeemURL() const { return m_VexloRedeemURL; }
    void SetVexloRedeemURL(const std::string& value) { m_VexloRedeemURL = value; }
    const std::shared_ptr<DailyTokenWinnerPrizeVO>& KenoDailyTokenWinnerPrize() const {
        return m_KenoDailyTokenWinnerPrize;
    }
    // Replaces the pointer, not the object behind it, so code that copied the earlier pointer
    // keeps the earlier prize.
    void SetKenoDailyTokenWinnerPrize(const std::shared_ptr<DailyTokenWinnerPrizeVO>& value) {
        m_KenoDailyTokenWinnerPrize = value;
    }
    // Seconds; -1 means the VIP modal never closes by itself.
    float VIPModalAutoCloseDelay() const { return m_VIPModalAutoCloseDelay; }
    // Stores the value unchecked: the rule that anything below 0.1 becomes -1 is applied while
    // reading the configuration and not here.
    void SetVIPModalAutoCloseDelay(float value) { m_VIPModalAutoCloseDelay = value; }
    bool IsNewVIPActive() const { return m_IsNewVIPActive; }
    void SetIsNewVIPActive(bool value) { m_IsNewVIPActive = value; }
    const std::string& VIPBenefitPage() const { return m_VIPBenefitPage; }
    void SetVIPBenefitPage(const std::string& value) { m_VIPBenefitPage = value; }
    const std::vector<std::shared_ptr<LobbyTileLayoutVO>>& LobbyLayout() const { return m_LobbyLayout; }
    // Copies the vector of pointers, so both lists then share the same tile objects.
    void SetLobbyLayout(const std::vector<std::shared_ptr<LobbyTileLayoutVO>>& value) {
        m_LobbyLayout = value;
    }
    float AdLoadTimeoutSeconds() const { return m_AdLoadTimeoutSeconds; }
    // A value of 0 or less is kept here, while the same value from the configuration would become
    // 5.
    void SetAdLoadTimeoutSeconds(float value) { m_AdLoadTimeoutSeconds = value; }
    // A set, so a network listed twice counts once and the order of the setting is lost. Names are
    // compared in full and with case.
    const std::set<std::string>& DisabledAdNetworks() const { return m_DisabledAdNetworks; }
    void SetDisabledAdNetworks(const std::set<std::string>& value) { m_DisabledAdNetworks = value; }
    const std::shared_ptr<AppMenuItemsVO>& AppMenuItems() const { return m_AppMenuItems; }
    void SetAppMenuItems(const std::shared_ptr<AppMenuItemsVO>& value) { m_AppMenuItems = value; }
    float KenoTimeForActivitiesThreshold() const { return m_KenoTimeForActivitiesThreshold; }
    void SetKenoTimeForActivitiesThreshold(float value) { m_KenoTimeForActivitiesThreshold = value; }
    float KenoCheckPathRepeatInterval() const { return m_KenoCheckPathRepeatInterval; }
    void SetKenoCheckPathRepeatInterval(float value) { m_KenoCheckPathRepeatInterval = value; }
    bool ShowDeeplinkAds() const { return m_ShowDeeplinkAds; }
    void SetShowDeeplinkAds(bool value) { m_ShowDeeplinkAds = value; }
    // The method has the same name as the class it returns, so inside ConfigVO the type has to be
    // written as Data::MatchKeyColorLookup to mean the class.
    const std::shared_ptr<Data::MatchKeyColorLookup>& MatchKeyColorLookup() const {
        return m_MatchKeyColorLookup;
    }
    void SetMatchKeyColorLookup(const std::shared_ptr<Data::MatchKeyColorLookup>& value) {
        m_MatchKeyColorLookup = value;
    }
    // Seconds.
    int32_t TimedTileBuffer() const { return m_TimedTileBuffer; }
    // The configured value comes from "DayPartingBufferTimeInSeconds"; a new value set here must
    // be in seconds as well.
    void SetTimedTileBuffer(int32_t value) { m_TimedTileBuffer = value; }
    float LeanplumInitTimeout() const { return m_LeanplumInitTimeout; }
    void SetLeanplumInitTimeout(float value) { m_LeanplumInitTimeout = value; }
    float PostAdTransitionDelay() const { return m_PostAdTransitionDelay; }
    void SetPostAdTransitionDelay(float value) { m_PostAdTransitionDelay = value; }
    bool SkipAdIfNotReady() const { return m_SkipAdIfNotReady; }
    void SetSkipAdIfNotReady(bool value) { m_SkipAdIfNotReady = value; }
    float PostAdCompleteDelay() const { return m_PostAdCompleteDelay; }
    void SetPostAdCompleteDelay(float value) { m_PostAdCompleteDelay = value; }
    int32_t BonusScratchTileId() const { return m_BonusScratchTileId; }
    void SetBonusScratchTileId(int32_t value) { m_BonusScratchTileId = value; }
    bool IsRewardsEnabled() const { return m_IsRewardsEnabled; }
    void SetIsRewardsEnabled(bool value) { m_IsRewardsEnabled = value; }
    float RewardsLevelUpShelfAutoCloseDelay() const { return m_RewardsLevelUpShelfAutoCloseDelay; }
    void SetRewardsLevelUpShelfAutoCloseDelay(float value) { m_RewardsLevelUpShelfAutoCloseDelay = value; }
    float WelcomeTokensAutoHideDelay() const { return m_WelcomeTokensAutoHideDelay; }
    void SetWelcomeTokensAutoHideDelay(float value) { m_WelcomeTokensAutoHideDelay = value; }
    const std::string& SharableGiftPackUrl() const { return m_SharableGiftPackUrl; }
    void SetSharableGiftPackUrl(const std::string& value) { m_SharableGiftPackUrl = value; }
    const std::string& SharableGiftPackTitle() const { return m_SharableGiftPackTitle; }
    void SetSharableGiftPackTitle(const std::string& value) { m_SharableGiftPackTitle = value; }
    const std::string& SharableGiftPackMessage() const { return m_SharableGiftPackMessage; }
    void SetSharableGiftPackMessage(const std::string& value) { m_SharableGiftPackMessage = value; }
    // Neither the field table nor DeserializeProperties assigns this name, so it is empty until
    // the setter is called.
    const std::string& MainMenuScratchPathName() const { return m_MainMenuScratchPathName; }
    void SetMainMenuScratchPathName(const std::string& value) { m_MainMenuScratchPathName = value; }

    // The plain settings. The others have rules of their own (required keys, lists in one text,
    // defaults for values out of range, a key named by another key) and are read by hand.
    static constexpr auto Fields() {
        // Each row ties a key text to a member pointer. The two names often differ, for example
        // "IsCustomerFacingVIPActive" fills m_IsNewVIPActive, so a member can be renamed without
        // touching the key. Private members can be listed because the table is built inside the
        // class. A key read by hand in DeserializeProperties should not get a row as well, or it
        // would be read twice.
        return FieldTable(
            Field("IsAndroidQuitMoreGamesEnabled", &ConfigVO::IsAndroidQuitMoreGamesEnabled),
            Field("KenoTokenLeaderboardRulesURLAndroid", &ConfigVO::KenoTokenLeaderboardRulesURL),
            Field("ScratchCardResetTime", &ConfigVO::ScratchCardResetTime),
            Field("BigHitThresholdTokens", &ConfigVO::BigHitThresholdTokens),
            Field("FacebookConnectionBonus", &ConfigVO::FacebookConnectionBonus),
            Field("RestartTimeoutThreshold", &ConfigVO::RestartTimeoutThreshold),
            Field("AndroidGooglePlayStoreURL", &ConfigVO::AppStoreURL),
            Field("SupportURL", &ConfigVO::SupportURL),
            Field("TokenExchangeConnectionBonus", &ConfigVO::TokenExchangeConnectionBonus),
            Field("PrivacyPolicyUrl", &ConfigVO::PrivacyPolicyURL),
            Field("TermsOfUseURL", &ConfigVO::TermsOfUseURL),
            Field("TutorialEnabled", &ConfigVO::TutorialEnabled),
            Field("AuthTicketExpiration", &ConfigVO::AuthTicketExpiration),
            Field("CashInfoUrl", &ConfigVO::CashInfoUrl),
            Field("VexloRewardsURL", &ConfigVO::VexloRewardsURL),
            Field("VexloRedeemUrl", &ConfigVO::m_VexloRedeemURL),
            Field("LottoPathScratchCardFakeCashValues", &ConfigVO::LottoPathScratchCardFakeCashValues),
            Field("power.prize.day", &ConfigVO::VevazEdedeDrawDay),
            Field("ShouldShowAllTimeTokenBalance", &ConfigVO::ShouldShowAllTimeTokenBalance),
            Field("ShouldShowWeeklyEntires", &ConfigVO::ShouldShowWeeklyEntires),
            Field("daily.token.winner.prize", &ConfigVO::m_KenoDailyTokenWinnerPrize),
            Field("lotto.destination.onboarding.path.id", &ConfigVO::LottoDestinationOnboardingPathId),
            Field("MM_IsEnabled", &ConfigVO::IsMainMenuDynamicImageEnabled),
            Field("check_my_numbers_url", &ConfigVO::CheckMyNumbersUrl),
            Field("IsCustomerFacingVIPActive", &ConfigVO::m_IsNewVIPActive),
            Field("VIPBenefitPage", &ConfigVO::m_VIPBenefitPage),
            Field("lobbyLayout", &ConfigVO::m_LobbyLayout),
            Field("ShowDeeplinkAds", &ConfigVO::m_ShowDeeplinkAds),
            Field("DayPartingBufferTimeInSeconds", &ConfigVO::m_TimedTileBuffer),
            Field("LeanplumInitTimeout", &ConfigVO::m_LeanplumInitTimeout),
            Field("PostAdTransitionDelay", &ConfigVO::m_PostAdTransitionDelay),
            Field("SkipAdIfNotReady", &ConfigVO::m_SkipAdIfNotReady),
            Field("PostAdCompleteDelay", &ConfigVO::m_PostAdCompleteDelay),
            Field("BonusScratchTileId", &ConfigVO::m_BonusScratchTileId),
            Field("IsRewardsEnabled", &ConfigVO::m_IsRewardsEnabled),
            Field("RewardsLevelUpShelfAutoCloseDelay", &ConfigVO::m_RewardsLevelUpShelfAutoCloseDelay),
            Field("SharableGiftPackUrl", &ConfigVO::m_SharableGiftPackUrl),
            Field("SharableGiftPackTitle", &ConfigVO::m_SharableGiftPackTitle),
            Field("SharableGiftPackMessage", &ConfigVO::m_SharableGiftPackMessage));
    }
    // Reads the table first and the special keys after it. When it throws, the members assigned up
    // to that point keep their new values, so a record whose read failed is only partly filled.
    void DeserializeProperties() override;

private:
    std::string m_VexloRedeemURL;
    std::shared_ptr<DailyTokenWinnerPrizeVO> m_KenoDailyTokenWinnerPrize;
    // 0 stands for a record not read yet; after a successful read the value is -1 or at least 0.1.
    float m_VIPModalAutoCloseDelay = 0;
    bool m_IsNewVIPActive = false;
    std::string m_VIPBenefitPage;
    std::vector<std::shared_ptr<LobbyTileLayoutVO>> m_LobbyLayout;
    // 0 until the configuration is read, then greater than 0, because smaller or equal values are
    // replaced by 5.
    float m_AdLoadTimeoutSeconds = 0;
    std::set<std::string> m_DisabledAdNetworks;
    // Null until DeserializeProperties has built the record, so a reader that runs earlier has to
    // check it.
    std::shared_ptr<AppMenuItemsVO> m_AppMenuItems;
    float m_KenoTimeForActivitiesThreshold = 0;
    // Takes the default 5 when the setting is 0 or less, so a repeating timer fed from the read
    // value does not get a zero interval.
    float m_KenoCheckPathRepeatInterval = 0;
    bool m_ShowDeeplinkAds = false;
    // Built from the "MatchKeyColorLookup" dictionary near the end of the read; an earlier
    // exception leaves the previous pointer here.
    std::shared_ptr<Data::MatchKeyColorLookup> m_MatchKeyColorLookup;
    int32_t m_TimedTileBuffer = 0;
    float m_LeanplumInitTimeout = 0;
    float m_PostAdTransitionDelay = 0;
    bool m_SkipAdIfNotReady = false;
    float m_PostAdCompleteDelay = 0;
    int32_t m_BonusScratchTileId = 0;
    bool m_IsRewardsEnabled = false;
    float m_RewardsLevelUpShelfAutoCloseDelay = 0;
    // The last setting read, with 3 in place of 0 or less. It differs from the 5 used by the other
    // defaulted delays.
    float m_WelcomeTokensAutoHideDelay = 0;
    std::string m_SharableGiftPackUrl;
    std::string m_SharableGiftPackTitle;
    std::string m_SharableGiftPackMessage;
    std::string m_MainMenuScratchPathName;
};

}  // namespace Vexlo::Lotto::Data
