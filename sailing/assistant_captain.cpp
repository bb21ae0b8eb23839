/*
 * Sorts scene objects into target groups by their tags, gathers those the ship's sensor meets, and
 * turns a chosen one into the ship's target and a movement request. Contacts pass from
 * OnTriggerEnter to SensorReport, which fills the candidate slots; ChosenCandidate later picks one
 * and OyuncuRakipSecmeyeDegerAta decides whether it becomes the target. The steps share the slot
 * array and the GameManager's hedefgemi: while hedefgemi is set, no contact is collected. The
 * slots have to be emptied before a new round of contacts, or old candidates would compete with
 * new ones.
 */
#include "sailing/assistant_captain.h"

#include <algorithm>
#include <string_view>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/maths.h"
#include "engine/random.h"
#include "engine/tilemap.h"
#include "engine/ui_slider.h"
#include "pathfinding/grid_search.h"
#include "sailing/click_to_move.h"
#include "sailing/map_layout.h"

namespace game {
namespace {

using Tags = std::initializer_list<std::string_view>;
// Each of these tags also stands in kNpcTags. Being a boss is independent of the group:
// dragonadmiral is one, yet TargetGroupOf puts it under SeaCreatures, so that group's flag decides
// whether it is collected.
constexpr std::string_view kBossTags[] = {"admiralgemi",      "eventadmiralgemi",     "dragonadmiral",
                                          "skulladmiralgemi", "raidadmiralgemi",      "baronadmiral",
                                          "ozeleventadmiral", "xmaseventadmiralgemi", "xmasozeleventadmiral",
                                          "pasta"};

// These are the same tags that TargetGroupOf spreads over its four groups other than chests. A new
// kind has to go into both places: missing here, it could become the target but would be dropped
// at the next offer of another ship.
constexpr std::string_view kNpcTags[] = {
    "npcgemi",          "raidnpcgemi",     "bonusnpcgemi",     "anahtarnpcgemi",   "monster",
    "eventyaratik",     "dragonnpc",       "dragonadmiral",    "admiralgemi",      "skulladmiralgemi",
    "raidadmiralgemi",  "baronadmiral",    "eventadmiralgemi", "eventnpcgemi",     "ozeleventnpc",
    "ozeleventadmiral", "xmaseventnpcgemi", "xmaseventadmiralgemi", "xmasozeleventadmiral", "pasta"};
constexpr char kHealthBar[] = "OyuncuCanvas/OyuncuAdBilgileri/Slider";
constexpr char kMarker[] = "default/myshipunder";

bool OneOf(const std::string& tag, Tags tags) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

// The tag alone does not make a chest for the sensor; the full name, with its "(Clone)" ending,
// must match too. Once an object has been collected, the later steps test only the tag.
bool IsChest(const engine::GameObject& o) {
  return o.tag() == "Zemin" && (o.name() == "Chest(Clone)" || o.name() == "EventChest(Clone)");
}

bool GroupOn(const AssistantCaptain& c, TargetGroup g) {
  switch (g) {
    case TargetGroup::SystemShips: return c.sistemGemiYardimciKaptan;
    case TargetGroup::SeaCreatures: return c.canavarYardimciKaptan;
    case TargetGroup::Admirals: return c.admiralYardimciKaptan;
    case TargetGroup::EventShips: return c.etkinlikGemiYardimciKaptan;
    case TargetGroup::Chests: return c.sandikYardimciKaptan;
  }
  // The switch has no default, so a group added to the enum without a case here counts as switched
  // off.
  return false;
}

}  // namespace

std::optional<TargetGroup> TargetGroupOf(const engine::GameObject& o) {
  const std::string& tag = o.tag();
  if (OneOf(tag, {"npcgemi", "raidnpcgemi", "bonusnpcgemi", "anahtarnpcgemi"})) return TargetGroup::SystemShips;
  if (OneOf(tag, {"monster", "eventyaratik", "dragonnpc", "dragonadmiral"})) return TargetGroup::SeaCreatures;
  if (OneOf(tag, {"admiralgemi", "skulladmiralgemi", "raidadmiralgemi", "baronadmiral"})) return TargetGroup::Admirals;
  if (OneOf(tag, {"eventadmiralgemi", "eventnpcgemi", "ozeleventnpc", "ozeleventadmiral", "xmaseventnpcgemi",
                  "xmaseventadmiralgemi", "xmasozeleventadmiral", "pasta"})) {
    return TargetGroup::EventShips;
  }
  if (IsChest(o)) return TargetGroup::Chests;
  // An object with any other tag, such as another player's ship, belongs to no group, and
  // SensorReport ignores it.
  return std::nullopt;
}

bool IsBossTag(const std::string& tag) { return std::find(std::begin(kBossTags), std::end(kBossTags), tag) != std::end(kBossTags); }
bool IsNpcTag(const std::string& tag) { return std::find(std::begin(kNpcTags), std::end(kNpcTags), tag) != std::end(kNpcTags); }

AssistantCaptain* AssistantCaptain::Of(const GameManager& gm) { return gm.GetComponent<AssistantCaptain>(); }

void AssistantCaptain::OyuncuRakipSecDizi(engine::Ref<engine::GameObject> gelenObje) {
  if (!gelenObje) return;
  // Slots fill from the front, so one pass both finds a duplicate and reaches the first empty
  // slot. With two slots filled, a third object goes into slot 2, and reporting it again changes
  // nothing.
  for (auto& slot : secilebilecekGemiler) {
    if (slot == gelenObje) return;
    if (!slot) {
      slot = gelenObje;
      return;
    }
  }
}

void AssistantCaptain::SensorReport(engine::Ref<engine::GameObject> o) {
  const GameManager* gm = GameManager::gm.get();
  if (!o || (gm && gm->hedefgemi)) return;
  const auto group = TargetGroupOf(*o);
  if (group && GroupOn(*this, *group)) OyuncuRakipSecDizi(o);
}

engine::Ref<engine::GameObject> AssistantCaptain::ChosenCandidate() const {
  // Counts the unbroken run of filled slots from the front; the random draw below covers just this
  // run, so it cannot land on an empty slot beyond it.
  int n = 0;
  while (n < kCandidateSlots && secilebilecekGemiler[static_cast<size_t>(n)]) ++n;
  if (n == 0) return {};
  // Bosses go before the draw: for bot, bot, admiral the admiral in slot 2 is returned and no
  // random number is drawn.
  for (const auto& c : secilebilecekGemiler) {
    if (c && IsBossTag(c->tag())) return c;
  }
  return secilebilecekGemiler[static_cast<size_t>(engine::Random::Range(0, n))];
}

void AssistantCaptain::EmptyCandidates() { secilebilecekGemiler.fill({}); }

std::optional<engine::Vector3> AssistantCaptain::RoamPoint(int harita, engine::Vector3 from) {
  // The number of draws is bounded because this runs inside a single frame; a map with no point in
  // reach would otherwise hold the game here.
  for (int draw = 0; draw < kRoamDraws; ++draw) {
    const engine::Vector3 point = FiloAdasiDisindaSpawnKonumDondur(harita);
    if (engine::Vector3::Distance(point, from) <= kRoamReach) return point;
  }
  return std::nullopt;
}

// Products with the maximum health are single precision, as on every client.
void AssistantCaptain::OyuncuRakipSecmeyeDegerAta(engine::Ref<engine::GameObject> gelenDeger) {
  GameManager* gm = GameManager::gm.get();
  if (!gelenDeger || !gm) return;
  // A chest becomes the target whatever the ship's health and even over an existing target. No
  // marker is shown and no movement is sent here; the next cycle's decision does the sailing.
  if (gelenDeger->tag() == "Zemin") {
    gm->hedefgemi = gelenDeger;
    return;
  }
  Player* ship = gm->MyShip.get();
  // Health is tested again here because it may have fallen since the search began. The comparison
  // is strict: of 10000, 5001 takes the target and 5000 does not.
  if (!gm->hedefgemi && ship &&
      static_cast<float>(ship->Can.get()) > kSearchAbove * static_cast<float>(ship->MaksCan.get())) {
    gm->hedefgemi = gelenDeger;
    if (engine::Transform* marker = gelenDeger->transform().Find(kMarker)) marker->gameObject().SetActive(true);
    if (auto* calls = ship->GetComponent<AssistantCaptainCalls>()) {
      calls->YardimciKaptanGemiHareketEttir(gelenDeger->transform().position());
    }
    return;
  }
  // Reached when the offer was not taken. An NPC target is kept; a target of another kind loses
  // its marker, is cleared, and the ship roams instead. With no target at all, nothing happens.
  if (gm->hedefgemi && !IsNpcTag(gm->hedefgemi->tag())) {
    if (engine::Transform* marker = gm->hedefgemi->transform().Find(kMarker)) marker->gameObject().SetActive(false);
    gm->hedefgemi.reset();
    if (auto* calls = ship ? ship->GetComponent<AssistantCaptainCalls>() : nullptr) calls->GemiyiRastgeleHareketEttir();
  }
}

// A bar at 0.4 or 0.5 reads 0 and one at 1.5 reads 2. A missing bar also reads 0, which Attack
// treats as a sunk ship, so a target without this bar is let go after one cycle.
int AssistantCaptain::SaldirilacakGemininCanBittimiKontrolEt(const engine::Ref<engine::GameObject>& other) {
  if (!other) return 0;
  engine::Transform* bar = other->transform().Find(kHealthBar);
  auto* slider = bar ? bar->gameObject().GetComponent<engine::Slider>() : nullptr;
  return slider ? engine::Mathf::RoundToInt(slider->value()) : 0;
}

void OyuncuBotKullanSistem::OnTriggerEnter(engine::BoxCollider& other) {
  const GameManager* gm = GameManager::gm.get();
  if (AssistantCaptain* captain = gm ? AssistantCaptain::Of(*gm) : nullptr) captain->SensorReport(&other.gameObject());
}

void AssistantCaptainCalls::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&AssistantCaptainCalls::YardimciKaptanBaslatBitirSunucu>("Player", "YardimciKaptanBaslatBitirSunucu");
  calls.Reply<&AssistantCaptainCalls::YardimciKaptanBilgiGosterDonenVeriSonucu>(
      "Player", "YardimciKaptanBilgiGosterDonenVeriSonucu");
}

