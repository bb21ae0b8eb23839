/*
 * Presses the real buttons of the admin and chat menus in a connected game and checks what reaches
 * the server, then sends answers back and checks where they show. The fixture installs a server
 * handler for each request that writes it as one line into a shared list. Tests fill the game
 * state or the input box, call Press, and take the list with Heard. The reply test works the other
 * way, from the server's ship to the logbook and a recording chat.
 */
#include "moderation/admin_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/logbook.h"
#include "core/player.h"
#include "economy/chat_controller.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

// Keeps chat lines in a list instead of displaying them, so a test can compare exactly what was
// added.
class RecordingChat : public ChatController {
 public:
  void AddMessageToChat(const std::string& message) override { lines.push_back(message); }
  std::vector<std::string> lines;
};

// What the server heard, one line per request.
class AdminPanelTest : public ::testing::Test {
 protected:
  // The handlers capture this and append to heard, so the order of the list is the order in which
  // the server handled the requests.
  AdminPanelTest() {
    EXPECT_TRUE(game.ConnectWithShip([](Player& p) { p.oyuncuadi = "Kaptan"; }));
    auto& s = game.server();
    s.Answer<&AdminPanelCalls::OyuncuBanla>([this](net::NetworkConnection&, AdminPanelCalls&, int32_t id,
                                                    const std::string& m, int32_t days) {
      heard.push_back("ban " + std::to_string(id) + " " + m + " " + std::to_string(days));
    });
    s.Answer<&AdminPanelCalls::OyuncuKickle>([this](net::NetworkConnection&, AdminPanelCalls&, int32_t id,
                                                     const std::string& m) {
      heard.push_back("kick " + std::to_string(id) + " " + m);
    });
    s.Answer<&AdminPanelCalls::MesajSikayet>([this](net::NetworkConnection&, AdminPanelCalls&, int32_t id,
                                                     const std::string& m) {
      heard.push_back("report " + std::to_string(id) + " " + m);
    });
    s.Answer<&AdminPanelCalls::AdminOyuncuIPBanlaSQL>([this](net::NetworkConnection&, AdminPanelCalls&,
                                                              const std::string& ip) { heard.push_back("ip " + ip); });
    s.Answer<&AdminPanelCalls::AdminPanelYapilacaklarSQL>([this](net::NetworkConnection&, AdminPanelCalls&,
                                                                  int32_t code) {
      heard.push_back("code " + std::to_string(code));
    });
    s.Answer<&AdminPanelCalls::AdminPanelYapilacaklarCokluSQL>(
        [this](net::NetworkConnection&, AdminPanelCalls&, int32_t id, int32_t op, int32_t amount) {
          heard.push_back("multi " + std::to_string(id) + " " + std::to_string(op) + " " + std::to_string(amount));
        });
    s.Answer<&AdminPanelCalls::AdminPanelYapilacaklarCokluStringSQL>(
        [this](net::NetworkConnection&, AdminPanelCalls&, int32_t op, const std::string& text) {
          heard.push_back("text " + std::to_string(op) + " " + text);
        });
  }

  // The ASSERT leaves only Press, not the calling test, so a missing button also shows up as a
  // missing request later. The three frames give the request time to reach the server before the
  // test looks.
  void Press(const std::string& path) {
    engine::GameObject* object = game.scene().Find("OyunIciCanvas/" + path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<engine::Button>()->onClick.Invoke();
    game.RunFrames(3);
  }
  // Switches on the chat, its moderation menu, the staff buttons and the admin panel, so that the
  // tests can press controls inside them.
  void ShowMenus() {
    game.gm().Chat->SetActive(true);
    game.scene().Find("OyunIciCanvas/Chat")->transform().Find("Moderasyon")->gameObject().SetActive(true);
    for (const auto& b : game.gm().yetkiliButonlar) b->SetActive(true);
    game.gm().adminPanelArayuzObje->SetActive(true);
  }
  // Takes the list and leaves it empty, so each check sees only the requests since the previous
  // one.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  testkit::GameFixture game;
  std::vector<std::string> heard;
};

TEST_F(AdminPanelTest, BanKickAndReportCarryTheChosenPlayerAndMessage) {
  ShowMenus();
  GameManager& gm = game.gm();
  // The player is chosen as text; the request carries it as a number, hence "ban 1500" below.
  gm.Profilid = "1500";
  gm.bakilanMesaj = "spam spam";
  // The length of the ban comes from this button and the request from the confirm press: together
  // they give a single "ban 1500 spam spam 3".
  Press("Chat/Moderasyon/Ban3");
  EXPECT_EQ(gm.GetComponent<AdminPanel>()->oyuncuBanlaText->text, "3 DAY BAN = [1500] ID");
  EXPECT_TRUE(game.scene().Find("OyunIciCanvas/BanPanel"));
  Press("BanPanel/Onayla");
  Press("Chat/Moderasyon/Kick");
  Press("Chat/Moderasyon/Sikayet");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"ban 1500 spam spam 3", "kick 1500 spam spam", "report 1500 spam spam"}));

  // Capturing starts after the valid presses, so the warning can only come from the presses with
  // "abc".
  engine::LogCapture log;
  gm.Profilid = "abc";
  Press("BanPanel/Onayla");
  Press("Chat/Moderasyon/Sikayet");
  EXPECT_TRUE(Heard().empty()) << "no player chosen, nothing is sent";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "abc"));
}

