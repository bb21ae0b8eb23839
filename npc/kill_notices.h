#pragma once
// The kill notices: the server's second route for crediting players with an
// NPC's reward, seven broadcasts of the game-wide controller that every
// client receives and acts on only for its own player id. A feature
// component on the GameManager object: the calls arrive on GameManager, the
// object's one networked component, as the server's copy has only that one.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "net/remote_calls.h"

namespace game {

class GameManager;

class NpcKillNotices : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls calls);
  NpcKillNotices() { net::RegisterCallsOnce<NpcKillNotices>(); }

  void StandartNpcKesildi(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3, std::string yazilacak5,
                          int32_t gelennpcid);
  void EventNpcKesildi(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak5, std::string yazilacak7,
                       int32_t deger1, int32_t deger2);
  void EventNpcYaratikBildiri(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3,
                              std::string yazilacak5, std::string yazilacak7);
  void XmasEventNpcYaratikBildiri(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3,
                                  std::string yazilacak5, int32_t gelenSayac);
  void RaidNpcKesildi(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3, std::string yazilacak5,
                      int32_t gelenSayac);
  void AnahtarParcasiNpcKesildi(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3,
                                std::string yazilacak5, int32_t kesenoyuncuid);
  void DragonNpcKesildi(int32_t oyuncuid, std::string yazilacak1, std::string yazilacak3, std::string yazilacak5,
                        int32_t kesenoyuncuid);
};

// An amount as the server sent it, and the TextId of its word.
using NpcRewardItems = std::vector<std::pair<std::string, int>>;

// What every route of a kill does on the local player's client: the reward
// line in the current language, one sink for the anti-macro check, the
// wallet request (and the hotbar amounts where asked), the quest side menu.
void NpcOdulunuYaz(GameManager& gm, std::string_view name, const NpcRewardItems& items, bool hotbar = false);
// The special maps' kill counter after the server's count before this kill.
void AmiralSayaciniYaz(GameManager& gm, int32_t gelenSayac);

}  // namespace game
