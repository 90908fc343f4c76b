// Slab reinforcement at size: the base reinforcement table of a floor of
// 40 solid slabs (an 8 x 5 grid of 5 m bays between beams, five meshes of
// eight slabs, four base layers a slab in four different values; aim:
// under 50 ms), and the regeneration of 30 floor reinforcements laid over
// those bays, the floor's borders built with it (aim: under 300 ms).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "apoyo.h"
#include "banco_planta.h"
#include "banco_losas.h"
#include "banco_rejilla.h"
#include "banco_unidad.h"
#include "bidir.h"
#include "bigpilar.h"
#include "bpl.h"
#include "confgce.h"
#include "dibarbas.h"
#include "encuentr.h"
#include "fal.h"
#include "fila.h"
#include "montaje.h"
#include "obrapath.h"
#include "panyo.h"
#include "planta.h"
#include "poligon.h"
#include "progvar.h"
#include "prueba_floorprog.h"
#include "prueba_pantalla_planta.h"
#include "raf.h"
#include "trozovig.h"
#include "textuni.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "viga.h"
#include "vigageo.h"
#include "cadena.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

bigpilar_t *pilar(planta_uni_t *pl, double x, double y) { return banco_rejilla::pilar_cuadrado(pl, x, y); }

// A beam of one piece between two columns.
trozo_viga_t *viga(planta_uni_t *pl, bigpilar_t *a, bigpilar_t *b) { return banco_rejilla::viga_entre(pl, a, b); }

// nx x ny bays of 5 m, each a solid slab 0.25 deep between four beams.
planta_uni_t *planta_de_losas(int nx, int ny, std::vector<panyo_t *> &losas)
{
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    std::vector<bigpilar_t *> c;
    // Columns are stored row by row with x running fastest, and P relies on that order: with 8 x 5
    // bays, column (2, 1) sits at 1 * 9 + 2 = 11.
    for (int j = 0; j <= ny; j++)
        for (int i = 0; i <= nx; i++) c.push_back(pilar(pl, 5.0 * i, 5.0 * j));
    auto P = [&](int i, int j) { return c[(size_t)(j * (nx + 1) + i)]; };
    // Beams along x and along y are both indexed by their starting column, so a single stride of
    // nx + 1 serves every lookup. Slots where no beam starts stay null: at 8 x 5, x fills 48 of
    // its 54 slots and y fills 45.
    std::vector<trozo_viga_t *> x((size_t)((nx + 1) * (ny + 1))), y(x.size());
    for (int j = 0; j <= ny; j++)
        for (int i = 0; i < nx; i++) x[(size_t)(j * (nx + 1) + i)] = viga(pl, P(i, j), P(i + 1, j));
    for (int i = 0; i <= nx; i++)
        for (int j = 0; j < ny; j++) y[(size_t)(j * (nx + 1) + i)] = viga(pl, P(i, j), P(i, j + 1));
    // The encounters wait until both sets of beams exist, because each beam end is worked out
    // against the floor's whole beam list.
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)}) enc_calcula_encuentro(ap, NULL, 2, pl->vigas, 1, pl);
    }
    for (int j = 0; j < ny; j++)
        for (int i = 0; i < nx; i++) {
            // k follows the column stride, not the slab's place in losas: the last bay (7, 4) has
            // k = 43, while its slab is losas[39].
            const size_t k = (size_t)(j * (nx + 1) + i);
            // The four beams go round the bay counter-clockwise from the bottom one. Beams run
            // towards +x or +y, so the bay lies to the left of its bottom and right beams and to
            // the right of its top and left ones.
            std::vector<std::pair<trozo_viga_t *, int32_t>> lados = {{x[k], LADO_TRV_IZQ},
                                                                     {y[k + 1], LADO_TRV_IZQ},
                                                                     {x[k + (size_t)(nx + 1)], LADO_TRV_DER},
                                                                     {y[k], LADO_TRV_DER}};
            panyo_t *pa = banco_rejilla::panyo_entre(pl, PANYO_LOSA, 0.25, lados);
            pa->datos_tipo_panyo = pa_crea_arm_base();
            armbasbi_inicia((arm_base_t *)pa->datos_tipo_panyo);
            losas.push_back(pa);
        }
    for (panyo_t *pa : losas) pa_rehace_recs(pa, pl);
    return pl;
}

