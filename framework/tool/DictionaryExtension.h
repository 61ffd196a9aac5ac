#pragma once
// Look-up with a default: the value under the key, or the value type's default (null for handles and
// pointers) when the key is absent.

class DictionaryExtension {
 public:
  template <class Map, class Key>
  static typename Map::mapped_type TryGet(const Map& dictionary, const Key& key) {
    auto found = dictionary.find(key);
    return found == dictionary.end() ? typename Map::mapped_type{} : found->second;
  }
};
