/*
 * Sends the talent requests, checks their replies and runs the talent tree screen. TalentsScreen
 * asks through the local ship's SkillCalls, and the reply handlers pass the answers back to the
 * screen, which writes them into yeniYetenekTextler by slot. Opening a talent stores its id in
 * yeniyetenekid, and confirming sends that id. A completed purchase asks for the wallet and the
 * tree again, so the display follows the server's numbers.
 */
#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "ship/notice_reply.h"
#include "ship/skills.h"
#include "texts/screen_slots.h"

namespace game {
namespace {

// The effect text of talent id is at 594 + 3 * id, so talent 9 reads slot 621.
constexpr int kTalentEffect = 594;
constexpr int kUpgradeQuestion = 360;
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// The order is the index into yeniYetenekTextler and must match the order in which the scene fills
// that list.
enum Slot { kQuestion, kUnspent, kBought, kGold, kPearls, kCrystals, kResetText };

engine::Text* TextAt(const std::vector<engine::Ref<engine::Text>>& texts, int slot) {
  // Null for a slot past the end or an entry never set, so a scene with fewer texts loses only
  // those lines. A negative slot turns into a huge index and gives null too.
  return static_cast<std::size_t>(slot) < texts.size() ? texts[static_cast<std::size_t>(slot)].get() : nullptr;
}

void Write(engine::Text* text, const std::string& value, engine::Color color) {
  if (!text) return;
  text->text = value;
  text->color = color;
}

// A talent tree's levels: ten, each 0 to 5; anything else is malformed.
bool LevelsFit(const std::vector<int32_t>& levels) {
  // A longer list passes, and only its first ten levels are checked. The loops that read the list
  // later stop at ten as well.
  if (levels.size() < static_cast<std::size_t>(kTalents)) return false;
  for (int i = 0; i < kTalents; ++i) {
    if (levels[static_cast<std::size_t>(i)] < 0 || levels[static_cast<std::size_t>(i)] > kTalentMaxLevel) return false;
  }
  return true;
}

}  // namespace

void SkillCalls::YeniYetenekMenuGosterSQL() { SendOnShip<&SkillCalls::YeniYetenekMenuGosterSQL>(*this); }
void SkillCalls::YeniYetenekSatinAlmaArayuzSQL() { SendOnShip<&SkillCalls::YeniYetenekSatinAlmaArayuzSQL>(*this); }
void SkillCalls::YeniYetenekSatinAlSQL() { SendOnShip<&SkillCalls::YeniYetenekSatinAlSQL>(*this); }
void SkillCalls::YeniYetenekGelistirSQL(int32_t yetenekID) {
  SendOnShip<&SkillCalls::YeniYetenekGelistirSQL>(*this, yetenekID);
}
void SkillCalls::YeniYetenekSifirlamaArayuzGetirSQL() {
  SendOnShip<&SkillCalls::YeniYetenekSifirlamaArayuzGetirSQL>(*this);
}
void SkillCalls::YeniYetenekSifirlaSQL() { SendOnShip<&SkillCalls::YeniYetenekSifirlaSQL>(*this); }

void SkillCalls::YeniYetenekMenuGosterSQLVeriDonus(const std::vector<int32_t>& gelenYetenekSeviyeleri,
                                                   int32_t gelenyetenekpuani) {
  // Unlike the skill levels, a short list is refused as a whole: the unspent points are computed
  // from the sum of the levels, so a missing one would make them too high. The screen keeps what
  // it showed.
  if (!LevelsFit(gelenYetenekSeviyeleri)) {
    engine::Log::Warning("YeniYetenekMenuGosterSQLVeriDonus: " + std::to_string(gelenYetenekSeviyeleri.size()) +
                         " talent levels, not ten from 0 to 5; dropped");
    return;
  }
  if (TalentsScreen* screen = TalentsScreen::Of()) screen->YeniYetenekMenuDuzenle(gelenYetenekSeviyeleri, gelenyetenekpuani);
}
void SkillCalls::YeniYetenekSatinAlmaArayuzVeriDonus(int32_t gelenSeviye, int64_t gelenaltin, int64_t gelenElmas,
                                                     int32_t gelenkristal) {
  if (TalentsScreen* screen = TalentsScreen::Of()) {
    screen->YeniYetenekSatinAlmaArayuzDuzenle(gelenSeviye, gelenaltin, gelenElmas, gelenkristal);
  }
}
void SkillCalls::YeniYetenekSifirlamaArayuzGetirVeriDonus(int32_t sayi) {
  if (TalentsScreen* screen = TalentsScreen::Of()) screen->YeniYetenekSifirlaMenuDuzenle(sayi);
}
void SkillCalls::YeniYetenekSatinAlVeriDonus(int32_t sayi) {
  // The same steps as for a skill point: nothing more on a false result, otherwise ask for the
  // wallet and then for the tree with its new point.
  if (!ShowPurchaseNotice(*this, sayi, "YeniYetenekSatinAlVeriDonus")) return;
  AskWalletAgain();
  YeniYetenekMenuGosterSQL();
}

// Each level costs one point. With levels 5 and 3, the rest 0, and 12 points bought, 4 are unspent
// and the second text is "12 / 37". Ten talents of five levels would need 50 points, so 37 cannot
// fill the tree.
TalentTotals TalentPointTotals(const std::vector<int32_t>& levels, int32_t points) {
  // Summed in 64 bits, because this function does not check the levels itself and large ones could
  // overflow 32 bits.
  int64_t spent = 0;
  for (std::size_t i = 0; i < levels.size() && i < static_cast<std::size_t>(kTalents); ++i) spent += levels[i];
  return {static_cast<int32_t>(points - spent), std::to_string(points) + " / " + std::to_string(kTalentPoints)};
}

TalentsScreen* TalentsScreen::Of() {
  GameManager* gm = GameManager::gm.get();
  return gm ? gm->GetComponent<TalentsScreen>() : nullptr;
}

void TalentsScreen::YeniYetenekleriGoster() {
  if (SkillCalls* calls = LocalSkillCalls()) calls->YeniYetenekMenuGosterSQL();
}

void TalentsScreen::YeniYetenekMenuDuzenle(const std::vector<int32_t>& gelenYetenekSeviyeleri,
                                           int32_t gelenyetenekpuani) {
  // As on the skill screen, each widget list may be short or have unset entries. Level 3 shows "3"
  // and fills 0.6 of the picture; at level 5 the button stays hidden.
  for (std::size_t i = 0; i < gelenYetenekSeviyeleri.size() && i < static_cast<std::size_t>(kTalents); ++i) {
    const int32_t level = gelenYetenekSeviyeleri[i];
    engine::Button* button = i < YeniSkillTamamlamaButton.size() ? YeniSkillTamamlamaButton[i].get() : nullptr;
    if (button) button->gameObject().SetActive(false);
    if (i < YeniSkillTamamlamaYuzdeText.size() && YeniSkillTamamlamaYuzdeText[i]) {
      YeniSkillTamamlamaYuzdeText[i]->text = std::to_string(level);
    }
    if (i < YeniSkillTamamlamaYuzdeImage.size() && YeniSkillTamamlamaYuzdeImage[i]) {
      YeniSkillTamamlamaYuzdeImage[i]->SetFillAmount(static_cast<float>(level) / kTalentMaxLevel);
    }
    if (button) button->gameObject().SetActive(level != kTalentMaxLevel);
  }
  const TalentTotals totals = TalentPointTotals(gelenYetenekSeviyeleri, gelenyetenekpuani);
  if (engine::Text* text = TextAt(yeniYetenekTextler, kUnspent)) text->text = std::to_string(totals.unspent);
  if (engine::Text* text = TextAt(yeniYetenekTextler, kBought)) text->text = totals.bought;
}

void TalentsScreen::YeniYetenekSatinAlmaArayuzGetir() {
  if (SkillCalls* calls = LocalSkillCalls()) calls->YeniYetenekSatinAlmaArayuzSQL();
}

void TalentsScreen::YeniYetenekSatinAlmaArayuzDuzenle(int32_t gelenSeviye, int64_t gelenaltin, int64_t gelenElmas,
                                                      int32_t gelenkristal) {
  // The points bought so far are the index of the next point's price: 0 bought reads entry 0. A
  // negative count becomes a huge index here, which is harmless because priced tests the sign
  // first.
  const auto bought = static_cast<std::size_t>(gelenSeviye);
  // Valid counts are 0 to 36, and all three price lists must have the entry; one list that is too
  // short makes the point unpriced.
  const bool priced = gelenSeviye >= 0 && gelenSeviye < kTalentPoints && bought < yetenekPuanForAltin.size() &&
                      bought < yetenekPuanForElmas.size() && bought < yetenekPuanForKristal.size();
  if (!priced) {
    // With 37 points bought, MAX is the normal end and is not logged. A count within 0 to 36 gets
    // here only when the scene's price lists are too short, which is worth a warning.
    if (gelenSeviye >= 0 && gelenSeviye < kTalentPoints) {
      engine::Log::Warning("YeniYetenekSatinAlmaArayuzVeriDonus: no price for point " + std::to_string(gelenSeviye));
    }
    for (int slot : {kGold, kPearls, kCrystals}) Write(TextAt(yeniYetenekTextler, slot), "MAX", kGreen);
    return;
  }
  // Prices are widened to 64 bits to be compared with balances that may exceed 32 bits.
  const struct {
    int slot;
    int64_t owned;
    int64_t price;
  } lines[] = {{kGold, gelenaltin, yetenekPuanForAltin[bought]},
               {kPearls, gelenElmas, yetenekPuanForElmas[bought]},
               {kCrystals, gelenkristal, yetenekPuanForKristal[bought]}};
  for (const auto& line : lines) {
    Write(TextAt(yeniYetenekTextler, line.slot), Dotted(line.owned) + " / " + Dotted(line.price),
          line.owned >= line.price ? kGreen : kRed);
  }
}

void TalentsScreen::YeniYetenekSatinAl() {
  if (SkillCalls* calls = LocalSkillCalls()) calls->YeniYetenekSatinAlSQL();
}

void TalentsScreen::YeniYetenekGelistirmeArayuzGetir(int32_t id) {
  // Stored even when out of range, so that YeniYetenekleriGelistir refuses it and does not upgrade
  // the talent opened before. No request follows, because the question shows no price.
  yeniyetenekid = id;
  if (id < 0 || id >= kTalents) return;
  const engine::Scene& scene = gameObject().scene();
  if (engine::Text* text = TextAt(yeniYetenekTextler, kQuestion)) {
    text->text = "<color=lime>" + ReadText(scene, kTalentEffect + 3 * id) + "</color>\n" + ReadText(scene, kUpgradeQuestion);
  }
}

void TalentsScreen::YeniYetenekleriGelistir() {
  if (yeniyetenekid < 0 || yeniyetenekid >= kTalents) return;
  if (SkillCalls* calls = LocalSkillCalls()) calls->YeniYetenekGelistirSQL(yeniyetenekid);
}

void TalentsScreen::YeniYetenekSifirlamaArayuzGetir() {
  if (SkillCalls* calls = LocalSkillCalls()) calls->YeniYetenekSifirlamaArayuzGetirSQL();
}

void TalentsScreen::YeniYetenekSifirlaMenuDuzenle(int32_t gelenkristal) {
  // 100 crystals show green and 99 red. YeniYetenekSifirla does not repeat this comparison before
  // it sends the reset.
  Write(TextAt(yeniYetenekTextler, kResetText), Dotted(gelenkristal) + " / " + std::to_string(kResetCrystals),
        gelenkristal >= kResetCrystals ? kGreen : kRed);
}

void TalentsScreen::YeniYetenekSifirla() {
  if (SkillCalls* calls = LocalSkillCalls()) calls->YeniYetenekSifirlaSQL();
}

}  // namespace game
