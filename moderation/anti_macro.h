#pragma once
// The check against automated play, on the local ship: a long run of NPC
// sinks, or of pickups without damage taken, stops automatic fire and opens
// a panel with a number the player must type back. Left unanswered, the
// player is reported to the server, again and again until answered. Play
// with the assistant captain sailing is exempt.
#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class InputField;
}

namespace game {

class GameManager;
class Player;

class AntiMacro : public engine::Component {
 public:
  static constexpr int kSinkLimit = 150;
  // Reports go out while the count is above this.
  static constexpr int kReportAbove = 124;
  static constexpr int kPickupLimit = 150;
  static constexpr int kForcedSinks = 500;
  static constexpr float kFirstCheckDelay = 30;
  static constexpr float kForcedCheckDelay = 20;
  static constexpr float kReportRepeat = 20;
  // Pickups only count while no damage was taken for longer than this.
  static constexpr float kQuietAfterDamage = 10;

  AntiMacro();
  static void RegisterCalls(net::RemoteCalls calls);
  void Awake() override;

  void NpcBatirmaSayisiDegerAta(int newAdd);
  void PiriltiToplamaSayisiDegerAta(int newAdd);
  // The scheduled report check.
  void BotuCezalandir();
  // Checks the typed answer.
  void BotKontrolSayacSifirla();
  // An administrator's force: the panel opens at once.
  void SunucuTarafindanBotKontrolunuFulle();

  // Request: the player left the check unanswered.
  void BotCezasiVer();

  int npcBatirmaSayisi = 0;
  int piriltiToplamaSayisi = 0;
  bool botKontrolCezalanacakMi = false;

 private:
  Player* ship() const;
  bool AssistantSails() const;
  void StopAutoFire();
  void ShowPanel();
  void ScheduleCheck(float delay);
  void ClosePanel();
};

// GameManager's side of the check: the field where the player types and the
// panel's confirm control.
class AntiMacroPanel : public engine::Component {
 public:
  void BotKontrolSayacSifirla();

  engine::Ref<engine::InputField> botKontrolInputText;
};

}  // namespace game
