/*
 * Keeps key and value pairs in one vector and scans it from the front, so keyed calls act on the
 * first match. Treat pointers, references and iterators into the map as good only until the next
 * insertion or erasure.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// A small map that keeps insertion order. Look-up is linear, and inserting moves the entries.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  // Duplicates are not merged: given the same key twice, both entries are stored and look-ups find
  // the first.
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  // Null when the key is absent.
  const Value* Find(const auto& key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool contains(const auto& key) const { return Find(key) != nullptr; }
  const Value& at(const auto& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the map has no such key");
  }
  Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  Value& operator[](const auto& key) {
    if (Value* value = Find(key)) return *value;
    // A missing key is added at the end with a value-initialized Value, so even a read through []
    // can grow the map; an int starts at 0.
    return entries_.emplace_back(Key(key), Value{}).second;
  }
  bool erase(const auto& key) {
    const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
    if (found == end()) return false;
    entries_.erase(found);
    return true;
  }
  const Entry& EntryAt(size_t position) const { return entries_.at(position); }

  // Order counts: the same entries inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};
