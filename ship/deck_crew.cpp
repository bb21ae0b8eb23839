/*
 * Shows the bone deck's level, the price and gain of its next level and the crew, and sends
 * upgrades and hires to the server. The screen calls the local ship's ShipDeck, whose replies come
 * back either as deck data for the screen or as a notice number. A notice that was shown leads to
 * a new request for the wallet and the deck, and the reply to that redraws the screen. ShipDeck
 * also answers how many slots the deck adds to its own ship, from the synchronised level and not
 * from these replies.
 */
#include "ship/deck_crew.h"

#include <algorithm>
#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "ship/bone_deck.h"
#include "ship/notice_reply.h"
#include "texts/screen_slots.h"

namespace game {
namespace {

// Text slots read on each redraw: the word put before a level, and the gain text for a next level
// paid in gold or in pearls.
constexpr int kLevel = 273;
constexpr int kGoldGain = 496;
constexpr int kPearlGain = 497;
// A crew entry with this value hides the member's hire objects; any other value shows them.
constexpr int32_t kHired = 1;

ShipDeck* LocalDeck() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  return ship ? ship->GetComponent<ShipDeck>() : nullptr;
}

}  // namespace

void ShipDeck::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipDeck::GuverteSistemiBilgiGosterSQL>("Player", "GuverteSistemiBilgiGosterSQL");
  calls.Request<&ShipDeck::GuverteSistemiGelistirSQL>("Player", "GuverteSistemiGelistirSQL");
  calls.Request<&ShipDeck::YeniKorsanGelistirSQL>("Player", "YeniKorsanGelistirSQL");
  calls.Reply<&ShipDeck::GuverteSistemiBilgiGosterDonenVeriSonucu>("Player", "GuverteSistemiBilgiGosterDonenVeriSonucu");
  calls.Reply<&ShipDeck::GelistirmeMenusunuGelistirSQLVeriDonus>("Player", "GelistirmeMenusunuGelistirSQLVeriDonus");
  calls.Reply<&ShipDeck::YeniKorsanGelistirSQLVeriDonus>("Player", "YeniKorsanGelistirSQLVeriDonus");
}

void ShipDeck::GuverteSistemiBilgiGosterSQL() { SendOnShip<&ShipDeck::GuverteSistemiBilgiGosterSQL>(*this); }
void ShipDeck::GuverteSistemiGelistirSQL() { SendOnShip<&ShipDeck::GuverteSistemiGelistirSQL>(*this); }
void ShipDeck::YeniKorsanGelistirSQL(int32_t gelenID) { SendOnShip<&ShipDeck::YeniKorsanGelistirSQL>(*this, gelenID); }

void ShipDeck::GuverteSistemiBilgiGosterDonenVeriSonucu(int32_t gelenoyuncununkemikguvertesi,
                                                        const std::vector<int32_t>& gelenyeniKorsanlar) {
  // A negative level or a list shorter than the crew drops the reply whole, so the screen keeps
  // what it showed before. There is no upper bound here; the screen treats levels from
  // kMaxDeckLevel up as the top.
  if (gelenoyuncununkemikguvertesi < 0 || gelenyeniKorsanlar.size() < static_cast<std::size_t>(kCrew)) {
    engine::Log::Warning("GuverteSistemiBilgiGosterDonenVeriSonucu: deck level " +
                         std::to_string(gelenoyuncununkemikguvertesi) + " with " +
                         std::to_string(gelenyeniKorsanlar.size()) + " crew entries; dropped");
    return;
  }
  if (DeckScreen* screen = DeckScreen::Of()) {
    screen->GuverteSisteminiBilgiMenuDuzenle(gelenoyuncununkemikguvertesi, gelenyeniKorsanlar);
  }
}

// The shared end of an upgrade and a hire; reply is the name of the call the number came with. If
// no notice was shown, nothing is asked again.
void ShipDeck::AfterNotice(int32_t sayi, const char* reply) {
  if (!ShowPurchaseNotice(*this, sayi, reply)) return;
  AskWalletAgain();
  GuverteSistemiBilgiGosterSQL();
}
void ShipDeck::GelistirmeMenusunuGelistirSQLVeriDonus(int32_t sayi) {
  AfterNotice(sayi, "GelistirmeMenusunuGelistirSQLVeriDonus");
}
void ShipDeck::YeniKorsanGelistirSQLVeriDonus(int32_t sayi) { AfterNotice(sayi, "YeniKorsanGelistirSQLVeriDonus"); }

