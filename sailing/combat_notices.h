#pragma once
// Combat notices: what the local player is told about fights. The attacker
// panel shows who shoots at the local ship; the server's kill replies become
// logbook lines; the kill effect plays on the sunk ship on every client; the
// fleet help call goes out from the hotbar and its answer starts a cooldown.
// Every amount arrives ready from the server: the client only formats it.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Image;
class Label;
class Scene;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class Player;

// Opens or refreshes the panel of the ship that attacks the local ship.
void BizeSaldildigindaAcilanPanel(GameManager& gm, int32_t gelenMaksCan, int32_t gelenCan, const std::string& gelenTag,
                                  const std::string& gelenAd, int32_t gelenGemiResmi,
                                  engine::Ref<engine::GameObject> bizeSaldiranKisi);

// What GameManager holds for the attacker panel and the kill effect.
class AttackerPanel : public engine::Component {
 public:
  // An attack whose health text is still shown this long after hides the panel.
  static constexpr float kHideAfter = 10;

  static AttackerPanel* Of(const GameManager& gm);

  // Hides the panel now when the attacker has no health left, else after the
  // wait if the health text is unchanged by then.
  void BizeSaldiranOyuncuObjesiniKapat(const std::string& gelenString, int32_t gelenCan);

  engine::Ref<engine::GameObject> bizeSaldiranKisiYanBilgiObje;
  engine::Ref<engine::Slider> bizeSaldiranKisiSlider;
  engine::Ref<engine::Text> bizeSaldiranKisiCan;
  engine::Ref<engine::Label> bizeSaldiranKisiAd;
  engine::Ref<engine::Image> bizeSaldiranKisiAvatar;
  // The last ship that attacked the local ship, for the assistant captain.
  engine::Ref<engine::GameObject> bizeSaldiranOyuncuGemi;
  engine::Template dusmanGemiOldurmeEfektPrefap;

 private:
  engine::Routine BizeSaldiranOyuncuObjesiniKapatZamanlayici(std::string gelenString);
};

// A feature component of every ship object: the kill replies, the kill
// effect broadcast and the help call.
class CombatNotices : public engine::Component {
 public:
  static constexpr float kKillEffectScale = 8;
  static constexpr float kKillEffectLife = 2;

  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void YardimCagrisiGonderSunucu();

  // Owner replies.
  void OdulDonusu(std::string yazilacak1, std::string yazilacak3, std::string yazilacak5, std::string yazilacak7,
                  std::string yazilacak9, int32_t admiralid);
  void OldurulenOyuncuSonOlayYazdir(std::string oyuncuadi, int32_t gelenSavasPuani, int32_t sayi);
  void YardimCagrisiVeriDonus(int32_t id);
  void SeyirDefterineOlayYazdir(int32_t yazilacakYazi);

  // Broadcast: the kill effect on a ship, on every client.
  void OdulDonusuLevelAtlamaEfekti(engine::Ref<engine::Transform> myShiptransform);

  // The server's reward step after a boss kill.
  void OdulVer(int32_t, int32_t, const std::string&, float, float, float) {}
};

// The logbook lines of a boss reward and of a player kill, in the scene's
// current language; empty for a reward kind or a case outside their tables.
std::string BossRewardLine(const engine::Scene& scene, const std::string& boss, const std::string& yazilacak3,
                           const std::string& yazilacak5, const std::string& yazilacak7, int32_t admiralid);
std::string PlayerKillLine(const engine::Scene& scene, const std::string& oyuncuadi, int32_t gelenSavasPuani,
                           int32_t sayi);

}  // namespace game
