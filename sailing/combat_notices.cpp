/*
 * Tells the local player about fights: log lines for sunk bosses and players, the panel of an
 * attacking ship, a kill effect and the help call. CombatNotices receives the server's calls, has
 * BossRewardLine or PlayerKillLine build the text, and passes a line that is not empty to the
 * GameManager's log. The attacker panel is filled by BizeSaldildigindaAcilanPanel, which then
 * starts a timer that closes it. That timer recognises its own attack by the health text on the
 * panel, so the text is both display and state.
 */
#include "sailing/combat_notices.h"

#include <array>
#include <optional>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "economy/material_bag.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "moderation/anti_macro.h"
#include "net/object_wire_types.h"
#include "sailing/hotbar.h"
#include "texts/placeholders.h"

namespace game {
namespace {

// Numbers of localised texts, read with ReadText. In English, 200 opens "You have sunk a", 258
// opens "You have been sunk by a", 259 is "Battle Point" and 260 is the notice of the daily limit.
constexpr int kSunkText = 200;
constexpr int kSunkByText = 258;
constexpr int kBattlePointText = 259;
constexpr int kDailyLimitText = 260;


// Which amount string goes with which label, by reward kind 1 to 10.
enum Amount { k3, k5, k7 };
// The amount is an index into the amounts array of BossRewardLine, so the order of the enum and of
// that array must stay the same. The label is a text number.
struct RewardPart {
  Amount amount;
  int label;
};
// Only the first count parts are read. A kind with two parts fills the third place with label 0,
// which is never looked up.
struct RewardKind {
  std::array<RewardPart, 3> parts;
  int count;
};
// Row n holds kind n + 1, and the parts stand in the order they are printed. Kind 3 begins with
// k7, so with the amounts 1500, 20 and 7 it reads 7 Experience Point, 1500 Elite Point, 20 Pearl.
constexpr RewardKind kRewardKinds[10] = {
    {{{{k3, 197}, {k5, 199}, {k3, 0}}}, 2},   {{{{k3, 197}, {k5, 199}, {k7, 447}}}, 3},
    {{{{k7, 197}, {k3, 321}, {k5, 199}}}, 3}, {{{{k3, 197}, {k5, 199}, {k7, 540}}}, 3},
    {{{{k3, 197}, {k5, 199}, {k7, 447}}}, 3}, {{{{k3, 197}, {k5, 199}, {k7, 662}}}, 3},
    {{{{k3, 197}, {k5, 199}, {k7, 447}}}, 3}, {{{{k3, 199}, {k5, 589}, {k3, 0}}}, 2},
    {{{{k3, 197}, {k5, 199}, {k3, 0}}}, 2},   {{{{k3, 197}, {k5, 199}, {k3, 0}}}, 2}};

}  // namespace

std::string BossRewardLine(const engine::Scene& scene, const std::string& boss, const std::string& yazilacak3,
                           const std::string& yazilacak5, const std::string& yazilacak7, int32_t admiralid) {
  // Guards the table index below. The empty string tells the caller that there is nothing to log.
  if (admiralid < 1 || admiralid > 10) {
    engine::Log::Warning("Boss reward: no reward kind " + std::to_string(admiralid) + "; no line is written.");
    return {};
  }
  const RewardKind& kind = kRewardKinds[admiralid - 1];
  const std::string* amounts[] = {&yazilacak3, &yazilacak5, &yazilacak7};
  std::string line = WithBoldName(kSunkText, ReadText(scene, kSunkText), boss);
  for (int i = 0; i < kind.count; ++i) {
    const RewardPart& part = kind.parts[static_cast<size_t>(i)];
    // The first part follows the opening text after a space, later ones after a comma. Kind 1 with
    // 1500 and 20 ends in "1500 <b>Experience Point</b>, 20 <b>Pearl</b>".
    line += (i == 0 ? " " : ", ") + *amounts[part.amount] + " <b>" + ReadText(scene, part.label) + "</b>";
  }
  return line;
}

std::string PlayerKillLine(const engine::Scene& scene, const std::string& oyuncuadi, int32_t gelenSavasPuani,
                           int32_t sayi) {
  // 0 means the local player sank the named ship, 2 that the named ship sank the local player;
  // they differ in the opening text alone. 1 is a sinking past the daily limit, where the points
  // are left out.
  switch (sayi) {
    case 0:
    case 2:
    {
      const int head = sayi == 0 ? kSunkText : kSunkByText;
      return WithBoldName(head, ReadText(scene, head), oyuncuadi) + " <b>" + std::to_string(gelenSavasPuani) +
             "</b> " + ReadText(scene, kBattlePointText);
    }
    case 1:
      return WithBoldName(kSunkText, ReadText(scene, kSunkText), oyuncuadi) + " " + ReadText(scene, kDailyLimitText);
    default:
      engine::Log::Warning("Player kill notice: no case " + std::to_string(sayi) + "; nothing is written.");
      return {};
  }
}

// Gives null when the GameManager carries no such panel; both callers here check for it.
AttackerPanel* AttackerPanel::Of(const GameManager& gm) { return gm.GetComponent<AttackerPanel>(); }

void BizeSaldildigindaAcilanPanel(GameManager& gm, int32_t gelenMaksCan, int32_t gelenCan, const std::string& gelenTag,
                                  const std::string& gelenAd, int32_t gelenGemiResmi,
                                  engine::Ref<engine::GameObject> bizeSaldiranKisi) {
  AttackerPanel* panel = AttackerPanel::Of(gm);
  if (!panel) return;
  // An empty reference keeps the attacker from an earlier call, while the texts below still
  // change.
  if (bizeSaldiranKisi) panel->bizeSaldiranOyuncuGemi = bizeSaldiranKisi;
  if (panel->bizeSaldiranKisiYanBilgiObje) panel->bizeSaldiranKisiYanBilgiObje->SetActive(true);
  if (engine::Slider* slider = panel->bizeSaldiranKisiSlider.get()) {
    slider->SetMaxValue(static_cast<float>(gelenMaksCan));
    slider->SetValue(static_cast<float>(gelenCan));
  }
  // Dots group the thousands, as in "12.345/20.000". The same string goes to the label and to the
  // hide timer, which compares the two later, so both must come from this one value.
  const std::string health = GelenSayiyiNoktaliYapDondur(engine::ToText(gelenCan)) + "/" +
                             GelenSayiyiNoktaliYapDondur(engine::ToText(gelenMaksCan));
  if (panel->bizeSaldiranKisiCan) panel->bizeSaldiranKisiCan->text = health;
  if (panel->bizeSaldiranKisiAd) {
    panel->bizeSaldiranKisiAd->text = gelenTag.empty() ? gelenAd : "<color=yellow>[" + gelenTag + "]</color> " + gelenAd;
  }
  // Has to follow the SetActive(true) above: with no health left this call closes the panel at
  // once, and opening it afterwards would undo that.
  panel->BizeSaldiranOyuncuObjesiniKapat(health, gelenCan);
  // A picture number outside the list leaves the avatar of the earlier attack in place.
  if (gelenGemiResmi >= 0 && static_cast<size_t>(gelenGemiResmi) < gm.GemiResimleri.size()) {
    if (panel->bizeSaldiranKisiAvatar) panel->bizeSaldiranKisiAvatar->sprite = gm.GemiResimleri[static_cast<size_t>(gelenGemiResmi)];
  }
}

void AttackerPanel::BizeSaldiranOyuncuObjesiniKapat(const std::string& gelenString, int32_t gelenCan) {
  // No timer is started here. Timers of earlier attacks run on, and at worst they hide a panel
  // that is already hidden.
  if (gelenCan <= 0) {
    if (bizeSaldiranKisiYanBilgiObje) bizeSaldiranKisiYanBilgiObje->SetActive(false);
    return;
  }
  StartCoroutine(BizeSaldiranOyuncuObjesiniKapatZamanlayici(gelenString));
}

// Each attack starts its own timer and none is stopped: a later attack that
// changed the health text keeps the panel open past the earlier timers.
engine::Routine AttackerPanel::BizeSaldiranOyuncuObjesiniKapatZamanlayici(std::string gelenString) {
  // gelenString is taken by value so that the coroutine keeps its own copy over the wait; the
  // caller's string is gone by then.
  co_await engine::WaitForSeconds{kHideAfter};
  // With attacks at 0 and 5 s and a changed health, the first timer finds another text at 10 s and
  // leaves the panel open until the second ends at 15 s. With the same health the texts match, and
  // the panel closes at 10 s. The objects are checked again because they may have gone during the
  // wait.
  if (bizeSaldiranKisiCan && bizeSaldiranKisiCan->text == gelenString && bizeSaldiranKisiYanBilgiObje) {
    bizeSaldiranKisiYanBilgiObje->SetActive(false);
  }
}

// The calls are registered under "Player", not under this class's name. The one Request is the
// help call, and YardimCagrisiVeriDonus brings its answer.
void CombatNotices::RegisterCalls(net::RemoteCalls& calls) {
  calls.Reply<&CombatNotices::OdulDonusu>("Player", "OdulDonusu");
  calls.Reply<&CombatNotices::OldurulenOyuncuSonOlayYazdir>("Player", "OldurulenOyuncuSonOlayYazdir");
  calls.Broadcast<&CombatNotices::OdulDonusuLevelAtlamaEfekti>("Player", "OdulDonusuLevelAtlamaEfekti");
  calls.Request<&CombatNotices::YardimCagrisiGonderSunucu>("Player", "YardimCagrisiGonderSunucu");
  calls.Reply<&CombatNotices::YardimCagrisiVeriDonus>("Player", "YardimCagrisiVeriDonus");
  calls.Reply<&CombatNotices::SeyirDefterineOlayYazdir>("Player", "SeyirDefterineOlayYazdir");
}

// Starts no cooldown itself; that waits for the server's answer.
void CombatNotices::YardimCagrisiGonderSunucu() { SendOnShip<&CombatNotices::YardimCagrisiGonderSunucu>(*this); }

// The unnamed string keeps its place in the argument list of the call but is not shown.
void CombatNotices::OdulDonusu(std::string yazilacak1, std::string yazilacak3, std::string yazilacak5,
                               std::string yazilacak7, std::string, int32_t admiralid) {
  // The sink counts and the wallet is asked for even when the kind is unknown.
  if (AntiMacro* check = GetComponent<AntiMacro>()) check->NpcBatirmaSayisiDegerAta(1);
  if (auto* wallet = GetComponent<SignInRequests>()) wallet->AltinVeElmasimiziGuncelleSQL();
  const std::string line = BossRewardLine(scene(), yazilacak1, yazilacak3, yazilacak5, yazilacak7, admiralid);
  if (GameManager* gm = GameManager::gm.get(); gm && !line.empty()) gm->SonOLayYazdir(line);
}

void CombatNotices::OldurulenOyuncuSonOlayYazdir(std::string oyuncuadi, int32_t gelenSavasPuani, int32_t sayi) {
  const std::string line = PlayerKillLine(scene(), oyuncuadi, gelenSavasPuani, sayi);
  if (GameManager* gm = GameManager::gm.get(); gm && !line.empty()) gm->SonOLayYazdir(line);
}

void CombatNotices::OdulDonusuLevelAtlamaEfekti(engine::Ref<engine::Transform> myShiptransform) {
  GameManager* gm = GameManager::gm.get();
  AttackerPanel* panel = gm ? AttackerPanel::Of(*gm) : nullptr;
  if (!myShiptransform || !panel || !panel->dusmanGemiOldurmeEfektPrefap) return;
  // Created as a child of the sunk ship's transform, so the effect moves with the ship. An empty
  // reference has already ended the method above.
  engine::GameObject* effect = scene().Instantiate(panel->dusmanGemiOldurmeEfektPrefap, myShiptransform.get());
  if (!effect) return;
  effect->transform().SetLocalScale({kKillEffectScale, kKillEffectScale, kKillEffectScale});
  engine::Destroy(effect, kKillEffectLife);
}

void CombatNotices::YardimCagrisiVeriDonus(int32_t id) {
  if (auto* bag = GetComponent<ShipBag>()) bag->CantaMalzemeleriGuncelleSQL();
  // id picks the skill whose cooldown starts: an answer of 3 sets isSkillCollDown[3].
  if (GameManager* gm = GameManager::gm.get()) SkilleriCollDownaSok(*gm, id);
}

// The server sends a text number instead of a sentence, so the line appears in the language this
// client has chosen.
void CombatNotices::SeyirDefterineOlayYazdir(int32_t yazilacakYazi) {
  if (GameManager* gm = GameManager::gm.get()) gm->SonOLayYazdir(ReadText(scene(), yazilacakYazi));
}

}  // namespace game
