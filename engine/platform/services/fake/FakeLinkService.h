#pragma once
#include <string>
#include <vector>

#include "engine/services/AddressPolicy.h"
#include "engine/services/ILinkService.h"

namespace engine {

struct ShareCall {
    std::string subject;
    std::string text;
    bool operator==(const ShareCall&) const = default;
};

// Records opened addresses and shared texts; refuses the same addresses the desktop refuses.
class FakeLinkService final : public ILinkService {
  public:
    bool OpenAddress(const std::string& address) override {
        openedAddresses.push_back(address);
        return AddressPolicy::IsOpenable(address);
    }
    void ShareText(const std::string& subject, const std::string& text) override {
        shares.push_back({subject, text});
    }
    void Pump(double) override {}

    // Every address the game asked to open, refused ones included.
    const std::vector<std::string>& OpenedAddresses() const { return openedAddresses; }
    const std::vector<ShareCall>& Shares() const { return shares; }

  private:
    std::vector<std::string> openedAddresses;
    std::vector<ShareCall> shares;
};

}  // namespace engine
