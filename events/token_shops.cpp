/*
 * Runs three shops through one set of steps, with the differences held in constant design tables.
 * Opening a shop only sends a request; the server's reply comes back through the ship's component
 * and ends in Fill, which writes the counts and the balance. A purchase goes from OpenDialog,
 * which stores the item and quantity in shown, to Buy, which sends exactly that pair. The server's
 * answer then reaches Notice, and the shop is asked for again so that Fill can update it. The
 * ship's component carries the calls, while the screen state lives in TokenShops beside
 * GameManager.
 */
#include "events/token_shops.h"

#include "account/quit_logout.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "core/text_replace.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "events/event_flags.h"
#include "sailing/hotbar.h"
#include "settings/key_input.h"
#include "texts/languages.h"

namespace game {
namespace {

constexpr int kWouldYouLikeToBuy = 171;
constexpr int kOwned = 175;
// Serves both as a text id and as the number Notice compares with to recognise a successful
// purchase.
constexpr int kTransactionSuccessful = 117;
constexpr size_t kSecondShopPanel = 2;

// Prefixes leave the bracket and the colour tag open; Question closes both after the item's name.
constexpr std::string_view kOpen = " <color=yellow>[";
constexpr std::string_view kMillion = " <color=yellow>[ 1.000.000 ";

// Items 0 to 7 of the event and Divod-ori-Zuvur shops: the consumables.
#define NAVAL_CONSUMABLE_ITEMS                                                                                     \
  {0, false, 0, {}, 99}, {1, false, 1, {}, 100}, {2, false, 2, {}, 98}, {3, false, 3, {}, 108},                    \
      {4, false, 4, {}, 102}, {5, false, 5, {}, 103}, {6, false, 6, {}, 107}, {7, false, 7, {}, 106}

// Items 10 and 15 of the event shop are named by us, after the goods their
// inputs sit beside: the storm cannonballs of input 8 and Elmo's fire.
constexpr TokenShopItem kEventItems[] = {
    NAVAL_CONSUMABLE_ITEMS,
    {8, true, -1, kOpen, 440},
    {9, true, -1, kMillion, 512},
    {10, false, 8, {}, 512},
    {11, false, 9, {}, 512},
    {15, false, 10, {}, 569},
};
// Items 1 and 2 share text 521 and differ only in what replaces its "+0". One-time items carry
// input -1, as they read no quantity.
constexpr TokenShopItem kSecondEventItems[] = {
    {0, false, 0, {}, 661},
    {1, false, 1, {}, 521, "+1"},
    {2, false, 2, {}, 521, "+2"},
    {3, true, -1, kOpen, 440},
    {4, true, -1, kMillion, 661},
    {5, true, -1, " <color=yellow>[ 2.000 ", 662},
};
// Ids and inputs are numbered apart: item 10 reads input 8, because items 8 and 9 are one-time and
// have no input.
constexpr TokenShopItem kSkullBonesItems[] = {
    NAVAL_CONSUMABLE_ITEMS,
    {8, true, -1, kOpen, 440},
    {9, true, -1, kMillion, 512},
    {10, false, 8, {}, 512},
    {11, true, -1, kOpen, 538},
    {12, true, -1, kOpen, 440},
};
#undef NAVAL_CONSUMABLE_ITEMS

// Each pair is an index into the reply's values, then an index into the shop's rows: {8, 0} hides
// row 0 when value 8 is "1".
constexpr OneTimeFlag kEventOnce[] = {{8, 0}};
constexpr OneTimeFlag kSecondEventOnce[] = {{3, 1}};
constexpr OneTimeFlag kSkullBonesOnce[] = {{9, 0}, {10, 1}, {12, 2}};
// Value 10 is shown twice in the event shop, plain in label 9 and dotted in label 11.
constexpr ExtraLabel kEventLabels[] = {{9, 10, false, ""}, {11, 10, true, ""}};
constexpr ExtraLabel kSkullBonesLabels[] = {{10, 10, false, " / 1"}};

// The minimum of 11 values follows from the tables above, whose highest value index is 10. A new
// flag or label that reads a later value must raise it, or Fill would index past the end of a
// short reply.
const TokenShopDesign kEventShop{"Event shop", kEventItems, kEventOnce, kEventLabels, {false, 2}, 4, 3, 11, false,
                                 &ShipTokenShops::EtkinlikMarketMenusunuGuncelleSQL,
                                 &ShipTokenShops::EtkinlikOzelMarkettenUrunAlSQL};
// The balance text sits in the rows array at index 0, which is why the one-time row of this shop
// starts at 1. Value 3 is the highest one read by index, hence the minimum of 4.
const TokenShopDesign kSecondEventShop{"Second event shop", kSecondEventItems, kSecondEventOnce, {}, {true, 0}, 4, 3, 4,
                                       false, &ShipTokenShops::FarkliEtkinlikMarketMenusunuGuncelleSQL,
                                       &ShipTokenShops::FarkliEtkinlikOzelMarkettenUrunAlSQL};
// Value 12 is the highest one read by index, hence the minimum of 13.
const TokenShopDesign kSkullBonesShop{"Divod-ori-Zuvur shop", kSkullBonesItems, kSkullBonesOnce, kSkullBonesLabels,
                                      {false, 1}, 2, 3, 13, true, &ShipTokenShops::SkullBonesMarketMenusunuGuncelleSQL,
                                      &ShipTokenShops::SkullBonesOzelMarkettenUrunAlSQL};

// Null when there is no GameManager or it has no shops component, so the reply handlers drop a
// reply that has no screen to go to.
TokenShops* ShopsOf(GameManager* gm) { return gm ? TokenShops::Of(*gm) : nullptr; }

// Looks up by id and not by position, since ids may have gaps: the event shop goes from 11 to 15.
const TokenShopItem* ItemOf(const TokenShopDesign& design, int id) {
  for (const TokenShopItem& item : design.items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// Does nothing for a null object or one without a Text, so callers can pass the result of Slot
// directly.
void SetText(engine::GameObject* object, std::string text) {
  if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) label->text = std::move(text);
}

}  // namespace

const TokenShopDesign& EventShopDesign() { return kEventShop; }
const TokenShopDesign& SecondEventShopDesign() { return kSecondEventShop; }
const TokenShopDesign& SkullBonesShopDesign() { return kSkullBonesShop; }

// Ties each method to the name it has on the wire. The strings must match what the other side
// uses, so renaming a method here does not by itself allow its string to change.
void ShipTokenShops::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipTokenShops::EtkinlikMarketMenusunuGuncelleSQL>("Player", "EtkinlikMarketMenusunuGuncelleSQL");
  calls.Reply<&ShipTokenShops::EtkinlikMarketMenusunuGuncelleVeriSonucu>("Player",
                                                                         "EtkinlikMarketMenusunuGuncelleVeriSonucu");
  calls.Request<&ShipTokenShops::EtkinlikOzelMarkettenUrunAlSQL>("Player", "EtkinlikOzelMarkettenUrunAlSQL");
  calls.Reply<&ShipTokenShops::EtkinlikOzelMarkettenUrunAlDonenVeri>("Player", "EtkinlikOzelMarkettenUrunAlDonenVeri");
  calls.Reply<&ShipTokenShops::EtkinlikMarketBildirimGeriDonus>("Player", "EtkinlikMarketBildirimGeriDonus");
  calls.Request<&ShipTokenShops::FarkliEtkinlikMarketMenusunuGuncelleSQL>("Player",
                                                                          "FarkliEtkinlikMarketMenusunuGuncelleSQL");
  calls.Reply<&ShipTokenShops::FarkliEtkinlikMarketMenusunuGuncelleVeriSonucu>(
      "Player", "FarkliEtkinlikMarketMenusunuGuncelleVeriSonucu");
  calls.Request<&ShipTokenShops::FarkliEtkinlikOzelMarkettenUrunAlSQL>("Player", "FarkliEtkinlikOzelMarkettenUrunAlSQL");
  calls.Reply<&ShipTokenShops::FarkliEtkinlikOzelMarkettenUrunAlDonenVeri>("Player",
                                                                           "FarkliEtkinlikOzelMarkettenUrunAlDonenVeri");
  calls.Reply<&ShipTokenShops::FarkliEtkinlikMarketBildirimGeriDonus>("Player", "FarkliEtkinlikMarketBildirimGeriDonus");
  calls.Request<&ShipTokenShops::SkullBonesMarketMenusunuGuncelleSQL>("Player", "SkullBonesMarketMenusunuGuncelleSQL");
  calls.Reply<&ShipTokenShops::SkullBonesMarketMenusunuGuncelleVeriSonucu>("Player",
                                                                           "SkullBonesMarketMenusunuGuncelleVeriSonucu");
  calls.Request<&ShipTokenShops::SkullBonesOzelMarkettenUrunAlSQL>("Player", "SkullBonesOzelMarkettenUrunAlSQL");
  // Unlike the event shops, this one registers no separate purchase reply; its refresh after a
  // purchase is done in Notice.
  calls.Reply<&ShipTokenShops::SkullBonesMarketBildirimGeriDonus>("Player", "SkullBonesMarketBildirimGeriDonus");
}

void ShipTokenShops::EtkinlikMarketMenusunuGuncelleSQL() {
  SendOnShip<&ShipTokenShops::EtkinlikMarketMenusunuGuncelleSQL>(*this);
}
// The first argument is an id from the shop's item table and the second the quantity, which is 1
// for one-time items.
void ShipTokenShops::EtkinlikOzelMarkettenUrunAlSQL(int32_t paketID, int32_t adet) {
  SendOnShip<&ShipTokenShops::EtkinlikOzelMarkettenUrunAlSQL>(*this, paketID, adet);
}
void ShipTokenShops::FarkliEtkinlikMarketMenusunuGuncelleSQL() {
  SendOnShip<&ShipTokenShops::FarkliEtkinlikMarketMenusunuGuncelleSQL>(*this);
}
void ShipTokenShops::FarkliEtkinlikOzelMarkettenUrunAlSQL(int32_t paketID, int32_t adet) {
  SendOnShip<&ShipTokenShops::FarkliEtkinlikOzelMarkettenUrunAlSQL>(*this, paketID, adet);
}
void ShipTokenShops::SkullBonesMarketMenusunuGuncelleSQL() {
  SendOnShip<&ShipTokenShops::SkullBonesMarketMenusunuGuncelleSQL>(*this);
}
void ShipTokenShops::SkullBonesOzelMarkettenUrunAlSQL(int32_t paketID, int32_t adet) {
  SendOnShip<&ShipTokenShops::SkullBonesOzelMarkettenUrunAlSQL>(*this, paketID, adet);
}

// Replies arrive on the ship, but the screen belongs to GameManager's object, so they are passed
// across through the global instance.
void ShipTokenShops::EtkinlikMarketMenusunuGuncelleVeriSonucu(const std::vector<std::string>& donenVeriler,
                                                              int32_t gonderilecekBronz) {
  if (TokenShops* shops = ShopsOf(GameManager::gm.get())) shops->EtkinlikOzelMarketAcDuzenle(donenVeriler, gonderilecekBronz);
}

void ShipTokenShops::FarkliEtkinlikMarketMenusunuGuncelleVeriSonucu(const std::vector<std::string>& donenVeriler,
                                                                    int32_t gonderilecekBronz) {
  if (TokenShops* shops = ShopsOf(GameManager::gm.get())) {
    shops->FarkliEtkinlikOzelMarketAcDuzenle(donenVeriler, gonderilecekBronz);
  }
}

void ShipTokenShops::SkullBonesMarketMenusunuGuncelleVeriSonucu(const std::vector<std::string>& donenVeriler,
                                                                int32_t gonderilecekSilver) {
  if (TokenShops* shops = ShopsOf(GameManager::gm.get())) shops->SkullBonesOzelMarketAcDuzenle(donenVeriler, gonderilecekSilver);
}

// A purchase changes the owned counts, so the shop is requested again and its reply runs Fill. The
// wallet is not asked for here; Notice does that.
void ShipTokenShops::EtkinlikOzelMarkettenUrunAlDonenVeri() {
  EtkinlikMarketMenusunuGuncelleSQL();
  if (GameManager* gm = GameManager::gm.get()) HotbarMiktarlariniCek(*gm);
}

void ShipTokenShops::FarkliEtkinlikOzelMarkettenUrunAlDonenVeri() {
  FarkliEtkinlikMarketMenusunuGuncelleSQL();
  if (GameManager* gm = GameManager::gm.get()) HotbarMiktarlariniCek(*gm);
}

void ShipTokenShops::EtkinlikMarketBildirimGeriDonus(int32_t sayi) {
  if (TokenShops* shops = ShopsOf(GameManager::gm.get())) shops->Notice(shops->etkinlik, sayi);
}

void ShipTokenShops::FarkliEtkinlikMarketBildirimGeriDonus(int32_t sayi) {
  if (TokenShops* shops = ShopsOf(GameManager::gm.get())) shops->Notice(shops->farkliEtkinlik, sayi);
}

void ShipTokenShops::SkullBonesMarketBildirimGeriDonus(int32_t sayi) {
  if (TokenShops* shops = ShopsOf(GameManager::gm.get())) shops->Notice(shops->skullBones, sayi);
}

TokenShops* TokenShops::Of(const GameManager& gm) { return gm.GetComponent<TokenShops>(); }

// Null as long as the player has no ship; Open and Buy then send nothing.
ShipTokenShops* TokenShops::Ship() const {
  const GameManager* gm = GetComponent<GameManager>();
  return gm && gm->MyShip ? gm->MyShip->GetComponent<ShipTokenShops>() : nullptr;
}

// Only the request goes out here; the texts change when the reply reaches Fill.
void TokenShops::EtkinlikOzelMarketAc() { Open(etkinlik); }
void TokenShops::SkullBonesOzelMarketAc() { Open(skullBones); }

// This shop also switches its own panel on. It does so last, after the other screens have been
// handled, and without waiting for the reply, so the panel shows its earlier texts until Fill
// runs.
void TokenShops::FarkliEtkinlikOzelMarketAc() {
  GameManager* gm = GetComponent<GameManager>();
  if (auto* quit = GetComponent<QuitScreen>()) quit->ArayuzVeAnamenuObjeleriniHemenKapat();
  if (gm) EscapeTusuCalisanlar(*gm);
  Open(farkliEtkinlik);
  const EventFlags* flags = GetComponent<EventFlags>();
  if (flags && kSecondShopPanel < flags->farkliEtkinlikGosterObjeler.size()) {
    engine::SetActive(flags->farkliEtkinlikGosterObjeler[kSecondShopPanel], true);
  }
}

void TokenShops::Open(TokenShop& shop) {
  // The design holds the request as a member pointer, so the same line serves all three shops.
  if (ShipTokenShops* ship = Ship()) (ship->*shop.design->open)();
}

void TokenShops::EtkinlikOzelMarketAcDuzenle(const std::vector<std::string>& gelenVeriler, int gelenBronz) {
  Fill(etkinlik, gelenVeriler, gelenBronz);
}
void TokenShops::FarkliEtkinlikOzelMarketAcDuzenle(const std::vector<std::string>& gelenVeriler, int gelenBronz) {
  Fill(farkliEtkinlik, gelenVeriler, gelenBronz);
}
void TokenShops::SkullBonesOzelMarketAcDuzenle(const std::vector<std::string>& gelenVeriler, int gelenSilver) {
  Fill(skullBones, gelenVeriler, gelenSilver);
}

// Finds the array by comparing addresses, so the shop must be one of this component's own three
// members; a copy would be taken for the second event's shop. Gives null for an index out of
// range, or when the array belongs to EventFlags and that component is absent.
engine::GameObject* TokenShops::Slot(const TokenShop& shop, ShopSlot slot) const {
  const std::vector<engine::Ref<engine::GameObject>>* objects = &shop.marketObjeleri;
  if (!slot.inRows) {
    const EventFlags* flags = GetComponent<EventFlags>();
    if (&shop == &skullBones) {
      objects = &SkullBonesGosterObjeler;
    } else if (!flags) {
      return nullptr;
    } else {
      objects = &shop == &etkinlik ? &flags->etkinlikGosterObjeler : &flags->farkliEtkinlikGosterObjeler;
    }
  }
  return slot.index < objects->size() ? (*objects)[slot.index].get() : nullptr;
}

// Writes in layers whose order matters: the plain counts first, then the extra labels over them,
// then the one-time rows, and last the balance, which is set even when the reply is too short for
// the middle steps.
void TokenShops::Fill(TokenShop& shop, const std::vector<std::string>& values, int balance) {
  const TokenShopDesign& design = *shop.design;
  const std::string owned = ReadText(scene(), kOwned) + " ";
  for (size_t i = 0; i < values.size(); ++i) {
    // Value i belongs to label i; a label that is absent or unset is skipped without shifting the
    // others.
    if (i < shop.sahipOlunanText.size() && shop.sahipOlunanText[i]) {
      shop.sahipOlunanText[i]->text = owned + GelenSayiyiNoktaliYapDondur(values[i]);
    }
  }
  // A long reply is still used: values without a label of their own can be read by index further
  // down.
  if (values.size() > shop.sahipOlunanText.size()) {
    engine::Log::Warning(std::string(design.title) + ": " + std::to_string(values.size()) + " owned values for " +
                         std::to_string(shop.sahipOlunanText.size()) + " labels; the rest are not shown.");
  }
  // This check is what makes the fixed indexes below valid. With 10 values the event shop would
  // have no value 10 for its extra labels, so both the labels and the flags are skipped.
  if (values.size() < design.leastValues) {
    engine::Log::Warning(std::string(design.title) + ": the reply has " + std::to_string(values.size()) +
                         " owned values, not " + std::to_string(design.leastValues) +
                         "; the one-time rows and totals keep their state.");
  } else {
    // Replaces what the loop above wrote. In the Divod-ori-Zuvur shop a value 10 of "1" makes
    // label 10 end in "1 / 1".
    for (const ExtraLabel& extra : design.extraLabels) {
      // The minimum covers the values only, so the label's index needs its own check.
      if (extra.label >= shop.sahipOlunanText.size() || !shop.sahipOlunanText[extra.label]) continue;
      const std::string& value = values[extra.value];
      shop.sahipOlunanText[extra.label]->text =
          owned + (extra.dotted ? GelenSayiyiNoktaliYapDondur(value) : value) + std::string(extra.suffix);
    }
    // A fill only hides: a bought item's row stays hidden until the client
    // restarts.
    for (const OneTimeFlag& flag : design.oneTime) {
      // Only the exact string "1" counts as bought; with any other value the row stays as it is.
      if (values[flag.value] == "1" && flag.row < shop.marketObjeleri.size()) {
        engine::SetActive(shop.marketObjeleri[flag.row], false);
      }
    }
  }
  SetText(Slot(shop, design.balance), GelenSayiyiNoktaliYapDondur(std::to_string(balance)));
}

// A one-time item's quantity is left out of the text. Item 4 of the second event's shop gives the
// question, then " <color=yellow>[ 1.000.000 ", the name and "]</color>"; a quantity item has its
// quantity in a second pair of brackets after the name.
std::optional<std::string> TokenShops::Question(const TokenShop& shop, int id, int32_t quantity) const {
  const TokenShopItem* item = ItemOf(*shop.design, id);
  if (!item) return std::nullopt;
  std::string name = ReadText(scene(), item->name);
  // Applies to items 1 and 2 of the second event's shop, turning the "+0" in the shared name into
  // "+1" or "+2".
  if (!item->plus.empty()) name = ReplaceAll(std::move(name), "+0", item->plus);
  const std::string ask = ReadText(scene(), kWouldYouLikeToBuy);
  if (item->oneTime) return ask + std::string(item->prefix) + name + "]</color>";
  return ask + " <color=yellow>[" + name + "]</color>[" + GelenSayiyiNoktaliYapDondur(std::to_string(quantity)) + "]";
}

// Undoes the hiding done by Fill, for the rows in the one-time tables. Called after a fill it
// would also bring back bought rows until the next reply, so it belongs before the new account's
// first fill.
void TokenShops::ShowEveryRow() {
  for (TokenShop* shop : {&etkinlik, &farkliEtkinlik, &skullBones}) {
    for (const OneTimeFlag& flag : shop->design->oneTime) {
      if (flag.row < shop->marketObjeleri.size()) engine::SetActive(shop->marketObjeleri[flag.row], true);
    }
  }
}

// Despite its name, the argument is an item id: 8 in the event shop leads to the item whose name
// is text 440.
void TokenShops::EtkinlikMalzemeSatinAlmaMenusunuAc(int gelenTextID) { OpenDialog(etkinlik, gelenTextID); }
void TokenShops::FarkliEtkinlikMalzemeSatinAlmaMenusunuAc(int gelenTextID) { OpenDialog(farkliEtkinlik, gelenTextID); }
void TokenShops::SkullBonesMalzemeSatinAlmaMenusunuAc(int gelenTextID) { OpenDialog(skullBones, gelenTextID); }

// Every early return leaves shown and the dialog's text untouched, so a dialog that is already
// open still matches what its confirm would buy.
void TokenShops::OpenDialog(TokenShop& shop, int id) {
  shop.alincakEsyaID = id;
  const TokenShopItem* item = ItemOf(*shop.design, id);
  // An id the table does not hold has no name to show, so no dialog opens
  // that would buy it under another item's text.
  if (!item) {
    engine::Log::Warning(std::string(shop.design->title) + ": no item " + std::to_string(id) + " to buy.");
    return;
  }
  int32_t quantity = 1;
  if (!item->oneTime) {
    // A negative input becomes a huge index after the cast and fails the range check below.
    const auto input = static_cast<size_t>(item->input);
    if (input >= shop.inputField.size() || !shop.inputField[input]) {
      engine::Log::Warning(std::string(shop.design->title) + ": no quantity input " + std::to_string(item->input) +
                           " for item " + std::to_string(id) + ".");
      return;
    }
    const std::optional<int32_t> typed = ParseQuantity(shop.inputField[input]->text()).quantity;
    // Input that yields no quantity opens no dialog and gives no warning.
    if (!typed) return;
    quantity = *typed;
  }
  const TokenShopDesign& design = *shop.design;
  // Question cannot come back empty here, because the item was already found in the same table.
  // The text and the pending purchase are both set before the dialog is switched on, so it does
  // not appear with the previous item's question.
  SetText(Slot(shop, {false, design.dialogText}), *Question(shop, id, quantity));
  shop.shown = TokenShop::Pending{id, quantity};
  engine::GameObject* dialog = Slot(shop, {false, design.dialog});
  if (dialog) dialog->SetActive(true);
}

void TokenShops::EtkinlikMalzemeAl() { Buy(etkinlik); }
void TokenShops::FarkliEtkinlikMalzemeAl() { Buy(farkliEtkinlik); }
void TokenShops::SkullBonesMalzemeAl() { Buy(skullBones); }

// What the dialog showed is what goes: the inputs may have changed since.
void TokenShops::Buy(TokenShop& shop) {
  // Nothing is pending until a dialog has been prepared, and then there is nothing to send.
  if (!shop.shown) return;
  if (ShipTokenShops* ship = Ship()) (ship->*shop.design->buy)(shop.shown->id, shop.shown->quantity);
}

void TokenShops::EtkinlikMalzemeAlInputSifirla() { ClearInputs(etkinlik); }
void TokenShops::FarkliEtkinlikMalzemeAlInputSifirla() { ClearInputs(farkliEtkinlik); }
void TokenShops::SkullBonesMalzemeAlInputSifirla() { ClearInputs(skullBones); }

// A pending purchase is not affected, as its quantity was copied into shown when the dialog was
// prepared.
void TokenShops::ClearInputs(TokenShop& shop) {
  for (const auto& field : shop.inputField) {
    if (field) field->SetText("");
  }
}

void TokenShops::Notice(TokenShop& shop, int sayi) {
  GameManager* gm = GetComponent<GameManager>();
  const bool shared = shop.design->sharedNotice;
  // The event shops ask for the wallet on any notice, the shared-notice shop only on 117.
  if (gm && (!shared || sayi == kTransactionSuccessful)) AltinVeElmasimiziGuncelle(*gm);
  if (shared && sayi == kTransactionSuccessful) {
    // Does for this shop what the event shops do in their purchase replies: it requests the counts
    // and the hotbar amounts again.
    Open(shop);
    if (gm) HotbarMiktarlariniCek(*gm);
  }
  // Comes before the range check, so the inputs are emptied after a failed purchase or an unknown
  // notice number too.
  ClearInputs(shop);
  // Valid numbers run from 0 to kTextIdCount - 1; the check keeps others away from ReadText. The
  // refreshes above have already been requested by then.
  if (sayi < 0 || sayi >= kTextIdCount) {
    engine::Log::Warning(std::string(shop.design->title) + ": the server's notice names text " + std::to_string(sayi) +
                         ", which does not exist; no notice is shown.");
    return;
  }
  // Panel and text are picked by the same test, so a notice does not mix the shared panel with a
  // shop's own text.
  engine::GameObject* panel = shared ? (gm ? gm->menuSatinAlmaBilidirmObje.get() : nullptr) : shop.satinAlmaBilidirmObje.get();
  engine::Text* text = shared ? (gm ? gm->menuSatinAlmaBilidirmText.get() : nullptr) : shop.satinAlmaBilidirmText.get();
  if (panel) panel->SetActive(true);
  if (text) text->text = ReadText(scene(), sayi);
}

}  // namespace game
