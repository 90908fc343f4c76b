// prueba_planos.h - the plans environment played in tests: plan types, the
// start, sheet and end callbacks called as the environment calls them, on a
// plot-file and a DXF channel, and a reader of what a plot file holds.
//
// prueba_plano_planta() gives the floor-plan type of the defaults
// (sp_plano_por_defecto); prueba_plano_replanteo() a setting-out type with
// its options on.  prueba_hoja_fpl / prueba_hoja_dxf run one sheet of a
// floor as the environment would: the start callback, the sheet on a new
// channel opened through the plan-file service, the end callback.
//
// prueba_lee_fpl (prueba_fpl.h) reads what a plot file holds.
#pragma once


#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bigpilar.h"
#include "contviga.h"
#include "micono.h"
#include "planfpx.h"
#include "prueba_fuentes.h"
#include "planta.h"
#include "poligon.h"
#include "prueba_fpl.h"
#include "prueba_trabex.h"
#include "planuni.h"
#include "planunip.h"
#include "plotvars.h"
#include "selplan.h"
#include "servplan.h"
#include "velkdir.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplf.h"
#include "vplf_lee.h"

/* ---------------------------------------------------------------- floors */

// The outline of every beam of a floor from its axis and half-widths, as
// the beam editor leaves it for beams meeting at their support points.
inline void prueba_contornos_vigas(planta_uni_t *pl)
{
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        double izq = 0, der = 0;
        vi_anchos(vi, &izq, &der);
        punto_t *o = static_cast<punto_t *>(mem_malloc(2 * sizeof(punto_t)));
        punto_t *e = static_cast<punto_t *>(mem_malloc(2 * sizeof(punto_t)));
        cv_contorno_viga(vi_punto_origen(vi), vi_punto_extremo(vi), izq, der, &o[0], &o[1], &e[0], &e[1]);
        vi_asigna_puntos_org(o, 2, vi);
        vi_asigna_puntos_ext(e, 2, vi);
        segViga_t *so = static_cast<segViga_t *>(mem_malloc(sizeof(segViga_t)));
        segViga_t *se = static_cast<segViga_t *>(mem_malloc(sizeof(segViga_t)));
        *so = segViga_t{0, 1};
        *se = segViga_t{0, 1};
        vi_asigna_segs_org(so, 1, vi);
        vi_asigna_segs_ext(se, 1, vi);
    }
}

// 0.30 square outlines of the columns that have none, counter-clockwise from
// the lower left; a circular column keeps none, as the floor model has it.
inline void prueba_contornos_pilares(planta_uni_t *pl)
{
    for (nodo_lista_t *n = l_primero(pl->pilares); n != NULL; n = l_siguiente(n, pl->pilares)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
        if (bp->poligono != NULL || bp_es_circ(bp)) continue;
        bp->poligono = pg_crea();
        const double x = bp->centro.x, y = bp->centro.y;
        for (auto [dx, dy] : {std::pair<double, double>{-0.15, -0.15}, {0.15, -0.15}, {0.15, 0.15}, {-0.15, 0.15}})
            pg_anade_vertice(p_crea(x + dx, y + dy), bp->poligono);
    }
}

// The floor of group g of the test job (prueba_trabex.h) with its beams and
// columns outlined, as the drawing tests draw it; freed with pl_borra.
inline planta_uni_t *prueba_planta_dibujable(uint16_t g, BOOL con_panyo)
{
    planta_uni_t *pl = prueba_trabex_planta(g, con_panyo);
    prueba_contornos_vigas(pl);
    prueba_contornos_pilares(pl);
    return pl;
}

/* ---------------------------------------------------------------- the drive */

/* ---------------------------------------------------------------- plan types */

inline defplano_planta_t prueba_plano_planta()
{
    defplano_planta_t p;
    sp_plano_por_defecto(&p);
    return p;
}

inline replanteo_t prueba_replanteo()
{
    replanteo_t r = {};
    r.por_grupo = 1;
    r.divEscala = 50;
    r.pilares = r.ref_pilares = r.contornos_y_huecos = r.vigas = r.ref_brochales = r.ref_porticos = 1;
    r.numeracion_vigas = r.dim_vigas = r.espesores = 1;
    return r;
}

/* ---------------------------------------------------------------- sheets */

// A setting-out sheet's outputs record: its options, and the note lines a
// sheet with outputs hands back (freed by the caller, cad_libera_lineas).
struct prueba_salidas_replanteo_t {
    int32_t numLineas = 0;
    char **lineas = nullptr;
    sp_salidas_hoja_t salidas = {};
    explicit prueba_salidas_replanteo_t(const replanteo_t *r)
    {
        salidas.replanteo = r;
        salidas.numLineasArmBase = &numLineas;
        salidas.lineasArmBase = &lineas;
    }
    prueba_salidas_replanteo_t(const prueba_salidas_replanteo_t &) = delete;
    ~prueba_salidas_replanteo_t() { cad_libera_lineas(numLineas, lineas); }
};

