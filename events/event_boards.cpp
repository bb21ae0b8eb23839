/*
 * Takes three ranking boards from request to drawn page. A getter on EventBoards finds the local
 * ship's ShipEventBoards, which sends the request; the reply arrives on that ship component, is
 * read into a RankingBoard and is handed by Show to the page method on the game manager's object.
 * Draw then fills the page's rows, the block around the player and the profile buttons. The ids
 * drawn with the rows stay in the page, where a later press on a profile button looks them up.
 */
#include "events/event_boards.h"

#include <utility>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "social/ranking_screen.h"
#include "social/social_calls.h"

namespace game {
namespace {

EventBoards* Boards() {
  const GameManager* gm = GameManager::gm.get();
  return gm ? EventBoards::Of(*gm) : nullptr;
}

// The requests leave from the local player's ship. Without a game manager or a ship this is null,
// and the getters below then send nothing.
ShipEventBoards* LocalBoards() {
  const GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  return ship ? ship->GetComponent<ShipEventBoards>() : nullptr;
}

// A board that the reader took goes to its page; a dropped one leaves the
// page as it was.
void Show(void (EventBoards::*draw)(const RankingBoard&), const std::optional<RankingBoard>& board) {
  EventBoards* boards = Boards();
  // The optional is empty when ReadRankingBoard refused the reply, so a bad reply never reaches a
  // draw method.
  if (board && boards) (boards->*draw)(*board);
}

// An empty list or a null first button counts as hidden.
bool FirstButtonShown(const BoardRowList& rows) {
  return !rows.profileButtons.empty() && rows.profileButtons.front() && rows.profileButtons.front()->activeSelf();
}

// How a board treats its profile buttons: each rule is decided on the first
// button alone.
enum class Buttons { Keep, Show, Hide };

void Draw(EventBoardPage& page, const RankingBoard& board, const std::vector<engine::Sprite>& pictures,
          Buttons buttons) {
  DrawBoardRows(page.rows, board.names, board.scores, board.ids, 1);
  DrawOwnRankBlock(page.own, board, pictures);
  const bool shown = FirstButtonShown(page.rows);
  // Acts only when the first button differs from the rule. If the first is shown and a later one
  // hidden, Show leaves both as they are, so code that switches buttons should switch the whole
  // list together.
  if ((buttons == Buttons::Show && !shown) || (buttons == Buttons::Hide && shown)) {
    page.rows.ShowProfileButtons(buttons == Buttons::Show);
  }
}

const std::vector<engine::Sprite>& ShipPictures(const engine::Component& on) {
  // Static because the function returns a reference, and a local list would be gone by the time
  // the caller reads it. In an empty list no picture index is in range.
  static const std::vector<engine::Sprite> kNone;
  const GameManager* gm = on.GetComponent<GameManager>();
  return gm ? gm->GemiResimleri : kNone;
}

// The fleet pictures are the rankings screen's, which its fleet boards use.
const std::vector<engine::Sprite>& FleetPictures(const engine::Component& on) {
  static const std::vector<engine::Sprite> kNone;
  const RankingScreen* rankings = on.GetComponent<RankingScreen>();
  return rankings ? rankings->filoResimleri : kNone;
}

}  // namespace

// Each call is registered under "Player" and a name given as text, although the methods live on
// this component. Renaming a method in the code does not change the registered name.
void ShipEventBoards::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipEventBoards::EtkinlikSiralamaGetirSql>("Player", "EtkinlikSiralamaGetirSql");
  calls.Request<&ShipEventBoards::SezonSiralamaGetirSql>("Player", "SezonSiralamaGetirSql");
  calls.Request<&ShipEventBoards::SkullBonesSiralamaGetirSQL>("Player", "SkullBonesSiralamaGetirSQL");
  calls.Reply<&ShipEventBoards::EtkinlikSiralamanadonenveriTargetRpc>("Player",
                                                                     "EtkinlikSiralamanadonenveriTargetRpc");
  calls.Reply<&ShipEventBoards::SezonSiralamanadonenveriTargetRpc>("Player", "SezonSiralamanadonenveriTargetRpc");
  calls.Reply<&ShipEventBoards::SkullBonesSiralamanadonenveriTargetRpc>("Player",
                                                                       "SkullBonesSiralamanadonenveriTargetRpc");
}

void ShipEventBoards::EtkinlikSiralamaGetirSql(int32_t deger) {
  SendOnShip<&ShipEventBoards::EtkinlikSiralamaGetirSql>(*this, deger);
}
// The method passes itself as the template argument. This request and the next have the same
// signature, so naming the wrong one would still compile and ask for the other board.
void ShipEventBoards::SezonSiralamaGetirSql() { SendOnShip<&ShipEventBoards::SezonSiralamaGetirSql>(*this); }
void ShipEventBoards::SkullBonesSiralamaGetirSQL() {
  SendOnShip<&ShipEventBoards::SkullBonesSiralamaGetirSQL>(*this);
}

