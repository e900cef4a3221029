#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/data/NodePool.h"

namespace Tarsil::Data {

namespace Detail {
class JsonTreeBuilder;
struct OrderedMapAccess;

// A quick hash of short texts (keys): eight bytes per multiply, the last eight (or fewer) read
// in one go.
inline uint64_t HashText(std::string_view s) {
    constexpr uint64_t K = 0x9E3779B97F4A7C15ULL;
    const char* p = s.data();
    size_t n = s.size();
    uint64_t h = (n + 1) * K;
    auto mix = [&h](uint64_t w) {
        h = (h ^ w) * K;
        h ^= h >> 31;
    };
    auto read8 = [](const char* q) {
        uint64_t w;
        std::memcpy(&w, q, 8);
        return w;
    };
    auto read4 = [](const char* q) {
        uint32_t w;
        std::memcpy(&w, q, 4);
        return static_cast<uint64_t>(w);
    };
    if (n >= 8) {
        for (; n > 8; p += 8, n -= 8)
            mix(read8(p));
        mix(read8(p + n - 8));
    } else if (n >= 4) {
        mix((read4(p) << 32) | read4(p + n - 4));
    } else if (n > 0) {
        const auto byte = [&](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])); };
        mix((byte(0) << 16) | (byte(n / 2) << 8) | byte(n - 1));
    }
    return h;
}

// Whether n bytes at x and y are the same. Keys are short: up to 16 bytes they are compared in two
// loads each (overlapping, never past the n bytes) instead of a call to memcmp.
inline bool SameBytes(const char* x, const char* y, size_t n) {
    auto read8 = [](const char* q) {
        uint64_t w;
        std::memcpy(&w, q, 8);
        return w;
    };
    auto read4 = [](const char* q) {
        uint32_t w;
        std::memcpy(&w, q, 4);
        return w;
    };
    if (n > 16) return std::memcmp(x, y, n) == 0;
    if (n >= 8) return read8(x) == read8(y) && read8(x + n - 8) == read8(y + n - 8);
    if (n >= 4) return read4(x) == read4(y) && read4(x + n - 4) == read4(y + n - 4);
    if (n == 0) return true;
    return x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1];
}

// A copy of a text. A short text (one that fits a string's own buffer) is copied at that buffer's
// fixed length and then cut: two loads and two stores instead of a call to memcpy. Its buffer is
// read no further than the string's capacity.
inline std::string CopyText(const std::string& s) {
    constexpr size_t kShort = 15;  // what a string holds in its own buffer
    if (s.size() > kShort || s.capacity() < kShort) return s;
    std::string t(s.data(), kShort);
    t.resize(s.size());
    return t;
}

struct TransparentHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return static_cast<size_t>(HashText(s)); }
};
}  // namespace Detail

