// Every worked flow of the README and of docs/*.md, played as written through the run command's
// console against the local game server. A flow is a fenced block whose info string is "flow NAME";
// docs/FLOWS.md describes the format. A screen that changes fails its flow until the text says what
// the screen does now.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/KenoSchedule.h"
#include "engine/testing/EngineTest.h"

namespace {

using Vexlo::Run::Testing::IntoContestClock;
using Vexlo::Run::Testing::NextOutput;
using Vexlo::Run::Testing::RunProcess;

constexpr double kBound = 90;
// Wall time a typed line may take to be answered before the next is typed anyway (a command that
// waits, such as a tap for a screen still coming, answers when it acts).
constexpr double kAnswerBound = 3;

// One step of a run: a command typed, or a fragment the output must show next.
struct Step {
    bool typed = false;
    std::string text;
};

// One start of the run command: its arguments, its steps, and how it ends.
struct FlowRun {
    std::vector<std::string> args;
    // The commands all at once on standard input (a "printf '...' | scripts/run" line).
    bool piped = false;
    std::vector<Step> steps;
    int exitStatus = 0;
    bool endsByItself = false;
};

struct Flow {
    std::string file;
    int line = 0;
    std::string name;
    std::vector<FlowRun> runs;
    std::string error;
};

// A flow in a test's name and failure: where it stands and its name.
void PrintTo(const Flow& flow, std::ostream* os) {
    *os << flow.file << ":" << flow.line << " " << flow.name;
}

// The words of a command line as a shell splits them: single and double quotes group, a backslash
// outside single quotes takes the next character as it is.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else if (c == '\\' && quote == '"' && i + 1 < line.size()) {
                word += line[++i];
            } else {
                word += c;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
            inWord = true;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quote) return false;
    if (inWord) words.push_back(word);
    return true;
}

// printf's format as the flows use it: "\n" ends a command, "%%" is "%".
std::vector<std::string> PrintfLines(const std::string& format) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '\\' && i + 1 < format.size() && format[i + 1] == 'n') {
            lines.push_back(line);
            line.clear();
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            line += '%';
            ++i;
        } else {
            line += format[i];
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// A "$ ..." line: "scripts/run ARGS" or "printf 'COMMANDS' | scripts/run ARGS".
std::string ParseStart(const std::string& line, FlowRun& run) {
    std::string rest = line;
    if (rest.rfind("printf ", 0) == 0) {
        const auto bar = rest.find(" | scripts/run");
        if (bar == std::string::npos) return "a printf line pipes into scripts/run";
        std::vector<std::string> format;
        if (!SplitWords(rest.substr(7, bar - 7), format) || format.size() != 1)
            return "printf takes one quoted format";
        for (const auto& command : PrintfLines(format[0]))
            run.steps.push_back({true, command});
        run.piped = true;
        rest = rest.substr(bar + 3);
    }
    std::vector<std::string> words;
    if (!SplitWords(rest, words) || words.empty() || words[0] != "scripts/run")
        return "a run starts with \"$ scripts/run\"";
    run.args.assign(words.begin() + 1, words.end());
    return {};
}

std::vector<Flow> ReadFlows(const std::filesystem::path& file, const std::string& shown) {
    std::vector<Flow> flows;
    std::ifstream in(file);
    std::string line;
    int number = 0;
    Flow* open = nullptr;
    while (std::getline(in, line)) {
        ++number;
        if (!open) {
            if (line.rfind("```flow ", 0) == 0) {
                flows.push_back({shown, number, line.substr(8), {}, {}});
                open = &flows.back();
            }
            continue;
        }
        if (line.rfind("```", 0) == 0) {
            if (open->runs.empty() && open->error.empty()) open->error = "the flow starts no run";
            open = nullptr;
            continue;
        }
        if (!open->error.empty() || line.empty() || line.rfind("# ", 0) == 0) continue;
        const std::string where = " (line " + std::to_string(number) + ")";
        // "$ NAME=$(mktemp -d)" makes the fresh folder that the block's runs name as "$NAME".
        static const std::string kFreshFolder = "=$(mktemp -d)";
        if (line.rfind("$ ", 0) == 0 && line.size() > 2 + kFreshFolder.size() &&
            line.compare(line.size() - kFreshFolder.size(), kFreshFolder.size(), kFreshFolder) == 0)
            continue;
        if (line.rfind("$ ", 0) == 0) {
            open->runs.emplace_back();
            if (auto error = ParseStart(line.substr(2), open->runs.back()); !error.empty())
                open->error = error + where;
        } else if (open->runs.empty()) {
            open->error = "a flow starts with \"$ scripts/run ...\"" + where;
        } else if (line.rfind("(exit ", 0) == 0 && line.back() == ')') {
            open->runs.back().exitStatus = std::stoi(line.substr(6));
            open->runs.back().endsByItself = true;
        } else if (line.rfind("> ", 0) == 0) {
            if (open->runs.back().piped)
                open->error = "a piped run takes its commands from printf" + where;
            else
                open->runs.back().steps.push_back({true, line.substr(2)});
        } else {
            open->runs.back().steps.push_back({false, line});
        }
    }
    if (open) open->error = "the flow's block is not closed";
    return flows;
}

std::vector<Flow> AllFlows() {
    const std::filesystem::path root = VEXLO_SOURCE_DIR;
    std::vector<Flow> flows = ReadFlows(root / "README.md", "README.md");
    std::vector<std::filesystem::path> docs;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(root / "docs", ec))
        if (e.path().extension() == ".md") docs.push_back(e.path());
    std::sort(docs.begin(), docs.end());
    for (const auto& doc : docs) {
        auto more = ReadFlows(doc, "docs/" + doc.filename().string());
        flows.insert(flows.end(), more.begin(), more.end());
    }
    return flows;
}

