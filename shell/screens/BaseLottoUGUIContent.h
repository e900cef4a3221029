#pragma once

#include <memory>
#include <string>

#include "framework/content/AbstractContent.h"

namespace Tarsil::Locale {
class LocaleManager;
}

namespace Vexlo::Lotto::UI {

// Base of every screen's content component: the app's locale manager, and two hooks that run as
// the layout is made, before the controller sees it: one to check the layout's references, one to
// set the screen's first look.
class BaseLottoUGUIContent : public Tarsil::Content::AbstractContent {
public:
    void OnCreate() override;

    const std::shared_ptr<Tarsil::Locale::LocaleManager>& LocaleManager() const { return m_LocaleManager; }

protected:
    virtual void AssertEditorAssignments() {}
    virtual void InitView() {}
    void DisposeSelf() override;

    // Logs an error naming the reference when the layout left it empty; true when it is set.
    template <typename T>
    bool AssertAssigned(const std::shared_ptr<T>& reference, const char* name) const {
        if (reference) return true;
        ReportUnassigned(name);
        return false;
    }

    std::shared_ptr<Tarsil::Locale::LocaleManager> m_LocaleManager;

private:
    void ReportUnassigned(const char* name) const;
};

}  // namespace Vexlo::Lotto::UI
