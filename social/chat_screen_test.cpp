/*
 * Drives the chat screen the way a server and a player would: broadcasts are called straight on
 * the component, buttons are pressed by path, and clicks, drags and wheel turns are fed in as
 * pointer events. The results are read back from the scene, that is from the banner, the dots, the
 * input field and the lines of the chat views. The cases in a test share one running scene, so
 * state carries over from step to step. Tests either put that state back before each case or
 * compare with values taken just before the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/text_replace.h"
#include "engine/game_object.h"
#include "engine/rich_text.h"
#include "engine/text_generator.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll.h"
#include "engine/ui_selectable.h"
#include "social/chat_calls.h"
#include "social/chat_controller.h"
#include "social/chat_resize.h"
#include "social/chat_screen.h"
#include "social/clickable_text.h"
#include "social/chat_fixture.h"

namespace game {
namespace {

using testing::kOwnFleet;
using testing::kOwnId;
using testing::kOwnMap;

class ChatScreenTest : public testing::ChatFixture {
 protected:
  // The object switched on and off is the parent of the text, so visibility is read there and not
  // on the text itself.
  engine::GameObject& Banner() { return screen().DuyuruText->transform().parent()->gameObject(); }
  bool BannerUp() { return Banner().activeSelf(); }
  // The expected wording for announcements about a player: text 448 with its placeholder name
  // replaced by the given name in bold.
  std::string W(const std::string& name) { return ReplaceAll(Text(448), "(Pelvaro)", "<b>" + name + "</b>"); }
  // A point on the first line of the general view's text.
  engine::Vector2 FirstLine() {
    // The point lies 3 units inside the top left corner, since y grows upwards and yMax is the top
    // edge. It is then turned from the text's own space into the space that clicks use.
    engine::RichText& text = *chat().contentText;
    const engine::Rect r = text.rectTransform()->rect();
    const engine::Vector3 corner = text.transform().TransformPoint({r.xMin() + 3, r.yMax() - 3, 0});
    return {corner.x, corner.y};
  }

};

// The number has a different meaning for each type. For type 2 it is compared with the player's
// fleet, and for type 6 with the player's map, so both have a case one off that must show nothing.
TEST_F(ChatScreenTest, EachAnnouncementTypeWritesItsBannerAndSomeTheChat) {
  struct Case {
    int type;
    std::string s;
    int n;
    std::string banner;  // "" when the banner stays as it was
    bool toChat;
  };
  // Event and ship names are read from the localisation object, so the expected text follows the
  // loaded language.
  const DilSistemi& dil = *gm().DilSistemiObje;
  // Types 0 and 15 sit just outside the known range of 1 to 14 and must leave the banner text
  // alone.
  const Case cases[] = {
      {1, "Server restarts", 0, "Server restarts", true},
      {2, "7", kOwnFleet, "4/1. " + Text(256), false},
      {2, "7", kOwnFleet + 1, "", false},
      {3, "ann", 0, W("ann") + " " + dil.EventReadString(0), false},
      {4, "Sharks", 0, "Sharks" + Text(257), false},
      {5, "ann", 0, W("ann") + " Celeste", false},
      {6, "Storm ahead", kOwnMap, "Storm ahead", false},
      {6, "Storm ahead", kOwnMap + 1, "", false},
      {7, "ann", 0, ReplaceAll(Text(449), "(Pelvaro)", "<b>ann</b>"), false},
      {8, "ann", 0, W("ann") + " Dreadnought", false},
      {9, "ann", 0, W("ann") + " Skull", false},
      {10, "ann", 18, W("ann") + " " + dil.OzelEtkinlikNpcAdiCek(18), false},
      {11, "ann", 0, W("ann") + " Baron", false},
      {12, "ann", 30, Text(633) + " ann ( 30 " + Text(634) + " )", false},
      {13, "ann", 0, W("ann") + " " + Text(637), true},
      {14, "Goal! ", 44, "Goal! " + dil.FutboolEventReadString(44), true},
      {0, "nothing", 0, "", false},
      {15, "nothing", 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // A marker that no announcement writes, so an untouched banner can be told from one that was
    // written again.
    screen().DuyuruText->text = "-";
    const std::size_t lines = chat().chatItems.size();
    // Read before the call, because the counter keeps rising from case to case and only the step
    // of one can be checked.
    const int counter = screen().duyuruSayac;
    screen().DuyuruYazdir(c.s, c.type, c.n);
    EXPECT_EQ(screen().DuyuruText->text, c.banner.empty() ? "-" : c.banner);
    EXPECT_EQ(screen().duyuruSayac, counter + 1) << "every announcement raises the counter";
    if (c.toChat) {
      // Only types 1, 13 and 14 expect a chat line too, and it repeats the banner text inside a
      // yellow tag.
      EXPECT_EQ(chat().chatItems.back(), "<color=yellow>" + c.banner + "</color>");
    } else {
      EXPECT_EQ(chat().chatItems.size(), lines);
    }
  }
}

// Each announcement raises the counter and starts its own closing routine, so an older routine
// must not close the banner early. Here the first would be due at 5 s, but the second call at 3 s
// moves the closing to 8 s.
TEST_F(ChatScreenTest, TheBannerGoesFiveSecondsAfterTheLatestAnnouncementShownOrNot) {
  screen().DuyuruYazdir("first", 1, 0);
  EXPECT_TRUE(BannerUp());
  game.RunFor(3);
  screen().DuyuruYazdir("7", 2, kOwnFleet + 1);  // another fleet's: not shown
  EXPECT_EQ(screen().DuyuruText->text, "first");
  // Now at 7.5 s: past the first announcement's five seconds, still within those of the second.
  game.RunFor(4.5);
  EXPECT_TRUE(BannerUp()) << "7.5 s after the first, 4.5 s after the latest";
  // Now at 8.5 s, which is 5.5 s after the latest announcement.
  game.RunFor(1);
  EXPECT_FALSE(BannerUp());
  screen().DuyuruYazdir("again", 99, 0);
  EXPECT_FALSE(BannerUp()) << "a type outside 1 to 14 shows nothing";
}

// The state is written as three letters: G for the dot on the chat button, g for the general tab
// and f for the fleet tab, with a dash for a dot that is off.
TEST_F(ChatScreenTest, DotsShowWhereNewLinesWentUnseen) {
  auto reset = [&] {
    for (auto* dot : {&screen().mesajBildirimiGenel, &screen().mesajBildirimiGlobalBilgisayar,
                      &screen().mesajBildirimiFiloBilgisayar}) {
      (*dot)->SetActive(false);
    }
  };
  auto dots = [&] {
    return std::string(screen().mesajBildirimiGenel->activeSelf() ? "G" : "-") +
           (screen().mesajBildirimiGlobalBilgisayar->activeSelf() ? "g" : "-") +
           (screen().mesajBildirimiFiloBilgisayar->activeSelf() ? "f" : "-");
  };
  screen().oyuncularadonensohbetveri("hi", "bob", 12);
  EXPECT_EQ(dots(), "Gg-") << "chat closed";
  screen().OyuncularaDonenFiloSohbetVeri(kOwnFleet);
  EXPECT_EQ(dots(), "Ggf");
  // Opening brings up the general view, so its lines count as seen, while the fleet dot stays
  // until that tab is opened.
  Press("SohbetButonu");
  EXPECT_EQ(dots(), "--f") << "opening hides the shown tab's dot and the button's";
  // Clears the fleet dot left from before, so the next check sees only what the following calls
  // light up.
  reset();
  screen().OyuncularaDonenFiloSohbetVeri(kOwnFleet);
  screen().OyuncularaDonenFiloSohbetVeri(kOwnFleet + 1);
  EXPECT_EQ(dots(), "--f") << "open on the general view; another fleet's change is nothing";
  Press("Chat/FiloSekme");
  EXPECT_EQ(dots(), "---");
  // With the chat open on the fleet view, a global line lights only its own tab's dot. The
  // button's dot stays off, and the fleet change lights nothing because its view is showing.
  screen().oyuncularadonensohbetveri("hi", "bob", 12);
  screen().OyuncularaDonenFiloSohbetVeri(kOwnFleet);
  EXPECT_EQ(dots(), "-g-") << "open on the fleet view";
  Press("Chat/GenelSekme");
  EXPECT_EQ(dots(), "---");
}

TEST_F(ChatScreenTest, ANameClickPicksThePlayerAndFillsTheInputOrOpensTheMenu) {
  Press("SohbetButonu");
  screen().oyuncularadonensohbetveri("hello", "bob", 12);
  // Only the newest line is in the text: the click lands on it.
  chat().chatItems = {chat().chatItems.back()};
  // The lines were replaced directly, so the shown text has to be rebuilt from them by hand.
  chat().contentText->text = chat().BuildContentString();
  // Makes sure the point really lies on the first link; otherwise the clicks below would prove
  // nothing.
  ASSERT_EQ(engine::FindIntersectingLink(*chat().contentText, FirstLine(), nullptr), 0);
  engine::GameObject& menu = *chat().contentText->GetComponent<ClickableText>()->AraMenu;
  struct Case {
    std::string typed;
    std::string after;
    bool menuOpens;
  };
  // An empty input gets the private prefix and no menu. Ordinary text is kept and the menu opens.
  // A private line to someone else is replaced whole, so "/99 hi" becomes "/12 " and the "hi" is
  // gone, and the menu opens as well.
  const Case cases[] = {
      {"", "/12 ", false},
      {"some words", "some words", true},
      {"/99 hi", "/12 ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The second case leaves the menu open, so it is closed before each click.
    menu.SetActive(false);
    chat().inputField->SetText(c.typed);
    game.Click(FirstLine());
    EXPECT_EQ(chat().inputField->text(), c.after);
    EXPECT_EQ(menu.activeSelf(), c.menuOpens);
    // The picked player comes from the link's id, whatever was typed, and the remembered line is
    // the visible text without tags.
    EXPECT_EQ(gm().Profilid, "12");
    EXPECT_EQ(gm().bakilanMesaj, "bob: hello");
    EXPECT_EQ(screen().bakilanMesajiGosterText->text, "bob: hello");
  }
}

TEST_F(ChatScreenTest, TheTypedTextTurnsGreenForAPrivateLineAndKeepsItsColourWhenEmptied) {
  Press("SohbetButonu");
  engine::InputField& input = *chat().inputField;
  // The component that draws the typed text sits on the input's first child.
  engine::Text& typed = *input.transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
  const engine::Color green{0, 1, 0, 1}, white{1, 1, 1, 1};
  input.SetText("/12 hi");
  EXPECT_EQ(typed.color, green);
  // Emptying comes straight after green, so a reset to white would show up here.
  input.SetText("");
  EXPECT_EQ(typed.color, green) << "an empty input keeps the colour";
  input.SetText("hi");
  EXPECT_EQ(typed.color, white);
}

TEST_F(ChatScreenTest, TheResizeHandleKeepsTheWindowWithinItsLimits) {
  Press("SohbetButonu");
  auto* handle = game.scene().Find("OyunIciCanvas/Chat/BoyutTutamaci");
  ASSERT_NE(handle, nullptr);
  ChatResize& resize = *handle->GetComponent<ChatResize>();
  engine::RectTransform& panel = *resize.chatPanel;
  const engine::Vector2 start = panel.sizeDelta();
  struct Case {
    engine::Vector2 drag;
    engine::Vector2 size;
  };
  // The first drag asks for 1000 by 200 and is held to 800 by 300. The second asks for far less
  // width and far more height and is held to 400 by 800. The third stays inside the limits, so the
  // size changes by exactly the drag.
  const Case cases[] = {
      {{1000 - start.x, 200 - start.y}, {800, 300}},
      {{-1000, 1000}, {400, 800}},
      {{100, 50}, {start.x + 100, start.y + 50}},
  };
  for (const Case& c : cases) {
    panel.SetSizeDelta(start);
    engine::PointerEventData data;
    data.position = {300, 300};
    // The press fixes the point the drag is measured from, so it has to come before OnDrag.
    resize.OnPointerDown(data);
    data.position = data.position + c.drag;
    resize.OnDrag(data);
    EXPECT_EQ(panel.sizeDelta(), c.size) << c.drag.x << ", " << c.drag.y;
    EXPECT_FLOAT_EQ(chat().emptyContentSize, c.size.y - chat().inputField->GetComponent<engine::RectTransform>()->rect().height)
        << "the chat's layout follows the new height";
  }
}

TEST_F(ChatScreenTest, ScrollButtonsAndTheWheelMoveTheGeneralView) {
  Press("SohbetButonu");
  engine::ScrollRect& view = *chat().chatView;
  chat().ScrollButtonUp();
  EXPECT_EQ(view.verticalNormalizedPosition(), 0) << "every line fits: nothing to scroll";
  // The number of lines that fit in the view at once. Adding lines up to four more than this
  // leaves four hidden.
  const int visible = chat().chanContentLinesCount;
  while (static_cast<int>(chat().chatItems.size()) < visible + 4) chat().AddMessageToChat("line");
  chat().ScrollButtonUp();
  // One press moves one line out of the four hidden ones, 1/4 = 0.25, counted up from 0 at the
  // newest line.
  EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.25f);
  chat().ScrollButtonDown();
  EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0);

  ClickableText& text = *chat().contentText->GetComponent<ClickableText>();
  engine::PointerEventData wheel;
  wheel.scrollDelta = {0, 1};
  text.OnScroll(wheel);
  EXPECT_FLOAT_EQ(text.scrollbar->value(), 0.1f);
  EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.1f) << "the bar scrolls the view";
  // One wheel step is 0.1, so 0.95 would pass the top and is held at 1; below, 0.05 would pass the
  // bottom and is held at 0.
  text.scrollbar->SetValue(0.95f);
  text.OnScroll(wheel);
  EXPECT_FLOAT_EQ(text.scrollbar->value(), 1);
  wheel.scrollDelta = {0, -1};
  text.scrollbar->SetValue(0.05f);
  text.OnScroll(wheel);
  EXPECT_FLOAT_EQ(text.scrollbar->value(), 0);
}

TEST_F(ChatScreenTest, DeathNoticesKickAndBanNoticeReachTheirViews) {
  screen().OyuncularaDonenOlumBildirimi("<color=red>bob</color> sank");
  // The death notices have a chat controller of their own, separate from the one behind the
  // general and fleet views.
  ChatController& feed = *screen().olumChat->GetComponent<ChatController>();
  ASSERT_FALSE(feed.chatItems.empty());
  EXPECT_EQ(feed.chatItems.back(), "<color=red>bob</color> sank");
  EXPECT_EQ(feed.olumcontentText->text, feed.BuildContentString());
  EXPECT_EQ(chat().chatItems.size(), 1u) << "the general view has only its start line";

  // A kick names a player by id, so each client must compare it with its own before it sets the
  // flag.
  screen().OyuncuChattenKickle(kOwnId + 1);
  EXPECT_FALSE(screen().oyuncuChatenKicklendimi) << "another player's kick";
  screen().OyuncuChattenKickle(kOwnId);
  EXPECT_TRUE(screen().oyuncuChatenKicklendimi);
  ChatOnSignIn(gm());
  EXPECT_FALSE(screen().oyuncuChatenKicklendimi) << "the next sign-in starts unkicked";

  // The reply is sent from the ship's server side and needs a few frames to reach the client.
  game.server().Reply<&ChatCalls::OyuncuBanMesajDondur>(*game.OnServer(*gm().MyShip), std::string("1500"));
  game.RunFrames(3);
  EXPECT_EQ(chat().chatItems.back(), gm().GelenZamaniGunSaatDakikaYap("1500"));
}

}  // namespace
}  // namespace game
