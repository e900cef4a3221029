#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/OrderedMap.h"

using namespace Tarsil::Data;

namespace {

// A long run of mixed operations on keys of every length (texts that differ only in the middle,
// one-letter keys, long shared prefixes) against a plain list searched in order: the map keeps
// the same keys, values and order while its index is built, grown, dropped and rebuilt.
TEST(OrderedMapTest, BehavesAsAListSearchedInOrderAcrossIndexRebuilds) {
    std::vector<std::string> pool;
    for (int i = 0; i < 120; ++i) {
        pool.push_back("k" + std::to_string(i));
        pool.push_back("a_long_prefix_shared_by_every_key_" + std::to_string(i) + "_and_a_suffix");
        std::string middle(21, 'm');
        middle[i % 21] = static_cast<char>('a' + i / 21);
        pool.push_back(middle);
    }
    pool.push_back("");
    pool.push_back("x");
    pool.push_back("xy");

    OrderedMap<std::string, int> map;
    std::vector<std::pair<std::string, int>> model;
    auto find = [&](const std::string& key) {
        for (size_t i = 0; i < model.size(); ++i)
            if (model[i].first == key) return static_cast<int>(i);
        return -1;
    };
    auto expectSame = [&](int step) {
        ASSERT_EQ(map.Count(), model.size()) << step;
        size_t i = 0;
        for (const auto& [key, value] : map) {
            ASSERT_EQ(key, model[i].first) << step;
            ASSERT_EQ(value, model[i].second) << step;
            ++i;
        }
    };

    for (int step = 0; step < 30000; ++step) {
        const std::string& key = pool[(static_cast<size_t>(step) * 7919) % pool.size()];
        const int at = find(key);
        switch (step % 9) {
            case 0:
            case 1:
            case 2:
                map.Set(key, step);
                if (at < 0)
                    model.emplace_back(key, step);
                else
                    model[at].second = step;
                break;
            case 3:
                map[key] = step;
                if (at < 0)
                    model.emplace_back(key, step);
                else
                    model[at].second = step;
                break;
            case 4:
                if (at < 0) {
                    map.Add(key, step);
                    model.emplace_back(key, step);
                } else {
                    EXPECT_THROW(map.Add(key, step), std::invalid_argument);
                }
                break;
            case 5:
                ASSERT_EQ(map.Remove(key), at >= 0) << step;
                if (at >= 0) model.erase(model.begin() + at);
                break;
            case 6: {
                const int* v = map.Find(key);
                ASSERT_EQ(v != nullptr, at >= 0) << step;
                if (v) {
                    ASSERT_EQ(*v, model[at].second) << step;
                }
                break;
            }
            case 7:
                ASSERT_EQ(map.ContainsKey(key), at >= 0) << step;
                break;
            default:
                if (at >= 0) {
                    ASSERT_EQ(map.At(key), model[at].second) << step;
                }
                break;
        }
        if (step % 1000 == 999) expectSame(step);
        if (step == 15000) {
            map.Clear();
            model.clear();
            map.Reserve(pool.size());
        }
    }
    expectSame(30000);
}

// Keys of every length up to 24 that differ from a stored key in one byte only, at each position:
// none of them is found, in a small map searched in order and in a large indexed one, and the
// stored keys themselves are.
TEST(OrderedMapTest, KeysDifferingInOneByteAreDifferentKeys) {
    for (size_t length = 1; length <= 24; ++length) {
        SCOPED_TRACE(length);
        std::string key;
        for (size_t i = 0; i < length; ++i)
            key += static_cast<char>('a' + i % 26);
        for (const size_t fill : {size_t{0}, size_t{40}}) {
            OrderedMap<std::string, int> map;
            for (size_t f = 0; f < fill; ++f)
                map.Set("filler" + std::to_string(f), -1);
            map.Set(key, 7);
            ASSERT_NE(map.Find(key), nullptr);
            EXPECT_EQ(*map.Find(key), 7);
            for (size_t at = 0; at < length; ++at) {
                std::string other = key;
                other[at] = 'Z';
                EXPECT_EQ(map.Find(other), nullptr) << other;
                map.Set(other, 8);
                EXPECT_EQ(map.At(key), 7) << other;
                EXPECT_TRUE(map.Remove(other)) << other;
            }
            EXPECT_EQ(map.Count(), fill + 1);
        }
    }
}

TEST(OrderedMapTest, IntegerKeysInOrderAndFound) {
    OrderedMap<int, int> map;
    map.Reserve(2000);
    for (int i = 0; i < 2000; ++i)
        map.Set((i * 37) % 2000, i);
    for (int i = 0; i < 2000; ++i)
        map.Set(i, -map.At(i));
    ASSERT_EQ(map.Count(), 2000u);
    int i = 0;
    for (const auto& [key, value] : map) {
        ASSERT_EQ(key, (i * 37) % 2000);
        ASSERT_EQ(value, -i);
        ++i;
    }
    EXPECT_EQ(map.Find(2000), nullptr);
}

}  // namespace
