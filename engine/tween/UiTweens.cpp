/*
 * Builds tweens for UI elements and materials out of a getter, a setter, an end value and a
 * duration. Each factory turns its shared pointer into a raw one through Checked; all but TypeText
 * then hand ValueOf the shared pointer along with two lambdas that capture the raw one. TypeText
 * instead creates a tweener class of its own, which measures the text once in its constructor and
 * afterwards only cuts prefixes from it as the eased progress changes.
 */
#include "engine/tween/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweening {
namespace {

using Detail::ValueOf;

// The raw pointer returned owns nothing, so lambdas that capture it do not prolong the element's
// life.
template <typename T>
T* Checked(const std::shared_ptr<T>& p) {
    return Detail::RequireTarget(p, "[Tween] a UI tween needs an element");
}

// Writes a label's text out; the target check keeps the label alive while it runs.
class TypewriterTweener : public Tweener {
public:
    // With richText, "a<b>é" gives the ends 1 and 6: the tag's three bytes count as no character,
    // and the two bytes of é count as one.
    TypewriterTweener(UI::Label* label, std::string text, float duration, bool richText)
        : m_Label(label), m_Text(std::move(text)) {
        SetDurationNs(SecondsToNs(duration));
        // The byte length of the text up to and including each visible character.
        for (size_t i = 0; i < m_Text.size();) {
            if (richText && m_Text[i] == '<') {
                const size_t close = m_Text.find('>', i);
                // A '<' that is never closed falls through and counts as a visible character.
                if (close != std::string::npos) {
                    i = close + 1;
                    continue;
                }
            }
            size_t next = i + 1;
            // UTF-8 continuation bytes have the form 10xxxxxx; taking them along keeps a cut from
            // splitting a character.
            while (next < m_Text.size() && (static_cast<unsigned char>(m_Text[next]) & 0xC0) == 0x80)
                ++next;
            m_Ends.push_back(next);
            i = next;
        }
    }

private:
    void Apply(float eased) override {
        const size_t count = m_Ends.size();
        // An ease may overshoot, and a negative share could not be cast to size_t.
        const float share = std::clamp(eased, 0.0f, 1.0f);
        // Rounds down, so 10 characters at 0.35 show 3. The min covers a product that rounds up to
        // count. Without visible characters count is 0, so the first call already writes the whole
        // text.
        const size_t shown =
            share >= 1.0f
                ? count
                : std::min(count, static_cast<size_t>(std::floor(share * static_cast<float>(count))));
        // Text is built only when the count changes. m_Written lets the first call through even at
        // 0 characters, which clears what the label showed before.
        if (shown == m_Shown && m_Written) return;
        m_Shown = shown;
        m_Written = true;
        // All of it at the end, tags after the last character included.
        const size_t bytes = shown == count ? m_Text.size() : (shown == 0 ? 0 : m_Ends[shown - 1]);
        m_Label->SetText(m_Text.substr(0, bytes));
    }

    UI::Label* m_Label;
    std::string m_Text;
    // Strictly increasing byte offsets into m_Text, one per visible character.
    std::vector<size_t> m_Ends;
    size_t m_Shown = 0;
    bool m_Written = false;
};

}  // namespace

std::shared_ptr<FloatTweener> Fade(const std::shared_ptr<UI::CanvasGroup>& group, float to, float duration) {
    auto* g = Checked(group);
    return ValueOf<float>(
        group, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
}

std::shared_ptr<FloatTweener> Fade(const std::shared_ptr<UI::Graphic>& graphic, float to, float duration) {
    auto* g = Checked(graphic);
    return ValueOf<float>(
        graphic, [g] { return g->color().a; },
        [g](float a) {
            // The colour is read afresh on every write, so changes made to red, green and blue
            // meanwhile survive the fade.
            Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        to, duration);
}

std::shared_ptr<ColorTweener> ColorTo(const std::shared_ptr<UI::Graphic>& graphic, Color to, float duration) {
    auto* g = Checked(graphic);
    // Writes alpha as well, so a Fade running on the same graphic competes with it for that
    // channel.
    return ValueOf<Color>(
        graphic, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, to, duration);
}

std::shared_ptr<FloatTweener> Fill(const std::shared_ptr<UI::Image>& image, float to, float duration) {
    auto* i = Checked(image);
    return ValueOf<float>(
        image, [i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, to, duration);
}

std::shared_ptr<FloatTweener> FloatTo(const std::shared_ptr<Material>& material, const std::string& property,
                                      float to, float duration) {
    auto* m = Checked(material);
    // Both lambdas copy the property name, since they outlive the call that the reference belongs
    // to.
    return ValueOf<float>(
        material, [m, property] { return m->GetFloat(property); },
        [m, property](float v) { m->SetFloat(property, v); }, to, duration);
}

std::shared_ptr<FloatTweener> ValueTo(const std::shared_ptr<UI::Slider>& slider, float to, float duration) {
    auto* s = Checked(slider);
    return ValueOf<float>(
        slider, [s] { return s->value(); }, [s](float v) { s->SetValue(v); }, to, duration);
}

std::shared_ptr<Vector2Tweener> ScrollTo(const std::shared_ptr<UI::ScrollRect>& scroll, Vector2 to,
                                         float duration) {
    // Both axes move as one value and so share one duration and ease; the two functions below
    // drive a single axis.
    auto* s = Checked(scroll);
    return ValueOf<Vector2>(
        scroll, [s] { return s->normalizedPosition(); }, [s](Vector2 p) { s->SetNormalizedPosition(p); }, to,
        duration);
}

std::shared_ptr<FloatTweener> ScrollHorizontalTo(const std::shared_ptr<UI::ScrollRect>& scroll, float to,
                                                 float duration) {
    auto* s = Checked(scroll);
    return ValueOf<float>(
        scroll, [s] { return s->horizontalNormalizedPosition(); },
        [s](float x) { s->SetHorizontalNormalizedPosition(x); }, to, duration);
}

std::shared_ptr<FloatTweener> ScrollVerticalTo(const std::shared_ptr<UI::ScrollRect>& scroll, float to,
                                               float duration) {
    auto* s = Checked(scroll);
    return ValueOf<float>(
        scroll, [s] { return s->verticalNormalizedPosition(); },
        [s](float y) { s->SetVerticalNormalizedPosition(y); }, to, duration);
}

std::shared_ptr<Vector2Tweener> ResizeDelta(const std::shared_ptr<UI::RectTransform>& rect, Vector2 to,
                                            float duration) {
    auto* r = Checked(rect);
    return ValueOf<Vector2>(
        rect, [r] { return r->sizeDelta(); }, [r](Vector2 s) { r->SetSizeDelta(s); }, to, duration);
}

std::shared_ptr<Tweener> TypeText(const std::shared_ptr<UI::Label>& label, std::string text, float duration,
                                  bool richText) {
    // Create already lists the tween, but Add only appends it without stepping it, so the target
    // is set before its first step.
    auto tween = Tweens::Create<TypewriterTweener>(Checked(label), std::move(text), duration, richText);
    tween->SetTarget(label);
    return tween;
}

}  // namespace Engine::Tweening
