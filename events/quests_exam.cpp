/*
 * Sends the quest requests of the player's ship and draws the replies in the quest window and the
 * side menu. ShipQuestTracker is the network end: its replies store the level or the daily quest
 * on the ship, then pass the values to the QuestTracker on the game manager's object. QuestTracker
 * draws them, taking targets and rewards from flat scene tables through ExamEntry and titles from
 * ExamTaskTitle. The level-up reply draws no rows but refreshes hotbar and wallet and writes a
 * line to the log. What a reply stores on the ship later decides whether the side menu asks again.
 */
#include "events/quests_exam.h"

#include <array>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/number_format.h"
#include "core/player.h"
#include "core/text_replace.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "events/daily_quests.h"
#include "sailing/hotbar.h"

namespace game {
namespace {

constexpr int kSink = 213, kKill = 214, kCollectChest = 215, kDamage = 216;
// Indexed by task. The first three tasks share one text and differ in the ship name put into it.
constexpr std::array<int, QuestTracker::kTasks> kTaskTexts = {kSink, kSink, kSink, kKill, kCollectChest, kDamage};
// The level-up line uses the daily quest's wording (230) although the
// exam's own (231) exists: kept as the game writes it.
constexpr int kLevelUpLine = 230;
// Name k belongs to reward entry k + 1 of a level, so the order must follow the table. Entry 0 has
// no name here and is not written to the line.
constexpr std::array<int, 5> kLevelUpNames = {198, 199, 99, 100, 159};
// The first level without exam entries, so it has to stay one above QuestTracker::kExamLevels.
constexpr int kNoExamFrom = 10;
// The daily line below the exam, and alone from level 10.
constexpr size_t kDailyLineWithExam = 6, kDailyLineAlone = 0;
constexpr engine::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1};

std::string Dotted(int64_t number) { return GelenSayiyiNoktaliYapDondur(std::to_string(number)); }

// A null object or an unknown path gives null, so callers need a single check. The path may lead
// down several levels, as "Sayilar/OdulMiktar" does.
template <class T>
T* Child(const engine::Ref<engine::GameObject>& object, std::string_view path) {
  engine::Transform* found = object ? object->transform().Find(path) : nullptr;
  return found ? found->gameObject().GetComponent<T>() : nullptr;
}

QuestTracker* TrackerOf(GameManager* gm) { return gm ? QuestTracker::Of(*gm) : nullptr; }

}  // namespace

void ShipQuestTracker::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipQuestTracker::KorsanSinaviGorevBilgiGosterSQL>("Player", "KorsanSinaviGorevBilgiGosterSQL");
  calls.Reply<&ShipQuestTracker::GorevBilgiGosterDonenVeriSonucu>("Player", "GorevBilgiGosterDonenVeriSonucu");
  // This reply has no request beside it: it arrives when the server has raised the level.
  calls.Reply<&ShipQuestTracker::KorsanGorevlerineEklemeYapDonenVeriSonucu>("Player",
                                                                           "KorsanGorevlerineEklemeYapDonenVeriSonucu");
  calls.Request<&ShipQuestTracker::KenarMenuGorevBilgiGosterSQL>("Player", "KenarMenuGorevBilgiGosterSQL");
  calls.Reply<&ShipQuestTracker::KenarMenuGorevBilgiGosterDonenVeriSonucu>("Player",
                                                                          "KenarMenuGorevBilgiGosterDonenVeriSonucu");
}

void ShipQuestTracker::KorsanSinaviGorevBilgiGosterSQL() {
  SendOnShip<&ShipQuestTracker::KorsanSinaviGorevBilgiGosterSQL>(*this);
}
void ShipQuestTracker::KenarMenuGorevBilgiGosterSQL() { SendOnShip<&ShipQuestTracker::KenarMenuGorevBilgiGosterSQL>(*this); }

