#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

// What a child asks of the layout group it is in: minimum, preferred and flexible sizes (negative
// is unset), or to be left out of the layout altogether.
class LayoutElement : public Component {
public:
    bool ignoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool v) { SetLayoutField(*this, m_IgnoreLayout, v); }
    float minWidth() const { return m_MinWidth; }
    void SetMinWidth(float v) { SetLayoutField(*this, m_MinWidth, v); }
    float minHeight() const { return m_MinHeight; }
    void SetMinHeight(float v) { SetLayoutField(*this, m_MinHeight, v); }
    float preferredWidth() const { return m_PreferredWidth; }
    void SetPreferredWidth(float v) { SetLayoutField(*this, m_PreferredWidth, v); }
    float preferredHeight() const { return m_PreferredHeight; }
    void SetPreferredHeight(float v) { SetLayoutField(*this, m_PreferredHeight, v); }
    float flexibleWidth() const { return m_FlexibleWidth; }
    void SetFlexibleWidth(float v) { SetLayoutField(*this, m_FlexibleWidth, v); }
    float flexibleHeight() const { return m_FlexibleHeight; }
    void SetFlexibleHeight(float v) { SetLayoutField(*this, m_FlexibleHeight, v); }

private:
    bool m_IgnoreLayout = false;
    float m_MinWidth = -1, m_MinHeight = -1;
    float m_PreferredWidth = -1, m_PreferredHeight = -1;
    float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
};

}  // namespace Engine::UI
