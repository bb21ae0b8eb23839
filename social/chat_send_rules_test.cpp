/*
 * Checks the send rules as a table, with no scene or server, since the decision depends only on
 * the text and the context. The cases are grouped in the order the rules are tried, and several
 * sit right at the edge where one rule hands over to the next.
 */
#include "social/chat_send_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ChatSendRules, EachTypedLineBecomesWhatItsFirstMatchingRuleSays) {
  constexpr int32_t kOwnId = 77;
  struct Case {
    // Names the case in the failure message.
    const char* what;
    std::string typed;
    bool general;
    ChatSendDecision decision;
    // The last two fields have defaults, so only the cases about a kick or a missing ship need to
    // give them.
    bool kicked = false;
    bool hasShip = true;
  };
  // A default decision is Drop with id 0 and no text.
  const ChatSendDecision drop{};
  // Some results come from falling through. "/MOD" has 4 characters and no blank, so it misses
  // both the moderation and the private rule and goes out as a global line. "/+121 Hello" is
  // private because the number parser takes the sign. "90210 " differs from the code by its blank,
  // so it is sent as text.
  const Case cases[] = {
      // 1: chat-kicked, the line stays in the input.
      {"kicked", "hello", true, {ChatSend::Keep, 0, "", 0}, true},
      {"kicked in the fleet view", "/121 Hello", false, {ChatSend::Keep, 0, "", 0}, true},
      // 2: moderation commands go out as global lines, from the general view only.
      {"/MOD in the general view", "/MOD 5 ban", true, {ChatSend::Global, 0, "/MOD 5 ban", 0}},
      {"/mod in the general view", "/mod x", true, {ChatSend::Global, 0, "/mod x", 0}},
      {"/MOD in the fleet view", "/MOD 5 ban", false, drop},
      {"/MOD alone is too short for the rule", "/MOD", true, {ChatSend::Global, 0, "/MOD", 0}},
      // 3: two leading blanks.
      {"two leading blanks", "  /121 Hello", true, drop},
      {"two blanks alone", "  ", true, drop},
      {"two leading blanks in the fleet view", "  hi", false, drop},
      // 4: "/id message".
      {"private", "/121 Hello", true, {ChatSend::Private, 121, "/121 Hello", 0}},
      {"private with a sign", "/+121 Hello", true, {ChatSend::Private, 121, "/+121 Hello", 0}},
      {"private typed in the fleet view", "/121 Hello", false, drop},
      {"private to a name", "/abc Hello", true, drop},
      {"private to 0", "/0 Hello", true, drop},
      {"private to a negative id", "/-5 Hello", true, drop},
      {"private to oneself", "/77 Hello", true, drop},
      {"private without a ship", "/121 Hello", true, drop, false, false},
      {"slash and digits with no blank", "/121", true, {ChatSend::Global, 0, "/121", 0}},
      // 5: the same after one leading character.
      {"private after one blank", " /121 Hello", true, {ChatSend::Private, 121, "/121 Hello", 0}},
      {"private after one blank in the fleet view", " /121 Hello", false, drop},
      {"one blank, the blank too far", " /1234567 x", true, {ChatSend::Global, 0, " /1234567 x", 0}},
      {"one blank, private to oneself", " /77 hi", true, drop},
      // 6: the reserved codes, then global lines.
      {"camera code 0", "90210", true, {ChatSend::Camera, 0, "", 0}},
      {"camera code 2", "90212", true, {ChatSend::Camera, 0, "", 2}},
      {"a code with more after it", "90210 ", true, {ChatSend::Global, 0, "90210 ", 0}},
      {"global", "hello all", true, {ChatSend::Global, 0, "hello all", 0}},
      // 7: the fleet view.
      {"camera code in the fleet view", "90210", false, {ChatSend::Fleet, 0, "90210", 0}},
      {"fleet", "hello fleet", false, {ChatSend::Fleet, 0, "hello fleet", 0}},
  };
  for (const Case& c : cases) {
    // The own id is 77, which makes "/77 Hello" a line to oneself, and the three codes stand for
    // camera modes 0, 1 and 2 by position.
    const ChatSendContext context{c.kicked, c.general, c.hasShip, kOwnId, {"90210", "90211", "90212"}};
    const ChatSendDecision got = DecideChatSend(c.typed, context);
    // The fields are compared one at a time, so a failure shows which part of the decision is
    // wrong.
    EXPECT_EQ(got.what, c.decision.what) << c.what;
    EXPECT_EQ(got.id, c.decision.id) << c.what;
    EXPECT_EQ(got.text, c.decision.text) << c.what;
    EXPECT_EQ(got.cameraMode, c.decision.cameraMode) << c.what;
  }
}

}  // namespace
}  // namespace game
