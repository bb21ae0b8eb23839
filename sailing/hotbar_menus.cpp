// The materials menus, the amounts on the mobile buttons, the toggles'
// colours, and the keyboard layout's fillers that nothing calls yet.
#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "sailing/cannon_fire.h"
#include "sailing/hotbar.h"
#include "ship/drag_drop.h"

namespace game {
namespace {

// Puts the amounts the server sends onto the materials menu, the mobile buttons and the keyboard
// layout. Amounts arrive as text in a list indexed by material id, except in the menu, where the
// list follows the entries of the requested set. A menu press just asks; the reply then opens,
// refills or closes the menu. The toggle replies set flags on the screens, and the next amounts
// reply reads them to switch off a toggle that has run out. A list that is too short is reported,
// and what it lacks is skipped.
constexpr float kEntryHeight = 35;
constexpr engine::Color kOn{0, 1, 0, 1}, kOff{1, 0, 0, 1};
// These are material ids: they index the amounts, the sprites and the mobile texts alike.
constexpr int kGunpowder = 4, kShield = 5;
// The amounts that show with the quantity label, and the kinds of
// cannonball whose mobile button hides while none is left.
constexpr int kLabelledAmounts[] = {0, 1, 2, 3, 11, 12, 13, 16, 9, 10};
// Both lists index the mobile texts without a check, so their ids must stay below kMaterials.
// Material 0 gets the label but is not listed here, so its button stays when the amount is 0.
constexpr int kHideWhenNone[] = {1, 2, 3, 11, 12, 13, 16};

ShipHotbar* HotbarOf(const GameManager& gm) { return gm.MyShip ? gm.MyShip->GetComponent<ShipHotbar>() : nullptr; }

std::string Dotted(std::string_view amount) { return GelenSayiyiNoktaliYapDondur(amount); }

// Text that does not parse as a number counts as none, so a damaged amount leaves its entry hidden
// instead of showing it.
bool AtLeastOne(std::string_view amount) {
  const std::optional<int32_t> n = engine::ParseInt(amount);
  return n && *n >= 1;
}

// A negative text id marks a material without a second line. The damage figure is added after a
// space only where the table has one.
std::string SecondLine(const engine::Scene& scene, const MaterialEntry& e) {
  if (e.secondTextId < 0) return "";
  std::string line = ReadText(scene, e.secondTextId);
  if (!e.damage.empty()) line.append(" ").append(e.damage);
  return line;
}

// Takes the amount as finished text, which lets the caller pass a sign instead of a number. The
// sprite stays as it was when the list has none for this material.
void Fill(GameManager& gm, MaterialMenuEntry& entry, int materialId, const std::string& amountLine) {
  const MaterialEntry& e = kMaterialTable[static_cast<size_t>(materialId)];
  const engine::Scene& scene = gm.scene();
  // The id is kept twice: the entry's copy is read when its button is pressed, the drag
  // component's copy belongs to dragging it to a slot.
  entry.itemID = materialId;
  if (auto* drag = entry.button ? entry.button->GetComponent<DragDrop>() : nullptr) {
    drag->itemID = materialId;
    drag->TopAdi = entry.TopAdi;
    drag->TopHasar = entry.TopHasar;
    drag->TopMikatar = entry.TopMikatar;
    drag->GulleIcon = entry.GulleIcon;
  }
  if (entry.TopAdi) entry.TopAdi->text = ReadText(scene, e.nameTextId);
  if (entry.TopHasar) entry.TopHasar->text = SecondLine(scene, e);
  if (entry.TopMikatar) entry.TopMikatar->text = ReadText(scene, kQuantityText) + " " + amountLine;
  if (entry.GulleIcon && static_cast<size_t>(materialId) < gm.malzemelerSprite.size()) {
    entry.GulleIcon->sprite = gm.malzemelerSprite[static_cast<size_t>(materialId)];
  }
  engine::SetActive(entry.button, true);
}

// The amount that decides a set's entry: in the cannonballs' set the list
// leaves out the iron cannonball, which is always there.
std::optional<std::string_view> EntryAmount(int set, int entry, const std::vector<std::string>& amounts) {
  // In set 0 entry 3 reads amount 2; in the other sets entry 3 reads amount 3. Entry 0 of set 0
  // would give -1, so the menu handles it before coming here.
  const int index = set == 0 ? entry - 1 : entry;
  return AmountOf(amounts, index);
}

void Paint(const engine::Ref<engine::Image>& button, const engine::Ref<engine::Text>& amount, bool on) {
  if (button) button->color = on ? kOn : kOff;
  if (amount) amount->color = on ? kOn : kOff;
}

void WarnShort(std::string_view what, size_t got, size_t wanted) {
  engine::Log::Warning(std::string(what) + ": " + std::to_string(got) + " amounts where " + std::to_string(wanted) +
                       " were expected; the missing ones are left as they were.");
}

}  // namespace

// The menu does not open here. The reply brings the set number back and decides whether to open or
// close.
void MalzemelerMenusuAc(GameManager& gm, int set) {
  if (ShipHotbar* hotbar = HotbarOf(gm)) hotbar->MalzemelerMenusuVerileriniAlSQL(set);
}

void MalzemeMenusunuDuzenle(GameManager& gm, int set, const std::vector<std::string>& amounts) {
  HotbarScreens* screens = HotbarScreens::Of(gm);
  if (!screens) return;
  // Hiding comes first, so entries that the loop below skips stay hidden and do not keep the
  // previous set's contents.
  for (MaterialMenuEntry& entry : screens->malzemelerItemlerButon) engine::SetActive(entry.button, false);
  if (set < 0 || set >= kMaterialMenuSets) return;
  const std::string title = ReadText(gm.scene(), kMenuSetTitles[static_cast<size_t>(set)]);
  const bool open = screens->malzemelerKonumCanvas && screens->malzemelerKonumCanvas->activeInHierarchy();
  // The title is the only record of which set is open, so two sets must not share the same title
  // text, or pressing one would close the other.
  if (open && screens->malzemelerCanvasAd && screens->malzemelerCanvasAd->text == title) {
    engine::SetActive(screens->malzemelerKonumCanvas, false);
    engine::SetActive(screens->malzemelerCanvas, false);
    return;
  }
  engine::SetActive(screens->malzemelerKonumCanvas, true);
  if (screens->malzemelerCanvasAd) screens->malzemelerCanvasAd->text = title;
  engine::SetActive(screens->malzemelerCanvas, true);

  const int entries = kMenuSetEntries[static_cast<size_t>(set)];
  // Set 0 expects one amount fewer than it has entries: with 8 entries, 7 amounts are enough.
  const size_t wanted = static_cast<size_t>(set == 0 ? entries - 1 : entries);
  if (amounts.size() < wanted) WarnShort("Materials menu", amounts.size(), wanted);
  int shown = 0;
  for (int k = 0; k < entries && static_cast<size_t>(k) < screens->malzemelerItemlerButon.size(); ++k) {
    // The result is used without a check, which holds as long as the entry counts and MaterialAt
    // agree on the size of each set.
    const int materialId = *MaterialAt(set, k);
    MaterialMenuEntry& entry = screens->malzemelerItemlerButon[static_cast<size_t>(k)];
    // This entry has no amount in the list, so it shows the infinity sign and counts as shown.
    if (set == 0 && k == 0) {
      Fill(gm, entry, materialId, "\u221e");
      ++shown;
      continue;
    }
    const std::optional<std::string_view> amount = EntryAmount(set, k, amounts);
    // A skipped material leaves its button hidden; later materials keep their own button k and do
    // not move up in the list.
    if (!amount || !AtLeastOne(*amount)) continue;
    Fill(gm, entry, materialId, Dotted(*amount));
    ++shown;
  }
  if (screens->malzemelerKonumCanvas) {
    if (auto* rect = screens->malzemelerKonumCanvas->GetComponent<engine::RectTransform>()) {
      // The height follows the number of entries shown, not the size of the set: 4 shown entries
      // give 4 * 35 = 140.
      rect->SetAnchoredPosition({0, kEntryHeight * static_cast<float>(shown)});
    }
  }
}

void MobilMenuMalzemeleriYenile(GameManager& gm, const std::vector<std::string>& amounts) {
  HotbarScreens* screens = HotbarScreens::Of(gm);
  if (!screens) return;
  screens->shownAmounts = amounts;
  if (amounts.size() < static_cast<size_t>(kMaterials)) WarnShort("Hotbar", amounts.size(), kMaterials);
  ShipHotbar* hotbar = HotbarOf(gm);
  // Limits the loop to both the list and the text array, so a long list cannot run past the
  // buttons and a short one leaves the rest unchanged.
  const size_t count = std::min(amounts.size(), static_cast<size_t>(kMaterials));
  for (size_t i = 0; i < count; ++i) {
    if (screens->mobilMenuMalzemelerMiktar[i]) screens->mobilMenuMalzemelerMiktar[i]->text = Dotted(amounts[i]);
    // A toggle that runs out is switched off by the client's own request.
    if (i == kGunpowder && screens->oyuncuBarutAktiflikDurumu && amounts[i] == "0" && hotbar) hotbar->BarutAktiflikDegistir();
    // The request flips the toggle instead of naming a state, so the flag is checked first;
    // without it, an amount of 0 would switch an idle shield on. The flag itself changes with the
    // reply.
    if (i == kShield && screens->oyuncuKalkanAktiflikDurumu && amounts[i] == "0" && hotbar) hotbar->KalkanAktiflikDegistir();
  }
  const CannonFire* cannon = gm.MyShip ? gm.MyShip->GetComponent<CannonFire>() : nullptr;
  // Without a ship or cannon, kind 0 is taken as the selected one.
  const std::optional<int> selected = CannonballMaterial(cannon ? cannon->seciligulleid : 0);
  const std::optional<std::string_view> selectedAmount = selected ? AmountOf(amounts, *selected) : std::nullopt;
  if (screens->mobilSeciliGulleSayisiText && selectedAmount) screens->mobilSeciliGulleSayisiText->text = Dotted(*selectedAmount);
  const std::string quantity = ReadText(gm.scene(), kQuantityText);
  // Runs after the loop above on purpose, replacing the plain number with the labelled one for
  // these materials.
  for (int m : kLabelledAmounts) {
    const std::optional<std::string_view> amount = AmountOf(amounts, m);
    engine::Text* text = screens->mobilMenuMalzemelerMiktar[static_cast<size_t>(m)].get();
    if (amount && text) text->text = quantity + " " + Dotted(*amount);
  }
  for (int m : kHideWhenNone) {
    const std::optional<std::string_view> amount = AmountOf(amounts, m);
    engine::Text* text = screens->mobilMenuMalzemelerMiktar[static_cast<size_t>(m)].get();
    engine::Transform* button = text ? text->transform().parent() : nullptr;
    // The button is the text's parent. It comes back as soon as the amount is something other than
    // "0", and a missing amount leaves it as it is.
    if (amount && button) button->gameObject().SetActive(*amount != "0");
  }
}

// The flag is kept as well as the colour, because the hotbar rebuild and the amounts refresh both
// read it.
void BarutSimgesiniAcKapa(GameManager& gm, bool on) {
  HotbarScreens* screens = HotbarScreens::Of(gm);
  if (!screens) return;
  screens->oyuncuBarutAktiflikDurumu = on;
  Paint(screens->mobilBarutbuttonresmi, screens->mobilMenuMalzemelerMiktar[kGunpowder], on);
}

void KalkanSimgesiniAcKapa(GameManager& gm, bool on) {
  HotbarScreens* screens = HotbarScreens::Of(gm);
  if (!screens) return;
  screens->oyuncuKalkanAktiflikDurumu = on;
  Paint(screens->mobilKalkanbuttonresmi, screens->mobilMenuMalzemelerMiktar[kShield], on);
}

// Nothing calls this yet: the amounts reply fills only the mobile buttons,
// and the keyboard slots' amount texts stay as the rebuild cleared them.
void HotbarBilgisayarMenuMiktarDuzenle(GameManager& gm, const std::vector<std::string>& amounts) {
  HotbarScreens* screens = HotbarScreens::Of(gm);
  if (!screens) return;
  for (int slot = 0; slot < HotbarScreens::kSlots; ++slot) {
    const int action = gm.hotbarneyapacakkeykod[static_cast<size_t>(slot)];
    const std::optional<std::string_view> amount = AmountOf(amounts, action - 1);
    engine::Text* text = screens->hotbarSlotsMiktars[static_cast<size_t>(slot)].get();
    // An empty slot looks up index -1, and the range check keeps that result from being used.
    // Action 9 shows amount 8.
    if (action >= 1 && action <= kMaterials && amount && text) text->text = Dotted(*amount);
  }
  // These two texts are kept for the activable-items panel, so this filler has to run before the
  // panel for it to show current amounts.
  if (auto a = AmountOf(amounts, kGunpowder)) screens->barutMiktari = Dotted(*a);
  if (auto a = AmountOf(amounts, kShield)) screens->kalkanMiktari = Dotted(*a);
  if (auto a = AmountOf(amounts, 8); a && screens->bilgisayarRoketMiktarText) screens->bilgisayarRoketMiktarText->text = Dotted(*a);
  const CannonFire* cannon = gm.MyShip ? gm.MyShip->GetComponent<CannonFire>() : nullptr;
  const std::optional<int> selected = CannonballMaterial(cannon ? cannon->seciligulleid : 0);
  const std::optional<std::string_view> amount = selected ? AmountOf(amounts, *selected) : std::nullopt;
  if (amount && !screens->bilgisayarMenuMalzemelerinSayilariText.empty() && screens->bilgisayarMenuMalzemelerinSayilariText[0]) {
    screens->bilgisayarMenuMalzemelerinSayilariText[0]->text = Dotted(*amount);
  }
}

// Nothing calls this yet; it shows one slot per switched-on item with the
// amount the keyboard filler kept.
void ActivableSlotsMenusunuDuzenle(GameManager& gm, const std::vector<bool>& aktifMalzemeler) {
  HotbarScreens* screens = HotbarScreens::Of(gm);
  if (!screens) return;
  for (size_t i = 0; i < screens->aktifMalzemeler.size(); ++i) {
    // A list shorter than the two items counts the missing ones as off.
    screens->aktifMalzemeler[i] = i < aktifMalzemeler.size() && aktifMalzemeler[i];
  }
  size_t used = 0;
  for (size_t i = 0; i < screens->aktifMalzemeler.size(); ++i) {
    // The panel is packed from the front: used moves on only when an item is placed. With just the
    // shield on, i is 1 while used is still 0, so the shield takes the first slot.
    if (!screens->aktifMalzemeler[i] || used >= screens->activableSlotIcons.size()) continue;
    const size_t materialId = i == 0 ? kGunpowder : kShield;
    if (engine::Image* icon = screens->activableSlotIcons[used].get()) {
      if (materialId < gm.malzemelerSprite.size()) icon->sprite = gm.malzemelerSprite[materialId];
      icon->gameObject().SetActive(true);
    }
    if (used < screens->activableSlotAmounts.size() && screens->activableSlotAmounts[used]) {
      screens->activableSlotAmounts[used]->text = i == 0 ? screens->barutMiktari : screens->kalkanMiktari;
    }
    ++used;
  }
  // Icons left over from an earlier call are hidden, and with no item on, the whole panel goes
  // too.
  for (size_t rest = used; rest < screens->activableSlotIcons.size(); ++rest) {
    if (screens->activableSlotIcons[rest]) screens->activableSlotIcons[rest]->gameObject().SetActive(false);
  }
  engine::SetActive(screens->activableSlotsMenu, used > 0);
}

}  // namespace game
