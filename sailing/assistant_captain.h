#pragma once
// The assistant captain's choice of targets: the candidate list the sensor
// fills, the target groups it reports by, the boss-first choice and the
// bounded draw of a roaming point.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;

// The target groups in the order the sensor tests them; the attacker is no
// sensor group.
enum class TargetGroup { SystemShips, SeaCreatures, Admirals, EventShips, Chests };
std::optional<TargetGroup> TargetGroupOf(const engine::GameObject& object);
bool IsBossTag(const std::string& tag);

// What GameManager holds for the assistant captain.
class AssistantCaptain : public engine::Component {
 public:
  static constexpr int kCandidateSlots = 25;
  // Roaming points drawn per cycle before roaming is skipped until the next:
  // in the bonus rooms no drawn point is ever in reach.
  static constexpr int kRoamDraws = 32;
  static constexpr float kRoamReach = 2000;

  static AssistantCaptain* Of(const GameManager& gm);

  // Adds a candidate at the first empty slot, once; a full list ignores it.
  void OyuncuRakipSecDizi(engine::Ref<engine::GameObject> gelenObje);
  // The sensor's report of an object that entered it.
  void SensorReport(engine::Ref<engine::GameObject> o);
  // The candidate to offer: the first boss in slot order, else a random one
  // of the filled slots; none when the list is empty.
  engine::Ref<engine::GameObject> ChosenCandidate() const;
  void EmptyCandidates();
  // A roaming point of the map within reach of `from`, or none when every
  // draw of this cycle fell out of reach.
  static std::optional<engine::Vector3> RoamPoint(int harita, engine::Vector3 from);

  bool sistemGemiYardimciKaptan = true;
  bool canavarYardimciKaptan = true;
  bool admiralYardimciKaptan = true;
  bool etkinlikGemiYardimciKaptan = false;
  bool sandikYardimciKaptan = false;
  bool oyuncuYardimciKaptan = false;
  std::array<engine::Ref<engine::GameObject>, kCandidateSlots> secilebilecekGemiler;
};

// A feature component of every ship object: the assistant captain's calls.
class AssistantCaptainCalls : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Request; its body is the server's.
  void YardimciKaptanBaslatBitirSunucu();
  // Owner reply: whether the player may use the assistant captain, and
  // whether it is on.
  void YardimciKaptanBilgiGosterDonenVeriSonucu(int32_t gelenyardimcikaptan, bool gelenbotkullanmadurumu);
};

}  // namespace game
