// The auction, the black market and the country ship market: each a screen
// of the game canvas opened by its button on the game screen, and the black
// market's listing row template.
#include <string>

#include "core/game_manager.h"
#include "economy/auction.h"
#include "economy/black_market.h"
#include "economy/country_ships.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll.h"
#include "engine/ui_selectable.h"
#include "scene/economy.h"
#include "scene/screen_parts.h"

namespace game {
namespace {

// Builds the bid items and the shared confirmation panel. The three lists filled in the loop are
// parallel: item k has its bid field and its two texts at index k - 1.
void BuildAuction(SceneBuilder& b, engine::GameObject& screen, AuctionScreen& a) {
  engine::RectTransform& content = b.Ui<engine::RectTransform>("Icerik", screen);
  a.ihaleContentObje = &content;
  // The list's last row, in two forms: without and with the elite line.
  a.ihaleKapanacakNesneler = {&b.At("Satir", content.gameObject()), &b.Inactive(b.At("ElitSatir", content.gameObject()))};
  // Made before the items, because each item's button keeps a Ref to this one panel.
  engine::GameObject& confirm = Confirmation<AuctionScreen>(b, "TeklifOnay", screen, a, a.ihaleTekilfVerilecekEsyaText,
                                                            [](AuctionScreen& s) { s.IhaleTeklifiGonder(); });
  // Items count from 1, in their object names and in the number sent, so "Esya1" fills index 0 of
  // the lists.
  for (int k = 1; k <= AuctionScreen::kItems; ++k) {
    engine::GameObject& item = b.At("Esya" + std::to_string(k), content.gameObject());
    a.ihaleInputText.emplace_back(&b.Ui<engine::InputField>("Teklif", item));
    a.ihaleyiKazananAdlar.emplace_back(&b.Ui<engine::Text>("EnYuksek", item));
    a.ihaleyiKazananAdlarEski.emplace_back(&b.Ui<engine::Text>("SonKazanan", item));
    // The item number is passed before the panel is shown. The panel's own confirm button calls
    // IhaleTeklifiGonder without a number, so this first step is what selects the item.
    ButtonTo<AuctionScreen>(b, "TeklifVer", item, a, [k, ref = engine::Ref(&confirm)](AuctionScreen& s) {
      s.IhaleEsyaTeklifVer(k);
      engine::SetActive(ref, true);
    });
  }
  a.ihaleBitisZamaniText = &b.Ui<engine::Text>("BitisZamani", screen);
}

// Registers the recipe for one listing row and keeps the template in the screen. The recipe uses
// the scene it is handed and its own builder, so it does not depend on the builder that registers
// it.
void RegisterBlackMarketRow(engine::Scene& scene, BlackMarketScreen& m) {
  // Static, so the recipe can use the name without capturing it and after this function has
  // returned.
  static constexpr std::string_view kRow = "KaraBorsaEsya";
  m.karaBorsaEsya = scene.templates().Register(std::string(kRow), [](engine::Scene& s) {
    SceneBuilder b(s);
    engine::GameObject& row = *s.CreateObject(std::string(kRow));
    row.AddComponent<engine::RectTransform>()->SetSizeDelta({600, 150});
    b.Ui<engine::Text>("EsyaAd", row);
    b.Ui<engine::Text>("EsyaOyuncuAd", row);
    b.Ui<engine::Image>("EsyaImage", row);
    b.Ui<engine::Text>("TazmorCoin/Miktar", row);
    b.Ui<engine::Button>("SatinAlButton", row);
    return &row;
  });
}

// Builds the player's own entries, the panel for putting one up, the market list and the purchase
// panel, and stores their parts in the screen component that the buttons call.
void BuildBlackMarket(SceneBuilder& b, engine::GameObject& screen, BlackMarketScreen& m) {
  engine::RectTransform& own = b.Ui<engine::RectTransform>("Elimdekiler/Icerik", screen);
  m.karaBorsaEnvanterGorunumContent = &own;
  // A fixed set of kSpecialShipEntries hidden buttons, stored in order so that entry i is at index
  // i.
  for (int i = 0; i < kSpecialShipEntries; ++i) {
    engine::Button& ship = b.Ui<engine::Button>("Gemi" + std::to_string(i), own.gameObject());
    b.Ui<engine::Image>("TopResim", ship.gameObject());
    m.karaBorsaEnvanterGorunumObjeler.emplace_back(&b.Inactive(ship.gameObject()));
  }
  m.karaBorsadanEsyaKaldirButon = &b.Inactive(
      ButtonTo<BlackMarketScreen>(b, "EsyaKaldir", screen, m, [](BlackMarketScreen& s) { s.KaraBorsadanEsyayiKaldir(); })
          .gameObject());
  ButtonTo<BlackMarketScreen>(b, "ElimdekilerSekme", screen, m, [](BlackMarketScreen& s) { s.KaraBorsaElimizdekinleriGoster(); });
  ButtonTo<BlackMarketScreen>(b, "PazarSekme", screen, m, [](BlackMarketScreen& s) { s.KaraBorsaMarketAc(); });

  engine::GameObject& listing = b.Inactive(b.Ui<engine::RectTransform>("KoyPaneli", screen).gameObject());
  // Starts hidden. Both "Koy" and "Kapat" close it, but just "Koy" goes on to
  // KaraBorsayaEsyaEkleSunucu.
  m.karaBorsayaEsyaKoyObje = &listing;
  m.karaBorsayaKoyulanImage = &b.Ui<engine::Image>("Resim", listing);
  m.karaBorsayaKoyulanEsyaInputField = &b.Ui<engine::InputField>("Fiyat", listing);
  // Hiding the panel deactivates it without destroying it, so its price field still exists for the
  // call that follows.
  ButtonTo<BlackMarketScreen>(b, "Koy", listing, m, [ref = engine::Ref(&listing)](BlackMarketScreen& s) {
    engine::SetActive(ref, false);
    s.KaraBorsayaEsyaEkleSunucu();
  });
  Closes(b, "Kapat", listing);

  m.KaraBorsaContent = &b.Ui<engine::RectTransform>("Pazar/Icerik", screen).gameObject();
  m.karaBorsaScrollbar = &b.Ui<engine::Scrollbar>("Pazar/Kaydirma", screen);
  // The market's rows are not placed here as the player's own entries are: they come from this
  // template.
  RegisterBlackMarketRow(b.scene(), m);

  // Confirmation fills this Ref through its parameter, so it can be copied to the screen only
  // after the call.
  engine::Ref<engine::Text> price;
  engine::GameObject& buy = Confirmation<BlackMarketScreen>(b, "SatinAlPaneli", screen, m, price,
                                                            [](BlackMarketScreen& s) { s.KaraBorsaMarkketenSatinAlSunucu(); });
  m.karaBorsaEsyaSatinAlmaObje = &buy;
  m.karaborsaGemiSatinAlText = price;
  m.karaBorsaEsyaAlImage = &b.Ui<engine::Image>("Resim", buy);
}

// Fills countryShipsTextler in a fixed order, the "Bronz" text at index 0 and the purchase
// question at index 1. Swapping the two steps would swap the texts.
void BuildCountryShips(SceneBuilder& b, engine::GameObject& screen, CountryShipMarket& c) {
  c.countryShipsTextler.emplace_back(&b.Ui<engine::Text>("Bronz", screen));
  engine::Ref<engine::Text> question;
  c.countryShipsSatinAlmaMenusu = &Confirmation<CountryShipMarket>(b, "SatinAlma", screen, c, question,
                                                                   [](CountryShipMarket& s) { s.CountryShipsAl(); });
  c.countryShipsTextler.emplace_back(question);
  // Names, pictures and clicks use the ship id, while the list of design objects counts from 0:
  // the design with id kFirstCountryShip + 2 is at index 2.
  for (int id = kFirstCountryShip; id < kFirstCountryShip + kCountryShips; ++id) {
    engine::GameObject& design = b.At("Gemiler/Gemi" + std::to_string(id), screen);
    b.Ui<engine::Image>("Resim", design).sprite = engine::Sprite("gemi" + std::to_string(id));
    ButtonTo<CountryShipMarket>(b, "SatinAl", design, c, [id](CountryShipMarket& s) { s.CountryShipsSatinAlmaMenusunuAc(id); });
    c.countryShipsGosterObjeler.emplace_back(&design);
  }
}

}  // namespace

// Adds the three screen components first, since the openers and the buttons inside the screens all
// refer to them.
void BuildMarketsScene(SceneBuilder& b, GameManager& gm, engine::GameObject& canvas) {
  // The purchase notice belongs to the manager, so one that is already set is kept and a second
  // panel is not made.
  if (!gm.menuSatinAlmaBilidirmObje) {
    engine::Ref<engine::Text> text;
    gm.menuSatinAlmaBilidirmObje = &NoticePanel(b, "SatinAlmaBildirim", canvas, text);
    gm.menuSatinAlmaBilidirmText = text;
  }
  auto& auction = b.Add<AuctionScreen>(gm.gameObject());
  auto& blackMarket = b.Add<BlackMarketScreen>(gm.gameObject());
  auto& countryShips = b.Add<CountryShipMarket>(gm.gameObject());
  // ScreenWithOpener is an argument, so the screen exists before BuildAuction fills it. Its
  // callback refreshes the auction when the opener is used, by which time the contents are in
  // place.
  BuildAuction(b,
               ScreenWithOpener<AuctionScreen>(b, canvas, "Ihale", "IhaleButon", auction,
                                               [](AuctionScreen& a) { a.IhaleMenuYenile(); }),
               auction);
  // Opening the black market calls the same method as the "ElimdekilerSekme" tab, so it starts on
  // the player's own entries.
  BuildBlackMarket(b,
                   ScreenWithOpener<BlackMarketScreen>(b, canvas, "KaraBorsa", "KaraBorsaButon", blackMarket,
                                                       [](BlackMarketScreen& m) { m.KaraBorsaElimizdekinleriGoster(); }),
                   blackMarket);
  BuildCountryShips(b,
                    ScreenWithOpener<CountryShipMarket>(b, canvas, "UlkeGemileri", "UlkeGemileriButon", countryShips,
                                                        [](CountryShipMarket& c) { c.CountryShipsGoster(); }),
                    countryShips);
}

}  // namespace game
