// armado_losas_bench.cpp - the slab reinforcement of a large floor: 40 solid
// panels of 20 x 20 m, each with its mesh and its reinforcement file
// MA<nnn>.ALO of 200 alignments a direction, both faces (19 bar lines an
// alignment pair, about 152,000 bar lines in all), then
//   - the screen drawing of the whole floor's reinforcement (every family on);
//   - a floor-plan sheet at 1:50 written as a plot file with the bars on;
//   - the edit state's copies of the 40 files taken and restored (a drop of
//     the group's changes).
// Then the same floor with 2,000 groupings (the first bottom bar of each H
// alignment grouped four alignments at a time, 50 a mesh) and 500 punching
// items of five bars, screen and sheet again; and the bar order of one
// alignment: 200 bars placed one by one (alarmlo_coloca).  Last the
// modification's commands on the first two meshes: a pick, a rectangle over
// 50 alignments, a bundle edit carried over a grouping of 60 alignments and
// an extension of a bundle over 40 (read, change, rewrite, erase and redraw
// of what changed).  And the floor with the slab results of every mesh and
// its position dimensions on, screen and sheet (aims as with groupings).
// Five runs of each, the best printed beside the mean, with the aims of an
// optimised build: screen under 300 ms, sheet under 1 s, copy and restore
// under 100 ms; with groupings and punching, screen under 500 ms and sheet
// under 1.5 s; the 200 bars placed under 1 ms; a pick under 5 ms, the
// rectangle under 20 ms, the bundle under 100 ms, the extension under 150 ms.
// Measured here (optimised, idle machine): screen 305 ms, sheet 274 ms (the
// bars with their grouping and distribution lines, 1.9 million lines), copy
// and restore 63 ms; with groupings and punching, screen 292 ms, sheet
// 263 ms; the 200 bars placed 0.074 ms.  With position dimensions (88,000
// of them): screen 454 ms, sheet 409 ms,
// once each alignment's law is read in one piece and kept while its bars
// are asked for (read point by point and again for every bar, 1.09 s).
// The reinforcement file is held in memory while open: read record by
// record through the stream, each seek dropping the stream's buffer, the
// screen took 460 ms.  The modification:
// a pick 0.025 ms, the rectangle over 50 alignments (its 50 alignments
// read and tested) 0.071 ms, the bundle carried over 60 alignments with its
// redraws 0.50 ms, the extension over 40 alignments 2.1 ms.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <string>

#include "banco_panyos.h"
#include "banco_planta.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "confgce.h"
#include "dalmalla.h"
#include "diarlopu.h"
#include "dibplant.h"
#include "entestad.h"
#include "escalas.h"
#include "ldib.h"
#include "malexten.h"
#include "malpaq.h"
#include "malsel.h"
#include "prueba_ldib.h"
#include "alarmlo.h"
#include "fal.h"
#include "fpunz.h"
#include "modarml.h"
#include "obrapath.h"
#include "panyo.h"
#include "planta.h"
#include "planuni.h"
#include "prueba_pantalla_planta.h"
#include "prueba_ldib.h"
#include "prueba_planos.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vplpanta.h"

