// Reading a configuration-shaped JSON answer into records and writing it back, beside the DOM
// parses of nlohmann and simdjson of the same bytes; the summary at the end gives the reader's
// speed as ratios to both.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <fmt/format.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/JsonReader.h"
#include "framework/data/SerializationUtil.h"
#include "framework/data/TAbstractDataVO.h"
#include "framework/system/Culture.h"

#ifdef VEXLO_MIMALLOC
#include <mimalloc.h>
#endif

using namespace Tarsil::Data;
using Tarsil::System::DateTime;

namespace {

// Generates one JSON text and measures how fast it becomes ConfigVO records or a Value tree and
// how fast it is written again, with nlohmann and simdjson timed on the same bytes. The record
// types name each JSON key in both their serialize and deserialize methods, and the hand-written
// OnDemand functions and the generator name the same keys again, so a renamed key has to change in
// all of these places. Each benchmark reports bytes processed; SummaryReporter collects those
// rates by function name while the runs are reported and prints the ratios once at the end.
struct LibraryVO : TAbstractDataVO {
    std::string Name, Hash;
    int32_t Version = 0;
    int64_t Size = 0;
    std::vector<std::string> Platforms;
    void SerializeProperties() override {
        auto s = Serialization();
        s->SerializeElement("name", Name);
        s->SerializeElement("version", Version);
        s->SerializeElement("hash", Hash);
        s->SerializeElement("size", Size);
        s->SerializeList("platforms", Platforms);
    }
    void DeserializeProperties() override {
        auto s = Serialization();
        Name = s->DeserializeElement<std::string>("name");
        Version = s->DeserializeElement<int32_t>("version");
        Hash = s->DeserializeElement<std::string>("hash");
        Size = s->DeserializeElement<int64_t>("size");
        Platforms = s->DeserializeList<std::string>("platforms");
    }
};

struct LaunchVO : TAbstractDataVO {
    std::string MinVersion, BundleBaseUrl;
    bool ForceUpdate = false;
    // Nested records are held by shared_ptr and go through the ListVO calls, while plain strings
    // and numbers use SerializeList and DeserializeList.
    std::vector<std::shared_ptr<LibraryVO>> Libraries;
    void SerializeProperties() override {
        auto s = Serialization();
        s->SerializeElement("minVersion", MinVersion);
        s->SerializeElement("forceUpdate", ForceUpdate);
        s->SerializeElement("bundleBaseUrl", BundleBaseUrl);
        s->SerializeListVO("libraries", Libraries);
    }
    void DeserializeProperties() override {
        auto s = Serialization();
        MinVersion = s->DeserializeElement<std::string>("minVersion");
        ForceUpdate = s->DeserializeElement<bool>("forceUpdate");
        BundleBaseUrl = s->DeserializeElement<std::string>("bundleBaseUrl");
        Libraries = s->DeserializeListVO<LibraryVO>("libraries");
    }
};

struct GameVO : TAbstractDataVO {
    int32_t Id = 0;
    std::string Name;
    // In the JSON this is a text such as 12/1/2026 1:05:09 PM, so reading a game includes parsing
    // a date, in the on-demand reader as well.
    DateTime StartTime;
    std::vector<int32_t> Prizes;
    double Jackpot = 0;
    bool Enabled = false;
    void SerializeProperties() override {
        auto s = Serialization();
        s->SerializeElement("id", Id);
        s->SerializeElement("name", Name);
        s->SerializeElement("startTime", StartTime);
        s->SerializeList("prizes", Prizes);
        s->SerializeElement("jackpot", Jackpot);
        s->SerializeElement("enabled", Enabled);
    }
    void DeserializeProperties() override {
        auto s = Serialization();
        Id = s->DeserializeElement<int32_t>("id");
        Name = s->DeserializeElement<std::string>("name");
        StartTime = s->DeserializeElement<DateTime>("startTime");
        Prizes = s->DeserializeList<int32_t>("prizes");
        Jackpot = s->DeserializeElement<double>("jackpot");
        Enabled = s->DeserializeElement<bool>("enabled");
    }
};

struct ConfigVO : TAbstractDataVO {
    std::string Status;
    int32_t Code = 0;
    std::shared_ptr<LaunchVO> Launch;
    // Settings mixes integers, flags, fractions and texts under one object, hence Value as its
    // element type; Copy holds texts alone and can use std::string directly.
    OrderedMap<std::string, Value> Settings;
    OrderedMap<std::string, std::string> Copy;
    std::vector<std::shared_ptr<GameVO>> Games;
    void SerializeProperties() override {
        auto s = Serialization();
        s->SerializeElement("status", Status);
        s->SerializeElement("code", Code);
        s->SerializeElementVO("launch", Launch);
        s->SerializeDictionary("settings", Settings);
        s->SerializeDictionary("copy", Copy);
        s->SerializeListVO("games", Games);
    }
    void DeserializeProperties() override {
        auto s = Serialization();
        Status = s->DeserializeElement<std::string>("status");
        Code = s->DeserializeElement<int32_t>("code");
        Launch = s->DeserializeElementVO<LaunchVO>("launch");
        Settings = s->DeserializeDictionary<Value>("settings");
        Copy = s->DeserializeDictionary<std::string>("copy");
        Games = s->DeserializeListVO<GameVO>("games");
    }
};

// A deterministic configuration answer of a few hundred KB.
const std::string& Fixture() {
    // The static is built on the first call and shared by all later ones, so the benchmarks can
    // hold references to it for the whole run. They fetch it before their timed loops, which keeps
    // the generation out of the figures.
    static const std::string text = [] {
        std::string s = R"({"status":"ok","code":0,"launch":{"minVersion":"4.12.0","forceUpdate":false,)"
                        R"("bundleBaseUrl":"https:\/\/cdn.example.test\/bundles\/","libraries":[)";
        // The product wraps modulo 2^64 and is padded to 32 hex digits, so the upper 16 digits are
        // zeros: i = 0 gives 32 zeros, i = 1 ends in 9e3779b97f4a7c15. Versions run from 1 to 17,
        // and sizes from 100000 to 391669.
        for (int i = 0; i < 400; ++i) {
            s += fmt::format(R"({}{{"name":"LibraryGameAssets{}","version":{},"hash":"{:032x}","size":{},)"
                             R"("platforms":["android","ios"]}})",
                             i ? "," : "", i, i % 17 + 1, static_cast<uint64_t>(i) * 0x9e3779b97f4a7c15ULL,
                             100000 + i * 731);
        }
        s += R"(]},"settings":{)";
        for (int i = 0; i < 600; ++i) {
            s += i ? "," : "";
            // The four kinds take turns, 150 entries each. Flags come out both ways because i % 3
            // is independent of i % 4: setting_flag_1 is true, setting_flag_9 is false.
            switch (i % 4) {
                case 0:
                    s += fmt::format(R"("setting_int_{}":{})", i, i * 37);
                    break;
                case 1:
                    s += fmt::format(R"("setting_flag_{}":{})", i, i % 3 ? "true" : "false");
                    break;
                case 2:
                    s += fmt::format(R"("setting_ratio_{}":{})", i, i / 7.0);
                    break;
                default:
                    s += fmt::format(R"("setting_text_{}":"value {}")", i, i);
                    break;
            }
        }
        s += R"(},"copy":{)";
        for (int i = 0; i < 1500; ++i) {
            s += fmt::format(
                R"({}"CP_COPY_KEY_{}":"Play {} more cards to win up to $250,000.00 \"CASH\"\n caf\u00e9 {}")",
                i ? "," : "", i, i % 9 + 1, i);
        }
        s += R"(},"games":[)";
        // The day stays within 1 to 28 and the hour within 1 to 12, so each start time is a valid
        // December date on a 12-hour clock. Game 0 starts at 12/1/2026 1:05:09 PM, has a jackpot
        // of 1000.5 and is disabled, as all even ones are.
        for (int i = 0; i < 300; ++i) {
            s += fmt::format(R"({}{{"id":{},"name":"Game number {}","startTime":"12/{}/2026 {}:05:09 PM",)"
                             R"("prizes":[{},{},{}],"jackpot":{}.5,"enabled":{}}})",
                             i ? "," : "", i, i, i % 28 + 1, i % 12 + 1, i, i * 2, i * 3, 1000 + i,
                             i % 2 ? "true" : "false");
        }
        s += "]}";
        return s;
    }();
    return text;
}

