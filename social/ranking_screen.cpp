/*
 * Asks for ranking boards and pages, and draws the replies into two lists, one for the top 100 and
 * one for the later pages. The request methods store the board and page numbers, and the reply
 * methods read them back to choose the icons and the first rank. Requests go through the
 * SocialCalls of the local ship and are skipped when there is none. Row numbers are written apart
 * from the rows, since they do not depend on a reply.
 */
#include "social/ranking_screen.h"

#include "core/game_manager.h"
#include "events/event_boards.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "social/social_calls.h"

namespace game {
namespace {

// The icon bands of the Experience Point board: ranks up to `last` show
// `sprite`; any rank beyond the table shows 0.
struct IconBand {
  int64_t last;
  int sprite;
};
// The first match wins, so `last` must keep rising. Each band begins one above the band before it:
// 27 is past 26 and within 41, so it shows 12.
constexpr IconBand kIconBands[] = {{1, 15},    {11, 14},   {26, 13},   {41, 12},   {61, 11},   {80, 10},
                                   {100, 9},   {200, 8},   {300, 7},   {400, 6},   {500, 5},   {600, 4},
                                   {700, 3},   {1000, 2},  {2000, 1}};

bool FleetBoard(int32_t kind) {
  return kind == RankingScreen::kFleetSinkBoard || kind == RankingScreen::kFleetExperienceBoard;
}

// ShowProfileButtons switches a whole list at once, so the first button speaks for all of them. An
// empty list or an unset first button counts as hidden.
bool FirstButtonShown(const BoardRowList& rows) {
  return !rows.profileButtons.empty() && rows.profileButtons.front() && rows.profileButtons.front()->activeSelf();
}

}  // namespace

// Ranks of 1 and below, negative ones included, fall in the first band and give 15.
std::string TecrubeSiralamayaGoreRutbeIcon(int64_t gelenDeger) {
  for (const IconBand& band : kIconBands) {
    if (gelenDeger <= band.last) return std::to_string(band.sprite);
  }
  return "0";
}

// `name` goes in unchanged, so it has to be escaped beforehand, as the drawing functions do.
std::string RankIconName(int64_t rank, const std::string& name) {
  return "<voffset=0.2em><size=70%><sprite=" + TecrubeSiralamayaGoreRutbeIcon(rank) + "></size></voffset> " + name;
}

RankingScreen* RankingScreen::Of(const GameManager& gm) { return gm.GetComponent<RankingScreen>(); }

void RankingScreen::SiralamaSayfasiniDuzenle() {
  // Setting the drop-down back to the first board asks for it through the
  // drop-down's change event.
  if (siralamaDropDown && siralamaDropDown->value() != kExperienceBoard) {
    siralamaDropDown->SetValue(kExperienceBoard);
  } else {
    // Also taken when there is no drop-down, so the first board is asked for either way.
    SiralamaGetir(kExperienceBoard);
  }
}

void RankingScreen::SiralamaGetir(int32_t deger) {
  // Kept for later: page requests name this board, and the reply methods compare it with the
  // Experience Point board.
  hangiLigteyizLocal = deger;
  if (SocialCalls* calls = LocalSocialCalls()) calls->SiralamaGetirSql(deger);
  engine::SetActive(siralamailk100Obje, true);
  engine::SetActive(siralama100densonraObje, false);
}

void RankingScreen::SiralamaGetirBaskaLig(int32_t hangiSayfa) {
  hangiSayfadayiz = hangiSayfa;
  // Page 1 is the top 100 itself, so it is asked for as a board and shown in the other list.
  if (hangiSayfa == 1) {
    SiralamaGetir(hangiLigteyizLocal);
    return;
  }
  if (SocialCalls* calls = LocalSocialCalls()) calls->SiralamaBaskaLigGetirSql(hangiLigteyizLocal, hangiSayfa);
  engine::SetActive(siralamailk100Obje, false);
  engine::SetActive(siralama100densonraObje, true);
  SiralamaNumaralariniGir100DenSonra(hangiSayfa);
}

// Looks in both lists, as the button may belong to either. A button without an id sends nothing.
void RankingScreen::SiralamaGetirProfil(const engine::GameObject* butonid) {
  std::optional<int32_t> id = ilk100.IdOf(butonid);
  if (!id) id = sonraki100.IdOf(butonid);
  SocialCalls* calls = LocalSocialCalls();
  if (id && calls) calls->ProfilGoster(*id);
}

void RankingScreen::SiralamasiniGoster(const RankingBoard& board) {
  RankDecoration icons;
  if (hangiLigteyizLocal == kExperienceBoard) icons = RankIconName;
  DrawBoardRows(ilk100, board.names, board.scores, board.ids, 1, icons);
  const GameManager* gm = GetComponent<GameManager>();
  // `pictures` is a reference, so the empty fallback has to be an object that outlives the
  // expression; static gives it that.
  static const std::vector<engine::Sprite> kNone;
  const bool fleets = FleetBoard(board.kind);
  const std::vector<engine::Sprite>& pictures = fleets ? filoResimleri : gm ? gm->GemiResimleri : kNone;
  DrawOwnRankBlock(siralamaDiger, board, pictures, icons);
  const bool shown = FirstButtonShown(ilk100) || FirstButtonShown(sonraki100);
  // Equal values mean the buttons are in the wrong state: a fleet board with buttons shown hides
  // them, another board with buttons hidden shows them. Otherwise nothing needs switching.
  if (fleets == shown) {
    ilk100.ShowProfileButtons(!fleets);
    sonraki100.ShowProfileButtons(!fleets);
  }
}

void RankingScreen::SiralamaGosterAltUst(const std::vector<std::string>& kolon1, const std::vector<std::string>& kolon2,
                                         const std::vector<int32_t>& gelenID) {
  // Each row's icon follows its own rank, so pages beyond the fifth show the
  // bands their ranks fall in.
  RankDecoration icons;
  if (hangiLigteyizLocal == kExperienceBoard) icons = RankIconName;
  // Page 3 starts at 3 * 100 - 99 = 201. Widening before the multiplication keeps large page
  // numbers from overflowing.
  const int64_t first = int64_t{hangiSayfadayiz} * 100 - 99;
  DrawBoardRows(sonraki100, kolon1, kolon2, gelenID, first, icons);
}

void RankingScreen::SiralamaNumaralariniGir() {
  for (std::size_t j = 0; j < siralamaListeNumara.size(); ++j) {
    // Index 0 is the fourth row, so it reads "4." and index 96 reads "100."
    if (siralamaListeNumara[j]) siralamaListeNumara[j]->text = std::to_string(j + 4) + ".";
  }
}

void RankingScreen::SiralamaNumaralariniGir100DenSonra(int32_t newValue) {
  // Must agree with the first rank in SiralamaGosterAltUst, or the numbers and icons of a row
  // would differ; page 2 gives 101 in both.
  const int64_t first = int64_t{newValue} * 100 - 100 + 1;
  for (std::size_t i = 0; i < siralamaListeNumara100denSonrasi.size(); ++i) {
    if (auto& label = siralamaListeNumara100denSonrasi[i]) {
      label->text = engine::ToText(first + static_cast<int64_t>(i)) + ".";
    }
  }
}

// The two components are looked up separately, so either may be absent without stopping the other.
void SiralamaNumaralariniGir(GameManager& gm) {
  if (RankingScreen* screen = RankingScreen::Of(gm)) screen->SiralamaNumaralariniGir();
  if (EventBoards* boards = EventBoards::Of(gm)) boards->SiralamaNumaralariniGir();
}

}  // namespace game
