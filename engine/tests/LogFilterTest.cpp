#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogFilter.h"

using Engine::Log;
using Engine::LogFilter;
using Engine::LogLevel;
using Engine::LogLine;

// The player's ids and the secrets are masked in each form a log line carries them; everything else
// stays as it was.
TEST(LogFilterTest, MasksTheValuesOfPlayerAndSecretKeysAndEmailAddresses) {
    struct Case {
        const char *text, *logged;
    };
    for (Case c : {
             Case{"nothing to mask: a=1&b=2", "nothing to mask: a=1&b=2"},
             Case{"CALLING http://h/api/2.0/lotto/load-lobby?cb=3&gmt=G-123&emh=9f8e&requestId=7",
                  "CALLING http://h/api/2.0/lotto/load-lobby?cb=3&gmt=***&emh=***&requestId=7"},
             Case{"CALLING http://h/p?email=p%40example.com&previousGmt=G-1#gmt=G-2",
                  "CALLING http://h/p?email=***&previousGmt=***#gmt=***"},
             Case{"CALLING http://h/check-sweeps\nParams:\ngmt=G-5\ne_cookie=peAYWlkfjQ%3D\n",
                  "CALLING http://h/check-sweeps\nParams:\ngmt=***\ne_cookie=***\n"},
             Case{"Headers:\nCOOKIE=JSESSIONID=abc; Path=/\nAccept=*/*\n",
                  "Headers:\nCOOKIE=***; Path=/\nAccept=*/*\n"},
             Case{"password=hunter2 authTicket=T-1 accessToken=tok tokens=250",
                  "password=*** authTicket=*** accessToken=*** tokens=250"},
             // Launch links name the player with one and two letters; only a query's keys count so.
             Case{"vexlo://open?e=G-7&em=a%40b.io&x=1 and e=2", "vexlo://open?e=***&em=***&x=1 and e=2"},
             Case{R"(record {"UUID":"G-9","EmailAddress" : "half@example.com","Count":3,"gmt": 42})",
                  R"(record {"UUID":"***","EmailAddress" : "***","Count":3,"gmt": ***})"},
             Case{R"({"fullName":"Ann \"Q\" Lee","fbId":"1234"})", R"({"fullName":"***","fbId":"***"})"},
             Case{"signed in as ann.lee+x@mail.example.org (guest)", "signed in as *** (guest)"},
             Case{"not addresses: a@b, @home, x@y., 1@2.3", "not addresses: a@b, @home, x@y., 1@2.3"},
             Case{"already masked: gmt=*** and gmt=", "already masked: gmt=*** and gmt="},
             Case{"flags are kept: isPassword=True, \"hasEmail\": false",
                  "flags are kept: isPassword=True, \"hasEmail\": false"},
             Case{"gmtime=5 segmented=5 gmt", "gmtime=*** segmented=5 gmt"},
         }) {
        EXPECT_EQ(LogFilter::Mask(c.text), c.logged) << c.text;
    }
}

// A value may hold a link whose query is percent-encoded, once or more: the ids inside are masked in
// their encoded form, at every level, and a value with none inside stays as it was.
TEST(LogFilterTest, MasksTheIdsInsidePercentEncodedValues) {
    struct Case {
        const char *text, *logged;
    };
    for (Case c : {
             Case{"CALLING http://h/check-promo?promo-key=P1&deeplink=vexlo%3A%2F%2Fopen%3Fpromo-key%3DP1"
                  "%26gmt%3DG-LOCAL-1001%26email%3Dlocal.player%2540example.com&v=2",
                  "CALLING http://h/check-promo?promo-key=P1&deeplink=vexlo%3A%2F%2Fopen%3Fpromo-key%3DP1"
                  "%26gmt%3D***%26email%3D***&v=2"},
             Case{"next=https%3A%2F%2Fh%2Fp%3Fr%3Dvexlo%253A%252F%252Fopen%253Fgmt%253DG-2%2526x%253D1",
                  "next=https%3A%2F%2Fh%2Fp%3Fr%3Dvexlo%253A%252F%252Fopen%253Fgmt%253D***%2526x%253D1"},
             Case{R"({"link":"vexlo%3A%2F%2Fopen%3Fe%3DG-7%26x%3D1"})",
                  R"({"link":"vexlo%3A%2F%2Fopen%3Fe%3D***%26x%3D1"})"},
             Case{"deeplink=x%3fgmt%3dG-3", "deeplink=x%3fgmt%3d***"},
             Case{"to=ann%2540example.com hi", "to=*** hi"},
             Case{"q=a%20b%26c%3D1%2 and 100%", "q=a%20b%26c%3D1%2 and 100%"},
         }) {
        EXPECT_EQ(LogFilter::Mask(c.text), c.logged) << c.text;
    }
    Log::Clear();
    Log::Warning(
        "RESPONSE RECEIVED on http://h/check-promo?deeplink=vexlo%3A%2F%2Fopen%3Fgmt%3DG-LOCAL-1001");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].text.find("G-LOCAL-1001"), std::string::npos) << Log::Lines()[0].text;
    Log::Clear();
}