// The fixture with one Latin-1 byte inside a text: the reader repairs it and stays on the fast path.
const std::string& IllFormedFixture() {
    static const std::string text = [] {
        std::string s = Fixture();
        // Overwrites the P of the first match, so the length stays the same. In UTF-8 the byte E9
        // opens a three-byte sequence, and the letter l after it cannot continue one. The search
        // text must keep matching the wording of the copy entries: a failed find returns npos,
        // which is no valid index.
        s[s.find("Play 1 more")] = '\xE9';
        return s;
    }();
    return text;
}

// The fixture with text after the document: the reader reads the document alone.
const std::string& TrailingTextFixture() {
    static const std::string text = Fixture() + " and then some";
    return text;
}

// The fixture with an integer beyond 64 bits, which simdjson refuses: the general reader reads it.
const std::string& FallbackFixture() {
    static const std::string text = [] {
        std::string s = Fixture();
        // The last character is the root's closing brace, so inserting before it adds one more
        // root member after games. The number is ten times 2^64, too large even for an unsigned
        // 64-bit integer. ConfigVO has no checksum field, so the fields it reads have the same
        // values as in the plain fixture.
        s.insert(s.size() - 1, R"(,"checksum":184467440737095516160)");
        return s;
    }();
    return text;
}

// Counts the input text once per iteration. The library turns this into the bytes_per_second
// counter, which SummaryReporter depends on: a benchmark that sets no byte count gets no rate
// there.
void SetBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The record tree is declared inside the loop, so freeing it at the end of each iteration is timed
// along with the reading. The tree, nlohmann and on-demand loops work the same way, which keeps
// their figures comparable.
void ReadIntoRecords(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto config = SerializationUtil::DeserializeFromJSONString<ConfigVO>(text);
        benchmark::DoNotOptimize(config);
    }
    SetBytes(state, text);
}

