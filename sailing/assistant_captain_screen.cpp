// The assistant captain's screen: its buttons, the group toggles and the
// state reply, which also puts the sensor and the effect on the ship.
#include <string>

#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "sailing/assistant_captain.h"

namespace game {
namespace {

constexpr int kStartText = 672, kStopText = 673;
constexpr engine::Color kOnDark{0.245283f, 0, 0, 1}, kOnLight{0.6431373f, 0.2745098f, 0.2392157f, 1};
constexpr engine::Color kOffDark{0.007843138f, 0.1490196f, 0.02745098f, 1}, kOffLight{0, 0.7450981f, 0.1529412f, 1};
// Both points are relative to the ship, because PutOnShip makes the copies children of the ship
// and sets their local position. The effect therefore sits 5 units along the ship's own y axis.
constexpr engine::Vector3 kSensorAt{0, 0, 0}, kEffectAt{0, 5, 0};

// An index past the end and an empty slot both give null, and the callers accept null, so a
// shorter object list leaves that part of the screen unchanged instead of failing.
engine::GameObject* Entry(const std::vector<engine::Ref<engine::GameObject>>& objects, size_t k) {
  return k < objects.size() ? objects[k].get() : nullptr;
}

void Paint(engine::GameObject* object, engine::Color colour) {
  if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) image->color = colour;
}

// The second argument is the answer when no toggle is assigned. Callers pass the flag's present
// value, so a missing toggle leaves its group as it was.
bool IsOn(const engine::Ref<engine::Toggle>& toggle, bool otherwise) { return toggle ? toggle->isOn() : otherwise; }

// Instantiated copies carry the template's name with "(Clone)" added. This name is the only link
// back to them, since no reference is kept, so renaming a copy would hide it from both the
// duplicate check and the removal.
engine::GameObject* ChildNamed(Player& ship, std::string_view templateName) {
  engine::Transform* found = ship.transform().Find(std::string(templateName) + "(Clone)");
  return found ? &found->gameObject() : nullptr;
}

// The name check makes repeated calls harmless: a second reply that says on finds the child from
// the first and adds nothing.
void PutOnShip(Player& ship, const engine::Template& original, std::string_view name, engine::Vector3 at) {
  if (ChildNamed(ship, name)) return;
  if (engine::GameObject* made = ship.scene().Instantiate(original, &ship.transform())) {
    made->transform().SetLocalPosition(at);
  }
}

}  // namespace

void AssistantCaptain::YardimciKaptanBilgiGoster() {
  const GameManager* gm = GameManager::gm.get();
  if (auto* requests = gm && gm->MyShip ? gm->MyShip->GetComponent<SignInRequests>() : nullptr) {
    requests->YardimciKaptanBilgiGosterSQL();
  }
}

// Only sends the request and changes nothing locally; the screen and the ship change when
// YardimciKaptanMenuDuzenle runs with the new state.
void AssistantCaptain::YardimciKaptanBaslatBitir() {
  const GameManager* gm = GameManager::gm.get();
  if (auto* calls = gm && gm->MyShip ? gm->MyShip->GetComponent<AssistantCaptainCalls>() : nullptr) {
    calls->YardimciKaptanBaslatBitirSunucu();
  }
}

void AssistantCaptain::YardimciKaptanToggleDegisti() {
  sistemGemiYardimciKaptan = IsOn(sistemGemiToggle, sistemGemiYardimciKaptan);
  canavarYardimciKaptan = IsOn(canavarToggle, canavarYardimciKaptan);
  admiralYardimciKaptan = IsOn(admiralToggle, admiralYardimciKaptan);
  etkinlikGemiYardimciKaptan = IsOn(etkinlikGemiToggle, etkinlikGemiYardimciKaptan);
  sandikYardimciKaptan = IsOn(sandikToggle, sandikYardimciKaptan);
  oyuncuYardimciKaptan = IsOn(oyuncuToggle, oyuncuYardimciKaptan);
}

// Applies one state reply. Each screen part is looked up and checked by itself, so a missing
// button or label does not stop the ship and the flag from being updated.
void AssistantCaptain::YardimciKaptanMenuDuzenle(int32_t gelenyardimcikaptan, bool gelenBotDurumu) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  engine::GameObject* button = Entry(yardimciKaptanObjeler, 0);
  if (auto* control = button ? button->GetComponent<engine::Button>() : nullptr) {
    // Exactly 1 enables the button; 0 or another number disables it.
    control->interactable = gelenyardimcikaptan == 1;
  }
  Paint(button, gelenBotDurumu ? kOnDark : kOffDark);
  Paint(Entry(yardimciKaptanObjeler, 1), gelenBotDurumu ? kOnDark : kOffDark);
  Paint(Entry(yardimciKaptanObjeler, 2), gelenBotDurumu ? kOnLight : kOffLight);
  engine::GameObject* caption = Entry(yardimciKaptanObjeler, 3);
  auto* label = caption ? caption->GetComponent<engine::Label>() : nullptr;
  const DilSistemi* dil = gm->DilSistemiObje.get();
  // The caption names what a press would do next, so a running captain shows the stop text.
  if (label && dil) label->text = dil->ReadString(gelenBotDurumu ? kStopText : kStartText);
  if (gm->MyShip) ShowOnShip(*gm->MyShip, gelenBotDurumu);
  // The flag is stored before BotuDevreyeSok runs, so code called from there already finds the new
  // state.
  gm->yardimciKaptanAktifmi = gelenBotDurumu;
  BotuDevreyeSok();
  YardimciKaptanToggleDegisti();
}

// The sensor and the effect exist exactly while the last reply said on.
void AssistantCaptain::ShowOnShip(Player& ship, bool on) {
  if (on) {
    PutOnShip(ship, yardimciKaptanBot, kSensorTemplate, kSensorAt);
    PutOnShip(ship, yardimciKaptanKalkanEfekt, kCaptainEffectTemplate, kEffectAt);
    return;
  }
  // A child that is not there is skipped, so a reply of off with nothing on the ship does nothing.
  for (std::string_view name : {kSensorTemplate, kCaptainEffectTemplate}) {
    if (engine::GameObject* child = ChildNamed(ship, name)) engine::Destroy(child);
  }
}

}  // namespace game