int ShipDeck::GetGuverteAlan(int HangiEsya) const {
  const Player* ship = GetComponent<Player>();
  // A negative level would give negative slots, and a huge one could overflow the multiplications.
  // At the upper bound of 1000 the largest result is 5 * 1000 - 16 = 4984. An object without a
  // Player counts as level 0, which adds no slots.
  const int level = ship ? std::clamp(ship->oyuncununkemikguvertesi.get(), 0, kLargestDeckField) : 0;
  // The game:: is needed: inside the class the plain name finds this one-argument member and hides
  // the free function.
  return game::GetGuverteAlan(level, HangiEsya);
}

DeckScreen* DeckScreen::Of() {
  GameManager* gm = GameManager::gm.get();
  return gm ? gm->GetComponent<DeckScreen>() : nullptr;
}

void DeckScreen::GuverteSisteminiGoster() {
  if (ShipDeck* deck = LocalDeck()) deck->GuverteSistemiBilgiGosterSQL();
}

// The button, the icon and the hire objects are set both ways, so another
// account signed in later in the same run sees its own deck.
void DeckScreen::GuverteSisteminiBilgiMenuDuzenle(int32_t level, const std::vector<int32_t>& crew) {
  const engine::Scene& scene = gameObject().scene();
  // Both helpers return null for an index beyond the list as well as for an empty entry, so each
  // use below needs just one test.
  auto text = [&](std::size_t at) { return at < guverteSistemiTextler.size() ? guverteSistemiTextler[at].get() : nullptr; };
  auto object = [&](std::size_t at) {
    return at < guverteSistemiObjeler.size() ? guverteSistemiObjeler[at].get() : nullptr;
  };
  const std::string levelWord = ReadText(scene, kLevel);
  if (engine::Text* t = text(0)) t->text = levelWord + ": " + std::to_string(level);
  // Level 7 gives (7 + 1) * 30000000 = 240000000 gold, and level 8 gives 500000 * 8 - 3500000 =
  // 500000 pearls.
  const DeckPrice price = NextDeckPrice(level);
  const bool top = level >= kMaxDeckLevel;
  // This text is written at the top level too. NextDeckPrice reports pearls there, so it is the
  // pearl text.
  if (engine::Text* t = text(2)) t->text = ReadText(scene, price.pearls ? kPearlGain : kGoldGain);
  if (engine::Text* t = text(1)) t->text = top ? "" : Dotted(price.amount);
  // At the top there is nothing to buy, so the upgrade button and the currency icon are hidden
  // together.
  for (std::size_t at : {std::size_t{0}, std::size_t{1}}) {
    if (engine::GameObject* o = object(at)) o->SetActive(!top);
  }
  if (engine::GameObject* icon = object(1)) {
    if (auto* image = icon->GetComponent<engine::Image>(); image && !top) image->sprite = price.pearls ? elmasSprite : altinSprite;
  }
  // Member i has text 3 + i and objects 2i + 2 and 2i + 3, past the deck's own entries. The last
  // member, i = 4, has text 7 and objects 10 and 11.
  for (std::size_t i = 0; i < static_cast<std::size_t>(kCrew) && i < crew.size(); ++i) {
    if (engine::Text* t = text(3 + i)) t->text = levelWord + ": " + std::to_string(crew[i]);
    for (std::size_t at : {2 * i + 2, 2 * i + 3}) {
      if (engine::GameObject* o = object(at)) o->SetActive(crew[i] != kHired);
    }
  }
}

// Changes nothing on the screen itself; the new level appears once the server's answer has led to
// a fresh deck reply.
void DeckScreen::GuverteSisteminiGelistir() {
  if (ShipDeck* deck = LocalDeck()) deck->GuverteSistemiGelistirSQL();
}

void DeckScreen::YeniKorsanGelistir(int32_t id) {
  if (ShipDeck* deck = LocalDeck()) deck->YeniKorsanGelistirSQL(id);
}

}  // namespace game
