#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/services/CallComplete.h"
#include "assets/services/ShowViewCommand.h"
#include "devserver/GameServer.h"
#include "framework/content/tests/ContentTestSupport.h"
#include "shell/context/AppContent.h"
#include "tools/packer/BundlePacker.h"

namespace {

using namespace ContentTesting;
using Vexlo::Lotto::CallComplete;
using Vexlo::Lotto::ShowViewCommand;

class ShowViewCommandTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The command shows through the app context's manager.
        Vexlo::Lotto::AppContent::Instance()->ContentManager = manager;
    }
    void TearDown() override {
        if (Vexlo::Lotto::AppContent::InstanceExists()) Vexlo::Lotto::AppContent::Instance()->Dispose();
        manager.reset();
        ContentTest::TearDown();
    }

    std::shared_ptr<ShowViewCommand> Command(const std::shared_ptr<JournalController>& screen,
                                             CallComplete when, bool force = false) {
        auto command = Make<ShowViewCommand>(screen, when, force);
        command->OnComplete().Add([this] { ++completions; });
        return command;
    }

    int completions = 0;
};

TEST_F(ShowViewCommandTest, CompletesAtTheMomentAskedFor) {
    struct Case {
        const char* name;
        CallComplete when;
        // Completed after Execute, after the layout loaded, after play-in, after play-out.
        std::vector<int> completedAt;
    };
    for (const Case& k : {Case{"Immediate", CallComplete::Immediate, {1, 1, 1, 1}},
                          Case{"7 acts as Immediate", static_cast<CallComplete>(7), {1, 1, 1, 1}},
                          Case{"OnLoad", CallComplete::OnLoad, {0, 1, 1, 1}},
                          Case{"OnOpen", CallComplete::OnOpen, {0, 0, 1, 1}},
                          Case{"OnClose", CallComplete::OnClose, {0, 0, 0, 1}}}) {
        SCOPED_TRACE(k.name);
        completions = 0;
        auto screen = Screen("A");
        screen->holdPlayIn = true;
        screen->holdPlayOut = true;
        std::vector<int> seen;
        Command(screen, k.when)->Execute();
        seen.push_back(completions);
        Wait([&] { return screen->GetContent<AbstractContent>() != nullptr; });
        seen.push_back(completions);
        screen->FinishPlayIn();
        seen.push_back(completions);
        screen->Close();
        screen->FinishPlayOut();
        seen.push_back(completions);
        EXPECT_EQ(seen, k.completedAt);
        EXPECT_TRUE(screen->IsDisposed());
        Frames(1);
    }
}

TEST_F(ShowViewCommandTest, ADisposedOrMissingControllerCompletesWithoutShowing) {
    auto screen = Screen("A");
    screen->Dispose();
    journal.clear();
    Command(screen, CallComplete::OnOpen)->Execute();
    Command(nullptr, CallComplete::OnClose)->Execute();
    EXPECT_EQ(completions, 2);
    Frames(2);
    EXPECT_EQ(Active(), nullptr);
    EXPECT_TRUE(journal.empty());
}

// Mended: a screen replaced before it loaded is disposed without events; the command waiting on it
// ends instead of hanging.
TEST_F(ShowViewCommandTest, AWaitingCommandEndsWhenItsScreenIsDisposedUnshown) {
    auto replaced = Screen("A");
    auto command = Command(replaced, CallComplete::OnClose);
    command->Execute();
    manager->Show(Screen("B"));
    EXPECT_TRUE(replaced->IsDisposed());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Steps("A"), std::vector<std::string>{"Dispose"}) << "no play-out was raised";
    Frames(1);
}

// Mended: disposing a waiting command takes its listeners off the screen.
TEST_F(ShowViewCommandTest, DisposingAWaitingCommandUnhooksIt) {
    auto screen = Screen("A");
    const size_t before = screen->OnPlayInComplete.Count();
    auto command = Command(screen, CallComplete::OnOpen);
    command->Execute();
    EXPECT_EQ(screen->OnPlayInComplete.Count(), before + 1);
    EXPECT_EQ(screen->OnControllerDisposed.Count(), 1u);
    command->Dispose();
    EXPECT_EQ(screen->OnPlayInComplete.Count(), before);
    EXPECT_EQ(screen->OnControllerDisposed.Count(), 0u);
    WaitShown(screen);
    EXPECT_EQ(completions, 0);
}

TEST_F(ShowViewCommandTest, ForceShowReplacesAScreenOfTheSameClass) {
    auto first = Screen("A");
    Command(first, CallComplete::OnOpen)->Execute();
    WaitShown(first);
    auto second = Screen("B");
    Command(second, CallComplete::OnOpen, true)->Execute();
    WaitShown(second);
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(Active(), second);
    EXPECT_EQ(completions, 2);
}

// A request the group ignores, because a screen of the same class is up, does not leave the sequence
// behind it waiting for a screen that will never open or close.
TEST_F(ShowViewCommandTest, ARequestIgnoredForTheSameClassEndsItsWaitingCommand) {
    auto first = Screen("A");
    Command(first, CallComplete::OnOpen)->Execute();
    WaitShown(first);
    for (auto condition : {CallComplete::OnLoad, CallComplete::OnOpen, CallComplete::OnClose}) {
        const int before = completions;
        auto ignored = Screen("B");
        Command(ignored, condition)->Execute();
        Engine::Runtime::RunFrames(2);
        EXPECT_EQ(completions, before + 1);
        EXPECT_TRUE(ignored->IsDisposed());
        EXPECT_EQ(Active(), first) << "the screen that is up stays";
    }
}

// The owner of a command often lets go of it when it completes (a sequence, the partial-win
// prompts): a request ignored at once completes inside Execute, which must not touch the command
// afterwards nor complete it twice.
TEST_F(ShowViewCommandTest, AnOwnerMayDropTheCommandWhenAnIgnoredRequestCompletesIt) {
    auto first = Screen("A");
    Command(first, CallComplete::OnOpen)->Execute();
    WaitShown(first);
    for (auto condition : {CallComplete::OnLoad, CallComplete::OnOpen, CallComplete::OnClose}) {
        auto ignored = Screen("B");
        auto owned = std::make_shared<std::shared_ptr<ShowViewCommand>>(
            Make<ShowViewCommand>(ignored, condition, false));
        int completed = 0;
        (*owned)->OnComplete().Add([owned, &completed] {
            ++completed;
            owned->reset();
        });
        std::weak_ptr<ShowViewCommand> weak = *owned;
        // Called through a plain pointer: nothing but the owner holds the command.
        ShowViewCommand* command = owned->get();
        command->Execute();
        Engine::Runtime::RunFrames(2);
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(weak.expired());
    }
}

}  // namespace
