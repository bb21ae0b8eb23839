/*
 * Runs two reward ladders over one request and reply cycle. Opening a ladder shows its page and
 * sends a request from the local ship; the reply goes back to the screen, which sets the claimed
 * marks. A claim follows the same route, and its reply writes a logbook line and asks for the
 * ladder again, so marks change only from a reply. The elite bars are filled from the local ship's
 * points on opening, while the war bars wait for the points in the reply. Missing objects are
 * skipped along the way.
 */
#include "ship/rank_rewards.h"

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/logbook.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"

namespace game {
namespace {

// Keys handed to ReadText. The elite text is searched for "(100)" and "(50)", the war text for
// "(100)" alone; a text without them is logged as it stands.
constexpr int kReceived = 266, kEliteReward = 267, kWarReward = 270;

std::string Dotted(int64_t value) { return GelenSayiyiNoktaliYapDondur(engine::ToText(value)); }

std::string ReplaceFirst(std::string text, std::string_view from, const std::string& to) {
  if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since an empty one matches at every position and
// the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Null while the manager, the local ship or the component is absent; callers then send nothing.
RankRewardCalls* LocalCalls() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  return ship ? ship->GetComponent<RankRewardCalls>() : nullptr;
}

void AskWallet() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (auto* requests = ship ? ship->GetComponent<SignInRequests>() : nullptr) requests->AltinVeElmasimiziGuncelleSQL();
}

// The logbook is looked up on the caller's own object, and the line is dropped if there is none.
void WriteLog(const engine::Component& on, const std::string& line) {
  if (auto* logbook = on.GetComponent<Logbook>()) logbook->SonOLayYazdir(line);
}

}  // namespace

// The wire names are plain strings, so renaming a method leaves its wire name as it was. Both ends
// have to register the same spelling.
void RankRewardCalls::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&RankRewardCalls::ElitPuanOdulMenuGetirSQL>("Player", "ElitPuanOdulMenuGetirSQL");
  calls.Request<&RankRewardCalls::OyuncuyaElitPuanAtlamaOduluVerSQL>("Player", "OyuncuyaElitPuanAtlamaOduluVerSQL");
  calls.Request<&RankRewardCalls::SavasPuanOdulMenuGetirSQL>("Player", "SavasPuanOdulMenuGetirSQL");
  calls.Request<&RankRewardCalls::OyuncuyaSavasPuaniLevelAtlamaOduluVer>("Player",
                                                                         "OyuncuyaSavasPuaniLevelAtlamaOduluVer");
  calls.Reply<&RankRewardCalls::ElitPuanOdulMenuGetirGeriDonus>("Player", "ElitPuanOdulMenuGetirGeriDonus");
  calls.Reply<&RankRewardCalls::ElitPuanAtlaOdulGeriDonus>("Player", "ElitPuanAtlaOdulGeriDonus");
  calls.Reply<&RankRewardCalls::SavasPuanOdulMenuGetirGeriDonus>("Player", "SavasPuanOdulMenuGetirGeriDonus");
  calls.Reply<&RankRewardCalls::SavalPuaniLevelAtlaOdulGeriDonus>("Player", "SavalPuaniLevelAtlaOdulGeriDonus");
}

// Each request method passes itself as the template argument, so calling it sends that call
// instead of doing the work here.
void RankRewardCalls::ElitPuanOdulMenuGetirSQL() { SendOnShip<&RankRewardCalls::ElitPuanOdulMenuGetirSQL>(*this); }
void RankRewardCalls::OyuncuyaElitPuanAtlamaOduluVerSQL(int32_t level) {
  SendOnShip<&RankRewardCalls::OyuncuyaElitPuanAtlamaOduluVerSQL>(*this, level);
}
void RankRewardCalls::SavasPuanOdulMenuGetirSQL() { SendOnShip<&RankRewardCalls::SavasPuanOdulMenuGetirSQL>(*this); }
void RankRewardCalls::OyuncuyaSavasPuaniLevelAtlamaOduluVer(int32_t level) {
  SendOnShip<&RankRewardCalls::OyuncuyaSavasPuaniLevelAtlamaOduluVer>(*this, level);
}

