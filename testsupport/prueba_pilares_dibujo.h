// prueba_pilares_dibujo.h - a job with designed columns for the tests of
// the column drawings and their bar lists: groups of one floor each, 3 m
// high, and columns whose span results are set through the job's own
// records (pires_crea, the span walk of obtramo.h).  Header only.
//
// Bar and tie diameters are indices into the job's column series; the
// tests that measure give the series the diameters they name.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "armado2d.h"
#include "datancl.h"
#include "descperf.h"
#include "descpiez.h"
#include "dimpan.h"
#include "geoobra.h"
#include "obra.h"
#include "obtramo.h"
#include "piezas.h"
#include "pilares.h"
#include "resancl.h"
#include "prueba_grupos_obra.h"
#include "prueba_fpl.h"
#include "prueba_miembro.h"
#include "prueba_pilares_obra.h"
#include "tabrec.h"
#include "velkspy.h"

// A rectangular span result: 4 corner bars, nX and nY bars on the X and Y
// faces (both faces together), the ties; laps per group.
struct prueba_rect_t {
    uint8_t indEsq, nX, indX, nY, indY;
    uint8_t indEstr;
    double separacion;
    double solape = 0.40;
};

// The result holders of a column: the column's own (start group) and one a
// storey, each with a zero-filled span result a span.
inline void prueba_dib_crea_resultados(pilar_t *p)
{
    p->result = pires_crea(p->tramos_gpi.numTramos);
    for (uint16_t k = 0; k < p->numPlantas; k++) p->planta[k].result = pires_crea(p->planta[k].tramos.numTramos);
}

// A tie arrangement of one closed tie over the corner bars 1-3-5-7 of a
// section of one bar a face and, when con_rama, a leg over bars a and b
// (2 and 6: the bars of the bottom and top faces).
inline disp_cercos_t *prueba_dib_disp(BOOL con_rama, uint8_t a = 2, uint8_t b = 6)
{
    disp_cercos_t *d = (disp_cercos_t *)mem_calloc(1, sizeof(disp_cercos_t));
    d->numCercos = con_rama ? 2 : 1;
    d->cerco = (tab_cerco_t *)mem_calloc(d->numCercos, sizeof(tab_cerco_t));
    d->cerco[0].numBarras = 5;
    d->cerco[0].barra = (uint8_t *)mem_calloc(5, 1);
    const uint8_t cierre[5] = {1, 3, 5, 7, 1};
    for (int i = 0; i < 5; i++) d->cerco[0].barra[i] = cierre[i];
    if (con_rama) {
        d->cerco[1].numBarras = 2;
        d->cerco[1].barra = (uint8_t *)mem_calloc(2, 1);
        d->cerco[1].barra[0] = a;
        d->cerco[1].barra[1] = b;
    }
    return d;
}

inline void prueba_dib_rect(tramo_result_t *r, const prueba_rect_t &a, BOOL continua, BOOL con_rama = FALSO)
{
    r->tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    r->insuficiente = FALSO;
    r->continua = continua;
    r->rr.esq = grupo_barras_t{4, a.indEsq, continua ? 0.0 : a.solape};
    r->rr.caraX = grupo_barras_t{a.nX, a.indX, continua ? 0.0 : a.solape};
    r->rr.caraY = grupo_barras_t{a.nY, a.indY, continua ? 0.0 : a.solape};
    pires_transicion_defecto(r);
    r->rr.estrR = grupo_estribos_t{1, a.indEstr, a.separacion};
    r->rr.disp_cercos = prueba_dib_disp(con_rama);
}

inline void prueba_dib_circ(tramo_result_t *r, uint8_t n, uint8_t ind, uint8_t indEstr, double separacion,
                            BOOL continua)
{
    r->tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
    r->insuficiente = FALSO;
    r->continua = continua;
    r->rc.barras = grupo_barras_t{n, ind, continua ? 0.0 : 0.40};
    r->rc.estrC = grupo_estribos_t{1, indEstr, separacion};
    r->rc.numCercosTodaSeccion = 1;
    r->rc.disp_cercos = NULL;
}