namespace {

const int MALLAS = 40;
const int ALINEACIONES = 200;
const double LADO = 20.0;
const double PASO = LADO / ALINEACIONES;

// The mesh's file: on alignment k of each direction, bottom bars of 4 m
// end to end, top bars of 3 m over the thirds (five H, four V bottom, five
// each top); with bloque the first bottom H bar of every bloque
// alignments a grouping.
bool graba_malla(int n, double x0, double y0, int bloque)
{
    char nombre[16];
    snprintf(nombre, sizeof nombre, "MA%03d.ALO", n);
    char *r = opath_ruta_fichero(vdefObra.nombre, "RES", nombre, FALSO);
    const std::string ruta = r;
    free(r);
    vdir_crea_directorios_de_fichero(ruta.c_str());
    int nl = 1, nh = ALINEACIONES, nv = ALINEACIONES;
    if (!fal_abre_ruta(ruta.c_str(), 'E', &nl, &nh, &nv, nullptr)) return false;
    bool bien = true;
    for (int k = 0; k < ALINEACIONES && bien; k++) {
        const double c = (k + 0.5) * PASO;
        for (char hov : {'H', 'V'})
            for (char ios : {'I', 'S'}) {
                const int barras = (hov == 'V' && ios == 'I') ? 4 : 5;
                const double largo = LADO / barras;
                for (int b = 0; b < barras && bien; b++) {
                    const double a = b * largo, e = a + largo - 0.05;
                    const double xi = hov == 'H' ? x0 + a : x0 + c, yi = hov == 'H' ? y0 + c : y0 + a;
                    const double xd = hov == 'H' ? x0 + e : x0 + c, yd = hov == 'H' ? y0 + c : y0 + e;
                    // grouped: bloque alignments a grouping, keyed by their block
                    const bool grupo = bloque > 0 && hov == 'H' && ios == 'I' && b == 0;
                    const int clave = grupo ? 10 + k / bloque : -1;
                    const double lx = (xi + xd) / 2, ly = yi;
                    bien = fal_anyade_barra(k, hov, ios, ios == 'I' ? 0 : 1, ios == 'I' ? 150 : 200,
                                           b == 0 ? 0.2 : 0, b + 1 == barras ? 0.2 : 0, xi, yi, xd, yd, clave, clave,
                                           1, 'L', grupo ? lx : 0, grupo ? ly : 0, grupo ? lx : 0, grupo ? ly : 0,
                                           grupo ? 0 : 1, 0, -1, -1, 0, 0, grupo ? 0 : 1);
                }
            }
    }
    fal_cierra_fichero();
    return bien;
}

// The pointer of the selection's events.
punto_t s_punto{0, 0};

double y_alineacion(int k) { return (k + 0.5) * PASO; }

// The modification's commands on meshes 1 and 2 (the slab results of mesh
// 1 a 200 x 200 grid under its alignments): a pick, a rectangle over 50
// alignments with the bars it selects, a bundle edit carried over a
// grouping of 60 alignments and an extension over 40, the last two with
// their screen redraws.  The failures counted.
int mide_modificacion(planta_uni_t *pl, int veces)
{
    int fallos = 0;
    prueba_ldib_t d;
    d.plantas = {1};
    prueba_ldib_malla_t m;
    m.baseX = -PASO / 2, m.baseY = -PASO / 2, m.delta = PASO;
    m.nx = m.ny = ALINEACIONES + 1, m.corte = ALINEACIONES - 1;
    d.mallas = {{m}};
    prueba_ldib_graba(vdefObra.nombre, d);
    if (ldib_abre_ficheros_geometria(vdefObra.nombre) != 1) return 1;
    for (int n : {1, 2})
        if (!graba_malla(n, (n - 1) * LADO, 0, 0)) fallos++;
    mal_crea_opciones_vista();
    opc_vis_arm_modarml->superiores = 0, opc_vis_arm_modarml->inferiores = 1;
    ente_shell_t sh = {};
    sh.zona_pulsacion = [] { return (int16_t)ENTE_ZONA_DIBUJO; };
    sh.punto_pulsacion = [](punto_t *p) { *p = s_punto; };
    ente_registra(&sh);
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    punto_t o = {0.5, 9.5}, e = {2.5, 11.5};   // a 2 m window: the pick box under 3 cm
    esc_CambiaVentanaPantalla(&o, &e);

    // the bar of alignment 100 picked (the first pick takes the mesh's copy)
    mal_busqueda_t b{};
    const punto_t p = {2.0, y_alineacion(100)};
    const auto pica = [&] {
        fal_t *l = NULL;
        if (mal_busca_barra(&p, pl, &b, &l, 0, 1) == NULL || b.nAlin != 100) fallos++;
        fal_libera_barras(l);
        fal_cierra_fichero();
    };
    pica();
    const banco_tiempos_t pick = banco_mide(veces, pica);

    // a rectangle from near alignment 100 to near 150 (alignments 101 to 150), and
    // the bars of its alignments it selects
    size_t elegidas = 0;
    const banco_tiempos_t rect = banco_mide(veces, [&] {
        mal_seleccion_t sel{};
        fal_t *reg = NULL, *lista = NULL;
        int nAlin = 0;
        s_punto = {1.0, y_alineacion(100) + 0.04};
        if (mal_selecciona_barras('1', 8, &sel, &reg, &lista, &nAlin, pl) != 1) fallos++;
        s_punto = {9.0, y_alineacion(150) + 0.04};
        if (mal_selecciona_barras('1', 8, &sel, &reg, &lista, &nAlin, pl) != 2 || reg != NULL ||
            sel.hasta - sel.desde + 1 != 50)
            fallos++;
        elegidas = 0;
        for (int a = sel.desde; a <= sel.hasta; a++) {
            fal_t *l = NULL;
            int n = 0;
            fal_lee_barras_alineacion(a, 'H', 'I', &l, &n, FALSO, NULL);
            for (const fal_t *r = l; r != NULL; r = r->sig) elegidas += mal_barra_en_seleccion(r, &sel) ? 1 : 0;
            fal_libera_barras(l);
        }
        fal_cierra_fichero();
        mal_olvida_panyo();
    });
    if (elegidas != 50) fallos++;   // the second bar of each alignment lies wholly inside

    // the screen over the whole of meshes 1 and 2 for the redraws
    o = {-1, -1}, e = {2 * LADO + 1, LADO + 1};
    esc_CambiaVentanaPantalla(&o, &e);
    std::vector<mal_tramo_t> tramos;
    for (int n : {1, 2})
        for (int a = 0; a < ALINEACIONES; a++)
            tramos.push_back({a, {(n - 1) * LADO, y_alineacion(a)}, {n * LADO, y_alineacion(a)}, 0.3, 0.3, 0.24, 0.24});
    std::vector<mal_tramo_t> tramos1(tramos.begin(), tramos.begin() + ALINEACIONES),
        tramos2(tramos.begin() + ALINEACIONES, tramos.end());
    const auto entorno = [&](int nMalla, std::vector<mal_tramo_t> *t, dal_parametros_t *dib, mal_entorno_t *en) {
        mal_busqueda_t bb{};
        bb.nMalla = nMalla, bb.HoV = 'H', bb.IoS = 'I', bb.coseno = 1, bb.seno = 0, bb.tipo = 0;
        bb.sepPantalla = dal_separacion_pantalla(0), bb.planta = pl;
        mal_entorno_de(&bb, t, dib, en);
    };
    // the first bar of a place-1 bundle of alignment a (of grouping G, or outside groupings)
    const auto primera = [](fal_t *l, bool agrupada) {
        for (fal_t *r = l; r != NULL; r = r->sig)
            if (std::abs(r->numero_en_paquete) == 1 && (r->nAgrupacion != 0) == agrupada && r->xgi > 1.0) return r;
        for (fal_t *r = l; r != NULL; r = r->sig)
            if (std::abs(r->numero_en_paquete) == 1 && (r->nAgrupacion != 0) == agrupada) return r;
        return (fal_t *)NULL;
    };

    // a bundle of a grouping of 60 alignments edited and carried over it
    if (!graba_malla(1, 0, 0, 60)) fallos++;
    int nl = 0, nh = 0, nv = 0, vez = 0;
    dal_parametros_t dib1{};
    mal_entorno_t e1{};
    entorno(1, &tramos1, &dib1, &e1);
    const banco_tiempos_t paquete = banco_mide(veces, [&] {
        if (!fal_abre_fichero(vdefObra.nombre, 1, 'L', &nl, &nh, &nv, NULL)) {
            fallos++;
            return;
        }
        fal_t *l = NULL;
        int n = 0;
        fal_lee_barras_alineacion(30, 'H', 'I', &l, &n, FALSO, NULL);
        fal_t *al = primera(l, true);
        const punto_t S = {0, y_alineacion(30)}, E = {LADO, y_alineacion(30)};
        if (al == NULL || !mal_prepara_paquete(l, al, S, E, 0.3, 0.3, 0, 1, 0, FALSO, 1, 'H', 'I')) {
            fallos++;
            fal_libera_barras(l);
        } else {
            modpaq->absFinBarra[0] += vez++ % 2 ? 0.1 : -0.1;
            if (!mal_aplica_paquete(l, al, 0, 1, S.y, 30, &e1)) fallos++;
        }
        mal_libera_paquete();
        fal_cierra_fichero();
    });

    // an ungrouped bundle of alignment 100 of mesh 2 extended over 40 alignments
    dal_parametros_t dib2{};
    mal_entorno_t e2{};
    entorno(2, &tramos2, &dib2, &e2);
    banco_tiempos_t extension;
    for (int k = 0; k < veces; k++) {
        if (!graba_malla(2, LADO, 0, 0) || !fal_abre_fichero(vdefObra.nombre, 2, 'L', &nl, &nh, &nv, NULL)) {
            fallos++;
            continue;
        }
        const banco_tiempos_t t = banco_mide(1, [&] {
            fal_t *l = NULL;
            int n = 0;
            fal_lee_barras_alineacion(100, 'H', 'I', &l, &n, FALSO, NULL);
            fal_t *al = primera(l, false);
            const punto_t S = {LADO, y_alineacion(100)}, E = {2 * LADO, y_alineacion(100)};
            if (al == NULL || !mal_prepara_paquete(l, al, S, E, 0.3, 0.3, 0, 1, 0, FALSO, 2, 'H', 'I') ||
                !mal_prepara_extension(al, 100, 1, 0, 1, &e2) ||
                !mal_aplica_extension(al, l, 0, 1, 100, 139, 1, &e2))
                fallos++;
            mal_libera_paquete();
        });
        extension.mejor = std::min(extension.mejor, t.mejor);
        extension.suma += t.suma;
        fal_t *l = NULL;
        int n = 0;
        fal_lee_barras_alineacion(139, 'H', 'I', &l, &n, FALSO, NULL);
        if (primera(l, true) == NULL) fallos++;   // the grouping reached alignment 139
        fal_libera_barras(l);
        fal_cierra_fichero();
    }
    pantalla_planta_cierra(&pantalla);
    mal_borra_copias(pl);
    mal_libera_opciones_vista();
    ente_reinicia();
    ldib_cierra_ficheros();
    printf("the modification on a mesh of 200 alignments a direction:\n");
    printf("  pick          best %8.3f ms  mean %8.3f ms   (aim < 5 ms)\n", pick.mejor, pick.suma / veces);
    printf("  rectangle     best %8.3f ms  mean %8.3f ms   (aim < 20 ms; 50 alignments, %zu bars selected)\n",
           rect.mejor, rect.suma / veces, elegidas);
    printf("  bundle        best %8.3f ms  mean %8.3f ms   (aim < 100 ms; a grouping of 60 alignments)\n",
           paquete.mejor, paquete.suma / veces);
    printf("  extension     best %8.3f ms  mean %8.3f ms   (aim < 150 ms; over 40 alignments)\n", extension.mejor,
           extension.suma / veces);
    return fallos;
}

// Position dimensions of the floor: the slab results of every mesh (a grid
// of 0.1 m, 200 alignments a direction, one load hypothesis) give their
// alignments' reference points.  Screen with acotar_posicion and a sheet
// with the dimension layers, five runs each.
int cotas_de_posicion(planta_uni_t *pl, defplano_planta_t p, punto_t o, punto_t e, int veces)
{
    prueba_ldib_t d;
    d.hipotesis = 1;
    d.plantas = {1};
    d.mallas.resize(1);
    for (int m = 0; m < MALLAS; m++) {
        prueba_ldib_malla_t g;
        g.baseX = (m % 8) * LADO, g.baseY = (m / 8) * LADO, g.delta = PASO, g.nx = g.ny = ALINEACIONES + 1, g.corte = ALINEACIONES / 2;
        d.mallas[0].push_back(g);
    }
    prueba_ldib_graba(vdefObra.nombre, d);
    int fallos = 0;
    opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    v->acotar_posicion = CIERTO;
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    esc_CambiaVentanaPantalla(&o, &e);
    const banco_tiempos_t pant = banco_mide(veces, [&] { dp_capas()->armado_losas(vplan_salida_actual(), pl); });
    pantalla_planta_cierra(&pantalla);
    v->acotar_posicion = FALSO;
    p.aref_posicion.con = 1;
    const banco_tiempos_t hoja =
        banco_mide(veces, [&] { sp_escribe_planta(pl, &vdefObra, &p, 50, "/PLANOS/ARMLOS3.FPL", NULL); });
    const prueba_fpl_t leido = prueba_lee_fpl("/PLANOS/ARMLOS3.FPL");
    size_t cotas = 0;
    for (const prueba_texto_fpl_t &t : leido.textos)
        for (char hov : {'H', 'V'})
            for (char ios : {'I', 'S'})
                if (t.capa == dap_capa(ios, hov, FALSO, EL_COTASLOSAS_HI)) cotas++;
    if (!leido.completo || cotas == 0) fallos++;
    printf("with position dimensions: %zu dimensions in the sheet\n", cotas);
    printf("  screen        best %8.2f ms  mean %8.2f ms   (aim < 500 ms)\n", pant.mejor, pant.suma / veces);
    printf("  sheet         best %8.2f ms  mean %8.2f ms   (aim < 1500 ms)\n", hoja.mejor, hoja.suma / veces);
    return fallos;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"PLANOS"});
    vdir_crea_directorio_si_no_existe("/PLANOS");
    vdir_crea_directorios_de_fichero("/OBRAS/BANCO.Q8A");
    if (vdefObra.nombre != nullptr) cad_libera(vdefObra.nombre);
    vdefObra.nombre = cad_duplica("/OBRAS/BANCO.Q8A");
    confgce_crea(vdefObra.normaHorm);
    opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    v->ver_longitudinales = v->ver_transversales = v->ver_superiores = v->ver_inferiores = CIERTO;
    dap_registra();

    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    int fallos = 0;
    for (int n = 1; n <= MALLAS; n++) {
        const double x0 = ((n - 1) % 8) * LADO, y0 = ((n - 1) / 8) * LADO;
        panyo_t *pa = banco_panyo_unidir(pl, x0, y0, LADO, LADO);
        pa->tipo_panyo = PANYO_LOSA;
        pa_asigna_lo_malla(n, pa);
        pa_asigna_lo_id_losa((uint16_t)n, pa);
        if (!graba_malla(n, x0, y0, 0)) fallos++;
    }
    const int VECES = 5;

    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    punto_t o = {-1, -1}, e = {8 * LADO + 1, 5 * LADO + 1};
    esc_CambiaVentanaPantalla(&o, &e);
    dap_reinicia_barras_leidas();
    const banco_tiempos_t pant = banco_mide(VECES, [&] { dp_capas()->armado_losas(vplan_salida_actual(), pl); });
    const long leidas = dap_barras_leidas() / VECES;
    pantalla_planta_cierra(&pantalla);
    if (leidas < 150000) fallos++;

    defplano_planta_t p = prueba_plano_planta();
    p.armadura.con = 1;
    p.aref_diam.con = 1;
    p.aref_long_inf.con = 1;
    p.aref_long_sup.con = 1;
    p.aref_trans_inf.con = 1;
    p.aref_trans_sup.con = 1;
    p.aref_lin_igual.con = 1;
    p.punzonamiento.con = 1;
    const banco_tiempos_t hoja =
        banco_mide(VECES, [&] { sp_escribe_planta(pl, &vdefObra, &p, 50, "/PLANOS/ARMLOS.FPL", NULL); });
    const prueba_fpl_t leido = prueba_lee_fpl("/PLANOS/ARMLOS.FPL");
    if (!leido.completo || leido.lineas.size() < 150000) fallos++;

    const banco_tiempos_t copias = banco_mide(VECES, [&] {
        for (int n = 1; n <= MALLAS; n++)
            if (!mal_copia_antes_de_cambiar(n, FALSO, pl)) fallos++;
        mal_restaura_copias(pl);
    });

    printf("%d meshes, %ld bar lines drawn on screen, %zu lines in the sheet\n", MALLAS, leidas, leido.lineas.size());
    printf("  screen        best %8.2f ms  mean %8.2f ms   (aim < 300 ms)\n", pant.mejor, pant.suma / VECES);
    printf("  sheet         best %8.2f ms  mean %8.2f ms   (aim < 1000 ms)\n", hoja.mejor, hoja.suma / VECES);
    printf("  copy+restore  best %8.2f ms  mean %8.2f ms   (aim < 100 ms)\n", copias.mejor, copias.suma / VECES);

    // the same floor with its groupings and the punching of its slabs
    for (int n = 1; n <= MALLAS; n++)
        if (!graba_malla(n, ((n - 1) % 8) * LADO, ((n - 1) / 8) * LADO, 4)) fallos++;
    int nLosas = MALLAS, grupos = 0;
    if (fpunz_abre_fichero(vdefObra.nombre, &nLosas, 'E')) {
        for (int losa = 1; losa <= MALLAS; losa++) {
            if (!fpunz_selecciona_losa(losa, 'E', &grupos)) {
                fallos++;
                continue;
            }
            const double x0 = ((losa - 1) % 8) * LADO, y0 = ((losa - 1) / 8) * LADO;
            for (int item = 1; item <= 500 / MALLAS + (losa <= 500 % MALLAS ? 1 : 0); item++) {
                if (!fpunz_nuevo_grupo(item)) fallos++;
                for (int k = 0; k < 5; k++)
                    if (!fpunz_anyade_elemento(item, 1, x0 + 1.5 * item + 0.2 * k, y0 + 1.0)) fallos++;
            }
        }
        fpunz_cierra_fichero();
    } else {
        fallos++;
    }
    pantalla_planta_abre(&pantalla);
    esc_CambiaVentanaPantalla(&o, &e);
    const banco_tiempos_t pant2 = banco_mide(VECES, [&] { dp_capas()->armado_losas(vplan_salida_actual(), pl); });
    pantalla_planta_cierra(&pantalla);
    const banco_tiempos_t hoja2 =
        banco_mide(VECES, [&] { sp_escribe_planta(pl, &vdefObra, &p, 50, "/PLANOS/ARMLOS2.FPL", NULL); });
    const prueba_fpl_t leido2 = prueba_lee_fpl("/PLANOS/ARMLOS2.FPL");
    if (!leido2.completo || leido2.circulos.empty()) fallos++;
    printf("with 2,000 groupings and 500 punching items: %zu lines, %zu circles in the sheet\n", leido2.lineas.size(),
           leido2.circulos.size());
    printf("  screen        best %8.2f ms  mean %8.2f ms   (aim < 500 ms)\n", pant2.mejor, pant2.suma / VECES);
    printf("  sheet         best %8.2f ms  mean %8.2f ms   (aim < 1500 ms)\n", hoja2.mejor, hoja2.suma / VECES);
    fallos += cotas_de_posicion(pl, p, o, e, VECES);

    // the bar order of one alignment: 200 bars placed one by one, from the
    // far end back, each before every bar already there
    std::vector<fal_t> barras(200);
    const banco_tiempos_t orden = banco_mide(VECES, [&] {
        fal_t *lista = NULL;
        for (int i = 199; i >= 0; i--) {
            barras[i] = fal_t{};
            barras[i].cada = 150;
            lista = alarmlo_coloca(&barras[i], lista, 0.3 * i, 0, 0.3 * i + 0.25, 0, 0, 0, 0, 1, FALSO);
        }
        int n = 0;
        for (fal_t *b = lista; b != NULL; b = b->sig) n++;
        if (n != 200 || lista != &barras[0]) fallos++;
    });
    printf("  200 bars placed in an alignment  best %8.3f ms  mean %8.3f ms   (aim < 1 ms)\n", orden.mejor,
           orden.suma / VECES);
    fallos += mide_modificacion(pl, VECES);
    pl_borra(pl);
    confgce_libera();
    return fallos == 0 ? 0 : 1;
}
