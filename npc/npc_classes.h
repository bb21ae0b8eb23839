#pragma once
// The NPC classes the server knows by name. Each is the controller core with
// its own row (npc_kinds.cpp) and its own remote calls, registered under its
// class name when the class is first used; only the server sends them.
#include <cstdint>
#include <string>

#include "engine/ref.h"
#include "net/remote_calls.h"
#include "npc/npc_controller.h"

namespace game {

template <class Self>
class NpcClass : public NpcController {
 public:
  NpcClass() : NpcController(Self::Kind()) { net::RegisterCallsOnce<Self>(); }

  // Cannonball broadcast.
  void RpcGulleYarat(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar, bool kalkanaktiflikdurumu) {
    ShowCannonball(std::move(Hedef), verilenhasar, kalkanaktiflikdurumu);
  }
  // Reward reply to the killer's connection: the name and two amounts.
  void OdulDonusu(net::NetworkConnection* /*target*/, std::string yazilacak1, std::string yazilacak3,
                  std::string yazilacak5) {
    ShowReward(yazilacak1, {yazilacak3, yazilacak5});
  }
  // Kill effect broadcast.
  void OdulDonusuLevelAtlamaEfekti(engine::Ref<engine::Transform> myShiptransform) {
    ShowKillEffect(std::move(myShiptransform));
  }

  static void RegisterCalls(net::RemoteCalls calls) {
    const NpcKind& kind = Self::Kind();
    if (kind.shoots) calls.Broadcast<&Self::RpcGulleYarat>(kind.wireClass, "RpcGulleYarat");
    if (kind.reward != NpcReward::None) calls.Reply<&Self::OdulDonusu>(kind.wireClass, "OdulDonusu");
    if (kind.hasKillEffect) calls.Broadcast<&Self::OdulDonusuLevelAtlamaEfekti>(kind.wireClass, "OdulDonusuLevelAtlamaEfekti");
  }
};

class BotKontrol final : public NpcClass<BotKontrol> {
 public:
  static const NpcKind& Kind();
};

class AnahtarParcaBotKontrol final : public NpcClass<AnahtarParcaBotKontrol> {
 public:
  static const NpcKind& Kind();
};

class DragonKontrol final : public NpcClass<DragonKontrol> {
 public:
  static const NpcKind& Kind();
};

class BonusMapNpc final : public NpcClass<BonusMapNpc> {
 public:
  static const NpcKind& Kind();
  // The room's progress: finished, ships sunk so far, experience, gold,
  // pearls, gunpowder, the bonus map, and 1 when a line is to be written.
  void OdulDonusu(net::NetworkConnection* target, bool bittimi, int32_t toplamKesilenGemi, int32_t gelenTecrube,
                  int32_t gelenPara, int32_t gelenElmas, int32_t gelenBarut, int32_t gelenHangiBonusMap,
                  int32_t yazilacakOlayID);
};

class EventBotKontrol final : public NpcClass<EventBotKontrol> {
 public:
  static const NpcKind& Kind();
  void OdulDonusu(net::NetworkConnection* target, std::string yazilacak1, std::string yazilacak3,
                  std::string yazilacak5, std::string yazilacak7);
};

class XmasEventNpcKontrol final : public NpcClass<XmasEventNpcKontrol> {
 public:
  static const NpcKind& Kind();
  void OdulDonusu(net::NetworkConnection* target, std::string yazilacak1, std::string yazilacak3,
                  std::string yazilacak5, int32_t gelenSayac);
};

class RaidMapBotKontrol final : public NpcClass<RaidMapBotKontrol> {
 public:
  static const NpcKind& Kind();
  void OdulDonusu(net::NetworkConnection* target, std::string yazilacak1, std::string yazilacak3,
                  std::string yazilacak5, int32_t gelenSayac);
};

class YaratikKontrol final : public NpcClass<YaratikKontrol> {
 public:
  static const NpcKind& Kind();
};

class EtkinlikYaratikKontrol final : public NpcClass<EtkinlikYaratikKontrol> {
 public:
  static const NpcKind& Kind();
  void OdulDonusu(net::NetworkConnection* target, std::string yazilacak1, std::string yazilacak3,
                  std::string yazilacak5, std::string yazilacak7);
};

class PastaControl final : public NpcClass<PastaControl> {
 public:
  static const NpcKind& Kind();
};

// The bosses: each is its row and its set-up's own argument order; the
// reward reaches the player through the player's own reply.
template <class Self>
class BossClass : public NpcClass<Self> {
 public:
  void DegiskenleriAyarla(const std::string& gelengeminame, int gelenharitakac) {
    this->SetUpBoss(gelengeminame, 0, Self::Kind().rewardKind, gelenharitakac);
  }
};

class AdmiralController final : public NpcClass<AdmiralController> {
 public:
  static const NpcKind& Kind();
  // The map admiral's reward kind comes from its spawner.
  void DegiskenleriAyarla(const std::string& gelengeminame, int gelennpcid, int gelenadmiralid, int gelenharitakac) {
    SetUpBoss(gelengeminame, gelennpcid, gelenadmiralid, gelenharitakac);
  }
};

class DragonAdmiralController final : public BossClass<DragonAdmiralController> {
 public:
  static const NpcKind& Kind();
};

class EventAdmiralKontrol final : public BossClass<EventAdmiralKontrol> {
 public:
  static const NpcKind& Kind();
};

class OzelEventAdmiralKontrol final : public BossClass<OzelEventAdmiralKontrol> {
 public:
  static const NpcKind& Kind();
};

class XmasOzelEventAdmiralKontrol final : public BossClass<XmasOzelEventAdmiralKontrol> {
 public:
  static const NpcKind& Kind();
};

class RaidAdmiralKontrol final : public BossClass<RaidAdmiralKontrol> {
 public:
  static const NpcKind& Kind();
};

class SkullAdmiralKontrol final : public BossClass<SkullAdmiralKontrol> {
 public:
  static const NpcKind& Kind();
};

class XmasEventAdmiralKontrol final : public NpcClass<XmasEventAdmiralKontrol> {
 public:
  static const NpcKind& Kind();
  // The map comes before the name index.
  void DegiskenleriAyarla(const std::string& gelengeminame, int gelenharitakac, int gelennpcid) {
    SetUpBoss(gelengeminame, gelennpcid, Kind().rewardKind, gelenharitakac);
  }
};

class BaronKontrol final : public BossClass<BaronKontrol> {
 public:
  static const NpcKind& Kind();
};

// Registers the calls of every NPC class, in a fixed order.
void RegisterNpcCalls();

}  // namespace game
