/*
 * Builds a timeline of tweens and callbacks and plays it by moving one inner playhead. The adding
 * methods go through Place, which keeps the items sorted by start and stretches the duration;
 * Begin then collects the times at which items start or end. Render turns local time into a loop
 * and an eased position, MoveInner cuts the way there into steps at those times, and Sweep takes
 * the items through one step. A callback may re-enter this chain, so m_Move and the m_Step fields
 * record which move is current and how far its step has got.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Tweening {

Sequence::Sequence() : TweenOf<Sequence, Tween>(Ease::Linear) {}

Sequence::~Sequence() = default;

void Sequence::CheckOpen() const {
    if (!IsActive()) throw std::logic_error("[Tween] a killed sequence cannot change");
    if (Started() || IsNested())
        throw std::logic_error("[Tween] a sequence cannot change once it has started or is nested");
}

// The checks come before any change, so a refused item leaves both the sequence and the tween as
// they were. Times below 0 are moved to 0.
void Sequence::Place(int64_t at, const std::shared_ptr<Tween>& tween, Callback callback) {
    CheckOpen();
    at = std::max<int64_t>(0, at);
    int64_t end = at;
    if (tween) {
        if (tween.get() == this) throw std::invalid_argument("[Tween] a sequence cannot hold itself");
        if (!tween->IsActive()) throw std::logic_error("[Tween] a killed tween cannot join a sequence");
        if (tween->IsNested()) throw std::logic_error("[Tween] a tween can be in one sequence only");
        if (tween->Started() || tween->m_PositionNs > 0)
            throw std::logic_error("[Tween] a tween that has started cannot join a sequence");
        tween->MarkNested();
        tween->m_Paused = false;
        // An endless tween would have no finite end to place on the timeline.
        if (tween->m_Loops < 0) tween->m_Loops = 1;
        end = at + tween->FullNs();
        // A tween placed at 2 s with a delay of 0.5 s makes a following Join land at 2.5 s.
        m_LastStart = at + tween->DelayNs();
    } else {
        m_LastStart = at;
    }
    // Stable by start time: items at the same time keep the order they were added in.
    auto pos = std::upper_bound(m_Items.begin(), m_Items.end(), at,
                                [](int64_t t, const Item& item) { return t < item.start; });
    m_Items.insert(pos, Item{at, end, tween, std::move(callback)});
    SetDurationNs(std::max(DurationNs(), end));
}

std::shared_ptr<Sequence> Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (!tween) throw std::invalid_argument("[Tween] cannot append no tween");
    Place(DurationNs(), tween, nullptr);
    return SharedAs<Sequence>();
}

std::shared_ptr<Sequence> Sequence::Join(const std::shared_ptr<Tween>& tween) {
    if (!tween) throw std::invalid_argument("[Tween] cannot join no tween");
    Place(m_LastStart, tween, nullptr);
    return SharedAs<Sequence>();
}

std::shared_ptr<Sequence> Sequence::Insert(float atSeconds, const std::shared_ptr<Tween>& tween) {
    if (!tween) throw std::invalid_argument("[Tween] cannot insert no tween");
    Place(SecondsToNs(atSeconds), tween, nullptr);
    return SharedAs<Sequence>();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(Callback callback) {
    Place(DurationNs(), nullptr, std::move(callback));
    return SharedAs<Sequence>();
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float atSeconds, Callback callback) {
    Place(SecondsToNs(atSeconds), nullptr, std::move(callback));
    return SharedAs<Sequence>();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    CheckOpen();
    // Join after an interval starts where the gap begins: with 2 s so far and an interval of 1 s,
    // Join lands at 2 s and Append at 3 s.
    m_LastStart = DurationNs();
    SetDurationNs(DurationNs() + SecondsToNs(seconds));
    return SharedAs<Sequence>();
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float seconds) {
    CheckOpen();
    const int64_t d = SecondsToNs(seconds);
    // Every item moves by the same amount, so the order by start time still holds.
    for (auto& item : m_Items) {
        item.start += d;
        item.end += d;
    }
    m_LastStart += d;
    SetDurationNs(DurationNs() + d);
    return SharedAs<Sequence>();
}

// Equal times are merged: tweens over 0–2 and 1–3 with a callback at 2 give 0, 1, 2, 3.
// MoveInner's binary searches rely on the sorting.
bool Sequence::Begin() {
    m_Boundaries.clear();
    for (const auto& item : m_Items) {
        m_Boundaries.push_back(item.start);
        if (item.end != item.start) m_Boundaries.push_back(item.end);
    }
    std::sort(m_Boundaries.begin(), m_Boundaries.end());
    m_Boundaries.erase(std::unique(m_Boundaries.begin(), m_Boundaries.end()), m_Boundaries.end());
    return true;
}

void Sequence::Render(int64_t local) {
    const int64_t d = DurationNs();
    int loop = 0;
    int64_t within = 0;
    LoopAt(local, loop, within);
    if (loop < m_Loop) {
        // Taken back across loops (by a sequence around this one running backwards): replay.
        RewindItems();
        m_Loop = 0;
    }
    const bool yoyo = loopType() == LoopType::Yoyo;
    // Each finished loop is played to its end before the next begins, so a long frame skips no
    // callbacks. A yoyo loop starts where the last one stopped; a restarting loop needs its items
    // rewound first.
    while (m_Loop < loop) {
        const bool backwards = yoyo && m_Loop % 2 == 1;
        if (!MoveInner(backwards ? 0 : d)) return;  // killed, or moved on by a callback
        ++m_Loop;
        if (!yoyo) RewindItems();
    }
    int64_t target = within;
    if (ease() != Ease::Linear && d > 0) {
        const double eased = Eased(static_cast<double>(within) / static_cast<double>(d));
        // Easing curves may overshoot, so the clamp keeps the playhead within the timeline.
        target = std::clamp<int64_t>(std::llround(eased * static_cast<double>(d)), 0, d);
    }
    MoveInner(target);
}

void Sequence::RewindItems() {
    // Items go back in reverse order, so the earliest one is rewound last.
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it)
        if (it->tween && it->tween->IsActive()) it->tween->Rewind();
    // Being before 0, this lets a callback placed at 0 count as crossed on the next forward move.
    m_Inner = -1;
    m_InStep = false;
}

void Sequence::Rewind() {
    m_PositionNs = 0;
    m_Completed = false;
    RewindItems();
    m_Loop = 0;
}

void Sequence::OnKilled() {
    for (auto& item : m_Items)
        if (item.tween) item.tween->Drop();
}

void Sequence::Release() {
    Tween::Release();
    for (auto& item : m_Items)
        if (item.tween) item.tween->Release();
    // Lets go of the tweens and of whatever the callbacks captured.
    m_Items.clear();
    m_Boundaries.clear();
}

bool Sequence::MoveInner(int64_t to) {
    // Taking a new number makes an outer move that is still in Sweep see that it has been
    // overtaken, and stop.
    const uint32_t move = ++m_Move;
    if (m_InStep) {
        // Called back in the middle of a step: finish that step's remaining items first, so that
        // nothing it crosses is skipped.
        if (!Sweep(m_StepFrom, m_StepTo, m_StepNext, move)) return false;
        m_Inner = m_StepTo;
    }
    const int64_t from = m_Inner;
    if (to == from) return true;
    int64_t cur = from;
    if (to > from) {
        // Boundaries 0, 1, 3 and a move from -1 to 2 give the steps -1 to 0, 0 to 1 and 1 to 2.
        for (auto it = std::upper_bound(m_Boundaries.begin(), m_Boundaries.end(), from);
             it != m_Boundaries.end() && *it < to; ++it) {
            const int64_t next = *it;
            if (!Sweep(cur, next, 0, move)) return false;
            m_Inner = cur = next;
        }
    } else {
        // The first step back goes to the nearest boundary strictly below the playhead: from 3 to
        // 0.5 the steps are 3 to 1 and 1 to 0.5.
        for (auto it = std::lower_bound(m_Boundaries.begin(), m_Boundaries.end(), from);
             it != m_Boundaries.begin();) {
            --it;
            const int64_t next = *it;
            if (next <= to) break;
            if (!Sweep(cur, next, 0, move)) return false;
            m_Inner = cur = next;
        }
    }
    if (!Sweep(cur, to, 0, move)) return false;
    m_Inner = to;
    return true;
}

// Moves every item from playhead `from` to `to`, no item boundary lying strictly between them,
// starting with the item at index `first` in the order of the direction.
bool Sequence::Sweep(int64_t from, int64_t to, size_t first, uint32_t move) {
    const size_t n = m_Items.size();
    const bool forward = to > from;
    m_InStep = true;
    m_StepFrom = from;
    m_StepTo = to;
    for (size_t k = first; k < n; ++k) {
        // Set before the item runs, so that a re-entrant move resumes after it and does not fire
        // the same callback twice.
        m_StepNext = k + 1;
        const Item& item = m_Items[forward ? k : n - 1 - k];
        if (!item.tween) {
            // The side being left is excluded and the side reached is included. A callback at 1
            // fires on 0 to 1 but not on 1 to 2, and a yoyo turning at the end does not fire the
            // callback there again.
            const bool crossed =
                forward ? (from < item.start && item.start <= to) : (to <= item.start && item.start < from);
            if (crossed) Fire(item.callback, "[Tween] sequence callback");
        } else if (item.tween->IsActive()) {
            const bool inside =
                forward ? (to >= item.start && from < item.end) : (from > item.start && to < item.end);
            // As steps stop at boundaries, this local time stays between 0 and the item's length.
            // An item starting exactly at the step's end is taken to its time 0.
            if (inside) item.tween->Goto(to - item.start);
        }
        // Checked after each item, since any of them may run code that kills the sequence or moves
        // it.
        if (Killed() || move != m_Move) return false;
    }
    m_InStep = false;
    return true;
}

}  // namespace Engine::Tweening
