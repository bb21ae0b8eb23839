/*
 * Carries the shipyard's requests to the server and brings the replies back to the screens. A
 * screen finds the local ship's ShipyardCalls and sends through it; the reply arrives on a
 * ShipyardCalls, which checks the data, stores what belongs to the ship and hands the rest to a
 * screen on GameManager's object. Ownership and the ship in use change here only on a reply.
 * Replies that merely confirm a change ask for the full state again, so the screens are filled
 * through one path.
 */
#include "ship/shipyard.h"

#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "ship/levels.h"
#include "ship/ship_models.h"

namespace game {
namespace {

constexpr engine::Color kChoosable{0.5529412f, 0.5529412f, 0.5529412f, 1};
constexpr engine::Color kInUse{0, 1, 0, 1};
constexpr int kWouldYouLikeToBuy = 171;
constexpr int kGoldShip = 155;
constexpr int kEliteShip = 154;
constexpr int kBuyPlaces = 4;
constexpr float kHealthAgain = 0.5f;

// A code of 0 or below has every flag; no server sends one.
bool CodeFits(int32_t code, const char* reply) {
  // Replies test this before they store or show anything, so a dropped one leaves the ship and the
  // screens as they were.
  if (code >= 1) return true;
  engine::Log::Warning(std::string(reply) + ": ownership code " + std::to_string(code) + " dropped");
  return false;
}

}  // namespace

// Invoke looks the method up by this name, so the delayed run in GemiSeviyesiniDegistirVeriDonus
// depends on it.
ShipyardCalls::ShipyardCalls() { RegisterInvokable("CaniGecGuncelle", &ShipyardCalls::CaniGecGuncelle); }

// The strings are the names on the wire, separate from the C++ names: renaming a method must leave
// its string alone.
void ShipyardCalls::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipyardCalls::TersaneAcSQL>("Player", "TersaneAcSQL");
  calls.Request<&ShipyardCalls::TersaneSatinAlSQL>("Player", "TersaneSatinAlSQL");
  calls.Request<&ShipyardCalls::EnvanterTersaneAcSQL>("Player", "EnvanterTersaneAcSQL");
  calls.Request<&ShipyardCalls::GemiSeviyesiniDegistirSQL>("Player", "GemiSeviyesiniDegistirSQL");
  calls.Request<&ShipyardCalls::EnvanterGorunumAcSQL>("Player", "EnvanterGorunumAcSQL");
  calls.Request<&ShipyardCalls::GemiGorunumDegistirSQL>("Player", "GemiGorunumDegistirSQL");
  calls.Reply<&ShipyardCalls::TersaneAcVeriDonus>("Player", "TersaneAcVeriDonus");
  calls.Reply<&ShipyardCalls::TersaneSatinAlVeriDonus>("Player", "TersaneSatinAlVeriDonus");
  calls.Reply<&ShipyardCalls::EnvanterTersaneAcVeriSonucu>("Player", "EnvanterTersaneAcVeriSonucu");
  calls.Reply<&ShipyardCalls::GemiSeviyesiniDegistirVeriDonus>("Player", "GemiSeviyesiniDegistirVeriDonus");
  calls.Reply<&ShipyardCalls::EnvanterGorunumAcVeriSonucu>("Player", "EnvanterGorunumAcVeriSonucu");
  calls.Reply<&ShipyardCalls::GemiGorunumDegistirVeriDonus>("Player", "GemiGorunumDegistirVeriDonus");
}

void ShipyardCalls::TersaneAcSQL() { SendOnShip<&ShipyardCalls::TersaneAcSQL>(*this); }
void ShipyardCalls::TersaneSatinAlSQL(int32_t id) { SendOnShip<&ShipyardCalls::TersaneSatinAlSQL>(*this, id); }
void ShipyardCalls::EnvanterTersaneAcSQL() { SendOnShip<&ShipyardCalls::EnvanterTersaneAcSQL>(*this); }
void ShipyardCalls::GemiSeviyesiniDegistirSQL(int32_t gelenID) {
  SendOnShip<&ShipyardCalls::GemiSeviyesiniDegistirSQL>(*this, gelenID);
}
void ShipyardCalls::EnvanterGorunumAcSQL() { SendOnShip<&ShipyardCalls::EnvanterGorunumAcSQL>(*this); }
void ShipyardCalls::GemiGorunumDegistirSQL(int32_t gelenID) {
  SendOnShip<&ShipyardCalls::GemiGorunumDegistirSQL>(*this, gelenID);
}

