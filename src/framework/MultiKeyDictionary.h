#pragma once

#include <map>

namespace vallum {

/// A dictionary of dictionaries. Indexing with an absent key adds an empty inner dictionary.
template <class K1, class K2, class V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
public:
    bool ContainsKey(const K1& key1, const K2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

}  // namespace vallum