void ReadIntoTree(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        Value tree = JsonReader::Parse(text);
        benchmark::DoNotOptimize(tree);
    }
    SetBytes(state, text);
}

void BM_ReadIntoRecords(benchmark::State& state) {
    ReadIntoRecords(state, Fixture());
    // Shown as an extra column, so a change in the fixture's size is visible beside the timings.
    state.counters["fixture_KB"] = static_cast<double>(Fixture().size()) / 1024.0;
}
void BM_ReadIntoTree(benchmark::State& state) {
    ReadIntoTree(state, Fixture());
}
void BM_ReadIntoRecords_IllFormedUtf8(benchmark::State& state) {
    ReadIntoRecords(state, IllFormedFixture());
}
void BM_ReadIntoTree_IllFormedUtf8(benchmark::State& state) {
    ReadIntoTree(state, IllFormedFixture());
}
void BM_ReadIntoTree_TrailingText(benchmark::State& state) {
    ReadIntoTree(state, TrailingTextFixture());
}
void BM_ReadIntoRecords_Fallback(benchmark::State& state) {
    ReadIntoRecords(state, FallbackFixture());
}
void BM_ReadIntoTree_Fallback(benchmark::State& state) {
    ReadIntoTree(state, FallbackFixture());
}

// The general reader alone on the plain fixture: what every text cost before the fast path.
void BM_GeneralReaderIntoTree(benchmark::State& state) {
    const std::string& text = Fixture();
    for (auto _ : state) {
        Value tree = Detail::ParseJsonGeneral(text);
        benchmark::DoNotOptimize(tree);
    }
    SetBytes(state, text);
}
// The records are read once before the loop, so only the writing is timed.
void BM_WriteRecords(benchmark::State& state) {
    const std::string& text = Fixture();
    auto config = SerializationUtil::DeserializeFromJSONString<ConfigVO>(text);
    size_t written = 0;
    for (auto _ : state) {
        std::string out = config->Serialization()->SerializeToJSONString();
        // The rate is based on the bytes written, because the output need not be as long as the
        // input; the fixture's escaped slashes, for example, may be written plainly. The records
        // do not change between iterations, so the last size stands for all of them.
        written = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * written));
}

