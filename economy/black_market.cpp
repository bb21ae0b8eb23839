/*
 * Runs the black market, where players sell special ships to each other for Tazmor Coin. The
 * screen's methods send requests through the ShipBlackMarket component on the player's ship, and
 * its replies come back to the screen by way of Screen(). Listing a ship and buying one both take
 * two steps: a click stores an id and opens a panel, and the confirm sends the stored id. After a
 * successful transaction the reply names the view to load again, so the lists are rebuilt from
 * server data and not changed locally.
 */
#include "economy/black_market.h"

#include <array>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll.h"
#include "engine/ui_selectable.h"
#include "ship/ship_models.h"

namespace game {
namespace {

// Both a result code and a text id: KaraBorsaSQLVeriDonus shows the text with this number and
// compares the same number to detect success.
constexpr int32_t kTransactionSuccessful = 117;
constexpr int kSpecialShip = 440;
// What a result reloads on success.
constexpr int32_t kReloadOwnShips = 1, kReloadMarket = 2;

// A height that is enough for up to upTo buttons. The table must stay in ascending order, because
// the first step that fits is taken.
struct ContentStep {
  int upTo;
  float height;
};
// Rows of seven buttons.
constexpr std::array<ContentStep, 11> kContentSteps = {
    {{28, 430}, {35, 534}, {42, 638}, {49, 742}, {56, 850}, {63, 954}, {70, 1058}, {77, 1162}, {84, 1266}, {91, 1370}, {98, 1474}}};

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

std::string Dotted(int64_t number) { return GelenSayiyiNoktaliYapDondur(std::to_string(number)); }

// The pointer goes into the GameManager's own list, so use it at once and don't keep it. The model
// comes from the server, hence the range check and the log line in place of a failed lookup.
const engine::Sprite* ShipPicture(const GameManager& gm, int model) {
  if (model < 0 || static_cast<size_t>(model) >= gm.GemiResimleri.size()) {
    engine::Log::Warning("Black market: there is no picture of ship model " + std::to_string(model) + ".");
    return nullptr;
  }
  return &gm.GemiResimleri[static_cast<size_t>(model)];
}

// Without a picture for the model the image keeps the sprite it had.
void ShowPicture(const GameManager& gm, engine::Image* image, int model) {
  const engine::Sprite* picture = ShipPicture(gm, model);
  if (image && picture) image->sprite = *picture;
}

// Null when the path leads nowhere or the child lacks the component, so callers can skip a part
// that a row doesn't have.
template <class T>
T* ChildOf(engine::GameObject& row, std::string_view path) {
  engine::Transform* child = row.transform().Find(path);
  return child ? child->gameObject().GetComponent<T>() : nullptr;
}

BlackMarketScreen* Screen() {
  GameManager* gm = GameManager::gm.get();
  return gm ? BlackMarketScreen::Of(*gm) : nullptr;
}

}  // namespace

// The collected ships' list in the appearance tab holds these ships too,
// with one model more (82) before the last range.
std::optional<int> BlackMarketShipModel(int entry) {
  if (entry < 0 || entry >= kSpecialShipEntries) return std::nullopt;
  // Entry 50 maps to collected entry 50 and entry 51 to 52; collected entry 51 is the one left
  // out.
  return CollectedShipModel(entry <= 50 ? entry : entry + 1);
}

// 28 buttons give 430 and 29 need the next row, 534. Above 98 there is no height, and the caller
// then leaves the content's size alone.
std::optional<float> BlackMarketContentHeight(int buttons) {
  for (const ContentStep& step : kContentSteps) {
    if (buttons <= step.upTo) return step.height;
  }
  return std::nullopt;
}

// Sets either the price or the problem, never both. The two limits themselves are accepted.
ListingPrice ParseListingPrice(std::string_view text) {
  const std::optional<int32_t> price = engine::ParseInt(text);
  if (!price) return {std::nullopt, "The price must be a whole number of Tazmor Coin."};
  if (*price < kLowestListingPrice || *price > kHighestListingPrice) {
    return {std::nullopt, "The price must be from 50 to 999.999 Tazmor Coin."};
  }
  return {price, {}};
}

// There is one notice panel, so a new text replaces the one before it.
void MenuNotice(GameManager& gm, const std::string& text) {
  engine::SetActive(gm.menuSatinAlmaBilidirmObje, true);
  SetText(gm.menuSatinAlmaBilidirmText, text);
}

void ShipBlackMarket::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipBlackMarket::KaraBorsaElimizdekinleriGosterSQL>("Player", "KaraBorsaElimizdekinleriGosterSQL");
  calls.Reply<&ShipBlackMarket::KaraBorsaElimizdekinleriGosterVeriSonucu>("Player",
                                                                           "KaraBorsaElimizdekinleriGosterVeriSonucu");
  calls.Request<&ShipBlackMarket::KaraBorsayaEsyayiKoy>("Player", "KaraBorsayaEsyayiKoy");
  calls.Request<&ShipBlackMarket::KaraBorsadanEsyayiKaldirSQL>("Player", "KaraBorsadanEsyayiKaldirSQL");
  calls.Request<&ShipBlackMarket::KaraBorsaMarketAcSQL>("Player", "KaraBorsaMarketAcSQL");
  calls.Reply<&ShipBlackMarket::KaraBorsaMarketAcSQLVeriDonus>("Player", "KaraBorsaMarketAcSQLVeriDonus");
  calls.Request<&ShipBlackMarket::KaraBorsaMarkketenSatinAlSunucuSQL>("Player", "KaraBorsaMarkketenSatinAlSunucuSQL");
  calls.Reply<&ShipBlackMarket::KaraBorsaSQLVeriDonus>("Player", "KaraBorsaSQLVeriDonus");
}

