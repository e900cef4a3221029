#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Vexlo::Run {

// Prints the web pages the app opens, as they open: inside the app ("page [in-app] https://host/path")
// or in the platform's own web view outside it ("opens outside: https://host/path"), and "closed page"
// when one goes, and an address the device opens by itself (the store's page: "opens outside: ...").
// Addresses are printed without their query: it carries the player's ids.
class PagePrinter {
public:
    // Looks at the browsers after a frame.
    void AfterFrame();

    // The address without its query and fragment (from the first "?", "#" or "&" on).
    static std::string WithoutQuery(const std::string& url);

private:
    struct Seen {
        std::weak_ptr<const void> browser;
        size_t opened = 0;
        bool open = false;
        std::string url;
    };
    Seen m_InApp;
    Seen m_Outside;
    // Addresses handed to the device (a store page): how many were printed.
    size_t m_External = 0;
};

}  // namespace Vexlo::Run