// Sets every floor's section of column i to a rectangle bx x by (from floor
// index desde on, to the end).
inline void prueba_dib_seccion_rect(obra_t *o, uint16_t i, double bx, double by, uint16_t desde = 0)
{
    pilar_t *p = &o->pilar[i];
    for (uint16_t k = desde; k < p->numPlantas; k++) {
        descpiez_libera(p->planta[k].pieza, NULL);
        p->planta[k].pieza = descpiez_crea_hormigon_rectangular(bx, by);
    }
}
inline void prueba_dib_seccion_circ(obra_t *o, uint16_t i, double d)
{
    pilar_t *p = &o->pilar[i];
    for (uint16_t k = 0; k < p->numPlantas; k++) {
        descpiez_libera(p->planta[k].pieza, NULL);
        p->planta[k].pieza = descpiez_crea_hormigon_circular(d);
    }
}

// The support zones of every span: the floor structure 0.30 thick under
// each floor level (so that z1 < z2 on every span).
inline void prueba_dib_zonas(obra_t *o, uint16_t i)
{
    pilar_t *p = &o->pilar[i];
    for (uint16_t k = 0; k < p->numPlantas; k++)
        for (uint16_t t = 0; t < p->planta[k].tramos.numTramos; t++) {
            p->planta[k].tramos.tramo[t].cota_inferior = -0.30;
            p->planta[k].tramos.tramo[t].cota_superior = 0.0;
        }
}

// Every span of column i the rectangle a (bars continuing between spans,
// lapped at the top one), with its results.
inline void prueba_dib_resultados_rect(obra_t *o, uint16_t i, const prueba_rect_t &a, BOOL con_rama = FALSO)
{
    pilar_t *p = &o->pilar[i];
    prueba_dib_crea_resultados(p);
    const uint16_t n = obtramo_num_tramos(p);
    for (uint16_t t = 0; t < n; t++) prueba_dib_rect(obtramo_resultado(p, t), a, t + 1u < n, con_rama);
}

// The fixture's columns, on a job of four groups of one floor (floors 1-4),
// indices of the job's series 6 (20 mm), 5 (16 mm), 1 (8 mm), 2 (10 mm):
//   P1  0.40 x 0.40, 4 corner bars of 20 + 2 + 2 face bars of 16, closed
//       ties of 8 at 0.20 with a leg, floors 1-4;
//   P2  circular 0.50, 8 bars of 16, ties of 8 at 0.20, floors 1-4;
//   P3  0.50 x 0.50 on floors 1-2 narrowing to 0.40 x 0.40 on floors 3-4;
//   P4  as P1 (equal to it);
//   P5  as P1 but for its ties (10 at 0.15).
// The job's columns take no results while columns are inserted: all are
// placed first, then designed.
struct prueba_pilares_dibujo_t {
    uint16_t p1, p2, p3, p4, p5;
};
inline prueba_rect_t prueba_dib_armado_p1() { return prueba_rect_t{6, 2, 5, 2, 5, 1, 0.20}; }

