#pragma once

#include <vector>

namespace kestrine {

/// The first row or record with that id, or null.
template <class Item>
const Item* FindById(const std::vector<Item>& items, int id) {
  for (const Item& item : items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

}  // namespace kestrine
