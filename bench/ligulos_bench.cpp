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
#include "fichplan.h"
#include "leeplant.h"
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
#include "vdefobra.h"
#include "prueba_pantalla_planta.h"
#include "textuni.h"
#include "undoredo.h"
#include "unrece.h"
#include "velkmsg.h"
#include "prueba_grupos_obra.h"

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

// A solid slab 0.25 m deep, the square of side `lado` from (x, y), put in
// the floor.
panyo_t *losa_cuadrada(planta_uni_t *pl, double x, double y, double lado)
{
    panyo_t *pa = pa_crea(PANYO_LOSA, 0.0, 0.0, 0.25, p_crea(x + lado / 2, y + lado / 2), 0.0, NULL, NULL, 0, 0, pl);
    lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
    recs[0] = l_crear();
    for (auto [dx, dy] : {std::pair<double, double>{0, 0}, {lado, 0}, {lado, lado}, {0, lado}})
        l_insertar_cola(p_crea(x + dx, y + dy), recs[0]);
    pa_asigna_recs(recs, 1, pa, FALSO);
    l_insertar_cola(pa, pl_panyos(pl));
    return pa;
}

// The screen floor's LINEAS lines over the square of side L, with bands.
void lineas_de_pantalla(planta_uni_t *pl, double L)
{
    for (int i = 0; i < LINEAS; i++) {
        const double x = L * (i % 50 + 0.5) / 50, y = L * (i / 50 + 0.2) / 20;
        const punto_t a = {x, y}, b = {x, y + L / 25};
        linea_igualacion_t *l = ligu_crea(i % 4, &a, &b);
        ligu_asigna_long_org_m(0.3, l);
        ligu_asigna_long_ext_m(0.3, l);
        arr_AnyadirPuntero(pl_lineas_igualacion(pl), l);
    }
}

medidas_t mide(int lado)
{
    medidas_t m;
    planta_uni_t *pl = banco_planta_rejilla(&vdefObra, lado);
    m.pilares = l_longitud(pl->pilares);
    ope_GrupoActual = pl;
    const double L = (lado - 1) * BANCO_PASO_REJILLA;
    losa_cuadrada(pl, 0, 0, L);
    lineas_de_pantalla(pl, L);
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
// every group is saved on the way.  The time (-1 when it failed), the
// greatest group result, the file's size and its meshes and slabs to
// reinforce.
struct mallas_t {
    double ms = -1;
    int resultado = -1;
    uintmax_t bytes = 0;
    int mallas = 0, losas = 0;
};

int cuenta(const std::string &texto, const std::string &que)
{
    int n = 0;
    for (size_t i = texto.find(que); i != std::string::npos; i = texto.find(que, i + que.size())) n++;
    return n;
}

mallas_t mallas_de_grupos(int grupos)
{
    mallas_t m;
    for (int g = vdefObra.numGrupos + 1; g < grupos; g++) {
        prueba_grupo_de_plantas(&vdefObra, 1);
    }
    std::vector<planta_uni_t *> plantas((size_t)vdefObra.numGrupos + 1);
    prueba_fp_grupos_en_selector(plantas.data());
    uni_pon_nombre_obra("CASA");
    const double L = 10 * BANCO_PASO_REJILLA, lado = BANCO_PASO_REJILLA;
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = plantas[g];
        for (int i = 0; i < 100; i++) {
            const double x = (i % 10) * lado, y = (i / 10) * lado;
            panyo_t *pa = losa_cuadrada(pl, x, y, lado);
            pa_asigna_lo_malla(1 + (i % 10) / 5 + 2 * (i / 50), pa);
            if (i % 7 == 0)
                pa_lo_marca_calcular_armar(pa);
            else
                pa_lo_marca_calcular(pa);
        }
        lineas_de_pantalla(pl, L);
    }
    progEje = PUNIDIR;
    tu_carga(TU_NOMBRE_UNI, 0);   // the floor program's texts, as it loads them
    uni_registra_funciones_planta();   // the shell's part of the group's check on saving
    vdef_calcula_recubrimientos();      // the covers and least sizes the check reads
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    if (pl == NULL) return m;
    const auto a = std::chrono::steady_clock::now();
    m.resultado = ligulos_escribe_mallas(&pl);
    const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
    ple_termina();
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    tu_cierra();
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema(LOSACARM_FICHERO_MALLAS, ruta, sizeof ruta);
    std::error_code ec;
    m.bytes = std::filesystem::file_size(ruta, ec);
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream b;
    b << f.rdbuf();
    m.mallas = cuenta(b.str(), " se arma\r\nL ; Losa\r\n");
    m.losas = cuenta(b.str(), "1 ; Losa ") - cuenta(b.str(), "1 ; Losa de calculo");
    if (m.resultado >= 0) m.ms = t;
    return m;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"PLANOS"});   // the group files name their fonts
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    confgce_crea(1);
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    unre_crea();
    unrece_registra(&ope_GrupoActual);
    ente_shell_t sh = {};
    sh.zona_pulsacion = zona;
    sh.punto_pulsacion = puntero;
    ente_registra(&sh);
    const int lados[2] = {11, 22};
    medidas_t m[2];
    for (int i = 0; i < 2; i++) m[i] = mide(lados[i]);
    printf("equalization lines: %d lines on the screen floor\n", LINEAS);
    for (int i = 0; i < 2; i++) {
        printf("  %4d columns (the entry %s, the end %s)\n", m[i].pilares, m[i].entrada_hecha ? "done" : "NOT DONE",
               m[i].extremo_movido ? "moved" : "NOT MOVED");
        printf("    pointer move, entry        %8.4f ms an event (aim < 1 ms)\n", m[i].entrada);
        printf("    pointer move, moving an end %7.4f ms an event (aim < 1 ms)\n", m[i].extremo);
        printf("    every line drawn           %8.2f ms best, %.2f ms mean\n", m[i].lineas.mejor, m[i].lineas.suma / 5);
        printf("    the floor drawn            %8.2f ms best; with every line shown %.2f ms\n", m[i].planta.mejor,
               m[i].planta_con_lineas.mejor);
    }
    printf("  entry move, large floor against small: %.2f (aim: about 1)\n", m[1].entrada / m[0].entrada);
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