std::string TestName(const Flow& flow) {
    std::string name = flow.file.substr(flow.file.rfind('/') + 1);
    name = name.substr(0, name.find('.')) + "_" + flow.name;
    for (auto& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// How a flow's commands reach the run: as the block gives them, or the other way (a printf's
// commands typed a line at a time, a block's typed commands all at once through a pipe). Both must
// print what the block says.
enum class Delivery { AsWritten, OtherWay };

struct FlowCase {
    Flow flow;
    Delivery delivery;
};

void PrintTo(const FlowCase& c, std::ostream* os) {
    PrintTo(c.flow, os);
    *os << (c.delivery == Delivery::AsWritten ? " as written" : " the other way");
}

class DocFlowsTest : public ::testing::TestWithParam<FlowCase> {};

// A run as a person gives it: the run command's own local server and fast clock, the options as
// written (each folder a block names is a fresh one), the clock started five minutes into a keno
// contest. Typed a line at a time, a command goes once the run has answered the one before it.
TEST_P(DocFlowsTest, PlaysAsWritten) {
    const Flow& flow = GetParam().flow;
    const bool otherWay = GetParam().delivery == Delivery::OtherWay;
    ASSERT_TRUE(flow.error.empty()) << flow.file << ":" << flow.line << ": " << flow.error;
    std::map<std::string, std::unique_ptr<Engine::Testing::TempDir>> folders;
    for (size_t r = 0; r < flow.runs.size(); ++r) {
        const FlowRun& written = flow.runs[r];
        SCOPED_TRACE(flow.file + ":" + std::to_string(flow.line) + " " + flow.name + ", run " +
                     std::to_string(r + 1) + (otherWay ? " (the other way)" : ""));
        std::vector<std::string> args;
        for (size_t i = 0; i < written.args.size(); ++i) {
            const std::string& arg = written.args[i];
            if (arg == "--data-dir" && i + 1 < written.args.size()) {
                auto& folder = folders[written.args[++i]];
                if (!folder) folder = std::make_unique<Engine::Testing::TempDir>();
                args.push_back(arg);
                args.push_back((folder->path() / "data").string());
            } else {
                args.push_back(arg);
            }
        }
        RunProcess run(args, {"VEXLO_RUN_CLOCK_START=" + std::to_string(IntoContestClock())});
        size_t seen = 0;
        const bool piped = written.piped != otherWay;
        std::vector<std::string> commands;
        for (const auto& step : written.steps)
            if (step.typed) commands.push_back(step.text);
        const bool quits = std::find(commands.begin(), commands.end(), "quit") != commands.end();
        size_t typedLeft = commands.size();
        // All the commands at once; a printf's input ends there, while the test's own quit after a
        // block's typed commands comes once the block's last line has appeared.
        if (piped) {
            for (const auto& command : commands)
                run.Write(command + "\n");
            if (written.piped) run.CloseInput();
        }
        for (const auto& step : written.steps) {
            if (!step.typed) {
                const size_t before = seen;
                NextOutput(run, seen, step.text, kBound);
                if (seen == before) break;
            } else if (!piped) {
                // A person types the next line once the run has answered the last one.
                const size_t answered = run.Output().size();
                run.Write(step.text + "\n");
                // A printf's input ends after its last line.
                if (written.piped && --typedLeft == 0) run.CloseInput();
                run.WaitForMoreOutput(answered, kAnswerBound);
            }
        }
        if (!written.piped && !written.endsByItself && !quits) run.Write("quit\n");
        run.CloseInput();
        EXPECT_EQ(run.WaitForExit(kBound), written.exitStatus) << run.Output().substr(seen);
        Vexlo::Run::Testing::ExpectNoRawPlaceholder(run.Output());
        if (HasFailure()) {
            ADD_FAILURE() << "the whole output:\n" << run.Output();
            return;
        }
    }
}

std::vector<FlowCase> AllFlowCases() {
    std::vector<FlowCase> cases;
    for (const auto& flow : AllFlows()) {
        cases.push_back({flow, Delivery::AsWritten});
        cases.push_back({flow, Delivery::OtherWay});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Docs, DocFlowsTest, ::testing::ValuesIn(AllFlowCases()),
                         [](const ::testing::TestParamInfo<FlowCase>& info) {
                             const bool piped = info.param.flow.runs.empty() || info.param.flow.runs[0].piped;
                             const bool asWritten = info.param.delivery == Delivery::AsWritten;
                             return TestName(info.param.flow) + (piped == asWritten ? "_piped" : "_typed");
                         });

// The README opens with its quick start, a flow of a few lines, and stays under two screens; the
// console's page gives three short flows and docs/FLOWS.md the rest. Every name is unique, so that a
// failing flow is found by its name.
TEST(DocFlowsListTest, TheReadmeAndTheFlowsDocumentHoldTheirFlowsUnderUniqueNames) {
    const auto flows = AllFlows();
    std::map<std::string, int> names, perFile;
    for (const auto& flow : flows) {
        EXPECT_EQ(++names[TestName(flow)], 1) << "two flows named " << flow.name;
        ++perFile[flow.file];
    }
    ASSERT_GE(perFile["README.md"], 1);
    const auto quickStart =
        std::find_if(flows.begin(), flows.end(), [](const Flow& f) { return f.file == "README.md"; });
    EXPECT_EQ(quickStart->name, "quick-start");
    ASSERT_EQ(quickStart->runs.size(), 1u);
    EXPECT_LE(quickStart->runs[0].steps.size(), 10u) << "a quick start a person types in a minute";
    EXPECT_GE(perFile["docs/CONSOLE.md"], 3);
    EXPECT_GE(perFile["docs/FLOWS.md"], 10);
    // The README stays short enough to read first; the rest lives under docs/.
    std::ifstream readme(std::filesystem::path(VEXLO_SOURCE_DIR) / "README.md");
    const auto lines =
        std::count(std::istreambuf_iterator<char>(readme), std::istreambuf_iterator<char>(), '\n');
    EXPECT_LT(lines, 120) << "README.md has " << lines << " lines";
}

// The block format as docs/FLOWS.md describes it: both ways of starting a run, typed and expected
// lines, a fresh folder, an exit status, comments, and the mistakes a block can make.
TEST(DocFlowsListTest, ABlockReadsAsTheFlowsDocumentDescribesIt) {
    Engine::Testing::TempDir dir;
    const auto file = dir.path() / "flows.md";
    std::ofstream(file) << "text\n"
                           "```flow two-runs\n"
                           "$ PLAYER=$(mktemp -d)\n"
                           "$ scripts/run --until never --case \"a/b=c d\" --data-dir \"$PLAYER\"\n"
                           "# a comment\n"
                           "> tap \"Sign In\"\n"
                           "state lobby\n"
                           "$ printf 'print\\nquit\\n' | scripts/run --clock fast\n"
                           "on screen:\n"
                           "(exit 1)\n"
                           "```\n"
                           "```flow no-run\n"
                           "> tap X\n"
                           "```\n"
                           "```flow piped-and-typed\n"
                           "$ printf 'quit\\n' | scripts/run\n"
                           "> tap X\n"
                           "```\n"
                           "```flow not-the-run\n"
                           "$ build/test/vexlo-app\n"
                           "```\n"
                           "```flow open\n"
                           "$ scripts/run\n";
    const auto flows = ReadFlows(file, "flows.md");
    ASSERT_EQ(flows.size(), 5u);
    const Flow& two = flows[0];
    EXPECT_EQ(two.name, "two-runs");
    EXPECT_EQ(two.line, 2);
    EXPECT_EQ(two.error, "");
    ASSERT_EQ(two.runs.size(), 2u);
    EXPECT_EQ(two.runs[0].args,
              (std::vector<std::string>{"--until", "never", "--case", "a/b=c d", "--data-dir", "$PLAYER"}));
    ASSERT_EQ(two.runs[0].steps.size(), 2u);
    EXPECT_TRUE(two.runs[0].steps[0].typed);
    EXPECT_EQ(two.runs[0].steps[0].text, "tap \"Sign In\"");
    EXPECT_FALSE(two.runs[0].steps[1].typed);
    EXPECT_EQ(two.runs[0].steps[1].text, "state lobby");
    EXPECT_FALSE(two.runs[0].endsByItself);
    EXPECT_TRUE(two.runs[1].piped);
    EXPECT_EQ(two.runs[1].args, (std::vector<std::string>{"--clock", "fast"}));
    ASSERT_EQ(two.runs[1].steps.size(), 3u);
    EXPECT_EQ(two.runs[1].steps[0].text, "print");
    EXPECT_EQ(two.runs[1].steps[1].text, "quit");
    EXPECT_EQ(two.runs[1].steps[2].text, "on screen:");
    EXPECT_TRUE(two.runs[1].endsByItself);
    EXPECT_EQ(two.runs[1].exitStatus, 1);
    EXPECT_NE(flows[1].error.find("a flow starts with"), std::string::npos) << flows[1].error;
    EXPECT_NE(flows[2].error.find("a piped run takes its commands from printf"), std::string::npos)
        << flows[2].error;
    EXPECT_NE(flows[3].error.find("a run starts with"), std::string::npos) << flows[3].error;
    EXPECT_EQ(flows[4].error, "the flow's block is not closed");
}

}  // namespace