void ShipQuestTracker::GorevBilgiGosterDonenVeriSonucu(const std::vector<int32_t>& gelenDegerler, int32_t gelenoyuncuLeveli) {
  // Stored even when there is no tracker to draw with, because
  // KenarMenuGunlukGorevlerAcikmiKontrol reads the ship's level to decide whether to ask.
  if (Player* ship = GetComponent<Player>()) ship->oyuncuLeveli = gelenoyuncuLeveli;
  if (QuestTracker* tracker = TrackerOf(GameManager::gm.get())) tracker->KorsanGorevBilgileriMenuDuzenle(gelenDegerler, gelenoyuncuLeveli);
}

// The value received is the new level, so the rewards are those of the level before: a 2 reads
// level 1, entries 1 to 5. The refreshes and the ship's level come first, so that missing rewards
// cost no more than the log line.
void ShipQuestTracker::KorsanGorevlerineEklemeYapDonenVeriSonucu(int32_t gelenoyuncuLeveli) {
  GameManager* gm = GameManager::gm.get();
  if (gm) {
    HotbarBilgisayarMenuDuzenle(*gm);
    AltinVeElmasimiziGuncelle(*gm);
  }
  if (Player* ship = GetComponent<Player>()) ship->oyuncuLeveli = gelenoyuncuLeveli;
  const QuestTracker* tracker = TrackerOf(gm);
  if (!tracker) return;
  // Rows 1 to 5 of the level just completed.
  std::string line = ReadText(scene(), kLevelUpLine);
  for (size_t k = 0; k < kLevelUpNames.size(); ++k) {
    const int* amount = QuestTracker::ExamEntry(tracker->korsanGorevleriOduller, gelenoyuncuLeveli - 1, static_cast<int>(k) + 1);
    if (!amount) {
      engine::Log::Warning("Pirate exam: no rewards of level " + std::to_string(gelenoyuncuLeveli - 1) +
                           " to write; the level-up line is left out.");
      return;
    }
    // The bold tag opened for a name is closed by the next reward's prefix, and the last one by
    // the tag added after the loop: " 10.000 <b>Gold", then "</b>, 500 <b>Pearl".
    line += (k == 0 ? " " : "</b>, ") + Dotted(*amount) + " <b>" + ReadText(scene(), kLevelUpNames[k]);
  }
  gm->SonOLayYazdir(line + "</b>");
}

void ShipQuestTracker::KenarMenuGorevBilgiGosterDonenVeriSonucu(const std::vector<int32_t>& gelenDegerler,
                                                                int32_t gelenoyuncuLeveli,
                                                                int32_t gelenoyuncuhangigunlukgoreviyapiyor,
                                                                int32_t gelenoyuncugunlukgorevharitalevel,
                                                                int32_t gelengunlukgorevilerleme) {
  // A player at level 10 or above goes on asking for the side menu because of the kind stored
  // here; a negative kind means no daily quest. The level is handed on for drawing but not stored
  // by this reply.
  if (auto* daily = GetComponent<ShipDailyQuests>()) {
    daily->oyuncuhangigunlukgoreviyapiyor = gelenoyuncuhangigunlukgoreviyapiyor;
    daily->oyuncugunlukgorevharitalevel = gelenoyuncugunlukgorevharitalevel;
  }
  if (QuestTracker* tracker = TrackerOf(GameManager::gm.get())) {
    tracker->KenarMenuBilgileriMenuDuzenle(gelenDegerler, gelenoyuncuLeveli, gelenoyuncuhangigunlukgoreviyapiyor,
                                           gelenoyuncugunlukgorevharitalevel, gelengunlukgorevilerleme);
  }
}

// Asks only while the side menu and its quest panel are shown by their own
// flags; with neither exam nor daily quest left it empties the lines.
void KenarMenuGunlukGorevlerAcikmiKontrol(GameManager& gm) {
  QuestTracker* tracker = QuestTracker::Of(gm);
  if (!tracker || !tracker->kenarMenuGunlukGorevNesne || !tracker->kenarMenuGunlukGorevNesne->activeSelf()) return;
  if (!tracker->kenarMenu || !tracker->kenarMenu->activeSelf()) return;
  Player* ship = gm.MyShip.get();
  if (!ship) return;
  const auto* daily = ship->GetComponent<ShipDailyQuests>();
  // Level 9 asks with or without a daily quest, level 10 asks with kind 2 but not with kind -1. A
  // ship without ShipDailyQuests counts as having none.
  if (ship->oyuncuLeveli < kNoExamFrom || (daily && daily->oyuncuhangigunlukgoreviyapiyor >= 0)) {
    if (auto* calls = ship->GetComponent<ShipQuestTracker>()) calls->KenarMenuGorevBilgiGosterSQL();
    return;
  }
  for (const auto& line : tracker->kenarMenuGunlukGorevTextleri) {
    if (line) line->text.clear();
  }
}

