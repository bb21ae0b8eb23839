#pragma once
// The auction: eight fixed items, a bid field each, the highest bidders and
// the last round's winners, and the minutes left of a round counted as 120
// minutes long. Bids, their validity and the prizes are the server's; the
// end broadcast tells each client which items its player won.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GameManager;

// A feature component of every ship object: the auction's requests and
// replies.
class ShipAuction : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  void IhaleMenuYenileSQL();
  void IhaleEsyaTeklifVerSQL(int32_t gelenMiktar, int32_t hangiUrun);

  void IhaleMenuYenileSQLVeriDonus(const std::vector<std::string>& gelenAdlar, const std::vector<std::string>& gelenAdlarEski,
                                   int32_t kalanSure, int32_t gelenelitgemiseviyesi);
  void IhaleEsyaTeklifVerSQLVeriDonus();
};

// What winning an item refreshes.
enum class AuctionRefresh { None, Hotbar, Wallet, Shipyard };

struct AuctionItem {
  // The preview's prefix and the logbook's amount, before the name.
  std::string_view prefix;
  std::string_view logbookAmount;
  int nameTextId;
  AuctionRefresh refresh;
};

// Items 1 to 8 at index 0 to 7.
inline constexpr std::array<AuctionItem, 8> kAuctionItems = {{
    {"20.000 ", " 20.000 ", 100, AuctionRefresh::Hotbar},
    {"500 ", " 500 ", 108, AuctionRefresh::Wallet},
    {"1 ", " 1 ", 159, AuctionRefresh::None},
    {"5 ", " 5 ", 122, AuctionRefresh::None},
    {"1. ", " 1. ", 154, AuctionRefresh::Shipyard},
    {"20.000 ", " 20.000 ", 99, AuctionRefresh::Hotbar},
    {"500 ", " 500 ", 102, AuctionRefresh::Hotbar},
    {"500 ", " 500 ", 103, AuctionRefresh::Hotbar},
}};

// The auction screen and the end broadcast, on GameManager's object; the
// broadcast is GameManager's on the wire.
class AuctionScreen : public engine::Component {
 public:
  static constexpr int kItems = 8;
  static constexpr int kRoundMinutes = 120;
  // The item list's height with the elite row and without it.
  static constexpr float kHeightWithoutElite = 1298;
  static constexpr float kHeightWithElite = 1138;

  AuctionScreen();
  static void RegisterCalls(net::RemoteCalls calls);
  static AuctionScreen* Of(const GameManager& gm);

  void TenderBittiBildirimi(const std::vector<int32_t>& id);

  void IhaleMenuYenile();
  void IhaleMenuYenileMenuDuzenle(const std::vector<std::string>& gelenAdlar, const std::vector<std::string>& gelenAdlarEski,
                                  int32_t kalanSure, int32_t gelenElitSeviye);
  void IhaleEsyaTeklifVer(int hangiUrun);
  void IhaleTeklifiGonder();

  std::vector<engine::Ref<engine::InputField>> ihaleInputText;
  int ihaleAlinacakEsyaID = 0;
  engine::Ref<engine::Text> ihaleTekilfVerilecekEsyaText;
  std::vector<engine::Ref<engine::Text>> ihaleyiKazananAdlar, ihaleyiKazananAdlarEski;
  engine::Ref<engine::Text> ihaleBitisZamaniText;
  std::array<engine::Ref<engine::GameObject>, 2> ihaleKapanacakNesneler;
  engine::Ref<engine::RectTransform> ihaleContentObje;

 private:
  // The int in item k's field (1 to 8), or 0.
  int32_t TypedBid(int item) const;
};

// The minutes left of a round from the minutes elapsed.
std::string AuctionTimeLeft(const engine::Scene& scene, int32_t kalanSure);

}  // namespace game
