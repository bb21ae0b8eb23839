/*
 * Registers the remote calls of both skills and talents, and runs the skill screen. A click goes
 * from SkillsScreen through LocalSkillCalls to a request method, which sends it from the ship. The
 * reply arrives on SkillCalls, which finds the screen with SkillsScreen::Of and lets it redraw.
 * Upgrading takes two steps that share yetenekid: opening the question stores the id and asks for
 * the skill's level, and confirming sends the stored id.
 */
#include "ship/skills.h"

#include <limits>
#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "ship/notice_reply.h"
#include "texts/screen_slots.h"

namespace game {
namespace {

// Text slots: the effect text of skill id is at 364 + 3 * id, so skill 2 reads slot 370.
constexpr int kSkillEffect = 364;
constexpr int kUpgradeQuestion = 360;

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

// The talent methods registered here are defined in talents.cpp. The strings are the names used on
// the wire, so renaming a C++ method must leave its string as it is.
void SkillCalls::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&SkillCalls::YetenekMenuGosterSQL>("Player", "YetenekMenuGosterSQL");
  calls.Request<&SkillCalls::YetenekGelistirmeArayuzSQL>("Player", "YetenekGelistirmeArayuzSQL");
  calls.Request<&SkillCalls::YetenekGelistirSQL>("Player", "YetenekGelistirSQL");
  calls.Reply<&SkillCalls::YetenekMenuGosterSQLVeriDonus>("Player", "YetenekMenuGosterSQLVeriDonus");
  calls.Reply<&SkillCalls::YetenekGelistirmeArayuzVeriDonus>("Player", "YetenekGelistirmeArayuzVeriDonus");
  calls.Reply<&SkillCalls::YetenekPuaniSatinAlSQLVeriDonus>("Player", "YetenekPuaniSatinAlSQLVeriDonus");
  calls.Request<&SkillCalls::YeniYetenekMenuGosterSQL>("Player", "YeniYetenekMenuGosterSQL");
  calls.Request<&SkillCalls::YeniYetenekSatinAlmaArayuzSQL>("Player", "YeniYetenekSatinAlmaArayuzSQL");
  calls.Request<&SkillCalls::YeniYetenekSatinAlSQL>("Player", "YeniYetenekSatinAlSQL");
  calls.Request<&SkillCalls::YeniYetenekGelistirSQL>("Player", "YeniYetenekGelistirSQL");
  calls.Request<&SkillCalls::YeniYetenekSifirlamaArayuzGetirSQL>("Player", "YeniYetenekSifirlamaArayuzGetirSQL");
  calls.Request<&SkillCalls::YeniYetenekSifirlaSQL>("Player", "YeniYetenekSifirlaSQL");
  calls.Reply<&SkillCalls::YeniYetenekMenuGosterSQLVeriDonus>("Player", "YeniYetenekMenuGosterSQLVeriDonus");
  calls.Reply<&SkillCalls::YeniYetenekSatinAlmaArayuzVeriDonus>("Player", "YeniYetenekSatinAlmaArayuzVeriDonus");
  calls.Reply<&SkillCalls::YeniYetenekSifirlamaArayuzGetirVeriDonus>("Player",
                                                                      "YeniYetenekSifirlamaArayuzGetirVeriDonus");
  calls.Reply<&SkillCalls::YeniYetenekSatinAlVeriDonus>("Player", "YeniYetenekSatinAlVeriDonus");
}

void SkillCalls::YetenekMenuGosterSQL() { SendOnShip<&SkillCalls::YetenekMenuGosterSQL>(*this); }
void SkillCalls::YetenekGelistirmeArayuzSQL(int32_t gelenYetenekID) {
  SendOnShip<&SkillCalls::YetenekGelistirmeArayuzSQL>(*this, gelenYetenekID);
}
void SkillCalls::YetenekGelistirSQL(int32_t yetenekID) { SendOnShip<&SkillCalls::YetenekGelistirSQL>(*this, yetenekID); }

void SkillCalls::YetenekMenuGosterSQLVeriDonus(const std::vector<int32_t>& gelenYetenekSeviyeleri) {
  if (SkillsScreen* screen = SkillsScreen::Of()) screen->YetenekMenuDuzenle(gelenYetenekSeviyeleri);
}
void SkillCalls::YetenekGelistirmeArayuzVeriDonus(int32_t gelenSeviye) {
  if (SkillsScreen* screen = SkillsScreen::Of()) screen->YetenekGelistirmeArayuzDuzenle(gelenSeviye);
}
void SkillCalls::YetenekPuaniSatinAlSQLVeriDonus(int32_t sayi) {
  // A false result ends the handling here. Otherwise the purchase changed both balance and points,
  // so the wallet and the skill levels are requested again instead of being computed locally.
  if (!ShowPurchaseNotice(*this, sayi, "YetenekPuaniSatinAlSQLVeriDonus")) return;
  AskWalletAgain();
  YetenekMenuGosterSQL();
}

// Null while there is no game manager, no local ship or no SkillCalls on it. Callers test the
// result, so a click before the ship exists sends nothing.
SkillCalls* LocalSkillCalls() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  return ship ? ship->GetComponent<SkillCalls>() : nullptr;
}

