#pragma once
#include <memory>

#include "engine/platform/services/desktop/AddressOpener.h"
#include "engine/services/ILinkService.h"

namespace engine {

// Opens addresses with the desktop's opener; sharing puts the text on the clipboard (there is no share
// sheet) and says so in the log.
class DesktopLinkService final : public ILinkService {
  public:
    explicit DesktopLinkService(std::shared_ptr<AddressOpener> opener);
    bool OpenAddress(const std::string& address) override;
    void ShareText(const std::string& subject, const std::string& text) override;
    void Pump(double unscaledDeltaSeconds) override;

  private:
    std::shared_ptr<AddressOpener> opener;
};

}  // namespace engine
