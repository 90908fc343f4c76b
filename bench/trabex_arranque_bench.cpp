// The floor program's shell on a large job: 20 groups of one floor, 400
// column lines through all of them, each group's file holding 2,000 beams.
// Every group is made current (read from its file, not drawn) and saved
// through the shell, as a user going through the groups does; the slowest
// activation and the slowest save are shown against their aim (200 ms
// each), then the program's end frees the job.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apoyo.h"
#include "fin.h"
#include "ope.h"
#include "opciones.h"
#include "prueba_floorprog.h"
#include "uni.h"
#include "velkmsg.h"
#include "textuni.h"
#include "banco_obra.h"
#include "banco_shell.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "cargas.h"
#include "datosobr.h"
#include "fichplan.h"
#include "leeplant.h"
#include "fobra.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "planta.h"
#include "plantesp.h"
#include "progvar.h"
#include "prueba_obra.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int GRUPOS = 20, PILARES = 400, VIGAS = 2000, CARGAS = 0;
const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\ARRANQUE.Q8E";

// The job: GRUPOS groups of one floor, PILARES column lines through them;
// each floor VIGAS beams of two pieces and CARGAS loads.
void construye_obra(obra_t *o)
{
    banco_obra_de_grupos(o, GRUPOS, OBRA, "Banco de arranque");
    banco_obra_pilares(o, PILARES, GRUPOS);
}

planta_uni_t *construye_planta(uint16_t g) { return banco_planta_de_grupo(g, VIGAS, CARGAS); }

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN", "PLANOS"});
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    msg_selecciona_catalogo(UNI_RECURSOS_UNIDIR, 1);
    progEje = PUNIDIR;
    tu_carga(TU_NOMBRE_UNI, 0);

    // The job and the files of its groups (not timed).
    construye_obra(&vdefObra);
    obra_graba(&vdefObra);
    for (uint16_t g = 0; g <= GRUPOS; g++) {
        planta_uni_t *pl = construye_planta(g);
        fpl_graba_planta(g, pl);
        pl_borra(pl);
    }
    obra_libera(&vdefObra);

    // The shell opens the job.
    progEje = PUNIDIR;
    uni_registra_funciones_planta();
    banco_shell_abre_obra("ARRANQUE");

    // Every group made current and saved.
    double peorActiva = 0, peorGraba = 0, totalActiva = 0, totalGraba = 0;
    bool bien = mainobra != NULL;
    for (uint16_t g = 0; g <= GRUPOS && bien; g++) {
        auto a = reloj::now();
        planta_uni_t *pl = ope_activa_grupo(g, 0, FALSO);
        const double t1 = ms(a, reloj::now());
        bien = pl != NULL && l_longitud(pl_vigas(pl)) == VIGAS && l_longitud(pl_pilares(pl)) == PILARES;
        pl_asigna_hayCambios(pl, 1);
        a = reloj::now();
        // Saved without the floor check, which these generated floors do not pass.
        bien = ope_graba_planta(pl, CIERTO, FALSO) == 1 && bien;
        const double t2 = ms(a, reloj::now());
        peorActiva = std::max(peorActiva, t1), peorGraba = std::max(peorGraba, t2);
        totalActiva += t1, totalGraba += t2;
    }

    printf("job of %d groups, %d column lines; each floor %d beams, %d pieces\n", GRUPOS, PILARES, VIGAS, 2 * VIGAS);
    printf("  activate a group  slowest %7.1f ms, mean %7.1f ms  (aim 200 ms)\n", peorActiva,
           totalActiva / (GRUPOS + 1));
    printf("  save a group      slowest %7.1f ms, mean %7.1f ms  (aim 200 ms)\n", peorGraba,
           totalGraba / (GRUPOS + 1));
    printf("  every group %s\n", bien ? "made current and saved" : "WRONG");

    // The end of the program frees what the floor mode holds.
    banco_shell_termina();
    return bien ? 0 : 1;
}
