/*
 * Checks the message encoding against fixed bytes, then takes messages through a Batcher and
 * ParseFrame and compares both ends. The last two tests cover the limits: where frames are cut,
 * and which malformed frames are refused.
 */
#include "net/messages.h"

#include <gtest/gtest.h>

namespace net {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Body(const Message& message) {
  NetworkWriter writer;
  WriteMessage(writer, message);
  return {writer.Data().begin(), writer.Data().end()};
}

Bytes Frame(std::initializer_list<Message> messages) {
  Batcher batcher;
  for (const auto& m : messages) EXPECT_TRUE(batcher.Add(m));
  auto frames = batcher.TakeFrames();
  EXPECT_EQ(frames.size(), 1u);
  return frames.empty() ? Bytes{} : frames[0];
}

// The call id is little-endian, and the payload size is written plus one: one byte gives 0x02, an
// empty payload 0x01. Id 300 takes two bytes, 0xf1 and then 300 - 240 = 0x3c.
TEST(Messages, RemoteCallHasTheServersLayout) {
  const Bytes payload = {0x0e};
  EXPECT_EQ(Body(RemoteCallMessage{.netId = 5, .componentIndex = 1, .callId = 0x3be3, .payload = payload}),
            (Bytes{6, 0x05, 0x01, 0xe3, 0x3b, 0x02, 0x0e}));
  EXPECT_EQ(Body(RemoteCallMessage{.netId = 300, .componentIndex = 0, .callId = 0x3be3, .payload = {}}),
            (Bytes{6, 0xf1, 0x3c, 0x00, 0xe3, 0x3b, 0x01}));
}

TEST(Messages, EveryKindSurvivesAFrame) {
  const Bytes state = {1, 2, 3};
  const Message messages[] = {
      ReadyMessage{},
      AddPlayerMessage{},
      SpawnMessage{.netId = 70000, .sceneId = 3, .templateName = "Player", .isLocalPlayer = true, .isOwner = true,
                   .position = {1.5f, -2, 0}, .state = state},
      DestroyMessage{.netId = 9},
      StateMessage{.netId = 9, .delta = state},
      RemoteCallMessage{.netId = 1, .componentIndex = 2, .callId = 0xffff, .payload = state},
      PingMessage{.clientTime = 12.25},
      PongMessage{.clientTime = 12.25},
  };
  Batcher batcher;
  for (const auto& m : messages) ASSERT_TRUE(batcher.Add(m));
  auto frames = batcher.TakeFrames();
  ASSERT_EQ(frames.size(), 1u);
  std::string error;
  // The parsed spans point into frames[0], so frames must stay alive and unchanged for the checks
  // below.
  auto parsed = ParseFrame(frames[0], error);
  ASSERT_TRUE(parsed) << error;
  ASSERT_EQ(parsed->size(), std::size(messages));
  for (size_t i = 0; i < parsed->size(); ++i) {
    EXPECT_EQ((*parsed)[i].index(), messages[i].index()) << i;
    // The message structs define no equality, so both sides are encoded again and their bytes
    // compared.
    EXPECT_EQ(Body((*parsed)[i]), Body(messages[i])) << i;
  }
  const auto& spawn = std::get<SpawnMessage>((*parsed)[2]);
  EXPECT_EQ(spawn.templateName, "Player");
  EXPECT_EQ(Bytes(spawn.state.begin(), spawn.state.end()), state);
  EXPECT_TRUE(batcher.Empty());
}

TEST(Messages, BatcherCutsFramesAtTheLimitAndRefusesWhatCannotFit) {
  const Bytes payload(40, 0xaa);
  const RemoteCallMessage call{.netId = 1, .payload = payload};
  // The body is 46 bytes: type 1, id 1, component 1, call id 2, size 1 and payload 40. One length
  // byte makes it 47.
  const size_t oneMessage = 1 + Body(call).size();
  // The limit is 95, so two messages (94 bytes) fit and a third does not. Five messages give
  // frames of 94, 94 and 47 bytes.
  Batcher batcher(oneMessage * 2 + 1);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(batcher.Add(call));
  const auto frames = batcher.TakeFrames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].size(), oneMessage * 2);
  EXPECT_EQ(frames[2].size(), oneMessage);

  // One byte less than the message needs, so it fits no frame and nothing may be queued.
  Batcher small(oneMessage - 1);
  EXPECT_FALSE(small.Add(call));
  EXPECT_TRUE(small.Empty());
}

TEST(Messages, MalformedFramesAreRejectedWhole) {
  const Bytes good = Frame({DestroyMessage{.netId = 1}});
  struct Case {
    const char* name;
    Bytes frame;
  };
  // The good message is 02 04 01. The next one claims five bytes and has two, so the whole frame
  // must fail although its start parses.
  Bytes goodThenCut = good;
  goodThenCut.insert(goodThenCut.end(), {0x05, 0x04, 0x01});
  const Case cases[] = {
      {"empty frame", {}},
      {"length beyond the frame", {0x09, 0x04, 0x01}},
      {"empty message", {0x00}},
      {"unknown type", {0x01, 0x63}},
      {"body cut short", {0x02, 0x06, 0x01}},
      {"bytes left over in a message", {0x03, 0x04, 0x01, 0x00}},
      {"network id over 32 bits", {0x07, 0x04, 0xfc, 0, 0, 0, 0, 1}},
      {"template name not UTF-8", {0x0d, 0x03, 0x01, 0x00, 0x02, 0x00, 0xff, 0, 0, 0, 0, 0, 0, 0}},
      {"good message then a cut one", goodThenCut},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseFrame(c.frame, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
}  // namespace net
