#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Engine::UI {

// The on-screen keyboard an input field opens while it has the focus. The user (or a test) ends
// it as done or cancelled; the field reads that on its next frame.
class TouchScreenKeyboard : public Object {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    explicit TouchScreenKeyboard(std::string text) : m_Text(std::move(text)) {}

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    bool active() const { return m_Active; }
    void SetActive(bool value);
    Status status() const { return m_Status; }
    bool done() const { return m_Status == Status::Done; }
    bool wasCanceled() const { return m_Status == Status::Canceled; }

    void Finish() { End(Status::Done); }
    void Cancel() { End(Status::Canceled); }

private:
    void End(Status s) {
        m_Status = s;
        m_Active = false;
    }

    std::string m_Text;
    bool m_Active = true;
    Status m_Status = Status::Visible;
};

}  // namespace Engine::UI