// One floor-plan sheet of planta into the plot file ruta, as the plans
// environment runs it: start, sheet, end.  salidas: what the sheet is asked
// (a setting-out sheet's options among them), NULL nothing.
inline int16_t prueba_hoja_fpl(const char *ruta, planta_uni_t *planta, defplano_planta_t *plano, double divEscala,
                               BYTE hipotesis = 0, const sp_salidas_hoja_t *salidas = nullptr)
{
    pln_plano_de_planta_inicio();
    BYTE plumas[PLV_NUM_ELEMENTOS] = {0}, colores[PLV_NUM_ELEMENTOS] = {0};
    vplan_salida_t *s = fpx_abre_fichero(ruta, colores, reinterpret_cast<int8_t *>(plumas));
    int16_t r = 0;
    if (s != nullptr) {
        r = sp_dibuja_hoja(s, planta, &vdefObra, plano, divEscala, hipotesis, 0, plumas, colores, salidas);
        fpx_cierra_plano(s);
    }
    pln_plano_de_planta_fin();
    return r;
}

// The same sheet on a DXF channel (drawing units, divisor 1 on the channel).
inline int16_t prueba_hoja_dxf(const char *ruta, planta_uni_t *planta, defplano_planta_t *plano, double divEscala,
                               const sp_salidas_hoja_t *salidas = nullptr)
{
    pln_plano_de_planta_inicio();
    BYTE plumas[PLV_NUM_ELEMENTOS] = {0}, colores[PLV_NUM_ELEMENTOS] = {0};
    vplan_salida_t *s = vplan_crea_salida_dxf(ruta, 1, "%%c", "monotxt", CIERTO, FALSO);
    int16_t r = 0;
    if (s != nullptr) {
        fpx_usa_salida(s, colores, reinterpret_cast<int8_t *>(plumas));
        r = sp_dibuja_hoja(s, planta, &vdefObra, plano, divEscala, 0, 0, plumas, colores, salidas);
        fpx_cierra_plano(s);
        vplan_cierra_salida(s);
    }
    pln_plano_de_planta_fin();
    return r;
}

/* ---------------------------------------------------------------- recording label families */

// Every slot of the label families records its name in prueba_familias and
// collects one text "<name>" (0.1 high, at the origin) into puTextos, or a
// segment for the drawers of lines; prueba_registra_etiquetas fills the table.
inline std::vector<std::string> prueba_familias;

inline void prueba_texto_familia(const char *nombre)
{
    prueba_familias.push_back(nombre);
    ptx_t *t = ptx_crea(p_crea(0, 0), 0, 0, 0.0, nombre);
    t->altura = 0.1;
    if (puTextos == nullptr) puTextos = l_crear();
    l_insertar_cola(t, puTextos);
}

inline void prueba_linea_familia(const char *nombre, lista_t *lineas)
{
    prueba_familias.push_back(nombre);
    l_insertar_cola(p_crea(0, 0), lineas);
    l_insertar_cola(p_crea(1, 0), lineas);
}

inline void prueba_registra_etiquetas()
{
    prueba_familias.clear();
    pu_etiquetas_t e = {};
    e.rotulos_vigas = [](planta_uni_t *, BOOL) { prueba_texto_familia("rotulos_vigas"); };
    e.nombres_tramos = [](planta_uni_t *, int16_t, BOOL, BOOL, int32_t) { prueba_texto_familia("nombres_tramos"); };
    e.referencias_pilares = [](planta_uni_t *) { prueba_texto_familia("referencias_pilares"); };
    e.textos_viguetas = [](planta_uni_t *) { prueba_texto_familia("textos_viguetas"); };
    e.rotulos_alineaciones = [](planta_uni_t *) { prueba_texto_familia("rotulos_alineaciones"); };
    e.etiquetas_plano = [](planta_uni_t *, BOOL solo) { prueba_texto_familia(solo ? "etiquetas_unidir" : "etiquetas"); };
    e.cotas = [](planta_uni_t *, int16_t) { prueba_texto_familia("cotas"); };
    e.secciones = [](planta_uni_t *, int32_t) { prueba_texto_familia("secciones"); };
    e.simbolo_viguetas = [](panyo_t *, lista_t *l) { prueba_linea_familia("simbolo_viguetas", l); };
    e.rayado_losa = [](panyo_t *, lista_t *l) { prueba_linea_familia("rayado_losa", l); };
    e.lineas_macizado = [](panyo_t *, lista_t *l) { prueba_linea_familia("lineas_macizado", l); };
    e.articulaciones = [](viga_t *, lista_t *l, lista_t *) {
        if (prueba_familias.empty() || prueba_familias.back() != "articulaciones") prueba_linea_familia("articulaciones", l);
    };
    pu_registra_etiquetas(&e);
}
