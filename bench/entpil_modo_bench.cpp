// TRABEX passing between the floor mode and the column-entry mode on a large
// job, timed from outside the program run headless in a test run (the
// screen-less driver: the program's own drawing through the headless
// window system, its boxes written to the messages file):
// a job of 50 groups, 500 column lines through all of them, each floor with
// its column records.  Three recorded sessions on group 1, each the best of five
// runs: the program left at once; the mode entered and left; the mode
// entered, its plan redrawn 20 times (the points shown and hidden, which
// redraws the drawing zone) and left.  The differences give entering and
// leaving the mode together (aim: under 1 s each way) and one plan redraw
// (aim under 100 ms).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bigpilar.h"
#include "listas.h"
#include "obragrup.h"
#include "datsismo.h"
#include "montaje.h"
#include "obrapil.h"
#include "banco_unidad.h"
#include "fichplan.h"
#include "fobra.h"
#include "obra.h"
#include "planta.h"
#include "plat_proceso.h"
#include "progvar.h"
#include "textuni.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int GRUPOS = 50, PILARES = 500, REDIBUJOS = 20;
const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\GRANDE.Q8E";

// Records of a session: the pointer on the menu column showing menu m (the
// next menu record picks a row of it), away from the menus, and the window
// closed with the exit question accepted.
std::string en_menu(int m) { return "V\t1\t0\t0\t0.0\t0.0\t0.0\t0.0\t3\t" + std::to_string(m) + "\t\n"; }
std::string menu(int fila, int texto) { return "M\t" + std::to_string(fila) + "\t" + std::to_string(texto) + "\t\n"; }
std::string cierra()
{
    return "V\t1\t0\t0\t0.0\t0.0\t0.0\t0.0\t9\t1\t\nC\tC\t\nt\t-1\t1\t1\t513\t1\t65537\t2\t2\t\nt\t-1\t1\t1\t514\t0\t65537\t2\t2\t\n";
}

// The program on the large job with the session, VECES runs: the best, or
// a negative time when a run did not end with code 0.
double corre(const BancoUnidad &unidad, const std::string &registros, int veces)
{
    std::ofstream(unidad.en("SESIONES/DATOS/BANCO.log"), std::ios::binary) << "[0000000000]" << registros << "F\n";
    double mejor = 1e30;
    for (int k = 0; k < veces; k++) {
        std::ofstream(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), std::ios::binary) << "RS\\SESIONES\\DATOS\\BANCO.log";
        const char *args[] = {"GRANDE", "/G:1", nullptr};
        const auto a = reloj::now();
        const int r = plat_proceso_ejecuta(TRABEX_PROGRAMA, args);
        const double t = ms(a, reloj::now());
        if (r != 0) {
            printf("  TRABEX ended with code %d\n", r);
            std::ifstream m(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"), std::ios::binary);
            if (m) printf("%s\n", std::string(std::istreambuf_iterator<char>(m), {}).c_str());
            std::ifstream e(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"), std::ios::binary);
            if (e) printf("%s\n", std::string(std::istreambuf_iterator<char>(e), {}).c_str());
            return -1;
        }
        mejor = std::min(mejor, t);
    }
    return mejor;
}

// The job of GRUPOS groups of one floor and n column lines on a 5 m grid
// through all of them, made as the program makes a job (seismic records
// per floor and group, the job's default column) and held by vdefObra.
void construye(int n)
{
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA);
    vdefObra.titulo_1 = cad_duplica("Banco del modo de pilares");
    for (int g = 0; g < GRUPOS; g++) {
        planta_t p{};
        p.altura = 3.0;
        p.horm_pilares_y_pantallas = vdefObra.horm_pilares_y_pantallas;
        p.horm_adicional = vdefObra.horm_adicional;
        p.coefPilaresHorm[0] = p.coefPilaresHorm[1] = 1.0;
        p.anchoVientoX = p.anchoVientoY = -1.0;
        p.sismo = datsismo_crea_planta(vdefObra.sismo);
        obra_inserta_planta(&vdefObra, vdefObra.numPlantas, &p);
        datsismo_libera_planta(&p.sismo);
        grupo_t gr{};
        gr.numPlantas = 1;
        gr.sismo = datsismo_crea_grupo(vdefObra.sismo);
        obra_inserta_grupo(&vdefObra, vdefObra.numGrupos, &gr);
        datsismo_libera_grupo(&gr.sismo);
    }
    for (int i = 0; i < n; i++) {
        const uint16_t punto = mon_punto_absoluto(vdefObra.puntos, (i % 20) * 5.0, (i / 20) * 5.0);
        pilar_t c;
        obra_pilar_defecto(&vdefObra, &c);
        cad_libera(c.ref);
        c.ref = cad_formato("P%d", i + 1);
        mon_pon_pilar(&vdefObra, &c, punto);
        obra_libera_pilar(&c, NULL);
    }
}

// The floor of group g: the records of its columns, nothing else.
planta_uni_t *planta(uint16_t g)
{
    planta_uni_t *pl = pl_crea_vacia(g, l_crear(), &vdefObra);
    const uint16_t nivel = g == 0 ? 0 : obra_primera_planta_grupo(&vdefObra, g);
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) l_insertar_cola(bp_crea(NULL, (uint16_t)(i + 1), (int16_t)nivel), pl->pilares);
    return pl;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    // a test run: its boxes go to the messages file, none waits on a screen
    setenv("VELKTEST", "1", 1);
    std::error_code ec;
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C", unidad.raiz / "C",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    std::filesystem::create_directories(unidad.en("SESIONES/DATOS"));
    std::filesystem::current_path(unidad.raiz);

    // The large job, written through the job's and the floor's writers.
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    msg_selecciona_catalogo(UNI_RECURSOS_UNIDIR, 1);
    progEje = PUNIDIR;
    tu_carga(TU_NOMBRE_UNI, 0);
    construye(PILARES);
    obra_graba(&vdefObra);
    for (uint16_t g = 0; g <= GRUPOS; g++) {
        planta_uni_t *pl = planta(g);
        fpl_graba_planta(g, pl);
        pl_borra(pl);
    }
    obra_libera(&vdefObra);

    const std::string entra = en_menu(0) + menu(3, 312), sale = en_menu(0) + menu(30, 745);
    std::string redibujos;
    for (int k = 0; k < REDIBUJOS; k++) redibujos += en_menu(0) + menu(20, 740);
    const double solo = corre(unidad, cierra(), 5);
    const double modo = corre(unidad, entra + sale + cierra(), 5);
    const double dibuja = corre(unidad, entra + redibujos + sale + cierra(), 5);

    printf("TRABEX headless on a job of %d groups, %d column lines (best of 5 runs)\n", GRUPOS, PILARES);
    const bool bien = solo > 0 && modo > 0 && dibuja > 0;
    if (bien) {
        printf("  started and left                       %8.1f ms\n", solo);
        printf("  column-entry mode entered and left     %8.1f ms  (aim: 1,000 ms each way)\n", modo - solo);
        printf("  one plan redraw of the mode            %8.1f ms  (aim 100 ms)\n", (dibuja - modo) / REDIBUJOS);
    }
    return bien ? 0 : 1;
}
