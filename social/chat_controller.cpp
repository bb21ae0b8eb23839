/*
 * Keeps the lines of the scrolling chat views and redraws a view whenever a line is added. Start
 * must run first: it creates the text generator and takes the sizes, and the add methods drop
 * lines until that generator exists. After that a line goes into a bounded queue, the queue is
 * joined into one text, and Relayout fits the content to it. The general view and the death feed
 * share chatItems and emptyContentSize by name only, because each controller sets up just one of
 * the two.
 */
#include "social/chat_controller.h"

#include <algorithm>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll.h"

namespace game {
namespace {

constexpr int kHowToWhisperText = 187;
// The death feed's content is its own height less a margin.
constexpr float kDeathFeedMargin = 10;

// A missing component or one without a RectTransform counts as height 0, so callers can subtract
// it without a test.
float HeightOf(const engine::Component* c) {
  const auto* rect = c ? c->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->rect().height : 0;
}

float WidthOf(const engine::RectTransform* rect) { return rect ? rect->rect().width : 0; }

void ScrollToBottom(const engine::Ref<engine::ScrollRect>& view) {
  if (view) view->SetVerticalNormalizedPosition(0);
}

void ResetScrollbar(const engine::Ref<engine::ScrollRect>& view) {
  if (engine::Scrollbar* bar = view ? view->verticalScrollbar() : nullptr) bar->SetValue(0);
}

// Line breaks go between lines only, so the text does not end in an empty row that would add to
// the measured height.
std::string Joined(const std::deque<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

// The oldest lines fall out first. With a limit of 30, the 31st line pushes out the first; with a
// limit of 0 nothing is kept.
void Append(std::deque<std::string>& lines, const std::string& line, std::size_t limit) {
  lines.push_back(line);
  while (lines.size() > limit) lines.pop_front();
}

}  // namespace

ChatController* ChatOf(const GameManager& gm) { return gm.Chat ? gm.Chat->GetComponent<ChatController>() : nullptr; }

// The presence of olumchatView decides which kind of controller this is, both for the setup and
// for the closing steps.
void ChatController::Start() {
  isInputActive = false;
  if (inputField) inputField->SetCharacterLimit(maxInputLength);
  if (olumchatView) {
    StartDeathFeed();
  } else {
    StartChatWindow();
  }
  // The number of single rows that fit without scrolling: a height of 205 with rows of 20 gives
  // 10. The test avoids dividing by zero when no row height was measured.
  chanContentLinesCount = oneLineHeigth > 0 ? static_cast<int>(emptyContentSize / oneLineHeigth) : 0;
  chatItems.clear();
  FilochatItems.clear();
  if (!olumchatView) {
    gameObject().SetActive(false);
    // The hint has to follow both the setup, which creates the generator, and the clearing above,
    // which would remove it.
    AddMessageToChat("<color=yellow>" + ReadText(scene(), kHowToWhisperText) + "</color>");
  }
}

// The content width is read once here and reused for each later layout, so a change of the
// window's width does not alter where lines wrap.
void ChatController::StartChatWindow() {
  contentTextGenerator.emplace();
  oneLineHeigth = contentTextGenerator->GetPreferredHeight(" ", contentTextGeneratorSettings);
  ScrollToBottom(chatView);
  contentWidth = WidthOf(contentTransform.get());
  emptyContentSize = ContentHeight();
  if (contentTransform) contentTransform->SetSizeDelta({contentWidth, emptyContentSize});
  if (engine::Scrollbar* bar = chatView ? chatView->verticalScrollbar() : nullptr) {
    bar->SetSize(1);
    bar->SetValue(0);
  }
}

void ChatController::StartDeathFeed() {
  olumcontentTextGenerator.emplace();
  oneLineHeigth = olumcontentTextGenerator->GetPreferredHeight(" ", olumcontentTextGeneratorSettings);
  ScrollToBottom(olumchatView);
  olumcontentWidth = WidthOf(olumcontentTransform.get());
  // Must be set before any line is added, because Relayout uses it as the smallest content height.
  emptyContentSize = HeightOf(this) - kDeathFeedMargin;
  if (olumcontentTransform) olumcontentTransform->SetSizeDelta({olumcontentWidth, emptyContentSize});
}

float ChatController::ContentHeight() const { return HeightOf(this) - HeightOf(inputField.get()); }

// The text wraps at the given width on a copy of the settings, so the stored settings stay
// unchanged. The content never gets shorter than emptyContentSize: with 200 there, a text needing
// 120 gives 200 and one needing 450 gives 450.
void ChatController::Relayout(engine::RectTransform& content, engine::RichText& text, const std::string& shown,
                              float width, const engine::TextGenerationSettings& settings) const {
  text.text = shown;
  engine::TextGenerationSettings wrapped = settings;
  wrapped.width = width;
  const float needed = engine::TextGenerator().GetPreferredHeight(shown, wrapped);
  content.SetSizeDelta({width, std::max(needed, emptyContentSize)});
}

void ChatController::AddMessageToChat(const std::string& message) {
  if (!contentTextGenerator) return;
  // A negative maxMessagesCount becomes 0 first; cast directly it would turn into a huge limit.
  // The line is stored even if the view's references are absent.
  Append(chatItems, message, static_cast<std::size_t>(std::max(maxMessagesCount, 0)));
  if (!contentTransform || !contentText) return;
  // Read before the layout changes the content's height, so the same relative position can be put
  // back afterwards.
  const float kept = chatView ? chatView->verticalNormalizedPosition() : 0;
  Relayout(*contentTransform, *contentText, BuildContentString(), contentWidth, contentTextGeneratorSettings);
  if (chatView) chatView->SetVerticalNormalizedPosition(kept);
  ResetScrollbar(chatView);
}

// The fleet view has its own queue and fixed limit but borrows the general view's width, text
// settings and generator check.
void ChatController::AddMessageToFiloChat(const std::string& message) {
  if (!contentTextGenerator) return;
  Append(FilochatItems, message, kFleetLines);
  if (!FilocontentTransform || !FilocontentText) return;
  const float kept = Filochatview ? Filochatview->verticalNormalizedPosition() : 0;
  Relayout(*FilocontentTransform, *FilocontentText, FiloBuildContentString(), contentWidth,
           contentTextGeneratorSettings);
  if (Filochatview) Filochatview->SetVerticalNormalizedPosition(kept);
  ResetScrollbar(Filochatview);
}

// Here chatItems holds the death lines, as this runs on the death feed's own controller.
void ChatController::AddMessageToOlumChat(const std::string& message) {
  if (!olumcontentTextGenerator) return;
  Append(chatItems, message, static_cast<std::size_t>(std::max(maxMessagesCount, 0)));
  if (!olumcontentTransform || !olumcontentText) return;
  const float kept = olumchatView ? olumchatView->verticalNormalizedPosition() : 0;
  Relayout(*olumcontentTransform, *olumcontentText, BuildContentString(), olumcontentWidth,
           olumcontentTextGeneratorSettings);
  if (olumchatView) olumchatView->SetVerticalNormalizedPosition(kept);
}

// The line count is ignored; the height is measured from the text.
void ChatController::AddNewMessage(const std::string& message, int) { AddMessageToChat(message); }
void ChatController::AddNewMessageFilo(const std::string& message, int) { AddMessageToFiloChat(message); }

std::string ChatController::BuildContentString() const { return Joined(chatItems); }
std::string ChatController::FiloBuildContentString() const { return Joined(FilochatItems); }

// Empties the queue and the text but leaves the content's size, which the next added line sets
// again.
void ChatController::DeleteMessageFilo() {
  FilochatItems.clear();
  if (FilocontentText) FilocontentText->text.clear();
}

void ChatController::ChatinBoyutunuDuzenle() {
  if (!contentTextGenerator) return;
  // The smallest height has to be renewed before Relayout reads it, or the content would keep the
  // old window's height.
  emptyContentSize = ContentHeight();
  if (!contentTransform || !contentText) return;
  const float kept = chatView ? chatView->verticalNormalizedPosition() : 0;
  Relayout(*contentTransform, *contentText, BuildContentString(), contentWidth, contentTextGeneratorSettings);
  if (chatView) chatView->SetVerticalNormalizedPosition(kept);
  ResetScrollbar(chatView);
}

// One press moves by one line's share of the lines that do not fit: with 30 lines and 10 that fit,
// 1/20 or 0.05. The early return covers a chat that fits entirely and also keeps the divisor above
// zero. A wrapped message counts as one line.
void ChatController::ScrollButtonUp() {
  const int lines = static_cast<int>(chatItems.size());
  if (!chatView || lines <= chanContentLinesCount) return;
  chatView->SetVerticalNormalizedPosition(chatView->verticalNormalizedPosition() +
                                          1.0f / static_cast<float>(lines - chanContentLinesCount));
}

void ChatController::ScrollButtonDown() {
  const int lines = static_cast<int>(chatItems.size());
  if (!chatView || lines <= chanContentLinesCount) return;
  chatView->SetVerticalNormalizedPosition(chatView->verticalNormalizedPosition() -
                                          1.0f / static_cast<float>(lines - chanContentLinesCount));
}

void ChatController::SelectText(const engine::Ref<engine::RichText>& text) {
  scene().eventSystem().SetSelectedGameObject(text ? &text->gameObject() : nullptr);
}

// Selection moves to the chat text first, then the input field is closed; the typed text stays,
// unlike in ClearInput.
void ChatController::PressDeactiveButton() {
  SelectText(contentText);
  if (inputField) inputField->DeactivateInputField();
}

void ChatController::ClearInput() {
  if (!inputField) return;
  inputField->SetText("");
  inputField->DeactivateInputField();
}

}  // namespace game
