// The assistant captain's decision loop: one cycle every 0.75 to 2 s of game
// time while it is on, in the order the branches are tested.
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "sailing/assistant_captain.h"
#include "sailing/cannon_fire.h"
#include "sailing/combat_notices.h"
#include "sailing/repair.h"

namespace game {
namespace {

// Single precision, as on every client.
float ShareOf(const Player& ship, float share) { return share * static_cast<float>(ship.MaksCan.get()); }

// Hands out the address of the panel's own reference, so that Attack can clear the attacker in
// place. Callers have two things to test: null means there is no panel, an empty reference that
// nobody is attacking.
engine::Ref<engine::GameObject>* AttackerOf(GameManager& gm) {
  AttackerPanel* panel = AttackerPanel::Of(gm);
  return panel ? &panel->bizeSaldiranOyuncuGemi : nullptr;
}

AssistantCaptainCalls* CallsOf(Player& ship) { return ship.GetComponent<AssistantCaptainCalls>(); }

engine::Vector3 Flat(engine::Vector3 at) { return {at.x, at.y, 0}; }

// Counts a loop while its frame lives, however it ends.
struct Counted {
  explicit Counted(int& n) : count(n) { ++count; }
  ~Counted() { --count; }
  // A copy would lower the count a second time when it is destroyed, so copying is ruled out.
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  int& count;
};

}  // namespace

// Starts the loop whether the captain is on or off; when it is off, the new loop finds that out at
// its head and ends.
void AssistantCaptain::BotuDevreyeSok() {
  if (loop_) StopCoroutine(loop_);
  loop_ = StartCoroutine(DecisionLoop());
}


// Looks the sensor up afresh on each call, because the ship or the sensor may have gone during the
// frame the loop waits between hiding and showing it.
engine::GameObject* AssistantCaptain::Sensor() const {
  const GameManager* gm = GameManager::gm.get();
  engine::Transform* found =
      gm && gm->MyShip ? gm->MyShip->transform().Find(std::string(kSensorTemplate) + "(Clone)") : nullptr;
  return found ? &found->gameObject() : nullptr;
}

engine::Routine AssistantCaptain::DecisionLoop() {
  const Counted counted(runningLoops_);
  for (bool first = true;; first = false) {
    GameManager* gm = GameManager::gm.get();
    // The first pass skips this, so a revive is asked for only after a full cycle. It stands
    // before the exit test, so a ship that is dead when the captain goes off still sends one last
    // request.
    if (!first && gm && gm->MyShip && gm->MyShip->Can.get() <= 0) GemiyiDiriltmeIstegiYolla(*gm);
    // The loop's only way out from within: switching off in the middle of a cycle lets that cycle
    // finish first.
    if (!gm || !gm->yardimciKaptanAktifmi || !gm->MyShip) co_return;
    co_await engine::WaitForSeconds{engine::Random::Range(kCycleWaitMin, kCycleWaitMax)};
    switch (Decide()) {
      case Next::Search:
        if (engine::GameObject* sensor = Sensor()) {
          // Contacts are taken once a frame: hidden for one, the sensor
          // reports again every object already inside it.
          sensor->SetActive(false);
          co_await engine::NextFrame{};
          if (engine::GameObject* again = Sensor()) again->SetActive(true);
        }
        // The sensor's reports fill the candidate slots during this wait; choosing without it
        // would find the list Decide has just emptied.
        co_await engine::WaitForSeconds{kSensorWait};
        Choose();
        break;
      case Next::Repair:
        while (RepairStep()) co_await engine::WaitForSeconds{kRepairTestEvery};
        break;
      case Next::Nothing: break;
    }
  }
}

// The order sets the priority: an attacker, if that group is on, goes before the current target,
// and a search or repair comes only when there is neither.
AssistantCaptain::Next AssistantCaptain::Decide() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (!ship) return Next::Nothing;
  engine::Ref<engine::GameObject>* attacker = AttackerOf(*gm);
  if (attacker && *attacker && oyuncuYardimciKaptan) {
    Attack(*ship, *attacker, true);
    return Next::Nothing;
  }
  if (engine::GameObject* target = gm->hedefgemi.get()) {
    if (target->tag() == "Zemin") {
      if (auto* calls = CallsOf(*ship)) calls->YardimciKaptanGemiHareketEttir(Flat(target->transform().position()));
      SaldiriDurdur(*gm);
      // At 0.5 units the chest is cleared and the next cycle may search again; at 5 units it stays
      // the target and is sailed to once more.
      if (gm->hedefgemi &&
          engine::Vector3::Distance(ship->transform().position(), gm->hedefgemi->transform().position()) < kChestReach) {
        gm->hedefgemi.reset();
      }
    } else {
      Attack(*ship, gm->hedefgemi, false);
    }
    return Next::Nothing;
  }
  const float now = time().time();
  // After a search at 10.0 s, a cycle at 10.75 s does nothing and one at 11.2 s goes on. Choosing
  // repair sets the time as well.
  if (!(now > yardimciKaptanZamanYenileme + kSearchEvery)) return Next::Nothing;
  yardimciKaptanZamanYenileme = now;
  SaldiriDurdur(*gm);
  if (static_cast<float>(ship->Can.get()) > ShareOf(*ship, kSearchAbove)) {
    EmptyCandidates();
    return Next::Search;
  }
  return Next::Repair;
}

// The attacker branch and the other-target branch differ only in what a
// sunk target also clears.
void AssistantCaptain::Attack(Player& ship, engine::Ref<engine::GameObject> target, bool attacker) {
  GameManager& gm = *GameManager::gm;
  // This is where an attacker takes the place of an NPC target.
  gm.hedefgemi = target;
  if (auto* calls = CallsOf(ship)) calls->YardimciKaptanGemiHareketEttir(Flat(target->transform().position()));
  Saldir(gm);
  if (!gm.hedefgemi || SaldirilacakGemininCanBittimiKontrolEt(gm.hedefgemi) > 0) return;
  gm.hedefgemi.reset();
  SaldiriDurdur(gm);
  // If the panel kept the sunk attacker, the next cycle would make it the target again.
  if (engine::Ref<engine::GameObject>* last = attacker ? AttackerOf(gm) : nullptr) last->reset();
}

void AssistantCaptain::Choose() {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  if (engine::Ref<engine::GameObject> candidate = ChosenCandidate()) OyuncuRakipSecmeyeDegerAta(candidate);
  Player* ship = gm->MyShip.get();
  // An offer can be refused, so the target itself is tested rather than the candidate.
  if (gm->hedefgemi || !ship) return;
  const float apart = engine::Vector3::Distance(ship->gidilecekkonum, ship->gidileceksonkonum.get());
  // A distance of 25 or 2500 units roams; at 1000 the ship is under way and is left alone.
  if (apart < kRoamNear || apart > kRoamFar) {
    if (auto* calls = CallsOf(*ship)) calls->GemiyiRastgeleHareketEttir();
  }
}

bool AssistantCaptain::RepairStep() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  // With a maximum of 10000, 9499 goes on and 9500 ends the loop.
  if (!ship || !(static_cast<float>(ship->Can.get()) < ShareOf(*ship, kRepairBelow))) return false;
  if (!ship->TamirBasladi) GemiyiTamirEt(*gm);
  const engine::Ref<engine::GameObject>* attacker = AttackerOf(*gm);
  // Ends after this one press if the ship is dead, so that the loop's head can ask for a revive,
  // or if someone attacks, even with the attacker group off.
  return ship->Can.get() > 0 && !(attacker && *attacker);
}

}  // namespace game
