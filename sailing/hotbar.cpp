// The dispatcher, the ten keyboard slots and their rebuild, and the start
// of a skill cooldown.
#include "sailing/hotbar.h"

#include <string>

#include "account/sign_in_requests.h"
#include "core/client_prefs.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "sailing/cannon_fire.h"
#include "sailing/combat_notices.h"
#include "sailing/rockets.h"
#include "ship/drag_drop.h"

namespace game {
namespace {

// Turns a press on a slot or menu entry into the matching request or local change, and keeps the
// slots' bindings. A binding is an action number held in the game manager and in the client
// preferences. Presses meet in one dispatcher, which looks the action up in the material table and
// calls a small function that passes it to a component of the player's ship. Changing a binding
// stores it first and then rebuilds the bar from the stored actions, ending with a request for
// fresh amounts. Cooldown starts also sit here, and the owner replies call them once a use is
// confirmed.
constexpr std::string_view kSlotKey = "hotbarneyapacakkeykod";

bool ValidSlot(int slot) { return slot >= 0 && slot < HotbarScreens::kSlots; }
bool ValidMaterial(int materialId) { return materialId >= 0 && materialId < kMaterials; }

ShipHotbar* HotbarOf(const GameManager& gm) { return gm.MyShip ? gm.MyShip->GetComponent<ShipHotbar>() : nullptr; }
ShipRockets* RocketsOf(const GameManager& gm) { return gm.MyShip ? gm.MyShip->GetComponent<ShipRockets>() : nullptr; }

// Writes the preference and the working array together, so what is shown now and what is saved for
// later agree. The array is indexed without a check, so callers pass a slot that has already been
// validated. Slot 3 is saved under the prefix followed by its number.
void StoreSlot(GameManager& gm, int slot, int action) {
  ClientPrefs().SetInt(std::string(kSlotKey) + engine::ToText(slot), action);
  gm.hotbarneyapacakkeykod[static_cast<size_t>(slot)] = action;
}

void Show(const engine::Ref<engine::Image>& image, bool on) {
  if (image) image->gameObject().SetActive(on);
}

// The slot's drag component: whether it drags, and which item of which slot.
void SetSlotDrag(HotbarScreens& screens, int slot, bool enabled, int itemID, int hotbarIDyerlesti) {
  const engine::GameObject* object = screens.hotbarObjeler[static_cast<size_t>(slot)].get();
  DragDrop* drag = object ? object->GetComponent<DragDrop>() : nullptr;
  if (!drag) return;
  drag->SetEnabled(enabled);
  if (!enabled) return;
  drag->itemID = itemID;
  drag->hotbarIDyerlesti = hotbarIDyerlesti;
}

// The overlay binding a skill's action records, or null.
engine::Ref<engine::Image>* OverlayBinding(HotbarScreens& screens, MaterialUse use) {
  switch (use) {
    case MaterialUse::Heal: return &screens.hizliTamirSkillCoolDownImage;
    case MaterialUse::SpeedStone: return &screens.hiztasiSkillCoolDownImage;
    case MaterialUse::Rocket: return &screens.roketSkillCoolDownImage;
    case MaterialUse::HelpCall: return &screens.yardimCagrisiSkillCoolDownImage;
    case MaterialUse::Unstoppable: return &screens.unstoppableSkillCoolDownImage;
    case MaterialUse::ElmosFire: return &screens.elmosfireSkillCoolDownImage;
    default: return nullptr;
  }
}

// Expects an action from 1 to kMaterials, because the table is indexed with action - 1 and no
// check: action 5 reads row 4. The rebuild makes that check before calling.
void ShowSlot(HotbarScreens& screens, int slot, int action, const GameManager& gm) {
  const auto at = static_cast<size_t>(slot);
  const int materialId = action - 1;
  const MaterialEntry& entry = kMaterialTable[static_cast<size_t>(materialId)];
  if (engine::Image* icon = screens.hotbarSlotsIcons[at].get()) {
    if (static_cast<size_t>(materialId) < gm.malzemelerSprite.size()) icon->sprite = gm.malzemelerSprite[static_cast<size_t>(materialId)];
    icon->gameObject().SetActive(true);
  }
  if (engine::Image* overlay = screens.hotbarSlotsCooldowns[at].get()) {
    overlay->gameObject().SetActive(true);
    overlay->SetFillAmount(0);
    // For the two toggles a full overlay means switched off. The flags come from the last toggle
    // replies, so the picture follows what the server confirmed and not what was pressed.
    const bool greyed = (entry.use == MaterialUse::Gunpowder && !screens.oyuncuBarutAktiflikDurumu) ||
                        (entry.use == MaterialUse::Shield && !screens.oyuncuKalkanAktiflikDurumu);
    if (greyed) overlay->SetFillAmount(1);
  }
  if (auto* binding = OverlayBinding(screens, entry.use)) *binding = screens.hotbarSlotsCooldowns[at];
  engine::SetActive(screens.hotbarSlotsSayilars[at], true);
  SetSlotDrag(screens, slot, true, materialId, slot);
}

}  // namespace

HotbarScreens* HotbarScreens::Of(const GameManager& gm) { return gm.GetComponent<HotbarScreens>(); }

// The range check comes before the table lookup and also covers empty slots, whose action 0 ends
// here without a warning. Action 1 reads row 0, action 2 row 1, and so on.
void HotbarsaBasilincaOlacakOlanID(GameManager& gm, int action) {
  if (action < 1 || action > kMaterials) return;
  const MaterialEntry& entry = kMaterialTable[static_cast<size_t>(action - 1)];
  switch (entry.use) {
    // Several materials share the cannonball use, so this case also passes the row's kind to tell
    // them apart.
    case MaterialUse::Cannonball: GulleSpriteDegistir(gm, entry.kind); break;
    case MaterialUse::Gunpowder: BarutAktiflikDurumunuDegistir(gm); break;
    case MaterialUse::Shield: KalkanAktiflikDurumunuDegistir(gm); break;
    case MaterialUse::Heal: CanBas(gm); break;
    case MaterialUse::SpeedStone: GemiHizlan(gm); break;
    case MaterialUse::Rocket: RoketAt(gm); break;
    case MaterialUse::HelpCall: YardimCagrisiGonder(gm); break;
    case MaterialUse::RangeItem: MenzilEsyasiKullan(gm); break;
    case MaterialUse::Unstoppable: UnstoppableKullan(gm); break;
    case MaterialUse::ElmosFire: ElmosFireAt(gm); break;
  }
}

// A bad slot number is reported, while an empty slot is a normal press: its 0 goes to the
// dispatcher and does nothing.
void HotbaraBas(GameManager& gm, int slot) {
  if (!ValidSlot(slot)) {
    engine::Log::Warning("Hotbar: there is no slot " + std::to_string(slot) + " to press.");
    return;
  }
  HotbarsaBasilincaOlacakOlanID(gm, gm.hotbarneyapacakkeykod[static_cast<size_t>(slot)]);
}

// Menu entries hold a material id, which starts at 0, while actions start at 1. An entry with
// itemID 4 therefore runs action 5.
void AcilanMenudenBas(GameManager& gm, const MaterialMenuEntry& entry) { HotbarsaBasilincaOlacakOlanID(gm, entry.itemID + 1); }

// Both numbers are checked before anything is stored, so a bad drop leaves the old bindings whole.
void HotbarBasilincaOlacakOlanOLayaDegerAta(GameManager& gm, int hangiHotbar, int neolacak) {
  if (!ValidSlot(hangiHotbar) || !ValidMaterial(neolacak)) {
    engine::Log::Warning("Hotbar: material " + std::to_string(neolacak) + " cannot go into slot " +
                         std::to_string(hangiHotbar) + "; nothing changes.");
    return;
  }
  const int action = neolacak + 1;
  // An action sits in one slot at most.
  for (int i = 0; i < HotbarScreens::kSlots; ++i) {
    // Old places are emptied before the new one is written; the other way round, this loop would
    // wipe the new binding too. Moving material 4 from slot 2 to slot 7 stores 0 in slot 2 and
    // then 5 in slot 7. Whatever slot 7 held is replaced, not swapped back.
    if (gm.hotbarneyapacakkeykod[static_cast<size_t>(i)] == action) StoreSlot(gm, i, 0);
  }
  StoreSlot(gm, hangiHotbar, action);
  HotbarBilgisayarMenuDuzenle(gm);
}

void HotbarMenudenCikar(GameManager& gm, int hangiHotbar) {
  if (!ValidSlot(hangiHotbar)) {
    engine::Log::Warning("Hotbar: there is no slot " + std::to_string(hangiHotbar) + " to empty.");
    return;
  }
  // The empty slot is saved as 0, so the removal is kept in the preferences as well.
  StoreSlot(gm, hangiHotbar, 0);
  HotbarBilgisayarMenuDuzenle(gm);
}

void HotbarParlamaAlaniAcKapa(GameManager& gm, bool newValue) {
  HotbarScreens* screens = HotbarScreens::Of(gm);
  if (!screens) return;
  for (const auto& area : screens->hotbarParlamaAlani) engine::SetActive(area, newValue);
}

// Works in two passes: first everything is hidden and unbound, then the filled slots are shown.
// Without the first pass a slot that has just been emptied would keep its old icon, overlay and
// drag.
void HotbarBilgisayarMenuDuzenle(GameManager& gm) {
  if (HotbarScreens* screens = HotbarScreens::Of(gm)) {
    for (int slot = 0; slot < HotbarScreens::kSlots; ++slot) {
      const auto at = static_cast<size_t>(slot);
      SetSlotDrag(*screens, slot, false, 0, -1);
      Show(screens->hotbarSlotsIcons[at], false);
      Show(screens->hotbarSlotsCooldowns[at], false);
      engine::SetActive(screens->hotbarSlotsSayilars[at], false);
      if (screens->hotbarSlotsMiktars[at]) screens->hotbarSlotsMiktars[at]->text = "";
    }
    // A skill that is no longer in a slot must not keep pointing at an overlay that may now belong
    // to another material.
    for (MaterialUse use : {MaterialUse::Heal, MaterialUse::SpeedStone, MaterialUse::Rocket, MaterialUse::HelpCall,
                            MaterialUse::Unstoppable, MaterialUse::ElmosFire}) {
      *OverlayBinding(*screens, use) = nullptr;
    }
    for (int slot = 0; slot < HotbarScreens::kSlots; ++slot) {
      const int action = gm.hotbarneyapacakkeykod[static_cast<size_t>(slot)];
      // A stored action outside the table leaves its slot blank, and keeps ShowSlot within its
      // precondition.
      if (action >= 1 && action <= kMaterials) ShowSlot(*screens, slot, action, gm);
    }
  }
  // The first pass blanked the amount texts. This request goes out even when there are no screens
  // to rebuild.
  HotbarMiktarlariniCek(gm);
}

void HotbarMiktarlariniCek(GameManager& gm) {
  if (!gm.MyShip) return;
  if (auto* requests = gm.MyShip->GetComponent<SignInRequests>()) requests->HotbarVerileriniCekSQL();
}

// An unknown kind is reported and leaves the current selection alone.
void GulleSpriteDegistir(GameManager& gm, int kind) {
  const std::optional<int> material = CannonballMaterial(kind);
  if (!material) {
    engine::Log::Warning("Hotbar: there is no cannonball kind " + std::to_string(kind) + ".");
    return;
  }
  if (gm.MyShip) {
    if (auto* cannon = gm.MyShip->GetComponent<CannonFire>()) cannon->seciligulleid = kind;
  }
  HotbarScreens* screens = HotbarScreens::Of(gm);
  if (screens && screens->DegistirilecekGulleMobil && static_cast<size_t>(*material) < gm.malzemelerSprite.size()) {
    screens->DegistirilecekGulleMobil->sprite = gm.malzemelerSprite[static_cast<size_t>(*material)];
  }
  // Asked for after the kind is set, because the amounts reply reads the cannon's kind to decide
  // which amount the fire button shows.
  HotbarMiktarlariniCek(gm);
}

// Nothing changes on screen here; the button and its flag are updated when the reply arrives.
void BarutAktiflikDurumunuDegistir(GameManager& gm) {
  if (ShipHotbar* hotbar = HotbarOf(gm)) hotbar->BarutAktiflikDegistir();
}

void KalkanAktiflikDurumunuDegistir(GameManager& gm) {
  if (ShipHotbar* hotbar = HotbarOf(gm)) hotbar->KalkanAktiflikDegistir();
}

void CanBas(GameManager& gm) {
  if (ShipHotbar* hotbar = HotbarOf(gm)) hotbar->Canbas();
}

void GemiHizlan(GameManager& gm) {
  if (ShipHotbar* hotbar = HotbarOf(gm)) hotbar->GemiyiHizlandir();
}

// With automatic mode off, a press fires once and leaves automatic fire off. With it on, presses
// step through a cycle. With a target, the first press fires one rocket, the second starts
// automatic fire, the third stops it and the fourth fires a single rocket again. Without a target
// the single shot is left out, so the first press starts automatic fire and the second stops it.
void RoketAt(GameManager& gm) {
  ShipRockets* rockets = RocketsOf(gm);
  HotbarScreens* screens = HotbarScreens::Of(gm);
  if (!rockets || !screens) return;
  if (!gm.OtomatikRoketMod) {
    rockets->TekSeferRoketSaldir();
    rockets->RoketSaldir(false);
    gm.roketAtisIzin = false;
    return;
  }
  if (gm.roketAtisIzin) {
    rockets->RoketSaldir(false);
    gm.roketAtisIzin = false;
    // Clearing this lets the next cycle begin with a single rocket again.
    screens->roketAtmayaGirdi = false;
    return;
  }
  if (gm.hedefgemi && !screens->roketAtmayaGirdi) {
    screens->roketAtmayaGirdi = true;
    rockets->TekSeferRoketSaldir();
    rockets->RoketSaldir(false);
    gm.roketAtisIzin = false;
    return;
  }
  rockets->RoketSaldir(true);
  gm.roketAtisIzin = true;
}

// The help call's request and its reply come with the combat notices.
void YardimCagrisiGonder(GameManager& gm) {
  if (auto* notices = gm.MyShip ? gm.MyShip->GetComponent<CombatNotices>() : nullptr) notices->YardimCagrisiGonderSunucu();
}

void UnstoppableKullan(GameManager& gm) {
  if (ShipRockets* rockets = RocketsOf(gm)) rockets->UnstoppableKullanSunucu();
}

void ElmosFireAt(GameManager& gm) {
  if (ShipRockets* rockets = RocketsOf(gm)) rockets->ElmosFireAtSunucu(gm.hedefgemi);
}

// The slot here is a skill cooldown slot, not a keyboard slot: healing uses 0 and the speed stone
// 1. The cooldown flag is set even when the slot has no overlay image.
void SkilleriCollDownaSok(GameManager& gm, int slot) {
  if (slot < 0 || slot >= GameManager::kSkillSlots) {
    engine::Log::Warning("Skill cooldown: there is no slot " + std::to_string(slot) + "; nothing starts.");
    return;
  }
  const auto at = static_cast<size_t>(slot);
  if (engine::Image* overlay = gm.skillCoolDownImage[at].get()) overlay->SetFillAmount(1);
  HotbarMiktarlariniCek(gm);
  gm.isSkillCollDown[at] = true;
}

// Stores the length alone; it neither starts a cooldown nor refills an overlay.
void SkilleriCollDownDegerAta(GameManager& gm, float length, int slot) {
  if (slot < 0 || slot >= GameManager::kSkillSlots) {
    engine::Log::Warning("Skill cooldown: there is no slot " + std::to_string(slot) + " to set.");
    return;
  }
  gm.skillCollDownTime[static_cast<size_t>(slot)] = length;
}

}  // namespace game
