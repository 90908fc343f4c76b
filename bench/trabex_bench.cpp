// TRABEX on the road a user takes.  First the program itself, headless, on
// the example job of the build's drive: started on its repeated group with
// the recorded session that leaves at once, from the start of the process
// to its end (aim: to the floor mode under 1 s).  Then a large job through
// the floor program's shell: 50 groups, 500 column lines through all of
// them, each floor with 2,000 beams and 1,000 panels; the job opened and its
// first group made current, which reads every group of the job as the shell
// holds them all (aim under 3 s), and that group saved (aim under 300 ms).  The redraw of a floor, whole and zoomed, is timed by
// planta_pantalla_bench; entering a beam by entrada_vigas_bench.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apoyo.h"
#include "banco_obra.h"
#include "banco_planta.h"
#include "banco_shell.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "datosobr.h"
#include "fichplan.h"
#include "fin.h"
#include "fobra.h"
#include "leeplant.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "ope.h"
#include "opciones.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "plat_proceso.h"
#include "progvar.h"
#include "textuni.h"
#include "trozovig.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int GRUPOS = 50, PILARES = 500, VIGAS = 1000, PANYOS = 1000;
const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\GRANDE.Q8E";

// The program on the example job, VECES runs: the slowest and the best.
bool programa(const BancoUnidad &unidad, int veces, double *mejor, double *peor)
{
    *mejor = 1e30, *peor = 0;
    for (int k = 0; k < veces; k++) {
        std::ofstream(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), std::ios::binary) << "RS\\SESIONES\\DATOS\\SALIDA.log";
        const char *args[] = {"EJEMPLO", "/G:2", nullptr};
        const auto a = reloj::now();
        const int r = plat_proceso_ejecuta(TRABEX_PROGRAMA, args);
        const double t = ms(a, reloj::now());
        if (r != 0) {
            printf("  TRABEX ended with code %d\n", r);
            return false;
        }
        *mejor = std::min(*mejor, t), *peor = std::max(*peor, t);
    }
    return true;
}

// The floor of group g: VIGAS beams of two pieces between the group's
// columns, and a strip of PANYOS square panels, each between the single
// pieces of two more beams (PANYOS + 1 of them) on shared beam supports,
// one-way panels, solid slabs and openings in turn.
planta_uni_t *construye_planta(uint16_t g)
{
    planta_uni_t *pl = banco_planta_de_grupo(g, VIGAS, 0);
    if (g == 0) return pl;
    std::vector<apoyo_t *> apoyos;
    for (int k = 0; k <= PANYOS + 1; k++) apoyos.push_back(ap_crea(APO_VIGA, p_crea(k, 100.0), NULL));
    std::vector<trozo_viga_t *> trozos = banco_vigas_entre_apoyos(pl, apoyos);
    for (int j = 0; j < PANYOS; j++) {
        static const int32_t tipos[4] = {PANYO_UNIDIR, PANYO_UNIDIR, PANYO_LOSA, PANYO_HUECO};
        const int32_t tipo = tipos[j % 4];
        const BOOL hueco = tipo == PANYO_HUECO;
        lista_t *l = l_crear();
        l_insertar_cola(trozos[(size_t)j], l);
        l_insertar_cola(trozos[(size_t)j + 1], l);
        panyo_t *pa = pa_crea(tipo, tipo == PANYO_UNIDIR ? 0.70 : hueco ? 0.0 : 0.01, 0.12, 0.30,
                              hueco ? NULL : p_crea(j + 0.5, 100.5), 0.0, l, tipo == PANYO_UNIDIR ? "T30" : "", 0, 0, pl);
        l_destruir(l);
        trozos[(size_t)j]->panyo2 = pa, trozos[(size_t)j]->lados[1] = LADO_TRV_DER;
        trozos[(size_t)j + 1]->panyo1 = pa, trozos[(size_t)j + 1]->lados[0] = LADO_TRV_IZQ;
        lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        recs[0] = l_crear();
        for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}, {1.0, 0.0}})
            l_insertar_cola(p_crea(j + x, 100.0 + y), recs[0]);
        pa_asigna_recs(recs, 1, pa, FALSO);
        l_insertar_cola(pa, pl->panyos);
    }
    return pl;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    // the whole drive the build made: the example job, its session, catalogs,
    // resources, domes and materials
    std::error_code ec;
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C", unidad.raiz / "C",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    std::filesystem::current_path(unidad.raiz);   // a working folder of the drive's own, as a user's

    // 1. The program on the example job.
    double mejor = 0, peor = 0;
    const bool arranca = programa(unidad, 5, &mejor, &peor);

    // 2. The large job, written through the job's and the floor's writers
    //    (not timed), then opened by the shell.
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    msg_selecciona_catalogo(UNI_RECURSOS_UNIDIR, 1);
    progEje = PUNIDIR;
    tu_carga(TU_NOMBRE_UNI, 0);
    banco_obra_de_grupos(&vdefObra, GRUPOS, OBRA, "Banco de TRABEX");
    banco_obra_pilares(&vdefObra, PILARES, GRUPOS);
    obra_graba(&vdefObra);
    for (uint16_t g = 0; g <= GRUPOS; g++) {
        planta_uni_t *pl = construye_planta(g);
        fpl_graba_planta(g, pl);
        pl_borra(pl);
    }
    obra_libera(&vdefObra);
    // the one-way floor type of the panels, as the example job has it
    std::filesystem::copy_file(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT/T30.TFO"),
                               unidad.en("usr/VELK/Q8W/DATOS/GRANDE.DAT/T30.TFO"),
                               std::filesystem::copy_options::overwrite_existing, ec);

    uni_registra_funciones_planta();
    auto a = reloj::now();
    banco_shell_abre_obra("GRANDE");
    const double abreObra = ms(a, reloj::now());
    planta_uni_t *pl = mainobra != NULL ? ope_activa_grupo(1, 0, FALSO) : NULL;
    const double abre = ms(a, reloj::now());
    bool bien = pl != NULL && l_longitud(pl_vigas(pl)) == VIGAS + PANYOS + 1 && l_longitud(pl_panyos(pl)) == PANYOS &&
                l_longitud(pl_pilares(pl)) == PILARES;
    double graba = 0;
    if (bien) {
        pl_asigna_hayCambios(pl, 1);
        a = reloj::now();
        // Saved without the floor check, which these generated floors do not pass.
        bien = ope_graba_planta(pl, CIERTO, FALSO) == 1;
        graba = ms(a, reloj::now());
    }

    printf("TRABEX on the example job, started on group 2 and left (5 runs)\n");
    if (arranca) printf("  start to the end   best %7.1f ms, slowest %7.1f ms  (aim: to the floor mode, 1,000 ms)\n", mejor, peor);
    printf("job of %d groups, %d column lines; each floor %d beams, %d panels\n", GRUPOS, PILARES, VIGAS + PANYOS + 1,
           PANYOS);
    printf("  opened, first group current  %7.1f ms  (aim 3,000 ms; the job alone %.1f ms)\n", abre, abreObra);
    printf("  that group saved             %7.1f ms  (aim 300 ms)\n", graba);
    printf("  the job %s\n", bien ? "opened and saved" : "WRONG");

    banco_shell_termina();
    return bien && arranca ? 0 : 1;
}
