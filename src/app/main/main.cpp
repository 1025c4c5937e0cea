// The bonbon program: the window, `bonbon sim` and the other faces share this entry point.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("bonbon");
    return 0;
}
