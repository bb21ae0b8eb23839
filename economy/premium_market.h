#pragma once
// The premium market, sold for Tazmor Coin, and the premium flag. The server
// keeps the balance, what was bought and the flag; the client hides the
// offers already bought up and, after a purchase, asks again for just what
// that offer changed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A feature component of every ship object: the market's requests and
// replies.
class ShipPremium : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void TazmorMarketAcSQL();
  void OzelMarkettenUrunAlSQL(int32_t paketID);

  // Owner replies.
  void TazmorMarketAcVeriSonucu(int32_t kalantazmorcoin, const std::string& kalanZaman, int32_t oyuncusinirlipaket,
                                const std::vector<int32_t>& oyuncuozelgemiler, int32_t gelesezonBiletiVarmi,
                                int32_t gelenSezonLevel, const std::vector<int32_t>& gonderilecekOzelVeriler);
  void OzelMarkettenUrunAlDonenVeri(int32_t gelenPaketID);
  void TazmorMarketBildirimGeriDonus(int32_t sayi);
  void PremiumBonuslariniVerGeriDonus(bool deger);

  // The coin balance of the last market reply.
  int32_t oyuncuTazmorCoin = 0;
};

// The premium market screen, on GameManager's object.
class TazmorMarket : public engine::Component {
 public:
  static constexpr int kOffers = 22;
  static constexpr int kSpecialOffers = 11;
  static constexpr int kCounters = 3;

  void TazmorMarketiAc();
  void TazmorMarketiDuzenle(const std::string& gelenZaman, int32_t oyuncusinirlipaket,
                            const std::vector<int32_t>& oyuncuozelgemiler, int32_t gelesezonBiletiVarmi,
                            int32_t gelenSezonLevel, const std::vector<int32_t>& gonderilecekOzelVeriler);
  void TazmorEsyaAlmaArayuzGetir(int id);
  void TazmorMarketEsyaAl();
  void OzelMarkettenUrunAl(int UrunID);
  void OdemeYeriniAc();
  // The question of an offer after "Would you like to buy?"; empty for an
  // id outside the table.
  std::string OfferQuestion(int id) const;
  // Every offer shown again, as at a fresh scene: a new sign-in sees only
  // what its own account has bought.
  void ShowEveryOffer();

  engine::Ref<engine::Text> tazmorCoinText;
  engine::Ref<engine::GameObject> tazmorMarketBaslangicPaketi1, tazmorMarketBaslangicPaketi2;
  std::vector<engine::Ref<engine::GameObject>> tazmorMarketOzelGemiler;
  std::vector<engine::Ref<engine::GameObject>> tazmorMarketOzelNesneler;
  std::vector<engine::Ref<engine::Text>> tazmorMarketOzelTextler;
  engine::Ref<engine::Text> premiumKalanZaman30Text, premiumKalanZaman90Text;
  int tazmorAlincakEsyaID = 0;
  engine::Ref<engine::GameObject> tazmorMarketSatinAlmaObje;
  engine::Ref<engine::Text> tazmorAlinacakEsyaText;
  engine::Ref<engine::GameObject> tazmorMarketSatinAlmaBilidirmObje;
  engine::Ref<engine::Text> tazmorMarketSatinAlmaBilidirmText;
  // The payment window's place in ArayuzKapanacakObjeler.
  static constexpr size_t kPaymentWindow = 7;

 private:
  void Counter(size_t counter, int32_t bought, int32_t limit, bool available, size_t offer);
  void ShowOffer(size_t offer, bool shown);
  ShipPremium* Ship() const;
};

}  // namespace game
