#include "engine/log.h"

int main() {
  engine::Log::Plain("naval-client: nothing to run yet");
  return 0;
}