inline prueba_pilares_dibujo_t prueba_pilares_dibujo(obra_t *o)
{
    for (int g = 0; g < 4; g++) prueba_grupo_de_plantas(o, 1);
    prueba_pilares_dibujo_t f{};
    f.p1 = prueba_pilar_en_grupos(o, "P1", 0, 4, 0.0, 0.0);
    f.p2 = prueba_pilar_en_grupos(o, "P2", 0, 4, 5.0, 0.0);
    f.p3 = prueba_pilar_en_grupos(o, "P3", 0, 4, 10.0, 0.0);
    f.p4 = prueba_pilar_en_grupos(o, "P4", 0, 4, 15.0, 0.0);
    f.p5 = prueba_pilar_en_grupos(o, "P5", 0, 4, 20.0, 0.0);
    for (uint16_t i = 0; i < o->numPilares; i++) prueba_dib_zonas(o, i);
    const prueba_rect_t a = prueba_dib_armado_p1();
    prueba_dib_seccion_rect(o, f.p1, 0.40, 0.40);
    prueba_dib_resultados_rect(o, f.p1, a, CIERTO);
    prueba_dib_seccion_circ(o, f.p2, 0.50);
    {
        pilar_t *p = &o->pilar[f.p2];
        prueba_dib_crea_resultados(p);
        const uint16_t n = obtramo_num_tramos(p);
        for (uint16_t t = 0; t < n; t++) prueba_dib_circ(obtramo_resultado(p, t), 8, 5, 1, 0.20, t + 1u < n);
    }
    {
        prueba_dib_seccion_rect(o, f.p3, 0.50, 0.50);
        prueba_dib_seccion_rect(o, f.p3, 0.40, 0.40, 2);
        pilar_t *p = &o->pilar[f.p3];
        prueba_dib_crea_resultados(p);
        const uint16_t n = obtramo_num_tramos(p);
        for (uint16_t t = 0; t < n; t++) {
            int ip;
            uint16_t tr;
            obtramo_planta_y_tramo(p, t, &ip, &tr);
            // Bars run on within each section and are lapped where it changes.
            const BOOL sigue = t + 1u < n && ip != 1;
            prueba_dib_rect(obtramo_resultado(p, t), a, sigue, FALSO);
            if (ip == 1) obtramo_resultado(p, t)->rr.armadura_transicion = CIERTO;
        }
    }
    prueba_dib_seccion_rect(o, f.p4, 0.40, 0.40);
    prueba_dib_resultados_rect(o, f.p4, a, CIERTO);
    prueba_rect_t otros = a;
    otros.indEstr = 2;
    otros.separacion = 0.15;
    prueba_dib_seccion_rect(o, f.p5, 0.40, 0.40);
    prueba_dib_resultados_rect(o, f.p5, otros, CIERTO);
    o->con_resultados = CIERTO;
    return f;
}

// Column i made a steel column on a rolled I (a series added to the job)
// over all its floors, each span designed with that member, standing on a
// dimensioned base plate 0.50 x 0.40 with four bolts of the bolt series'
// first diameter at (+-0.20, +-0.15).  The plate's records are the
// holder's: quita gives the column its own back before the job is freed.
struct prueba_dib_placa_t {
    placa_t placa{2, 0, 0, 0, 0, 1, 0, 0, 0.};
    datancl_t datos{CIERTO, &placa, nullptr};
    resplaca_t rp{0.5, 0.4, 0.02, 0, 0., 0, 0., 0., 0., 0, nullptr, 0.5, 0., 0.};
    resancl_t res{0, 0, &rp};
    resancl_t fallida{3, 0, nullptr};   // a plate the design could not dimension
    pilar_t *pilar = nullptr;
    datancl_t *antes = nullptr;
    ~prueba_dib_placa_t() { quita(); }
    void pon(obra_t *o, uint16_t i)
    {
        pilar = &o->pilar[i];
        const uint16_t serie = prueba_anyade_serie_por_defecto(&o->datosRes.series_perfiles, DEFPERF_DOBLETE_LAMINADA, "I");
        for (uint16_t k = 0; k < pilar->numPlantas; k++) {
            descpiez_libera(pilar->planta[k].pieza, NULL);
            pilar->planta[k].pieza = prueba_pieza_acero(o->datosRes.series_perfiles, serie, 0);
        }
        for (uint16_t t = 0; t < obtramo_num_tramos(pilar); t++) {
            tramo_result_t *r = obtramo_resultado(pilar, t);
            tabla_libera_disp_cercos(r->rr.disp_cercos);
            r->rr.disp_cercos = NULL;
            r->tipoPil = DESCPIEZ_METALICA;
            r->rm.perfil = descperf_copia(descpiez_piezamet(pilar->planta[0].pieza)->perfil, o->datosRes.series_perfiles);
        }
        rp.coord_pernos = arr_Crear(0, elem_PUNTO2D, 0);
        for (auto q : {std::pair{0.2, 0.15}, {-0.2, 0.15}, {-0.2, -0.15}, {0.2, -0.15}})
            arr_AnyadirPunto2D(rp.coord_pernos, q.first, q.second);
        antes = pilar->dat_placa_anclaje;
        pilar->dat_placa_anclaje = &datos;
        pilar->result->res_placa_anclaje = &res;
    }
    void quita()
    {
        if (pilar == nullptr) return;
        pilar->result->res_placa_anclaje = NULL;
        pilar->dat_placa_anclaje = antes;
        arr_Destruir(rp.coord_pernos);
        rp.coord_pernos = nullptr;
        pilar = nullptr;
    }
};

