#pragma once
// The elite-point and war-point reward ladders of the gifts screen: one bar
// per level toward its threshold, a mark on every claimed level and the
// claim with its logbook line. The requests and replies sit on every ship
// object under the wire class "Player"; the screen is a feature component
// of GameManager's object.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class RankRewardCalls : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  void ElitPuanOdulMenuGetirSQL();
  void OyuncuyaElitPuanAtlamaOduluVerSQL(int32_t level);
  void SavasPuanOdulMenuGetirSQL();
  void OyuncuyaSavasPuaniLevelAtlamaOduluVer(int32_t level);

  void ElitPuanOdulMenuGetirGeriDonus(int32_t levelOdulAlma);
  void ElitPuanAtlaOdulGeriDonus(int32_t odul1);
  void SavasPuanOdulMenuGetirGeriDonus(int32_t levelOdulAlma, int32_t gelenSavasPuani);
  void SavalPuaniLevelAtlaOdulGeriDonus(int32_t odul1);
};

// A bar's caption: the points toward the threshold, or the threshold twice
// once reached. Whole numbers throughout.
std::string LadderCaption(int64_t points, int64_t threshold);

class RankRewardsScreen : public engine::Component {
 public:
  static RankRewardsScreen* Of();

  void ElitPuanOdulleriSayafasiniAc();
  void ElitPuanOdulMenuDuzenle(int32_t levelOdulAlma);
  void ElitPuanAtlamaOdulAl(int32_t id);
  void ElitPuanAtlaOdulMenuDuzenle(int32_t odul1);
  void SavasPuaniLevelAtlamaGoster();
  void SavasPuanOdulMenuDuzenle(int32_t levelOdulAlma, int32_t gelenSavasPuani);
  void SavasPuaniLevelAtlamaOdulAl(int32_t id);
  void SavasPuaniAtlaOdulMenuDuzenle(int32_t odul1);

  // Bar k reads entry k + 1 of each table.
  std::vector<int64_t> Gemielitpuanlar;
  std::vector<int64_t> savasPuanlari;
  engine::Ref<engine::GameObject> giftsElitPointObje;
  engine::Ref<engine::GameObject> giftsBattlePointObje, giftsBattlePointObje2, giftsBattlePointObje3;
  std::vector<engine::Ref<engine::Slider>> giftsElitSlider, giftsSavasSlider;
  std::vector<engine::Ref<engine::Text>> giftsElitSliderText, giftsSavasSliderText;
  std::vector<engine::Ref<engine::GameObject>> giftsTamamlananElitObjeler, giftsTamamlananSavasObjeler;

 private:
  void Bars(const std::vector<engine::Ref<engine::Slider>>& bars, const std::vector<engine::Ref<engine::Text>>& captions,
            const std::vector<int64_t>& thresholds, int64_t points);
  // Claimed levels marked, the rest unmarked; false for a count outside the marks.
  bool Marks(const std::vector<engine::Ref<engine::GameObject>>& marks, int32_t claimed);
};

}  // namespace game
