/*
 * Runs a driver set up from the command line, which takes commands on standard input and answers
 * on standard output.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "driver/Commands.h"

int main(int argc, char** argv) {
  using namespace kestrine;
  return CommandLine::Main(CommandLine::Program::Driver, argc, argv, [](const CommandLine& line) {
    Driver driver(line.ToAppOptions());
    ServeCommands(driver, std::cin, std::cout);
  });
}
