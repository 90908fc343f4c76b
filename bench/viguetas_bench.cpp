// The joists of a large floor, at size: 3,600 one-way panels of 6 x 6 m on
// a 60 x 60 grid, joists every 0.20 m (about 100,000 joists).  Times every
// panel's joists (aim: under 1 s), the rebuild of the four panels around
// one beam with their joist data kept (aim: under 5 ms) and the group's
// export file (aim: under 0.5 s); then the joists of single panels of
// growing depth, to show the generation grows no worse than n log n in the
// panel's rows.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "banco_panyos.h"
#include "banco_planta.h"
#include "banco_unidad.h"
#include "fus.h"
#include "panyo.h"
#include "parehpa.h"
#include "planta.h"
#include "pvt.h"
#include "recintos.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vigueta.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }


}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    vdefObra.nombre = cad_duplica("\\OBRAS\\BANCO.Q8E");
    vdefObra.titulo_1 = cad_duplica("Banco");
    char carpeta[VELK_MAX_PATH];
    vdir_ruta_sistema("\\OBRAS", carpeta, sizeof carpeta);
    std::filesystem::create_directories(carpeta);

    const int LADO = 60;
    const double PASO = 6.0;
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    std::vector<panyo_t *> panyos;
    for (int j = 0; j < LADO; j++)
        for (int i = 0; i < LADO; i++) panyos.push_back(banco_panyo_unidir(pl, i * PASO, j * PASO, PASO, PASO));

    auto a = reloj::now();
    long viguetas = 0;
    for (panyo_t *pa : panyos) {
        pa_borra_viguetas(pa);
        pvt_obten_viguetas(pa, pl);
        viguetas += l_longitud(pa_viguetas(pa));
    }
    const double tTodas = ms(a, reloj::now());

    // The four panels around the middle of the grid, as after a beam moved.
    const int m = LADO / 2;
    lista_t *cuatro = l_crear();
    for (int k : {(m - 1) * LADO + m - 1, (m - 1) * LADO + m, m * LADO + m - 1, m * LADO + m}) {
        vt_asigna_momento(7, (vigueta_t *)l_cabeza(pa_viguetas(panyos[(size_t)k])));
        l_insertar_cola(panyos[(size_t)k], cuatro);
    }
    a = reloj::now();
    parehpa_rehacer_panyos(cuatro, pl, 1, 0);
    const double tCuatro = ms(a, reloj::now());
    const bool guardados = vt_momento((vigueta_t *)l_cabeza(pa_viguetas((panyo_t *)l_cabeza(cuatro)))) == 7;
    l_destruir(cuatro);

    a = reloj::now();
    const BOOL exportado = fus_graba_grupo(1, pl);
    const double tFus = ms(a, reloj::now());

    printf("floor: %d one-way panels, %ld joists\n", (int)panyos.size(), viguetas);
    printf("  every panel's joists              %8.2f ms  (aim 1000 ms)\n", tTodas);
    printf("  four panels rebuilt               %8.3f ms  (aim 5 ms)%s\n", tCuatro,
           guardados ? "" : "  JOIST DATA LOST");
    printf("  export file                       %8.2f ms  (aim 500 ms)%s\n", tFus, exportado ? "" : "  NOT WRITTEN");

    // Growth: one panel 6 m wide, n rows deep; time per row.
    printf("  one panel of n rows:              n      ms     us/row\n");
    for (int filas : {1000, 4000, 16000, 64000}) {
        planta_uni_t *p1 = pl_crea(NULL, NULL, NULL, "UNO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
        panyo_t *pa = banco_panyo_unidir(p1, 0, 0, 6.0, filas * 0.20 - 0.1);
        auto b = reloj::now();
        pa_borra_viguetas(pa);
        pvt_obten_viguetas(pa, p1);
        const double t = ms(b, reloj::now());
        printf("                                 %6d %8.2f %8.3f\n", filas, t, 1000.0 * t / filas);
        pl_borra(p1);
    }
    pl_borra(pl);
    return guardados && exportado ? 0 : 1;
}
