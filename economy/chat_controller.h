#pragma once
// The chat moved to social/; this name stays for the callers that use it.
#include "social/chat_controller.h"
