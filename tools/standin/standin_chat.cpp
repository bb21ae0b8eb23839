/*
 * Passes on the chat lines of signed-in ships: to everyone, to one player, to ships nearby, or to
 * a fleet. Each of these answers first finds the sender and the GameManager object and drops the
 * line if either is absent, if the sender is banned, or if the word check refuses it; what passes
 * goes out on the GameManager object. Fleet lines take a longer path: they are stored in the chat
 * state, members are sent only the fleet's id, and the texts are handed out when a client asks for
 * the history.
 */
#include "tools/standin/standin_chat.h"

#include <cmath>
#include <vector>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/strings.h"
#include "moderation/admin_panel.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "scene/builder.h"
#include "scene/core.h"
#include "social/chat_calls.h"
#include "social/chat_screen.h"
#include "tools/standin/standin_each_signed_in.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::ChatCalls;
using game::ChatScreen;
using game::Player;

constexpr std::string_view kOfflineAnswer = "Offline";

// A line the word check refuses is not passed on.
bool Refused(const ChatState& chat, const Player& from, const std::string& message) {
  // The check sees the line in upper case, so "badword" is looked up as "BADWORD", the way the
  // words in ChatState are written.
  const int verdict = game::YasakliKelimeVarmi(chat.words, engine::ToUpper(message, ""));
  if (verdict == 0) return false;
  engine::Log::Plain("chat line of " + from.oyuncuadi.get() + " refused by the word check (" +
                     std::to_string(verdict) + ")");
  return true;
}

// The private line's text after its "/id " prefix.
std::string WithoutPrefix(const std::string& message) {
  // "/1002 hello" has its blank at index 5 and becomes "hello"; a line without a leading slash, or
  // without a blank, comes back unchanged.
  const std::size_t blank = message.find(' ');
  return message.starts_with('/') && blank != std::string::npos ? message.substr(blank + 1) : message;
}

}  // namespace

void BuildServerGameManager(engine::Scene& scene) {
  game::SceneBuilder b(scene);
  // Manager() finds the object by this name, so the two must stay the same; without it chat lines
  // are dropped silently.
  engine::GameObject& manager = b.At("GameManager");
  b.Add<net::NetworkIdentity>(manager).SetSceneId(game::kGameManagerSceneId);
  b.Add<ServerGameManager>(manager);
}

ServerGameManager* StandinServer::Manager() const {
  engine::GameObject* object = server_->scene().Find("GameManager");
  return object ? object->GetComponent<ServerGameManager>() : nullptr;
}

