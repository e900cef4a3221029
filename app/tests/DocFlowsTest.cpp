// Every worked flow of the README and of docs/*.md, played as written through the run command's
// console against the local game server. A flow is a fenced block whose info string is "flow NAME";
// docs/FLOWS.md describes the format. A screen that changes fails its flow until the text says what
// the screen does now.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"
#include "engine/testing/EngineTest.h"

namespace {

using Vexlo::Run::Testing::NextOutput;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::StartLocalServer;

constexpr double kBound = 90;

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
    // "(own server)": the run's own local server, whose keno clock is the run's.
    bool ownServer = false;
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
        if (line.rfind("$ ", 0) == 0) {
            open->runs.emplace_back();
            if (auto error = ParseStart(line.substr(2), open->runs.back()); !error.empty())
                open->error = error + where;
        } else if (open->runs.empty()) {
            open->error = "a flow starts with \"$ scripts/run ...\"" + where;
        } else if (line == "(own server)") {
            open->runs.back().ownServer = true;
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

class DocFlowsTest : public ::testing::TestWithParam<Flow> {};

// A run as a person gives it: the fixture cases go to the test's own server, whose keno clock stands
// a few minutes into a contest, unless the run asks for its own server (a drawing that must come on
// the run's clock) or names a slot case, which needs the run's own server.
TEST_P(DocFlowsTest, PlaysAsWritten) {
    const Flow& flow = GetParam();
    ASSERT_TRUE(flow.error.empty()) << flow.file << ":" << flow.line << ": " << flow.error;
    std::unique_ptr<Vexlo::DevServer::GameServer> server;
    StartLocalServer(server);
    std::map<std::string, std::unique_ptr<Engine::Testing::TempDir>> folders;
    std::vector<std::string> casesSet;
    for (size_t r = 0; r < flow.runs.size(); ++r) {
        const FlowRun& written = flow.runs[r];
        SCOPED_TRACE(flow.file + ":" + std::to_string(flow.line) + " " + flow.name + ", run " +
                     std::to_string(r + 1));
        const bool ownServer =
            written.ownServer || std::any_of(written.steps.begin(), written.steps.end(), [](const Step& s) {
                return s.typed && s.text.rfind("slots ", 0) == 0;
            });
        for (const auto& path : casesSet)
            server->SetCase(path, "");
        casesSet.clear();
        std::vector<std::string> args;
        for (size_t i = 0; i < written.args.size(); ++i) {
            const std::string& arg = written.args[i];
            const bool valued = i + 1 < written.args.size();
            if (arg == "--case" && valued && !ownServer) {
                const std::string value = written.args[++i];
                const auto eq = value.find('=');
                ASSERT_NE(eq, std::string::npos) << value;
                const std::string path = "/" + value.substr(0, eq);
                server->SetCase(path, value.substr(eq + 1));
                casesSet.push_back(path);
            } else if (arg == "--data-dir" && valued) {
                auto& folder = folders[written.args[++i]];
                if (!folder) folder = std::make_unique<Engine::Testing::TempDir>();
                args.push_back(arg);
                args.push_back((folder->path() / "data").string());
            } else {
                args.push_back(arg);
            }
        }
        if (!ownServer) {
            args.push_back("--server");
            args.push_back(server->BaseURL());
        }
        RunProcess run(args);
        size_t seen = 0;
        if (written.piped) {
            for (const auto& step : written.steps)
                if (step.typed) run.Write(step.text + "\n");
            run.CloseInput();
        }
        bool quit = false;
        for (const auto& step : written.steps) {
            if (!step.typed) {
                const size_t before = seen;
                NextOutput(run, seen, step.text, kBound);
                if (seen == before) break;
            } else if (!written.piped) {
                run.Write(step.text + "\n");
                quit = step.text == "quit";
            }
        }
        if (!written.endsByItself && !written.piped && !quit) run.Write("quit\n");
        EXPECT_EQ(run.WaitForExit(kBound), written.exitStatus) << run.Output().substr(seen);
        Vexlo::Run::Testing::ExpectNoRawPlaceholder(run.Output());
        if (HasFailure()) {
            ADD_FAILURE() << "the whole output:\n" << run.Output();
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Docs, DocFlowsTest, ::testing::ValuesIn(AllFlows()),
                         [](const ::testing::TestParamInfo<Flow>& info) { return TestName(info.param); });

// The README gives three short flows and docs/FLOWS.md the rest; every name is unique, so that a
// failing flow is found by its name, and the README stays under 200 lines.
TEST(DocFlowsListTest, TheReadmeAndTheFlowsDocumentHoldTheirFlowsUnderUniqueNames) {
    const auto flows = AllFlows();
    std::map<std::string, int> names, perFile;
    for (const auto& flow : flows) {
        EXPECT_EQ(++names[TestName(flow)], 1) << "two flows named " << flow.name;
        ++perFile[flow.file];
    }
    EXPECT_GE(perFile["README.md"], 3);
    EXPECT_GE(perFile["docs/FLOWS.md"], 10);
    // The README stays short enough to read first; the rest lives under docs/.
    std::ifstream readme(std::filesystem::path(VEXLO_SOURCE_DIR) / "README.md");
    const auto lines =
        std::count(std::istreambuf_iterator<char>(readme), std::istreambuf_iterator<char>(), '\n');
    EXPECT_LT(lines, 200) << "README.md has " << lines << " lines";
}

// The block format as docs/FLOWS.md describes it: both ways of starting a run, typed and expected
// lines, the run's own server, an exit status, comments, and the mistakes a block can make.
TEST(DocFlowsListTest, ABlockReadsAsTheFlowsDocumentDescribesIt) {
    Engine::Testing::TempDir dir;
    const auto file = dir.path() / "flows.md";
    std::ofstream(file) << "text\n"
                           "```flow two-runs\n"
                           "$ scripts/run --until never --case \"a/b=c d\" --data-dir player\n"
                           "(own server)\n"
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
              (std::vector<std::string>{"--until", "never", "--case", "a/b=c d", "--data-dir", "player"}));
    EXPECT_TRUE(two.runs[0].ownServer);
    ASSERT_EQ(two.runs[0].steps.size(), 2u);
    EXPECT_TRUE(two.runs[0].steps[0].typed);
    EXPECT_EQ(two.runs[0].steps[0].text, "tap \"Sign In\"");
    EXPECT_FALSE(two.runs[0].steps[1].typed);
    EXPECT_EQ(two.runs[0].steps[1].text, "state lobby");
    EXPECT_FALSE(two.runs[0].endsByItself);
    EXPECT_TRUE(two.runs[1].piped);
    EXPECT_FALSE(two.runs[1].ownServer);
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