void ShipBlackMarket::KaraBorsaElimizdekinleriGosterSQL() {
  SendOnShip<&ShipBlackMarket::KaraBorsaElimizdekinleriGosterSQL>(*this);
}
// gelenMiktar is the asking price and gelenUrun the ship's model. Both are int32_t, so swapping
// them would still compile.
void ShipBlackMarket::KaraBorsayaEsyayiKoy(int32_t gelenMiktar, int32_t gelenUrun) {
  SendOnShip<&ShipBlackMarket::KaraBorsayaEsyayiKoy>(*this, gelenMiktar, gelenUrun);
}
void ShipBlackMarket::KaraBorsadanEsyayiKaldirSQL() { SendOnShip<&ShipBlackMarket::KaraBorsadanEsyayiKaldirSQL>(*this); }
void ShipBlackMarket::KaraBorsaMarketAcSQL() { SendOnShip<&ShipBlackMarket::KaraBorsaMarketAcSQL>(*this); }
// gelenTalep is the seller's player id. The request names neither the ship nor the price the buyer
// saw.
void ShipBlackMarket::KaraBorsaMarkketenSatinAlSunucuSQL(int32_t gelenTalep) {
  SendOnShip<&ShipBlackMarket::KaraBorsaMarkketenSatinAlSunucuSQL>(*this, gelenTalep);
}

void ShipBlackMarket::KaraBorsaElimizdekinleriGosterVeriSonucu(const std::vector<int32_t>& gelenozelgemiler,
                                                               int32_t gelenEsyaVarmiDurumu) {
  if (BlackMarketScreen* screen = Screen()) screen->KaraBorsaElimizdekinleriGosterDonus(gelenozelgemiler, gelenEsyaVarmiDurumu);
}

// The four lists run in parallel: index i in each describes the same listing.
void ShipBlackMarket::KaraBorsaMarketAcSQLVeriDonus(int32_t kacTaneUrunVar, const std::vector<int32_t>& oyuncuid,
                                                    const std::vector<std::string>& oyuncuadi,
                                                    const std::vector<int32_t>& urunid,
                                                    const std::vector<int32_t>& urunmiktar) {
  if (BlackMarketScreen* screen = Screen()) screen->KaraBorsaMarketDuzenle(kacTaneUrunVar, oyuncuid, oyuncuadi, urunid, urunmiktar);
}

void ShipBlackMarket::KaraBorsaSQLVeriDonus(int32_t sayi, int32_t gelenID) {
  if (BlackMarketScreen* screen = Screen()) screen->KaraBorsaSQLVeriDonus(sayi, gelenID);
}

BlackMarketScreen* BlackMarketScreen::Of(const GameManager& gm) { return gm.GetComponent<BlackMarketScreen>(); }

// Null while the player has no ship. Every sender tests for that, so a click made too early does
// nothing.
ShipBlackMarket* BlackMarketScreen::Calls() const {
  const GameManager* gm = GetComponent<GameManager>();
  return gm && gm->MyShip ? gm->MyShip->GetComponent<ShipBlackMarket>() : nullptr;
}

void BlackMarketScreen::KaraBorsaElimizdekinleriGoster() {
  if (ShipBlackMarket* calls = Calls()) calls->KaraBorsaElimizdekinleriGosterSQL();
}

