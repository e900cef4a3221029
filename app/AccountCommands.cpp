/*
 * Adds three commands to the console: one starts the e-mail account flow, one sends a link to the
 * open page, and one prints the signed-in player. The handlers look up the app content or the open
 * page anew at each call, since either can come and go between commands. Only the page command
 * also registers a readiness check, which the console polls before it runs the handler.
 */
#include "app/AccountCommands.h"

#include <memory>
#include <string>

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "app/Console.h"
#include "app/Output.h"
#include "app/PagePrinter.h"
#include "platform/webview/InAppBrowserStandIn.h"
#include "platform/webview/NativeWebViewStandIn.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Run {

namespace {

// Used when the account command is given without a segment.
constexpr char DEFAULT_REG_PATH[] = "api/1.0/lotto/";

const char* TypeName(int32_t type) {
    switch (type) {
        case 0:
            return "guest";
        case 1:
            return "gold";
        case 2:
            return "silver";
        case 3:
            return "mini-registered";
        case 4:
            return "Facebook only";
        // A type outside 0 to 4 is printed as "none" and is not an error.
        default:
            return "none";
    }
}

}  // namespace

void AddAccountCommands(Console& console) {
    console.AddCommand(
        "account", "account [SEGMENT] (the e-mail account sign-in or registration)",
        [](const std::string& rest) {
            // Existence is asked first, so Instance is not called before the app content is there;
            // the user data can still be null after that.
            if (!Lotto::AppContent::InstanceExists() || !Lotto::AppContent::Instance()->UserData()) {
                Say("account: nobody is signed in yet");
                return;
            }
            Say("account");
            Lotto::Login::ZombluUserLoginUtil::AfterLoginViaVexlo(
                0, rest.empty() ? std::string(DEFAULT_REG_PATH) : rest);
        });
    console.AddCommand(
        "page", "page LINK (the open in-app page follows a link, e.g. app://close)",
        [](const std::string& rest) {
            auto browser = std::dynamic_pointer_cast<Platform::WebView::InAppBrowserStandIn>(
                Platform::WebView::InAppBrowser::Current());
            auto outside = std::dynamic_pointer_cast<Platform::WebView::NativeWebViewStandIn>(
                Platform::WebView::NativeWebView::Current());
            // The in-app page has precedence: the outside page is considered only when no in-app
            // page is open.
            if ((!browser || !browser->IsOpen()) && outside && outside->IsOpen()) {
                // A page outside the app takes no links from here; the player closes it.
                if (rest == "app://close") {
                    Say("page app://close");
                    outside->CloseByPlayer();
                } else {
                    Say("page: the page outside the app only closes (page app://close)");
                }
            } else if (!browser || !browser->IsOpen()) {
                Say("page: no in-app page is open");
            } else if (const std::string over = Platform::WebView::LinkOverBounds(rest); !over.empty()) {
                // The bounds are tested before FollowLink, so a refused link never reaches the
                // page. An empty text means the link is within them.
                Say("page: the link is refused: " + over);
            } else if (rest.empty() || !browser->FollowLink(rest)) {
                // An empty link is caught first and is not handed to the page; a link the page
                // does not accept gets the same usage line.
                Say("page: usage: page LINK");
            } else {
                // Only the link's name: a registration carries the player's ids.
                Say("page " + PagePrinter::WithoutQuery(rest));
            }
        },
        [] {
            // A page the app is still opening (a call before it) is waited for.
            auto browser = Platform::WebView::InAppBrowser::Current();
            auto outside = Platform::WebView::NativeWebView::Current();
            // Either kind of page makes the command ready, and an empty text means ready. If none
            // opens within the console's wait, the handler runs anyway and says that no page is
            // open.
            const bool open = (browser && browser->IsOpen()) || (outside && outside->IsOpen());
            return open ? std::string() : std::string("no page is open");
        });
    console.AddCommand("player", "player (the signed-in player)", [](const std::string&) {
        const auto user =
            Lotto::AppContent::InstanceExists() ? Lotto::AppContent::Instance()->UserData() : nullptr;
        if (!user) {
            Say("player: none");
            return;
        }
        Say(std::string("player ") + TypeName(user->UserType()) + ", " +
            (user->IsFullRegistered() ? "fully registered" : "not fully registered"));
    });
}

}  // namespace Vexlo::Run
