/*
 * Carries purchases and balances between the market screens and the server. What the player does
 * reaches MaterialMarket, which passes the choice to the ShipWallet on gm.MyShip, and that
 * component sends the request. Replies arrive at ShipWallet, which finds the market through
 * GameManager::gm and lets it redraw. A purchase takes two steps: a question stores the choice in
 * the market's fields and a confirm reads them, so the question must come first. Buying changes no
 * balance here; a successful answer only asks for the balances again.
 */
#include "economy/wallet.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_slider.h"
#include "ship/levels.h"

namespace game {
namespace {

constexpr int kWouldYouLikeToBuy = 171;
constexpr int kOwned = 175;
// Serves both as the server's answer code and as a text id, because MarketBildirimGeriDonus passes
// the same number to ReadText.
constexpr int kTransactionSuccessful = 117;

std::string Dotted(int64_t number) { return GelenSayiyiNoktaliYapDondur(std::to_string(number)); }

// A label that is not set is skipped, so the rest of a screen still updates.
void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

// The calls are registered under "Player" although ShipWallet handles them, so both strings must
// stay as they are if the class is renamed.
void ShipWallet::RegisterCalls(net::RemoteCalls& calls) {
  calls.Reply<&ShipWallet::AltinVeElmasimiziGuncelleVeriSonucu>("Player", "AltinVeElmasimiziGuncelleVeriSonucu");
  calls.Request<&ShipWallet::MalzemeMenusunuGuncelleSQL>("Player", "MalzemeMenusunuGuncelleSQL");
  calls.Reply<&ShipWallet::MalzemeMenusunuGuncelleVeriSonucu>("Player", "MalzemeMenusunuGuncelleVeriSonucu");
  calls.Request<&ShipWallet::MalzemeSatinAlSQL>("Player", "MalzemeSatinAlSQL");
  calls.Request<&ShipWallet::TopYelkenMastSatinAlSQL>("Player", "TopYelkenMastSatinAlSQL");
  calls.Reply<&ShipWallet::MarketBildirimGeriDonus>("Player", "MarketBildirimGeriDonus");
  calls.Reply<&ShipWallet::OyuncununMalzemeleriGuncelle>("Player", "OyuncununMalzemeleriGuncelle");
}

void ShipWallet::MalzemeMenusunuGuncelleSQL() { SendOnShip<&ShipWallet::MalzemeMenusunuGuncelleSQL>(*this); }
void ShipWallet::MalzemeSatinAlSQL(int32_t id, int32_t adet) {
  SendOnShip<&ShipWallet::MalzemeSatinAlSQL>(*this, id, adet);
}
void ShipWallet::TopYelkenMastSatinAlSQL(int32_t id, int32_t gelenMiktar) {
  SendOnShip<&ShipWallet::TopYelkenMastSatinAlSQL>(*this, id, gelenMiktar);
}

// The ship component keeps the elite points and the wallet the other three values. They are stored
// before the market is looked up, so they are current even when there is no screen to redraw.
void ShipWallet::AltinVeElmasimiziGuncelleVeriSonucu(int64_t donenAltin, int64_t donenElmas, int64_t donentecrubepuan,
                                                     int64_t donenoyuncuelitpuan) {
  oyuncununParasi = donenAltin;
  oyuncununElmasi = donenElmas;
  oyuncununTecrubePuani = donentecrubepuan;
  if (Player* ship = GetComponent<Player>()) ship->oyuncuelitpuan = donenoyuncuelitpuan;
  GameManager* gm = GameManager::gm.get();
  if (MaterialMarket* market = gm ? MaterialMarket::Of(*gm) : nullptr) {
    market->AltinVeElmasimiziGuncelleDonus(donenAltin, donenElmas, donentecrubepuan);
  }
}

void ShipWallet::MalzemeMenusunuGuncelleVeriSonucu(const std::vector<std::string>& donenVeriler) {
  GameManager* gm = GameManager::gm.get();
  if (MaterialMarket* market = gm ? MaterialMarket::Of(*gm) : nullptr) market->MalzemeMenusunuGuncellePart2(donenVeriler);
}

void ShipWallet::MarketBildirimGeriDonus(int32_t sayi) {
  GameManager* gm = GameManager::gm.get();
  if (MaterialMarket* market = gm ? MaterialMarket::Of(*gm) : nullptr) market->MarketBildirimGeriDonus(sayi);
}

// The notice carries no amounts; it only triggers a fresh request through the SignInRequests on
// the same object.
void ShipWallet::OyuncununMalzemeleriGuncelle() {
  if (auto* requests = GetComponent<SignInRequests>()) requests->HotbarVerileriniCekSQL();
}

MaterialMarket* MaterialMarket::Of(const GameManager& gm) { return gm.GetComponent<MaterialMarket>(); }

void MaterialMarket::AltinVeElmasimiziGuncelleDonus(int64_t donenAltin, int64_t donenElmas, int64_t donentecrubepuan) {
  oyuncununElmasi = donenElmas;
  oyuncununParasi = donenAltin;
  oyuncununTecrubePuani = donentecrubepuan;
  SetText(MarketAltin, Dotted(donenAltin));
  SetText(MarketElmas, Dotted(donenElmas));
  const GameManager* gm = GetComponent<GameManager>();
  ExperienceBars* bars = GetComponent<ExperienceBars>();
  // The band must be set before the value, because the slider cuts a value to its current range:
  // 75000 put into level 1's band of 0 to 10000 would end as 10000. The level is the ship's own,
  // not one worked out from the experience.
  if (bars && gm && gm->MyShip) bars->LevelHesapla(gm->MyShip->oyuncuLeveli);
  if (bars && bars->MobilTecrubeSlider) bars->MobilTecrubeSlider->SetValue(static_cast<float>(donentecrubepuan));
  // The caption shows the uncut experience, so it can pass the end of the band, as in 41.000.000 /
  // 40.000.000. Without bars the end reads 0.
  SetText(MobilTecrubeSliderText, Dotted(donentecrubepuan) + " / " + Dotted(bars ? bars->maxtecrubepuan : 0));
  // Here the level does come from the experience in the reply: 9999 is still level 1 and locks the
  // chat, 10000 is level 2 and opens it.
  const bool mayChat = KullaniciLevelHesapla(donentecrubepuan) > 1;
  // Only a lock the wallet set is lifted: the controls may be hidden for
  // other reasons, and a player who levels up, or another account signing
  // in on this client, must get the chat back.
  if (mayChat && !sohbetKilitli) return;
  // The four objects switch together, the notice opposite to the controls. The flag set afterwards
  // lets the next reply tell a lock made here from controls hidden elsewhere.
  engine::SetActive(mesajYollaInputBilgisayar, mayChat);
  engine::SetActive(mesajYollaGlobalButonBilgisayar, mayChat);
  engine::SetActive(mesajYollaGemiButtonBilgisayar, mayChat);
  engine::SetActive(mesajYasakGosterPc, !mayChat);
  sohbetKilitli = !mayChat;
}

// Without a ship, or a wallet on it, nothing is asked and the labels keep their text.
void MaterialMarket::MalzemeMenusunuGuncelle() {
  const GameManager* gm = GetComponent<GameManager>();
  if (auto* wallet = gm && gm->MyShip ? gm->MyShip->GetComponent<ShipWallet>() : nullptr) {
    wallet->MalzemeMenusunuGuncelleSQL();
  }
}

void MaterialMarket::MalzemeMenusunuGuncellePart2(const std::vector<std::string>& gelenVeriler) {
  const std::string owned = ReadText(scene(), kOwned);
  // The shorter list sets the limit: three amounts fill labels 0 to 2 and leave the others alone,
  // and amounts beyond the last label are dropped.
  const size_t covered = std::min(gelenVeriler.size(), malzemelerSahipOlunanText.size());
  for (size_t i = 0; i < covered; ++i) SetText(malzemelerSahipOlunanText[i], owned + " " + GelenSayiyiNoktaliYapDondur(gelenVeriler[i]));
}

// Trims blanks, drops one plus sign and then requires the whole remainder to be a number, so " 12
// " gives 12. The order of the checks decides which problem is reported. The problem texts are
// literals, so the returned view stays valid.
QuantityParse ParseQuantity(std::string_view text) {
  // isspace is undefined for negative values, which a plain char can hold, hence the cast.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return {std::nullopt, "Type how many to buy."};
  // from_chars accepts a minus sign but no plus, so the plus is removed by hand.
  if (text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number can be too large in two ways: 99999999999999999999 overflows 64 bits and from_chars
  // reports it, while 2147483648 parses and fails the comparison. The end check leaves
  // 3000000000abc to the whole-number message.
  if (error == std::errc::result_out_of_range || (error == std::errc{} && end == text.data() + text.size() &&
                                                  value > std::numeric_limits<int32_t>::max())) {
    return {std::nullopt, "That is more than can be bought at once."};
  }
  // from_chars stops at the first character it cannot use, so 12abc and 1.5 yield a number but end
  // short of the text.
  if (error != std::errc{} || end != text.data() + text.size()) return {std::nullopt, "The amount must be a whole number."};
  if (value < 1) return {std::nullopt, "The amount must be at least 1."};
  // The value lies between 1 and the int32_t maximum by now, so the cast loses nothing.
  return {static_cast<int32_t>(value), {}};
}

std::optional<int32_t> MaterialMarket::TypedQuantity(int index) {
  // A missing field is logged, not shown to the player; only a badly typed quantity reaches the
  // notice.
  if (index < 0 || static_cast<size_t>(index) >= malzemelerInputField.size() || !malzemelerInputField[static_cast<size_t>(index)]) {
    engine::Log::Warning("Material market: there is no quantity field " + std::to_string(index) + "; nothing is bought.");
    return std::nullopt;
  }
  const QuantityParse parsed = ParseQuantity(malzemelerInputField[static_cast<size_t>(index)]->text());
  if (!parsed.quantity) Notice(std::string(parsed.problem));
  return parsed.quantity;
}

void MaterialMarket::Notice(const std::string& text) {
  engine::SetActive(marketSatinAlmaBilidirmObje, true);
  SetText(marketSatinAlmaBilidirmText, text);
}

// Keeps the index for MalzemeAl, which reads the same field again. If the quantity is refused,
// TypedQuantity has shown the reason and the question is not opened.
void MaterialMarket::MalzemeSatinAlmaMenusunuAc(int gelenTextID) {
  marketEsyaID = gelenTextID;
  const std::optional<int32_t> quantity = TypedQuantity(gelenTextID);
  if (!quantity) return;
  // Guards the name table; TypedQuantity checked the index only against the number of input
  // fields.
  if (gelenTextID >= 0 && gelenTextID < kConsumables) {
    const std::string name = ReadText(scene(), kConsumableNames[static_cast<size_t>(gelenTextID)]);
    SetText(malzemeSatinAlmaMenusuText, ReadText(scene(), kWouldYouLikeToBuy) + " <color=yellow>[" + name +
                                            "]</color>[" + Dotted(*quantity) + "]");
  }
  engine::SetActive(malzemeSatinAlmaObje, true);
}

void MaterialMarket::MalzemeAl() {
  // The field is read again: what counts is what it holds at the confirm.
  const std::optional<int32_t> quantity = TypedQuantity(marketEsyaID);
  // TypedQuantity has already told the player or the log why.
  if (!quantity) return;
  const GameManager* gm = GetComponent<GameManager>();
  if (auto* wallet = gm && gm->MyShip ? gm->MyShip->GetComponent<ShipWallet>() : nullptr) {
    wallet->MalzemeSatinAlSQL(marketEsyaID, *quantity);
  }
}

// Runs after each market answer, so another confirm finds an empty field and sends nothing until a
// quantity is typed again.
void MaterialMarket::MalzemeAlInputSifirla() {
  for (const auto& field : malzemelerInputField) {
    if (field) field->SetText("");
  }
}

// First half of buying a ship part: it only notes which part. MarketSatinAlmaMenusunuAc supplies
// the quantity and must come after it.
void MaterialMarket::MarketSatinAlmaMenusunuMiktarAc(int gelenTextID) { marketTopYelkenDirekEsyaID = gelenTextID; }

// The quantity arrives as a number, so there is no text to parse, and it is shown without dots:
// 1000 stays 1000.
void MaterialMarket::MarketSatinAlmaMenusunuAc(int gelenMiktar) {
  const int part = marketTopYelkenDirekEsyaID;
  if (part >= 0 && part < kShipParts) {
    const std::string name = ReadText(scene(), kShipPartNames[static_cast<size_t>(part)]);
    SetText(marketSatinAlmaMenusuText, ReadText(scene(), kWouldYouLikeToBuy) + " <color=yellow>" +
                                           std::to_string(gelenMiktar) + " [" + name + "]</color>");
  }
  engine::SetActive(marketSatinAlmaObje, true);
  // Copied so that the confirm sends the part the question named, even if another part is picked
  // in the meantime.
  marketMalzemeID = part;
  marketMalzemeMiktar = gelenMiktar;
}

void MaterialMarket::TopYelkenMastSatinAl() {
  const GameManager* gm = GetComponent<GameManager>();
  if (auto* wallet = gm && gm->MyShip ? gm->MyShip->GetComponent<ShipWallet>() : nullptr) {
    wallet->TopYelkenMastSatinAlSQL(marketMalzemeID, marketMalzemeMiktar);
  }
}

void MaterialMarket::MarketBildirimGeriDonus(int sayi) {
  Notice(ReadText(scene(), sayi));
  MalzemeAlInputSifirla();
  if (sayi != kTransactionSuccessful) return;
  // The wallet is asked for before the owned amounts. Any other answer returned above, since only
  // a completed purchase changes either.
  if (const GameManager* gm = GetComponent<GameManager>()) AltinVeElmasimiziGuncelle(*gm);
  MalzemeMenusunuGuncelle();
}

// Only asks, and without a ship does nothing; the balances change when the wallet reply arrives.
void AltinVeElmasimiziGuncelle(const GameManager& gm) {
  if (!gm.MyShip) return;
  if (auto* requests = gm.MyShip->GetComponent<SignInRequests>()) requests->AltinVeElmasimiziGuncelleSQL();
}

}  // namespace game