// Replies hold no state of their own: they pass their numbers to the one screen, and are ignored
// when it does not exist.
void RankRewardCalls::ElitPuanOdulMenuGetirGeriDonus(int32_t levelOdulAlma) {
  if (auto* screen = RankRewardsScreen::Of()) screen->ElitPuanOdulMenuDuzenle(levelOdulAlma);
}
void RankRewardCalls::ElitPuanAtlaOdulGeriDonus(int32_t odul1) {
  if (auto* screen = RankRewardsScreen::Of()) screen->ElitPuanAtlaOdulMenuDuzenle(odul1);
}
void RankRewardCalls::SavasPuanOdulMenuGetirGeriDonus(int32_t levelOdulAlma, int32_t gelenSavasPuani) {
  if (auto* screen = RankRewardsScreen::Of()) screen->SavasPuanOdulMenuDuzenle(levelOdulAlma, gelenSavasPuani);
}
void RankRewardCalls::SavalPuaniLevelAtlaOdulGeriDonus(int32_t odul1) {
  if (auto* screen = RankRewardsScreen::Of()) screen->SavasPuaniAtlaOdulMenuDuzenle(odul1);
}

std::string LadderCaption(int64_t points, int64_t threshold) {
  // With 1500000 points, a threshold of 2000000 gives "1.500.000 / 2.000.000" and one of 1000000
  // gives "1.000.000 / 1.000.000".
  return Dotted(threshold > points ? points : threshold) + " / " + Dotted(threshold);
}

RankRewardsScreen* RankRewardsScreen::Of() {
  GameManager* gm = GameManager::gm.get();
  return gm ? gm->GetComponent<RankRewardsScreen>() : nullptr;
}

void RankRewardsScreen::Bars(const std::vector<engine::Ref<engine::Slider>>& bars,
                             const std::vector<engine::Ref<engine::Text>>& captions,
                             const std::vector<int64_t>& thresholds, int64_t points) {
  // Entry 0 of the table is never read, so n bars need n + 1 entries; bars beyond the table keep
  // their old state. With entries 0, 100, 200 and 150 points, bar 0 shows 100 of 100 and bar 1
  // shows 150 of 200.
  for (std::size_t k = 0; k < bars.size() && k + 1 < thresholds.size(); ++k) {
    const int64_t threshold = thresholds[k + 1];
    const bool reached = threshold <= points;
    if (engine::Slider* bar = bars[k].get()) {
      // The range is set before the value, so the value is applied against this threshold and not
      // the previous one.
      bar->SetMaxValue(static_cast<float>(threshold));
      bar->SetValue(static_cast<float>(reached ? threshold : points));
    }
    if (k < captions.size() && captions[k]) captions[k]->text = LadderCaption(points, threshold);
  }
}

bool RankRewardsScreen::Marks(const std::vector<engine::Ref<engine::GameObject>>& marks, int32_t claimed) {
  // The sign is tested first because a negative count cast to size_t would become huge. A count
  // equal to the number of marks is valid and means every level is claimed.
  if (claimed < 0 || static_cast<std::size_t>(claimed) > marks.size()) {
    engine::Log::Warning("Reward ladder: " + std::to_string(claimed) + " claimed levels of " +
                         std::to_string(marks.size()) + "; dropped");
    return false;
  }
  // Set both ways, so another account in the same run sees its own marks.
  for (std::size_t k = 0; k < marks.size(); ++k) {
    // A null mark is skipped but still uses up its index, so the later marks keep their levels.
    if (marks[k]) marks[k]->SetActive(static_cast<int32_t>(k) < claimed);
  }
  return true;
}