QuestTracker* QuestTracker::Of(const GameManager& gm) { return gm.GetComponent<QuestTracker>(); }

// Level 9 with i = 5 gives 6 * 8 + 5 = 53, the last entry of a full table. The range checks come
// before the cast, which would turn a negative index into a huge one. The pointer leads into the
// table itself, so it holds only until the table is resized.
const int* QuestTracker::ExamEntry(const std::vector<int>& table, int level, int i) {
  if (level < 1 || level > kExamLevels || i < 0 || i >= kTasks) return nullptr;
  const auto at = static_cast<size_t>(kTasks * (level - 1) + i);
  return at < table.size() ? &table[at] : nullptr;
}

std::string QuestTracker::ExamTaskTitle(int task, int level) const {
  const GameManager* gm = GetComponent<GameManager>();
  const DilSistemi* dil = gm ? gm->DilSistemiObje.get() : nullptr;
  if (!dil || task < 0 || task >= kTasks) return "";
  std::string name;
  if (task < 3) {
    // Each level moves on by two ships: level 2 with task 1 gives ship 3. Outside levels 1 to 10
    // the task's offset is dropped as well and ship 0 is named.
    name = dil->StandartNpcAdiCek(level >= 1 && level <= kNoExamFrom ? task + 2 * (level - 1) : 0);
  } else if (task == 3) {
    name = dil->CanavarAdiCek(level - 1);
  } else if (task == 5) {
    name = dil->AdmiralAdiCek(level - 1);
  }
  // Task 4 sets no name. Its text brings its own wording, without the placeholder, and passes
  // through unchanged.
  return ReplaceAll(dil->ReadString(kTaskTexts[static_cast<size_t>(task)]), "(Pelvaro)", "<b>" + name + "</b>");
}

void QuestTracker::KorsanSinaviGorevBilgiGoster() {
  const GameManager* gm = GetComponent<GameManager>();
  if (auto* ship = gm && gm->MyShip ? gm->MyShip->GetComponent<ShipQuestTracker>() : nullptr) {
    ship->KorsanSinaviGorevBilgiGosterSQL();
  }
}

void QuestTracker::KorsanGorevBilgileriMenuDuzenle(const std::vector<int32_t>& gelenDegerler, int gelenoyuncuLeveli) {
  const GameManager* gm = GetComponent<GameManager>();
  DailyQuests* window = gm ? DailyQuests::Of(*gm) : nullptr;
  if (!window) return;
  // The daily quests use the same window, so their rows, rewards and action panel are cleared away
  // first. For a level above 9 this is the whole job, and the list stays empty.
  for (const auto& row : window->gorevBilgiNesne) engine::SetActive(row, false);
  for (const auto& row : window->gorevBilgiOdullerNesne) engine::SetActive(row, false);
  engine::SetActive(window->gorevBilgileriNesne, false);
  const int level = gelenoyuncuLeveli;
  if (level > kExamLevels) return;
  for (int i = 0; i < kTasks; ++i) {
    const auto row = static_cast<size_t>(i);
    const int* target = ExamEntry(korsanGorevleriMaxDeger, level, i);
    const int* reward = ExamEntry(korsanGorevleriOduller, level, i);
    // Stops at the first task that lacks a target, reward, row or progress value; rows filled
    // before it stay shown. Level 0 has no table entries and so ends here at task 0.
    if (!target || !reward || row >= window->gorevBilgiNesne.size() || row >= window->gorevBilgiOdullerNesne.size() ||
        row >= gelenDegerler.size()) {
      engine::Log::Warning("Pirate exam: no task " + std::to_string(i) + " at level " + std::to_string(level) +
                           " to show.");
      return;
    }
    const int32_t progress = gelenDegerler[row];
    // Reaching the target is enough for green: 50 of 50 is green, 49 of 50 white. Progress beyond
    // the target is written as received, such as "90.000 / 80.000".
    const engine::Color colour = progress < *target ? kWhite : kGreen;
    engine::SetActive(window->gorevBilgiNesne[row], true);
    if (auto* line = Child<engine::Text>(window->gorevBilgiNesne[row], "GorevIlerlemesi")) {
      line->text = Dotted(progress) + " / " + Dotted(*target);
      line->color = colour;
    }
    if (auto* title = Child<engine::Text>(window->gorevBilgiNesne[row], "GorevAdi")) {
      title->color = colour;
      title->text = ExamTaskTitle(i, level);
    }
    engine::SetActive(window->gorevBilgiOdullerNesne[row], true);
    if (auto* amount = Child<engine::Text>(window->gorevBilgiOdullerNesne[row], "Sayilar/OdulMiktar")) amount->text = Dotted(*reward);
    auto* icon = Child<engine::Image>(window->gorevBilgiOdullerNesne[row], "OdulGorsel");
    // Sprites go by row. With too few of them the icon keeps the picture it had.
    if (icon && row < window->gorevlerSprite.size()) icon->sprite = window->gorevlerSprite[row];
  }
}

