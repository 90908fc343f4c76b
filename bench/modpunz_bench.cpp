// Changes of slab reinforcement at size.  A run change of punching bars in
// a slab of 500 items of 12 bars each, the item nearest the click found
// among all of them and rewritten in place (aim: under 20 ms); then the
// laps of one lap polyline centred over every mesh of a 40-panel floor,
// each mesh file of 40 alignments of bottom bars with three laps each and
// as many top bars, read, moved and written back (aim: under 200 ms).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "banco_planta.h"
#include "banco_unidad.h"
#include "confgce.h"
#include "fal.h"
#include "fpunz.h"
#include "lineas.h"
#include "malsolap.h"
#include "modarml.h"
#include "modpunz.h"
#include "obra.h"
#include "planta.h"
#include "prueba_pantalla_planta.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int ITEMS = 500, BARRAS = 12, MALLAS = 40, ALINEACIONES = 40;

// The slab's punching file: item i a row of bars at y = 0.5 i.
void fichero_punzonamiento(void)
{
    int n = 1, g = 0;
    if (!fpunz_abre_fichero(vdefObra.nombre, &n, 'E') || !fpunz_selecciona_losa(1, 'E', &g)) std::abort();
    for (int i = 0; i < ITEMS; i++) {
        fpunz_nuevo_grupo(i + 1);
        for (int b = 0; b < BARRAS; b++) fpunz_anyade_elemento(i + 1, b == 5 ? 254 : 2, 0.1 * b, 0.5 * i);
    }
    fpunz_cierra_fichero();
}

// Mesh m: ALINEACIONES alignments along x, four bars each with 0.5 m laps.
void fichero_malla(int m)
{
    int nl = 1, nh = ALINEACIONES, nv = 0;
    if (!fal_abre_fichero(vdefObra.nombre, m, 'E', &nl, &nh, &nv, nullptr)) std::abort();
    for (int a = 0; a < ALINEACIONES; a++)
        for (char cara : {'I', 'S'})
            for (int b = 0; b < 4; b++) {
                const double x0 = b * 5.5, y = 0.2 * a;
                fal_anyade_barra(a, 'H', cara, 0, 150, 0, 0, x0, y, x0 + 6.0, y, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0, -1,
                                -1, 0, 0, 1);
            }
    fal_cierra_fichero();
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);   // the changes draw on a screen without window
    confgce_crea(1);
    if (vdefObra.nombre != NULL) cad_libera(vdefObra.nombre);
    vdefObra.nombre = cad_duplica("/OBRAS/BANCO.Q8A");
    vdir_crea_directorios_de_fichero("/OBRAS/BANCO.RES/X");
    vdir_crea_directorios_de_fichero("/OBRAS/BANCO.TMP/X");

    fichero_punzonamiento();
    mp_pon_opcion(MP_CAMBIA_TRAMO, 3, 10);
    int n = 0;
    fpunz_abre_fichero(vdefObra.nombre, &n, 'L');
    const punto_t clic = {0.31, 0.5 * (ITEMS - 1)};   // the last item: every item searched
    auto a = reloj::now();
    const BOOL bien = mp_cambia_elemento(3, FALSO, FALSO, 1, &clic, FALSO);
    const double tPunz = ms(a, reloj::now());
    fpunz_cierra_fichero();
    std::printf("punching run change, %d items of %d bars: %.2f ms (aim 20 ms)%s\n", ITEMS, BARRAS, tPunz,
                bien ? "" : ", NOT CHANGED");

    for (int m = 1; m <= MALLAS; m++) fichero_malla(m);
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    const punto_t puntos[2] = {{5.8, -1.0}, {5.8, 0.2 * ALINEACIONES + 1}};
    linea_neg_t *linea = lneg_crea(2, puntos);
    int movidas = 0;
    a = reloj::now();
    for (int m = 1; m <= MALLAS; m++) movidas += mal_centra_solapes_malla(m, 1.0, 0.0, linea, nullptr, pl) ? 1 : 0;
    const double tSolapes = ms(a, reloj::now());
    std::printf("laps of one polyline over %d meshes of %d alignments: %.1f ms (aim 200 ms), %d meshes changed\n",
                MALLAS, ALINEACIONES, tSolapes, movidas);
    lneg_libera_linea(linea);
    mal_borra_copias(pl);
    pl_borra(pl);
    confgce_libera();
    pantalla_planta_cierra(&pantalla);
    return 0;
}
