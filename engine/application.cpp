/*
 * Keeps the program's single settings object, created on first use.
 */
#include "engine/application.h"

namespace engine {

ApplicationSettings& Application::Settings() {
  static ApplicationSettings settings;
  return settings;
}

}  // namespace engine
