/*
 * Shows the premium market from the server's replies and sends purchases back through the player's
 * ship. Opening it sends a request whose reply updates the balance, the offers, the counters and
 * the VIP captions. Choosing an offer stores its id and shows a question, and confirming sends the
 * stored id. The purchase reply then asks for whatever that offer changed and for the market
 * again, which brings the screen up to date.
 */
#include "economy/premium_market.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "sailing/hotbar.h"

namespace game {
namespace {

constexpr int kWouldYouLikeToBuy = 171;
constexpr int kOwned = 175;
// These two ids also name offers 2 and 3 in the table below; here they serve the captions that
// carry the time left.
constexpr int kVip30 = 183;
constexpr int kVip90 = 184;
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// What follows "Would you like to buy?": the opening, a TextId (0 for none),
// the closing; and for the later starter packages the digit that stands in
// for every "1" of the first package's name.
struct Offer {
  std::string_view opening;
  int name;
  std::string_view closing;
  // Zero leaves the name as it was read.
  char one = 0;
};
constexpr std::string_view kOpen = " <color=yellow>[";
constexpr std::string_view kOpenSpaced = " <color=yellow>[ ";
constexpr std::string_view kClose = "]</color>";
// The row number is the offer id that is sent to the server, so the order must not change. Row 5
// gives " <color=yellow>[", then text 358, then " 450.000]</color>". Row 10 has no text id, so its
// opening already holds the whole phrase and the closing tag. A row too few would still compile
// and leave an empty offer at the end.
constexpr std::array<Offer, TazmorMarket::kOffers> kOfferQuestions = {{
    {kOpen, 354, kClose},
    {kOpen, 356, kClose},
    {kOpen, 183, kClose},
    {kOpen, 184, kClose},
    {kOpen, 358, " 200.000]</color>"},
    {kOpen, 358, " 450.000]</color>"},
    {kOpen, 358, " 1.250.000]</color>"},
    {kOpen, 358, " 2.750.000]</color>"},
    {kOpen, 359, kClose},
    {kOpen, 440, kClose},
    {" <color=yellow>[Tazmor Pass]</color>", 0, ""},
    {kOpen, 498, kClose},
    {" <color=yellow>[20 ", 560, kClose},
    {" <color=yellow>[45 ", 560, kClose},
    {kOpenSpaced, 579, kClose},
    {kOpenSpaced, 580, kClose},
    {" <color=yellow>[50 ", 589, kClose},
    {kOpenSpaced, 637, kClose},
    {kOpenSpaced, 440, kClose},
    {kOpenSpaced, 354, kClose, '3'},
    {kOpenSpaced, 354, kClose, '4'},
    {kOpenSpaced, 669, kClose},
}};

// What a bought offer changes, so what is asked for again before the
// market itself.
struct Refresh {
  bool wallet = false;
  bool hotbar = false;
  bool premium = false;
  bool inventory = false;
};
// The values follow the field order wallet, hotbar, premium, inventory, so offer 0 refreshes the
// first two. An id not listed gives all false, which leaves only the market request.
Refresh RefreshAfter(int id) {
  switch (id) {
    case 0: case 1: case 19: return {true, true, false, false};
    case 2: case 3: return {false, false, true, false};
    case 4: case 5: case 6: case 7: return {true, false, false, false};
    case 8: case 14: return {false, true, false, false};
    case 17: return {false, false, false, true};
    default: return {};
  }
}

TazmorMarket* MarketOf(GameManager* gm) { return gm ? gm->GetComponent<TazmorMarket>() : nullptr; }

}  // namespace

void ShipPremium::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipPremium::TazmorMarketAcSQL>("Player", "TazmorMarketAcSQL");
  calls.Reply<&ShipPremium::TazmorMarketAcVeriSonucu>("Player", "TazmorMarketAcVeriSonucu");
  calls.Request<&ShipPremium::OzelMarkettenUrunAlSQL>("Player", "OzelMarkettenUrunAlSQL");
  calls.Reply<&ShipPremium::OzelMarkettenUrunAlDonenVeri>("Player", "OzelMarkettenUrunAlDonenVeri");
  calls.Reply<&ShipPremium::TazmorMarketBildirimGeriDonus>("Player", "TazmorMarketBildirimGeriDonus");
  calls.Reply<&ShipPremium::PremiumBonuslariniVerGeriDonus>("Player", "PremiumBonuslariniVerGeriDonus");
}

void ShipPremium::TazmorMarketAcSQL() { SendOnShip<&ShipPremium::TazmorMarketAcSQL>(*this); }
void ShipPremium::OzelMarkettenUrunAlSQL(int32_t paketID) {
  SendOnShip<&ShipPremium::OzelMarkettenUrunAlSQL>(*this, paketID);
}

