#include "social/player_locator.h"

#include <algorithm>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/strings.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "sailing/click_to_move.h"
#include "sailing/grid_coordinates.h"
#include "sailing/map_layout.h"
#include "social/social_calls.h"

namespace game {
namespace {

constexpr int kOffline = 196;
constexpr int kLastEnterableMap = 98;
// The grid coordinate's fixed places in a location text, counted from its
// end: the column digits start 15 before it, the row letters 10 before it.
constexpr std::size_t kColumnFromEnd = 15;
constexpr std::size_t kRowFromEnd = 10;
// The one row the typed coordinate entry does not know.
constexpr int kRowBZ = 50;
// What the typed entry's readers give for a column or row that is not one.
constexpr int kNoPlace = -50;

bool IsRowBZ(std::string_view row) {
  return row.size() == 2 && (row[0] == 'B' || row[0] == 'b') && (row[1] == 'Z' || row[1] == 'z');
}

std::optional<int> RowY(std::string_view row) {
  if (IsRowBZ(row)) return kRowBZ;
  const int y = TypedRowY(row);
  return y == kNoPlace ? std::nullopt : std::optional<int>(y);
}

std::optional<int> ColumnX(std::string_view column) {
  int scratch = 0;
  const int x = TypedColumnX(column, scratch);
  return x == kNoPlace ? std::nullopt : std::optional<int>(x);
}

// The locator adds an origin only for the world maps and the two raid maps.
engine::Vector2 LocatorOrigin(int haritaKac) {
  if ((haritaKac >= 1 && haritaKac <= kWorldMaps) || haritaKac == kRaidPveMap || haritaKac == kRaidPvpMap) {
    return MapOrigin(haritaKac);
  }
  return {};
}

bool RefusedByFirst(const PlayerLocator& locator, int32_t id) { return id == locator.casusKorunanId; }

bool RefusedBySecond(const PlayerLocator& locator, int32_t id) {
  return std::ranges::find(locator.casusKorunanId2, id) != locator.casusKorunanId2.end();
}

}  // namespace

std::optional<LocatorPoint> LocatorTarget(std::string_view casusSayi, std::string_view casusHarf, int haritaKac) {
  const std::optional<int> x = ColumnX(casusSayi);
  const std::optional<int> y = RowY(casusHarf);
  if (!x || !y) return std::nullopt;
  const engine::Vector2 origin = LocatorOrigin(haritaKac);
  return LocatorPoint{*x + static_cast<int>(origin.x), *y + static_cast<int>(origin.y)};
}

PlayerLocator* PlayerLocator::Of(const GameManager& gm) { return gm.GetComponent<PlayerLocator>(); }

void PlayerLocator::Search(const engine::Ref<engine::InputField>& field,
                           bool refused(const PlayerLocator&, int32_t)) {
  const int32_t id = field ? engine::ParseInt(field->text()).value_or(-1) : -1;
  if (id <= 0 || refused(*this, id)) return;
  if (SocialCalls* calls = LocalSocialCalls()) calls->CasusNeredeBulSQL(id);
}

void PlayerLocator::CasusNeredeBul() {
  if (const GameManager* gm = GetComponent<GameManager>()) Search(gm->casusInputField, RefusedByFirst);
}

void PlayerLocator::CasusNeredeBul2() {
  if (const GameManager* gm = GetComponent<GameManager>()) Search(gm->casusInputField2, RefusedBySecond);
}

void PlayerLocator::CasusMenuDuzenle(bool onlinemi, const std::string& nerede, int32_t gelenHaritaKonum) {
  const GameManager* gm = GetComponent<GameManager>();
  if (!onlinemi) {
    const std::string offline = gm ? ReadText(scene(), kOffline) : "";
    for (auto& label : casusNeredeText) {
      if (label) label->text = offline;
    }
    for (auto& button : casusKonumaGitButon) engine::SetActive(button, false);
    return;
  }
  for (auto& label : casusNeredeText) {
    if (label) label->text = nerede;
  }
  const Player* ship = gm ? gm->MyShip.get() : nullptr;
  const bool goTo = ship && gelenHaritaKonum == ship->harita.get() && gelenHaritaKonum != kTeamMap;
  for (auto& button : casusKonumaGitButon) engine::SetActive(button, goTo);
  const std::size_t length = engine::Utf16Length(nerede);
  casusKonumOkundu = length >= kColumnFromEnd;
  if (casusKonumOkundu) {
    casusHarf = engine::Utf16Substring(nerede, length - kRowFromEnd, 2);
    casusSayi = engine::Utf16Substring(nerede, length - kColumnFromEnd, 2);
  }
}

void PlayerLocator::CasusKonumaYolla() {
  const GameManager* gm = GetComponent<GameManager>();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (!ship || ship->harita.get() > kLastEnterableMap) return;
  // A text too short for a coordinate leaves the one before it, which is
  // not where the located player is.
  if (!casusKonumOkundu) return;
  const std::optional<LocatorPoint> to = LocatorTarget(casusSayi, casusHarf, gm->HaritaKac);
  if (auto* clicks = to ? ship->GetComponent<ClickToMove>() : nullptr) clicks->KonumaGitOyunda(to->x, to->y);
}

}  // namespace game
