// The bonbon program: the window, `bonbon sim` and the other faces share this entry point.
#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return bonbon::RunMain(args, std::cout, std::cerr);
}
