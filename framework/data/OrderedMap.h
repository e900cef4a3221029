#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarsil::Data {

namespace Detail {
struct TransparentHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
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
    // The value of a key that must be there.
    const V& At(LookupKey key) const {
        if (const V* v = Find(key)) return *v;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }

    // Adds a new key; a key that is already there fails.
    void Add(K key, V value) {
        if (IndexOf(key) != npos)
            throw std::invalid_argument("An item with the same key has already been added.");
        Push(std::move(key), std::move(value));
    }
    // Adds or replaces; a replaced key keeps its position.
    void Set(K key, V value) {
        if (m_Entries.size() >= LinearLimit) {
            // One hash for the lookup and the insertion.
            EnsureIndex();
            const size_t hash = Hash(key);
            const size_t i = Lookup(key, hash);
            if (i != npos) {
                m_Entries[i].second = std::move(value);
            } else {
                m_Index.emplace(hash, m_Entries.size());
                m_Entries.emplace_back(std::move(key), std::move(value));
            }
            return;
        }
        const size_t i = IndexOf(key);
        if (i != npos)
            m_Entries[i].second = std::move(value);
        else
            Push(std::move(key), std::move(value));
    }
    V& operator[](const K& key) {
        const size_t i = IndexOf(key);
        if (i != npos) return m_Entries[i].second;
        Push(key, V{});
        return m_Entries.back().second;
    }
    bool Remove(LookupKey key) {
        const size_t i = IndexOf(key);
        if (i == npos) return false;
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
        m_Index.clear();
        return true;
    }
    void Clear() {
        m_Entries.clear();
        m_Index.clear();
    }
    void Reserve(size_t n) { m_Entries.reserve(n); }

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
    static constexpr size_t npos = static_cast<size_t>(-1);
    static constexpr size_t LinearLimit = 8;
    // Hash of a key -> position; keys are compared in m_Entries, so the index holds no copies.
    using Index = std::unordered_multimap<size_t, size_t>;
    using Hasher = std::conditional_t<std::is_same_v<K, std::string>, Detail::TransparentHash, std::hash<K>>;

    static size_t Hash(LookupKey key) { return Hasher{}(key); }

    size_t Lookup(LookupKey key, size_t hash) const {
        auto [first, last] = m_Index.equal_range(hash);
        for (auto it = first; it != last; ++it)
            if (m_Entries[it->second].first == key) return it->second;
        return npos;
    }

    size_t IndexOf(LookupKey key) const {
        if (m_Entries.size() <= LinearLimit) {
            for (size_t i = 0; i < m_Entries.size(); ++i)
                if (m_Entries[i].first == key) return i;
            return npos;
        }
        EnsureIndex();
        return Lookup(key, Hash(key));
    }

    void EnsureIndex() const {
        if (m_Index.size() == m_Entries.size()) return;
        m_Index.clear();
        m_Index.reserve(m_Entries.size() * 2);
        for (size_t i = 0; i < m_Entries.size(); ++i)
            m_Index.emplace(Hash(m_Entries[i].first), i);
    }

    void Push(K key, V value) {
        if (!m_Index.empty()) m_Index.emplace(Hash(key), m_Entries.size());
        m_Entries.emplace_back(std::move(key), std::move(value));
    }

    std::vector<Entry> m_Entries;
    mutable Index m_Index;
};

}  // namespace Tarsil::Data
