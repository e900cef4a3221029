/*
 * Works out keno drawings from the clock alone: a contest is identified by its draw time in epoch
 * milliseconds, and that time seeds its winning numbers, so no results are stored here. What a
 * player did, the cards and the credits, comes from KenoPlayers. The three answer builders only
 * read it and return JSON text, while Settle pays for cards whose draw time has passed. Dates from
 * the client are read as Eastern time and mapped to a contest through KenoSchedule. A contest
 * counts as drawn from the very millisecond of its draw time, both when paying and when answering.
 */
#include "devserver/KenoDrawings.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>

#include <nlohmann/json.hpp>

#include "devserver/KenoSchedule.h"

namespace Vexlo::DevServer {

namespace {

using Json = nlohmann::json;

// Fixed for the local server, so that a contest's numbers are the same on every run.
constexpr uint64_t DRAWING_SEED = 0x6b656e6f2d6c6f63ULL;

// Days since 1970-01-01. The year is counted from March, so that a leap day falls at its end and
// the month lengths fit one formula. For 1970-01-01 the year becomes 1969, era 4, yoe 369, doy 306
// and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// "MM/dd/yyyy HH:mm:ss" on the Eastern clock, as a moment (epoch milliseconds); none for other text.
std::optional<int64_t> ParseEastern(const std::string& text) {
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int year = 0;
    char tail = 0;
    // The trailing %c catches text after the seconds: it would make the count 7, so exactly 6
    // means that the whole date matched and nothing followed it.
    if (text.size() > 32 || std::sscanf(text.c_str(), "%2u/%2u/%4d %2u:%2u:%2u%c", &month, &day, &year, &hour,
                                        &minute, &second, &tail) != 6)
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 ||
        year < 1970 || year > 9999)
        return std::nullopt;
    const int64_t local =
        (DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second) * 1000;
    // Daylight time when the moment read as daylight time lies in it; standard time otherwise.
    const int64_t daylight = local + 4 * 3600 * 1000;
    // In the hour that repeats in November, 01:30 is taken as its first, daylight pass. In the
    // hour skipped in March, 02:30 fails the daylight test and is read as standard time, which is
    // 03:30 on the daylight clock.
    return KenoDrawings::IsEasternDaylight(daylight) ? daylight : local + 5 * 3600 * 1000;
}

// The drawn numbers must be in ascending order for the binary search, as DrawnNumbers returns
// them. A number picked twice counts twice.
size_t Matches(const std::vector<int>& picks, const std::vector<int>& drawn) {
    size_t matches = 0;
    for (int pick : picks)
        if (std::binary_search(drawn.begin(), drawn.end(), pick)) ++matches;
    return matches;
}

// A contest's card results: matched against its numbers once drawn, still to be drawn before.
Json CardResults(const std::vector<std::vector<int>>& cards, int64_t contest, bool drawn) {
    // For a contest still to come the numbers are not even computed, so the answer can't reveal
    // them; the match count is then 0.
    const std::vector<int> numbers = drawn ? KenoDrawings::DrawnNumbers(contest) : std::vector<int>();
    Json results = Json::array();
    // The gameId is the draw's running number, cut to its last six digits, times 100 plus the card
    // index: draw 7123456, card 2 gives 12345602. Ids within a contest stay apart for up to 100
    // cards.
    for (size_t i = 0; i < cards.size(); ++i)
        results.push_back({{"gameId", contest / KenoSchedule::CONTEST_MILLISECONDS % 1'000'000 * 100 +
                                          static_cast<int64_t>(i)},
                           {"cardIndex", i},
                           {"userNumbers", cards[i]},
                           {"numberOfMatches", drawn ? Matches(cards[i], numbers) : 0},
                           {"status", drawn ? "completed" : "toBeDrawn"}});
    return results;
}

// Rounds down to a multiple of the contest length; a moment exactly on a draw gives that draw.
int64_t LastDraw(int64_t now) {
    return now / KenoSchedule::CONTEST_MILLISECONDS * KenoSchedule::CONTEST_MILLISECONDS;
}

// The gameId here is the draw's full running number, unlike the per-card ids in CardResults.
Json Listed(int64_t contest, bool played) {
    return {{"gameId", contest / KenoSchedule::CONTEST_MILLISECONDS},
            {"drawDate", contest},
            {"played", played},
            {"cashDrawing", false}};
}

std::string Ok(Json doc) {
    doc["errorCode"] = 0;
    doc["errorDescription"] = "OK";
    return doc.dump();
}

}  // namespace

// The same contest gives the same numbers on each call, which lets Settle and DrawingAnswer agree
// without sharing a result. The argument must be the exact draw time, since another millisecond
// seeds another sequence. Changing the seed, the generator or the order of the swaps changes past
// drawings too.
std::vector<int> KenoDrawings::DrawnNumbers(int64_t contest) {
    std::mt19937_64 random(DRAWING_SEED ^ static_cast<uint64_t>(contest));
    std::vector<int> pool(HIGHEST_NUMBER);
    for (int i = 0; i < HIGHEST_NUMBER; ++i)
        pool[i] = i + 1;
    // A partial shuffle of our own: the standard distributions differ between libraries.
    for (int i = 0; i < NUMBERS_DRAWN; ++i) {
        // Picks from the positions not yet settled, i to the end, so a number can't be drawn
        // twice.
        const auto j = static_cast<int>(i + random() % static_cast<uint64_t>(HIGHEST_NUMBER - i));
        std::swap(pool[i], pool[j]);
    }
    std::vector<int> drawn(pool.begin(), pool.begin() + NUMBERS_DRAWN);
    // Matches searches this list by halves and would miss numbers if it were left in drawn order.
    std::sort(drawn.begin(), drawn.end());
    return drawn;
}

