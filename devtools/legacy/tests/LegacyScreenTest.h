#pragma once

#include <memory>
#include <string>

#include "devserver/GameServer.h"
#include "engine/testing/UIDriver.h"
#include "framework/ui/UGUIInputField.h"
#include "shell/screens/ViewLottoLoaderController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace LegacyTesting {

using ScreenTesting::AppContent;

// The legacy screens, shown through the content manager as an owner would.
class LegacyScreenTest : public ScreenTesting::ScreenTest {
protected:
    // Shows the screen behind the loader and runs it through its play-in.
    template <typename T>
    std::shared_ptr<T> ShowShown(const std::shared_ptr<T>& screen, double playIn = 1.0, bool force = true) {
        Manager()->Show(screen, force);
        WaitBehindLoader(screen);
        Advance(playIn);
        return screen;
    }
    // The loader's layout comes and fades in on engine time; only then does the screen's layout come.
    template <typename T>
    void WaitBehindLoader(const std::shared_ptr<T>& screen) {
        const auto done = [&] { return screen->IsDisposed() || screen->Content() != nullptr; };
        RunUntilNetwork([&] {
            const auto& loader = AppContent::Instance()->ViewLottoLoader();
            return done() || (loader && loader->Content());
        });
        Advance(1.0);
        RunUntilNetwork(done);
        ASSERT_FALSE(screen->IsDisposed());
    }
    static std::string Copy(const char* key) { return AppContent::Instance()->LocaleManager->GetCopy(key); }
    static bool Shown(const std::shared_ptr<Engine::UI::Label>& label) {
        return label->sceneObject()->activeInHierarchy();
    }
    static void Type(const std::shared_ptr<Tarsil::UGUI::UGUIInputField>& field, const std::string& text) {
        Engine::Testing::UIDriver::Type(*field->SceneObject(), text);
    }
};

}  // namespace LegacyTesting
