/*
 * Keeps entries in a list from most to least recently used, with a hash map from key to list
 * position, so a lookup needs no walk. A hit in find and every insert put the entry at the front;
 * insert then drops entries from the back until the size fits. However an entry leaves, onDrop
 * sees its value before it is erased.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace rt {

// A string-keyed cache that drops the least recently used entry past its capacity;
// `onDrop` releases what an entry owns.
template <class V>
class LruCache {
public:
    explicit LruCache(std::size_t capacity, std::function<void(V&)> onDrop = {})
        : capacity_(capacity), onDrop_(std::move(onDrop)) {}
    ~LruCache() { clear(); }
    // A copied index_ would hold iterators into the other cache's list, and both destructors would
    // run onDrop on copies of the same values.
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    V* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        // splice relinks the node without moving its contents, so the iterator in index_ and
        // pointers to the value stay valid.
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    V& insert(const std::string& key, V value) {
        if (auto it = index_.find(key); it != index_.end()) {
            drop(it->second);
            order_.erase(it->second);
            index_.erase(it);
        }
        order_.emplace_front(key, std::move(value));
        index_[key] = order_.begin();
        while (order_.size() > capacity_) {
            auto last = std::prev(order_.end());
            drop(last);
            // The key lives in the list node, so the index entry goes before the node does.
            index_.erase(last->first);
            order_.erase(last);
        }
        return order_.begin()->second;
    }
    void clear() {
        for (auto it = order_.begin(); it != order_.end(); ++it) drop(it);
        order_.clear();
        index_.clear();
    }
    std::size_t size() const { return order_.size(); }

private:
    using List = std::list<std::pair<std::string, V>>;
    void drop(typename List::iterator it) {
        if (onDrop_) onDrop_(it->second);
    }
    std::size_t capacity_;
    std::function<void(V&)> onDrop_;
    List order_;
    std::unordered_map<std::string, typename List::iterator> index_;
};

}  // namespace rt
