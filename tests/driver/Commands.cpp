/*
 * Turns lines of JSON into calls on a Driver and the results back into lines of JSON.
 * ServeCommands runs the loop and hands each command to Answer, which builds the replies that
 * carry data and passes the rest on to Act. A command that is malformed or refused throws, and the
 * loop answers with the error and reads on. Events and pages are taken from the driver as they are
 * read, so each is reported once.
 */
#include "driver/Commands.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/core/FatalError.h"
#include "engine/motion/Tweens.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/storage/Preferences.h"

namespace kestrine {
namespace {

using Json = nlohmann::ordered_json;

// A pair that is too short or holds no numbers throws a Json exception, which the client gets as
// an error.
Vec2 PointOf(const Json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

Json Screen(Driver& driver) {
  const ScreenReport report = driver.Screen();
  Json answer = {{"panels", report.panels},
                 {"blocked", report.blocked},
                 {"overlay", report.overlay ? Json(*report.overlay) : Json()},
                 {"buttons", Json::array()},
                 {"texts", Json::array()}};
  for (const auto& [path, pixel] : report.buttons) {
    // The cast drops the fraction, so a button at 104.8 is sent as 104.
    answer["buttons"].push_back({{"path", path}, {"x", int(pixel.x)}, {"y", int(pixel.y)}});
  }
  for (const auto& [path, text, fits] : report.texts) {
    answer["texts"].push_back({{"path", path}, {"text", text}, {"fits", fits}});
  }
  return answer;
}

Json Board(Driver& driver) {
  const auto report = driver.Board();
  // Null cells tell the client that no board is in play, where a board gives an array.
  if (!report) return {{"cells", nullptr}};
  Json answer = {{"cells", Json::array()}};
  for (const auto& row : report->cells) {
    // The reference holds only until the next row is added, since a growing array may move its
    // elements.
    Json& cells = answer["cells"].emplace_back(Json::array());
    // These names bind to the fields of Cell by position, so a new or moved field there has to be
    // followed here.
    for (const auto& [kind, picture, bomb, slot, pixel, inView] : row) {
      cells.push_back({{"kind", kind},
                       {"picture", picture},
                       {"bomb", bomb},
                       {"slot", slot},
                       {"x", int(pixel.x)},
                       {"y", int(pixel.y)},
                       {"inView", inView}});
    }
  }
  // Without targets the key is left out altogether, not set to null.
  if (!report->targets) return answer;
  Json& targets = answer["targets"] = Json::array();
  for (const auto& [picture, left] : *report->targets) targets.push_back({{"picture", picture}, {"left", left}});
  return answer;
}

Json ToJson(std::monostate) { return nullptr; }
/// By way of its text, so that 0.4 does not come out as 0.4000000059604645.
Json ToJson(float value) { return std::stod(fmt::to_string(value)); }
// Takes the remaining types: for a float or a monostate the plain overloads above win over a
// template.
Json ToJson(const auto& value) { return value; }

Json Events(Driver& driver) {
  Json events = Json::array();
  for (const SentEvent& event : driver.TakeEvents()) {
    Json params = Json::object();
    for (const auto& [key, value] : event.params) {
      params[key] = std::visit([](const auto& held) { return ToJson(held); }, value);
    }
    events.push_back({{"name", event.name}, {"params", params}});
  }
  return {{"events", events}};
}

Json Stats(Driver& driver) {
  return {{"nodes", driver.GetScene().NodeCount()}, {"tweens", tween::Count()}, {"missing", ResourceLoader::Missing()}};
}

Json ReadPreference(const std::string& key) {
  const auto value = Preferences::Instance().GetValue(key);
  // The value keeps its stored type in JSON, and a key with no value answers null.
  return {{"value", value ? std::visit([](const auto& stored) { return Json(stored); }, *value) : Json()}};
}

void WritePreference(const std::string& key, const Json& value) {
  Preferences& preferences = Preferences::Instance();
  // The order matters, because is_number also holds for integers: 3 is stored as a 64-bit integer
  // and 3.0 as a float. What is neither a boolean nor a number has to be a string, and null, an
  // array or an object throws.
  if (value.is_boolean()) {
    preferences.Set(key, value.get<bool>());
  } else if (value.is_number_integer()) {
    preferences.Set(key, value.get<std::int64_t>());
  } else if (value.is_number()) {
    preferences.Set(key, value.get<float>());
  } else {
    preferences.Set(key, value.get<std::string>());
  }
}

void Act(Driver& driver, const std::string& name, const Json& command) {
  if (name == "step") {
    const double seconds = command.at("seconds");
    if (seconds < 0) throw std::invalid_argument("seconds cannot be negative");
    driver.Step(seconds);
  } else if (name == "tap") {
    driver.Tap({command.at("x").get<float>(), command.at("y").get<float>()});
  } else if (name == "drag") {
    driver.Drag(PointOf(command.at("from")), PointOf(command.at("to")));
  } else if (name == "back") {
    driver.Back();
  } else if (name == "pause" || name == "resume") {
    driver.SetPaused(name == "pause");
  } else if (name == "open") {
    driver.Open(command.at("panel").get<std::string>());
  } else if (name == "pref") {
    WritePreference(command.at("key"), command.at("value"));
  } else {
    throw std::invalid_argument("there is no command " + name);
  }
}

Json Answer(Driver& driver, const std::string& name, const Json& command) {
  if (name == "screen") return Screen(driver);
  if (name == "board") return Board(driver);
  if (name == "events") return Events(driver);
  if (name == "pages") return {{"pages", driver.TakePages()}};
  if (name == "stats") return Stats(driver);
  // Only a missing value makes this a read. With one, even null, the command goes on to Act as a
  // write.
  if (name == "pref" && !command.contains("value")) return ReadPreference(command.at("key"));
  if (name == "shot") {
    const std::string file = command.at("file");
    try {
      return {{"drawCalls", driver.Shot(file)}};
    } catch (const std::runtime_error& error) {  // a file that cannot be written is no reason to stop the game
      // ServeCommands catches invalid_argument and reads on, while a runtime_error would pass
      // through it and end the loop.
      throw std::invalid_argument(error.what());
    }
  }
  Act(driver, name, command);
  return Json::object();
}

}  // namespace

void ServeCommands(Driver& driver, std::istream& in, std::ostream& out) {
  bool running = true;
  for (std::string line; running && std::getline(in, line);) {
    // Blank lines get no answer, so a client must not wait for one.
    if (line.find_first_not_of(" \t\r") == line.npos) continue;
    Json answer = Json::object();
    try {
      const Json command = Json::parse(line);
      const std::string name = command.at("do");
      // Settled before anything is carried out, so that "quit" never reaches Answer and gets the
      // empty object as its reply.
      running = name != "quit";
      if (running) answer = Answer(driver, name, command);
    } catch (const Json::exception& error) {
      answer = {{"error", error.what()}};
    } catch (const std::invalid_argument& error) {
      answer = {{"error", error.what()}};
    }
    // Looked at after errors too: once the game has asked to quit, this replaces whatever the
    // command answered.
    if (driver.QuitRequested()) {
      running = false;
      answer = {{"quit", true}};
    }
    if (!running) driver.Quit();
    // An indent of -1 keeps the answer on one line, and bytes that are not UTF-8 are replaced
    // where dump would otherwise throw. The flush of endl lets a client that waits for the answer
    // go on.
    out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  // Needed when the input ends without a quit. After a quit inside the loop this is a second call.
  driver.Quit();
}

}  // namespace kestrine
