// What the NPC classes' remote calls show on arrival: the cannonball, the
// killer's reward line with its tail, the special maps' kill counter and
// the kill effect.
#include <cmath>
#include <string>

#include "core/number_format.h"
#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "events/daily_quests.h"
#include "moderation/anti_macro.h"
#include "npc/kill_notices.h"
#include "npc/npc_classes.h"
#include "npc/npc_scene_data.h"
#include "sailing/projectiles.h"
#include "texts/placeholders.h"

namespace game {
namespace {

constexpr int kRewardHead = 200;
constexpr int kWaveWord = 655, kGunpowderWord = 102, kVirgoDone = 653, kLeoDone = 654;

// Yields an empty string when the game manager or its language system is absent, so callers can
// build their lines without a test of their own.
std::string ReadText(int id) {
  const GameManager* gm = GameManager::gm.get();
  const DilSistemi* dil = gm ? gm->DilSistemiObje.get() : nullptr;
  return dil ? dil->ReadString(id) : std::string();
}

}  // namespace

// Each pair holds the amount first and its word second, and only the word is set in bold. The
// pairs (500, gold) and (20, pearls) add "500 gold, 20 pearls" after the head and one space; an
// empty list leaves the line ending in that space.
std::string NpcRewardLine(std::string_view head, std::string_view name,
                          const std::vector<std::pair<std::string, std::string>>& items) {
  std::string line = WithBoldName(kRewardHead, head, name);
  line += ' ';
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) line += ", ";
    line.append(items[i].first).append(" <b>").append(items[i].second).append("</b>");
  }
  return line;
}

// The ball starts at the shooter's position and carries target, damage and shield state with it;
// no health changes here. Without a target nothing is created.
void LaunchNpcCannonball(engine::Component& shooter, const engine::Template& gulle, engine::Ref<engine::GameObject> Hedef,
                         int32_t verilenhasar, bool kalkanaktiflikdurumu) {
  if (!Hedef) return;
  engine::GameObject* ball = shooter.scene().Instantiate(gulle, shooter.transform().position());
  // A null flight covers both a failed instantiation and a template that lacks the GulleHareket
  // component, so one test serves for the two.
  auto* flight = ball ? ball->GetComponent<GulleHareket>() : nullptr;
  if (!flight) {
    engine::Log::Warning(shooter.name() + ": its cannonball template makes no cannonball.");
    return;
  }
  flight->hedef = Hedef;
  flight->hasar = verilenhasar;
  flight->kalkanaktiflikdurumu = kalkanaktiflikdurumu;
  flight->npcAtisi = true;
}

void NpcController::ShowCannonball(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar,
                                   bool kalkanaktiflikdurumu) {
  LaunchNpcCannonball(*this, gulle, std::move(Hedef), verilenhasar, kalkanaktiflikdurumu);
}

// Amounts and the class's words are matched by position, so the order in which a remote call
// passes its amounts must follow kind_.words.
void NpcController::ShowReward(const std::string& name, const std::vector<std::string>& amounts) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  NpcRewardItems items;
  // The shorter list sets the end: three amounts against two words give at most two items.
  for (size_t i = 0; i < amounts.size() && i < kind_.words.size(); ++i) {
    int word = kind_.words[i];
    // Only the second slot can change its word, for kinds with pearlKinds and an npcid that earns
    // pearls. The swap comes before the kNoWord test, so a slot without a word of its own can
    // still be shown as pearls.
    if (i == 1 && kind_.pearlKinds && RewardsPearls(NpcIDCek())) word = kPearlWord;
    if (word != kNoWord) items.emplace_back(amounts[i], word);
  }
  NpcOdulunuYaz(*gm, name, items);
}

void NpcController::ShowKillCounter(int32_t gelenSayac) {
  // The counter is shown as it comes, uncapped.
  if (GameManager* gm = GameManager::gm.get()) AmiralSayaciniYaz(*gm, gelenSayac);
}

void NpcController::ShowKillEffect(engine::Ref<engine::Transform> myShiptransform) {
  const GameManager* gm = GameManager::gm.get();
  const NpcSceneData* data = gm ? NpcSceneData::Of(*gm) : nullptr;
  // The player's effect setting is honoured here, before anything is instantiated.
  if (!gm || !gm->efektMod || !data) return;
  // A killer this client does not know gets no effect.
  if (!myShiptransform) return;
  engine::GameObject* effect = scene().Instantiate(data->gemiOldurmeEfektPrefap, myShiptransform.get());
  if (!effect) return;
  effect->transform().SetLocalScale({kKillEffectScale, kKillEffectScale, kKillEffectScale});
  // The removal is scheduled at once, so no one has to keep a handle to the effect.
  scene().Destroy(effect, kKillEffectTime);
}

