// mapshow, the verb "show" of mapmaker alone: "mapshow [--komma] NAME" prints what
// "mapmaker show NAME" prints, without Qt, for a system on which the program's
// evaluation is compared with Linux's (WebAssembly under Node). Such a system has no
// locale to take the decimal separator from, so it is named: the point, or with
// --komma the comma.
#include <iostream>
#include <string>
#include <vector>

#include "model/failure.h"
#include "model/number_text.h"
#include "tools/show_map.h"

int main(int argc, char* argv[])
{
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool comma = !args.empty() && args[0] == "--komma";
  if (comma)
    args.erase(args.begin());
  if (args.size() != 1) {
    std::cerr << "Aufruf: mapshow [--komma] NAME   Karte NAME aus maps/ auswerten wie das Programm\n";
    return 2;
  }
  SetDecimalSeparator(comma ? ',' : '.');
  try {
    ShowMap(args[0], std::cout);
    return 0;
  } catch (const TFailure& failure) {
    std::cout << std::flush;
    std::cerr << ErrorBoxText(failure.what()) << '\n';
    return 1;
  }
}
