/*
 * Follows chat lines in both directions between the client and a test server. Outgoing lines are
 * typed and sent with the real buttons, and the server's handlers write down what arrives.
 * Incoming lines come as broadcasts or server replies and are checked in the stored lines and the
 * shown text, including line limits, the blacklist and tags inside names.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/text_replace.h"
#include "engine/camera.h"
#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/rich_text.h"
#include "engine/text_generator.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll.h"
#include "engine/ui_selectable.h"
#include "sailing/damage_texts.h"
#include "social/chat_calls.h"
#include "social/chat_controller.h"
#include "social/chat_resize.h"
#include "social/chat_screen.h"
#include "social/chat_fixture.h"

namespace game {
namespace {

using testing::kOwnFleet;
using testing::kOwnId;
using testing::kOwnMap;

class ChatTest : public testing::ChatFixture {
 protected:
  // Each handler records its call as a short string in one shared list, so a test can check the
  // kind of call, its content and the order in one comparison.
  ChatTest() {
    engine::DeviceInfo device;
    device.deviceName = "test-device";
    // Sets a fixed device name, because the client sends it with every line. Only the global
    // handler records it.
    engine::SystemInfo::Set(device);
    auto& s = game.server();
    s.Answer<&ChatCalls::SendMessageGlobal>([this](net::NetworkConnection&, ChatCalls&, const std::string& m,
                                                   const std::string& device) { heard.push_back("global " + m + " from " + device); });
    s.Answer<&ChatCalls::SendMessagePrivateChat>([this](net::NetworkConnection&, ChatCalls&, int32_t id,
                                                        const std::string& m, const std::string&) {
      heard.push_back("private " + std::to_string(id) + " " + m);
    });
    s.Answer<&ChatCalls::SendMessageFilo>([this](net::NetworkConnection&, ChatCalls&, const std::string& m,
                                                 const std::string&) { heard.push_back("fleet " + m); });
    s.Answer<&ChatCalls::SendMessageLocal>([this](net::NetworkConnection&, ChatCalls&, const std::string& m,
                                                  const std::string&) { heard.push_back("local " + m); });
    s.Answer<&ChatCalls::FiloSohbetiniYukle>([this](net::NetworkConnection&, ChatCalls&) { heard.push_back("history"); });
  }

  std::string Newest() { return chat().chatItems.empty() ? "" : chat().chatItems.back(); }
  // Hands over the record and empties it, so each check covers just the calls since the one
  // before.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  void Send(const std::string& typed) {
    chat().inputField->SetText(typed);
    Press("Chat/SohbetGonder");
  }

  std::vector<std::string> heard;
};

// The start line is text 187 in yellow. It takes a place in the general view, which the later line
// counts have to allow for.
TEST_F(ChatTest, TheChatStartsClosedWithItsHowToWhisperLine) {
  EXPECT_FALSE(gm().Chat->activeSelf());
  ASSERT_EQ(chat().chatItems.size(), 1u);
  EXPECT_EQ(chat().chatItems[0], "<color=yellow>" + Text(187) + "</color>");
  EXPECT_TRUE(chat().FilochatItems.empty());
  EXPECT_FALSE(chat().isInputActive);
  EXPECT_EQ(chat().inputField->characterLimit(), chat().maxInputLength);
  EXPECT_GT(chat().chanContentLinesCount, 0);
}

TEST_F(ChatTest, TypedLinesGoOutFromTheViewShowingAndTheInputEmpties) {
  Press("SohbetButonu");
  // Kept from before the camera code is sent, since the code changes the plane relative to its
  // current value.
  const float near = gm().maincamera->nearClipPlane;
  Send("hello all");
  Send("/121 Hello");
  // The leading blank is cut off, so the server hears the same text as for the line before.
  Send(" /121 Hello");
  Send("/77 to myself");
  Send("90211");
  // Five lines were sent but three are heard: the one to the own id is dropped, and the camera
  // code is handled on the client.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"global hello all from test-device", "private 121 /121 Hello",
                                               "private 121 /121 Hello"}));
  EXPECT_EQ(chat().inputField->text(), "");
  EXPECT_FLOAT_EQ(gm().maincamera->nearClipPlane, near + 1) << "the second reserved code raises the near clip plane";

  Press("Chat/FiloSekme");
  EXPECT_EQ(Heard(), std::vector<std::string>{"history"}) << "opening the fleet tab asks for the history";
  // In the fleet view the same code is ordinary text and goes to the fleet, while the private line
  // after it is dropped.
  Send("90211");
  Send("/121 Hello");
  EXPECT_EQ(Heard(), std::vector<std::string>{"fleet 90211"});

  chat().inputField->SetText("bubble");
  // The bubble button sends a local line even though the fleet tab is still showing.
  Press("Chat/SohbetBalonGonder");
  EXPECT_EQ(Heard(), std::vector<std::string>{"local bubble"});

  // From here both send paths are blocked, and neither may clear the input.
  screen().OyuncuChattenKickle(kOwnId);
  Send("still here?");
  Press("Chat/SohbetBalonGonder");
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(chat().inputField->text(), "still here?") << "a kicked player's line stays in the input";
}

TEST_F(ChatTest, ViewsKeepTheirNewestLinesAndTheFleetHistoryEndsWithItsFirstEntry) {
  const int limit = chat().maxMessagesCount;
  // Together with the start line this makes one more than the limit, so exactly the oldest line
  // falls out.
  for (int i = 0; i < limit; ++i) chat().AddMessageToChat("line " + std::to_string(i));
  ASSERT_EQ(static_cast<int>(chat().chatItems.size()), limit);
  EXPECT_EQ(chat().chatItems.front(), "line 0") << "the start line was the oldest";
  EXPECT_EQ(chat().contentText->text, chat().BuildContentString());
  EXPECT_FALSE(chat().contentText->text.ends_with('\n'));
  EXPECT_GT(chat().contentTransform->sizeDelta().y, chat().emptyContentSize) << "the content grows with its lines";
  // Value 0 is the bottom of the view, where the newest line stands.
  EXPECT_EQ(chat().chatView->verticalScrollbar()->value(), 0) << "the newest line is in view";

  // Adds 31 lines, 0 to 30, to a view that keeps 30, so "fleet 0" is the one lost.
  for (int i = 0; i <= 30; ++i) chat().AddMessageToFiloChat("fleet " + std::to_string(i));
  ASSERT_EQ(chat().FilochatItems.size(), 30u);
  EXPECT_EQ(chat().FilochatItems.front(), "fleet 1");

  // The reply holds 40 entries. The first 30 are used and shown in reverse, so entry 29 is at the
  // top and entries 30 to 39 do not appear.
  std::vector<std::string> messages, names;
  for (int i = 0; i < 40; ++i) {
    // Appended rather than added, which GCC's Release build takes for an overlapping copy.
    messages.emplace_back("m").append(std::to_string(i));
    names.emplace_back("n").append(std::to_string(i));
  }
  game.server().Reply<&ChatCalls::FiloSohbetMesajDondur>(*game.OnServer(*gm().MyShip), messages, names);
  game.RunFrames(3);
  ASSERT_EQ(chat().FilochatItems.size(), 30u);
  EXPECT_EQ(chat().FilochatItems.front(), "n29: m29");
  EXPECT_EQ(chat().FilochatItems.back(), "n0: m0") << "entry 0 is at the bottom";

  // Two messages but one name: the second message is shown with an empty name instead of being
  // left out. The view holds just these two lines, so a reply replaces what was there.
  game.server().Reply<&ChatCalls::FiloSohbetMesajDondur>(*game.OnServer(*gm().MyShip), std::vector<std::string>{"a", "b"},
                                                         std::vector<std::string>{"x"});
  game.RunFrames(3);
  EXPECT_EQ(chat().FilochatItems, (std::deque<std::string>{": b", "x: a"})) << "a name missing from the reply";
}

TEST_F(ChatTest, LinesOfBlacklistedPlayersAndOthersPrivateLinesAreNotShown) {
  // Player 13 is the blacklisted one in all the cases below, including the ship spawned later.
  gm().karaListediOyuncular = {13};
  struct Case {
    const char* what;
    std::function<void(ChatScreen&)> arrive;
    std::string shown;  // "" when nothing is added
  };
  // A private line needs the own id at one end and no blacklisted player at the other. The line to
  // 13 is hidden even though the player sent it.
  const Case cases[] = {
      {"global", [](ChatScreen& s) { s.oyuncularadonensohbetveri("hi", "bob", 12); }, "bob: hi"},
      {"global of a blacklisted player", [](ChatScreen& s) { s.oyuncularadonensohbetveri("hi", "eve", 13); }, ""},
      {"private to me", [](ChatScreen& s) { s.OyuncularaDonenSohbetVeriOzel("psst", "bob", 12, kOwnId); }, "bob: psst"},
      {"private from me", [](ChatScreen& s) { s.OyuncularaDonenSohbetVeriOzel("yo", "me", kOwnId, 12); }, "me: yo"},
      {"private between two others", [](ChatScreen& s) { s.OyuncularaDonenSohbetVeriOzel("x", "bob", 12, 14); }, ""},
      {"private to a blacklisted player", [](ChatScreen& s) { s.OyuncularaDonenSohbetVeriOzel("x", "me", kOwnId, 13); },
       ""},
      {"private from a blacklisted player",
       [](ChatScreen& s) { s.OyuncularaDonenSohbetVeriOzel("x", "eve", 13, kOwnId); }, ""},
  };
  for (const Case& c : cases) {
    const std::size_t before = chat().chatItems.size();
    c.arrive(screen());
    if (c.shown.empty()) {
      EXPECT_EQ(chat().chatItems.size(), before) << c.what;
    } else {
      // Compared without tags, as the stored line also carries the link and colours around the
      // sender's name.
      EXPECT_EQ(engine::VisibleText(Newest()), c.shown) << c.what;
    }
  }
  // A message that is just a number, sent with no name and id 0, is looked up as a numbered text
  // and shown in yellow.
  screen().oyuncularadonensohbetveri("240", "", 0);
  EXPECT_EQ(Newest(), "<color=yellow>" + Text(240) + "</color>");
  screen().oyuncularadonensohbetveri("2410", "", 0);
  EXPECT_EQ(Newest(), "2410") << "only the whole message names a text";

  Player* other = game.SpawnOtherShip({100, 100, 0}, [](Player& p) { p.oyuncununid = 13; });
  ASSERT_NE(other, nullptr);
  screen().oyuncularadonenlocalsohbetveri("Hi", &other->gameObject());
  // Gives a bubble the time to appear, so that finding none means something.
  game.RunFrames(1);
  EXPECT_TRUE(game.scene().FindObjectsOfType<DamageTextSayilar>().empty()) << "no bubble of a blacklisted player";
  // The same ship speaks again with the list emptied, which shows that only the blacklist held the
  // first bubble back.
  gm().karaListediOyuncular = {};
  screen().oyuncularadonenlocalsohbetveri("Hi THERE", &other->gameObject());
  game.RunFrames(2);
  const auto bubbles = game.scene().FindObjectsOfType<DamageTextSayilar>();
  ASSERT_EQ(bubbles.size(), 1u);
  // The bubble shows its text in lower case.
  EXPECT_EQ(bubbles[0]->hasartext.get(), "hi there");
  EXPECT_EQ(bubbles[0]->transform().position(), other->transform().position());
}

TEST_F(ChatTest, NamesAndMessagesShowAsTypedWithNoTagOfTheirOwn) {
  // Both strings carry working tags. If these were taken as markup, the name would turn red and a
  // click on it would pick player 99 instead of the sender.
  const std::string name = "<link=\"99\"><color=red>boss</color></link>";
  const std::string message = "<b>click</b> <link=\"1\">me</link>";
  screen().oyuncularadonensohbetveri(message, name, 12);
  EXPECT_EQ(engine::VisibleText(Newest()), name + ": " + message);
  // Clicks on a line find the player by this link, so there must be one only and it must hold the
  // sender's id, 12.
  const auto links = engine::Links(Newest());
  ASSERT_EQ(links.size(), 1u) << "only the link the client makes from the sender";
  EXPECT_EQ(links[0].id, "12");

  screen().OyuncularaDonenSohbetVeriOzel(message, name, 12, kOwnId);
  EXPECT_EQ(engine::VisibleText(Newest()), name + ": " + message);
  EXPECT_EQ(engine::Links(Newest()).size(), 1u);

  game.server().Reply<&ChatCalls::FiloSohbetMesajDondur>(*game.OnServer(*gm().MyShip), std::vector<std::string>{message},
                                                         std::vector<std::string>{name});
  game.RunFrames(3);
  ASSERT_EQ(chat().FilochatItems.size(), 1u);
  EXPECT_EQ(engine::VisibleText(chat().FilochatItems[0]), name + ": " + message);
  // Fleet history comes with names but no ids, so its lines have no link to click.
  EXPECT_TRUE(engine::Links(chat().FilochatItems[0]).empty());

  // The banner puts the name in bold itself. With that tag removed, the tags inside the name must
  // still be there as plain text.
  screen().DuyuruYazdir(name, 9, 0);
  EXPECT_EQ(engine::VisibleText(screen().DuyuruText->text),
            ReplaceAll(Text(448), "(Pelvaro)", name) + " Skull");
}

}  // namespace
}  // namespace game
