#include "app/Services.h"

namespace kestrine {

void ConnectServices([[maybe_unused]] bool onDesktop) {}

}  // namespace kestrine