// A plot file read back as text, one record a line in file order by kind
// (lines, circles, texts; coordinates to 0.001 mm), for the golden files of
// the column drawings: a change to what a drawing holds shows as the lines
// that differ.
inline std::string prueba_dib_volcado(const prueba_fpl_t &r)
{
    std::ostringstream o;
    char b[512];
    for (const auto &l : r.lineas) {
        std::snprintf(b, sizeof b, "L %.6f %.6f %.6f %.6f %d\n", l[0], l[1], l[2], l[3], (int)l[4]);
        o << b;
    }
    for (const auto &c : r.circulos) {
        std::snprintf(b, sizeof b, "C %.6f %.6f %.6f %d\n", c[0], c[1], c[2], (int)c[3]);
        o << b;
    }
    for (const auto &t : r.textos) {
        std::snprintf(b, sizeof b, "T %.6f %.6f %.6f %.3f %.3f %d |", t.x, t.y, t.alto, t.coseno, t.seno, t.capa);
        o << b << t.texto << "|\n";
    }
    return o.str();
}

// The golden file nombre of the column drawings (programs/trabex/tests/datos
// of the checkout), "" when it is not there.
inline std::string prueba_dib_dorado(const char *nombre)
{
    std::ifstream i(std::filesystem::path(prueba_rutas::fuentes()) / "programs/trabex/tests/datos" / nombre,
                    std::ios::binary);
    std::ostringstream o;
    o << i.rdbuf();
    return o.str();
}

// A straight shear wall ref from (0, y) to (3, y), 0.30 thick, on groups gpi
// to gpf (prueba_pantalla_recta), designed through the job's own records:
// every floor's leg with the same mesh on both faces (horizontal bars of
// tie-series index indH at sepH, vertical bars of bar-series index indV at
// sepV) and, when ramas > 0, ties of tie-series index indH every sepHTrans
// across and sepVTrans up.  The used wall's index.
void prueba_pantalla_recta(obra_t *obra, const char *nombre, double x1, double x2, double y, uint16_t gpi,
                           uint16_t gpf);   // prueba_obra.h
struct prueba_malla_pantalla_t {
    uint16_t indH = 1;
    double sepH = 0.20;
    uint16_t indV = 5;
    double sepV = 0.20;
    uint16_t ramas = 0;
    double sepHTrans = 0.40, sepVTrans = 0.40;
};
inline uint16_t prueba_dib_pantalla(obra_t *o, const char *ref, double y, uint16_t gpi, uint16_t gpf,
                                    const prueba_malla_pantalla_t &m = prueba_malla_pantalla_t{})
{
    prueba_pantalla_recta(o, ref, 0.0, 3.0, y, gpi, gpf);
    const uint16_t w = (uint16_t)(o->pantallas->numGeoUsadas - 1);
    pantUsada_t *u = &o->pantallas->geoUsada[w].pantUsada;
    cad_libera(u->ref);
    u->ref = cad_duplica(ref);
    dimpan_crea_resultados(u, &o->pantallas->geoTipo[o->pantallas->geoUsada[w].geoTipo]);
    const pantalla_t *d = geo_pantalla_usada(o->pantallas, w);
    for (uint16_t k = 0; k < d->numPlantas; k++)
        for (uint32_t s = 0; s < arr_GetNumElementos(u->result->planta[k]); s++) {
            armado2d_t *a = (armado2d_t *)arr_GetPuntero(u->result->planta[k], s);
            a->caraIzq = a->caraDer = cara2d_t{m.indH, m.sepH, m.indV, m.sepV};
            a->numRamas = m.ramas;
            a->indDiamTrans = m.ramas > 0 ? m.indH : USHRT_MAX;
            a->sepHTrans = m.ramas > 0 ? m.sepHTrans : 0.0;
            a->sepVTrans = m.ramas > 0 ? m.sepVTrans : 0.0;
        }
    return w;
}
