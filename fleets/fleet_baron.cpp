// The baron summon page and the fleet help call.
#include <algorithm>
#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "core/text_replace.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/rich_text.h"
#include "engine/transform.h"
#include "engine/ui_dropdown.h"
#include "fleets/fleet_screen_parts.h"
#include "fleets/fleets.h"
#include "social/chat_controller.h"
#include "social/chat_screen.h"

namespace game {
namespace {

// Numbers of texts that ReadText looks up in the scene, not counts.
constexpr int kBaronsToday = 632;
constexpr int kNeedsHelp = 261;
// Equal to the number of rows in kBaronMaps. It limits how many entries of a reply are looked at,
// blank ones included.
constexpr size_t kSummonMaps = 16;

struct LabelMap {
  std::string_view label;
  int map;
};
// The maps run without a gap, two to an island: a label a/b is map 2a + b - 2, so "3/1" is 5 and
// "10/2" is 20.
constexpr LabelMap kBaronMaps[] = {{"3/1", 5},   {"3/2", 6},   {"4/1", 7},   {"4/2", 8},  {"5/1", 9},   {"5/2", 10},
                                   {"6/1", 11},  {"6/2", 12},  {"7/1", 13},  {"7/2", 14}, {"8/1", 15},  {"8/2", 16},
                                   {"9/1", 17},  {"9/2", 18},  {"10/1", 19}, {"10/2", 20}};

}  // namespace

// The match is exact, so "10 / 2" with blanks gives 0. No row has map 0, which leaves it free to
// mean "not found".
int BaronLabelToMap(std::string_view label) {
  const auto* found = std::ranges::find(kBaronMaps, label, &LabelMap::label);
  return found == std::end(kBaronMaps) ? 0 : found->map;
}

void FleetScreen::FiloBaronuSayfasiniAc() {
  if (ShipFleet* ship = Ship()) ship->FiloBaronuSayfasiniAcSQL();
}

// Fills the page from the server's reply. The old options are cleared before the early return, so
// an empty list leaves nothing to choose and FiloBaronuCagir then sends nothing.
void FleetScreen::FiloBaronuSayfasiniDuzenle(const std::vector<std::string>& maps, int32_t durum) {
  if (filoBaronuDropdown) filoBaronuDropdown->ClearOptions();
  const std::string today = ReadText(scene(), kBaronsToday);
  fleet_parts::SetText(filoBaronuText, durum != 0 ? "<color=red>" + today + " 0</color>" : "<color=lime>" + today + " 1</color>");
  if (maps.empty() || !filoBaronuDropdown) return;
  std::vector<std::string> options;
  // Blank entries are skipped, so an option's index can differ from its index in maps: {"", "5/2",
  // ""} gives one option, at index 0. The caption still comes from maps[0], blank or not.
  for (size_t i = 0; i < maps.size() && i < kSummonMaps; ++i) {
    if (!maps[i].empty()) options.push_back(maps[i]);
  }
  filoBaronuDropdown->AddOptions(options);
  if (filoBaronuDropdown->captionText) filoBaronuDropdown->captionText->text = maps[0];
}

// A label outside the table would ask for map 0, which is no island.
void FleetScreen::FiloBaronuCagir() {
  if (!filoBaronuDropdown || filoBaronuDropdown->options.empty()) return;
  const int value = filoBaronuDropdown->value();
  // The sign is tested first because a negative value cast to size_t would become a huge index.
  if (value < 0 || static_cast<size_t>(value) >= filoBaronuDropdown->options.size()) return;
  const std::string& label = filoBaronuDropdown->options[static_cast<size_t>(value)].text;
  const int map = BaronLabelToMap(label);
  if (map <= 0) {
    engine::Log::Warning("Fleet baron: \"" + label + "\" names no island map.");
    return;
  }
  if (ShipFleet* ship = Ship()) ship->FiloBaronuCagirSQL(map);
}

// Shown once, to the caller's fleet and its allies only: a player with no
// fleet belongs to no one's fleet, whatever id the call carries.
void FleetScreen::OyuncularaDonenYardimCagrisi(int32_t gelenFiloid, std::string yardimCagiranOyuncuAd,
                                               std::string konum) {
  const Player* ship = MyShip();
  const GameManager* g = gm();
  if (!ship || !g) return;
  const int own = ship->oyuncununklanid.get();
  if (own <= 0) return;
  const bool allied = std::ranges::find(g->dostKlanIdler, gelenFiloid) != g->dostKlanIdler.end();
  if (gelenFiloid == own || allied) ShowHelpCall(yardimCagiranOyuncuAd, konum);
}

void FleetScreen::ShowHelpCall(const std::string& name, const std::string& konum) {
  GameManager* g = gm();
  ChatScreen* chat = g ? ChatScreen::Of(*g) : nullptr;
  if (!chat) return;
  // The name and place come from another player and go into rich text, so both are escaped. The
  // bold tags are added after the escape, or they would be shown as plain characters.
  const std::string text =
      ReplaceAll(ReadText(scene(), kNeedsHelp), "(Pelvaro)", "<b>" + engine::EscapeRichText(name) + "</b>") + " " +
      engine::EscapeRichText(konum);
  if (chat->DuyuruText) {
    chat->DuyuruText->text = text;
    if (engine::Transform* banner = chat->DuyuruText->transform().parent()) banner->gameObject().SetActive(true);
  }
  chat->DuyuruSayaciniBaslat();
  if (ChatController* window = ChatOf(*g)) window->AddMessageToChat(text);
}

}  // namespace game