// The list holds one flag per special ship entry, and 1 marks a ship to show. The ships are packed
// into the existing buttons without gaps: flags {1, 0, 1} use buttons 0 and 1 for entries 0 and 2.
void BlackMarketScreen::KaraBorsaElimizdekinleriGosterDonus(const std::vector<int32_t>& gelenozelgemiler,
                                                            int32_t gelenEsyaVarmiDurumu) {
  const GameManager* gm = GetComponent<GameManager>();
  // All buttons are hidden first; otherwise a shorter list would leave ships from the last reply
  // on view.
  for (const auto& button : karaBorsaEnvanterGorunumObjeler) engine::SetActive(button, false);
  engine::SetActive(karaBorsadanEsyaKaldirButon, gelenEsyaVarmiDurumu != 0);
  size_t shown = 0;
  for (int entry = 0; entry < kSpecialShipEntries && static_cast<size_t>(entry) < gelenozelgemiler.size(); ++entry) {
    if (gelenozelgemiler[static_cast<size_t>(entry)] != 1) continue;
    // Ships beyond the available buttons are not shown.
    if (shown >= karaBorsaEnvanterGorunumObjeler.size() || !karaBorsaEnvanterGorunumObjeler[shown]) break;
    // The loop's bound keeps entry inside the range BlackMarketShipModel accepts, which the
    // dereference relies on.
    const int model = *BlackMarketShipModel(entry);
    engine::GameObject& object = *karaBorsaEnvanterGorunumObjeler[shown++];
    object.SetActive(true);
    if (auto* button = object.GetComponent<engine::Button>()) {
      // The same buttons serve every reply. Without this, a click would also run the listeners of
      // earlier replies and select their models.
      button->onClick.RemoveAllListeners();
      // The model is copied into the listener, and the reference to the screen is tested at the
      // click because the screen may be gone by then.
      button->onClick.AddListener([ref = engine::Ref(this), model] {
        if (ref) ref->KaraBorsaGemiyeIdEkle(model);
      });
      button->interactable = true;
    }
    if (gm) ShowPicture(*gm, ChildOf<engine::Image>(object, "TopResim"), model);
  }
  const std::optional<float> height = BlackMarketContentHeight(static_cast<int>(shown));
  if (height && karaBorsaEnvanterGorunumContent) {
    karaBorsaEnvanterGorunumContent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, *height);
  }
}

// gelenID is a ship model. It is stored until the price is confirmed, so a second click on another
// ship replaces the choice.
void BlackMarketScreen::KaraBorsaGemiyeIdEkle(int gelenID) {
  karaBorsayaKoyulacakEsyaId = gelenID;
  engine::SetActive(karaBorsayaEsyaKoyObje, true);
  if (const GameManager* gm = GetComponent<GameManager>()) ShowPicture(*gm, karaBorsayaKoyulanImage.get(), gelenID);
}

void BlackMarketScreen::KaraBorsayaEsyaEkleSunucu() {
  if (!karaBorsayaKoyulanEsyaInputField) return;
  const ListingPrice parsed = ParseListingPrice(karaBorsayaKoyulanEsyaInputField->text());
  // The field is emptied whether or not the price was accepted, and only after parsing, since the
  // text is gone from here on.
  karaBorsayaKoyulanEsyaInputField->SetText("");
  if (!parsed.price) {
    if (GameManager* gm = GetComponent<GameManager>()) MenuNotice(*gm, std::string(parsed.problem));
    return;
  }
  if (ShipBlackMarket* calls = Calls()) calls->KaraBorsayaEsyayiKoy(*parsed.price, karaBorsayaKoyulacakEsyaId);
}

void BlackMarketScreen::KaraBorsadanEsyayiKaldir() {
  if (ShipBlackMarket* calls = Calls()) calls->KaraBorsadanEsyayiKaldirSQL();
}

void BlackMarketScreen::KaraBorsaMarketAc() {
  if (ShipBlackMarket* calls = Calls()) calls->KaraBorsaMarketAcSQL();
}