TEST_F(AdminPanelTest, TheAdminBoxSendsTheRequestItsTextNames) {
  ShowMenus();
  engine::InputField& box = *game.gm().GetComponent<AdminPanel>()->banlanacakidTextMesh;
  struct Case {
    const char* text;
    std::vector<std::string> heard;
  };
  // An empty list means that nothing may be sent. "12,0,500" has a zero operation and "7?a?#b"
  // splits into three parts, so neither fits a form; "7?#note" splits at the mark and keeps the
  // "#" in its text.
  const Case cases[] = {
      {"12,3,500", {"multi 12 3 500"}}, {"12,0,500", {}},           {"42", {"code 42"}},
      {"-4", {}},                       {"7?#note", {"text 7 #note"}}, {"894?#hello", {"text 894 #hello"}},
      {"7?a?#b", {}},
  };
  for (const Case& c : cases) {
    box.SetText(c.text);
    Press("AdminPanel/Uygula");
    EXPECT_EQ(Heard(), c.heard) << c.text;
    EXPECT_EQ(box.text(), c.text) << "the box is not cleared";
  }
  // The two spaces after "ip" below are the handler's own separator and the leading space typed
  // here: the address skips the trimming that numbers get.
  box.SetText(" 10.0.0.7 ");
  Press("AdminPanel/IpBan");
  EXPECT_EQ(Heard(), std::vector<std::string>{"ip  10.0.0.7 "}) << "the address goes as typed";
}

TEST_F(AdminPanelTest, TheServersAnswerShowsInTheLogbookOrTheChat) {
  GameManager& gm = game.gm();
  engine::GameObject* chatObject = game.scene().CreateObject("RecordingChat");
  auto& chat = *chatObject->AddComponent<RecordingChat>();
  // Replaces the game's chat before any answer is sent, so the reply handler finds the recording
  // one.
  gm.Chat = chatObject;
  game.RunFrames(1);  // the chat's own start line comes first
  const DilSistemi& dil = *gm.DilSistemiObje;
  Logbook& logbook = *gm.GetComponent<Logbook>();
  struct Case {
    const char* answer;
    std::string logbookLine;  // "" when the logbook stays as it was
    std::string chatLine;     // "" when no chat line is added
  };
  // The expected texts are read from the localisation object, so the rows hold in whatever
  // language is loaded. The last row shows that the match is case-sensitive: "chat" is plain text
  // for the logbook.
  const Case cases[] = {
      {"CHAT", dil.ReadString(195), dil.ReadString(195)},
      {"Offline", "", dil.ReadString(196)},
      {"sikayet", "", "<color=yellow>" + dil.ReadString(194) + "</color>"},
      {"Player 77 banned", "Player 77 banned", ""},
      {"chat", "chat", ""},
  };
  // The reply has to start from the server's copy of the ship, not from the client's object.
  Player* onServer = game.OnServer(*gm.MyShip);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The dash is a marker: if it is still there afterwards, the answer did not touch the logbook,
    // which an empty text could not prove.
    logbook.SonOlaylarText->text = "-";
    chat.lines.clear();
    game.server().Reply<&AdminPanelCalls::AdminPanelDonenVeriSonucu>(*onServer, std::string(c.answer));
    game.RunFrames(3);
    EXPECT_EQ(logbook.SonOlaylarText->text, c.logbookLine.empty() ? "-" : c.logbookLine);
    EXPECT_EQ(chat.lines, c.chatLine.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.chatLine});
  }
}

}  // namespace
}  // namespace game
