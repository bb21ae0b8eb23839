/*
 * Entries live in a deque, and a table of pointers into it is indexed by the low 16 bits of the
 * hash. Add fills both, Find reads only the table, and Listing walks only the deque.
 */
#include "net/remote_call_registry.h"

#include <cstdio>
#include <vector>

#include "engine/log.h"

namespace net {

std::string_view CallKindText(CallKind kind) {
  switch (kind) {
    case CallKind::Request: return "request";
    case CallKind::OwnerReply: return "owner reply";
    case CallKind::Broadcast: return "broadcast";
  }
  return "?";
}

RemoteCallRegistry& RemoteCallRegistry::Global() {
  // Built on first use, so a class registering during static initialisation finds it ready.
  static RemoteCallRegistry registry;
  return registry;
}

void RemoteCallRegistry::Add(CallEntry entry) {
  CallEntry*& slot = byCallId_[entry.callId()];
  if (!slot) {
    slot = &entries_.emplace_back(std::move(entry));
    return;
  }
  CallEntry& old = *slot;
  // Each member has its own invoker instantiation, so an equal pointer identifies the same C++
  // member.
  if (old.className == entry.className && old.kind == entry.kind && old.invoker == entry.invoker) return;
  ++collisions_;
  char id[8];
  std::snprintf(id, sizeof id, "0x%04x", entry.callId());
  engine::Log::Error("Remote call id " + std::string(id) + " of \"" + entry.signature + "\" collides with \"" +
                     old.signature + "\"; the new call replaces it.");
  // Assigning in place keeps the table's pointer and the listing position valid. The log text
  // above must come first, as it needs both signatures.
  old = std::move(entry);
}

const CallEntry* RemoteCallRegistry::Find(uint16_t callId) const {
  // The table has 65536 slots, so no uint16_t is out of range; an unregistered id gives null.
  return byCallId_[callId];
}

std::string RemoteCallRegistry::Listing() const {
  std::vector<std::string> classes;
  for (const auto& e : entries_) {
    bool seen = false;
    for (const auto& c : classes) seen = seen || c == e.className;
    if (!seen) classes.push_back(e.className);
  }
  std::string text;
  for (const auto& c : classes) {
    for (const auto& e : entries_) {
      if (e.className != c) continue;
      char hash[16];
      std::snprintf(hash, sizeof hash, "0x%08x", e.hash);
      text += e.className + "\t" + std::string(CallKindText(e.kind)) + "\t" + e.signature + "\t" + hash + "\n";
    }
  }
  return text;
}

}  // namespace net
