// prueba_obra_trabex.cpp - writes the floor program's test job into the
// suite's drive, for the program tests of TRABEX.
//
//     velk_prueba_obra_trabex JOB [/PANYO] [/CARGAS]
//
// JOB is the main job file as the suite names it (a drive path such as
// \OBRAS\PRUEBA.Q8A); the drive is the one VELK_RAIZ names; its folder is
// made when missing.  The tool links what trabex links, so that the job is
// written in the forms the program reads.  /PANYO writes the variant with
// a panel, /CARGAS the one with loads in two hypotheses (prueba_trabex.h).
// Exit code 0 when every file was written, 1 otherwise, 2 for a wrong
// command line, 4 (after the report naming it) when the job needs a part
// the program does not have yet.
#include <cstdio>
#include <cstring>

#include "obra.h"
#include "progvar.h"
#include "prueba_trabex.h"
#include "velkconf.h"

int main(int argc, char **argv)
{
    BOOL con_panyo = FALSO, con_cargas = FALSO, bien_dicho = argc >= 2;
    for (int i = 2; i < argc; i++) {
        if (strcmp(argv[i], "/PANYO") == 0 && !con_panyo) con_panyo = CIERTO;
        else if (strcmp(argv[i], "/CARGAS") == 0 && !con_cargas) con_cargas = CIERTO;
        else bien_dicho = FALSO;
    }
    if (!bien_dicho) {
        std::fprintf(stderr, "uso: velk_prueba_obra_trabex OBRA [/PANYO] [/CARGAS]\n");
        return 2;
    }
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    prueba_trabex_con_cargas(con_cargas);
    const BOOL bien = prueba_trabex_escribe(argv[1], con_panyo);
    obra_libera(&vdefObra);
    return bien ? 0 : 1;
}
