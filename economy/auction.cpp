/*
 * Carries the ship auction between the screen and the server. Requests leave through the
 * ShipAuction component of the player's ship; replies arrive there too and are handed to the
 * AuctionScreen on the GameManager object. Previewing a bid stores the item number that the
 * confirm uses, so IhaleEsyaTeklifVer has to run before IhaleTeklifiGonder sends anything. The end
 * broadcast goes straight to the screen, which logs each item the player won and refreshes what
 * that item affects.
 */
#include "economy/auction.h"

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "core/text_replace.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "sailing/hotbar.h"
#include "ship/shipyard.h"

namespace game {
namespace {

constexpr int kAuctionClosed = 232, kAuctionEndsIn = 233, kHighestBidder = 234, kLastWinner = 235, kYouWon = 237;
// Sent in place of the elapsed minutes when no round is running.
constexpr int32_t kClosed = -1;

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// Callers test the result for null, so a reply that finds no screen is dropped.
AuctionScreen* Screen() {
  GameManager* gm = GameManager::gm.get();
  return gm ? AuctionScreen::Of(*gm) : nullptr;
}

}  // namespace

// On the wire these calls belong to Player, not to ShipAuction; the strings are part of the
// protocol and don't follow a rename of the C++ class.
void ShipAuction::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipAuction::IhaleMenuYenileSQL>("Player", "IhaleMenuYenileSQL");
  calls.Reply<&ShipAuction::IhaleMenuYenileSQLVeriDonus>("Player", "IhaleMenuYenileSQLVeriDonus");
  calls.Request<&ShipAuction::IhaleEsyaTeklifVerSQL>("Player", "IhaleEsyaTeklifVerSQL");
  calls.Reply<&ShipAuction::IhaleEsyaTeklifVerSQLVeriDonus>("Player", "IhaleEsyaTeklifVerSQLVeriDonus");
}

void ShipAuction::IhaleMenuYenileSQL() { SendOnShip<&ShipAuction::IhaleMenuYenileSQL>(*this); }
void ShipAuction::IhaleEsyaTeklifVerSQL(int32_t gelenMiktar, int32_t hangiUrun) {
  SendOnShip<&ShipAuction::IhaleEsyaTeklifVerSQL>(*this, gelenMiktar, hangiUrun);
}

void ShipAuction::IhaleMenuYenileSQLVeriDonus(const std::vector<std::string>& gelenAdlar,
                                              const std::vector<std::string>& gelenAdlarEski, int32_t kalanSure,
                                              int32_t gelenelitgemiseviyesi) {
  if (AuctionScreen* screen = Screen()) screen->IhaleMenuYenileMenuDuzenle(gelenAdlar, gelenAdlarEski, kalanSure, gelenelitgemiseviyesi);
}

// The reply carries no data, so the new highest bidders and the new balance are both asked for
// again.
void ShipAuction::IhaleEsyaTeklifVerSQLVeriDonus() {
  IhaleMenuYenileSQL();
  if (GameManager* gm = GameManager::gm.get()) AltinVeElmasimiziGuncelle(*gm);
}

AuctionScreen::AuctionScreen() { net::RegisterCallsOnce<AuctionScreen>(); }

void AuctionScreen::RegisterCalls(net::RemoteCalls calls) {
  calls.Broadcast<&AuctionScreen::TenderBittiBildirimi>("GameManager", "TenderBittiBildirimi");
}

AuctionScreen* AuctionScreen::Of(const GameManager& gm) { return gm.GetComponent<AuctionScreen>(); }

// kalanSure is the minutes elapsed, despite its name: 119 gives 120 - 119 = 1 minute left. The
// number takes the place of the "(100)" in the stored text. The subtraction is done in 64 bits so
// that no int32 from the server can overflow it.
std::string AuctionTimeLeft(const engine::Scene& scene, int32_t kalanSure) {
  if (kalanSure == kClosed) return ReadText(scene, kAuctionClosed);
  const int64_t left = int64_t{AuctionScreen::kRoundMinutes} - kalanSure;
  return ReplaceAll(ReadText(scene, kAuctionEndsIn), "(100)", "<color=yellow><b>" + std::to_string(left) + "</b></color>");
}

void AuctionScreen::IhaleMenuYenile() {
  const GameManager* gm = GetComponent<GameManager>();
  if (auto* auction = gm && gm->MyShip ? gm->MyShip->GetComponent<ShipAuction>() : nullptr) auction->IhaleMenuYenileSQL();
}

