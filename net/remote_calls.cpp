/*
 * Builds the text a call's hash is derived from, and the log lines for calls that are dropped. The
 * invokers check the side first, and a reply then looks for its body before decoding, so at most
 * one of these loggers runs per arrival.
 */
#include "net/remote_calls.h"

#include "engine/log.h"

namespace net {

// This text is hashed, so a change of even one space changes the call id.
std::string SignatureText(std::string_view className, std::string_view method, std::string_view parameters) {
  std::string text = "System.Void ";
  text += className;
  text += "::";
  text += method;
  text += "(";
  text += parameters;
  text += ")";
  return text;
}

bool LogWrongSide(const CallEntry& entry) {
  switch (entry.kind) {
    case CallKind::Request: engine::Log::Error("Command " + entry.method + " called on client."); break;
    case CallKind::OwnerReply: engine::Log::Error("TargetRPC " + entry.method + " called on server."); break;
    case CallKind::Broadcast: engine::Log::Error("RPC " + entry.method + " called on server."); break;
  }
  // Constantly false, so that RunsOnThisSide can return this call's result directly.
  return false;
}

void LogUndecodable(const CallEntry& entry, const NetworkReader& reader) {
  // Decoding is refused either for a reader fault or for unread bytes, so the reader must come
  // here just as decoding left it.
  const std::string why = reader.Failed() ? reader.Error() : std::to_string(reader.Remaining()) + " bytes left over";
  engine::Log::Error("Dropped remote call " + entry.className + "::" + entry.method + ": " + why + ".");
}

void LogMissingBody(const CallEntry& entry, std::string_view wireClass) {
  engine::Log::Error("Dropped remote call " + entry.className + "::" + entry.method + ": no component of " +
                     std::string(wireClass) + "'s object runs it.");
}

}  // namespace net