std::optional<int64_t> KenoDrawings::ContestNamed(const std::string& easternDate) {
    const auto at = ParseEastern(easternDate);
    if (!at) return std::nullopt;
    return KenoSchedule::NextDraw(*at);
}

// Names one card of one contest, as in "keno-card/1700000000000/2". Settle uses it both to look up
// and to record a credit, so a changed format would no longer find credits recorded under the old
// one.
std::string KenoDrawings::CreditKey(int64_t contest, size_t cardIndex) {
    return "keno-card/" + std::to_string(contest) + "/" + std::to_string(cardIndex);
}

// Can be called repeatedly: cards already credited are skipped. The pay list is fetched at most
// once per call, and not at all when no drawn card awaits its credit.
void KenoDrawings::Settle(KenoPlayers& players, const std::string& gmt, int64_t now,
                          const std::function<PayList()>& payouts) {
    std::optional<PayList> list;
    for (int64_t contest : players.KenoContests(gmt)) {
        // Stopping here instead of skipping relies on KenoContests being in ascending order.
        if (contest > now) break;
        const auto cards = players.KenoCards(gmt, contest);
        std::vector<int> numbers;
        for (size_t i = 0; i < cards.size(); ++i) {
            if (players.Credited(gmt, CreditKey(contest, i))) continue;
            if (!list) list = payouts();
            // Empty means not worked out yet for this contest; the numbers are shared by its
            // remaining cards.
            if (numbers.empty()) numbers = DrawnNumbers(contest);
            const size_t matches = Matches(cards[i], numbers);
            // The pay list is indexed by the number of matches. With {0, 0, 5}, two matches pay 5
            // and three pay 0, being past the end; a negative entry pays 0 as well.
            const int64_t tokens = matches < list->size() ? std::max<int64_t>((*list)[matches], 0) : 0;
            // Called for losing cards too, with 0 tokens.
            players.CreditOnce(gmt, CreditKey(contest, i), tokens, now);
        }
    }
}

std::string KenoDrawings::DrawingAnswer(const KenoPlayers& players, const std::string& gmt,
                                        const std::string& drawingDate, int64_t now) {
    const auto contest = ContestNamed(drawingDate);
    if (!contest) return R"({"errorCode":500,"errorDescription":"No keno drawing at that time."})";
    // Must stay the same test as in Settle, or a card could show as completed before it can be
    // paid.
    const bool drawn = *contest <= now;
    return Ok({{"winningNumbers", drawn ? DrawnNumbers(*contest) : std::vector<int>()},
               {"cardResults", CardResults(players.KenoCards(gmt, *contest), *contest, drawn)},
               {"cashDrawing", false}});
}

std::string KenoDrawings::PreviousDrawingsAnswer(const KenoPlayers& players, const std::string& gmt,
                                                 int64_t now) {
    const auto played = players.KenoContests(gmt);
    Json drawings = Json::array();
    // Newest first, from the last draw back; a draw exactly as old as the window is left out. The
    // binary search for played contests needs them in ascending order.
    for (int64_t contest = LastDraw(now); contest > now - PREVIOUS_DRAWINGS_MILLISECONDS;
         contest -= KenoSchedule::CONTEST_MILLISECONDS)
        drawings.push_back(Listed(contest, std::binary_search(played.begin(), played.end(), contest)));
    return Ok({{"drawings", std::move(drawings)}});
}

std::string KenoDrawings::PreviousDidIWinsAnswer(const KenoPlayers& players, const std::string& gmt,
                                                 int64_t now) {
    const auto played = players.KenoContests(gmt);
    Json drawings = Json::array();
    // Walks the ascending list backwards to answer newest first. The upper bound is the next draw,
    // so a card waiting for that draw is listed, while cards for later draws are not.
    for (auto contest = played.rbegin(); contest != played.rend(); ++contest)
        if (*contest > now - DID_I_WIN_MILLISECONDS && *contest <= KenoSchedule::NextDraw(now))
            drawings.push_back(Listed(*contest, true));
    return Ok({{"drawings", std::move(drawings)}});
}

bool KenoDrawings::IsEasternDaylight(int64_t milliseconds) {
    // From 2 AM on the second Sunday of March to 2 AM on the first Sunday of November, local
    // standard time.
    const std::time_t standard = static_cast<std::time_t>(milliseconds / 1000 - 5 * 3600);
    // The five hours are already taken off, so the UTC fields read as Eastern standard time,
    // whatever time zone the process runs in.
    std::tm t{};
    gmtime_r(&standard, &t);
    // tm_mon counts from 0: 2 is March and 10 is November, the two months that need a closer look.
    if (t.tm_mon < 2 || t.tm_mon > 10) return false;
    if (t.tm_mon > 2 && t.tm_mon < 10) return true;
    // The n-th Sunday of the month: the first lies within days 1..7.
    const int firstSunday = ((t.tm_mday - 1 - t.tm_wday) % 7 + 7) % 7 + 1;
    // If the 10th is a Sunday, (10 - 1 - 0) % 7 + 1 makes the first Sunday the 3rd, and the March
    // switch falls on the 10th. The added 7 above keeps the remainder positive when the weekday
    // exceeds the day: Wednesday the 1st gives Sunday the 5th.
    const int switchDay = t.tm_mon == 2 ? firstSunday + 7 : firstSunday;
    if (t.tm_mday != switchDay) return t.tm_mon == 2 ? t.tm_mday > switchDay : t.tm_mday < switchDay;
    // November compares with 1, not 2, because 2 AM daylight time is 1 AM on the standard clock
    // used here.
    return t.tm_mon == 2 ? t.tm_hour >= 2 : t.tm_hour < 1;
}

}  // namespace Vexlo::DevServer
