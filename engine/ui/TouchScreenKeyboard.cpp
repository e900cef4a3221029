/*
 * Switching off a keyboard that is still visible marks it LostFocus; one already done or cancelled
 * keeps its status.
 */
#include "engine/ui/TouchScreenKeyboard.h"

namespace Engine::UI {

void TouchScreenKeyboard::SetActive(bool value) {
    m_Active = value;
    if (!value && m_Status == Status::Visible) m_Status = Status::LostFocus;
}

}  // namespace Engine::UI
