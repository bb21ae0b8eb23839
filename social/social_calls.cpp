/*
 * Carries the social requests out from the local ship and hands the replies to the screens that
 * show them. A request method passes its own arguments to SendOnShip; a reply method finds its
 * screen through ScreenOf and hands nothing on when there is none. Ranking boards and pages have
 * their array lengths checked before a screen sees them, so the drawing code can rely on full
 * rows. Methods and their registered names are tied together in RegisterCalls.
 */
#include "social/social_calls.h"

#include <utility>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "economy/wallet.h"
#include "engine/log.h"
#include "social/blacklist.h"
#include "social/player_locator.h"
#include "social/profile_screen.h"
#include "social/ranking_board.h"
#include "social/ranking_screen.h"

namespace game {
namespace {

// Looks the screen up afresh on each call and gives null while there is no GameManager, so callers
// test the result before using it.
template <class Screen>
Screen* ScreenOf() {
  const GameManager* gm = GameManager::gm.get();
  return gm ? gm->GetComponent<Screen>() : nullptr;
}

// Without this check DrawBoardRows would stop at the shortest array and leave rows of the earlier
// page below it. The log line gives all three sizes, so one line shows which array was wrong.
bool FullPage(const std::vector<std::string>& names, const std::vector<std::string>& scores,
              const std::vector<int32_t>& ids) {
  constexpr auto kRows = RankingBoard::kRows;
  if (names.size() == kRows && scores.size() == kRows && ids.size() == kRows) return true;
  engine::Log::Warning("SiralamaBaskaLigGetirDonenveriTargetRpc: " + std::to_string(names.size()) + " names, " +
                       std::to_string(scores.size()) + " scores and " + std::to_string(ids.size()) +
                       " ids, not 100 each; the page is dropped");
  return false;
}

}  // namespace

// Runs for each SocialCalls that is built, hence the once-only form of registration.
SocialCalls::SocialCalls() { net::RegisterCallsOnce<SocialCalls>(); }

// Methods that send are registered with Request, those that receive with Reply. The names are
// separate string literals: renaming a method does not change its registered name. A new call
// needs its line here as well as its method.
void SocialCalls::RegisterCalls(net::RemoteCalls calls) {
  calls.Request<&SocialCalls::KaraListeEkleCikarSql>("Player", "KaraListeEkleCikarSql");
  calls.Request<&SocialCalls::ProfilGoster>("Player", "ProfilGoster");
  calls.Request<&SocialCalls::SiralamaGetirSql>("Player", "SiralamaGetirSql");
  calls.Request<&SocialCalls::SiralamaBaskaLigGetirSql>("Player", "SiralamaBaskaLigGetirSql");
  calls.Request<&SocialCalls::CasusNeredeBulSQL>("Player", "CasusNeredeBulSQL");
  calls.Reply<&SocialCalls::KaraListeGosterDonenVeriSonucu>("Player", "KaraListeGosterDonenVeriSonucu");
  calls.Reply<&SocialCalls::KaraListeEkleDonenVeriSonucu>("Player", "KaraListeEkleDonenVeriSonucu");
  calls.Reply<&SocialCalls::ProfilDonenVeriSonucu>("Player", "ProfilDonenVeriSonucu");
  calls.Reply<&SocialCalls::ProfilDonenPosta>("Player", "ProfilDonenPosta");
  calls.Reply<&SocialCalls::SiralamanadonenveriTargetRpc>("Player", "SiralamanadonenveriTargetRpc");
  calls.Reply<&SocialCalls::SiralamaBaskaLigGetirDonenveriTargetRpc>("Player",
                                                                     "SiralamaBaskaLigGetirDonenveriTargetRpc");
  calls.Reply<&SocialCalls::CasusNeredeBulDonenVeri>("Player", "CasusNeredeBulDonenVeri");
}

// The calls sit on the player's own ship, so this gives null without a GameManager, a ship or the
// component. Callers have to check for that, as the rankings screen does before each request.
SocialCalls* LocalSocialCalls() {
  const GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  return ship ? ship->GetComponent<SocialCalls>() : nullptr;
}

// `neyapacak` is passed on as it came; nothing here checks its range.
void SocialCalls::KaraListeEkleCikarSql(int32_t gelenID, int32_t neyapacak) {
  SendOnShip<&SocialCalls::KaraListeEkleCikarSql>(*this, gelenID, neyapacak);
}
void SocialCalls::ProfilGoster(int32_t gelenOyuncuID) { SendOnShip<&SocialCalls::ProfilGoster>(*this, gelenOyuncuID); }
void SocialCalls::SiralamaGetirSql(int32_t deger) { SendOnShip<&SocialCalls::SiralamaGetirSql>(*this, deger); }
// `deger` is the board and `hangiLig` receives the page number: page 3 of board 0 is sent as (0,
// 3). Both are int32_t, so swapped arguments would still compile.
void SocialCalls::SiralamaBaskaLigGetirSql(int32_t deger, int32_t hangiLig) {
  SendOnShip<&SocialCalls::SiralamaBaskaLigGetirSql>(*this, deger, hangiLig);
}
void SocialCalls::CasusNeredeBulSQL(int32_t kim) { SendOnShip<&SocialCalls::CasusNeredeBulSQL>(*this, kim); }

// The reply owns its vector, so it can be moved on to the screen instead of copied.
void SocialCalls::KaraListeGosterDonenVeriSonucu(std::vector<int32_t> gelenKaraListeID) {
  if (auto* screen = ScreenOf<BlacklistScreen>()) screen->KaraListeGosterDonus(std::move(gelenKaraListeID));
}

void SocialCalls::KaraListeEkleDonenVeriSonucu() {
  if (auto* screen = ScreenOf<BlacklistScreen>()) screen->KaraListeEkleDonus();
}

void SocialCalls::ProfilDonenVeriSonucu(std::string DonenKulad, std::string DonenFilo, std::string DonenTecrube,
                                        std::string DonenSaldiriGucu, std::string DonenVurusihtimali,
                                        std::string DonenMenzil, std::string DonenSaldiriHizi, std::string DonenCan,
                                        std::string DonenHiz, std::string DonenDefans, std::string DonenElitPuan,
                                        std::string DonenSavasPuan, std::string DonenKritikOran,
                                        std::string DonenKritikHasar, std::string DonenKayitTarihi,
                                        std::vector<int32_t> donenBasariDizi, int32_t donenGemiResim,
                                        std::vector<int32_t> donenDizi) {
  // The values go in by position, and the first fifteen are all strings, so exchanging two of them
  // would compile and show under the wrong headings. Parameters and this list have to change
  // together.
  const std::optional<Profile> profile = ReadProfile(
      {std::move(DonenKulad), std::move(DonenFilo), std::move(DonenTecrube), std::move(DonenSaldiriGucu),
       std::move(DonenVurusihtimali), std::move(DonenMenzil), std::move(DonenSaldiriHizi), std::move(DonenCan),
       std::move(DonenHiz), std::move(DonenDefans), std::move(DonenElitPuan), std::move(DonenSavasPuan),
       std::move(DonenKritikOran), std::move(DonenKritikHasar), std::move(DonenKayitTarihi),
       std::move(donenBasariDizi), donenGemiResim, std::move(donenDizi)});
  auto* screen = ScreenOf<ProfileScreen>();
  // The profile is read whether or not there is a screen; it is shown only when both are there.
  if (profile && screen) screen->ProfilMenuDuzenle(*profile);
}

// Arrives as a reply of its own, so the screen receives this text apart from the rest of the
// profile.
void SocialCalls::ProfilDonenPosta(std::string gelenEposta) {
  if (auto* screen = ScreenOf<ProfileScreen>()) screen->ProfilDonenPosta(gelenEposta);
}

void SocialCalls::SiralamanadonenveriTargetRpc(std::vector<std::string> gelenkolon1,
                                               std::vector<std::string> gelenkolon2, int32_t sira, int32_t kolonAdi,
                                               std::vector<std::string> digerikikolon1,
                                               std::vector<std::string> digerikikolon2, std::vector<int32_t> gelen3lu,
                                               std::vector<int32_t> gelenkolon3) {
  // Read before the screen is looked up, so a reply with a wrong array length is logged even when
  // there is no screen. The name passed first is what that log line begins with.
  const std::optional<RankingBoard> board =
      ReadRankingBoard("SiralamanadonenveriTargetRpc", std::move(gelenkolon1), std::move(gelenkolon2), sira,
                       kolonAdi, std::move(digerikikolon1), std::move(digerikikolon2), std::move(gelen3lu),
                       std::move(gelenkolon3));
  auto* screen = ScreenOf<RankingScreen>();
  // An empty `board` means an array had the wrong length; the rows already on screen then stay as
  // they are.
  if (board && screen) screen->SiralamasiniGoster(*board);
}

void SocialCalls::SiralamaBaskaLigGetirDonenveriTargetRpc(std::vector<std::string> gelenkolon1,
                                                          std::vector<std::string> gelenkolon2,
                                                          std::vector<int32_t> gelenkolon3) {
  // The three arrays are parallel, index i of each being the same row. The reply carries neither
  // board nor page number, so the screen goes by the ones it stored when asking.
  if (!FullPage(gelenkolon1, gelenkolon2, gelenkolon3)) return;
  if (auto* screen = ScreenOf<RankingScreen>()) screen->SiralamaGosterAltUst(gelenkolon1, gelenkolon2, gelenkolon3);
}

void SocialCalls::CasusNeredeBulDonenVeri(bool onlinemi, std::string nerede, int32_t gelenHaritaKonum) {
  const GameManager* gm = GameManager::gm.get();
  // Depends on `onlinemi` and the GameManager alone, not on the locator screen, so it also runs
  // when that screen is missing.
  if (onlinemi && gm) AltinVeElmasimiziGuncelle(*gm);
  // The screen is told in both cases, online or not.
  if (auto* screen = ScreenOf<PlayerLocator>()) screen->CasusMenuDuzenle(onlinemi, nerede, gelenHaritaKonum);
}

}  // namespace game