void StandinServer::AnswerChat() {
  server_->Answer<&ChatCalls::SendMessageGlobal>([this](net::NetworkConnection&, ChatCalls& on,
                                                        const std::string& message, const std::string&) {
    Player* from = SignedInPlayer(on);
    ServerGameManager* manager = Manager();
    if (!from || !manager || ChatBanned(*from)) return;
    // A command ends here for every sender, ahead of the word check, and is not shown to anyone.
    if (message.starts_with("/MOD ") || message.starts_with("/mod ")) {
      engine::Log::Plain("moderation command of " + from->oyuncuadi.get() + " refused: not a moderator");
      return;
    }
    if (Refused(*chat_, *from, message)) return;
    // Name and id are taken from the sender's player on the server; the request's second string is
    // not used.
    server_->Broadcast<&ChatScreen::oyuncularadonensohbetveri>(*manager, message, from->oyuncuadi.get(),
                                                               from->oyuncununid.get());
  });
  server_->Answer<&ChatCalls::SendMessagePrivateChat>([this](net::NetworkConnection& sender, ChatCalls& on,
                                                             int32_t to, const std::string& message,
                                                             const std::string&) {
    Player* from = SignedInPlayer(on);
    ServerGameManager* manager = Manager();
    // The order matters: Refused reads the sender, so the null check comes first, and it writes to
    // the log, so a banned sender's line leaves no entry.
    if (!from || !manager || ChatBanned(*from) || Refused(*chat_, *from, message)) return;
    net::NetworkConnection* receiver = nullptr;
    EachSignedIn([&](net::NetworkConnection& c, Player& p) {
      if (p.oyuncununid.get() == to) receiver = &c;
    });
    // No signed-in ship has the wanted id; only the sender hears of it.
    if (!receiver) {
      server_->Reply<&game::AdminPanelCalls::AdminPanelDonenVeriSonucu>(*from, std::string(kOfflineAnswer));
      return;
    }
    const std::string shown = WithoutPrefix(message);
    // The sender gets the line too, with the same sender and receiver ids. Someone writing to
    // himself is both ends, and the break keeps him from getting it twice.
    for (net::NetworkConnection* c : {&sender, receiver}) {
      server_->server().SendBroadcastTo<&ChatScreen::OyuncularaDonenSohbetVeriOzel>(
          *c, *manager, shown, from->oyuncuadi.get(), from->oyuncununid.get(), to);
      if (receiver == &sender) break;
    }
  });
  server_->Answer<&ChatCalls::SendMessageLocal>([this](net::NetworkConnection&, ChatCalls& on,
                                                       const std::string& message, const std::string&) {
    Player* from = SignedInPlayer(on);
    ServerGameManager* manager = Manager();
    if (!from || !manager || ChatBanned(*from) || Refused(*chat_, *from, message)) return;
    const engine::Vector3 at = from->transform().position();
    EachSignedIn([&](net::NetworkConnection& c, Player& p) {
      const engine::Vector3 d = p.transform().position() - at;
      // Only ships on the sender's map count, and height is ignored. A ship 900 across and 1200 up
      // is exactly 1500 away and still gets the line; the sender, at distance 0, gets it as well.
      if (p.harita.get() != from->harita.get() || std::sqrt(d.x * d.x + d.y * d.y) > ChatState::kBubbleRange) return;
      server_->server().SendBroadcastTo<&ChatScreen::oyuncularadonenlocalsohbetveri>(
          c, *manager, message, engine::Ref<engine::GameObject>(&from->gameObject()));
    });
  });
  server_->Answer<&ChatCalls::SendMessageFilo>([this](net::NetworkConnection&, ChatCalls& on,
                                                      const std::string& message, const std::string&) {
    Player* from = SignedInPlayer(on);
    ServerGameManager* manager = Manager();
    // Read before the null check below, hence the fallback to 0, which also stands for a player in
    // no fleet.
    const int32_t fleet = from ? from->oyuncununklanid.get() : 0;
    if (!from || !manager || fleet == 0 || ChatBanned(*from) || Refused(*chat_, *from, message)) return;
    auto& lines = chat_->fleets[fleet];
    // Stored before the members are notified, so a client that asks for the history at once finds
    // the new line. The 31st line pushes the oldest one off the back.
    lines.push_front({from->oyuncuadi.get(), message});
    if (lines.size() > ChatState::kFleetHistory) lines.pop_back();
    EachSignedIn([&](net::NetworkConnection& c, Player& p) {
      if (p.oyuncununklanid.get() == fleet) {
        server_->server().SendBroadcastTo<&ChatScreen::OyuncularaDonenFiloSohbetVeri>(c, *manager, fleet);
      }
    });
  });
  server_->Answer<&ChatCalls::FiloSohbetiniYukle>([this](net::NetworkConnection&, ChatCalls& on) {
    Player* from = SignedInPlayer(on);
    if (!from || from->oyuncununklanid.get() == 0) return;
    // Two lists matched by index, newest line first; a fleet that has not chatted yet gets both
    // empty.
    std::vector<std::string> messages, names;
    for (const ChatState::Line& line : chat_->fleets[from->oyuncununklanid.get()]) {
      messages.push_back(line.message);
      names.push_back(line.name);
    }
    server_->Reply<&ChatCalls::FiloSohbetMesajDondur>(*from, messages, names);
  });
}

}  // namespace standin
