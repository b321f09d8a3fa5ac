// Tervolan: the Arabic-Indonesian dictionary program.
#include "startup.h"

int main(int argc, char** argv) {
    return tervolan::shell::Main(argc, argv);
}
