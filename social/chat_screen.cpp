/*
 * Receives the server's chat broadcasts, decides whether this client shows them, and drives the
 * chat window's buttons and notification dots. General and private lines pass the blacklist and
 * then go to the chat controller; local lines become bubbles at the sender's ship. A fleet
 * broadcast carries no text and only makes the ship request the history again. The dots depend on
 * which window and view are active when a line arrives, and opening or viewing a chat clears them.
 */
#include "social/chat_screen.h"

#include <algorithm>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/rich_text.h"
#include "engine/scene.h"
#include "engine/strings.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "sailing/damage_texts.h"
#include "social/chat_calls.h"
#include "social/chat_controller.h"

namespace game {
namespace {

// Chat rules and the auction's last minutes: an empty name with one of these
// TextIds as its message shows that text in yellow.
constexpr std::string_view kServerLineTexts[] = {"239", "240", "241", "242", "453"};

// Looks at the object's own switch, not its parents', and treats a missing object as hidden.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// A line of a player: the name and the message as typed, the whole line a
// link to the sender, whose id the client writes itself.
std::string PlayerLine(const std::string& name, const std::string& message, int32_t senderId) {
  return engine::LinkTag(engine::ToText(senderId), engine::EscapeRichText(name) + ": " + engine::EscapeRichText(message));
}

}  // namespace

ChatScreen::ChatScreen() { net::RegisterCallsOnce<ChatScreen>(); }

// These calls are registered under "GameManager", the object this screen shares, rather than under
// the screen's own class name.
void ChatScreen::RegisterCalls(net::RemoteCalls calls) {
  calls.Broadcast<&ChatScreen::oyuncularadonensohbetveri>("GameManager", "oyuncularadonensohbetveri");
  calls.Broadcast<&ChatScreen::OyuncularaDonenSohbetVeriOzel>("GameManager", "OyuncularaDonenSohbetVeriOzel");
  calls.Broadcast<&ChatScreen::oyuncularadonenlocalsohbetveri>("GameManager", "oyuncularadonenlocalsohbetveri");
  calls.Broadcast<&ChatScreen::OyuncularaDonenFiloSohbetVeri>("GameManager", "OyuncularaDonenFiloSohbetVeri");
  calls.Broadcast<&ChatScreen::OyuncularaDonenOlumBildirimi>("GameManager", "OyuncularaDonenOlumBildirimi");
  calls.Broadcast<&ChatScreen::OyuncuChattenKickle>("GameManager", "OyuncuChattenKickle");
  calls.Broadcast<&ChatScreen::DuyuruYazdir>("GameManager", "DuyuruYazdir");
}

ChatScreen* ChatScreen::Of(const GameManager& gm) { return gm.GetComponent<ChatScreen>(); }

GameManager* ChatScreen::gm() const { return GetComponent<GameManager>(); }

Player* ChatScreen::MyShip() const {
  GameManager* g = gm();
  return g ? g->MyShip.get() : nullptr;
}

// Searches GameManager's copy of the list; without a GameManager nobody counts as blacklisted.
bool ChatScreen::Blacklisted(int32_t id) const {
  GameManager* g = gm();
  return g && std::find(g->karaListediOyuncular.begin(), g->karaListediOyuncular.end(), id) !=
                  g->karaListediOyuncular.end();
}

bool ChatScreen::FleetViewShowing() const { return Shown(filoChatViewBilgisayar); }

void ChatScreen::AddChatLine(const std::string& line) {
  GameManager* g = gm();
  if (ChatController* chat = g ? ChatOf(*g) : nullptr) chat->AddMessageToChat(line);
}

// With the window closed, both the overall dot and the general chat's dot light up. With the
// window open on the fleet view only the general dot does, and with the general view open none is
// needed.
void ChatScreen::SetDotsAfterLine() {
  if (!Shown(chatBilgisayar)) {
    Show(mesajBildirimiGenel, true);
    Show(mesajBildirimiGlobalBilgisayar, true);
  } else if (FleetViewShowing()) {
    Show(mesajBildirimiGlobalBilgisayar, true);
  }
}

void ChatScreen::oyuncularadonensohbetveri(std::string message, std::string kullaniciadi, int32_t gelenKullaniciID) {
  // Returns before the dots are touched, so a hidden line leaves no sign that it came.
  if (Blacklisted(gelenKullaniciID)) return;
  if (!kullaniciadi.empty()) {
    AddChatLine(PlayerLine(kullaniciadi, message, gelenKullaniciID));
  } else if (std::ranges::find(kServerLineTexts, message) != std::end(kServerLineTexts)) {
    // The parse result is used without a test because message has just matched one of the numeric
    // strings in the table.
    AddChatLine("<color=yellow>" + ReadText(scene(), *engine::ParseInt(message)) + "</color>");
  } else {
    AddChatLine(message);
  }
  SetDotsAfterLine();
}

// Either end of the conversation being blacklisted hides the line, so both ids are checked.
void ChatScreen::OyuncularaDonenSohbetVeriOzel(std::string message, std::string kullaniciadi,
                                               int32_t gelenKullaniciID, int32_t gelenKullaniciID2) {
  if (Blacklisted(gelenKullaniciID) || Blacklisted(gelenKullaniciID2)) return;
  const Player* ship = MyShip();
  // Only the sender and the receiver read a private line, whoever else the
  // server may have sent it to.
  if (!ship || (ship->oyuncununid.get() != gelenKullaniciID && ship->oyuncununid.get() != gelenKullaniciID2)) return;
  // Without a sender name the line is plain escaped text with no link to a profile.
  AddChatLine(kullaniciadi.empty() ? engine::EscapeRichText(message)
                                   : PlayerLine(kullaniciadi, message, gelenKullaniciID));
  SetDotsAfterLine();
}

// The message arrives with the sender's ship instead of an id, so the blacklist check reads the id
// from the Player on that ship. If the ship is absent here, neither the check nor the bubble takes
// place.
void ChatScreen::oyuncularadonenlocalsohbetveri(std::string message, engine::Ref<engine::GameObject> gemi) {
  GameManager* g = gm();
  if (!g) return;
  if (!g->karaListediOyuncular.empty() && gemi) {
    const Player* sender = gemi->GetComponent<Player>();
    if (sender && Blacklisted(sender->oyuncununid.get())) return;
  }
  if (g->gemiSohbetAcikmiMod && gemi) {
    // Lower-casing follows the device's language, since the rules differ; Turkish, for example,
    // turns "I" into a dotless letter.
    ChatTextYarat(*gemi, engine::ToLower(message, engine::SystemInfo::Current().language));
  }
}

// Ships of other fleets stop at the first test. For members the history is requested even while
// the window is closed, so the fleet view is filled before it is opened.
void ChatScreen::OyuncularaDonenFiloSohbetVeri(int32_t Filoid) {
  Player* ship = MyShip();
  if (!ship || Filoid != ship->oyuncununklanid.get()) return;
  if (auto* calls = ship->GetComponent<ChatCalls>()) calls->FiloSohbetiniYukle();
  if (!Shown(chatBilgisayar)) {
    Show(mesajBildirimiGenel, true);
    Show(mesajBildirimiFiloBilgisayar, true);
  } else if (!FleetViewShowing()) {
    // The window is open on the general view, so the fleet dot alone is enough.
    Show(mesajBildirimiFiloBilgisayar, true);
  }
}

// The death feed has its own controller on olumChat, separate from the one that AddChatLine
// reaches.
void ChatScreen::OyuncularaDonenOlumBildirimi(std::string message) {
  if (auto* feed = olumChat ? olumChat->GetComponent<ChatController>() : nullptr) feed->AddMessageToOlumChat(message);
}

// The broadcast reaches other players too, so the id picks out the one it is meant for. The flag
// is only set here, not cleared.
void ChatScreen::OyuncuChattenKickle(int32_t id) {
  const Player* ship = MyShip();
  if (ship && ship->oyuncununid.get() == id) oyuncuChatenKicklendimi = true;
}

// Opening clears the overall dot and the dot of the view now showing. The other view's dot stays
// lit, as its lines are still unread. Closing leaves the dots alone.
void ChatScreen::SohbetiAcKapa() {
  if (!chatBilgisayar) return;
  chatBilgisayar->SetActive(!chatBilgisayar->activeSelf());
  if (!chatBilgisayar->activeSelf()) return;
  Show(FleetViewShowing() ? mesajBildirimiFiloBilgisayar : mesajBildirimiGlobalBilgisayar, false);
  Show(mesajBildirimiGenel, false);
}

// Asks for the history and clears the fleet and overall dots at once, without waiting for the
// reply.
void ChatScreen::FiloSohbetiIlkVeriCek() {
  Player* ship = MyShip();
  if (auto* calls = ship ? ship->GetComponent<ChatCalls>() : nullptr) calls->FiloSohbetiniYukle();
  Show(mesajBildirimiFiloBilgisayar, false);
  Show(mesajBildirimiGenel, false);
}

void ChatScreen::GlobalSohbetVerilerineBakildi() {
  Show(mesajBildirimiGlobalBilgisayar, false);
  Show(mesajBildirimiGenel, false);
}

// Colours the typed text green while it starts with "/", the form of a private message, and white
// otherwise. The text is read from the input field on the label's parent; an empty field leaves
// the colour as it was.
void ChatScreen::ChatOzelMesajAktiflestir(engine::Label* chatinputtext) {
  if (!chatinputtext) return;
  engine::Transform* parent = chatinputtext->transform().parent();
  const auto* input = parent ? parent->gameObject().GetComponent<engine::InputField>() : nullptr;
  if (!input || input->text().empty()) return;
  chatinputtext->color = input->text().starts_with('/') ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1};
}

