/*
 * Runs the show and hide commands against AppContent's one loader and checks when they complete,
 * what they log and which skin the loader wears. Completion is read from a flag that an OnComplete
 * listener sets: Run looks at it straight after Execute, while WaitDone steps the network and the
 * clock until it is set. The last test puts a stub in the lobby's place to check the order of
 * loader and lobby.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "framework/command/ExecuteActionCommand.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "shell/postlogin/HideLoaderCommand.h"
#include "shell/screens/LoaderInitDataVO.h"
#include "shell/screens/ViewLottoLoaderContent.h"
#include "shell/screens/ViewLottoLoaderController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::Command::HideLoaderCommand;
using Vexlo::Lotto::Command::ShowLoaderCommand;
using Vexlo::Lotto::UI::LoaderInitDataVO;
using Vexlo::Lotto::UI::ViewLottoLoaderController;

namespace {

using Lines = std::vector<std::string>;

// The loader commands against the app's own loader layout.
class LoaderCommandsTest : public ScreenTest {
protected:
    // Emptied after the base set-up, so lines written during it do not reach the checks.
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Log::Clear();
    }
    static std::shared_ptr<ViewLottoLoaderController> Loader() {
        return AppContent::Instance()->ViewLottoLoader();
    }
    // The loader commands' own log lines, in order.
    static Lines CommandLines() {
        Lines lines;
        // With position 0, rfind can match only at the start of the line, so this is a prefix
        // test: "ShowLoaderCommand COMPLETE" is kept, a line that names the command further in is
        // not.
        for (const auto& line : Engine::Log::Lines())
            if (line.text.rfind("ShowLoaderCommand", 0) == 0 || line.text.rfind("HideLoaderCommand", 0) == 0)
                lines.push_back(line.text);
        return lines;
    }
    // Tells whether the command completed within Execute itself. No frame is stepped here, so a
    // command that has to wait gives false.
    static bool Run(const std::shared_ptr<Tarsil::Command::ICommand>& command) {
        bool complete = false;
        command->OnComplete().Add([&complete] { complete = true; });
        command->Execute();
        return complete;
    }
    // The loader's layout arrives over the network; its fades run on the engine's clock.
    static void WaitDone(const bool& done) {
        // The first wait also ends when there is no loader, as no content would then arrive. done
        // is a reference because the command's listener sets it while these waits run.
        RunUntilNetwork([&] { return done || !Loader() || Loader()->Content(); });
        RunUntil([&] { return done; }, 5.0);
    }
    // The pure red background is what the tests compare with the loader's own to tell this skin
    // from the default one.
    static std::shared_ptr<LoaderInitDataVO> RedSkin() {
        return Make<LoaderInitDataVO>(nullptr, Engine::Color{1, 0, 0, 1}, Engine::Color{0, 0, 0, 1},
                                      Engine::Color{1, 1, 1, 1});
    }
};

TEST_F(LoaderCommandsTest, EveryConstructorLogsAndCompletionIsLogged) {
    // One command per constructor. The bare nullptr in the third picks the overload without a
    // progress source, and so a default show, not the custom one with a null skin.
    const std::vector<std::shared_ptr<ShowLoaderCommand>> commands = {
        Make<ShowLoaderCommand>(),
        Make<ShowLoaderCommand>("LOADING", [] { return 0.5f; }),
        Make<ShowLoaderCommand>("LOADING", nullptr),
        Make<ShowLoaderCommand>(
            "LOADING", RedSkin(), [] {}, [] { return 0.5f; }),
        Make<ShowLoaderCommand>("LOADING", RedSkin()),
    };
    // Five commands give five lines, which also shows that the delegating constructor does not log
    // twice. None has been executed, so there is no COMPLETE line.
    EXPECT_EQ(CommandLines(), Lines(5, "ShowLoaderCommand"));
    using Action = ShowLoaderCommand::ShowAction;
    const Action actions[] = {Action::Default, Action::Default, Action::Default, Action::Custom,
                              Action::Custom};
    for (size_t i = 0; i < commands.size(); ++i)
        EXPECT_EQ(commands[i]->Action(), actions[i]) << "constructor " << i;
    for (const auto& command : commands)
        command->Dispose();
    // Drops the five constructor lines, so the check at the end sees just one show and one hide.
    Engine::Log::Clear();

    bool shown = false;
    auto show = Make<ShowLoaderCommand>();
    show->OnComplete().Add([&] { shown = true; });
    show->Execute();
    EXPECT_FALSE(shown) << "the default show waits for the loader";
    WaitDone(shown);
    bool hidden = false;
    // Made after the show has completed, so its lines follow both of the show's in the log.
    auto hide = Make<HideLoaderCommand>();
    hide->OnComplete().Add([&] { hidden = true; });
    hide->Execute();
    EXPECT_FALSE(hidden) << "the hide waits for the loader to fade out";
    WaitDone(hidden);
    EXPECT_EQ(Loader(), nullptr);
    EXPECT_EQ(CommandLines(), (Lines{"ShowLoaderCommand", "ShowLoaderCommand COMPLETE", "HideLoaderCommand",
                                     "HideLoaderCommand COMPLETE"}));
}

TEST_F(LoaderCommandsTest, OneLoaderAtATimeAndAHideWithoutOneCompletesAtOnce) {
    EXPECT_TRUE(Run(Make<HideLoaderCommand>())) << "nothing to hide";
    // A hide with nothing to hide must not be recorded as a request either.
    EXPECT_EQ(AppContent::Instance()->LoaderRequests().size(), 0u);

    bool first = false;
    // A progress source at 1 would close a loader that read it.
    auto show = Make<ShowLoaderCommand>("LOADING", [] { return 1.0f; });
    show->OnComplete().Add([&] { first = true; });
    show->Execute();
    const auto loader = Loader();
    ASSERT_NE(loader, nullptr);
    // The first show has not been waited for, so the second meets a loader that is still coming up
    // and must complete within Execute all the same.
    EXPECT_TRUE(Run(Make<ShowLoaderCommand>())) << "a loader is up: the second completes at once";
    EXPECT_EQ(Loader(), loader) << "and makes no second loader";
    WaitDone(first);
    // The second show must not have asked the loader to show again, so the count stays at 1.
    EXPECT_EQ(loader->ShowRequests(), 1);
    Advance(1.0);
    EXPECT_EQ(Loader(), loader) << "the progress function is not handed to the loader";

    // A custom show over the default loader keeps the default skin.
    EXPECT_TRUE(Run(Make<ShowLoaderCommand>("LOADING", RedSkin())));
    EXPECT_EQ(Loader(), loader);
    EXPECT_NE(loader->Content()->Background->color(), (Engine::Color{1, 0, 0, 1}));
    bool hidden = false;
    auto hide = Make<HideLoaderCommand>();
    hide->OnComplete().Add([&] { hidden = true; });
    hide->Execute();
    // The first hide is still waiting for the fade. The second does not join that wait, and the
    // first completes only after it.
    EXPECT_TRUE(Run(Make<HideLoaderCommand>())) << "already hiding: completes at once";
    WaitDone(hidden);
}

TEST_F(LoaderCommandsTest, ACustomShowWearsItsSkinAndCompletesOnceFadedIn) {
    bool shown = false;
    // Both functions may be null, as the command stores them without calling them.
    auto show = Make<ShowLoaderCommand>("LOADING", RedSkin(), nullptr, nullptr);
    show->OnComplete().Add([&] { shown = true; });
    show->Execute();
    // Stops as soon as the layout is in, so the colour and the missing completion are checked
    // before the fade-in has run.
    RunUntilNetwork([] { return Loader() && Loader()->Content(); });
    ASSERT_NE(Loader(), nullptr);
    EXPECT_EQ(Loader()->Content()->Background->color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(shown) << "not before the fade-in";
    WaitDone(shown);
    EXPECT_TRUE(Engine::Log::Contains("ShowLoaderCommand COMPLETE"));
    // Disposing or dropping the show command does not hide the loader, so the test asks AppContent
    // to and steps the clock for the fade-out.
    AppContent::Instance()->HideViewLottoLoader();
    Advance(0.5);
}

TEST_F(LoaderCommandsTest, ShowAppLobbyBracketsTheLobbyWithTheLoaderCommands) {
    bool lobby = false;
    // Stands in for the lobby with one action that sets the flag and logs, so no real lobby has to
    // load. Its log line has neither command's prefix and is left out of CommandLines.
    AppContent::SetAppLobbyCommandFactory([&lobby](const std::vector<int32_t>&, int32_t) {
        return Make<Tarsil::Command::ExecuteActionCommand>([&lobby] {
            lobby = true;
            Engine::Log::Info("lobby shown");
        });
    });
    AppContent::Instance()->ShowAppLobby();
    RunUntilNetwork([] { return Loader() && Loader()->Content(); });
    RunUntil([] { return Engine::Log::Contains("HideLoaderCommand COMPLETE"); }, 5.0);
    EXPECT_TRUE(lobby);
    EXPECT_EQ(CommandLines(), (Lines{"ShowLoaderCommand", "ShowLoaderCommand COMPLETE", "HideLoaderCommand",
                                     "HideLoaderCommand COMPLETE"}));
    // The log tells what the commands did, this list what was asked of AppContent: one show, then
    // one hide, and no repeats.
    EXPECT_EQ(AppContent::Instance()->LoaderRequests(),
              (std::vector<AppContent::LoaderRequest>{AppContent::LoaderRequest::Show,
                                                      AppContent::LoaderRequest::Hide}));
}

}  // namespace
