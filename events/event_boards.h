#pragma once
// The event, season and Divod-ori-Zuvur ranking boards. Each is one reply of
// the general ranking board's shape, drawn by the same board reader: the top
// 100 rows with dotted scores and the ids behind their profile buttons, and
// the three rows around the player with their pictures. The event board
// ranks players or fleets by its drop-down; the other two rank players.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"
#include "social/ranking_board.h"

namespace engine {
class Dropdown;
class GameObject;
class Label;
}  // namespace engine

namespace game {

class GameManager;

// A feature component of every ship object: the three boards' requests and
// replies.
class ShipEventBoards : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void EtkinlikSiralamaGetirSql(int32_t deger);
  void SezonSiralamaGetirSql();
  void SkullBonesSiralamaGetirSQL();

  // Owner replies.
  void EtkinlikSiralamanadonenveriTargetRpc(std::vector<std::string> gelenkolon1,
                                            std::vector<std::string> gelenkolon2, int32_t sira, int32_t kolonAdi,
                                            std::vector<std::string> digerikikolon1,
                                            std::vector<std::string> digerikikolon2, std::vector<int32_t> gelen3lu,
                                            std::vector<int32_t> gelenkolon3);
  void SezonSiralamanadonenveriTargetRpc(std::vector<std::string> gelenkolon1, std::vector<std::string> gelenkolon2,
                                         int32_t sira, std::vector<std::string> digerikikolon1,
                                         std::vector<std::string> digerikikolon2, std::vector<int32_t> gelen3lu,
                                         std::vector<int32_t> gelenkolon3);
  void SkullBonesSiralamanadonenveriTargetRpc(std::vector<std::string> gelenkolon1,
                                              std::vector<std::string> gelenkolon2, int32_t sira,
                                              std::vector<std::string> digerikikolon1,
                                              std::vector<std::string> digerikikolon2, std::vector<int32_t> gelen3lu,
                                              std::vector<int32_t> gelenkolon3);
};

// One board page: its 100 rows, the three rows around the player and the
// row numbers from the fourth row on.
struct EventBoardPage {
  BoardRowList rows;
  OwnRankBlock own;
  std::vector<engine::Ref<engine::Label>> listeNumara;
};

// The three boards' pages, on GameManager's object.
class EventBoards : public engine::Component {
 public:
  // The event board's kind of the fleet board; any other is a player board.
  static constexpr int32_t kFleetBoard = 1;
  static constexpr int32_t kPlayerBoard = 0;

  static EventBoards* Of(const GameManager& gm);

  // The event page's opener: back to the player board, which the
  // drop-down's change event asks for, or asked for at once when shown.
  void EtkinlikSiralamaSayfasiniDuzenle();
  void EtkinlikSiralamaGetir(int32_t deger);
  void SezonSiralamaGetir();
  void SkullBonesSiralamaGetir();

  // The replies' screen halves.
  void EtkinlikSiralamasiniGoster(const RankingBoard& board);
  void SezonSiralamasiniGoster(const RankingBoard& board);
  void SkullBonesSiralamasiniGoster(const RankingBoard& board);

  // The profile of the row whose profile button `butonid` is, on any of
  // the three boards.
  void SiralamaGetirProfil(const engine::GameObject* butonid);
  // The row numbers of the three lists, from their fourth row.
  void SiralamaNumaralariniGir();

  engine::Ref<engine::Dropdown> etkinlikSiralamaDropDown;
  EventBoardPage etkinlik;
  EventBoardPage sezon;
  EventBoardPage skullbones;
};

}  // namespace game
