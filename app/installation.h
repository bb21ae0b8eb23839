#pragma once
// The identifier this installation sends as its device id: made once at
// random and kept in a file beside the settings database, so that the host's
// own machine id never leaves the machine.
#include <string>

namespace app {

// Reads the id from `path`, or makes and stores a new one. When the file
// cannot be written the id lasts for this run only (logged).
std::string InstallationId(const std::string& path);

}  // namespace app