// The second amount, yazilacak5, lands in the slot whose word may turn into pearls.
void EventBotKontrol::OdulDonusu(net::NetworkConnection*, std::string yazilacak1, std::string yazilacak3,
                                 std::string yazilacak5, std::string yazilacak7) {
  ShowReward(yazilacak1, {yazilacak3, yazilacak5, yazilacak7});
}

void EtkinlikYaratikKontrol::OdulDonusu(net::NetworkConnection*, std::string yazilacak1, std::string yazilacak3,
                                        std::string yazilacak5, std::string yazilacak7) {
  ShowReward(yazilacak1, {yazilacak3, yazilacak5, yazilacak7});
}

// Two amounts only: the last argument is a number for the counter and does not belong to the
// reward line.
void XmasEventNpcKontrol::OdulDonusu(net::NetworkConnection*, std::string yazilacak1, std::string yazilacak3,
                                     std::string yazilacak5, int32_t gelenSayac) {
  ShowReward(yazilacak1, {yazilacak3, yazilacak5});
  ShowKillCounter(gelenSayac);
}

void RaidMapBotKontrol::OdulDonusu(net::NetworkConnection*, std::string yazilacak1, std::string yazilacak3,
                                   std::string yazilacak5, int32_t gelenSayac) {
  ShowReward(yazilacak1, {yazilacak3, yazilacak5});
  ShowKillCounter(gelenSayac);
}

// The bonus room's progress. The local ship is tested first, like every
// other reward reply: without it nothing is requested.
void BonusMapNpc::OdulDonusu(net::NetworkConnection*, bool bittimi, int32_t toplamKesilenGemi, int32_t gelenTecrube,
                             int32_t gelenPara, int32_t gelenElmas, int32_t gelenBarut, int32_t gelenHangiBonusMap,
                             int32_t yazilacakOlayID) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  NpcSceneData* data = NpcSceneData::Of(*gm);
  // A finishing reply leaves the counter text as it stands; progress replies rewrite it from the
  // total of ships sunk.
  if (!bittimi && data && data->AmiralSayacText) data->AmiralSayacText->text = BonusWaveCounter(toplamKesilenGemi, ReadText(kWaveWord));
  if (yazilacakOlayID == 1) {
    std::string line;
    const std::pair<int32_t, int> items[] = {
        {gelenTecrube, kExperienceWord}, {gelenPara, kGoldWord}, {gelenElmas, kPearlWord}, {gelenBarut, kGunpowderWord}};
    // All four amounts are listed, zeros included, and each brings its own trailing comma and
    // space, unlike in NpcRewardLine.
    for (const auto& [amount, word] : items) {
      line.append(GelenSayiyiNoktaliYapDondur(std::to_string(amount))).append(" <b>").append(ReadText(word)).append("</b>, ");
    }
    gm->SonOLayYazdir(line);
  }
  // Independent of yazilacakOlayID: a finishing reply with id 1 prints the amounts first and then
  // the completion text. A map number other than 1 or 2 prints no completion text.
  if (bittimi) {
    if (gelenHangiBonusMap == 2) gm->SonOLayYazdir(ReadText(kLeoDone));
    if (gelenHangiBonusMap == 1) gm->SonOLayYazdir(ReadText(kVirgoDone));
  }
  // The ship is looked up after the counter and the lines are out, so its absence holds back just
  // the request below, which otherwise goes out for progress and finishing replies alike.
  Player* ship = gm->MyShip.get();
  if (!ship) return;
  if (auto* requests = ship->GetComponent<SignInRequests>()) requests->AltinVeElmasimiziGuncelleSQL();
}

// Waves hold five ships. Adding one before the division moves a full wave on to the next number: 4
// sunk gives wave 1 with 4 / 5, while 5 sunk gives ceil(6 / 5) = 2 with 0 / 5.
std::string BonusWaveCounter(int32_t toplamKesilenGemi, std::string_view wave) {
  const std::string w(wave);
  // The tenth wave opens with a single ship to sink, so 45 must be caught before the general
  // formula, which would show 0 / 5.
  if (toplamKesilenGemi == 45) return "10." + w + " (0 / 1) ";
  // The wave number is formed in single precision.
  const int n = static_cast<int>(std::ceil(static_cast<float>(toplamKesilenGemi + 1) / 5.0f));
  return std::to_string(n) + "." + w + " (" + std::to_string(toplamKesilenGemi % 5) + " / 5) ";
}

}  // namespace game
