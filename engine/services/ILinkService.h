#pragma once
#include <string>

#include "engine/services/IService.h"

namespace engine {

// Leaving the game towards a store page, a web page or the platform's share sheet.
class ILinkService : public IService {
  public:
    // Opens a web or store address outside the game; false when it is refused or could not be started.
    virtual bool OpenAddress(const std::string& address) = 0;
    virtual void ShareText(const std::string& subject, const std::string& text) = 0;
};

}  // namespace engine
