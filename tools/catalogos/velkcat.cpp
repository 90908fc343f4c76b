// velkcat - compiles a catalog source into a catalog file.
//
//     velkcat SOURCE.txt OUT.tNN
//
// SOURCE.txt is UTF-8 text, one numbered text a line:
//
//     <number><TAB><text>
//
// Blank lines and lines starting with "//" are skipped.  Numbers are 0 to
// 65534, in any order, each once; numbers without a line become empty texts.
// In a text "\n" is a line feed, "\t" a tab, "\\" a backslash and "\xHH" the
// raw byte HH (the display engine's style codes such as \x03\x0F).  Texts are
// stored in the OEM code page 850; a character that page lacks is an error.
//
// An error is written to standard error as "SOURCE.txt:LINE: reason"; the
// tool then ends with exit code 1 and leaves no OUT file.  The output is
// written under a temporary name in its folder and renamed when complete.
#include <cstdio>
#include <string>

#include "catcomp.h"

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "uso: velkcat FUENTE.txt SALIDA.tNN\n");
        return 1;
    }
    std::string error;
    if (!catc_compila_fichero(argv[1], argv[2], &error)) {
        fprintf(stderr, "velkcat: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