// A long line keeps its start and its end, a long text its start; each cut says what it left out and
// none falls inside a character.
TEST(LogFilterTest, CutsTheMiddleOfLongLinesAndTheEndOfLongTexts) {
    constexpr size_t kHead = LogFilter::MAX_LINE_CHARS - LogFilter::LINE_TAIL_CHARS;
    EXPECT_EQ(LogFilter::Cut("short\nlines"), "short\nlines");
    const std::string line(LogFilter::MAX_LINE_CHARS, 'a');
    EXPECT_EQ(LogFilter::Cut(line + "\n" + line), line + "\n" + line);
    const std::string longer =
        std::string(kHead, 'h') + "middle" + std::string(LogFilter::LINE_TAIL_CHARS, 't');
    EXPECT_EQ(LogFilter::Cut(longer + "\nnext"), std::string(kHead, 'h') + " [... 6 bytes left out ...] " +
                                                     std::string(LogFilter::LINE_TAIL_CHARS, 't') + "\nnext");

    // Two-byte characters across both cuts go whole.
    const std::string accented = std::string(kHead - 1, 'h') + "\xC3\xA9" + "middle" + "\xC3\xA9" +
                                 std::string(LogFilter::LINE_TAIL_CHARS - 1, 't');
    EXPECT_EQ(LogFilter::Cut(accented), std::string(kHead - 1, 'h') + " [... 10 bytes left out ...] " +
                                            std::string(LogFilter::LINE_TAIL_CHARS - 1, 't'));

    for (const std::string& text : {std::string(500'000, '"'), std::string(100'000, '\n'), [] {
                                        std::string many;
                                        for (int i = 0; i < 1000; ++i)
                                            many += std::string(300, 'x') + "\n";
                                        return many;
                                    }()}) {
        const std::string cut = LogFilter::Cut(text);
        EXPECT_LE(cut.size(), LogFilter::MAX_TEXT_CHARS + LogFilter::MAX_LINE_CHARS + 64);
        EXPECT_NE(cut.find("bytes left out ...]"), std::string::npos);
        EXPECT_EQ(cut.compare(0, 100, text, 0, 100), 0);
    }
}

// Every line of every level goes through the filter before anyone reads it: the kept lines and the
// sinks (the executable's output) alike.
TEST(LogFilterTest, EveryLineOfEveryLevelIsFilteredBeforeItIsKeptOrHandedOn) {
    Log::Clear();
    std::vector<std::string> sunk;
    const int sink = Log::AddSink([&](const LogLine& line) { sunk.push_back(line.text); });
    Log::Info("CALLING http://h/p?gmt=G-1&emh=E-1");
    Log::Warning("RESPONSE RECEIVED on http://h/p?email=a%40b.com Status Code: 500");
    Log::Error("could not read (" + std::string(200'000, '"') + ")");
    Log::RemoveSink(sink);
    const std::vector<LogLine> kept = Log::Lines();
    ASSERT_EQ(kept.size(), 3u);
    ASSERT_EQ(sunk.size(), 3u);
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].text, sunk[i]);
        for (const char* id : {"G-1", "E-1", "a%40b.com"})
            EXPECT_EQ(kept[i].text.find(id), std::string::npos) << kept[i].text;
        EXPECT_LE(kept[i].text.size(), LogFilter::MAX_LINE_CHARS + 40);
        EXPECT_EQ(kept[i].text.find("\n"), std::string::npos);
    }
    EXPECT_EQ(kept[0].text, "CALLING http://h/p?gmt=***&emh=***");
    EXPECT_EQ(kept[2].level, LogLevel::Error);
    Log::Clear();
}
