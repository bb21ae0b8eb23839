/*
 * Turns the server's kill broadcasts into what the credited player's client shows and asks for.
 * Each handler first compares the credited id with the local ship's, then pairs its amounts with
 * words and hands them to NpcOdulunuYaz, which writes the line and triggers the follow-up
 * requests. The Christmas and raid handlers then update the kill counter as well. Nothing is
 * stored between calls: the game manager, ship and language are looked up anew for each notice.
 */
#include "npc/kill_notices.h"

#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "engine/ui_graphics.h"
#include "events/daily_quests.h"
#include "moderation/anti_macro.h"
#include "npc/npc_controller.h"
#include "npc/npc_kind.h"
#include "npc/npc_scene_data.h"

namespace game {
namespace {

// TextId of the phrase that opens the reward line, read from the same table as the item words.
constexpr int kRewardHead = 200;

// The local ship when the notice names it; a notice for another player, or
// one before the ship exists, is no business of this client.
Player* Credited(int32_t oyuncuid) {
  // A ship is returned only when gm is set, which is what lets the handlers dereference
  // GameManager::gm straight after this check.
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  return ship && ship->oyuncununid.get() == oyuncuid ? ship : nullptr;
}

// The second amount is the killer's own: every other credited player sees none.
std::string KillersShare(int32_t oyuncuid, int32_t kesenoyuncuid, std::string amount) {
  // With amount "5", credited player 77 and killer 78, player 77 reads "0"; when both ids are 77
  // it reads "5".
  return oyuncuid == kesenoyuncuid ? amount : "0";
}

}  // namespace

// Does not check whom the reward belongs to, so a caller must have settled that first. The amounts
// are only printed; no balance is changed from them here.
void NpcOdulunuYaz(GameManager& gm, std::string_view name, const NpcRewardItems& items, bool hotbar) {
  const DilSistemi* dil = gm.DilSistemiObje.get();
  std::vector<std::pair<std::string, std::string>> words;
  // Without a language object the words and the opening are empty, but the line is still written
  // with its amounts.
  for (const auto& [amount, word] : items) words.emplace_back(amount, dil ? dil->ReadString(word) : std::string());
  gm.SonOLayYazdir(NpcRewardLine(dil ? dil->ReadString(kRewardHead) : std::string(), name, words));
  if (Player* ship = gm.MyShip.get()) {
    // One sink per call, however many items the reward holds, so a kill must reach this function
    // just once.
    if (auto* check = ship->GetComponent<AntiMacro>()) check->NpcBatirmaSayisiDegerAta(1);
    if (auto* requests = ship->GetComponent<SignInRequests>()) {
      // The wallet is asked for anew, not raised by the printed amounts, which are plain text
      // here.
      requests->AltinVeElmasimiziGuncelleSQL();
      if (hotbar) requests->HotbarVerileriniCekSQL();
    }
  }
  // Outside the ship check, so the quest menu is checked even when there is no ship.
  KenarMenuGunlukGorevlerAcikmiKontrol(gm);
}

// A count of 0 shows "1 / 200" and 199 shows "200 / 200". Without the scene data or its text field
// nothing is written.
void AmiralSayaciniYaz(GameManager& gm, int32_t gelenSayac) {
  NpcSceneData* data = NpcSceneData::Of(gm);
  // Widened, so that the last count adds one safely.
  if (data && data->AmiralSayacText) data->AmiralSayacText->text = std::to_string(int64_t{gelenSayac} + 1) + " / 200";
}

// Binds each handler to a class name and a method name given as strings. Renaming a handler in C++
// leaves its string as it was, and the sender has to use the same pair.
void NpcKillNotices::RegisterCalls(net::RemoteCalls calls) {
  calls.Broadcast<&NpcKillNotices::StandartNpcKesildi>("GameManager", "StandartNpcKesildi");
  calls.Broadcast<&NpcKillNotices::EventNpcKesildi>("GameManager", "EventNpcKesildi");
  calls.Broadcast<&NpcKillNotices::EventNpcYaratikBildiri>("GameManager", "EventNpcYaratikBildiri");
  calls.Broadcast<&NpcKillNotices::XmasEventNpcYaratikBildiri>("GameManager", "XmasEventNpcYaratikBildiri");
  calls.Broadcast<&NpcKillNotices::RaidNpcKesildi>("GameManager", "RaidNpcKesildi");
  calls.Broadcast<&NpcKillNotices::AnahtarParcasiNpcKesildi>("GameManager", "AnahtarParcasiNpcKesildi");
  calls.Broadcast<&NpcKillNotices::DragonNpcKesildi>("GameManager", "DragonNpcKesildi");
}

void NpcKillNotices::StandartNpcKesildi(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3,
                                        std::string yazilacak5, int32_t gelennpcid) {
  if (!Credited(oyuncuid)) return;
  // The NPC's kind picks only the word; the amount is printed as sent. Kind 6 reads as pearls,
  // kind 19 as gold.
  const int second = RewardsPearls(gelennpcid) ? kPearlWord : kGoldWord;
  NpcOdulunuYaz(*GameManager::gm, yazilacak1, {{yazilacak3, kExperienceWord}, {yazilacak5, second}});
}

// deger2 is a TextId; the text table's own look-up refuses one outside it
// with a warning and an empty word.
void NpcKillNotices::EventNpcKesildi(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak5,
                                     std::string yazilacak7, int32_t deger1, int32_t deger2) {
  if (!Credited(oyuncuid)) return;
  // The third item arrives as a number and is turned into text to fit the list: 3 with TextId 199
  // prints as 3 pearls. The final true makes this the one notice that also asks for the hotbar
  // amounts.
  NpcOdulunuYaz(*GameManager::gm, yazilacak1,
                {{yazilacak5, kExperienceWord}, {yazilacak7, kBronzeWord}, {std::to_string(deger1), deger2}}, true);
}

void NpcKillNotices::EventNpcYaratikBildiri(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3,
                                            std::string yazilacak5, std::string yazilacak7) {
  if (!Credited(oyuncuid)) return;
  NpcOdulunuYaz(*GameManager::gm, yazilacak1,
                {{yazilacak3, kExperienceWord}, {yazilacak5, kPearlWord}, {yazilacak7, kBronzeWord}});
}

void NpcKillNotices::XmasEventNpcYaratikBildiri(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3,
                                                std::string yazilacak5, int32_t gelenSayac) {
  if (!Credited(oyuncuid)) return;
  NpcOdulunuYaz(*GameManager::gm, yazilacak1, {{yazilacak3, kExperienceWord}, {yazilacak5, kPearlWord}});
  // The counter comes after the reward line and is reached only for the credited player, so
  // notices for others leave it as it stands.
  AmiralSayaciniYaz(*GameManager::gm, gelenSayac);
}

void NpcKillNotices::RaidNpcKesildi(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3,
                                    std::string yazilacak5, int32_t gelenSayac) {
  if (!Credited(oyuncuid)) return;
  NpcOdulunuYaz(*GameManager::gm, yazilacak1, {{yazilacak3, kExperienceWord}, {yazilacak5, kPearlWord}});
  AmiralSayaciniYaz(*GameManager::gm, gelenSayac);
}

void NpcKillNotices::AnahtarParcasiNpcKesildi(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3,
                                              std::string yazilacak5, int32_t kesenoyuncuid) {
  if (!Credited(oyuncuid)) return;
  // Every credited player sees the full experience; only the key piece depends on who fired the
  // last shot.
  NpcOdulunuYaz(*GameManager::gm, yazilacak1,
                {{yazilacak3, kExperienceWord}, {KillersShare(oyuncuid, kesenoyuncuid, yazilacak5), kKeyPieceWord}});
}

void NpcKillNotices::DragonNpcKesildi(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3,
                                      std::string yazilacak5, int32_t kesenoyuncuid) {
  if (!Credited(oyuncuid)) return;
  // The first amount is pearls here, not experience, and is shown in full to each credited player;
  // the crystals are the killer's.
  NpcOdulunuYaz(*GameManager::gm, yazilacak1,
                {{yazilacak3, kPearlWord}, {KillersShare(oyuncuid, kesenoyuncuid, yazilacak5), kCrystalWord}});
}

}  // namespace game
