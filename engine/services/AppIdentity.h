#pragma once
#include <string>

namespace engine {

// Who the application is: the names the store and the notifications show.
struct AppIdentity {
    std::string productName;
    std::string packageIdentifier;
    std::string publisherName;
};

}  // namespace engine
