// Equalization lines on the screen benchmarks' floor (a grid of columns and
// beams under one solid slab) with 1,000 lines added, on a headless 1024 x
// 768 screen, at two floor sizes: the pointer moves of a line's entry and of
// an end's move, each of which redraws only the rubber band and the line
// concerned (aim: under 1 ms an event, the same at both sizes), the redraw
// of every line shown, and the whole floor drawn by the plan without and
// with the lines shown.  Then the hand-over's writing of the meshes and
// predefined-reinforcement files over a job of 20 groups, each the screen
// floor's slab area in 100 solid slabs and 4 meshes with its 1,000 lines,
// every slab marked to be calculated and some to be reinforced: every mesh
// is written in full and every group, changed by the writing, is saved on
// the group switch (aim: both files under 2 s).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "banco_planta.h"
#include "banco_rejilla_pantalla.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "confgce.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "entestad.h"
#include "liglodlg.h"
#include "losacarm.h"
#include "velkdir.h"
#include "ligu.h"
#include "ligulos.h"
#include "ligulose.h"
#include "panyo.h"
#include "planta.h"
#include "obra.h"
#include "obragrup.h"
#include "ope.h"
#include "plantesp.h"
#include "prueba_floorprog_obra.h"
#include "uni.h"
#include "prueba_pantalla_planta.h"
#include "textuni.h"
#include "undoredo.h"
#include "unrece.h"
#include "velkmsg.h"