SkillsScreen* SkillsScreen::Of() {
  GameManager* gm = GameManager::gm.get();
  return gm ? gm->GetComponent<SkillsScreen>() : nullptr;
}

void SkillsScreen::YetenekleriGoster() {
  if (SkillCalls* calls = LocalSkillCalls()) calls->YetenekMenuGosterSQL();
}

// A shorter reply fills the skills it covers; the rest keep their display.
void SkillsScreen::YetenekMenuDuzenle(const std::vector<int32_t>& gelenYetenekSeviyeleri) {
  // The three widget lists are checked one by one, so a list shorter than the skills, or an unset
  // entry, skips only that widget. Level 7 shows "7", fills 0.7 of the picture and shows the
  // button.
  for (std::size_t i = 0; i < gelenYetenekSeviyeleri.size() && i < static_cast<std::size_t>(kSkills); ++i) {
    const int32_t level = gelenYetenekSeviyeleri[i];
    if (i < skillTamamlamaButton.size()) ShowButton(skillTamamlamaButton[i], false);
    if (i < skillTamamlamaYuzdeText.size() && skillTamamlamaYuzdeText[i]) {
      skillTamamlamaYuzdeText[i]->text = std::to_string(level);
    }
    if (i < skillTamamlamaYuzdeImage.size() && skillTamamlamaYuzdeImage[i]) {
      // The cast keeps the fraction; dividing as integers would give 0 for each level below 10.
      skillTamamlamaYuzdeImage[i]->SetFillAmount(static_cast<float>(level) / kSkillMaxLevel);
    }
    // At level 10 the button stays hidden, since there is nothing left to upgrade.
    if (i < skillTamamlamaButton.size()) ShowButton(skillTamamlamaButton[i], level != kSkillMaxLevel);
  }
}

void SkillsScreen::YetenekGelistirmeArayuzGetir(int32_t id) {
  // Stored before the range check on purpose of order: after an id such as 15, YetenekleriGelistir
  // finds the bad id and sends nothing, instead of upgrading the skill opened earlier.
  yetenekid = id;
  if (id < 0 || id >= kSkills) return;
  const engine::Scene& scene = gameObject().scene();
  if (gelistirilecekYetenekText) {
    gelistirilecekYetenekText->text =
        "<color=lime>" + ReadText(scene, kSkillEffect + 3 * id) + "</color>\n" + ReadText(scene, kUpgradeQuestion);
  }
  if (SkillCalls* calls = LocalSkillCalls()) calls->YetenekGelistirmeArayuzSQL(id);
}

void SkillsScreen::YetenekGelistirmeArayuzDuzenle(int32_t gelenSeviye) {
  // A level no skill reaches would overflow the 32-bit price.
  const int64_t price = 25000 * (static_cast<int64_t>(gelenSeviye) + 1);
  // The price is worked out in 64 bits first. Level 85,898 still fits with 2,147,475,000, while
  // 85,899 gives 2,147,500,000 and is dropped. Only after this check may SkillPrice multiply in 32
  // bits. The old price text stays when a level is dropped.
  if (gelenSeviye < 0 || price > std::numeric_limits<int32_t>::max()) {
    engine::Log::Warning("YetenekGelistirmeArayuzVeriDonus: skill level " + std::to_string(gelenSeviye) + " dropped");
    return;
  }
  if (gelistirilecekYetenekUcretText) gelistirilecekYetenekUcretText->text = Dotted(SkillPrice(gelenSeviye));
}

void SkillsScreen::YetenekleriGelistir() {
  // yetenekid starts at -1, so confirming before a skill was opened sends nothing.
  if (yetenekid < 0 || yetenekid >= kSkills) return;
  if (SkillCalls* calls = LocalSkillCalls()) calls->YetenekGelistirSQL(yetenekid);
}

}  // namespace game