void ChatScreen::ProfilIdyeDegerAta(const std::string& gelenprofilid) {
  GameManager* g = gm();
  if (!g) return;
  g->Profilid = gelenprofilid;
  if (bakilanMesajiGosterText) bakilanMesajiGosterText->text = engine::EscapeRichText(g->bakilanMesaj);
  ChatController* chat = ChatOf(*g);
  if (!chat || !chat->inputField) return;
  const std::string& typed = chat->inputField->text();
  // Picking a player prepares a private message: id 42 gives "/42 ". Only an empty input or one
  // already starting with "/" is replaced, so a normal message being typed is not lost.
  if (typed.empty() || typed.starts_with('/')) chat->inputField->SetText("/" + gelenprofilid + " ");
}

void ChatScreen::ChatTextYarat(engine::GameObject& gemi, const std::string& hasartext) {
  // The bubble stays where the ship was; its floating text shows the line
  // and takes the bubble away after its time.
  engine::GameObject* bubble = scene().Instantiate(sohbetBalonu, gemi.transform().position());
  // Without a bubble or its text component the line is dropped. The text is escaped here because
  // the caller passes it on as typed.
  if (auto* text = bubble ? bubble->GetComponent<DamageTextSayilar>() : nullptr) {
    text->hasartext.Set(engine::EscapeRichText(hasartext));
  }
}

// Does nothing if GameManager's object has no chat screen.
void ChatOnSignIn(GameManager& gm) {
  if (ChatScreen* screen = ChatScreen::Of(gm)) screen->SignedIn();
}

}  // namespace game
