#pragma once
// GameManager's part of the chat: the chat button and tabs with their
// new-message dots, the broadcasts every client gets (chat lines, fleet
// changes, death notices, kicks and announcements), the announcement banner
// with its closing routine, the speech bubble and the pick of a player from
// a chat line. It sits on GameManager's object.
#include <array>
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Label;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class Player;

class ChatScreen : public engine::Component {
 public:
  static constexpr float kBannerSeconds = 5;

  ChatScreen();
  static void RegisterCalls(net::RemoteCalls calls);
  static ChatScreen* Of(const GameManager& gm);

  // Broadcasts.
  void oyuncularadonensohbetveri(std::string message, std::string kullaniciadi, int32_t gelenKullaniciID);
  void OyuncularaDonenSohbetVeriOzel(std::string message, std::string kullaniciadi, int32_t gelenKullaniciID,
                                     int32_t gelenKullaniciID2);
  void oyuncularadonenlocalsohbetveri(std::string message, engine::Ref<engine::GameObject> gemi);
  void OyuncularaDonenFiloSohbetVeri(int32_t Filoid);
  void OyuncularaDonenOlumBildirimi(std::string message);
  void OyuncuChattenKickle(int32_t id);
  void DuyuruYazdir(std::string yazilacakduyurusunucu, int32_t duyuruId, int32_t Filoid);

  // The chat button and the tabs.
  void SohbetiAcKapa();
  void FiloSohbetiIlkVeriCek();
  void GlobalSohbetVerilerineBakildi();
  void ChatOzelMesajAktiflestir(engine::Label* chatinputtext);

  // The banner's closing routine; the fleet help call starts it too.
  engine::Routine DuyuruGecKapatZamanlayici(float gelenZaman, engine::Ref<engine::GameObject> gelenObje, int gelenID);
  // Raises the banner counter and starts the closing routine for it.
  void DuyuruSayaciniBaslat();

  void ChatTextYarat(engine::GameObject& gemi, const std::string& hasartext);
  void ProfilIdyeDegerAta(const std::string& gelenprofilid);

  // The fleet view is the one showing.
  bool FleetViewShowing() const;
  // A new sign-in: the chat kick of an earlier account is over.
  void SignedIn() { oyuncuChatenKicklendimi = false; }

  // Scene references.
  engine::Ref<engine::GameObject> olumChat;
  engine::Ref<engine::GameObject> chatBilgisayar;
  engine::Ref<engine::GameObject> filoChatViewBilgisayar;
  engine::Ref<engine::GameObject> mesajBildirimiGenel;
  engine::Ref<engine::GameObject> mesajBildirimiGlobalBilgisayar;
  engine::Ref<engine::GameObject> mesajBildirimiFiloBilgisayar;
  engine::Ref<engine::Text> DuyuruText;
  engine::Ref<engine::Text> bakilanMesajiGosterText;
  engine::Template sohbetBalonu;
  // The three reserved camera codes of the send rules.
  std::array<std::string, 3> kameraKodlari;

  int duyuruSayac = 0;
  bool oyuncuChatenKicklendimi = false;

 private:
  GameManager* gm() const;
  Player* MyShip() const;
  bool Blacklisted(int32_t id) const;
  void SetDotsAfterLine();
  void AddChatLine(const std::string& line);
};

// The sign-in's success clears the chat kick of the account before.
void ChatOnSignIn(GameManager& gm);

}  // namespace game