// The balance is stored on the ship before the screen is looked up, so it is kept even when there
// is no market screen to update.
void ShipPremium::TazmorMarketAcVeriSonucu(int32_t kalantazmorcoin, const std::string& kalanZaman,
                                           int32_t oyuncusinirlipaket, const std::vector<int32_t>& oyuncuozelgemiler,
                                           int32_t gelesezonBiletiVarmi, int32_t gelenSezonLevel,
                                           const std::vector<int32_t>& gonderilecekOzelVeriler) {
  oyuncuTazmorCoin = kalantazmorcoin;
  TazmorMarket* market = MarketOf(GameManager::gm.get());
  if (!market) return;
  if (market->tazmorCoinText) market->tazmorCoinText->text = GelenSayiyiNoktaliYapDondur(std::to_string(kalantazmorcoin));
  market->TazmorMarketiDuzenle(kalanZaman, oyuncusinirlipaket, oyuncuozelgemiler, gelesezonBiletiVarmi,
                               gelenSezonLevel, gonderilecekOzelVeriler);
}

// Sends the follow-up requests in a fixed order: wallet, hotbar, inventory, and the market last.
// For offer 14 that means the hotbar and then the market.
void ShipPremium::OzelMarkettenUrunAlDonenVeri(int32_t gelenPaketID) {
  const Refresh refresh = RefreshAfter(gelenPaketID);
  GameManager* gm = GameManager::gm.get();
  if (refresh.wallet && gm) AltinVeElmasimiziGuncelle(*gm);
  if (refresh.hotbar && gm) HotbarMiktarlariniCek(*gm);
  // The premium flag is set directly on this ship instead of being asked for.
  // PremiumBonuslariniVerGeriDonus writes the same field and can set it back to 0.
  if (refresh.premium) {
    if (Player* ship = GetComponent<Player>()) ship->oyuncupremium = 1;
  }
  if (refresh.inventory) {
    if (auto* requests = GetComponent<SignInRequests>()) requests->OyunucununEnvarterVerileriniSunucudaGuncelleSQL();
  }
  // Sent whatever the id, so the counters and sold-out offers are renewed even when the offer
  // needs no other refresh.
  TazmorMarketAcSQL();
}

// The number is a text id, not an amount: 117 shows "Transaction successful".
void ShipPremium::TazmorMarketBildirimGeriDonus(int32_t sayi) {
  TazmorMarket* market = MarketOf(GameManager::gm.get());
  if (!market) return;
  engine::SetActive(market->tazmorMarketSatinAlmaBilidirmObje, true);
  if (market->tazmorMarketSatinAlmaBilidirmText) market->tazmorMarketSatinAlmaBilidirmText->text = ReadText(scene(), sayi);
}

void ShipPremium::PremiumBonuslariniVerGeriDonus(bool deger) {
  if (Player* ship = GetComponent<Player>()) ship->oyuncupremium = deger ? 1 : 0;
}

ShipPremium* TazmorMarket::Ship() const {
  const GameManager* gm = GetComponent<GameManager>();
  return gm && gm->MyShip ? gm->MyShip->GetComponent<ShipPremium>() : nullptr;
}

void TazmorMarket::TazmorMarketiAc() {
  if (ShipPremium* ship = Ship()) ship->TazmorMarketAcSQL();
}

// An index past the end of the list is ignored, so a scene with fewer offer objects still works.
void TazmorMarket::ShowOffer(size_t offer, bool shown) {
  if (offer < tazmorMarketOzelNesneler.size()) engine::SetActive(tazmorMarketOzelNesneler[offer], shown);
}

// The counter label and the offer object sit in separate lists with separate indices. A missing
// label does not stop the offer from being shown or hidden. One bought of two gives "Owned: 1 / 2"
// in green.
void TazmorMarket::Counter(size_t counter, int32_t bought, int32_t limit, bool available, size_t offer) {
  if (counter < tazmorMarketOzelTextler.size() && tazmorMarketOzelTextler[counter]) {
    engine::Text& text = *tazmorMarketOzelTextler[counter];
    text.text = ReadText(scene(), kOwned) + " " + std::to_string(bought) + " / " + std::to_string(limit);
    text.color = available ? kGreen : kRed;
  }
  ShowOffer(offer, available);
}