void BM_ReadAndWriteRecords(benchmark::State& state) {
    const std::string& text = Fixture();
    for (auto _ : state) {
        auto config = SerializationUtil::DeserializeFromJSONString<ConfigVO>(text);
        std::string out = config->Serialization()->SerializeToJSONString();
        benchmark::DoNotOptimize(out);
    }
    // Only the input bytes are counted although the text is both read and written.
    // BM_NlohmannDomParseAndDump counts the same way, so those two can be compared with each
    // other, but not directly with the read-only rates.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_NlohmannDomParse(benchmark::State& state) {
    const std::string& text = Fixture();
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_NlohmannDomParseAndDump(benchmark::State& state) {
    const std::string& text = Fixture();
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text);
        std::string out = doc.dump();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// simdjson at its best: the parser and a padded copy of the text made once.
void BM_SimdjsonDomParse(benchmark::State& state) {
    const std::string& text = Fixture();
    // simdjson loads whole blocks and may read a little past the end of the text, so it needs
    // spare bytes there; padded_string makes a copy that has them.
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root)) state.SkipWithError("simdjson refused the fixture");
        benchmark::DoNotOptimize(root);
    }
    SetBytes(state, text);
}

// The strongest plain program: simdjson's on-demand API reading the same records straight from the
// text, with the parser and a padded copy of the text made once. It knows the shape in advance and
// reads the keys in the order they stand, which a general reader cannot count on.
namespace OnDemand {
namespace od = simdjson::ondemand;

// Copies the characters because the view from get_string points into the parser's buffer, which is
// reused for the next document. A value that is not a string, or is badly formed, ends in an
// exception that the benchmark catches.
std::string Text(od::value v) {
    std::string_view t;
    if (v.get_string().get(t)) throw std::runtime_error("not a text");
    return std::string(t);
}

// The on-demand API walks the text forward once, so each value is taken while its field is
// current. Keys are compared with their escapes undone, and a key that matches no branch is passed
// over. Converting a failed result, as int64_t(v.get_int64()) does for a value that is no integer,
// throws simdjson_error.
std::shared_ptr<LibraryVO> Library(od::object o) {
    auto r = Make<LibraryVO>();
    for (auto field : o) {
        const std::string_view key = field.unescaped_key().value();
        od::value v = field.value();
        if (key == "name")
            r->Name = Text(v);
        else if (key == "version")
            r->Version = static_cast<int32_t>(int64_t(v.get_int64()));
        else if (key == "hash")
            r->Hash = Text(v);
        else if (key == "size")
            r->Size = int64_t(v.get_int64());
        else if (key == "platforms")
            for (auto p : v.get_array())
                r->Platforms.push_back(Text(p.value()));
    }
    return r;
}

// Follows the pattern of Library and hands each element of the libraries array to it, finishing
// one element before the iterator moves to the next.
std::shared_ptr<LaunchVO> Launch(od::object o) {
    auto r = Make<LaunchVO>();
    for (auto field : o) {
        const std::string_view key = field.unescaped_key().value();
        od::value v = field.value();
        if (key == "minVersion")
            r->MinVersion = Text(v);
        else if (key == "forceUpdate")
            r->ForceUpdate = bool(v.get_bool());
        else if (key == "bundleBaseUrl")
            r->BundleBaseUrl = Text(v);
        else if (key == "libraries")
            for (auto l : v.get_array())
                r->Libraries.push_back(Library(l.get_object()));
    }
    return r;
}

std::shared_ptr<GameVO> Game(od::object o) {
    auto r = Make<GameVO>();
    for (auto field : o) {
        const std::string_view key = field.unescaped_key().value();
        od::value v = field.value();
        if (key == "id")
            r->Id = static_cast<int32_t>(int64_t(v.get_int64()));
        else if (key == "name")
            r->Name = Text(v);
        else if (key == "startTime") {
            // The date is parsed straight from the view without a string of its own, which is fine
            // because the view is not kept after this branch. A text the culture parser rejects
            // stops the whole read.
            std::string_view t = v.get_string().value();
            if (!Tarsil::System::Culture::TryParseDateTime(t, r->StartTime)) throw std::runtime_error("date");
        } else if (key == "prizes")
            for (auto p : v.get_array())
                r->Prizes.push_back(static_cast<int32_t>(int64_t(p.get_int64())));
        else if (key == "jackpot")
            r->Jackpot = double(v.get_double());
        else if (key == "enabled")
            r->Enabled = bool(v.get_bool());
    }
    return r;
}

// Chooses the stored type from the JSON value itself, as a setting's key does not fix it. Asking
// for the type does not consume the value, so it can still be read in the branch. Null, arrays and
// objects are refused.
Value Any(od::value v) {
    switch (v.type().value()) {
        case od::json_type::boolean:
            return Value(bool(v.get_bool()));
        case od::json_type::string:
            return Value(Text(v));
        case od::json_type::number: {
            od::number n = v.get_number().value();
            // The order goes from the narrowest fit outwards: 148, the value of setting_int_4, is
            // stored as int64, an integer above the int64 maximum as uint64, and a fraction such
            // as 2 / 7 as double.
            if (n.is_int64()) return Value(n.get_int64());
            if (n.is_uint64()) return Value(n.get_uint64());
            return Value(n.get_double());
        }
        default:
            throw std::runtime_error("a setting that is no plain value");
    }
}

// The document refers to both the parser and the padded text, so these must outlive the call and
// the parser can serve only one document at a time. The returned records hold their own copies of
// all texts and stay valid when the parser is used again.
std::shared_ptr<ConfigVO> Config(od::parser& parser, const simdjson::padded_string& text) {
    auto r = Make<ConfigVO>();
    od::document doc = parser.iterate(text);
    for (auto field : doc.get_object()) {
        const std::string_view key = field.unescaped_key().value();
        od::value v = field.value();
        if (key == "status")
            r->Status = Text(v);
        else if (key == "code")
            r->Code = static_cast<int32_t>(int64_t(v.get_int64()));
        else if (key == "launch")
            r->Launch = Launch(v.get_object());
        else if (key == "settings")
            for (auto f : v.get_object())
                r->Settings.Add(std::string(f.unescaped_key().value()), Any(f.value()));
        else if (key == "copy")
            for (auto f : v.get_object())
                r->Copy.Add(std::string(f.unescaped_key().value()), Text(f.value()));
        else if (key == "games")
            for (auto g : v.get_array())
                r->Games.push_back(Game(g.get_object()));
    }
    return r;
}
}  // namespace OnDemand

