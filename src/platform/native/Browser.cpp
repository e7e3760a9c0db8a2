/*
 * Hands an address to the virtual Show and then to the listeners of onOpened, but only after
 * IsWebAddress has accepted its scheme and characters.
 */
#include "platform/native/Browser.h"

#include "engine/core/Log.h"
#include "engine/sdl/Desktop.h"
#include "platform/http/HttpClient.h"

namespace kestrine {
namespace {

bool IsWebAddress(std::string_view url) {
  return (url.starts_with("https://") || url.starts_with("http://")) && url.find(' ') == url.npos &&
         !HasControlCharacters(url);
}

}  // namespace

void Browser::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Info("Not opened, as it is no web address: \"{}\"", url);
    return;
  }
  Show(url);
  // Sent even when SystemBrowser found no browser, since Show reports no result.
  onOpened.Send(url);
}

void SystemBrowser::Show(const std::string& url) {
  if (!desktop::OpenUrl(url)) Log::Error("no browser would open {}", url);
}

}  // namespace kestrine
