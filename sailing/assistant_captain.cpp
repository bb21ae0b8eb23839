#include "sailing/assistant_captain.h"

#include <algorithm>
#include <string_view>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "sailing/map_layout.h"

namespace game {
namespace {

using Tags = std::initializer_list<std::string_view>;
constexpr std::string_view kBossTags[] = {"admiralgemi",      "eventadmiralgemi",     "dragonadmiral",
                                          "skulladmiralgemi", "raidadmiralgemi",      "baronadmiral",
                                          "ozeleventadmiral", "xmaseventadmiralgemi", "xmasozeleventadmiral",
                                          "pasta"};

bool OneOf(const std::string& tag, Tags tags) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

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
  return std::nullopt;
}

bool IsBossTag(const std::string& tag) { return std::find(std::begin(kBossTags), std::end(kBossTags), tag) != std::end(kBossTags); }

AssistantCaptain* AssistantCaptain::Of(const GameManager& gm) { return gm.GetComponent<AssistantCaptain>(); }

void AssistantCaptain::OyuncuRakipSecDizi(engine::Ref<engine::GameObject> gelenObje) {
  if (!gelenObje) return;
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
  int n = 0;
  while (n < kCandidateSlots && secilebilecekGemiler[static_cast<size_t>(n)]) ++n;
  if (n == 0) return {};
  for (const auto& c : secilebilecekGemiler) {
    if (c && IsBossTag(c->tag())) return c;
  }
  return secilebilecekGemiler[static_cast<size_t>(engine::Random::Range(0, n))];
}

void AssistantCaptain::EmptyCandidates() { secilebilecekGemiler.fill({}); }

std::optional<engine::Vector3> AssistantCaptain::RoamPoint(int harita, engine::Vector3 from) {
  for (int draw = 0; draw < kRoamDraws; ++draw) {
    const engine::Vector3 point = FiloAdasiDisindaSpawnKonumDondur(harita);
    if (engine::Vector3::Distance(point, from) <= kRoamReach) return point;
  }
  return std::nullopt;
}

void AssistantCaptainCalls::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&AssistantCaptainCalls::YardimciKaptanBaslatBitirSunucu>("Player", "YardimciKaptanBaslatBitirSunucu");
  calls.Reply<&AssistantCaptainCalls::YardimciKaptanBilgiGosterDonenVeriSonucu>(
      "Player", "YardimciKaptanBilgiGosterDonenVeriSonucu");
}

void AssistantCaptainCalls::YardimciKaptanBaslatBitirSunucu() {
  SendOnShip<&AssistantCaptainCalls::YardimciKaptanBaslatBitirSunucu>(*this);
}

void AssistantCaptainCalls::YardimciKaptanBilgiGosterDonenVeriSonucu(int32_t, bool gelenbotkullanmadurumu) {
  if (GameManager* gm = GameManager::gm.get()) gm->yardimciKaptanAktifmi = gelenbotkullanmadurumu;
}

}  // namespace game
