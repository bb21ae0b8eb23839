/*
 * Sends moderation requests from the player's ship to the server and shows the server's text reply
 * on the client. Each request method hands its arguments unchanged to SendOnShip, naming itself as
 * the call to send. The reply handler compares the text with a few fixed words to choose the chat,
 * the logbook or both. Both outputs are reached through the global GameManager, so without one a
 * reply is dropped.
 */
#include "moderation/admin_panel.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "economy/chat_controller.h"
#include "engine/game_object.h"
#include "net/network_client.h"

namespace game {
namespace {

constexpr int kChatClosedText = 195;
constexpr int kPlayerOfflineText = 196;
constexpr int kReportReceivedText = 194;

// With no chat controller the line is dropped silently.
void AddChatLine(GameManager& gm, const std::string& line) {
  if (ChatController* chat = ChatOf(gm)) chat->AddMessageToChat(line);
}

// Without a localisation object the result is an empty string, and callers still print it.
std::string Look(const GameManager& gm, int textId) {
  return gm.DilSistemiObje ? gm.DilSistemiObje->ReadString(textId) : "";
}

}  // namespace

AdminPanelCalls::AdminPanelCalls() { net::RegisterCallsOnce<AdminPanelCalls>(); }

// The calls are registered under "Player", not under this class's name, so renaming the class or a
// method here must leave these strings alone.
void AdminPanelCalls::RegisterCalls(net::RemoteCalls calls) {
  calls.Request<&AdminPanelCalls::OyuncuBanla>("Player", "OyuncuBanla");
  calls.Request<&AdminPanelCalls::MesajSikayet>("Player", "MesajSikayet");
  calls.Request<&AdminPanelCalls::OyuncuKickle>("Player", "OyuncuKickle");
  calls.Request<&AdminPanelCalls::AdminOyuncuIPBanlaSQL>("Player", "AdminOyuncuIPBanlaSQL");
  calls.Request<&AdminPanelCalls::AdminPanelYapilacaklarSQL>("Player", "AdminPanelYapilacaklarSQL");
  calls.Request<&AdminPanelCalls::AdminPanelYapilacaklarCokluSQL>("Player", "AdminPanelYapilacaklarCokluSQL");
  calls.Request<&AdminPanelCalls::AdminPanelYapilacaklarCokluStringSQL>("Player",
                                                                         "AdminPanelYapilacaklarCokluStringSQL");
  calls.Reply<&AdminPanelCalls::AdminPanelDonenVeriSonucu>("Player", "AdminPanelDonenVeriSonucu");
}

// The template argument selects the registered request to send; it is not a recursive call. The
// requests below work the same way.
void AdminPanelCalls::OyuncuBanla(int32_t banlanacakkisiid, std::string mesaj, int32_t banSuresi) {
  SendOnShip<&AdminPanelCalls::OyuncuBanla>(*this, banlanacakkisiid, mesaj, banSuresi);
}

void AdminPanelCalls::MesajSikayet(int32_t sikayetKisiID, std::string mesaj) {
  SendOnShip<&AdminPanelCalls::MesajSikayet>(*this, sikayetKisiID, mesaj);
}

void AdminPanelCalls::OyuncuKickle(int32_t kickKisiID, std::string mesaj) {
  SendOnShip<&AdminPanelCalls::OyuncuKickle>(*this, kickKisiID, mesaj);
}

void AdminPanelCalls::AdminOyuncuIPBanlaSQL(std::string banlanacakkisiip) {
  SendOnShip<&AdminPanelCalls::AdminOyuncuIPBanlaSQL>(*this, banlanacakkisiip);
}

void AdminPanelCalls::AdminPanelYapilacaklarSQL(int32_t gelenKod) {
  SendOnShip<&AdminPanelCalls::AdminPanelYapilacaklarSQL>(*this, gelenKod);
}

void AdminPanelCalls::AdminPanelYapilacaklarCokluSQL(int32_t gelenOyuncuID, int32_t gelenIslem, int32_t gelenMiktar) {
  SendOnShip<&AdminPanelCalls::AdminPanelYapilacaklarCokluSQL>(*this, gelenOyuncuID, gelenIslem, gelenMiktar);
}

void AdminPanelCalls::AdminPanelYapilacaklarCokluStringSQL(int32_t gelenIslem, std::string deger) {
  SendOnShip<&AdminPanelCalls::AdminPanelYapilacaklarCokluStringSQL>(*this, gelenIslem, deger);
}

// The match is exact and case-sensitive: "CHAT" shows the localised closed text, while "chat"
// falls through to the last branch.
void AdminPanelCalls::AdminPanelDonenVeriSonucu(std::string yazdir) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  // The one answer that goes to both the logbook and the chat.
  if (yazdir == "CHAT") {
    std::string closed = Look(*gm, kChatClosedText);
    gm->SonOLayYazdir(closed);
    AddChatLine(*gm, closed);
  } else if (yazdir == "Offline") {
    AddChatLine(*gm, Look(*gm, kPlayerOfflineText));
  } else if (yazdir == "sikayet") {
    AddChatLine(*gm, "<color=yellow>" + Look(*gm, kReportReceivedText) + "</color>");
  } else {
    // Any other answer is ready-made text and goes to the logbook as received.
    gm->SonOLayYazdir(yazdir);
  }
}

}  // namespace game
