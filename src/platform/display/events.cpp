/*
 * Keeps an object's listeners in order of priority and calls those that match an event, even while
 * listeners add and remove others.
 */
#include "platform/display/events.h"

#include "platform/core/log.h"

namespace platform {

void Listeners::add(std::string_view type, std::string_view key, Listener listener, int priority) {
  // The listener already there stays, and the new one is dropped.
  if (has(type, key)) return;
  // Goes in before the first lower priority, so equal ones run in the order they were added.
  const auto place = std::ranges::find_if(
      entries_, [priority](const auto& entry) { return entry->priority < priority; });
  entries_.insert(place, std::make_shared<Entry>(Entry{std::string(type), std::string(key),
                                                       std::move(listener), priority}));
}

void Listeners::remove(std::string_view type, std::string_view key) {
  std::erase_if(entries_, [&](const auto& entry) {
    return entry->removed = entry->type == type && entry->key == key;
  });
}

bool Listeners::has(std::string_view type) const {
  return std::ranges::any_of(entries_, [&](const auto& entry) { return entry->type == type; });
}

bool Listeners::has(std::string_view type, std::string_view key) const {
  return std::ranges::any_of(
      entries_, [&](const auto& entry) { return entry->type == type && entry->key == key; });
}

void Listeners::call(Event& event, Log* log) const {
  // The copy keeps the loop valid and its entries alive. Entries are shared, so a removal during
  // the loop shows in `removed`; a listener added meanwhile waits for the next call.
  const auto present = entries_;
  for (const auto& entry : present) {
    if (entry->removed || entry->type != event.type) continue;
    if (log) {
      log->guard([&] { entry->listener(event); });
    } else {
      entry->listener(event);
    }
  }
}

}  // namespace platform
