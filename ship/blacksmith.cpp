/*
 * Shows what each craft needs beside what the player owns, and sends the player's craft to the
 * server. The screen's buttons call the request methods on the local ship; the replies arrive on
 * that ship component and are handed to the screen. A list of counts becomes coloured requirement
 * texts through the fixed table kRequirements. The answer to a craft shows a notice and then asks
 * for the counts, the inventory and the wallet again, so new amounts come from the server and are
 * not worked out here.
 */
#include "ship/blacksmith.h"

#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "ship/notice_reply.h"
#include "ship/ship_inventory.h"
#include "texts/screen_slots.h"

namespace game {
namespace {

// Negative, so it cannot be mistaken for an index into the counts.
constexpr int kPearls = -1;

// Null until the game manager, the ship and its component all exist; the callers then send
// nothing.
ShipBlacksmith* LocalBlacksmith() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  return ship ? ship->GetComponent<ShipBlacksmith>() : nullptr;
}

}  // namespace

// The order must match demirciMenusuTextler. The first two crafts use two texts each and the other
// five use three each, 2 * 2 + 5 * 3 = 19. Each of those five needs one of its own count (3 to 7),
// one of count 0 and six of count 2.
const Requirement kRequirements[kRequirementTexts] = {
    {3, 0},     {50000, kPearls}, {60, 1}, {50000, kPearls},
    {1, 3},     {1, 0},           {6, 2},  {1, 4},
    {1, 0},     {6, 2},           {1, 5},  {1, 0},
    {6, 2},     {1, 6},           {1, 0},  {6, 2},
    {1, 7},     {1, 0},           {6, 2},
};

// Pearls are compared as 64-bit numbers, counts as 32-bit ints.
std::string RequirementText(const Requirement& requirement, const std::vector<int32_t>& counts, int64_t pearls) {
  // The count is used as an index without a test here, so counts must hold kBlacksmithCounts
  // entries; the reply handler checks that before the screen is filled.
  const int64_t owned = requirement.count == kPearls ? pearls : counts[static_cast<std::size_t>(requirement.count)];
  // Owning exactly the needed amount is enough. For {60, 1}, a count of 60 or 75 is lime and 59 is
  // red.
  const bool enough = owned >= requirement.needed;
  return std::string(enough ? "<color=lime>" : "<color=red>") + Dotted(requirement.needed) + " / " + Dotted(owned) +
         "</color>";
}

void ShipBlacksmith::RegisterCalls(net::RemoteCalls& calls) {
  // The wire names are separate strings, so renaming a method in C++ does not change what is sent.
  calls.Request<&ShipBlacksmith::DemirciMenusunuGosterSQL>("Player", "DemirciMenusunuGosterSQL");
  calls.Request<&ShipBlacksmith::DemirciMenusunuGelistirSQL>("Player", "DemirciMenusunuGelistirSQL");
  calls.Reply<&ShipBlacksmith::DemirciMenusunuGosterSQLVeriDonus>("Player", "DemirciMenusunuGosterSQLVeriDonus");
  calls.Reply<&ShipBlacksmith::DemirciMenusunuGelistirSQLVeriDonus>("Player", "DemirciMenusunuGelistirSQLVeriDonus");
}

void ShipBlacksmith::DemirciMenusunuGosterSQL() { SendOnShip<&ShipBlacksmith::DemirciMenusunuGosterSQL>(*this); }
void ShipBlacksmith::DemirciMenusunuGelistirSQL(int32_t gelenID) {
  SendOnShip<&ShipBlacksmith::DemirciMenusunuGelistirSQL>(*this, gelenID);
}

void ShipBlacksmith::DemirciMenusunuGosterSQLVeriDonus(const std::vector<int32_t>& gelenDizi, int64_t gelenElmas) {
  // A short list is dropped whole, before any text changes, because the table reads counts up to
  // index 7. Entries beyond the eighth are ignored.
  if (gelenDizi.size() < static_cast<std::size_t>(kBlacksmithCounts)) {
    engine::Log::Warning("DemirciMenusunuGosterSQLVeriDonus: " + std::to_string(gelenDizi.size()) +
                         " counts, fewer than " + std::to_string(kBlacksmithCounts) + "; dropped");
    return;
  }
  if (BlacksmithScreen* screen = BlacksmithScreen::Of()) screen->DemirciMenusunuDuzenle(gelenDizi, gelenElmas);
}

void ShipBlacksmith::DemirciMenusunuGelistirSQLVeriDonus(int32_t gelenID) {
  if (BlacksmithScreen* screen = BlacksmithScreen::Of()) screen->DemirciMenuBildirim(gelenID);
}

BlacksmithScreen* BlacksmithScreen::Of() {
  GameManager* gm = GameManager::gm.get();
  return gm ? gm->GetComponent<BlacksmithScreen>() : nullptr;
}

void BlacksmithScreen::DemirciMenusunuGoster() {
  if (ShipBlacksmith* smith = LocalBlacksmith()) smith->DemirciMenusunuGosterSQL();
}

void BlacksmithScreen::DemirciMenusunuDuzenle(const std::vector<int32_t>& gelenDizi, int64_t gelenElmas) {
  // Stops at the shorter of the screen's list and the table, so a screen with fewer texts is
  // filled as far as it goes.
  for (std::size_t i = 0; i < demirciMenusuTextler.size() && i < static_cast<std::size_t>(kRequirementTexts); ++i) {
    if (demirciMenusuTextler[i]) demirciMenusuTextler[i]->text = RequirementText(kRequirements[i], gelenDizi, gelenElmas);
  }
}

void BlacksmithScreen::DemirciMenusunuGelistir(int32_t id) {
  if (ShipBlacksmith* smith = LocalBlacksmith()) smith->DemirciMenusunuGelistirSQL(id);
}

void BlacksmithScreen::DemirciMenuBildirim(int32_t gelenVeri) {
  // When no notice was shown for the code, nothing is asked again.
  if (!ShowNoticeText(*this, gelenVeri, envanterBildirimObje, envanterBildirimText, "DemirciMenusunuGelistirSQLVeriDonus")) {
    return;
  }
  ShipBlacksmith* smith = LocalBlacksmith();
  // The inventory is reached through the same ship component, so without a ship both of these
  // requests are skipped, while the wallet is still asked for.
  if (smith) smith->DemirciMenusunuGosterSQL();
  if (auto* inventory = smith ? smith->GetComponent<ShipInventory>() : nullptr) inventory->EnvanterAcOyuncu();
  AskWalletAgain();
}

}  // namespace game
