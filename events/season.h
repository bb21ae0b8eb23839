#pragma once
// Season quests and the season pass. The server keeps every player's season
// quest progress, the season stage and level, the claimed rewards of the
// free and the pass track and the end date; the quest and progress screens
// show what the latest reply carries, and a claim goes out as pressed.
#include <array>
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

class GameManager;

inline constexpr int kSeasonQuests = 30;
inline constexpr int kSeasonRewardRows = 30;
// Quests 0 to 2 are always open; the stage opens the rest.
inline constexpr int kSeasonFirstLockedQuest = 3;
// The quest screen's title of quest k is this TextId plus k.
inline constexpr int kSeasonQuestTitles = 462;

// A feature component of every ship object: the season's requests and
// replies, and the per-player quest state the server keeps on it.
class ShipSeason : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void SezonGorevlerBilgiGosterSQL(int32_t gelenGorevID);
  void SezonProgressGosterSQL();
  void SezonProgressOdulAlSQL(int32_t gelenOdulID);
  void SezonProgressPassOdulAlSQL(int32_t gelenOdulID);

  // Owner replies.
  void SezonGorevlerBilgiGosterDonenVeriSonucu(int32_t gelenGorevID, const std::vector<int32_t>& gelengunlukgorevilerleme,
                                               int32_t gelenSezonAsama);
  void SezonProgressGosterDonenVeriSonucu(int32_t gelenLevel, int32_t gelensezonodulalma, int32_t gelensezonodulalmapass,
                                          const std::string& gelenZaman);
  void SezonProgressOdulAlDonenVeriSonucu();

  // The server's: it adds to a quest's progress and marks the completed
  // quests. Nothing on the client calls them, and here they do nothing.
  void SezonGorevlerineEklemeYap(int gelenGorev, int gelenMiktar);
  void SezonGorevlerTamamlanmaDurumuSunucu();

  // Held for the server; the client never reads or writes them.
  std::array<int, kSeasonQuests> sezonGorevProgress{};
  std::array<bool, kSeasonQuests> sezonGorevTamamlanmaDurumu{};
};

// The quest screen and the progress screen, on GameManager's object.
class SeasonScreens : public engine::Component {
 public:
  static SeasonScreens* Of(const GameManager& gm);

  // The buttons' actions.
  void SezonGorevBilgiGoster(int gorevID);
  void SezonProgressGoster();
  void SezonProgressOdulAl(int odulid);
  void SezonProgressPassOdulAl(int odulid);

  void SezonGorevBilgiMenuDuzenle(int gelenGorevID, const std::vector<int32_t>& gelenIlerlemeSeviyesi, int gelenSezonAsama);
  void SezonProgressMenuDuzenle(int gelenLevel, int gelensezonodulalma, int gelensezonodulalmapass);

  // The end of the season is the server's; here it does nothing.
  void SezonuBitirSunucu();

  // The quest screen (scene data): thirty buttons, each with its caption
  // "GorevAdi" and its lock "Kilit"; the targets by quest; the detail area.
  std::vector<engine::Ref<engine::GameObject>> sezonSolGorevButonlariNesne;
  std::vector<int> sezonGorevLimitler;
  engine::Ref<engine::Text> sezonGorevAdi;
  engine::Ref<engine::Text> sezonGorevProgress;

  // The progress screen (scene data): the two level labels and the three
  // end-date labels, and each reward row's lock and two claim buttons.
  std::vector<engine::Ref<engine::Text>> sezonAltMenuTextler;
  std::vector<engine::Ref<engine::GameObject>> sezonProgressKilitObjeler;
  std::vector<engine::Ref<engine::GameObject>> sezonProgressOdulAl;
  std::vector<engine::Ref<engine::GameObject>> sezonProgressOdulAlPass;
  std::string sezonBitisTarihi = "31.07.2025";

  // Held for the server; the client never reads or writes them.
  int sezonunBulunduguAsama = 3;
  int sezonAsamaArttir = 0;
  int sezonsifirlamasayac = 0;

 private:
  ShipSeason* Ship() const;
};

// The end-date label: at start it writes Day, the device's month and year
// on its own text, then leaves the object 1 s later.
class SezonGorevleriZamanOtoYazma : public engine::Component {
 public:
  void Start() override;

  int Day = 1;
};

// "d.MM.yyyy" for `day` of that month; a day the month lacks (31 in a month
// of 30, or below 1) is brought to the nearest day it has.
std::string SeasonEndDateText(int day, int month, int year);

}  // namespace game