// A map that keeps its keys in the order they were added (as the platform's dictionaries
// enumerate). Small maps are searched in order; larger ones get a hash index on demand.
//
//   OrderedMap<std::string, int> m;
//   m.Add("a", 1);          // throws when "a" is there already
//   m["b"] = 2;             // insert or assign, keeping the first position
//   if (const int* v = m.Find("a")) ...
//   for (const auto& [key, value] : m) ...
template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using LookupKey = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

    size_t Count() const { return m_Entries.size(); }
    size_t size() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }

    bool ContainsKey(LookupKey key) const { return IndexOf(key) != npos; }

    const V* Find(LookupKey key) const {
        const size_t i = IndexOf(key);
        return i == npos ? nullptr : &m_Entries[i].second;
    }
    V* Find(LookupKey key) {
        const size_t i = IndexOf(key);
        return i == npos ? nullptr : &m_Entries[i].second;
    }
    // Find, looking first at position `hint`: a reader that takes the keys in the order they were
    // added finds each there. `hint` becomes the position after the key found.
    const V* FindFrom(LookupKey key, size_t& hint) const {
        if (hint < m_Entries.size() && SameKey(m_Entries[hint].first, key)) return &m_Entries[hint++].second;
        const size_t i = IndexOf(key);
        if (i == npos) return nullptr;
        hint = i + 1;
        return &m_Entries[i].second;
    }
    // The value of a key that must be there.
    const V& At(LookupKey key) const {
        if (const V* v = Find(key)) return *v;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }

    // Adds a new key; a key that is already there fails.
    void Add(K key, V value) {
        size_t hash = 0;
        if (Locate(key, hash) != npos)
            throw std::invalid_argument("An item with the same key has already been added.");
        Push(std::move(key), std::move(value), hash);
    }
    // Adds or replaces; a replaced key keeps its position.
    void Set(K key, V value) {
        size_t hash = 0;
        const size_t i = Locate(key, hash);
        if (i != npos)
            m_Entries[i].second = std::move(value);
        else
            Push(std::move(key), std::move(value), hash);
    }
    V& operator[](const K& key) {
        size_t hash = 0;
        const size_t i = Locate(key, hash);
        if (i != npos) return m_Entries[i].second;
        Push(key, V{}, hash);
        return m_Entries.back().second;
    }
    bool Remove(LookupKey key) {
        const size_t i = IndexOf(key);
        if (i == npos) return false;
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
        m_Slots.clear();
        return true;
    }
    void Clear() {
        m_Entries.clear();
        m_Slots.clear();
    }
    // Room for n entries; a map that will be large gets its index sized for them at once.
    void Reserve(size_t n) {
        m_Entries.reserve(n);
        if (n > LinearLimit && m_Slots.size() < 2 * (n + 1)) Rebuild(n);
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(m_Entries.size());
        for (const auto& e : m_Entries)
            keys.push_back(e.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(m_Entries.size());
        for (const auto& e : m_Entries)
            values.push_back(e.second);
        return values;
    }

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }

