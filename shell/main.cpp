// The game's entry point.
#include <cstdio>

int main() {
    std::puts("escape: not yet playable");
    return 0;
}
