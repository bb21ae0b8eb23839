/*
 * Asks the server for season quests, progress and rewards, and draws the answers. A call on
 * SeasonScreens goes to the ShipSeason of the player's own ship, which sends it; the reply arrives
 * at ShipSeason, which hands its values to the SeasonScreens on the game manager's object. A
 * claimed reward leads to a new progress request, and the screen changes when that second reply
 * arrives. SezonGorevleriZamanOtoYazma works apart from this and writes a date once from the local
 * clock.
 */
#include "events/season.h"

#include <algorithm>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "engine/date_time_text.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

constexpr int kLevelReward = 492;
// Used for the label alone; a higher level from the server is shown as it comes.
constexpr int kMaxLevel = 30;
// Entries of sezonAltMenuTextler: two level labels, then three end dates.
constexpr size_t kLevelLabels = 2, kDateLabels = 3;
constexpr engine::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1};

std::string Dotted(int32_t number) { return GelenSayiyiNoktaliYapDondur(std::to_string(number)); }

// Gives null for an empty reference or an unknown name. Colour and SetText accept null in turn, so
// a missing caption leaves the rest of the screen to be drawn.
engine::GameObject* ChildOf(const engine::Ref<engine::GameObject>& object, std::string_view name) {
  engine::Transform* found = object ? object->transform().Find(name) : nullptr;
  return found ? &found->gameObject() : nullptr;
}
void Colour(engine::Text* text, engine::Color colour) {
  if (text) text->color = colour;
}
void SetText(engine::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}
// The first `count` objects hidden and the rest shown, so that a reply
// undoes what an earlier one (another account's) hid.
void HideFirst(const std::vector<engine::Ref<engine::GameObject>>& objects, int count) {
  // With a count of 3, objects 0 to 2 are hidden. A count of 0 or less shows the whole list, and
  // one beyond its size hides it.
  for (size_t k = 0; k < objects.size(); ++k) engine::SetActive(objects[k], static_cast<int>(k) >= count);
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
int DaysIn(int month, int year) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Guards the table index below. With 31 as the answer, the clamp in SeasonEndDateText still gets
  // a valid upper bound.
  if (month < 1 || month > 12) return 31;
  return month == 2 && LeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

}  // namespace

void ShipSeason::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipSeason::SezonGorevlerBilgiGosterSQL>("Player", "SezonGorevlerBilgiGosterSQL");
  calls.Request<&ShipSeason::SezonProgressGosterSQL>("Player", "SezonProgressGosterSQL");
  calls.Request<&ShipSeason::SezonProgressOdulAlSQL>("Player", "SezonProgressOdulAlSQL");
  // The pass claim has no reply of its own registered here, unlike the plain claim before it.
  calls.Request<&ShipSeason::SezonProgressPassOdulAlSQL>("Player", "SezonProgressPassOdulAlSQL");
  calls.Reply<&ShipSeason::SezonGorevlerBilgiGosterDonenVeriSonucu>("Player", "SezonGorevlerBilgiGosterDonenVeriSonucu");
  calls.Reply<&ShipSeason::SezonProgressGosterDonenVeriSonucu>("Player", "SezonProgressGosterDonenVeriSonucu");
  calls.Reply<&ShipSeason::SezonProgressOdulAlDonenVeriSonucu>("Player", "SezonProgressOdulAlDonenVeriSonucu");
}

void ShipSeason::SezonGorevlerBilgiGosterSQL(int32_t gelenGorevID) {
  SendOnShip<&ShipSeason::SezonGorevlerBilgiGosterSQL>(*this, gelenGorevID);
}
void ShipSeason::SezonProgressGosterSQL() { SendOnShip<&ShipSeason::SezonProgressGosterSQL>(*this); }
void ShipSeason::SezonProgressOdulAlSQL(int32_t gelenOdulID) {
  SendOnShip<&ShipSeason::SezonProgressOdulAlSQL>(*this, gelenOdulID);
}
void ShipSeason::SezonProgressPassOdulAlSQL(int32_t gelenOdulID) {
  SendOnShip<&ShipSeason::SezonProgressPassOdulAlSQL>(*this, gelenOdulID);
}

