/*
 * Builds the economy screens on the game canvas and connects their controls to four components on
 * the GameManager object: MaterialMarket, MaterialBag, GiftCodes and TazmorMarket.
 * BuildEconomyScene adds the components first, then makes each screen with its opener button and
 * hands it to a builder that stores control pointers and attaches clicks. Buying takes several
 * clicks: earlier ones pass the item or the amount, while the confirming call carries no argument,
 * so the choice has to live in the component in between. AddEconomyShipParts stands apart and runs
 * while the ship template is built.
 */
#include "scene/economy.h"

#include <functional>
#include <string>

#include "core/game_manager.h"
#include "economy/gift_codes.h"
#include "economy/material_bag.h"
#include "economy/premium_market.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "scene/screen_parts.h"
#include "ship/levels.h"

namespace game {
namespace {

// Works in two places: the two balances go into the market screen, the experience bar into the
// mobile layout of the game canvas.
void BuildWalletHeader(SceneBuilder& b, GameManager& gm, engine::GameObject& market, MaterialMarket& wallet) {
  wallet.MarketAltin = &b.Ui<engine::Text>("MarketAltin", market);
  wallet.MarketElmas = &b.Ui<engine::Text>("MarketElmas", market);
  engine::GameObject& canvas = *gm.oyunicicanvas;
  ExperienceBars* bars = gm.GetComponent<ExperienceBars>();
  // Added only when absent, so the manager keeps a single ExperienceBars even if another builder
  // got there first.
  if (!bars) bars = &b.Add<ExperienceBars>(gm.gameObject());
  engine::GameObject& mobile = b.At("MobilArayuz", canvas);
  // A slider that is already linked is kept; otherwise one is built here.
  if (!bars->MobilTecrubeSlider) {
    auto& slider = b.Ui<engine::Slider>("MobilTecrubeSlider", mobile);
    // The bar only displays progress, so the player must not be able to drag it.
    slider.interactable = false;
    bars->MobilTecrubeSlider = &slider;
  }
  wallet.MobilTecrubeSliderText = &b.Ui<engine::Text>("MobilTecrubeSlider/Text", mobile);
}

// The computer layout's chat controls, which the wallet hides for level 1.
void BuildChatLock(SceneBuilder& b, engine::GameObject& canvas, MaterialMarket& wallet) {
  engine::GameObject& chat = b.At("Chat", canvas);
  // Stores the objects and not their components, which lets the wallet switch a whole control on
  // or off.
  wallet.mesajYollaInputBilgisayar = &b.Ui<engine::InputField>("MesajInput", chat).gameObject();
  wallet.mesajYollaGlobalButonBilgisayar = &b.Ui<engine::Button>("GlobalGonderButon", chat).gameObject();
  wallet.mesajYollaGemiButtonBilgisayar = &b.Ui<engine::Button>("GemiGonderButon", chat).gameObject();
  engine::Text& locked = b.Ui<engine::Text>("MesajYasak", chat);
  locked.text = "Chat opens at level 2.";
  // The notice starts hidden while the three controls above stay active, so the chat begins in its
  // open state until the wallet changes it.
  wallet.mesajYasakGosterPc = &b.Inactive(locked.gameObject());
}

// The row number ties the consumables together: the input field and owned text of row i sit at
// index i of their lists, and its button sends i. Rows therefore have to be built in ascending
// order, with one entry in each list.
void BuildMarket(SceneBuilder& b, engine::GameObject& market, MaterialMarket& m) {
  for (int i = 0; i < MaterialMarket::kConsumables; ++i) {
    engine::GameObject& row = b.At("Malzemeler/Malzeme" + std::to_string(i), market);
    m.malzemelerInputField.emplace_back(&b.Ui<engine::InputField>("Miktar", row));
    m.malzemelerSahipOlunanText.emplace_back(&b.Ui<engine::Text>("Sahip", row));
    ButtonTo<MaterialMarket>(b, "SatinAl", row, m, [i](MaterialMarket& s) { s.MalzemeSatinAlmaMenusunuAc(i); });
  }
  // MalzemeAl gets no item number; it depends on the one passed earlier to
  // MalzemeSatinAlmaMenusunuAc.
  m.malzemeSatinAlmaObje = &Confirmation<MaterialMarket>(b, "MalzemeSatinAlma", market, m, m.malzemeSatinAlmaMenusuText,
                                                         [](MaterialMarket& s) { s.MalzemeAl(); });
  // A ship part needs a part, a quantity and a confirmation. Parca0 sends 0, Adet10 sends 10, and
  // TopYelkenMastSatinAl gets neither, so MaterialMarket must hold both until then.
  for (int part = 0; part < MaterialMarket::kShipParts; ++part) {
    ButtonTo<MaterialMarket>(b, "Parcalar/Parca" + std::to_string(part), market, m,
                             [part](MaterialMarket& s) { s.MarketSatinAlmaMenusunuMiktarAc(part); });
  }
  // The quantity forms both the button's name and the value it sends, so editing
  // kShipPartQuantities changes the two together.
  for (int n : kShipPartQuantities) {
    ButtonTo<MaterialMarket>(b, "Parcalar/Adet" + std::to_string(n), market, m,
                             [n](MaterialMarket& s) { s.MarketSatinAlmaMenusunuAc(n); });
  }
  m.marketSatinAlmaObje = &Confirmation<MaterialMarket>(b, "ParcaSatinAlma", market, m, m.marketSatinAlmaMenusuText,
                                                        [](MaterialMarket& s) { s.TopYelkenMastSatinAl(); });
  m.marketSatinAlmaBilidirmObje = &NoticePanel(b, "MarketBildirim", market, m.marketSatinAlmaBilidirmText);
}

// Item i has its picture, its count text and its select button under the same number, so the two
// lists must grow in step.
void BuildBag(SceneBuilder& b, engine::GameObject& bag, MaterialBag& m) {
  m.altinSprite = engine::Sprite("altin");
  m.elmasSprite = engine::Sprite("elmas");
  for (int i = 0; i < MaterialBag::kItems; ++i) {
    m.cantaMalzemeleri.emplace_back("cantamalzeme" + std::to_string(i));
    engine::GameObject& item = b.At("Esyalar/Esya" + std::to_string(i), bag);
    // The use and purchase calls below take no item number, so they rely on the id chosen here.
    ButtonTo<MaterialBag>(b, "Sec", item, m, [i](MaterialBag& s) { s.CantaMalzemeIDDegistir(i); });
    m.cantaMalzemelerSayilarText.emplace_back(&b.Ui<engine::Text>("Sayi", item));
  }
  m.cantaMalzemeImage = &b.Ui<engine::Image>("Resim", bag);
  m.cantaMateryalText = &b.Ui<engine::Text>("Fiyat", bag);
  m.cantaMalzemeText = &b.Ui<engine::Text>("Aciklama", bag);
  m.cantaSatinAlMateryel = &b.Ui<engine::Image>("ParaBirimi", bag);
  for (int n : kBagQuantities) {
    // Kept in the order of kBagQuantities: index 0 buys 1, index 1 buys 5 and index 2 buys 10.
    m.cantaSatinAlmaButonlari.emplace_back(
        &ButtonTo<MaterialBag>(b, "CantaAdet" + std::to_string(n), bag, m,
                               [n](MaterialBag& s) { s.CantaSatinAlmaMenusunuAc(n); }).gameObject());
  }
  m.cantaUseButon = &ButtonTo<MaterialBag>(b, "Kullan", bag, m, [](MaterialBag& s) { s.CantaMalzemeKullan(); }).gameObject();
  m.cantaSatinAlmaObje = &Confirmation<MaterialBag>(b, "CantaSatinAlma", bag, m, m.cantaSatinAlmaMenusuText,
                                                    [](MaterialBag& s) { s.CantadanMalzemeSatinAl(); });
  m.cantaSatinAlmaBilidirmObje = &NoticePanel(b, "CantaBildirim", bag, m.cantaSatinAlmaBilidirmText);
}

void BuildCodePanel(SceneBuilder& b, engine::GameObject& panel, GiftCodes& codes) {
  engine::InputField& field = b.Ui<engine::InputField>("Kod", panel);
  // Hands over the field itself, so the code is read when the button is clicked and not when the
  // panel is built.
  ButtonTo<GiftCodes>(b, "KodGonder", panel, codes, [ref = engine::Ref(&field)](GiftCodes& c) { c.KodYolla(ref.get()); });
  codes.kodgeridonenveri = &b.Ui<engine::Text>("KodSonuc", panel);
}

// The id goes into both the name and the click: offer 19 is Teklif19 and sends 19.
engine::GameObject& Offer(SceneBuilder& b, engine::GameObject& market, TazmorMarket& t, int id) {
  return ButtonTo<TazmorMarket>(b, "Teklifler/Teklif" + std::to_string(id), market, t,
                                [id](TazmorMarket& s) { s.TazmorEsyaAlmaArayuzGetir(id); })
      .gameObject();
}

// Builds offers 0 to 21 once each: 0, 1 and 9 by hand, eleven from kSpecialOfferIds and eight from
// kPlainOfferIds, 22 in total. A new id belongs in just one of these places.
void BuildPremiumMarket(SceneBuilder& b, engine::GameObject& market, TazmorMarket& t) {
  t.tazmorCoinText = &b.Ui<engine::Text>("TazmorCoin", market);
  t.tazmorMarketBaslangicPaketi1 = &Offer(b, market, t, 0);
  t.tazmorMarketBaslangicPaketi2 = &Offer(b, market, t, 1);
  t.tazmorMarketOzelGemiler = {&Offer(b, market, t, 9)};
  // Panel index and offer id differ from here on: panel 0 sells offer 10 and panel 9 sells offer
  // 19, though panels 2 to 8 match their ids.
  for (int id : kSpecialOfferIds) t.tazmorMarketOzelNesneler.emplace_back(&Offer(b, market, t, id));
  for (int id : kPlainOfferIds) Offer(b, market, t, id);
  // The counters sit on the three limited offers they count.
  for (size_t k : {4u, 5u, 7u}) t.tazmorMarketOzelTextler.emplace_back(&b.Ui<engine::Text>("Sayac", *t.tazmorMarketOzelNesneler[k]));
  // Also goes by panel index: reordering kSpecialOfferIds would move this text and the next to
  // other offers.
  t.premiumKalanZaman30Text = &b.Ui<engine::Text>("Sure", *t.tazmorMarketOzelNesneler[2]);
  t.premiumKalanZaman90Text = &b.Ui<engine::Text>("Sure", *t.tazmorMarketOzelNesneler[3]);
  t.tazmorMarketSatinAlmaObje = &Confirmation<TazmorMarket>(b, "TazmorSatinAlma", market, t, t.tazmorAlinacakEsyaText,
                                                            [](TazmorMarket& s) { s.TazmorMarketEsyaAl(); });
  t.tazmorMarketSatinAlmaBilidirmObje = &NoticePanel(b, "TazmorBildirim", market, t.tazmorMarketSatinAlmaBilidirmText);
  ButtonTo<TazmorMarket>(b, "OdemeButon", market, t, [](TazmorMarket& s) { s.OdemeYeriniAc(); });
}

}  // namespace

// Called from BuildShip, so a ship made from kPlayerTemplate carries these four components, while
// the screens' components live on the GameManager object.
void AddEconomyShipParts(SceneBuilder& b, engine::GameObject& ship) {
  b.Add<ShipWallet>(ship);
  b.Add<ShipBag>(ship);
  b.Add<ShipCodes>(ship);
  b.Add<ShipPremium>(ship);
}

void BuildEconomyScene(SceneBuilder& b) {
  GameManager& gm = *b.At("GameManager").GetComponent<GameManager>();
  engine::GameObject& canvas = gm.oyunicicanvas ? *gm.oyunicicanvas : b.At("OyunIciCanvas");
  // The components come before the screens because the builders store pointers in them and bind
  // buttons to them.
  auto& wallet = b.Add<MaterialMarket>(gm.gameObject());
  auto& bag = b.Add<MaterialBag>(gm.gameObject());
  auto& codes = b.Add<GiftCodes>(gm.gameObject());
  auto& premium = b.Add<TazmorMarket>(gm.gameObject());

  engine::GameObject& market = ScreenWithOpener<MaterialMarket>(b, canvas, "Market", "MarketButon", wallet,
                                                                [](MaterialMarket& m) { m.MalzemeMenusunuGuncelle(); });
  BuildWalletHeader(b, gm, market, wallet);
  BuildChatLock(b, canvas, wallet);
  BuildMarket(b, market, wallet);
  // Opening the bag selects the id it already holds again, then refreshes the items. The action is
  // for the button's click, so it can be given before BuildBag fills the lists.
  engine::GameObject& bagScreen = ScreenWithOpener<MaterialBag>(b, canvas, "Canta", "CantaButon", bag, [](MaterialBag& m) {
    m.CantaMalzemeIDDegistir(m.cantaMalzemeID);
    m.CantaMalzemeleriGuncelle();
  });
  BuildBag(b, bagScreen, bag);
  // Passes {} where the other screens give an opening action, as this panel has no counts to bring
  // up to date.
  BuildCodePanel(b, ScreenWithOpener<GiftCodes>(b, canvas, "KodPaneli", "KodButon", codes, {}), codes);
  // The screen is made as an argument, so it exists before BuildPremiumMarket starts to fill it.
  BuildPremiumMarket(b,
                     ScreenWithOpener<TazmorMarket>(b, canvas, "TazmorMarket", "TazmorMarketButon", premium,
                                                    [](TazmorMarket& t) { t.TazmorMarketiAc(); }),
                     premium);
}

}  // namespace game
