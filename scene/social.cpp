/*
 * Builds the chat's objects on the game canvas and connects their events to a ChatController,
 * which is called for typing, sending and scrolling, and to a ChatScreen, which is called for the
 * opener and the tabs. BuildChatScene puts the ChatScreen on the GameManager's object, builds the
 * window, the death feed, the opener and the banner, and at the end passes the window's menu on to
 * BuildSocialScreens. The builders store pointers to what they make in controller and screen
 * fields. Handlers run after the build is over, so they hold engine::Ref handles and test a
 * component's handle before calling it.
 */
#include "scene/social.h"

#include <array>
#include <string>
#include <utility>

#include "core/game_manager.h"
#include "engine/renderers.h"
#include "engine/ui_canvas.h"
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
#include "social/social_calls.h"
#include "scene/combat.h"
#include "scene/settings_parts.h"
#include "scene/social_screens.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// The chat's scene values.
struct ChatValues {
  int maxInputLength = 120;
  int maxMessagesCount = 60;
  int deathFeedMessagesCount = 20;
  float fontSize = 18;
  float deathFeedFontSize = 14;
  // The view size and the resize handle's position are computed from this, so they follow a change
  // here. The tabs, the input row and the scroll buttons have fixed positions and must be moved by
  // hand.
  Vector2 window{500, 400};
  Vector2 windowAt{-640, -260};
  Vector2 deathFeed{360, 160};
  Vector2 deathFeedAt{760, -400};
  // The reserved codes of camera modes 0, 1 and 2.
  std::array<const char*, 3> cameraCodes{"90210", "90211", "90212"};
};
constexpr ChatValues kChat;

template <class F>
engine::Button& Button(SceneBuilder& b, std::string_view path, GameObject& parent, Vector2 at, Vector2 size, F press) {
  engine::Button& button = b.Placed(b.Ui<engine::Button>(path, parent), at, size);
  b.Add<engine::Image>(button.gameObject());
  // The callable is taken by value and moved into the listener, so what it captured lives on after
  // the builder returns. Capture handles or values in it, not references to a builder's local
  // variables.
  button.onClick.AddPersistentListener(std::move(press));
  return button;
}

// A dot that says new lines came while the view was not looked at.
GameObject& Dot(SceneBuilder& b, GameObject& on) {
  // The same name serves under three different buttons, since each dot is named relative to its
  // own parent. It starts hidden, and the callers store the returned object's address in a
  // ChatScreen field.
  auto& dot = Decor(b.Placed(b.Ui<engine::Image>("Bildirim", on), {0, 0}, {12, 12}));
  return b.Inactive(dot.gameObject());
}

// The parts of one built view, as plain pointers that own nothing. MakeView sets all four before
// it returns, and callers copy what they need into their controller and screen.
struct View {
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  engine::RichText* text = nullptr;
  engine::Scrollbar* bar = nullptr;
};

// A scroll view whose content grows down from the view's top, with its text
// filling the content.
View MakeView(SceneBuilder& b, std::string_view path, GameObject& parent, Vector2 at, Vector2 size, float fontSize) {
  View v;
  engine::RectTransform& area = b.Placed(b.Ui<engine::RectTransform>(path, parent), at, size);
  b.Add<engine::Image>(area.gameObject());
  v.scroll = &b.Add<engine::ScrollRect>(area.gameObject());
  v.scroll->viewport = &area;
  v.content = &b.Ui<engine::RectTransform>("Icerik", area.gameObject());
  // Both anchors and the pivot sit at the top centre, so a greater height extends the content
  // downwards while its top edge stays put.
  v.content->SetAnchorMin({0.5f, 1});
  v.content->SetAnchorMax({0.5f, 1});
  v.content->SetPivot({0.5f, 1});
  // With coinciding anchors the size delta is the size itself. A view 480 wide gets content 460
  // wide, which leaves 10 on each side, and the scrollbar, 10 wide at x = 480 / 2 - 5 = 235, takes
  // the right margin.
  v.content->SetSizeDelta({size.x - 20, size.y});
  v.scroll->content = v.content;
  v.text = &b.Ui<engine::RichText>("Metin", v.content->gameObject());
  // A click on a line picks its player.
  v.text->raycastTarget = true;
  v.text->fontSize = fontSize;
  engine::RectTransform& text = *v.text->rectTransform();
  text.SetAnchorMin({0, 0});
  text.SetAnchorMax({1, 1});
  // These anchors span the parent, so here the size delta is the difference from the parent's
  // size. Zero makes the text follow every resize of the content.
  text.SetSizeDelta({0, 0});
  v.bar = &b.Placed(b.Ui<engine::Scrollbar>("Kaydirma", area.gameObject()), {size.x / 2 - 5, 0}, {10, size.y});
  v.scroll->SetVerticalScrollbar(v.bar);
  // This goes on the text's own object because BuildChatWindow finds it there again with
  // GetComponent to give it the menu. The death feed's one is given no menu.
  auto& click = b.Add<ClickableText>(v.text->gameObject());
  click.scrollbar = v.bar;
  return v;
}