void AssistantCaptainCalls::YardimciKaptanBaslatBitirSunucu() {
  SendOnShip<&AssistantCaptainCalls::YardimciKaptanBaslatBitirSunucu>(*this);
}

void AssistantCaptainCalls::YardimciKaptanBilgiGosterDonenVeriSonucu(int32_t gelenyardimcikaptan,
                                                                     bool gelenbotkullanmadurumu) {
  GameManager* gm = GameManager::gm.get();
  AssistantCaptain* captain = gm ? AssistantCaptain::Of(*gm) : nullptr;
  if (!captain) {
    engine::Log::Warning("Assistant captain: its state arrived with no screen to show it.");
    return;
  }
  captain->YardimciKaptanMenuDuzenle(gelenyardimcikaptan, gelenbotkullanmadurumu);
}

void AssistantCaptainCalls::YardimciKaptanGemiHareketEttir(engine::Vector3 gelenKonum) {
  const GameManager* gm = GameManager::gm.get();
  auto* clicks = GetComponent<ClickToMove>();
  if (!gm || !gm->tilemap || !clicks) return;
  // Not every caller flattens the position first; the depth must be 0 before WorldToCell, so that
  // the cell lies in the tilemap's layer 0.
  gelenKonum.z = 0;
  clicks->SnapAndSend(gelenKonum, gm->tilemap->WorldToCell(gelenKonum));
}

// The result tells whether a point was drawn, not whether the ship moves: a point on a cell that
// is not walkable shows the red effect, sends no request and still returns true.
bool AssistantCaptainCalls::GemiyiRastgeleHareketEttir() {
  const GameManager* gm = GameManager::gm.get();
  const Player* ship = GetComponent<Player>();
  auto* clicks = GetComponent<ClickToMove>();
  if (!gm || !gm->tilemap || !ship || !clicks) return false;
  const auto point = AssistantCaptain::RoamPoint(ship->harita.get(), ship->transform().position());
  if (!point) return false;
  const engine::Vector3Int cell = gm->tilemap->WorldToCell(*point);
  const auto* markers = gm->GetComponent<ClickMarkers>();
  const engine::Vector3 centre = gm->tilemap->GetCellCenterWorld(cell);
  if (IsWalkable(*gm->tilemap, cell)) {
    if (markers) clicks->SpawnEffect(markers->whiteEffectPrefab, centre);
    // The request does not depend on the markers; without them the ship still sails, just with no
    // effect shown.
    clicks->sunucugemigezdir(cell);
  } else if (markers) {
    clicks->SpawnEffect(markers->redEffectPrefab, centre);
  }
  return true;
}

}  // namespace game
