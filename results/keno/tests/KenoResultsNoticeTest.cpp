/*
 * Runs one scenario against two prompts, the did-I-win prompt and the sweeps prompt: a pre-draw
 * message is handed to the open prompt, which answers by sending a notice over the keno path bus.
 * A listener registered on that bus before the prompt opens collects what arrives, and the test
 * then calls the notice's redirect callback itself to see the prompt close. The prompts are built
 * by a factory in the test parameter, after the buses exist and the player has signed in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/services/BaseMediator.h"
#include "framework/content/AbstractContent.h"
#include "games/keno/records/KenoLiveDrawNotificationVO.h"
#include "results/keno/KenoDidIWinPromptController.h"
#include "results/keno/tests/KenoDidIWinTestSupport.h"
#include "rewards/prompts/SweepsPromptController.h"

using namespace KenoDidIWinTesting;

namespace {

// A client of the keno path bus that keeps the notices it was sent.
class BusListener : public Engine::Object, public Vexlo::Lotto::Mediator::IMediatorClient {
public:
    Vexlo::Lotto::Mediator::MediatorPriority Priority() const override {
        return Vexlo::Lotto::Mediator::MediatorPriority::Default;
    }
    bool SendMessage(Vexlo::Lotto::Mediator::IMediator&, const std::string&,
                     const Vexlo::Lotto::Mediator::MessageData&) override {
        return false;
    }
    bool ReceiveMessage(const std::string& message,
                        const Vexlo::Lotto::Mediator::MessageData& data) override {
        messages.push_back(message);
        // The pointer form of any_cast gives null on another payload type instead of throwing, so
        // such a message is kept in messages but adds nothing to notices.
        if (auto* n = std::any_cast<std::shared_ptr<Vexlo::Lotto::Data::KenoLiveDrawNotificationVO>>(&data))
            notices.push_back(*n);
        return false;
    }
    std::vector<std::string> messages;
    std::vector<std::shared_ptr<Vexlo::Lotto::Data::KenoLiveDrawNotificationVO>> notices;
};

struct NoticeCase {
    const char* name;
    std::function<std::shared_ptr<Vexlo::Lotto::UI::AbstractPromptController>()> make;
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

class KenoResultsNoticeTest : public KenoDidIWinTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(KenoResultsNoticeTest, ANearDrawingWithCardsPlayedAsksForTheNoticeWhoseRedirectClosesThePrompt) {
    AppContent::Instance()->Init();  // the context's buses
    SignIn();
    auto bus = Make<BusListener>();
    AppContent::Instance()->KenoPathMediator()->Register(bus);
    auto prompt = Manager()->Show(GetParam().make());
    // The test holds the prompt by its factory's base type, so it waits for the abstract content;
    // disposal ends the wait too, and the assertion below then fails.
    WaitUntil([&] { return prompt->GetContent<Tarsil::Content::AbstractContent>() || prompt->IsDisposed(); });
    Advance(1);
    ASSERT_FALSE(prompt->IsDisposed());
    struct Case {
        Vexlo::Lotto::Mediator::MessageData data;
        size_t notices;
    };
    // The expected counts are running totals. A zero and a message without a value leave the bus
    // at 0 notices, and the 1 brings it to 1.
    const Case cases[] = {{int32_t{0}, 0}, {Vexlo::Lotto::Mediator::MessageData{}, 0}, {int32_t{1}, 1}};
    for (const auto& c : cases) {
        EXPECT_TRUE(prompt->ReceiveMessage("NOTIFY_KENO_PRE_DRAW_READY", c.data)) << "handled either way";
        EXPECT_EQ(bus->notices.size(), c.notices);
    }
    EXPECT_FALSE(prompt->ReceiveMessage("SOMETHING_ELSE", int32_t{3}));
    ASSERT_EQ(bus->messages, (std::vector<std::string>{"SHOW_KENO_PRE_DRAW_NOTIFICATION"}));
    const auto& notice = *bus->notices[0];
    EXPECT_TRUE(notice.Redirect);
    EXPECT_TRUE(notice.Dismiss);
    ASSERT_TRUE(notice.RedirectCallback);
    notice.RedirectCallback();
    // The callback requests the close; disposal follows after the play-out, which the next 0.6 s
    // covers.
    EXPECT_TRUE(prompt->IsClearRequested());
    Advance(0.6);
    EXPECT_TRUE(prompt->IsDisposed());
    AppContent::Instance()->KenoPathMediator()->Unregister(bus.get());
}

const NoticeCase NOTICE_CASES[] = {
    {"DidIWin", [] { return Make<Vexlo::Lotto::UI::KenoDidIWinPromptController>(); }},
    {"Sweeps", [] { return Make<Vexlo::Lotto::UI::SweepsPromptController>(); }},
};

INSTANTIATE_TEST_SUITE_P(Prompts, KenoResultsNoticeTest, ::testing::ValuesIn(NOTICE_CASES),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
