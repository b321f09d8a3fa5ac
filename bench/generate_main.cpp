// Writes a benchmark vocabulary: generate_vocabulary DIR one|three
#include <iostream>
#include <string>

#include "vocab_generator.h"

// Any second argument other than "three" selects the one-form shape. A wrong argument count prints
// the usage and returns 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generate_vocabulary DIR one|three\n";
        return 1;
    }
    std::string shape = argv[2];
    tervolan::bench::WriteVocabulary(argv[1], shape == "three" ? tervolan::bench::kThreeFormsEach
                                                               : tervolan::bench::kOneFormEach);
    return 0;
}
