// What the stand-in answers: every request a client can send has a handler,
// or is one of those its help names as left unanswered.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/remote_call_classes.h"
#include "engine/application.h"
#include "net/remote_call_registry.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

TEST(StandinCoverage, EveryRequestIsAnsweredOrNamedAsUnanswered) {
  engine::Application::Reset();
  game::RegisterRemoteCalls();
  Accounts accounts;
  StandinServer server(std::move(accounts), {"127.0.0.1", 0}, {"127.0.0.1", 0});
  ASSERT_TRUE(server.Start());
  std::set<std::string> unanswered;
  for (const net::CallEntry& call : net::RemoteCallRegistry::Global().Entries()) {
    if (call.kind == net::CallKind::Request && !server.scripted().Answers(call.callId())) {
      unanswered.insert(call.method);
    }
  }
  std::set<std::string> named;
  for (const UnansweredGroup& group : UnansweredRequests()) named.insert(group.requests.begin(), group.requests.end());
  EXPECT_EQ(unanswered, named);
  engine::Application::Reset();
}

}  // namespace
}  // namespace standin