void ShipSeason::SezonGorevlerBilgiGosterDonenVeriSonucu(int32_t gelenGorevID,
                                                         const std::vector<int32_t>& gelengunlukgorevilerleme,
                                                         int32_t gelenSezonAsama) {
  GameManager* gm = GameManager::gm.get();
  if (SeasonScreens* screens = gm ? SeasonScreens::Of(*gm) : nullptr) {
    screens->SezonGorevBilgiMenuDuzenle(gelenGorevID, gelengunlukgorevilerleme, gelenSezonAsama);
  }
}

void ShipSeason::SezonProgressGosterDonenVeriSonucu(int32_t gelenLevel, int32_t gelensezonodulalma,
                                                    int32_t gelensezonodulalmapass, const std::string& gelenZaman) {
  GameManager* gm = GameManager::gm.get();
  SeasonScreens* screens = gm ? SeasonScreens::Of(*gm) : nullptr;
  if (!screens) return;
  // Stored before the drawing call, which takes the date from this field and not from a parameter.
  // In the other order the labels would show the previous date.
  screens->sezonBitisTarihi = gelenZaman;
  screens->SezonProgressMenuDuzenle(gelenLevel, gelensezonodulalma, gelensezonodulalmapass);
}

// The redraw is asked for before the line is written; the wallet and the
// hotbar follow, all on this ship.
void ShipSeason::SezonProgressOdulAlDonenVeriSonucu() {
  // This reply carries no values, so the new level and claim counts have to be fetched by a
  // further request.
  SezonProgressGosterSQL();
  if (GameManager* gm = GameManager::gm.get()) gm->SonOLayYazdir(ReadText(scene(), kLevelReward));
  if (auto* requests = GetComponent<SignInRequests>()) {
    requests->AltinVeElmasimiziGuncelleSQL();
    requests->HotbarVerileriniCekSQL();
  }
}

void ShipSeason::SezonGorevlerineEklemeYap(int, int) {}
void ShipSeason::SezonGorevlerTamamlanmaDurumuSunucu() {}

SeasonScreens* SeasonScreens::Of(const GameManager& gm) { return gm.GetComponent<SeasonScreens>(); }

// Null without a game manager, a ship or the ship's ShipSeason. The request methods below then do
// nothing.
ShipSeason* SeasonScreens::Ship() const {
  const GameManager* gm = GetComponent<GameManager>();
  return gm && gm->MyShip ? gm->MyShip->GetComponent<ShipSeason>() : nullptr;
}

void SeasonScreens::SezonGorevBilgiGoster(int gorevID) {
  if (ShipSeason* ship = Ship()) ship->SezonGorevlerBilgiGosterSQL(gorevID);
}
void SeasonScreens::SezonProgressGoster() {
  if (ShipSeason* ship = Ship()) ship->SezonProgressGosterSQL();
}
void SeasonScreens::SezonProgressOdulAl(int odulid) {
  if (ShipSeason* ship = Ship()) ship->SezonProgressOdulAlSQL(odulid);
}
void SeasonScreens::SezonProgressPassOdulAl(int odulid) {
  if (ShipSeason* ship = Ship()) ship->SezonProgressPassOdulAlSQL(odulid);
}