// Mesh m (1 to 5) holds slabs 8(m-1) .. 8m-1, four values in turn.
void escribe_mallas(const std::vector<panyo_t *> &losas)
{
    // Integer division groups the slabs in creation order: indices 0 to 7 go to mesh 1 and 32 to
    // 39 to mesh 5. The loop below writes exactly five meshes of eight, so losas must hold 40
    // slabs.
    for (size_t i = 0; i < losas.size(); i++) pa_asigna_lo_malla((int)(i / 8 + 1), losas[i]);
    for (int m = 1; m <= 5; m++) {
        char nombre[16];
        snprintf(nombre, sizeof nombre, "MA%03d.ALO", m);
        char *r = opath_ruta_fichero(vdefObra.nombre, "RES", nombre, FALSO);
        vdir_crea_directorios_de_fichero(r);
        int nl = 8, nh = 0, nv = 0;
        // The fal calls take no file handle, so one mesh file is open at a time and each is closed
        // before the next. The path serves both openings and is freed only after the second.
        fal_abre_ruta(r, 'E', &nl, &nh, &nv, NULL);
        fal_cierra_fichero();
        fal_abre_ruta(r, 'L', &nl, &nh, &nv, NULL);
        free(r);
        for (int l = 1; l <= 8; l++) {
            // Slabs 1 to 4 get v = 2, 3, 4, 1, hence c1 = 200, 250, 300, 150, and slabs 5 to 8
            // repeat them. Only the 'S' layers vary; the 'I' layers are the same in every slab.
            const int v = (l % 4) + 1;
            int d1 = 1, c1 = 100 + 50 * v, d2 = 2, c2 = 150, c3 = 200;
            fal_armadura_base('E', 'H', 'S', l, &d1, &c1, 'L');
            fal_armadura_base('E', 'V', 'S', l, &d1, &c1, 'L');
            fal_armadura_base('E', 'H', 'I', l, &d2, &c2, 'L');
            fal_armadura_base('E', 'V', 'I', l, &d2, &c3, 'L');
        }
        fal_cierra_fichero();
    }
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    // The job name must be set before escribe_mallas, which builds the mesh file paths from it.
    vdefObra.nombre = cad_duplica("/OBRAS/BANCO.Q8A");
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    confgce_crea(1);
    progEje = PUNIDIR;
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    tu_carga(TU_NOMBRE_UNI, 0);   // the floor texts of the layer texts

    std::vector<panyo_t *> losas;
    planta_uni_t *pl = planta_de_losas(8, 5, losas);
    escribe_mallas(losas);
    char **lineas = NULL;
    int32_t n = 0;
    const int veces = 20;
    auto a = reloj::now();
    // Each pass releases its lines and clears the pointer and count, so every table starts from
    // nothing; the mean printed therefore includes that release.
    for (int k = 0; k < veces; k++) {
        dab_tabla_armado_base(pl, CIERTO, CIERTO, CIERTO, CIERTO, &lineas, &n);
        cad_libera_lineas(n, lineas);
        lineas = NULL;
        n = 0;
    }
    std::printf("base reinforcement table, 40 solid slabs in 5 meshes: %.2f ms (aim 50 ms)\n", ms(a, reloj::now()) / veces);
    // One more table, outside the timing, because the loop leaves n at zero.
    dab_tabla_armado_base(pl, CIERTO, CIERTO, CIERTO, CIERTO, &lineas, &n);
    std::printf("  %d lines\n", (int)n);
    cad_libera_lineas(n, lineas);

    // 30 bands, one in each of the first 30 bays, across x at 20 cm
    array_t *bordes = bpl_bordes_planta(pl, 0);
    datos_ref_barras_t d = {ARM_SUPERIOR, 0, 1, 2, 20, 10};
    int hechas = 0;
    // Slabs are numbered along x first, so these are three full rows of eight and six bays of the
    // fourth.
    for (int i = 0; i < 30; i++) {
        punto_t min, max;
        pa_caja(losas[(size_t)i], &min, &max);
        const punto_t org{min.x + 0.5, min.y + 1.0}, ext{max.x - 0.5, min.y + 1.0}, lim{min.x + 1.0, min.y + 2.2};
        refuerzo_arm_forjado_t *raf = raf_crea_barras(&org, &ext, &lim, &d, bordes, pl, "BANCO");
        // A band that could not be created is skipped, and the printed count covers only those
        // added to the floor.
        if (raf != NULL) {
            pl_anyade_refuerzoArmForjado(raf, pl);
            hechas++;
        }
    }
    bpl_libera_bordes(bordes);
    // The borders used to create the bands are already released; a new set is built, used and
    // freed inside the timed stretch.
    a = reloj::now();
    array_t *b = bpl_bordes_planta(pl, 0);
    const BOOL bien = raf_rehacer_refuerzos(b, pl);
    bpl_libera_bordes(b);
    std::printf("regenerating %d floor reinforcements, borders built: %.2f ms (aim 300 ms)%s\n", hechas,
                ms(a, reloj::now()), bien ? "" : " (some not laid)");
    pl_borra(pl);
    confgce_libera();
    pantalla_planta_cierra(&pantalla);
    return 0;
}