void QuestTracker::KenarMenuBilgileriMenuDuzenle(const std::vector<int32_t>& gelenDegerler, int gelenoyuncuLeveli,
                                                 int gelenoyuncuhangigunlukgoreviyapiyor,
                                                 int gelenoyuncugunlukgorevharitalevel, int gelengunlukgorevilerleme) {
  auto& lines = kenarMenuGunlukGorevTextleri;
  // Cleared before any check, so a line that is skipped below ends up empty and does not show an
  // earlier reply's text.
  for (const auto& line : lines) {
    if (line) line->text.clear();
  }
  // More values than lines turns the reply down as a whole, the daily quest included.
  if (gelenDegerler.size() > lines.size()) return;
  auto lineAt = [&](size_t i) { return i < lines.size() ? lines[i].get() : nullptr; };
  const int level = gelenoyuncuLeveli;
  size_t daily = kDailyLineAlone;
  if (level <= kExamLevels) {
    for (int i = 0; i < kTasks; ++i) {
      engine::Text* line = lineAt(static_cast<size_t>(i));
      const int* target = ExamEntry(korsanGorevleriMaxDeger, level, i);
      if (!line || !target || static_cast<size_t>(i) >= gelenDegerler.size()) continue;
      const int32_t progress = gelenDegerler[static_cast<size_t>(i)];
      line->color = progress < *target ? kWhite : kGreen;
      line->text = ExamTaskTitle(i, level) + " (" + Dotted(progress) + " / " + Dotted(*target) + ")";
    }
    daily = kDailyLineWithExam;
  }
  const int kind = gelenoyuncuhangigunlukgoreviyapiyor;
  engine::Text* line = lineAt(daily);
  if (kind < 0 || !line) return;
  line->color = kWhite;
  const GameManager* gm = GetComponent<GameManager>();
  const DailyQuests* window = gm ? DailyQuests::Of(*gm) : nullptr;
  if (kind >= DailyQuests::kKinds || !window) return;
  const auto& targets = window->gunlukGorevMaxDeger[static_cast<size_t>(kind)];
  const int mapLevel = gelenoyuncugunlukgorevharitalevel;
  // Map levels count from 1, so map level 4 reads targets[3]. The lower bound matters because 0
  // would wrap to a huge index after the subtraction.
  if (mapLevel < 1 || static_cast<size_t>(mapLevel) > targets.size()) {
    engine::Log::Warning("Quest tracker: no target of kind " + std::to_string(kind) + " at map level " +
                         std::to_string(mapLevel) + ".");
    return;
  }
  line->text = ReadText(scene(), DailyQuests::kTitles[static_cast<size_t>(kind)]) + " (" + Dotted(gelengunlukgorevilerleme) +
               " / " + Dotted(targets[static_cast<size_t>(mapLevel - 1)]) + ")";
}

}  // namespace game