void SeasonScreens::SezonGorevBilgiMenuDuzenle(int gelenGorevID, const std::vector<int32_t>& gelenIlerlemeSeviyesi,
                                               int gelenSezonAsama) {
  const size_t buttons = sezonSolGorevButonlariNesne.size();
  const auto& P = gelenIlerlemeSeviyesi;
  const auto& L = sezonGorevLimitler;
  // The one place where sizes are checked: the loops and the selected quest below index both lists
  // freely up to the number of buttons. It comes before any change, so a bad reply leaves no
  // half-drawn screen. Longer lists are accepted and their surplus ignored.
  if (P.size() < buttons || L.size() < buttons || gelenGorevID < 0 || static_cast<size_t>(gelenGorevID) >= buttons) {
    engine::Log::Warning("Season quests: quest " + std::to_string(gelenGorevID) + " with " + std::to_string(P.size()) +
                         " progress values for " + std::to_string(buttons) + " buttons and " + std::to_string(L.size()) +
                         " targets; the screen keeps what it shows.");
    return;
  }
  for (size_t k = 0; k < buttons; ++k) {
    engine::GameObject* caption = ChildOf(sezonSolGorevButonlariNesne[k], "GorevAdi");
    // Meeting the target counts as done, as it does for the selected quest further down.
    Colour(caption ? caption->GetComponent<engine::Text>() : nullptr, P[k] >= L[k] ? kGreen : kWhite);
  }
  // The stage opens quests 3 to s - 1; a stage beyond the buttons opens
  // them all, and the locks of the rest show again.
  const int stage = std::clamp(gelenSezonAsama, 0, static_cast<int>(buttons));
  // With stage 5 the locks of quests 3 and 4 disappear and those from 5 on show. Stages 0 to 3
  // leave every quest from 3 on locked.
  for (size_t k = kSeasonFirstLockedQuest; k < buttons; ++k) {
    if (engine::GameObject* lock = ChildOf(sezonSolGorevButonlariNesne[k], "Kilit")) lock->SetActive(static_cast<int>(k) >= stage);
  }
  const auto q = static_cast<size_t>(gelenGorevID);
  const engine::Color colour = P[q] < L[q] ? kWhite : kGreen;
  Colour(sezonGorevAdi.get(), colour);
  Colour(sezonGorevProgress.get(), colour);
  // The titles are consecutive texts, so the quest's number is added to the first one's.
  SetText(sezonGorevAdi.get(), ReadText(scene(), kSeasonQuestTitles + gelenGorevID));
  SetText(sezonGorevProgress.get(), Dotted(P[q]) + " / " + Dotted(L[q]));
}

void SeasonScreens::SezonProgressMenuDuzenle(int gelenLevel, int gelensezonodulalma, int gelensezonodulalmapass) {
  const std::string level = std::to_string(gelenLevel) + " / " + std::to_string(kMaxLevel);
  // The minimum keeps both loops within the list when the scene holds fewer labels: with three
  // entries, two get the level and one the date.
  for (size_t k = 0; k < std::min(kLevelLabels, sezonAltMenuTextler.size()); ++k) SetText(sezonAltMenuTextler[k].get(), level);
  for (size_t k = kLevelLabels; k < std::min(kLevelLabels + kDateLabels, sezonAltMenuTextler.size()); ++k) {
    SetText(sezonAltMenuTextler[k].get(), sezonBitisTarihi);
  }
  // The three numbers work as counts from the start of a list: level 4 hides the first four locks.
  // A claim count can therefore describe rewards taken in order, but not one taken out of turn.
  HideFirst(sezonProgressKilitObjeler, gelenLevel);
  HideFirst(sezonProgressOdulAl, gelensezonodulalma);
  HideFirst(sezonProgressOdulAlPass, gelensezonodulalmapass);
}

void SeasonScreens::SezonuBitirSunucu() {}

std::string SeasonEndDateText(int day, int month, int year) {
  // Day 31 in February 2024 becomes 29, in February 2025 it becomes 28, and day 0 becomes 1.
  const int shown = std::clamp(day, 1, DaysIn(month, year));
  std::string text = std::to_string(shown);
  // The month is padded to two digits, the day is not: day 5 of March 2025 gives "5.03.2025".
  text.append(month < 10 ? ".0" : ".").append(std::to_string(month)).append(".").append(std::to_string(year));
  return text;
}

void SezonGorevleriZamanOtoYazma::Start() {
  const engine::LocalDateTime now = engine::LocalNow();
  // Only the day is set on the component; month and year are those of the moment it starts, so the
  // text names a day in the current month.
  SetText(GetComponent<engine::Text>(), SeasonEndDateText(Day, now.month, now.year));
  // The text is written once, so the component has no further use and asks for its own removal,
  // with a delay of 1.
  engine::Destroy(this, 1);
}

}  // namespace game
