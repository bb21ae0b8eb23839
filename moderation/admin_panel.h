#pragma once
// Moderation and the admin panel: ban, kick and report from a chat line,
// the address ban and the coded actions of the admin box. The client only
// sends what was chosen; the server checks the sender's rights. GameManager's
// side sits on its object; the requests and their reply on the ship.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class GameManager;

class AdminPanel : public engine::Component {
 public:
  AdminPanel();
  static void RegisterCalls(net::RemoteCalls calls);

  // A ban-length button: its number of days.
  void OyuncuBanlaPanelAc(int BanSuresi);
  void OyuncuBanla();
  void OyuncuKickle();
  void MesajSikayetEt();
  void AdminOyuncuIPBanla();
  void AdminPanelYapilacaklar();

  // Broadcast: an administrator forces the anti-macro check on a player.
  void AdminTarafindanBotCeza(int32_t oyuncuid);

  int oyuncuBanSuresi = 0;
  engine::Ref<engine::Text> oyuncuBanlaText;
  // The admin box.
  engine::Ref<engine::InputField> banlanacakidTextMesh;
};

// The requests of moderation and the admin panel, on the local ship, and
// the server's answer to them.
class AdminPanelCalls : public engine::Component {
 public:
  AdminPanelCalls();
  static void RegisterCalls(net::RemoteCalls calls);

  void OyuncuBanla(int32_t banlanacakkisiid, std::string mesaj, int32_t banSuresi);
  void MesajSikayet(int32_t sikayetKisiID, std::string mesaj);
  void OyuncuKickle(int32_t kickKisiID, std::string mesaj);
  void AdminOyuncuIPBanlaSQL(std::string banlanacakkisiip);
  void AdminPanelYapilacaklarSQL(int32_t gelenKod);
  void AdminPanelYapilacaklarCokluSQL(int32_t gelenOyuncuID, int32_t gelenIslem, int32_t gelenMiktar);
  void AdminPanelYapilacaklarCokluStringSQL(int32_t gelenIslem, std::string deger);

  // Owner reply: the result of an admin action or a report.
  void AdminPanelDonenVeriSonucu(std::string yazdir);
};

}  // namespace game