void RankRewardsScreen::ElitPuanOdulleriSayafasiniAc() {
  if (giftsElitPointObje) giftsElitPointObje->SetActive(true);
  for (auto* page : {giftsBattlePointObje.get(), giftsBattlePointObje2.get(), giftsBattlePointObje3.get()}) {
    if (page) page->SetActive(false);
  }
  if (RankRewardCalls* calls = LocalCalls()) calls->ElitPuanOdulMenuGetirSQL();
  GameManager* gm = GameManager::gm.get();
  const Player* ship = gm ? gm->MyShip.get() : nullptr;
  // Without a ship the bars are drawn for 0 points. This is the only place that fills the elite
  // bars, so points gained while the page is open show at the next opening.
  Bars(giftsElitSlider, giftsElitSliderText, Gemielitpuanlar, ship ? ship->oyuncuelitpuan : 0);
}

// The result can be ignored here because the elite reply carries no points and no bar depends on
// it.
void RankRewardsScreen::ElitPuanOdulMenuDuzenle(int32_t levelOdulAlma) { Marks(giftsTamamlananElitObjeler, levelOdulAlma); }

void RankRewardsScreen::ElitPuanAtlamaOdulAl(int32_t id) {
  // Only the request goes out; the mark appears after the claim's reply has fetched the ladder
  // again.
  if (RankRewardCalls* calls = LocalCalls()) calls->OyuncuyaElitPuanAtlamaOduluVerSQL(id);
}

void RankRewardsScreen::ElitPuanAtlaOdulMenuDuzenle(int32_t k) {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (auto* requests = ship ? ship->GetComponent<SignInRequests>() : nullptr) requests->HotbarVerileriniCekSQL();
  AskWallet();
  const engine::Scene& scene = gameObject().scene();
  // Widened before the multiplication, so the amounts are not computed in 32 bits.
  const int64_t level = k;
  // For level 3 each "(100)" becomes 65.000 (5000 * 3 + 50000) and the first "(50)" becomes
  // 130.000 (10000 * 3 + 100000).
  std::string reward = ReplaceAll(ReadText(scene, kEliteReward), "(100)", Dotted(5000 * level + 50000));
  reward = ReplaceFirst(reward, "(50)", Dotted(10000 * level + 100000));
  WriteLog(*this, ReadText(scene, kReceived) + " " + reward);
  if (RankRewardCalls* calls = LocalCalls()) calls->ElitPuanOdulMenuGetirSQL();
}

void RankRewardsScreen::SavasPuaniLevelAtlamaGoster() {
  if (giftsElitPointObje) giftsElitPointObje->SetActive(false);
  if (giftsBattlePointObje) giftsBattlePointObje->SetActive(true);
  if (giftsBattlePointObje2) giftsBattlePointObje2->SetActive(false);
  if (giftsBattlePointObje3) giftsBattlePointObje3->SetActive(false);
  // The war bars keep their previous values until the reply arrives.
  if (RankRewardCalls* calls = LocalCalls()) calls->SavasPuanOdulMenuGetirSQL();
}

void RankRewardsScreen::SavasPuanOdulMenuDuzenle(int32_t levelOdulAlma, int32_t gelenSavasPuani) {
  // Marks and points come from one reply, so a rejected count also leaves the bars untouched.
  if (!Marks(giftsTamamlananSavasObjeler, levelOdulAlma)) return;
  Bars(giftsSavasSlider, giftsSavasSliderText, savasPuanlari, gelenSavasPuani);
}

void RankRewardsScreen::SavasPuaniLevelAtlamaOdulAl(int32_t id) {
  if (RankRewardCalls* calls = LocalCalls()) calls->OyuncuyaSavasPuaniLevelAtlamaOduluVer(id);
}

void RankRewardsScreen::SavasPuaniAtlaOdulMenuDuzenle(int32_t k) {
  AskWallet();
  const engine::Scene& scene = gameObject().scene();
  WriteLog(*this, ReadText(scene, kReceived) + " " +
                      ReplaceAll(ReadText(scene, kWarReward), "(100)", Dotted(5000 * static_cast<int64_t>(k) + 5000)));
  if (RankRewardCalls* calls = LocalCalls()) calls->SavasPuanOdulMenuGetirSQL();
}

}  // namespace game