void ShipyardCalls::TersaneAcVeriDonus(int32_t gelenelitgemiseviyesi) {
  if (!CodeFits(gelenelitgemiseviyesi, "TersaneAcVeriDonus")) return;
  if (ShipyardScreen* screen = ShipyardScreen::Of()) screen->TersaneAcMenuDuzenle(gelenelitgemiseviyesi);
}

// The reply carries no code, so the shipyard is asked for again and TersaneAcVeriDonus hides the
// place that is now owned.
void ShipyardCalls::TersaneSatinAlVeriDonus() { TersaneAcSQL(); }

void ShipyardCalls::EnvanterTersaneAcVeriSonucu(int64_t gelenoyuncuelitpuan, int32_t gelenelitgemiseviyesi,
                                                int32_t donenHangiElitGemiKullaniyor) {
  if (!CodeFits(gelenelitgemiseviyesi, "EnvanterTersaneAcVeriSonucu")) return;
  Player* ship = GetComponent<Player>();
  if (!ship) return;
  // Both values are stored before the screen is filled: EnvanterTersaneMenuDuzenle and Progress
  // read the points from the local ship and receive only the level as an argument.
  ship->hangiElitGemiKullaniyor = donenHangiElitGemiKullaniyor;
  ship->oyuncuelitpuan = gelenoyuncuelitpuan;
  if (ShipyardScreen* screen = ShipyardScreen::Of()) {
    screen->EnvanterTersaneMenuDuzenle(ElitPuanProfilLeveliniHesapla(gelenoyuncuelitpuan), gelenelitgemiseviyesi,
                                       donenHangiElitGemiKullaniyor);
  }
}

void ShipyardCalls::GemiSeviyesiniDegistirVeriDonus(int32_t donenhangiElitGemiyiKullaniyor) {
  Player* ship = GetComponent<Player>();
  if (!ship) return;
  ship->hangiElitGemiKullaniyor = donenhangiElitGemiyiKullaniyor;
  if (auto* bonuses = GetComponent<ShipLevelBonuses>()) {
    bonuses->ElitPuanLeveliniHesapla(static_cast<int>(ship->oyuncuelitpuan));
  }
  // The answer to this request refills the tab and marks the new row.
  EnvanterTersaneAcSQL();
  // Runs now and again half a second later, so a new maximum that arrives in between still reaches
  // the bars.
  CaniGecGuncelle();
  Invoke("CaniGecGuncelle", kHealthAgain);
}

void ShipyardCalls::CaniGecGuncelle() {
  Player* ship = GetComponent<Player>();
  if (!ship) return;
  // The current health goes in as both arguments; here it is only read.
  const int32_t health = ship->Can.get();
  ship->CanKontrol(health, health);
}

void ShipyardCalls::EnvanterGorunumAcVeriSonucu(int64_t gelenoyuncuelitpuan, int32_t gelenelitgemiseviyesi,
                                                const std::vector<int32_t>& gelenozelgemiler) {
  if (!CodeFits(gelenelitgemiseviyesi, "EnvanterGorunumAcVeriSonucu")) return;
  // The client reads 109 entries, index 0 to 108, so a shorter list is dropped whole before any
  // button is touched. A longer one passes.
  if (gelenozelgemiler.size() < static_cast<std::size_t>(kCollectedShips)) {
    engine::Log::Warning("EnvanterGorunumAcVeriSonucu: " + std::to_string(gelenozelgemiler.size()) +
                         " collected ships, fewer than " + std::to_string(kCollectedShips) + "; dropped");
    return;
  }
  if (AppearanceScreen* screen = AppearanceScreen::Of()) {
    screen->EnvanterGorunumMenuDuzenle(ElitPuanProfilLeveliniHesapla(gelenoyuncuelitpuan), gelenelitgemiseviyesi,
                                       gelenozelgemiler);
  }
}

