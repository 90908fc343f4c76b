// prueba_obra_trabex.cpp - writes the floor program's test job into the
// suite's drive, for the program tests of TRABEX.
//
//     velk_prueba_obra_trabex JOB [/PANYO]
//
// JOB is the main job file as the suite names it (a drive path such as
// \OBRAS\PRUEBA.Q8A); the drive is the one VELK_RAIZ names; its folder is
// made when missing.  The tool links what trabex links, so that the job is
// written in the forms the program reads.  /PANYO writes the variant with
// a panel.  Exit code 0 when every file was written, 1 otherwise, 2 for a
// wrong command line, 4 (after the report naming it) when the job needs a
// part the program does not have yet.
#include <cstdio>
#include <cstring>

#include "obra.h"
#include "progvar.h"
#include "prueba_trabex.h"
#include "velkconf.h"

int main(int argc, char **argv)
{
    const BOOL con_panyo = argc == 3 && strcmp(argv[2], "/PANYO") == 0;
    if (argc < 2 || (argc == 3 && !con_panyo) || argc > 3) {
        std::fprintf(stderr, "uso: velk_prueba_obra_trabex OBRA [/PANYO]\n");
        return 2;
    }
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    const BOOL bien = prueba_trabex_escribe(argv[1], con_panyo);
    obra_libera(&vdefObra);
    return bien ? 0 : 1;
}
