#pragma once
// The chat controller: two of them are in the scene. The one on the chat
// window object (GameManager's Chat) has the general and the fleet view and
// the text input; the one on the death feed has only the death view. Each
// added line rebuilds its view's whole text from the line list, measures it
// and resizes the scrolled content.
#include <deque>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/text_generator.h"

namespace engine {
class InputField;
class RectTransform;
class RichText;
class ScrollRect;
}  // namespace engine

namespace game {

class GameManager;

class ChatController : public engine::Component {
 public:
  static constexpr std::size_t kFleetLines = 30;

  void Start() override;

  // Lines into the views.
  virtual void AddMessageToChat(const std::string& message);
  void AddMessageToFiloChat(const std::string& message);
  void AddMessageToOlumChat(const std::string& message);
  void AddNewMessage(const std::string& message, int linesCount);
  void AddNewMessageFilo(const std::string& message, int linesCount);
  std::string BuildContentString() const;
  std::string FiloBuildContentString() const;
  void DeleteMessageFilo();
  // The layout after the window was resized.
  void ChatinBoyutunuDuzenle();

  // Sending (chat_send.cpp).
  virtual void GlobalMesaJyolla();
  void LocalMesajYolla();

  // The input's focus, the buttons and the scroll buttons.
  void InputFieldSelect() { isInputActive = true; }
  void InputActivate() { isInputActive = true; }
  void InputFieldDeselect() { isInputActive = false; }
  void InputDeactivate() { isInputActive = false; }
  void PressActiveButton() {}
  void PressDeactiveButton();
  void ScrollButtonUp();
  void ScrollButtonDown();

  // Scene values and references.
  int maxInputLength = 0;
  engine::Ref<engine::InputField> inputField;
  // The chat input has the focus.
  bool isInputActive = false;
  int maxMessagesCount = 0;
  engine::Ref<engine::ScrollRect> chatView, Filochatview, olumchatView;
  engine::Ref<engine::RectTransform> contentTransform, FilocontentTransform, olumcontentTransform;
  engine::Ref<engine::RichText> contentText, FilocontentText, olumcontentText;
  engine::TextGenerationSettings contentTextGeneratorSettings, olumcontentTextGeneratorSettings;

  // Taken at start.
  std::deque<std::string> chatItems;
  std::deque<std::string> FilochatItems;
  float contentWidth = 0;
  float olumcontentWidth = 0;
  float emptyContentSize = 0;
  float oneLineHeigth = 0;
  int chanContentLinesCount = 0;
  std::optional<engine::TextGenerator> contentTextGenerator, olumcontentTextGenerator;

 private:
  void StartChatWindow();
  void StartDeathFeed();
  // The content's height: the controller's own less the input's.
  float ContentHeight() const;
  void Relayout(engine::RectTransform& content, engine::RichText& text, const std::string& shown, float width,
                const engine::TextGenerationSettings& settings) const;
  // Makes a view's text the UI's selected element, which ends typing.
  void SelectText(const engine::Ref<engine::RichText>& text);
  void ClearInput();
};

// The controller on GameManager's chat object; none while the scene lacks one.
ChatController* ChatOf(const GameManager& gm);

}  // namespace game
