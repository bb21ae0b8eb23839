#pragma once
// The table from C++ parameter types to their type texts in a call signature
// and to their wire encodings. A remote call's signature, encoder and decoder
// are all derived from this table; a parameter type without an entry does not
// compile. Our own platform types are named by their C++ namespace and
// type ("engine.GameObject"), which both ends share; with these texts every
// call of the program has a call id of its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths.h"
#include "net/call_context.h"
#include "net/network_reader.h"
#include "net/network_writer.h"

namespace net {

template <class T>
struct WireType;

template <class T>
concept OnTheWire = requires { WireType<T>::kTypeText; };

template <>
struct WireType<bool> {
  static constexpr std::string_view kTypeText = "System.Boolean";
  static void Write(NetworkWriter& w, bool v) { w.WriteBool(v); }
  static bool Read(NetworkReader& r, const CallContext&) { return r.ReadBool(); }
};

template <>
struct WireType<uint8_t> {
  static constexpr std::string_view kTypeText = "System.Byte";
  static void Write(NetworkWriter& w, uint8_t v) { w.WriteByte(v); }
  static uint8_t Read(NetworkReader& r, const CallContext&) { return r.ReadByte(); }
};

template <>
struct WireType<int32_t> {
  static constexpr std::string_view kTypeText = "System.Int32";
  static void Write(NetworkWriter& w, int32_t v) { w.WriteInt(v); }
  static int32_t Read(NetworkReader& r, const CallContext&) { return r.ReadInt(); }
};

template <>
struct WireType<int64_t> {
  static constexpr std::string_view kTypeText = "System.Int64";
  static void Write(NetworkWriter& w, int64_t v) { w.WriteLong(v); }
  static int64_t Read(NetworkReader& r, const CallContext&) { return r.ReadLong(); }
};

template <>
struct WireType<float> {
  static constexpr std::string_view kTypeText = "System.Single";
  static void Write(NetworkWriter& w, float v) { w.WriteFloat(v); }
  static float Read(NetworkReader& r, const CallContext&) { return r.ReadFloat(); }
};

// A null string from the server arrives as the empty string.
template <>
struct WireType<std::string> {
  static constexpr std::string_view kTypeText = "System.String";
  static void Write(NetworkWriter& w, std::string_view v) { w.WriteString(v); }
  static std::string Read(NetworkReader& r, const CallContext&) { return r.ReadString(); }
};

template <>
struct WireType<engine::Vector3> {
  static constexpr std::string_view kTypeText = "engine.Vector3";
  static void Write(NetworkWriter& w, engine::Vector3 v) { w.WriteVector3(v); }
  static engine::Vector3 Read(NetworkReader& r, const CallContext&) { return r.ReadVector3(); }
};

template <>
struct WireType<engine::Vector3Int> {
  static constexpr std::string_view kTypeText = "engine.Vector3Int";
  static void Write(NetworkWriter& w, engine::Vector3Int v) { w.WriteVector3Int(v); }
  static engine::Vector3Int Read(NetworkReader& r, const CallContext&) { return r.ReadVector3Int(); }
};

// The explicit target connection of an owner reply names the addressee and
// is not on the wire; on arrival it is the connection the reply came over.
template <>
struct WireType<NetworkConnection*> {
  static constexpr std::string_view kTypeText = "net.NetworkConnection";
  static void Write(NetworkWriter&, NetworkConnection*) {}
  static NetworkConnection* Read(NetworkReader&, const CallContext& context) { return context.connection; }
};

template <class T>
struct ArrayTypeText;
template <>
struct ArrayTypeText<int32_t> {
  static constexpr std::string_view kText = "System.Int32[]";
  static constexpr size_t kMinElementBytes = 1;
};
template <>
struct ArrayTypeText<std::string> {
  static constexpr std::string_view kText = "System.String[]";
  static constexpr size_t kMinElementBytes = 2;
};
template <>
struct ArrayTypeText<bool> {
  static constexpr std::string_view kText = "System.Boolean[]";
  static constexpr size_t kMinElementBytes = 1;
};

// Arrays of int, string and bool; a null array from the server arrives empty.
template <class T>
  requires requires { ArrayTypeText<T>::kText; }
struct WireType<std::vector<T>> {
  static constexpr std::string_view kTypeText = ArrayTypeText<T>::kText;
  static void Write(NetworkWriter& w, const std::vector<T>& values) {
    if (!w.WriteArrayCount(values.size())) return;
    for (const auto& v : values) WireType<T>::Write(w, v);
  }
  static std::vector<T> Read(NetworkReader& r, const CallContext& context) {
    std::vector<T> values;
    const auto count = r.ReadArrayCount(ArrayTypeText<T>::kMinElementBytes);
    if (!count) return values;
    values.reserve(*count);
    for (size_t i = 0; i < *count && !r.Failed(); ++i) values.push_back(WireType<T>::Read(r, context));
    return values;
  }
};

// Reads a value into a place that already exists; a text is copied once,
// from the wire into its place.
template <class T>
void ReadWireValue(NetworkReader& r, const CallContext& context, T& into) {
  into = WireType<T>::Read(r, context);
}

inline void ReadWireValue(NetworkReader& r, const CallContext&, std::string& into) {
  const auto text = r.ReadStringBytes();
  into.assign(text ? *text : std::string_view());
}

}  // namespace net
