#pragma once
// The rankings screen, on GameManager's object: ten boards of the top 100
// rows with the own-rank block, and further pages of 100 rows. The
// Experience Point board puts a rank icon before each name. The profile
// buttons of the rows stand for the rows' ids; on the fleet boards they
// hide.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "social/ranking_board.h"

namespace engine {
class Dropdown;
class GameObject;
class Label;
}  // namespace engine

namespace game {

class GameManager;

class RankingScreen : public engine::Component {
 public:
  static constexpr int32_t kExperienceBoard = 0;
  static constexpr int32_t kFleetSinkBoard = 3;
  static constexpr int32_t kFleetExperienceBoard = 9;

  static RankingScreen* Of(const GameManager& gm);

  void SiralamaSayfasiniDuzenle();
  void SiralamaGetir(int32_t deger);
  void SiralamaGetirBaskaLig(int32_t hangiSayfa);
  // The profile of the row whose profile button `butonid` is.
  void SiralamaGetirProfil(const engine::GameObject* butonid);

  // The replies' screen halves.
  void SiralamasiniGoster(const RankingBoard& board);
  void SiralamaGosterAltUst(const std::vector<std::string>& kolon1, const std::vector<std::string>& kolon2,
                            const std::vector<int32_t>& gelenID);

  // The row numbers of the top-100 list, from its fourth row.
  void SiralamaNumaralariniGir();
  void SiralamaNumaralariniGir100DenSonra(int32_t newValue);

  int32_t hangiLigteyizLocal = 1;
  int32_t hangiSayfadayiz = 1;

  engine::Ref<engine::Dropdown> siralamaDropDown;
  engine::Ref<engine::GameObject> siralamailk100Obje;
  engine::Ref<engine::GameObject> siralama100densonraObje;
  // The top-100 list and the further page's list: rows, profile buttons
  // and the ids they stand for.
  BoardRowList ilk100;
  BoardRowList sonraki100;
  std::vector<engine::Ref<engine::Label>> siralamaListeNumara;
  std::vector<engine::Ref<engine::Label>> siralamaListeNumara100denSonrasi;
  OwnRankBlock siralamaDiger;
  // The fleet pictures of the fleet boards' own-rank block, by a fleet's
  // picture number.
  std::vector<engine::Sprite> filoResimleri;
};

// The rank icon's sprite number, as text, of a rank on the Experience
// Point board.
std::string TecrubeSiralamayaGoreRutbeIcon(int64_t gelenDeger);
// The rank icon and the name after it.
std::string RankIconName(int64_t rank, const std::string& name);

// GameManager's creation writes the ranking lists' row numbers.
void SiralamaNumaralariniGir(GameManager& gm);

}  // namespace game
