// velkres - compiles a resource source into a resource file, or lists a
// resource file back as a source.
//
//     velkres SOURCE.txt OUT.rNN     compile
//     velkres -l FILE.rNN            list FILE as a source on standard output
//
// The source format is told in data/recursos/LEEME.txt.  An error is written
// to standard error as "SOURCE.txt:LINE: reason"; the tool then ends with
// exit code 1 and leaves no OUT file.  The output is written under a
// temporary name in its folder and renamed when complete.
#include <cstdio>
#include <cstring>
#include <string>

#include "rescomp.h"

int main(int argc, char **argv)
{
    std::string error;
    if (argc == 3 && strcmp(argv[1], "-l") == 0) {
        std::string fuente;
        if (!resc_lista_fichero(argv[2], &fuente, &error)) {
            fprintf(stderr, "velkres: %s\n", error.c_str());
            return 1;
        }
        fputs(fuente.c_str(), stdout);
        return 0;
    }
    if (argc != 3) {
        fprintf(stderr, "uso: velkres FUENTE.txt SALIDA.rNN\n       velkres -l FICHERO.rNN\n");
        return 1;
    }
    if (!resc_compila_fichero(argv[1], argv[2], &error)) {
        fprintf(stderr, "velkres: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
