#pragma once

namespace kestrine {

/// Puts a provider behind each interface of platform/, and a service behind each port of framework/.
void ConnectServices(bool onDesktop);

}  // namespace kestrine