void ShipyardCalls::GemiGorunumDegistirVeriDonus() { EnvanterGorunumAcSQL(); }

// Null without a GameManager or without the component on it; the replies then skip the screen but
// keep what they stored on the ship.
ShipyardScreen* ShipyardScreen::Of() {
  GameManager* gm = GameManager::gm.get();
  return gm ? gm->GetComponent<ShipyardScreen>() : nullptr;
}

void ShipyardScreen::TersaneAc() {
  if (ShipyardCalls* calls = LocalShipyardCalls()) calls->TersaneAcSQL();
}

// Each reply shows the places still for sale and hides the owned ones, so
// a later account in the same run sees its own shipyard.
void ShipyardScreen::TersaneAcMenuDuzenle(int32_t gelenelitgemiseviyesi) {
  // In the order of the places in tersaneSatinAlmaYeriObje. Code 14 (2 x 7) hides places 0 and 3
  // and shows 1 and 2.
  constexpr int32_t flags[kBuyPlaces] = {kFlagGold2, kFlagGold3, kFlagGold4, kFlagElite};
  // Stops at the shorter of the two lists, since the scene's list can have another length than the
  // flags.
  for (std::size_t place = 0; place < tersaneSatinAlmaYeriObje.size() && place < kBuyPlaces; ++place) {
    if (engine::GameObject* object = tersaneSatinAlmaYeriObje[place].get()) {
      object->SetActive(!HasFlag(gelenelitgemiseviyesi, flags[place]));
    }
  }
}

void ShipyardScreen::TersaneSatinAlmaMenusunuAc(int32_t gelenTextID) {
  // Kept for TersaneAl, which takes no id of its own and sends this one.
  tersaneEsyaID = gelenTextID;
  if (gelenTextID >= 0 && gelenTextID < kBuyPlaces && tersaneSatinAlmaMenusuText) {
    const engine::Scene& scene = gameObject().scene();
    const bool elite = gelenTextID == 3;
    const std::string number = elite ? "1" : std::to_string(gelenTextID + 1);
    tersaneSatinAlmaMenusuText->text = ReadText(scene, kWouldYouLikeToBuy) + " <color=yellow>[" + number + ". " +
                                       ReadText(scene, elite ? kEliteShip : kGoldShip) + "]</color>";
  }
  if (tersaneSatinAlmaObje) tersaneSatinAlmaObje->SetActive(true);
}

void ShipyardScreen::TersaneAl() {
  if (ShipyardCalls* calls = LocalShipyardCalls()) calls->TersaneSatinAlSQL(tersaneEsyaID);
}

// Looked up for every request instead of being kept, so a replaced MyShip is picked up. On null
// the screens send nothing.
ShipyardCalls* LocalShipyardCalls() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  return ship ? ship->GetComponent<ShipyardCalls>() : nullptr;
}

// The pointer leads into GemiResimleri, so use it before that list changes; FillRow and Progress
// copy the sprite at once.
const engine::Sprite* ShipPicture(int model) {
  GameManager* gm = GameManager::gm.get();
  if (!gm || model < 0 || static_cast<std::size_t>(model) >= gm->GemiResimleri.size()) return nullptr;
  return &gm->GemiResimleri[static_cast<std::size_t>(model)];
}

// Marking a button as in use also removes its listeners, and a later call with false does not
// bring them back. Whoever makes it choosable again has to add the listener, as FillRow does on
// each refill. Null frames are skipped.
void MarkChoosable(engine::GameObject& button, const std::vector<engine::Image*>& frames, bool inUse) {
  if (auto* control = button.GetComponent<engine::Button>()) {
    control->interactable = !inUse;
    if (inUse) control->onClick.RemoveAllListeners();
  }
  for (engine::Image* frame : frames) {
    if (frame) frame->color = inUse ? kInUse : kChoosable;
  }
}

}  // namespace game