void BM_SimdjsonOnDemandIntoRecords(benchmark::State& state) {
    const std::string& text = Fixture();
    const simdjson::padded_string padded(text);
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        try {
            auto config = OnDemand::Config(parser, padded);
            benchmark::DoNotOptimize(config);
        } catch (const std::exception& e) {
            // Simdjson's errors derive from std::exception, so this one handler covers them and
            // the runtime_errors thrown above. SkipWithError only marks the run as failed and does
            // not leave the loop, hence the break. The reporter then ignores the run.
            state.SkipWithError((std::string("simdjson's on-demand reader failed: ") + e.what()).c_str());
            break;
        }
    }
    SetBytes(state, text);
}

// Which allocator serves this program's texts: the figures depend on it.
const char* AllocatorInUse() {
#ifdef VEXLO_MIMALLOC
    // Linking mimalloc does not prove that it serves the allocations, so a real one is tested at
    // run time. At 64 characters the text exceeds the inline buffer of the common standard
    // libraries, and data() points to a heap block of its own.
    auto text = std::make_unique<std::string>(64, 'x');
    return mi_is_in_heap_region(text->data()) ? "mimalloc"
                                              : "the C library's malloc (mimalloc linked but not in use)";
#else
    return "the C library's malloc";
#endif
}

// The ratios the reader is held to, from the medians when repeated (else the single run).
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Prints the runs as usual first, then records one rate per benchmark function. Failed runs,
    // aggregates other than the median and runs without a byte rate leave the table untouched.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const auto rate = run.counters.find("bytes_per_second");
            if (rate == run.counters.end()) continue;
            Rate& r = m_Rates[run.run_name.function_name];
            // A plain run overwrites an earlier plain run, and a median overwrites either and then
            // stays. With repetitions at 100, 130 and 110 the entry passes through those three
            // values and ends as the median 110; without repetitions the single run remains.
            if (median || !r.median) r = {rate->second.value, median};
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        constexpr double MiB = 1024.0 * 1024.0;
        const double nlohmann = Get("BM_NlohmannDomParse");
        const double simdjson = Get("BM_SimdjsonDomParse");
        // Every line below needs at least one of the two DOM baselines. When a filter leaves both
        // out, the summary is dropped entirely, even if other benchmarks ran.
        if (nlohmann <= 0 && simdjson <= 0) return;
        std::printf(
            "\nJSON reading, MiB/s (medians when repeated). x_vs_nlohmann: the reader over nlohmann's DOM\n"
            "parse, goal >= 1.5; simdjson_over_x: simdjson's DOM parse over the reader, goal <= 4.\n");
        std::printf("  allocator: %s\n", AllocatorInUse());
        if (nlohmann > 0) std::printf("  %-36s %8.1f\n", "nlohmann DOM parse", nlohmann / MiB);
        if (simdjson > 0) std::printf("  %-36s %8.1f\n", "simdjson DOM parse", simdjson / MiB);
        const double onDemand = Get("BM_SimdjsonOnDemandIntoRecords");
        const double records = Get("BM_ReadIntoRecords");
        if (onDemand > 0) {
            std::printf("  %-36s %8.1f\n", "simdjson on-demand -> records", onDemand / MiB);
            if (records > 0)
                std::printf("  text -> records over simdjson on-demand -> records: %.2f (goal >= 0.9) %s\n",
                            records / onDemand, records / onDemand >= 0.9 ? "ok" : "LOW");
        }
        // The goals hold for the plain fixture; the other rows show what the rarer texts cost.
        struct Row {
            const char* name;
            const char* label;
            // True for the rows judged against the goals; the others print their ratios without ok
            // or LOW.
            bool goal;
        };
        // The names must equal the benchmark functions' names, since they are the keys of m_Rates.
        // A name that matches nothing yields 0 and its row disappears without a message.
        const Row rows[] = {
            {"BM_ReadIntoRecords", "text -> tree -> records", true},
            {"BM_ReadIntoTree", "text -> tree", true},
            {"BM_ReadIntoRecords_IllFormedUtf8", "ill-formed UTF-8 -> records", false},
            {"BM_ReadIntoTree_IllFormedUtf8", "ill-formed UTF-8 -> tree", false},
            {"BM_ReadIntoTree_TrailingText", "trailing text -> tree", false},
            {"BM_ReadIntoRecords_Fallback", "fallback (big integer) -> records", false},
            {"BM_ReadIntoTree_Fallback", "fallback (big integer) -> tree", false},
            {"BM_GeneralReaderIntoTree", "general reader alone -> tree", false},
        };
        for (const Row& row : rows) {
            const double x = Get(row.name);
            if (x <= 0) continue;
            std::printf("  %-36s %8.1f", row.label, x / MiB);
            // The two ratios point in opposite directions: the first should be high, the second
            // low. A reader at 300 MiB/s beside nlohmann at 150 and simdjson at 1500 shows 2.00 ok
            // and 5.00 LOW. Each half is printed only if its baseline was measured, which also
            // keeps zero out of the divisions.
            if (nlohmann > 0)
                std::printf("   x_vs_nlohmann %5.2f %-4s", x / nlohmann,
                            !row.goal             ? ""
                            : x / nlohmann >= 1.5 ? "ok"
                                                  : "LOW");
            if (simdjson > 0)
                std::printf("   simdjson_over_x %6.2f %s", simdjson / x,
                            !row.goal           ? ""
                            : simdjson / x <= 4 ? "ok"
                                                : "LOW");
            std::printf("\n");
        }
        std::fflush(stdout);
    }

private:
    // The defaults matter: operator[] in ReportRuns creates an entry with median false, so the
    // first rate for a name is always accepted.
    struct Rate {
        double value = 0;
        bool median = false;
    };
    // Returns 0 for a benchmark that was not run or failed, and Finalize tests for that before it
    // prints or divides.
    double Get(const std::string& name) const {
        const auto it = m_Rates.find(name);
        return it == m_Rates.end() ? 0 : it->second.value;
    }
    std::map<std::string, Rate> m_Rates;
};

}  // namespace

// The unit affects only the times in the console table; the summary works from bytes per second.
BENCHMARK(BM_ReadIntoRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntoTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntoRecords_IllFormedUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntoTree_IllFormedUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntoTree_TrailingText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntoRecords_Fallback)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntoTree_Fallback)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneralReaderIntoTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndWriteRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDomParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDomParseAndDump)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonDomParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonOnDemandIntoRecords)->Unit(benchmark::kMillisecond);

// Written out by hand so that SummaryReporter can be passed in as the display reporter. Initialize
// removes the flags it knows from argv, so whatever remains is unrecognized and ends the program
// with 1 before anything runs.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
