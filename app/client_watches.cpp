/*
 * Turns the state of the running game into short named texts for the terminal. Each watch pairs a
 * name with a function that reads the scene and returns a text, or nothing when the object it
 * reads is missing or off the screen. The readers look up the game manager and its screens afresh
 * at every call and keep no pointers, so they can be called before a sign-in and after a logout.
 * They change nothing in the game; only the connection watch remembers something between calls.
 * ClientWatches puts them all into one list.
 */
#include "app/client_watches.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/logbook.h"
#include "core/player.h"
#include "sailing/map_change.h"
#include "sailing/repair.h"
#include "account/network_manager.h"
#include "account/sign_in.h"
#include "social/chat_controller.h"
#include "social/chat_screen.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "net/network_client.h"
#include "npc/npc_controller.h"
#include "engine/game_object.h"
#include "engine/maths.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_scroll.h"
#include "sailing/hotbar.h"

namespace app {
namespace {

using Reading = std::optional<std::string>;

// Null while there is no game manager, so callers test it before going on to any screen.
const game::GameManager* Gm() { return game::GameManager::gm.get(); }

// A null object counts as hidden, and so does an active one under an inactive parent.
bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

template <class T>
bool Shown(const engine::Ref<T>& ref) {
  // The Ref is tested first, because gameObject() may only be called on a live component.
  return ref && ref->gameObject().activeInHierarchy();
}

// The text of a label while it is on the screen.
template <class T>
Reading TextOf(const engine::Ref<T>& label) {
  // A visible label without text gives an empty reading, which differs from the nothing given for
  // a hidden one. Several readers below rely on that difference.
  return Shown(label) ? Reading(label->text) : std::nullopt;
}

// Separate from TextOf because an input field's text is a method, not a member.
Reading FieldOf(const engine::Ref<engine::InputField>& field) {
  return Shown(field) ? Reading(field->text()) : std::nullopt;
}

// Texts shown side by side; nothing when none of them shows any text.
Reading Together(std::initializer_list<Reading> parts) {
  // Stays unset until a part with text turns up, so no stray space appears: "A", nothing and "7"
  // give "A 7".
  Reading joined;
  for (const Reading& part : parts) {
    if (part && !part->empty()) joined = joined ? *joined + " " + *part : *part;
  }
  return joined;
}

// Gives "login", "game", "login, game" when both canvases are up, or "none" when neither is.
// Nothing at all means there is no game manager.
Reading Screen(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  if (!gm) return std::nullopt;
  std::string up;
  if (Shown(gm->logincanvas.get())) up = "login";
  if (Shown(gm->oyunicicanvas.get())) up += up.empty() ? "game" : ", game";
  return up.empty() ? "none" : up;
}

Reading LoginStatus(const engine::Scene& scene) {
  const game::SignInScreen* screen = game::SignInScreen::Of(scene);
  return screen ? TextOf(screen->kullanicilogintext) : std::nullopt;
}

Reading Notice(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  if (!gm || !Shown(gm->menuSatinAlmaBilidirmObje.get())) return std::nullopt;
  // An open panel always gives a reading, if only an empty one, so that it can be told from a
  // closed panel.
  return TextOf(gm->menuSatinAlmaBilidirmText).value_or("");
}

// The go-to fields, which show the ship's map coordinate.
Reading Coordinates(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  if (!gm) return std::nullopt;
  // With "C" in the first field and "12" in the second this reads "C 12"; a hidden or empty field
  // drops out.
  return Together({FieldOf(gm->kordinatHarfInputText), FieldOf(gm->kordinatSayiInputText)});
}

Reading Target(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  // The panel decides whether there is a target to report; its two labels are then joined, and
  // nothing is returned if both are blank.
  if (!gm || !Shown(gm->Saldirdigimizkisiyanbilgigameobject.get())) return std::nullopt;
  return Together({TextOf(gm->Saldirdigimizkisiad), TextOf(gm->Saldirdigimizkisican)});
}

// The safe quit's panel with its countdown.
Reading QuitPanel(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  if (!gm || !Shown(gm->oyunuKapatArayuzObje.get())) return std::nullopt;
  // As with the notice, an open panel without a visible countdown reads as empty, not as absent.
  return TextOf(gm->OyundanCikmaSayacText).value_or("");
}

// The death screen's countdown, and the quick revive's wait while it runs.
Reading DeathScreen(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  // Of takes a reference, so the manager is tested before it is dereferenced.
  const game::RepairScreens* screens = gm ? game::RepairScreens::Of(*gm) : nullptr;
  if (!screens || !Shown(gm->olumEkranObje.get())) return std::nullopt;
  // A hidden countdown on an open death screen becomes "-", which keeps the reading present while
  // the player is dead.
  Reading countdown = Shown(screens->olumGeriDogSayacText) ? TextOf(screens->olumGeriDogSayacText) : Reading("-");
  Reading quick = TextOf(screens->olumHizliGeriDogSayacText);
  // The quick revive is added only while its label shows a text: "12" and "5" give "12, quick
  // revive in 5", otherwise just "12".
  if (!Shown(screens->olumHizliGeriDogSayacText) || !quick || quick->empty()) return countdown.value_or("");
  return countdown.value_or("") + ", quick revive in " + *quick;
}

Reading TeleportPanel(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  const game::MapChangeScreens* screens = gm ? game::MapChangeScreens::Of(*gm) : nullptr;
  // Short-circuits on missing screens, so the panel is read only when they exist.
  if (!screens || !Shown(screens->teleportArayuz.get())) return std::nullopt;
  return TextOf(screens->haritaTeleportSayacText).value_or("");
}

Reading FrameRate(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  if (!gm) return std::nullopt;
  return Together({TextOf(gm->Fpstext), TextOf(gm->msText)});
}

// Accepts null, so callers can pass Gm() straight in.
const game::Logbook* LogbookOf(const game::GameManager* gm) { return gm ? gm->GetComponent<game::Logbook>() : nullptr; }

Reading LogbookPopup(const engine::Scene&) {
  const game::Logbook* logbook = LogbookOf(Gm());
  return logbook ? TextOf(logbook->SonOlaylarText) : std::nullopt;
}

Watch LogbookLine(std::size_t line) {
  return {"logbook " + std::to_string(line + 1), [line](const engine::Scene&) -> Reading {
            const game::Logbook* logbook = LogbookOf(Gm());
            if (!logbook) return std::nullopt;
            Reading text = TextOf(logbook->SeyirDefteriText[line]);
            // An unused line gives nothing instead of an empty reading.
            return text && !text->empty() ? text : std::nullopt;
          }};
}

// Rounds to whole units and drops z: (149.6, 250.2, 0) gives "150, 250".
std::string Point(engine::Vector3 p) {
  return std::to_string(engine::Mathf::RoundToInt(p.x)) + ", " + std::to_string(engine::Mathf::RoundToInt(p.y));
}

// Null without a manager or before the manager has been given the player's ship.
const game::Player* Ship() {
  const game::GameManager* gm = Gm();
  return gm ? gm->MyShip.get() : nullptr;
}

// Where the ship stands, or that it is under way: a position at every step
// of the way would flood the terminal.
Reading ShipPosition(const engine::Scene&) {
  const game::Player* ship = Ship();
  if (!ship) return std::nullopt;
  return ship->isMoving ? "sailing" : Point(ship->transform().position());
}

std::string HealthOf(const game::Player& ship) {
  return std::to_string(ship.Can.get()) + "/" + std::to_string(ship.MaksCan.get());
}

// The synchronised health, which changes as the server reports each hit.
Reading Health(const engine::Scene&) {
  const game::Player* ship = Ship();
  return ship ? Reading(HealthOf(*ship)) : std::nullopt;
}

// Reads the health from the chosen object itself and not from the target panel, so it does not
// depend on that panel being open. The object may be another player's ship or an NPC; anything
// else gives nothing.
Reading TargetHealth(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  const engine::GameObject* chosen = gm ? gm->hedefgemi.get() : nullptr;
  if (!chosen) return std::nullopt;
  if (const auto* target = chosen->GetComponent<game::Player>()) return HealthOf(*target);
  if (const auto* npc = chosen->GetComponent<game::NpcController>()) {
    return std::to_string(npc->Can.get()) + "/" + std::to_string(npc->maxCan.get());
  }
  return std::nullopt;
}

// The NPCs in sight of the camera, each with its name label and health.
Reading NpcsInView(const engine::Scene& scene) {
  // Without the player's own ship nothing is listed, even if NPCs are already in the scene.
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera || !Ship()) return std::nullopt;
  // A fixed radius in world units around the camera, which does not follow its zoom.
  constexpr float kSight = 400;
  const engine::Vector3 eye = camera->transform().position();
  std::string line;
  for (const game::NpcController* npc : scene.FindObjectsOfType<game::NpcController>()) {
    if (!npc->gameObject().activeInHierarchy()) continue;
    const engine::Vector3 at = npc->transform().position();
    // Only x and y count, as the camera's height would distort the distance. From (1500, 1500), an
    // NPC at (1700, 1800) is about 361 away and listed; one at (1800, 1800) is about 424 away and
    // skipped.
    if (engine::Vector2::Distance({at.x, at.y}, {eye.x, eye.y}) > kSight) continue;
    const engine::Transform* label = npc->transform().Find(game::kNpcNameLabel);
    const auto* text = label ? label->gameObject().GetComponent<engine::Label>() : nullptr;
    if (!line.empty()) line += "; ";
    // Falls back to the object's name when the label is missing or blank, so each entry has some
    // name before its health.
    line += (text && !text->text.empty() ? text->text : npc->gameObject().name()) + " " +
            std::to_string(npc->Can.get()) + "/" + std::to_string(npc->maxCan.get());
  }
  return line.empty() ? std::nullopt : Reading(line);
}

Reading Destination(const engine::Scene&) {
  const game::Player* ship = Ship();
  // Uses the same form as the ship's position, so the two can be compared as text once the ship
  // has arrived.
  return ship ? Reading(Point(ship->gidileceksonkonum.get())) : std::nullopt;
}

// The newest line of a chat view while it is on the screen.
Reading NewestLine(const engine::Ref<engine::ScrollRect>& view, const std::deque<std::string>& lines) {
  // Calling back() on an empty deque is undefined, so the emptiness test must come first.
  if (!Shown(view) || lines.empty()) return std::nullopt;
  return lines.back();
}

Reading ChatLine(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  const game::ChatController* chat = gm ? game::ChatOf(*gm) : nullptr;
  return chat ? NewestLine(chat->chatView, chat->chatItems) : std::nullopt;
}

Reading FleetChatLine(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  const game::ChatController* chat = gm ? game::ChatOf(*gm) : nullptr;
  // Same controller as the ordinary chat, but with the fleet's own view and lines.
  return chat ? NewestLine(chat->Filochatview, chat->FilochatItems) : std::nullopt;
}

Reading Banner(const engine::Scene&) {
  const game::GameManager* gm = Gm();
  const game::ChatScreen* screen = gm ? game::ChatScreen::Of(*gm) : nullptr;
  // The text's parent is the banner. Each link may be null and is tested before the next is
  // followed.
  const auto* banner = screen && screen->DuyuruText ? screen->DuyuruText->transform().parent() : nullptr;
  return banner && banner->gameObject().activeInHierarchy() ? TextOf(screen->DuyuruText) : std::nullopt;
}

// Where the main camera looks.
Reading CameraPoint(const engine::Scene& scene) {
  const engine::Camera* camera = engine::Camera::Main(scene);
  return camera ? Reading(Point(camera->transform().position())) : std::nullopt;
}

// Counts how often the status was set, so that the same message set twice can be told from one
// that merely stayed; the text alone cannot show this.
int LoginStatusSets(const engine::Scene& scene) {
  const game::SignInScreen* screen = game::SignInScreen::Of(scene);
  return screen ? screen->statusSetCount : 0;
}

// The client's connection to its server. Between two attempts the
// reconnect loop waits its retry time with the client stopped; the wait is
// counted from the moment the stop is seen.
Watch Connection() {
  // Held through a shared pointer, so copies of the function use one deadline and the lambda can
  // change it without being mutable.
  auto retryAt = std::make_shared<std::optional<double>>();
  return {"connection", [retryAt](const engine::Scene& scene) -> Reading {
            const game::OyunNetworkManager* manager = game::OyunNetworkManager::Of(scene);
            if (!manager) return std::nullopt;
            const bool active = manager->clientActive();
            if (!active && manager->yenidenBaglanmaCalisiyor) {
              const double now = scene.time().realtimeAsDouble();
              // Set only at the first look after the stop; later looks count down to the same
              // deadline.
              if (!*retryAt) *retryAt = now + manager->sunucuTekrarDenemeSuresi;
              // Rounds up and never goes below 1: with 2.7 s left it says 3, and a late attempt
              // still reads "retrying in 1 s".
              const int left = std::max(1, static_cast<int>(std::ceil(**retryAt - now)));
              return "retrying in " + std::to_string(left) + " s";
            }
            // Forgets the deadline once the wait is over, so the next stop starts a full count.
            retryAt->reset();
            if (!active) return "not connected";
            if (manager->client() && manager->client()->isConnected()) return "connected";
            return "connecting to " + manager->networkAddress;
          }};
}

// The consumables with the amounts the server last sent, "[k]" before one
// bound to hotbar slot k, and the hotbar skills whose cooldown runs.
Reading Hotbar(const engine::Scene& scene) {
  const game::GameManager* gm = Gm();
  const game::HotbarScreens* screens = gm ? game::HotbarScreens::Of(*gm) : nullptr;
  // Before any amounts have arrived there is nothing to list.
  if (!screens || screens->shownAmounts.empty()) return std::nullopt;
  std::string line;
  // Bounded by both the material table and the amounts received, as a shorter list must not be
  // read past its end.
  for (int m = 0; m < game::kMaterials && static_cast<std::size_t>(m) < screens->shownAmounts.size(); ++m) {
    if (!line.empty()) line += ", ";
    for (int slot = 0; slot < game::HotbarScreens::kSlots; ++slot) {
      // Slots store the material's index plus one, so a slot holding 3 means index 2 and a 0
      // matches no material. A material bound to two slots gets both marks.
      if (gm->hotbarneyapacakkeykod[static_cast<std::size_t>(slot)] == m + 1) line.append("[").append(std::to_string(slot)).append("] ");
    }
    line.append(game::ReadText(scene, game::kMaterialTable[static_cast<std::size_t>(m)].nameTextId))
        .append(" ")
        .append(game::GelenSayiyiNoktaliYapDondur(screens->shownAmounts[static_cast<std::size_t>(m)]));
  }
  static constexpr const char* kSkills[game::GameManager::kSkillSlots] = {
      "heal", "speed stone", "rocket", nullptr, "help call", "repair", "unstoppable", "Elmo's fire"};
  std::string cooling;
  for (int slot = 0; slot < game::GameManager::kSkillSlots; ++slot) {
    // A slot with a null name, here index 3, is left out even while it cools down.
    if (!kSkills[slot] || !gm->isSkillCollDown[static_cast<std::size_t>(slot)]) continue;
    cooling.append(cooling.empty() ? "" : ", ").append(kSkills[slot]);
  }
  // The cooling part is appended only when some skill is waiting.
  return cooling.empty() ? line : line.append(" | cooling: ").append(cooling);
}

}  // namespace

std::vector<Watch> ClientWatches() {
  // Entries without a third value use the default display mode. The login status also passes its
  // set counter, and the frame rate and camera have modes of their own because their values can
  // change from frame to frame.
  std::vector<Watch> watches{
      {"screen", Screen},
      Connection(),
      {"login status", LoginStatus, Watch::Shown::Changes, LoginStatusSets},
      {"notice", Notice},
      {"logbook popup", LogbookPopup},
      {"coordinates", Coordinates},
      {"target", Target},
      {"target health", TargetHealth},
      {"npcs", NpcsInView},
      {"health", Health},
      {"quit panel", QuitPanel},
      {"death screen", DeathScreen},
      {"teleport", TeleportPanel},
      {"fps", FrameRate, Watch::Shown::Coarse},
      {"destination", Destination},
      {"ship", ShipPosition},
      {"chat", ChatLine},
      {"fleet chat", FleetChatLine},
      {"banner", Banner},
      {"camera", CameraPoint, Watch::Shown::Settled},
      {"hotbar", Hotbar},
  };
  // The logbook lines come last, one watch for each line.
  for (std::size_t line = 0; line < game::kLogbookLines; ++line) watches.push_back(LogbookLine(line));
  return watches;
}

}  // namespace app
