#include <iostream>
#include <string>
#include <vector>

#include "apps/curvekick/App.h"

int main(int argc, char** argv) {
  return ck::App::Main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
