#pragma once
// The program's one table of remote calls, keyed by call id. Classes fill it
// at their class initialisation; received calls are looked up in it.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "net/call_context.h"
#include "net/network_reader.h"

namespace net {

class NetworkBehaviour;

// Request: client to server on an object. Owner reply: server to one
// connection. Broadcast: server to every client that has the object. The
// last two are one kind as far as receiving goes; they differ in addressing
// and in the log text of a wrong-side arrival.
enum class CallKind : uint8_t { Request, OwnerReply, Broadcast };

std::string_view CallKindText(CallKind kind);

struct CallEntry;
using Invoker = void (*)(const CallEntry&, NetworkBehaviour&, NetworkReader&, const CallContext&);

struct CallEntry {
  std::string className;
  std::string method;
  std::string signature;
  uint32_t hash = 0;
  CallKind kind = CallKind::Request;
  // Requests only: the server accepts the call only from the object's owner.
  bool requiresOwnership = false;
  Invoker invoker = nullptr;

  uint16_t callId() const { return static_cast<uint16_t>(hash & 0xffff); }
  bool IsReply() const { return kind != CallKind::Request; }
};

class RemoteCallRegistry {
 public:
  // The table every class of the program registers into.
  static RemoteCallRegistry& Global();

  // Same call id with the same class, kind and invoker: nothing changes.
  // Same call id for another call: an error naming both, and the new entry
  // replaces the old one in its place.
  void Add(CallEntry entry);
  const CallEntry* Find(uint16_t callId) const;
  size_t Size() const { return entries_.size(); }
  // Every call, in registration order.
  const std::deque<CallEntry>& Entries() const { return entries_; }
  // How many registrations replaced another call's entry.
  int Collisions() const { return collisions_; }

  // One line per call, "class<TAB>kind<TAB>signature<TAB>0xhash", classes in
  // the order they first registered, each class's calls in registration order.
  std::string Listing() const;

 private:
  // A deque, so that entries stay where they are as more are added.
  std::deque<CallEntry> entries_;
  // Indexed by call id: a table, because every arriving call looks its id up.
  std::vector<CallEntry*> byCallId_ = std::vector<CallEntry*>(65536, nullptr);
  int collisions_ = 0;
};

}  // namespace net