void AuctionScreen::IhaleMenuYenileMenuDuzenle(const std::vector<std::string>& gelenAdlar,
                                               const std::vector<std::string>& gelenAdlarEski, int32_t kalanSure,
                                               int32_t gelenElitSeviye) {
  // Flag 7 of the shipyard code: the elite line replaces a row of the list.
  const bool elite = gelenElitSeviye % 7 == 0;
  // Exactly one of the two objects is active: a code of 14 hides the first and shows the second, a
  // code of 10 does the reverse.
  engine::SetActive(ihaleKapanacakNesneler[0], !elite);
  engine::SetActive(ihaleKapanacakNesneler[1], elite);
  if (ihaleContentObje) {
    ihaleContentObje->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                elite ? kHeightWithElite : kHeightWithoutElite);
  }
  if (gelenAdlarEski.size() < gelenAdlar.size()) {
    engine::Log::Warning("Auction: " + std::to_string(gelenAdlar.size()) + " bidders but " +
                         std::to_string(gelenAdlarEski.size()) + " last winners; the winners missing are not shown.");
  }
  const std::string bidder = ReadText(scene(), kHighestBidder), winner = ReadText(scene(), kLastWinner);
  // The bidders' list sets how many rows are visited. Names beyond the labels are dropped, and a
  // row without a last winner keeps the text it had from an earlier reply.
  for (size_t i = 0; i < gelenAdlar.size(); ++i) {
    if (i < ihaleyiKazananAdlar.size()) SetText(ihaleyiKazananAdlar[i], bidder + " <color=yellow>" + gelenAdlar[i] + "</color>");
    if (i < ihaleyiKazananAdlarEski.size() && i < gelenAdlarEski.size()) {
      SetText(ihaleyiKazananAdlarEski[i], winner + " <color=#008080ff>" + gelenAdlarEski[i] + "</color>");
    }
  }
  SetText(ihaleBitisZamaniText, AuctionTimeLeft(scene(), kalanSure));
}

// Items count from 1, the fields from 0. An empty or unreadable field gives 0, but a negative
// number comes back as typed, so callers that send must check the sign.
int32_t AuctionScreen::TypedBid(int item) const {
  const size_t at = static_cast<size_t>(item - 1);
  if (item < 1 || at >= ihaleInputText.size() || !ihaleInputText[at]) return 0;
  return engine::ParseInt(ihaleInputText[at]->text()).value_or(0);
}

// Fills the preview and remembers the item for the confirm. Item 4 with 1500 typed reads entry 3
// of the table and shows its prefix "5 ", its name and then "(1.500)". Nothing is sent here, so
// amounts of 0 or below are shown as well.
void AuctionScreen::IhaleEsyaTeklifVer(int hangiUrun) {
  // A number outside 1 to 8 leaves the previously chosen item and its preview in place.
  if (hangiUrun < 1 || hangiUrun > kItems) return;
  ihaleAlinacakEsyaID = hangiUrun;
  const AuctionItem& item = kAuctionItems[static_cast<size_t>(hangiUrun - 1)];
  SetText(ihaleTekilfVerilecekEsyaText, std::string(item.prefix) + ReadText(scene(), item.nameTextId) + "\n<color=cyan>(" +
                                            GelenSayiyiNoktaliYapDondur(std::to_string(TypedBid(hangiUrun))) + ")</color>");
}

void AuctionScreen::IhaleTeklifiGonder() {
  // The stored item starts at 0, so a confirm before the first preview stops here.
  if (ihaleAlinacakEsyaID < 1 || ihaleAlinacakEsyaID > kItems) return;
  // The field is read again: what counts is what it holds at the confirm.
  const int32_t amount = TypedBid(ihaleAlinacakEsyaID);
  const GameManager* gm = GetComponent<GameManager>();
  auto* auction = gm && gm->MyShip ? gm->MyShip->GetComponent<ShipAuction>() : nullptr;
  if (amount > 0 && auction) auction->IhaleEsyaTeklifVerSQL(amount, ihaleAlinacakEsyaID);
}

// The position in the list is the item and the value is the winner's player id: with {7, 3},
// player 3 won item 2. A player can win several items, so the loop goes on after a match. Entries
// past the eighth have no row in kAuctionItems and are ignored.
void AuctionScreen::TenderBittiBildirimi(const std::vector<int32_t>& id) {
  GameManager* gm = GetComponent<GameManager>();
  if (!gm || !gm->MyShip) return;
  const int32_t me = gm->MyShip->oyuncununid.get();
  const std::string won = ReadText(scene(), kYouWon);
  for (size_t i = 0; i < id.size() && i < kAuctionItems.size(); ++i) {
    if (id[i] != me) continue;
    const AuctionItem& item = kAuctionItems[i];
    gm->SonOLayYazdir(won + std::string(item.logbookAmount) + ReadText(scene(), item.nameTextId));
    // Each win triggers its own refresh, so two hotbar items ask for the hotbar twice. Items
    // marked None only get their logbook line.
    switch (item.refresh) {
      case AuctionRefresh::Hotbar: HotbarMiktarlariniCek(*gm); break;
      case AuctionRefresh::Wallet: AltinVeElmasimiziGuncelle(*gm); break;
      case AuctionRefresh::Shipyard:
        if (auto* shipyard = gm->GetComponent<ShipyardScreen>()) shipyard->TersaneAc();
        break;
      case AuctionRefresh::None: break;
    }
  }
}

}  // namespace game
