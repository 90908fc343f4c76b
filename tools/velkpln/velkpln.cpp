// velkpln.cpp - reads a job's floor-group files back with the floor model's
// own reader and prints what each group holds, then runs the check the
// floor program makes before it saves a group.
//
//     velkpln JOB
//
// JOB is the job's name in the suite's jobs folder (EJEMPLO for the example
// job \USR\VELK\Q8W\DATOS\EJEMPLO.Q8E), on the drive VELK_RAIZ names.  The
// job is opened as the floor program opens it (which writes its DATOS.OBR,
// and an empty floor for a group without a file, when they are missing),
// and each group is read as the program's group choice reads it: the
// floor's shear walls made again from the job's (a plain read would turn
// their stored beams into plain beams).  The first line counts the job's
// shear walls, then one line a group:
//
//   grupo 2: 12 pilares, 7 vigas, 17 tramos, 1 pantallas, 6 panyos (4
//   unidireccionales, 1 losas, 0 reticulares, 0 abacos, 1 huecos, 0
//   alveoplacas), 0 viguetas, cargas 1 puntuales, 1 lineales, 1
//   superficiales, comprobada
//
// (the columns count the shear walls' parts, the beams their beams)
// (on one line; the joists are those of the one-way panels; "comprobada" or "con errores" is the check's answer, after
// the check's messages: it runs as in a test run, its boxes logged in the
// test log MENSAJES.LST and printed from there, since no screen is opened).
// Exit code 0 when every group was read and passed its check, 1 when one
// could not be read or failed it, 2 for a wrong command line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "compplan.h"
#include "confgce.h"
#include "datosobr.h"
#include "fichplan.h"
#include "fobra.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "progvar.h"
#include "textuni.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "viga.h"

// The check's messages: the boxes of a test run, which go to the test
// log, printed from there (no screen is opened).
static long tamanyo_registro(void)
{
    FILE *f = lc_fopen_si_existe(MSG_FICHERO_LOG_TEST, "rb");
    if (f == NULL) return 0;
    lc_fseek(f, 0, SEEK_END);
    const long n = lc_ftell(f);
    lc_fclose(f);
    return n;
}

static void muestra_registro(long desde)
{
    FILE *f = lc_fopen_si_existe(MSG_FICHERO_LOG_TEST, "rb");
    if (f == NULL) return;
    lc_fseek(f, (int32_t)desde, SEEK_SET);
    char b[512];
    size_t k;
    while ((k = fread(b, 1, sizeof b, f)) > 0) {
        std::string t(b, k);
        for (char &c : t)
            if (c == '\r') c = ' ';
        std::fputs(t.c_str(), stdout);
    }
    lc_fclose(f);
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: velkpln OBRA\n");
        return 2;
    }
    char nombre[16];
    if (std::snprintf(nombre, sizeof nombre, "%s", argv[1]) >= (int)sizeof nombre) {
        std::fprintf(stderr, "velkpln: nombre de obra demasiado largo: %s\n", argv[1]);
        return 2;
    }
    setenv(CONF_VELKTEST, "1", 1);   // the check's boxes to the test log, answered
    conf_lee_internacional(NULL);
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, (int16_t)(Internacional.idioma > 0 ? Internacional.idioma : 1));
    obra_crea(&vdefObra, CIERTO, CIERTO);
    obra_uni_t *ob = vdef_abre_obra(nombre, NULL, NULL, NULL);   // a job that cannot be read ends here
    // The floor program's floor-loading services, mode and current beam,
    // which make the floors' shear walls.
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    confgce_crea(Internacional.norma);
    std::printf("obra %s: %u grupos, %u plantas, %u pilares, %u pantallas\n", nombre, (unsigned)vdefObra.numGrupos,
                (unsigned)vdefObra.numPlantas, (unsigned)vdefObra.numPilares, (unsigned)obra_num_pantallas(&vdefObra));
    int codigo = 0;
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        planta_uni_t *pl = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
        if (pl == NULL) {
            std::printf("grupo %u: no se puede leer\n", (unsigned)g);
            codigo = 1;
            continue;
        }
        unsigned tramos = 0, tipos[8] = {0}, viguetas = 0;
        for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl)))
            tramos += ((viga_t *)l_dato(n))->num_trozos_viga;
        for (nodo_lista_t *n = l_primero(pl_panyos(pl)); n != NULL; n = l_siguiente(n, pl_panyos(pl))) {
            const int32_t t = pa_tipo_panyo((panyo_t *)l_dato(n));
            if (t == PANYO_UNIDIR) viguetas += (unsigned)l_longitud(pa_viguetas((panyo_t *)l_dato(n)));
            if (t >= 0 && t < 8) tipos[t]++;
        }
        const long antes = tamanyo_registro();
        const BOOL bien = fpl_comprueba_planta(pl, FALSO, FALSO, NULL, NULL, FALSO);
        std::printf("grupo %u: %d pilares, %d vigas, %u tramos, %d pantallas, %d panyos (%u unidireccionales, %u losas, "
                    "%u reticulares, %u abacos, %u huecos, %u alveoplacas), %u viguetas, cargas %d puntuales, %d lineales, "
                    "%d superficiales, %s\n",
                    (unsigned)g, l_longitud(pl_pilares(pl)), l_longitud(pl_vigas(pl)), tramos,
                    l_longitud(pl_pantallas(pl)), l_longitud(pl_panyos(pl)),
                    tipos[PANYO_UNIDIR], tipos[PANYO_LOSA] + tipos[PANYO_LOSA_CIMENTACION], tipos[PANYO_RETICULAR],
                    tipos[PANYO_ABACO], tipos[PANYO_HUECO], tipos[PANYO_ALVEOPLACA], viguetas, l_longitud(pl_cargasp(pl)),
                    l_longitud(pl_cargasl(pl)), l_longitud(pl_cargass(pl)), bien ? "comprobada" : "con errores");
        muestra_registro(antes);
        if (!bien) codigo = 1;
        pl_borra(pl);
    }
    if (ob != NULL) obu_libera(ob);
    obra_libera(&vdefObra);
    confgce_libera();
    return codigo;
}