void TazmorMarket::TazmorMarketiDuzenle(const std::string& gelenZaman, int32_t oyuncusinirlipaket,
                                        const std::vector<int32_t>& oyuncuozelgemiler, int32_t gelesezonBiletiVarmi,
                                        int32_t gelenSezonLevel, const std::vector<int32_t>& gonderilecekOzelVeriler) {
  // Each prime stands for a once-only offer already bought. These steps
  // only hide, so what one reply hid stays hidden.
  const int32_t bought = oyuncusinirlipaket;
  // The code is a product of primes: 6 is 2 times 3 and hides both starter packages, 35 hides
  // special offers 9 and 10, and 1 hides none. Zero is divisible by every prime, so it hides all
  // four.
  if (bought % 2 == 0) engine::SetActive(tazmorMarketBaslangicPaketi1, false);
  if (bought % 3 == 0) engine::SetActive(tazmorMarketBaslangicPaketi2, false);
  if (bought % 5 == 0) ShowOffer(9, false);
  if (bought % 7 == 0) ShowOffer(10, false);
  if (!oyuncuozelgemiler.empty() && oyuncuozelgemiler[0] == 1 && !tazmorMarketOzelGemiler.empty()) {
    engine::SetActive(tazmorMarketOzelGemiler[0], false);
  }
  if (gelesezonBiletiVarmi == 1) ShowOffer(0, false);
  if (gelenSezonLevel >= 30) ShowOffer(1, false);

  const std::vector<int32_t>& v = gonderilecekOzelVeriler;
  // The highest index read is 5, so six values are needed, although v[0] itself is not used. A
  // shorter list leaves these offers and their labels untouched.
  if (v.size() < 6) {
    engine::Log::Warning("Premium market: the reply has " + std::to_string(v.size()) +
                         " purchase counters, not 6; the limited offers keep their state.");
  } else {
    // Unlike the steps above, these set the offer both ways, so it returns when a later reply has
    // a lower count. With v[1] at 1 offer 4 is shown, and at 2 it is hidden.
    Counter(0, v[1], 2, v[1] < 2, 4);
    Counter(1, v[2], 2, v[2] < 2, 5);
    // Offer 6 has a limit of six but no counter label, so only its visibility changes.
    ShowOffer(6, v[3] < 6);
    Counter(2, v[4], 10, v[4] <= 9, 7);
    // Here 11 marks the offer as bought: 1 keeps offer 8 visible, while 22 hides it, and so does
    // 0.
    ShowOffer(8, v[5] % 11 != 0);
  }

  const std::string vip30 = ReadText(scene(), kVip30);
  const std::string vip90 = ReadText(scene(), kVip90);
  // Both captions are rebuilt in full on each reply, so an empty time also removes the suffix left
  // by an earlier one.
  const std::string left = gelenZaman.empty() ? "" : " <color=lime>[" + gelenZaman + "]</color>";
  if (premiumKalanZaman30Text) premiumKalanZaman30Text->text = vip30 + left;
  if (premiumKalanZaman90Text) premiumKalanZaman90Text->text = vip90 + left;
}

// This is the counterpart to the hide-only steps of TazmorMarketiDuzenle, which cannot bring an
// offer back. Call it before the first market reply of a new account; afterwards it would reveal
// offers that reply had just hidden.
void TazmorMarket::ShowEveryOffer() {
  engine::SetActive(tazmorMarketBaslangicPaketi1, true);
  engine::SetActive(tazmorMarketBaslangicPaketi2, true);
  for (const auto& offer : tazmorMarketOzelGemiler) engine::SetActive(offer, true);
  for (const auto& offer : tazmorMarketOzelNesneler) engine::SetActive(offer, true);
}

std::string TazmorMarket::OfferQuestion(int id) const {
  if (id < 0 || id >= kOffers) return {};
  const Offer& offer = kOfferQuestions[static_cast<size_t>(id)];
  std::string name = offer.name ? ReadText(scene(), offer.name) : std::string();
  // Replaces each "1" in the name alone, before the opening and closing are added. Offer 19 turns
  // "Starter Package 1" into "Starter Package 3".
  if (offer.one) std::replace(name.begin(), name.end(), '1', offer.one);
  return std::string(offer.opening) + name + std::string(offer.closing);
}

// The id is stored and the window opened for any value. An id outside the table leaves the
// previous question in place, and TazmorMarketEsyaAl would send the new id.
void TazmorMarket::TazmorEsyaAlmaArayuzGetir(int id) {
  tazmorAlincakEsyaID = id;
  if (id >= 0 && id < kOffers && tazmorAlinacakEsyaText) {
    tazmorAlinacakEsyaText->text = ReadText(scene(), kWouldYouLikeToBuy) + OfferQuestion(id);
  }
  engine::SetActive(tazmorMarketSatinAlmaObje, true);
}

void TazmorMarket::TazmorMarketEsyaAl() { OzelMarkettenUrunAl(tazmorAlincakEsyaID); }

void TazmorMarket::OzelMarkettenUrunAl(int UrunID) {
  if (ShipPremium* ship = Ship()) ship->OzelMarkettenUrunAlSQL(UrunID);
}

void TazmorMarket::OdemeYeriniAc() {
  const GameManager* gm = GetComponent<GameManager>();
  if (!gm) return;
  // Without the payment window the interface stays as it is rather than
  // hiding everything and showing nothing.
  if (kPaymentWindow >= gm->ArayuzKapanacakObjeler.size() || !gm->ArayuzKapanacakObjeler[kPaymentWindow]) {
    engine::Log::Warning("Premium market: the scene has no payment window.");
    return;
  }
  // The payment window is in this same list, so it has to be shown after the loop, or the loop
  // would hide it again.
  for (const auto& window : gm->ArayuzKapanacakObjeler) engine::SetActive(window, false);
  engine::SetActive(gm->ArayuzKapanacakObjeler[kPaymentWindow], true);
}

}  // namespace game
