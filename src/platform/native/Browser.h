#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

/// The one way to a web page. This one only announces the page, which suits tools and tests; the game provides
/// `SystemBrowser`.
class Browser : public Singleton<Browser> {
 public:
  /// Opens an http or https address. Anything else, an address that is not configured included, is left alone.
  void Open(const std::string& url);

  Signal<const std::string&> onOpened;

 private:
  virtual void Show(const std::string& /*url*/) {}
};

class SystemBrowser final : public Browser {
  void Show(const std::string& url) override;
};

}  // namespace kestrine
