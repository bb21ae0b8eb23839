/*
 * Connects the bag screen to the server through the player's ship. Selecting an item stores its
 * id, opening the purchase menu stores the quantity, and confirming sends both, so the three steps
 * have to run in that order. Replies arrive on a ShipBag and are passed to the MaterialBag found
 * through GameManager::gm. Amounts are not counted here: a successful purchase asks the server for
 * the bag, the wallet and the hotbar again.
 */
#include "economy/material_bag.h"

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "sailing/hotbar.h"

namespace game {
namespace {

constexpr int kWouldYouLikeToBuy = 171;
constexpr int kTransactionSuccessful = 117;
constexpr int kTransactionFailed = 118;
// These ids are compared with cantaMalzemeID and also match the rows of kBagItems, so reordering
// the table means changing them too.
constexpr int kAttackArea = 1;
constexpr int kAidCall = 2;
constexpr int kPirateKey = 3;

// The name and description are text ids for ReadText, while the price is shown exactly as written,
// dots included. The pearls flag picks elmasSprite over altinSprite and also hides the use button.
struct BagItem {
  int name;
  int description;
  std::string_view price;
  bool pearls;
};
// The pirate key is not sold and has no name of its own.
constexpr std::array<BagItem, MaterialBag::kItems> kBagItems = {{
    {111, 112, "1.000.000", true},
    {113, 114, "30.000", false},
    {115, 116, "5.000", false},
    {0, 561, "", false},
}};

MaterialBag* BagOf(GameManager* gm) { return gm ? gm->GetComponent<MaterialBag>() : nullptr; }

}  // namespace

// The registered names are plain strings, so renaming a method leaves its registered name as it
// was.
void ShipBag::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipBag::CantaMalzemeleriGuncelleSQL>("Player", "CantaMalzemeleriGuncelleSQL");
  calls.Reply<&ShipBag::CantaMalzemeleriGuncelleVeriSonucu>("Player", "CantaMalzemeleriGuncelleVeriSonucu");
  calls.Request<&ShipBag::CantadanMalzemeSatinAlSQL>("Player", "CantadanMalzemeSatinAlSQL");
  calls.Reply<&ShipBag::CantadanMalzemeSatinAlVeriSonucu>("Player", "CantadanMalzemeSatinAlVeriSonucu");
}

void ShipBag::CantaMalzemeleriGuncelleSQL() { SendOnShip<&ShipBag::CantaMalzemeleriGuncelleSQL>(*this); }
void ShipBag::CantadanMalzemeSatinAlSQL(int32_t gelenMalzeme, int32_t gelenmiktar) {
  SendOnShip<&ShipBag::CantadanMalzemeSatinAlSQL>(*this, gelenMalzeme, gelenmiktar);
}

void ShipBag::CantaMalzemeleriGuncelleVeriSonucu(const std::vector<std::string>& gelenMiktarlar) {
  if (MaterialBag* bag = BagOf(GameManager::gm.get())) bag->CantadanMalzemeYenile(gelenMiktarlar);
}

void ShipBag::CantadanMalzemeSatinAlVeriSonucu(bool sonuc) {
  if (MaterialBag* bag = BagOf(GameManager::gm.get())) bag->CantadanMalzemeAlDonus(sonuc);
}

// Looked up afresh on each call, so a changed MyShip is picked up. Callers treat null as having
// nowhere to send and do nothing.
ShipBag* MaterialBag::Ship() const {
  const GameManager* gm = GetComponent<GameManager>();
  return gm && gm->MyShip ? gm->MyShip->GetComponent<ShipBag>() : nullptr;
}

