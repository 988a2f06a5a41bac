/* The floor of any checker's start-up: a static C program that opens the
 * three files of a test and prints one line, and does nothing else.
 *   startup_floor <input-file> <output-file> <answer-file> */
#include <stdio.h>

int main(int argc, char* argv[]) {
    FILE* files[3] = {0, 0, 0};
    for (int i = 1; i < argc && i <= 3; ++i) files[i - 1] = fopen(argv[i], "rb");
    puts("ok ");
    for (int i = 0; i < 3; ++i) {
        if (files[i] != 0) fclose(files[i]);
    }
    return 0;
}
