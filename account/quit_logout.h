#pragma once
// Leaving the game: the safe quit that the server grants after its
// countdown, the quit now, and the operation that closes every panel at
// once. QuitScreen sits on the GameManager object; ShipQuit carries the
// quit's remote calls on the ship, under the wire class "Player". The logout
// is the connection manager's BilerekCikisYap, bound in the scene.
#include "engine/component.h"
#include "net/remote_calls.h"

namespace game {

class Player;

class QuitScreen : public engine::Component {
 public:
  void Awake() override;

  void OyunuKapat();
  void OyunuKapatIptal();
  void OyundanHemenCik();
  void GirisEkraniOyundanCikma();
  void ArayuzVeAnamenuObjeleriniHemenKapat();
};

class ShipQuit : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  void OyundanHemenCikSunucu();
  void OyundanCikmaKontrol();
  void OyundanCikmaIptalKontrol();
  void OyuncuOyunuKapatmaDonusSunucuya();

  void OyuncununOyununuKapatIptalDonus();
  void OyuncununOyununuKapatDonus();
  void OyundanCikmaSayacDonus();
};

}  // namespace game