namespace {

constexpr int LINEAS = 1000, MOVIMIENTOS = 2000;

punto_t s_puntero = {0, 0};
int16_t zona() { return ENTE_ZONA_DIBUJO; }
void puntero(punto_t *p) { *p = s_puntero; }

struct medidas_t {
    int pilares = 0;
    double entrada = 0, extremo = 0;   // ms an event
    bool entrada_hecha = false, extremo_movido = false;   // the work the moves prepared was done
    banco_tiempos_t lineas, planta, planta_con_lineas;   // the floor drawn, without and with the lines shown
};

double por_evento(planta_uni_t *pl, double x0, double y0, double ancho)
{
    const auto a = std::chrono::steady_clock::now();
    for (int i = 0; i < MOVIMIENTOS; i++) {
        s_puntero = {x0 + ancho * (i % 97) / 97.0, y0 + ancho * (i % 89) / 89.0};
        ligulos_operacion('0', 27, pl);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count() / MOVIMIENTOS;
}

medidas_t mide(int lado)
{
    medidas_t m;
    planta_uni_t *pl = banco_planta_rejilla(&vdefObra, lado);
    m.pilares = l_longitud(pl->pilares);
    ope_GrupoActual = pl;
    const double L = (lado - 1) * BANCO_PASO_REJILLA;
    panyo_t *losa = pa_crea(PANYO_LOSA, 0., 0., 0.25, p_crea(L / 2, L / 2), 0.0, NULL, NULL, 0, 0, pl);
    lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
    recs[0] = l_crear();
    for (auto [x, y] : {std::pair<double, double>{0, 0}, {L, 0}, {L, L}, {0, L}}) l_insertar_cola(p_crea(x, y), recs[0]);
    pa_asigna_recs(recs, 1, losa, FALSO);
    l_insertar_cola(losa, pl->panyos);
    for (int i = 0; i < LINEAS; i++) {
        const double x = L * (i % 50 + 0.5) / 50, y = L * (i / 50 + 0.2) / 20;
        const punto_t a = {x, y}, b = {x, y + L / 25};
        linea_igualacion_t *l = ligu_crea(i % 4, &a, &b);
        ligu_asigna_long_org_m(0.3, l);
        ligu_asigna_long_ext_m(0.3, l);
        arr_AnyadirPuntero(pl_lineas_igualacion(pl), l);
    }
    punto_t o = {-2, -2}, e = {L + 2, L + 2};
    esc_CambiaVentanaPantalla(&o, &e);
    opc_lineas_igualacion_t *op = confgce_opciones_lineas_igualacion();
    m.lineas = banco_mide(5, [pl] { ligulos_dibuja_lineas(LIGLODLG_TODAS, 10, pl); });
    // The whole floor drawn by the plan, then with the lines of a state shown
    // through its drawing slots.
    dp_reinicia();
    ligulos_registra_capa();
    op->estado = 0;
    m.planta = banco_mide(5, [pl] { dp_dibuja_planta(NULL, pl, PANTALLA); });
    op->estado = 10;
    m.planta_con_lineas = banco_mide(5, [pl] { dp_dibuja_planta(NULL, pl, PANTALLA); });
    op->estado = 0;
    dp_registra_capas(NULL);

    // Entry: the first point, then the rubber band follows the pointer.
    op->estado = 1;
    s_puntero = {L / 3, L / 3};
    ligulos_operacion('1', 27, pl);
    m.entrada = por_evento(pl, L / 3, L / 3, L / 3);
    s_puntero = {L / 3, L / 2};
    ligulos_operacion('1', 27, pl);   // the line the rubber band showed goes in
    m.entrada_hecha = arr_GetNumElementos(pl_lineas_igualacion(pl)) == LINEAS + 1;
    ligulos_operacion('0', -1, pl);

    // Moving an end of the line nearest to the click.
    op->estado = 3;
    const linea_igualacion_t *l0 = (const linea_igualacion_t *)arr_GetPuntero(pl_lineas_igualacion(pl), 0);
    s_puntero = l0->extremo;
    ligulos_operacion('1', 27, pl);
    const punto_t antes = l0->extremo;
    m.extremo = por_evento(pl, l0->extremo.x, l0->extremo.y, L / 4);
    s_puntero = {antes.x, antes.y + 1.0};
    ligulos_operacion('1', 27, pl);
    m.extremo_movido = std::fabs(l0->extremo.y - antes.y - 1.0) < 1e-6;
    ligulos_operacion('0', -1, pl);
    ope_GrupoActual = NULL;
    dv_libera_limites();
    pl_borra(pl);
    return m;
}

// State 9 over a job of `grupos` groups, each the screen floor's slab area
// (60 m square) in 100 solid slabs of 6 m in 4 meshes, every slab to be
// calculated and one in 7 to be reinforced, and the screen floor's 1,000
// lines: every mesh is written with its slabs and the floor's lines, and
// every group is saved on the way.  ms, or -1 when it failed; the result
// of the groups, the file's size and its meshes and slabs to reinforce.
struct mallas_t {
    double ms = -1;
    int resultado = -1;
    const int grupos = 20;
    const mallas_t ma = mallas_de_grupos(grupos);
    // Every mesh of every group to reinforce, and one slab in 7.
    const int losasArmadas = grupos * ((100 + 6) / 7);
    printf("  state 9 over %u groups (%d slabs in %d meshes and %d lines each, every slab to calculate)\n",
           (unsigned)vdefObra.numGrupos + 1, 100, 4, LINEAS);
    printf("    both files written, groups saved %8.1f ms (aim < 2000 ms); result %d; meshes file %ju bytes\n", ma.ms,
           ma.resultado, ma.bytes);
    printf("    meshes written to reinforce %d of %d, slabs %d of %d\n", ma.mallas, grupos * 4, ma.losas, losasArmadas);
    ente_reinicia();
    unre_libera();
    msg_selecciona_catalogo(NULL, -1);
    confgce_libera();
    pantalla_planta_cierra(&pantalla);
    bool bien = ma.ms >= 0 && ma.ms < 2000 && ma.resultado == 2 && ma.mallas == grupos * 4 && ma.losas == losasArmadas;
    for (const medidas_t &x : m) bien = bien && x.entrada < 1 && x.extremo < 1 && x.entrada_hecha && x.extremo_movido;
    return bien ? 0 : 1;
}
