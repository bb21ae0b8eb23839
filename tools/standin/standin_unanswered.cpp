// The requests the stand-in takes and drops, with why: its help prints them,
// and its coverage test holds every other request to having an answer.
#include <string>

#include "tools/standin/standin_server.h"

namespace standin {

std::span<const UnansweredGroup> UnansweredRequests() {
  static const UnansweredGroup kGroups[] = {
      {"nothing the client shows answers an anti-macro report", {"BotCezasiVer"}},
      {"its team map is never open", {"SkullAndBonesHaritasiGeriDon"}},
  };
  return kGroups;
}

std::string UnansweredHelp() {
  std::string help = "It leaves these requests unanswered:\n";
  for (const UnansweredGroup& group : UnansweredRequests()) {
    help.append("- ").append(group.why).append(":");
    size_t width = group.why.size() + 3;
    for (std::string_view request : group.requests) {
      if (width + request.size() + 1 > 100) {
        help.append("\n ");
        width = 1;
      }
      help.append(" ").append(request);
      width += request.size() + 1;
    }
    help.append(";\n");
  }
  return help;
}

}  // namespace standin