// The range comes from the picture list, not from kItems. A bad id returns before anything is
// stored, so the previous selection stays whole.
void MaterialBag::CantaMalzemeIDDegistir(int gelenID) {
  if (gelenID < 0 || static_cast<size_t>(gelenID) >= cantaMalzemeleri.size()) {
    engine::Log::Warning("Bag: there is no item " + std::to_string(gelenID) + " to show.");
    return;
  }
  cantaMalzemeID = gelenID;
  if (cantaMalzemeImage) cantaMalzemeImage->sprite = cantaMalzemeleri[static_cast<size_t>(gelenID)];
  // Everything is shown first and hidden again below where the item calls for it. Without this
  // step, the buttons hidden for the pirate key would stay hidden for the next item.
  engine::SetActive(cantaUseButon, true);
  if (cantaSatinAlMateryel) engine::SetActive(engine::Ref(&cantaSatinAlMateryel->gameObject()), true);
  for (const auto& button : cantaSatinAlmaButonlari) engine::SetActive(button, true);
  // The picture list can be longer than kBagItems, so this guards the table index below.
  if (gelenID >= kItems) return;
  const BagItem& item = kBagItems[static_cast<size_t>(gelenID)];
  if (cantaMateryalText) cantaMateryalText->text = std::string(item.price);
  if (cantaMalzemeText) cantaMalzemeText->text = ReadText(scene(), item.description);
  if (cantaSatinAlMateryel) cantaSatinAlMateryel->sprite = item.pearls ? elmasSprite : altinSprite;
  if (item.pearls) engine::SetActive(cantaUseButon, false);
  if (gelenID == kPirateKey) {
    if (cantaSatinAlMateryel) engine::SetActive(engine::Ref(&cantaSatinAlMateryel->gameObject()), false);
    engine::SetActive(cantaUseButon, false);
    for (const auto& button : cantaSatinAlmaButonlari) engine::SetActive(button, false);
  }
}

// Only ids 0 to 2 get a question, because the pirate key is not sold. The menu opens and the
// quantity is stored in either case, for CantadanMalzemeSatinAl to send.
void MaterialBag::CantaSatinAlmaMenusunuAc(int gelenMiktar) {
  if (cantaMalzemeID >= 0 && cantaMalzemeID < kPirateKey && cantaSatinAlmaMenusuText) {
    const BagItem& item = kBagItems[static_cast<size_t>(cantaMalzemeID)];
    cantaSatinAlmaMenusuText->text = ReadText(scene(), kWouldYouLikeToBuy) + " <color=yellow>" +
                                     std::to_string(gelenMiktar) + " [" + ReadText(scene(), item.name) + "]</color>";
  }
  engine::SetActive(cantaSatinAlmaObje, true);
  cantaMalzemeMiktar = gelenMiktar;
}

void MaterialBag::CantadanMalzemeSatinAl() {
  if (ShipBag* ship = Ship()) ship->CantadanMalzemeSatinAlSQL(cantaMalzemeID, cantaMalzemeMiktar);
}

void MaterialBag::CantadanMalzemeAlDonus(bool sonuc) {
  engine::SetActive(cantaSatinAlmaBilidirmObje, true);
  if (cantaSatinAlmaBilidirmText) {
    cantaSatinAlmaBilidirmText->text = ReadText(scene(), sonuc ? kTransactionSuccessful : kTransactionFailed);
  }
  // The notice is shown for both results; a failed purchase changed nothing, so nothing is asked
  // for again.
  if (!sonuc) return;
  CantaMalzemeleriGuncelle();
  if (auto* gm = GetComponent<GameManager>()) {
    AltinVeElmasimiziGuncelle(*gm);
    HotbarMiktarlariniCek(*gm);
  }
}

void MaterialBag::CantaMalzemeleriGuncelle() {
  if (ShipBag* ship = Ship()) ship->CantaMalzemeleriGuncelleSQL();
}

// Pairs amounts and labels by position up to the shorter list. Two amounts for three labels fill
// the first two and leave the third as it was.
void MaterialBag::CantadanMalzemeYenile(const std::vector<std::string>& gelenMiktar) {
  const size_t covered = std::min(gelenMiktar.size(), cantaMalzemelerSayilarText.size());
  for (size_t i = 0; i < covered; ++i) {
    if (cantaMalzemelerSayilarText[i]) cantaMalzemelerSayilarText[i]->text = GelenSayiyiNoktaliYapDondur(gelenMiktar[i]);
  }
}

// Only items 1 and 2 have an effect here; with item 0 or 3 selected the call does nothing.
void MaterialBag::CantaMalzemeKullan() {
  GameManager* gm = GetComponent<GameManager>();
  if (!gm) return;
  if (cantaMalzemeID == kAidCall) YardimCagrisiGonder(*gm);
  if (cantaMalzemeID == kAttackArea) MenzilEsyasiKullan(*gm);
}

}  // namespace game
