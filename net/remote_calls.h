#pragma once
// Declaring a remote call once: one registration line names the wire class
// and method and points at the C++ member; the member's parameter types give
// the signature text, the hash, the encoder and the decoder.
//
//   calls.Request<&Player::KullaniciGiris>("Player", "KullaniciGiris");
//   calls.Reply<&ShipyardScreen::EnvanterTersaneAcVeriSonucu>("Player", "EnvanterTersaneAcVeriSonucu");
//   calls.Broadcast<&GameManager::DuyuruYazdir>("GameManager", "DuyuruYazdir");
//
// A request's member is what game code calls to send it; the body that
// answers it is the server's, so on arrival nothing of the client runs. An
// owner reply's or broadcast's member is the body that runs on arrival.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "net/call_hash.h"
#include "net/network_behaviour.h"
#include "net/object_wire_types.h"
#include "net/remote_call_registry.h"
#include "net/wire_types.h"

namespace net {

template <class M>
struct MemberCall;

template <class C, class... A>
struct MemberCall<void (C::*)(A...)> {
  using Class = C;
  using Params = std::tuple<std::decay_t<A>...>;
  static constexpr size_t kArity = sizeof...(A);
};

// Where a call's hash is fixed by the server rather than derived from our
// signature text (its parameters name platform types of the server's).
struct GivenHash {
  std::optional<uint32_t> value;
  constexpr GivenHash() = default;
  constexpr explicit GivenHash(uint32_t hash) : value(hash) {}
};

enum class Ownership : uint8_t { RequiresOwner, None };

// The registered facts of one member, kept beside it for the sending side.
template <auto M>
struct CallSlot {
  static inline CallEntry entry;
  static inline bool registered = false;
};

template <class Params>
struct ParameterList;

template <class... P>
struct ParameterList<std::tuple<P...>> {
  static_assert((OnTheWire<P> && ...), "a remote call parameter has no wire type");
  static std::string Text() {
    std::string text;
    ((text += (text.empty() ? "" : ","), text += WireType<P>::kTypeText), ...);
    return text;
  }
  // The arguments are read straight into their places, left to right by the
  // comma fold, so that nothing is moved on the way.
  static std::optional<std::tuple<P...>> Decode(NetworkReader& reader, const CallContext& context) {
    std::optional<std::tuple<P...>> args(std::in_place);
    std::apply([&](P&... a) { (ReadWireValue(reader, context, a), ...); }, *args);
    if (reader.Failed() || !reader.AtEnd()) args.reset();
    return args;
  }
};

std::string SignatureText(std::string_view className, std::string_view method, std::string_view parameters);

// Logs the wrong-side error and returns false when the call may not run here.
bool LogWrongSide(const CallEntry& entry);
inline bool RunsOnThisSide(const CallEntry& entry, const CallContext& context) {
  if (entry.kind == CallKind::Request ? context.serverActive : context.clientActive) [[likely]]
    return true;
  return LogWrongSide(entry);
}
void LogUndecodable(const CallEntry& entry, const NetworkReader& reader);
void LogMissingBody(const CallEntry& entry, std::string_view wireClass);

// Writes the arguments in declaration order, each with its parameter's
// encoding; an explicit connection parameter writes nothing.
template <auto M, class... A>
void EncodeArguments(NetworkWriter& writer, A&&... args) {
  using Params = typename MemberCall<decltype(M)>::Params;
  static_assert(sizeof...(A) == std::tuple_size_v<Params>, "wrong number of arguments for the remote call");
  auto given = std::forward_as_tuple(std::forward<A>(args)...);
  [&]<size_t... I>(std::index_sequence<I...>) {
    (WireType<std::tuple_element_t<I, Params>>::Write(writer, std::get<I>(given)), ...);
  }(std::make_index_sequence<sizeof...(A)>());
}

template <auto M>
std::optional<typename MemberCall<decltype(M)>::Params> DecodeArguments(NetworkReader& reader,
                                                                        const CallContext& context) {
  return ParameterList<typename MemberCall<decltype(M)>::Params>::Decode(reader, context);
}

template <auto M>
void InvokeReply(const CallEntry& entry, NetworkBehaviour& target, NetworkReader& reader, const CallContext& context) {
  using Call = MemberCall<decltype(M)>;
  if (!RunsOnThisSide(entry, context)) return;
  auto* body = CallBodyOwner<typename Call::Class>(target);
  if (!body) {
    LogMissingBody(entry, target.WireClass());
    return;
  }
  auto args = DecodeArguments<M>(reader, context);
  if (!args) {
    LogUndecodable(entry, reader);
    return;
  }
  std::apply([&](auto&... a) { (body->*M)(std::move(a)...); }, *args);
}

// The client has no body for a request; arriving at a server without a
// handler of its own, the arguments are still checked.
template <auto M>
void InvokeRequest(const CallEntry& entry, NetworkBehaviour&, NetworkReader& reader, const CallContext& context) {
  if (!RunsOnThisSide(entry, context)) return;
  if (!DecodeArguments<M>(reader, context)) LogUndecodable(entry, reader);
}

class RemoteCalls {
 public:
  explicit RemoteCalls(RemoteCallRegistry& registry = RemoteCallRegistry::Global()) : registry_(registry) {}

  template <auto M>
  void Request(std::string_view className, std::string_view method, Ownership ownership = Ownership::RequiresOwner,
               GivenHash hash = {}) {
    Add<M>(className, method, CallKind::Request, ownership == Ownership::RequiresOwner, hash, &InvokeRequest<M>);
  }
  template <auto M>
  void Reply(std::string_view className, std::string_view method, GivenHash hash = {}) {
    Add<M>(className, method, CallKind::OwnerReply, false, hash, &InvokeReply<M>);
  }
  template <auto M>
  void Broadcast(std::string_view className, std::string_view method, GivenHash hash = {}) {
    Add<M>(className, method, CallKind::Broadcast, false, hash, &InvokeReply<M>);
  }

 private:
  template <auto M>
  void Add(std::string_view className, std::string_view method, CallKind kind, bool ownership, GivenHash hash,
           Invoker invoker) {
    using Params = typename MemberCall<decltype(M)>::Params;
    CallEntry entry;
    entry.className = className;
    entry.method = method;
    entry.signature = SignatureText(className, method, ParameterList<Params>::Text());
    entry.hash = hash.value.value_or(RemoteCallHash(entry.signature));
    entry.kind = kind;
    entry.requiresOwnership = ownership;
    entry.invoker = invoker;
    CallSlot<M>::entry = entry;
    CallSlot<M>::registered = true;
    registry_.Add(std::move(entry));
  }

  RemoteCallRegistry& registry_;
};

// Runs T::RegisterCalls once for the program's registry, at the class's first
// use; every networked class calls this before its first object needs calls.
template <class T>
void RegisterCallsOnce() {
  static const bool done = (T::RegisterCalls(RemoteCalls(RemoteCallRegistry::Global())), true);
  (void)done;
}

}  // namespace net
