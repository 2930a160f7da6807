#pragma once
// A map that iterates in insertion order (where a map's order reaches the player, it must not
// depend on hashing). Lookup is hashed. References to values stay valid while other entries are
// added or erased (callers keep pointers to records in it, as they could with a hash map).
#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Core {

template <class K, class V, class Hash = std::hash<K>>
class TOrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    TOrderedMap() = default;
    TOrderedMap(const TOrderedMap& other) { CopyFrom(other); }
    TOrderedMap(TOrderedMap&&) noexcept = default;
    TOrderedMap& operator=(const TOrderedMap& other)
    {
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    TOrderedMap& operator=(TOrderedMap&&) noexcept = default;
    TOrderedMap(std::initializer_list<value_type> items)
    {
        for (const auto& item : items)
            (*this)[item.first] = item.second;
    }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void clear()
    {
        m_items.clear();
        m_index.clear();
    }

    iterator find(const K& key)
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? end() : it->second;
    }
    const_iterator find(const K& key) const
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? end() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return m_index.count(key) != 0; }
    std::size_t count(const K& key) const { return m_index.count(key); }

    // A missing key is appended with a default value.
    V& operator[](const K& key)
    {
        auto it = m_index.find(key);
        if (it != m_index.end()) return it->second->second;
        m_items.emplace_back(key, V{});
        m_index.emplace(key, std::prev(m_items.end()));
        return m_items.back().second;
    }

    // A missing key throws std::out_of_range, as the standard maps do.
    V& at(const K& key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end()) throw std::out_of_range("TOrderedMap::at: no such key");
        return it->second->second;
    }
    const V& at(const K& key) const { return const_cast<TOrderedMap*>(this)->at(key); }

    // Replaces the value of an existing key in its place; appends a new key.
    V& insert_or_assign(const K& key, V value) { return (*this)[key] = std::move(value); }

    std::size_t erase(const K& key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end()) return 0;
        m_items.erase(it->second);
        m_index.erase(it);
        return 1;
    }

    // Equal contents; the order does not take part.
    friend bool operator==(const TOrderedMap& a, const TOrderedMap& b)
    {
        if (a.size() != b.size()) return false;
        return std::all_of(a.begin(), a.end(), [&b](const value_type& item) {
            auto other = b.find(item.first);
            return other != b.end() && other->second == item.second;
        });
    }

private:
    void CopyFrom(const TOrderedMap& other)
    {
        for (const auto& item : other.m_items)
            (*this)[item.first] = item.second;
    }

    std::list<value_type> m_items;
    std::unordered_map<K, iterator, Hash> m_index;
};

} // namespace Core
