// The appearance tab: a picture button for every model the player may sail
// with, the one in use marked.
#include <map>
#include <string>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_selectable.h"
#include "ship/ship_models.h"
#include "ship/shipyard.h"

namespace game {

AppearanceScreen* AppearanceScreen::Of() {
  GameManager* gm = GameManager::gm.get();
  return gm ? gm->GetComponent<AppearanceScreen>() : nullptr;
}

// Asks the server what the player may sail with. Without a local ship's calls the click does
// nothing.
void AppearanceScreen::EnvanterGorunumAc() {
  if (ShipyardCalls* calls = LocalShipyardCalls()) calls->EnvanterGorunumAcSQL();
}

void AppearanceScreen::GemiGorunumDegistir(int32_t gelenID) {
  if (ShipyardCalls* calls = LocalShipyardCalls()) calls->GemiGorunumDegistirSQL(gelenID);
}

// Fills one button for a model. It returns false when the list has no such button or the entry is
// empty, so the caller does not record a position for that model.
bool AppearanceScreen::Place(std::size_t at, int model) {
  if (at >= envanterGorunumObjeler.size()) return false;
  const AppearanceButton& slot = envanterGorunumObjeler[at];
  engine::GameObject* object = slot.button.get();
  if (!object) return false;
  object->SetActive(true);
  if (auto* button = object->GetComponent<engine::Button>()) {
    // The buttons are reused on every refresh. Without this, a click would also ask for the models
    // the button stood for earlier.
    button->onClick.RemoveAllListeners();
    // The listener holds a Ref and tests it on the click, as the button may outlive the screen.
    button->onClick.AddListener([ref = engine::Ref<AppearanceScreen>(this), model] {
      if (ref) ref->GemiGorunumDegistir(model);
    });
  }
  MarkChoosable(*object, {slot.frame.get()}, false);
  if (slot.picture) {
    // A model without a picture gets an empty sprite, so the picture of the button's earlier model
    // does not stay.
    const engine::Sprite* picture = ShipPicture(model);
    slot.picture->sprite = picture ? *picture : engine::Sprite{};
  }
  return true;
}

// Hides every button, fills them from the front without gaps, marks the one in use and fits the
// scroll height. A model's button therefore depends on what comes before it: with just kFlagGold3
// set, model 0 takes button 0 and model 2 takes button 1.
void AppearanceScreen::EnvanterGorunumMenuDuzenle(int gelenElitLevel, int32_t code,
                                                  const std::vector<int32_t>& gelenozelgemiler) {
  for (const AppearanceButton& slot : envanterGorunumObjeler) {
    if (slot.button) slot.button->SetActive(false);
  }
  std::size_t next = 0;
  std::map<int, std::size_t> placedAt;
  auto place = [&](int model) {
    if (Place(next, model)) placedAt.emplace(model, next);
    // Counts the model even when it got no button, so the height below is worked out from the
    // number of models, not of filled buttons.
    ++next;
  };
  place(0);
  if (HasFlag(code, kFlagGold2)) place(1);
  if (HasFlag(code, kFlagGold3)) place(2);
  if (HasFlag(code, kFlagGold4)) place(3);
  if (HasFlag(code, kFlagSpecial)) place(kSpecialShipModel);
  if (HasFlag(code, kFlagElite)) {
    // The cap at kEliteLevels bounds the levels passed to EliteLevelModel, whose result is
    // dereferenced directly.
    for (int level = 1; level <= gelenElitLevel && level <= kEliteLevels; ++level) place(*EliteLevelModel(level));
  }
  for (int index = 0; index < kCollectedShips && static_cast<std::size_t>(index) < gelenozelgemiler.size(); ++index) {
    if (gelenozelgemiler[static_cast<std::size_t>(index)] == 1) place(*CollectedShipModel(index));
  }

  GameManager* gm = GameManager::gm.get();
  const Player* ship = gm ? gm->MyShip.get() : nullptr;
  const int inUse = ship ? ship->hangiGemi.get() : 0;
  std::size_t marked = 0;
  // A button named by the flags wins over the lookup by model. If neither finds one, button 0
  // stays marked, which is model 0.
  if (const auto flagged = FlaggedModelButton(code, inUse)) {
    marked = static_cast<std::size_t>(*flagged);
  } else if (const auto found = placedAt.find(inUse); found != placedAt.end()) {
    marked = found->second;
  }
  if (marked < envanterGorunumObjeler.size() && envanterGorunumObjeler[marked].button) {
    MarkChoosable(*envanterGorunumObjeler[marked].button, {envanterGorunumObjeler[marked].frame.get()}, true);
  }

  if (const auto height = AppearanceContentHeight(static_cast<int>(next)); height && envanterGorunumContent) {
    envanterGorunumContent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, *height);
  }
}

}  // namespace game
