#pragma once
// The pirate exam and the side menu's quest tracker. Below level 10 a
// player has six exam tasks for their level; the server counts them and
// raises the level. The exam fills the daily quests' window; the tracker
// keeps the side menu's quest panel current while it is shown.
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

// A feature component of every ship object: the exam's and the tracker's
// requests and replies.
class ShipQuestTracker : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void KorsanSinaviGorevBilgiGosterSQL();
  void KenarMenuGorevBilgiGosterSQL();

  // Owner replies.
  void GorevBilgiGosterDonenVeriSonucu(const std::vector<int32_t>& gelenDegerler, int32_t gelenoyuncuLeveli);
  void KorsanGorevlerineEklemeYapDonenVeriSonucu(int32_t gelenoyuncuLeveli);
  void KenarMenuGorevBilgiGosterDonenVeriSonucu(const std::vector<int32_t>& gelenDegerler, int32_t gelenoyuncuLeveli,
                                                int32_t gelenoyuncuhangigunlukgoreviyapiyor,
                                                int32_t gelenoyuncugunlukgorevharitalevel, int32_t gelengunlukgorevilerleme);
};

// The exam in the quest window and the side menu's quest panel, on
// GameManager's object.
class QuestTracker : public engine::Component {
 public:
  static constexpr int kTasks = 6;
  // The exam's levels are 1 to 9.
  static constexpr int kExamLevels = 9;

  static QuestTracker* Of(const GameManager& gm);

  void KorsanSinaviGorevBilgiGoster();
  void KorsanGorevBilgileriMenuDuzenle(const std::vector<int32_t>& gelenDegerler, int gelenoyuncuLeveli);
  void KenarMenuBilgileriMenuDuzenle(const std::vector<int32_t>& gelenDegerler, int gelenoyuncuLeveli,
                                     int gelenoyuncuhangigunlukgoreviyapiyor, int gelenoyuncugunlukgorevharitalevel,
                                     int gelengunlukgorevilerleme);
  // Task i's title at level L: its text with the name of the level's ship,
  // monster or admiral in bold.
  std::string ExamTaskTitle(int task, int level) const;
  // Entry 6L - 6 + i of an exam table, or nothing for a level or table the
  // scene does not hold.
  static const int* ExamEntry(const std::vector<int>& table, int level, int i);

  // Scene tables, six entries per level 1 to 9.
  std::vector<int> korsanGorevleriMaxDeger;
  std::vector<int> korsanGorevleriOduller;

  engine::Ref<engine::GameObject> kenarMenu;
  engine::Ref<engine::GameObject> kenarMenuGunlukGorevNesne;
  std::vector<engine::Ref<engine::Text>> kenarMenuGunlukGorevTextleri;
};

}  // namespace game
