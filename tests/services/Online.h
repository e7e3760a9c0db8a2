#pragma once

#include <thread>

#include "driver/Game.h"
#include "services/HttpsPeer.h"

namespace kestrine {

/// Plays on until `condition` holds. The network takes real time, however many frames go by.
inline void AwaitNetwork(Game& game, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the network never answered");
    std::this_thread::sleep_for(2ms);
    game.Drive().Frame();
  }
}

inline int CountLogged(Game& game, std::string_view words) {
  return int(std::ranges::count_if(game.LogLines(), [&](const auto& line) { return line.find(words) != line.npos; }));
}

/// A handler that gives every request the same answer.
inline HttpsPeer::Handler Always(HttpsPeer::Answer answer) {
  return [answer](const HttpsPeer::Request&) { return answer; };
}

/// Settings that trust the peer and switch the log on, with `members` besides.
inline std::string Trusting(const HttpsPeer& peer, std::string_view members) {
  return fmt::format(R"({{"showLog": true, "http": {{"caFile": "{}"}}, {}}})", peer.CertificateFile().string(),
                     members);
}

}  // namespace kestrine