// The only one of the three replies that carries a kind: `kolonAdi` becomes the board's kind,
// which later picks between players and fleets. The arrays are moved into the reader and must not
// be used after the call. The name given as text is the one found in the log when a reply is
// dropped.
void ShipEventBoards::EtkinlikSiralamanadonenveriTargetRpc(
    std::vector<std::string> gelenkolon1, std::vector<std::string> gelenkolon2, int32_t sira, int32_t kolonAdi,
    std::vector<std::string> digerikikolon1, std::vector<std::string> digerikikolon2, std::vector<int32_t> gelen3lu,
    std::vector<int32_t> gelenkolon3) {
  Show(&EventBoards::EtkinlikSiralamasiniGoster,
       ReadRankingBoard("EtkinlikSiralamanadonenveriTargetRpc", std::move(gelenkolon1), std::move(gelenkolon2), sira,
                        kolonAdi, std::move(digerikikolon1), std::move(digerikikolon2), std::move(gelen3lu),
                        std::move(gelenkolon3)));
}

void ShipEventBoards::SezonSiralamanadonenveriTargetRpc(std::vector<std::string> gelenkolon1,
                                                        std::vector<std::string> gelenkolon2, int32_t sira,
                                                        std::vector<std::string> digerikikolon1,
                                                        std::vector<std::string> digerikikolon2,
                                                        std::vector<int32_t> gelen3lu,
                                                        std::vector<int32_t> gelenkolon3) {
  // The season reply has no kind on the wire, so 0 is filled in, the same value as kPlayerBoard.
  Show(&EventBoards::SezonSiralamasiniGoster,
       ReadRankingBoard("SezonSiralamanadonenveriTargetRpc", std::move(gelenkolon1), std::move(gelenkolon2), sira, 0,
                        std::move(digerikikolon1), std::move(digerikikolon2), std::move(gelen3lu),
                        std::move(gelenkolon3)));
}

void ShipEventBoards::SkullBonesSiralamanadonenveriTargetRpc(std::vector<std::string> gelenkolon1,
                                                             std::vector<std::string> gelenkolon2, int32_t sira,
                                                             std::vector<std::string> digerikikolon1,
                                                             std::vector<std::string> digerikikolon2,
                                                             std::vector<int32_t> gelen3lu,
                                                             std::vector<int32_t> gelenkolon3) {
  Show(&EventBoards::SkullBonesSiralamasiniGoster,
       ReadRankingBoard("SkullBonesSiralamanadonenveriTargetRpc", std::move(gelenkolon1), std::move(gelenkolon2), sira,
                        0, std::move(digerikikolon1), std::move(digerikikolon2), std::move(gelen3lu),
                        std::move(gelenkolon3)));
}

EventBoards* EventBoards::Of(const GameManager& gm) { return gm.GetComponent<EventBoards>(); }

void EventBoards::EtkinlikSiralamaSayfasiniDuzenle() {
  // Setting the drop-down back to the player board asks for it through the
  // drop-down's change event, so exactly one request goes out.
  if (etkinlikSiralamaDropDown && etkinlikSiralamaDropDown->value() != kPlayerBoard) {
    etkinlikSiralamaDropDown->SetValue(kPlayerBoard);
  } else {
    // Also taken when the scene has no drop-down, so the page still gets its board.
    EtkinlikSiralamaGetir(kPlayerBoard);
  }
}

void EventBoards::EtkinlikSiralamaGetir(int32_t deger) {
  // A request made before the ship exists is dropped, not kept for later.
  if (ShipEventBoards* calls = LocalBoards()) calls->EtkinlikSiralamaGetirSql(deger);
}

void EventBoards::SezonSiralamaGetir() {
  if (ShipEventBoards* calls = LocalBoards()) calls->SezonSiralamaGetirSql();
}

void EventBoards::SkullBonesSiralamaGetir() {
  if (ShipEventBoards* calls = LocalBoards()) calls->SkullBonesSiralamaGetirSQL();
}

// One flag picks both the picture list and the button rule, so the two cannot disagree. Kind 1
// gives fleet pictures and hidden buttons; every other kind gives ship pictures and shown buttons.
void EventBoards::EtkinlikSiralamasiniGoster(const RankingBoard& board) {
  const bool fleets = board.kind == kFleetBoard;
  Draw(etkinlik, board, fleets ? FleetPictures(*this) : ShipPictures(*this), fleets ? Buttons::Hide : Buttons::Show);
}

void EventBoards::SezonSiralamasiniGoster(const RankingBoard& board) {
  Draw(sezon, board, ShipPictures(*this), Buttons::Show);
}

// Under Keep a reply never switches the buttons, so a list hidden before it is still hidden
// afterwards.
void EventBoards::SkullBonesSiralamasiniGoster(const RankingBoard& board) {
  Draw(skullbones, board, ShipPictures(*this), Buttons::Keep);
}

// Searches the pages in a fixed order and stops looking at the first match. The test is whether an
// id was found, not its value, so an id of 0 would count. A button on none of the pages sends
// nothing.
void EventBoards::SiralamaGetirProfil(const engine::GameObject* butonid) {
  std::optional<int32_t> id;
  for (const EventBoardPage* page : {&etkinlik, &sezon, &skullbones}) {
    if (!id) id = page->rows.IdOf(butonid);
  }
  SocialCalls* calls = LocalSocialCalls();
  if (id && calls) calls->ProfilGoster(*id);
}

void EventBoards::SiralamaNumaralariniGir() {
  for (EventBoardPage* page : {&etkinlik, &sezon, &skullbones}) {
    for (std::size_t k = 0; k < page->listeNumara.size(); ++k) {
      // Entry 0 belongs to the fourth row, so it reads "4." and entry 96 reads "100.". A missing
      // label is skipped but still uses up its number, which keeps the labels after it right.
      if (auto& label = page->listeNumara[k]) label->text = std::to_string(k + 4) + ".";
    }
  }
}

}  // namespace game