void BuildChatWindow(SceneBuilder& b, GameManager& gm, ChatScreen& screen, GameObject& chat) {
  auto& controller = b.Add<ChatController>(chat);
  gm.Chat = &chat;
  screen.chatBilgisayar = &chat;
  engine::Ref<ChatController> c(&controller);
  engine::Ref<ChatScreen> s(&screen);
  // Dereferenced without a test, so the caller must have given the chat object its RectTransform,
  // as BuildChatScene does just before the call.
  engine::RectTransform& panel = *chat.GetComponent<engine::RectTransform>();
  b.Add<engine::Image>(chat);
  controller.maxInputLength = kChat.maxInputLength;
  controller.maxMessagesCount = kChat.maxMessagesCount;
  controller.contentTextGeneratorSettings = {kChat.fontSize, 1, 0};

  // 480 by 290 for the 500 by 400 window. Both views take this size at the same position, so they
  // cover each other and only one is meant to be active at a time.
  const Vector2 viewSize{kChat.window.x - 20, kChat.window.y - 110};
  const View general = MakeView(b, "GenelSohbet", chat, {0, 25}, viewSize, kChat.fontSize);
  controller.chatView = general.scroll;
  controller.contentTransform = general.content;
  controller.contentText = general.text;
  const View fleet = MakeView(b, "FiloSohbet", chat, {0, 25}, viewSize, kChat.fontSize);
  controller.Filochatview = fleet.scroll;
  controller.FilocontentTransform = fleet.content;
  controller.FilocontentText = fleet.text;
  // The general view is the one shown at first; the tab handlers below swap the two.
  screen.filoChatViewBilgisayar = &b.Inactive(fleet.scroll->gameObject());

  engine::InputField& input = b.Placed(b.Ui<engine::InputField>("SohbetGiris", chat), {-60, -180}, {360, 30});
  b.Add<engine::Image>(input.gameObject());
  controller.inputField = &input;
  engine::Text& typed = b.Ui<engine::Text>("Metin", input.gameObject());
  engine::Ref<engine::Text> typedRef(&typed);
  input.onSelect.AddPersistentListener([c](const std::string&) {
    if (c) c->InputFieldSelect();
  });
  input.onDeselect.AddPersistentListener([c](const std::string&) {
    if (c) c->InputFieldDeselect();
  });
  // The string the event passes is ignored. The screen gets the label object instead, through a
  // handle because the label is a separate object from the screen.
  input.onValueChanged.AddPersistentListener([s, typedRef](const std::string&) {
    if (s) s->ChatOzelMesajAktiflestir(typedRef.get());
  });
  Button(b, "SohbetGonder", chat, {160, -180}, {70, 30}, [c] {
    if (!c) return;
    c->InputDeactivate();
    c->GlobalMesaJyolla();
  });
  Button(b, "SohbetBalonGonder", chat, {220, -180}, {40, 30}, [c] {
    if (c) c->LocalMesajYolla();
  });
  Button(b, "SohbetYukari", chat, {235, 120}, {20, 20}, [c] {
    if (c) c->ScrollButtonUp();
  });
  Button(b, "SohbetAsagi", chat, {235, -70}, {20, 20}, [c] {
    if (c) c->ScrollButtonDown();
  });

  engine::Ref<GameObject> generalView(&general.scroll->gameObject());
  engine::Ref<GameObject> fleetView(&fleet.scroll->gameObject());
  // Hides the other view before showing its own and calls the screen last, when the views have
  // already been switched. Pressing the tab of the view on show leaves the views as they are but
  // still calls the screen. The fleet tab keeps the same order.
  auto& generalTab = Button(b, "GenelSekme", chat, {-180, 180}, {120, 30}, [s, generalView, fleetView] {
    if (fleetView) fleetView->SetActive(false);
    if (generalView) generalView->SetActive(true);
    if (s) s->GlobalSohbetVerilerineBakildi();
  });
  auto& fleetTab = Button(b, "FiloSekme", chat, {-50, 180}, {120, 30}, [s, generalView, fleetView] {
    if (generalView) generalView->SetActive(false);
    if (fleetView) fleetView->SetActive(true);
    if (s) s->FiloSohbetiIlkVeriCek();
  });
  screen.mesajBildirimiGlobalBilgisayar = &Dot(b, generalTab.gameObject());
  screen.mesajBildirimiFiloBilgisayar = &Dot(b, fleetTab.gameObject());

  // At {240, 190} for the 500 by 400 window: half the window less half the handle, which puts the
  // handle's outer edges on the panel's corner when positions are measured between centres.
  auto& handle = b.Placed(b.Ui<engine::Image>("BoyutTutamaci", chat), {kChat.window.x / 2 - 10, kChat.window.y / 2 - 10},
                          {20, 20});
  b.Add<ChatResize>(handle.gameObject()).chatPanel = &panel;

  // The menu a picked line opens: the picked message and the moderation
  // buttons the moderation feature adds.
  GameObject& menu = b.Inactive(b.Placed(b.Ui<engine::RectTransform>("Moderasyon", chat), {330, 0}, {160, 300}).gameObject());
  screen.bakilanMesajiGosterText = &b.Placed(b.Ui<engine::Text>("Mesaj", menu), {0, 130}, {150, 40});
  // Both views share one menu and one message label, whichever view the picked line came from.
  for (ClickableText* click : {general.text->GetComponent<ClickableText>(), fleet.text->GetComponent<ClickableText>()}) {
    click->AraMenu = &menu;
  }
}

