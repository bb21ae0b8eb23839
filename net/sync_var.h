#pragma once
// A synchronised field: its bit in the dirty mask, its wire encoding (from
// the same type table as remote-call arguments), its initial value and an
// optional change handler taking (old, new).
//
//   net::SyncVar<uint8_t> hangiGemi{this, 2, 255, &Player::SyncGemiYarat};
#include <functional>
#include <utility>

#include "net/network_behaviour.h"
#include "net/object_wire_types.h"

namespace net {

class SyncVarBase {
 public:
  SyncVarBase(const SyncVarBase&) = delete;
  SyncVarBase& operator=(const SyncVarBase&) = delete;
  virtual ~SyncVarBase() = default;

  int bit() const { return bit_; }
  virtual void Write(NetworkWriter& writer) const = 0;
  // Reads one value and applies it; false (nothing applied) on a fault.
  virtual bool Apply(NetworkReader& reader, const CallContext& context) = 0;

 protected:
  SyncVarBase(NetworkBehaviour& owner, int bit);
  void MarkDirty() { owner_.MarkDirty(bit_); }
  // Server and client in one program: a write also runs the handler there.
  bool RunsHandlerOnWrite() const { return owner_.isServer() && owner_.isClient(); }

 private:
  NetworkBehaviour& owner_;
  int bit_;
};

template <class T>
class SyncVar final : public SyncVarBase {
 public:
  using Handler = std::function<void(const T&, const T&)>;

  SyncVar(NetworkBehaviour* owner, int bit, T initial) : SyncVarBase(*owner, bit), value_(std::move(initial)) {}

  template <class C, class A, class B>
  SyncVar(C* owner, int bit, T initial, void (C::*handler)(A, B))
      : SyncVarBase(*owner, bit),
        value_(std::move(initial)),
        handler_([owner, handler](const T& before, const T& after) { (owner->*handler)(before, after); }) {}

  const T& get() const { return value_; }
  operator const T&() const { return value_; }

  // The write accessor. A changed value is stored and its bit set; on a
  // plain client that bit is never sent.
  void Set(const T& value) {
    if (value == value_) return;
    T before = std::exchange(value_, value);
    MarkDirty();
    if (handler_ && RunsHandlerOnWrite() && !inHandler_) RunHandler(before, value_);
  }
  SyncVar& operator=(const T& value) {
    Set(value);
    return *this;
  }

  void Write(NetworkWriter& writer) const override { WireType<T>::Write(writer, value_); }

  bool Apply(NetworkReader& reader, const CallContext& context) override {
    T received = WireType<T>::Read(reader, context);
    if (reader.Failed()) return false;
    T before = std::exchange(value_, std::move(received));
    if (handler_ && !(value_ == before)) RunHandler(before, T(value_));
    return true;
  }

 private:
  void RunHandler(const T& before, const T& after) {
    inHandler_ = true;
    handler_(before, after);
    inHandler_ = false;
  }

  T value_;
  Handler handler_;
  bool inHandler_ = false;
};

}  // namespace net