// Rebuilds the whole list: old rows are destroyed, then one row per listing is made from the
// karaBorsaEsya template.
void BlackMarketScreen::KaraBorsaMarketDuzenle(int32_t kacTaneUrunVar, const std::vector<int32_t>& oyuncuid,
                                               const std::vector<std::string>& oyuncuadi,
                                               const std::vector<int32_t>& urunid,
                                               const std::vector<int32_t>& urunmiktar) {
  if (karaBorsaScrollbar) karaBorsaScrollbar->SetValue(1);
  if (!KaraBorsaContent) return;
  engine::Transform& content = KaraBorsaContent->transform();
  // Counting down keeps the indexes still to visit valid if a destroyed row leaves the list at
  // once. The test comes before the decrement, so the unsigned index ends the loop at 0 and a list
  // without rows is fine.
  for (size_t i = content.childCount(); i-- > 0;) {
    if (engine::Transform* row = content.GetChild(i)) engine::Destroy(&row->gameObject());
  }
  // The shortest list decides how many listings are complete. With 5 told and lists of 5, 5, 4 and
  // 5 entries, 4 rows are shown, and no index runs past any list.
  const size_t listed = std::min({oyuncuid.size(), oyuncuadi.size(), urunid.size(), urunmiktar.size()});
  // A negative count is taken as 0; cast directly it would become a huge number.
  size_t n = kacTaneUrunVar > 0 ? static_cast<size_t>(kacTaneUrunVar) : 0;
  if (n > listed) {
    engine::Log::Warning("Black market: " + std::to_string(kacTaneUrunVar) + " listings told but " +
                         std::to_string(listed) + " sent; only those are shown.");
    n = listed;
  }
  const GameManager* gm = GetComponent<GameManager>();
  const std::string name = ReadText(scene(), kSpecialShip);
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* row = scene().Instantiate(karaBorsaEsya, &content);
    if (!row) return;
    row->SetActive(true);
    if (auto* rect = row->GetComponent<engine::RectTransform>()) {
      // Each row sits kRowHeight below the one before, starting at kFirstRowY.
      rect->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(i) + kFirstRowY});
    }
    if (auto* text = ChildOf<engine::Text>(*row, "EsyaAd")) text->text = name;
    if (auto* text = ChildOf<engine::Text>(*row, "EsyaOyuncuAd")) text->text = oyuncuadi[i] + "\nID:" + std::to_string(oyuncuid[i]);
    if (gm) ShowPicture(*gm, ChildOf<engine::Image>(*row, "EsyaImage"), urunid[i]);
    if (auto* text = ChildOf<engine::Text>(*row, "TazmorCoin/Miktar")) text->text = Dotted(urunmiktar[i]);
    if (auto* buy = ChildOf<engine::Button>(*row, "SatinAlButton")) {
      // Copies, because the listeners run long after the reply's vectors are gone.
      const int model = urunid[i], seller = oyuncuid[i], price = urunmiktar[i];
      auto self = engine::Ref(this);
      // One click fills the purchase panel in three parts: the picture, the seller's id that the
      // confirm sends, and the price. The row is new, so there are no earlier listeners to remove.
      buy->onClick.AddListener([self, model] { if (self) self->KaraBorsaMarketResimId(model); });
      buy->onClick.AddListener([self, seller] { if (self) self->KaraBorsaMarkettenUrunAl(seller); });
      buy->onClick.AddListener([self, price] { if (self) self->KaraBorsaMarketMiktar(price); });
    }
  }
  if (auto* rect = KaraBorsaContent->GetComponent<engine::RectTransform>()) {
    // Sized by the rows made, not by the count told; with no listings only the margin of 20
    // remains.
    rect->SetSizeDelta({0, kRowHeight * static_cast<float>(n) + 20});
  }
}

void BlackMarketScreen::KaraBorsaMarketResimId(int gelenID) {
  if (const GameManager* gm = GetComponent<GameManager>()) ShowPicture(*gm, karaBorsaEsyaAlImage.get(), gelenID);
}

// Despite the field's name, this is the seller's player id, as set by the row's button. The
// confirm sends it unchanged.
void BlackMarketScreen::KaraBorsaMarkettenUrunAl(int gelenID) {
  karaBorsaMarketUrunId = gelenID;
  engine::SetActive(karaBorsaEsyaSatinAlmaObje, true);
}

void BlackMarketScreen::KaraBorsaMarketMiktar(int gelenID) { SetText(karaborsaGemiSatinAlText, Dotted(gelenID)); }

void BlackMarketScreen::KaraBorsaMarkketenSatinAlSunucu() {
  if (ShipBlackMarket* calls = Calls()) calls->KaraBorsaMarkketenSatinAlSunucuSQL(karaBorsaMarketUrunId);
}

// The notice appears for every result, failures included. Only success goes on to reload, and
// gelenID then picks the view: 2 the market, 1 the player's own ships, any other value nothing.
void BlackMarketScreen::KaraBorsaSQLVeriDonus(int32_t sayi, int32_t gelenID) {
  if (GameManager* gm = GetComponent<GameManager>()) MenuNotice(*gm, ReadText(scene(), sayi));
  if (sayi != kTransactionSuccessful) return;
  ShipBlackMarket* calls = Calls();
  if (!calls) return;
  if (gelenID == kReloadMarket) calls->KaraBorsaMarketAcSQL();
  if (gelenID == kReloadOwnShips) calls->KaraBorsaElimizdekinleriGosterSQL();
}

}  // namespace game
