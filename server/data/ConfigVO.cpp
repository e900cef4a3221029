/*
 * Turns the server's configuration into typed settings for the app. DeserializeProperties first
 * lets ReadFields fill the plain members from the Fields table, then reads the remaining keys by
 * hand from the same value tree. A missing bonus list, colour list or bundle host stops loading
 * with a SerializationException, while a bad single bonus or colour is logged and skipped. Delays
 * and thresholds that are too small are replaced by fixed defaults before a reader sees them.
 */
#include "server/data/ConfigVO.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/data/FieldTableSerialization.h"
#include "framework/data/SerializationException.h"
#include "framework/system/Culture.h"
#include "framework/util/ColorUtil.h"
#include "games/keno/records/DailyTokenWinnerPrizeVO.h"
#include "lobby/records/LobbyTileLayoutVO.h"
#include "server/data/AppMenuItemsVO.h"
#include "server/data/MatchKeyColorLookup.h"

namespace Vexlo::Lotto::Data {
namespace {
constexpr char HTTP_PREFIX[] = "http://";
constexpr char HTTPS_PREFIX[] = "https://";

// A plain address on this machine's loopback (the local game server): its traffic never leaves the
// machine, so it keeps its scheme instead of being sent to a TLS port nobody listens on.
bool IsLoopbackHTTP(const std::string& url) {
    for (const char* host : {"127.0.0.1", "localhost", "[::1]"}) {
        // The prefix has to match from position 0 and in lower case, so a loopback name further
        // inside the address does not count.
        const std::string prefix = std::string(HTTP_PREFIX) + host;
        if (url.rfind(prefix, 0) != 0) continue;
        // The host has to end here, go on with a port or go on with a path. "localhost:8080"
        // passes on the ':', while "localhosting" fails on the 'i' although the prefix matched.
        if (url.size() == prefix.size() || url[prefix.size()] == ':' || url[prefix.size()] == '/')
            return true;
    }
    return false;
}

// Every piece between commas, empty pieces included.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // "1,,3" gives "1", "" and "3". A trailing comma gives a last empty piece, and an empty
        // text gives one empty piece, so the result never has zero elements.
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return pieces;
        start = comma + 1;
    }
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    // Text made of blanks alone has no first character to keep; without this exit the arithmetic
    // below would run on npos.
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty, or the loop would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A setting without which the app cannot run.
std::string Required(const Tarsil::Data::SerializationHelper& s, const char* key) {
    // An optional tells a missing setting from an empty one: an empty text passes and is returned
    // as it is.
    auto value = s.DeserializeElement<std::optional<std::string>>(key);
    if (!value)
        throw Tarsil::Data::SerializationException(std::string("[ConfigVO] - the configuration has no ") +
                                                   key);
    return *value;
}

void LogSkipped(const char* key, const std::string& piece, const std::string& why) {
    Engine::Log::Warning(std::string("[ConfigVO] - ") + key + ": skipped '" + piece + "' (" + why + ")");
}
}  // namespace

void ConfigVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    auto s = Serialization();

    // One bad day in the bonus list must not keep the app from starting: it is left out.
    DailyRewardTokenBonus.clear();
    for (const std::string& piece : Split(Required(*s, "DailyRewardsTokenBonusList"))) {
        int32_t bonus = 0;
        // A skipped entry leaves no gap: "10,x,30" is stored as 10 and 30, with 30 at index 1.
        if (Tarsil::System::Culture::TryParseInt32(piece, bonus))
            DailyRewardTokenBonus.push_back(bonus);
        else
            LogSkipped("DailyRewardsTokenBonusList", piece, "not a whole number");
    }

    auto bundleHost = s->DeserializeElement<std::optional<std::string>>(EXTERNAL_BUNDLE_HOST_URL_KEY);
    // Missing and empty are both logged, but only a missing host throws below; an empty one is
    // kept as an empty text.
    if (!bundleHost || bundleHost->empty())
        Engine::Log::Error(std::string("Looks like you need to add a Config entry in the CMS for: ") +
                           EXTERNAL_BUNDLE_HOST_URL_KEY);
    if (!bundleHost)
        throw Tarsil::Data::SerializationException(std::string("[ConfigVO] - the configuration has no ") +
                                                   EXTERNAL_BUNDLE_HOST_URL_KEY);
    ExternalBundleHostURL = bundleHost->rfind(HTTPS_PREFIX, 0) == 0 || IsLoopbackHTTP(*bundleHost)
                                ? *bundleHost
                                : ReplaceAll(*bundleHost, HTTP_PREFIX, HTTPS_PREFIX);

    KenoPreDrawRedirectThreshold = s->DeserializeElement<int32_t>("KenoPreDrawRedirectThreshold");
    // 0 and negative values become 10; 1 is the smallest threshold that is kept.
    if (KenoPreDrawRedirectThreshold < 1) KenoPreDrawRedirectThreshold = 10;

    VunglePlacementIds.clear();
    for (const std::string& piece : Split(s->DeserializeElement<std::string>("VunglePlacementIds_Android")))
        VunglePlacementIds.push_back(Trim(piece));

    const std::string targetConfig = s->DeserializeElement<std::string>("MM_TargetConfig");
    // This is a lookup in two steps: the text of "MM_TargetConfig" is itself the name of the key
    // whose text is read here.
    if (!targetConfig.empty())
        MainMenuDynamicImageURL = s->DeserializeElement<std::optional<std::string>>(targetConfig);

    // Blanks around a colour are dropped and an unreadable colour is left out, so that one typing
    // slip in the CMS does not keep the app from starting.
    KenoCardColors.clear();
    for (const std::string& raw : Split(Required(*s, "KenoCardColors"))) {
        const std::string piece = Trim(raw);
        // The try block sits inside the loop, so one bad colour costs that colour alone and the
        // rest are still read.
        try {
            KenoCardColors.push_back(Tarsil::Util::ColorUtil::HexToColor24(piece));
        } catch (const std::exception& e) {
            LogSkipped("KenoCardColors", raw, e.what());
        }
    }

    m_VIPModalAutoCloseDelay = s->DeserializeElement<float>("VIPModalAutoCloseDelay");
    // 0.05, 0 and negative values all become -1, the mark for no automatic closing; 0.1 itself is
    // kept.
    if (m_VIPModalAutoCloseDelay < 0.1f) m_VIPModalAutoCloseDelay = -1;
    m_AdLoadTimeoutSeconds = s->DeserializeElement<float>("AdLoadTimeoutSeconds");
    if (m_AdLoadTimeoutSeconds <= 0) m_AdLoadTimeoutSeconds = 5;

    m_DisabledAdNetworks.clear();
    const std::string disabled = s->DeserializeElement<std::string>("DisabledAdNetworks");
    // Split returns one empty piece for an empty text, so without this check the set would hold an
    // empty network name.
    if (!disabled.empty())
        for (const std::string& piece : Split(disabled))
            m_DisabledAdNetworks.insert(Trim(piece));

    // An unreadable item list switches nothing off.
    AppMenuItemsVO::ItemStates items;
    try {
        items = s->DeserializeDictionary<bool>("HamburgerMenuItems");
    } catch (const std::exception&) {
        items = {};
    }
    // Runs after a failed read too, so the menu record is then built from an empty table instead
    // of staying as it was.
    m_AppMenuItems = Make<AppMenuItemsVO>(std::move(items));

    m_KenoTimeForActivitiesThreshold = s->DeserializeElement<float>("KenoTimeForActivitiesThreshold");
    if (m_KenoTimeForActivitiesThreshold <= 0) m_KenoTimeForActivitiesThreshold = 5;
    m_KenoCheckPathRepeatInterval = s->DeserializeElement<float>("KenoCheckPathRepeatInterval");
    if (m_KenoCheckPathRepeatInterval <= 0) m_KenoCheckPathRepeatInterval = 5;
    // Unlike the menu items, this dictionary is read outside a try block, so an exception from it
    // ends the whole method.
    m_MatchKeyColorLookup =
        Make<Data::MatchKeyColorLookup>(s->DeserializeDictionary<std::string>("MatchKeyColorLookup"));
    m_WelcomeTokensAutoHideDelay = s->DeserializeElement<float>("WelcomeTokensAutoHideDelay");
    if (m_WelcomeTokensAutoHideDelay <= 0) m_WelcomeTokensAutoHideDelay = 3;
}

}  // namespace Vexlo::Lotto::Data
