#pragma once
// The token shops: the event shop and the second event's shop, paid in
// bronze, and the Divod-ori-Zuvur shop, paid in silver. One design in three
// configurations: rows with owned counts and quantity inputs, a purchase
// dialog that names the item and the quantity, and the server's notices.
// The server keeps prices, balances and owned counts; after a purchase the
// client asks for its wallet, hotbar amounts and the shop again.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

class GameManager;

// A feature component of every ship object: the three shops' requests and
// replies.
class ShipTokenShops : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void EtkinlikMarketMenusunuGuncelleSQL();
  void EtkinlikOzelMarkettenUrunAlSQL(int32_t paketID, int32_t adet);
  void FarkliEtkinlikMarketMenusunuGuncelleSQL();
  void FarkliEtkinlikOzelMarkettenUrunAlSQL(int32_t paketID, int32_t adet);
  void SkullBonesMarketMenusunuGuncelleSQL();
  void SkullBonesOzelMarkettenUrunAlSQL(int32_t paketID, int32_t adet);

  // Owner replies.
  void EtkinlikMarketMenusunuGuncelleVeriSonucu(const std::vector<std::string>& donenVeriler, int32_t gonderilecekBronz);
  void EtkinlikOzelMarkettenUrunAlDonenVeri();
  void EtkinlikMarketBildirimGeriDonus(int32_t sayi);
  void FarkliEtkinlikMarketMenusunuGuncelleVeriSonucu(const std::vector<std::string>& donenVeriler,
                                                      int32_t gonderilecekBronz);
  void FarkliEtkinlikOzelMarkettenUrunAlDonenVeri();
  void FarkliEtkinlikMarketBildirimGeriDonus(int32_t sayi);
  void SkullBonesMarketMenusunuGuncelleVeriSonucu(const std::vector<std::string>& donenVeriler,
                                                  int32_t gonderilecekSilver);
  void SkullBonesMarketBildirimGeriDonus(int32_t sayi);
};

// One row of a shop's item table. A quantity item reads its quantity from
// input `input`; a one-time item is bought once, with quantity 1.
struct TokenShopItem {
  int id;
  bool oneTime;
  int input;
  // Between "Would you like to buy?" and the name, for a one-time item.
  std::string_view prefix;
  int name;
  // The name's "+0" becomes this, when set.
  std::string_view plus = {};
};

// An owned value that marks a one-time item bought, and the row it hides.
struct OneTimeFlag {
  size_t value;
  size_t row;
};

// A label written after the owned-count loop from one owned value.
struct ExtraLabel {
  size_t label;
  size_t value;
  bool dotted;
  std::string_view suffix;
};

// Where a shop's screen object sits: in its screen array (the design's
// GosterObjeler) or its rows array (the design's MarketObjeleri).
struct ShopSlot {
  bool inRows;
  size_t index;
};

// What tells the three shops apart.
struct TokenShopDesign {
  std::string_view title;
  std::span<const TokenShopItem> items;
  std::span<const OneTimeFlag> oneTime;
  std::span<const ExtraLabel> extraLabels;
  ShopSlot balance;
  size_t dialog;
  size_t dialogText;
  // The owned values a reply must carry for the fixed-index steps.
  size_t leastValues;
  // The Divod-ori-Zuvur shop's notice uses GameManager's shared panel and
  // refreshes only after a success; the event shops' always pull the wallet.
  bool sharedNotice;
  void (ShipTokenShops::*open)();
  void (ShipTokenShops::*buy)(int32_t, int32_t);
};

const TokenShopDesign& EventShopDesign();
const TokenShopDesign& SecondEventShopDesign();
const TokenShopDesign& SkullBonesShopDesign();

// One shop's screen state. The design's names per shop are given with each
// member: event shop, second event's shop, Divod-ori-Zuvur shop.
struct TokenShop {
  explicit TokenShop(const TokenShopDesign& d) : design(&d) {}

