/*
 * Keeps a list of options, a selected index and an expanded flag, and mirrors the selected option
 * into the caption. Changes to options or index go through RefreshShownValue, while clicks, submit
 * and cancel only open or close the list.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace Engine::UI {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_Options = std::move(options);
    Set(m_Value, false);
    // Needed even after Set, which returns early when the index is unchanged although the option
    // at that index may be new.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts)
        m_Options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_Options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int32_t v, bool notify) {
    // With three options, 5 becomes 2 and -1 becomes 0; an empty list gives 0.
    v = m_Options.empty() ? 0 : std::clamp(v, 0, static_cast<int32_t>(m_Options.size()) - 1);
    if (v == m_Value) return;
    m_Value = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(this, {v});
}

void Dropdown::RefreshShownValue() {
    // Null when the list is empty, which blanks the caption text and disables the image.
    const OptionData* shown = m_Value >= 0 && static_cast<size_t>(m_Value) < m_Options.size()
                                  ? &m_Options[static_cast<size_t>(m_Value)]
                                  : nullptr;
    if (m_CaptionText) m_CaptionText->SetText(shown ? shown->text : "");
    if (m_CaptionImage) {
        m_CaptionImage->SetSprite(shown ? shown->image : nullptr);
        m_CaptionImage->SetEnabled(shown && shown->image);
    }
}

void Dropdown::Show() {
    if (IsInteractable() && !m_Options.empty()) m_Expanded = true;
}

void Dropdown::Hide() {
    m_Expanded = false;
}

void Dropdown::PickOption(int32_t index) {
    if (!m_Expanded) return;
    // Closes first, so anything SetValue triggers finds the list already collapsed.
    Hide();
    SetValue(index);
}

void Dropdown::HandlePointerClick(PointerEventData&) {
    if (m_Expanded)
        Hide();
    else
        Show();
}

void Dropdown::HandleSubmitEvent(BaseEventData&) {
    Show();
}

void Dropdown::HandleCancel(BaseEventData&) {
    Hide();
}

}  // namespace Engine::UI