void BuildDeathFeed(SceneBuilder& b, ChatScreen& screen, GameObject& game) {
  GameObject& feed = b.At("OlumChat", game);
  engine::RectTransform& rect = b.Ui<engine::RectTransform>("OlumChat", game);
  b.Placed(rect, kChat.deathFeedAt, kChat.deathFeed);
  // A second ChatController, separate from the window's. Only its message limit and its olum
  // fields are filled here; the general, fleet and input fields belong to the window's controller.
  auto& controller = b.Add<ChatController>(feed);
  controller.maxMessagesCount = kChat.deathFeedMessagesCount;
  controller.olumcontentTextGeneratorSettings = {kChat.deathFeedFontSize, 1, 0};
  const View death = MakeView(b, "Gorunum", feed, {0, 0}, {kChat.deathFeed.x, kChat.deathFeed.y - 10},
                              kChat.deathFeedFontSize);
  controller.olumchatView = death.scroll;
  controller.olumcontentTransform = death.content;
  controller.olumcontentText = death.text;
  screen.olumChat = &feed;
}

}  // namespace

// Works on the ship alone and needs neither the canvas nor a SceneBuilder, so it is called apart
// from BuildChatScene.
void AddChatToShip(engine::GameObject& ship) {
  ship.AddComponent<ChatCalls>();
  ship.AddComponent<SocialCalls>();
}

// The order matters: the screen component comes first because both builders write into it, and the
// window comes before the social screens because they add buttons to the menu made inside it.
void BuildChatScene(SceneBuilder& b, GameManager& gm, engine::GameObject& game) {
  ChatScreen& screen = b.Add<ChatScreen>(gm.gameObject());
  engine::Ref<ChatScreen> s(&screen);
  // The bound is the screen's own array, so that array must not be longer than the list of codes
  // in ChatValues.
  for (std::size_t i = 0; i < screen.kameraKodlari.size(); ++i) screen.kameraKodlari[i] = kChat.cameraCodes[i];
  // Taken from the scene's templates during the build, so the networked text template has to be
  // registered before this runs.
  screen.sohbetBalonu = b.scene().templates().Get(kNetworkedTextTemplate);

  GameObject& chat = b.At("Chat", game);
  b.Placed(b.Ui<engine::RectTransform>("Chat", game), kChat.windowAt, kChat.window);
  BuildChatWindow(b, gm, screen, chat);
  BuildDeathFeed(b, screen, game);

  // Placed relative to the window's starting position, here at {-900, -420}, so moving windowAt
  // moves the button as well.
  auto& open = Button(b, "SohbetButonu", game, {kChat.windowAt.x - 260, kChat.windowAt.y - 160}, {60, 60}, [s] {
    if (s) s->SohbetiAcKapa();
  });
  screen.mesajBildirimiGenel = &Dot(b, open.gameObject());

  GameObject& banner = b.Inactive(b.Placed(b.Ui<engine::RectTransform>("Duyuru", game), {0, 400}, {900, 50}).gameObject());
  screen.DuyuruText = &b.Placed(b.Ui<engine::Text>("Text", banner), {0, 0}, {880, 40});
  // The profile and blacklist screens come with the chat, whose picked line
  // opens them too.
  BuildSocialScreens(b, gm, game, b.At("Moderasyon", chat));
}

}  // namespace game