private:
    friend class Detail::JsonTreeBuilder;
    friend struct Detail::OrderedMapAccess;

    // The JSON reader appends a tree's keys unchecked and then settles repeats in one pass
    // (FinishAppending): repeated keys in a text are rare, a check per key is not.
    template <typename KeyArg, typename... ValueArgs>
    void AppendUnchecked(const KeyArg& key, ValueArgs&&... args) {
        m_Entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(std::forward<ValueArgs>(args)...));
    }
    // After AppendUnchecked on an empty map: what a Set of each entry in turn would have made (a
    // repeated key keeps its first position and its last value), with a large map indexed.
    void FinishAppending() {
        const size_t n = m_Entries.size();
        if (n <= LinearLimit) {
            for (size_t j = 1; j < n; ++j)
                for (size_t i = 0; i < j; ++i)
                    if (SameKey(m_Entries[i].first, m_Entries[j].first)) return MergeRepeatedKeys();
            return;
        }
        size_t slots = MinSlots;
        while (slots < 2 * (n + 1))
            slots *= 2;
        m_Slots.assign(slots, 0);
        const size_t mask = slots - 1;
        for (size_t i = 0; i < n; ++i) {
            const size_t hash = Hash(m_Entries[i].first);
            const uint64_t tag = Tag(hash);
            size_t s = hash & mask;
            for (; m_Slots[s] != 0; s = (s + 1) & mask) {
                const uint64_t slot = m_Slots[s];
                if ((slot >> 32) == tag &&
                    SameKey(m_Entries[static_cast<size_t>(slot & 0xFFFFFFFFu) - 1].first, m_Entries[i].first))
                    return MergeRepeatedKeys();
            }
            m_Slots[s] = (tag << 32) | static_cast<uint64_t>(i + 1);
        }
    }
    void MergeRepeatedKeys() {
        auto entries = std::move(m_Entries);
        m_Entries.clear();
        m_Slots.clear();
        m_Entries.reserve(entries.size());
        for (auto& e : entries)
            Set(std::move(e.first), std::move(e.second));
    }

    static constexpr size_t npos = static_cast<size_t>(-1);
    // Up to this many entries a search in order beats hashing the key.
    static constexpr size_t LinearLimit = 8;
    static constexpr size_t MinSlots = 32;
    using Hasher = std::conditional_t<std::is_same_v<K, std::string>, Detail::TransparentHash, std::hash<K>>;

    // Integer keys hash to themselves; spread them so that neighbours do not share probe runs
    // and the upper half (kept in the slot as a tag) says something.
    static size_t Hash(LookupKey key) {
        uint64_t h = static_cast<uint64_t>(Hasher{}(key));
        h *= 0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>(h ^ (h >> 32));
    }
    static uint64_t Tag(size_t hash) { return static_cast<uint64_t>(hash) >> 32; }

    size_t IndexOf(LookupKey key) const {
        size_t hash = 0;
        return Locate(key, hash);
    }
    // The key's position or npos; `hash` is the key's hash when the map has an index (after the
    // call), which Push needs to add the key to it.
    size_t Locate(LookupKey key, size_t& hash) const {
        if (m_Slots.empty()) {
            if (m_Entries.size() <= LinearLimit) return LinearIndexOf(key);
            Rebuild(m_Entries.size());
        }
        hash = Hash(key);
        const size_t mask = m_Slots.size() - 1;
        const uint64_t tag = Tag(hash);
        for (size_t s = hash & mask;; s = (s + 1) & mask) {
            const uint64_t slot = m_Slots[s];
            if (slot == 0) return npos;
            const size_t i = static_cast<size_t>(slot & 0xFFFFFFFFu) - 1;
            if ((slot >> 32) == tag && SameKey(m_Entries[i].first, key)) return i;
        }
    }
    size_t LinearIndexOf(LookupKey key) const {
        for (size_t i = 0; i < m_Entries.size(); ++i)
            if (SameKey(m_Entries[i].first, key)) return i;
        return npos;
    }
    // Keys of a map mostly differ in length or in their first letter; those need no byte compare.
    static bool SameKey(const K& a, LookupKey b) {
        if constexpr (std::is_same_v<K, std::string>)
            return a.size() == b.size() &&
                   (b.empty() || (a[0] == b[0] && Detail::SameBytes(a.data(), b.data(), b.size())));
        else
            return a == b;
    }

    // The index: open addressing with linear probing, at most half full; a slot holds the
    // entry's position + 1 (0 for an empty slot) below the key's tag.
    void Rebuild(size_t count) const {
        size_t n = MinSlots;
        while (n < 2 * (count + 1))
            n *= 2;
        m_Slots.assign(n, 0);
        for (size_t i = 0; i < m_Entries.size(); ++i)
            Insert(Hash(m_Entries[i].first), i);
    }
    void Insert(size_t hash, size_t position) const {
        const size_t mask = m_Slots.size() - 1;
        size_t s = hash & mask;
        while (m_Slots[s] != 0)
            s = (s + 1) & mask;
        m_Slots[s] = (Tag(hash) << 32) | static_cast<uint64_t>(position + 1);
    }

    void Push(K key, V value, size_t hash) {
        m_Entries.emplace_back(std::move(key), std::move(value));
        Indexed(hash);
    }
    // Adds the last entry, whose key has this hash, to the index when there is one.
    void Indexed(size_t hash) {
        if (m_Slots.empty()) return;
        if (2 * m_Entries.size() > m_Slots.size())
            Rebuild(m_Entries.size());
        else
            Insert(hash, m_Entries.size() - 1);
    }

    std::vector<Entry, Detail::NodeAllocator<Entry>> m_Entries;
    mutable std::vector<uint64_t, Detail::NodeAllocator<uint64_t>> m_Slots;
};

namespace Detail {

struct OrderedMapAccess {
    // Fills the empty `out` with the keys of `source` in order, each with convert(its value), and
    // takes over the index of `source`: the keys and their positions are the same.
    template <typename K, typename V, typename W, typename Convert>
    static void CopyKeys(OrderedMap<K, V>& out, const OrderedMap<K, W>& source, Convert&& convert) {
        out.m_Entries.reserve(source.m_Entries.size());
        for (const auto& e : source.m_Entries) {
            if constexpr (std::is_same_v<K, std::string>)
                out.m_Entries.emplace_back(CopyText(e.first), convert(e.second));
            else
                out.m_Entries.emplace_back(e.first, convert(e.second));
        }
        out.m_Slots = source.m_Slots;
    }
};

}  // namespace Detail

}  // namespace Tarsil::Data