  const TokenShopDesign* design;
  // etkinlikMalzemelerSahipOlunanText, farkliEtkinlikMalzemelerSahipOlunanText,
  // SkullBonesMalzemelerSahipOlunanText.
  std::vector<engine::Ref<engine::Text>> sahipOlunanText;
  // etkinlikMalzemelerInputField, farkliEtkinlikMalzemelerInputField,
  // SkullBonesMalzemelerInputField.
  std::vector<engine::Ref<engine::InputField>> inputField;
  // etkinlikMarketObjeleri, farkliEtkinlikMarketObjeleri, SkullBonesMarketObjeleri.
  std::vector<engine::Ref<engine::GameObject>> marketObjeleri;
  // etkinlikAlincakEsyaID, farkliEtkinlikAlincakEsyaID, SkullBonesAlincakEsyaID.
  int alincakEsyaID = 0;
  // etkinlikMarketSatinAlmaBilidirmObje and Text, farkliEtkinlik... and Text;
  // the Divod-ori-Zuvur shop uses GameManager's shared notice panel.
  engine::Ref<engine::GameObject> satinAlmaBilidirmObje;
  engine::Ref<engine::Text> satinAlmaBilidirmText;

  // What the open dialog shows, which is what its confirm buys.
  struct Pending {
    int id;
    int32_t quantity;
  };
  std::optional<Pending> shown;
};

// The three shop screens, on GameManager's object.
class TokenShops : public engine::Component {
 public:
  static TokenShops* Of(const GameManager& gm);

  void EtkinlikOzelMarketAc();
  void FarkliEtkinlikOzelMarketAc();
  void SkullBonesOzelMarketAc();
  void EtkinlikOzelMarketAcDuzenle(const std::vector<std::string>& gelenVeriler, int gelenBronz);
  void FarkliEtkinlikOzelMarketAcDuzenle(const std::vector<std::string>& gelenVeriler, int gelenBronz);
  void SkullBonesOzelMarketAcDuzenle(const std::vector<std::string>& gelenVeriler, int gelenSilver);
  void EtkinlikMalzemeSatinAlmaMenusunuAc(int gelenTextID);
  void FarkliEtkinlikMalzemeSatinAlmaMenusunuAc(int gelenTextID);
  void SkullBonesMalzemeSatinAlmaMenusunuAc(int gelenTextID);
  void EtkinlikMalzemeAl();
  void FarkliEtkinlikMalzemeAl();
  void SkullBonesMalzemeAl();
  void EtkinlikMalzemeAlInputSifirla();
  void FarkliEtkinlikMalzemeAlInputSifirla();
  void SkullBonesMalzemeAlInputSifirla();

  // The notice replies' screen half: the event shops' own panels, the
  // Divod-ori-Zuvur shop's shared one.
  void Notice(TokenShop& shop, int sayi);

  // Every one-time row shown again, as at a fresh scene: a new sign-in sees
  // only what its own account has bought.
  void ShowEveryRow();

  // The dialog question of an item, or nothing for an id not in the table.
  std::optional<std::string> Question(const TokenShop& shop, int id, int32_t quantity) const;

  TokenShop etkinlik{EventShopDesign()};
  TokenShop farkliEtkinlik{SecondEventShopDesign()};
  TokenShop skullBones{SkullBonesShopDesign()};
  // 1: the silver balance text, 2: the dialog, 3: the dialog's text; 0
  // belongs to the Divod-ori-Zuvur home page.
  std::vector<engine::Ref<engine::GameObject>> SkullBonesGosterObjeler;

 private:
  void Open(TokenShop& shop);
  void Fill(TokenShop& shop, const std::vector<std::string>& values, int balance);
  void OpenDialog(TokenShop& shop, int id);
  void Buy(TokenShop& shop);
  void ClearInputs(TokenShop& shop);
  engine::GameObject* Slot(const TokenShop& shop, ShopSlot slot) const;
  ShipTokenShops* Ship() const;
};

}  // namespace game
