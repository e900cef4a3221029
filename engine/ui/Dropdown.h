#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// A control that shows one of its options and, clicked, lists them to pick another. The caption
// label (and image) show the chosen option.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    struct ValueArgs {
        int32_t value = 0;
    };
    Event<ValueArgs> onValueChanged;

    const std::vector<OptionData>& options() const { return m_Options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int32_t value() const { return m_Value; }
    void SetValue(int32_t v) { Set(v, true); }
    void SetValueWithoutNotify(int32_t v) { Set(v, false); }

    const std::shared_ptr<Label>& captionText() const { return m_CaptionText; }
    void SetCaptionText(std::shared_ptr<Label> l) {
        m_CaptionText = std::move(l);
        RefreshShownValue();
    }
    const std::shared_ptr<Image>& captionImage() const { return m_CaptionImage; }
    void SetCaptionImage(std::shared_ptr<Image> i) {
        m_CaptionImage = std::move(i);
        RefreshShownValue();
    }
    void RefreshShownValue();

    bool IsExpanded() const { return m_Expanded; }
    void Show();
    void Hide();
    // Picks an option from the shown list: it becomes the value and the list closes.
    void PickOption(int32_t index);

    void HandlePointerClick(PointerEventData& eventData) override;
    void HandleSubmitEvent(BaseEventData& eventData) override;
    void HandleCancel(BaseEventData& eventData) override;

private:
    void Set(int32_t v, bool notify);

    std::vector<OptionData> m_Options;
    int32_t m_Value = 0;
    std::shared_ptr<Label> m_CaptionText;
    std::shared_ptr<Image> m_CaptionImage;
    bool m_Expanded = false;
};

}  // namespace Engine::UI
