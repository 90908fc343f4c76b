// dibcpualz.cpp - lap dimensions and stirrup zones of the bar elevation.
#include "dibcpualz.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "dcpcapa.h"
#include "descpiez.h"
#include "dibcpumed.h"
#include "dibsrot.h"
#include "obramat.h"
#include "obranom.h"
#include "pzmetlst.h"
#include "velkspy.h"
#include "velkstr.h"
#include "opcdib.h"
#include "vfont.h"
#include "vplan_primitivas.h"

// Draws the bar elevation of one column piece: level marks, one line per longitudinal bar entry,
// lap dimensions, tie zones and the level lines across. The elevation takes its heights and tie
// runs from the dibcpumed functions and lays things out from left to right with a running x,
// leaving the repeated parts to the small dimension functions. Heights stay in metres above the
// foot until they are multiplied by the vertical scale, while x and text sizes are in drawing
// units throughout. The selected layer holds for the primitives after it, so a layer must be
// chosen again after calling a helper that selects its own.
static void activa(vplan_salida_t *s, const opcDib_t *opc, int slot)
{
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[slot]));
}

// Returns a heap string because the buffer is local; a caller that uses c_str() on the result must
// do so within the same expression.
static std::string texto_separacion(double separacion)
{
    char t[64];
    opcdib_rotulo_separacion(t, sizeof t, separacion, 1, 0);
    return t;
}

// Both outputs are zeroed before the pointer checks, so they are defined on failure too. With
// lengths 0.5, 0 and 2.0 the minimum is 0.5, and only the first and third spacing labels are
// measured.
BOOL dibcpu_max_texto_separacion(const ind_diam_sep_t *zona, const opcDib_t *opc, double *len_min,
                                 double *len_sep_max)
{
    *len_min = 0.0;
    *len_sep_max = 0.0;
    if (zona == NULL || opc == NULL) return FALSO;
    const double l[3] = {zona->l1, zona->l2, zona->l3};
    const double sep[3] = {zona->s1, zona->s2, zona->sepEstribo};
    double minimo = DBL_MAX;
    for (int i = 0; i < 3; i++) {
        if (!(l[i] > 0.0)) continue;
        if (l[i] < minimo) minimo = l[i];
        double largo = 0.0;
        vfont_longitud_texto(texto_separacion(sep[i]).c_str(), opc->alto_estribos, opc->ancho_estribos, opc->letra,
                             &largo);
        if (largo > *len_sep_max) *len_sep_max = largo;
    }
    if (minimo == DBL_MAX) return FALSO;
    *len_min = minimo;
    return CIERTO;
}

void dibcpu_cota_solape(vplan_salida_t *s, const opcDib_t *opc, double escala_vertical, double x, double y,
                        double solape)
{
    if (s == NULL || opc == NULL || !(solape > 0.0)) return;
    const double y2 = y + solape * escala_vertical;
    activa(s, opc, DIBCPU_CAPA_ROTULOS);
    vplan_linea(s, x, y, x, y2);
    vplan_linea(s, x - DIBCPU_TICK_ANCHO, y, x + DIBCPU_TICK_ANCHO, y);
    vplan_linea(s, x - DIBCPU_TICK_ANCHO, y2, x + DIBCPU_TICK_ANCHO, y2);
    char t[24];
    // Adding 0.5 before the cut to int rounds to the nearest centimetre: 0.456 m gives 46.
    snprintf(t, sizeof t, "%d", (int)(solape * 100.0 + 0.5));
    vplan_texto(s, t, x - DIBCPU_DESPLAZ_TEXTO, (y + y2) / 2.0, 2, opc->alto_rotulo, opc->ancho_rotulo, 0.0, 1.0,
                opc->letra);
}

void dibcpu_cota_estribos(vplan_salida_t *s, const opcDib_t *opc, double x, double y0, double longitud,
                          double oculto, double separacion, uint32_t cantidad, const dibcpu_lineas_estribos_t &lineas,
                          const char *diametro)
{
    if (s == NULL || opc == NULL || !(longitud > 0.0)) return;
    const double y1 = y0 + longitud;
    activa(s, opc, DIBCPU_CAPA_ZONAS);
    vplan_linea(s, x, y0, x, y1);
    for (const double y : {y0, y1}) {
        // The tips lie inside the zone at both ends, so neighbouring zones that share an end keep
        // their ticks apart. The equality test is exact because y is a copy of y0 or y1.
        const double punta = y == y0 ? y0 + DIBCPU_TICK_ALTO : y1 - DIBCPU_TICK_ALTO;
        vplan_linea(s, x, y, x - DIBCPU_TICK_ANCHO, punta);
        vplan_linea(s, x, y, x + DIBCPU_TICK_ANCHO, punta);
    }
    if (oculto < 0.0 || oculto > longitud) oculto = 0.0;
    // The slab covers the top of the zone, so the middle of the visible part moves down: length
    // 0.10 with 0.02 hidden puts the labels 0.04 above y0.
    const double ym = y0 + (longitud - oculto) / 2.0;
    const double h = opc->alto_estribos;
    activa(s, opc, DIBCPU_CAPA_ROTULOS);
    // An empty list still gets one pass, otherwise the spacing label would be lost.
    const size_t n = lineas.empty() ? 1 : lineas.size();
    for (size_t i = 0; i < n; i++) {
        std::string t = lineas.empty() ? std::string() : lineas[i];
        if (i + 1 == n) t += texto_separacion(separacion);
        // The last line stands nearest the zone and earlier ones move left by 1.2 text heights
        // each: with three lines the offsets are 2.4h, 1.2h and 0.
        const double xi = x - DIBCPU_DESPLAZ_TEXTO - (double)(n - i - 1) * 1.2 * h;
        vplan_texto(s, t.c_str(), xi, ym, 2, h, opc->ancho_estribos, 0.0, 1.0, opc->letra);
    }
    char t[96];
    snprintf(t, sizeof t, "%u %s", (unsigned)cantidad, diametro != NULL ? diametro : "");
    vplan_texto(s, t, x + DIBCPU_DESPLAZ_TEXTO, ym, 8, h, opc->ancho_estribos, 0.0, 1.0, opc->letra);
}

double dibcpu_cota_nivel(vplan_salida_t *s, const opcDib_t *opc, double nivel, double x, double y)
{
    // Returning x itself leaves the caller's running minimum unaffected by a mark that was not
    // drawn.
    if (s == NULL || opc == NULL) return x;
    char t[32];
    snprintf(t, sizeof t, "%+.2lf", nivel);
    double largo = 0.0;
    vfont_longitud_texto(t, opc->alto_cota, opc->ancho_cota, opc->letra, &largo);
    activa(s, opc, 3);
    vplan_triangulo(s, x, y, x - 0.0015, y + 0.003, x + 0.0015, y + 0.003);
    vplan_linea(s, x, y, x, y + 0.005);
    vplan_linea(s, x, y + 0.005, x - largo, y + 0.005);
    activa(s, opc, 4);
    vplan_texto(s, t, x - largo / 2.0, y + 0.005 + DIBCPU_DESPLAZ_TEXTO, 2, opc->alto_cota, opc->ancho_cota, 1.0, 0.0,
                opc->letra);
    return x - largo;
}

// The label of a longitudinal entry: its count, diameter (or position) and
// piece length in cm.
static std::string rotulo_barra(const obra_t *obra, const opcDib_t *opc, const lista_barras_t *lista, int i, BOOL numero)
{
    const barra_lista_t &b = lista->barra[i];
    const int veces = b.numVecesDif > 0 ? b.vecesDif[0].veces : 0;
    // The clamp comes before the 16-bit cast, which would turn 70000 into 4464.
    const uint16_t n = (uint16_t)std::clamp(veces, 0, 65534);
    const char *d = obra_nombre_diametro(obra_diametros_barras_pilares(obra), b.indDiam);
    char t[96];
    // The position is the index in the whole list plus one, so ties that the elevation skips still
    // use up numbers.
    if (numero)
        opcdib_rotulo_completo(t, sizeof t, n, d, (uint16_t)(i + 1), opc->sin_corchetes, b.longitud, 1, 0);
    else
        opcdib_rotulo_barras_longitud(t, sizeof t, n, d, b.longitud, 1, 0);
    return t;
}

// The level lines come last because their left end depends on the longest level text and their
// right end on the final x. Both extents are written before any check, so their pointers must be
// valid.
BOOL dibcpu_alzado_barras(vplan_salida_t *s, const obra_t *obra, const pildib_grupo_t *g, uint16_t t,
                          const opcDib_t *opc, const lista_barras_t *lista, double *izquierda, double *derecha)
{
    *izquierda = *derecha = 0.0;
    dibcpumed_niveles_t nv;
    if (s == NULL || opc == NULL || g == NULL || !dibcpumed_niveles(obra, g, t, &nv)) return FALSO;
    const double E = opc->escala_vertical, H = nv.cabeza - nv.pie;
    if (!(E > 0.0) || !(H > 0.0)) return FALSO;
    const pildib_tramo_t &y = g->tramo[t];
    const int nf = y.plfin >= y.plinic ? y.plfin - y.plinic + 1 : 0;
    // each floor of the piece: from its floor level to the soffit above, its
    // top the next floor's level (the piece's head for the last)
    std::vector<double> inicio, sofito, cima;
    // The piece's own levels replace the group's at the outer ends, so the first floor starts
    // exactly at the foot and the last ends exactly at the head.
    for (int k = 0; k < nf; k++) {
        inicio.push_back(k == 0 ? nv.pie : y.z_abajo[k]);
        sofito.push_back(k + 1 == nf ? nv.sofito : y.z_arriba[k]);
        cima.push_back(k + 1 == nf ? nv.cabeza : y.z_abajo[k + 1]);
    }
    // level marks and the levels of the level lines
    double izq = 0.0;
    std::vector<double> lineas_nivel = {0.0};
    izq = std::min(izq, dibcpu_cota_nivel(s, opc, nv.pie, -DIBCPU_DESPLAZ_NIVEL, 0.0));
    for (int k = 0; k < nf; k++) {
        const BOOL con_forjado = std::fabs(cima[k] - sofito[k]) > 1e-6;
        // Floors that meet without a slab get no mark, except the last, whose top is the head of
        // the piece.
        if (con_forjado || k + 1 == nf) {
            izq = std::min(izq, dibcpu_cota_nivel(s, opc, cima[k], -DIBCPU_DESPLAZ_NIVEL, (cima[k] - nv.pie) * E));
            lineas_nivel.push_back(cima[k] - nv.pie);
        }
        if (con_forjado) lineas_nivel.push_back(sofito[k] - nv.pie);
    }
    // Bars that start more than 1 cm below the foot get a line at a negative height.
    if (nv.pie - nv.arranque > 0.01) lineas_nivel.push_back(nv.arranque - nv.pie);
    // the middle of the longest clear stretch (floors without a slab between them merged)
    double mitad = H / 2.0, mejor = -1.0;
    for (int k = 0; k < nf;) {
        // Floors 0 to 2.70, 3.00 to 6.00 and 6.00 to 9.20 give stretches of 2.70 and 6.20 m, the
        // last two being merged; the label height becomes 6.10. The strict comparison below keeps
        // the lowest of equal stretches.
        int j = k;
        while (j + 1 < nf && std::fabs(sofito[j] - inicio[j + 1]) < 1e-6) j++;
        const double largo = sofito[j] - inicio[k];
        if (largo > mejor) mejor = largo, mitad = (inicio[k] + sofito[j]) / 2.0 - nv.pie;
        k = j + 1;
    }
    const double ht = opc->alto_rotulo, ancho_t = opc->ancho_rotulo;
    double x = 0.0;
    const descpiez_t *pl = NULL;
    const tramo_result_t *pm = NULL;
    const planta_pilar_t *pp = NULL;
    dibcpumed_pieza(obra, g, t, &pl, &pm, &pp);
    if (pl != NULL && descpiez_tipo(pl) == DESCPIEZ_METALICA) {
        // the member: one line, its name and length
        char *nombre = pzmetlst_nombre(descpiez_piezamet(pl), obra->datosRes.series_perfiles, 0);
        char l[48];
        opcdib_rotulo_longitud(l, sizeof l, H, 1, 0);
        // The name is copied so that the C string can be released at once; a null name becomes
        // empty text.
        const std::string n = nombre != NULL ? nombre : "";
        cad_libera(nombre);
        activa(s, opc, DIBCPU_CAPA_ROTULOS);
        double largo = 0.0;
        vfont_longitud_texto((n + l).c_str(), ht, ancho_t, opc->letra, &largo);
        // A label too long for the stretch is split in two columns, and x moves right so that the
        // member line clears both.
        if (largo <= mejor * E) {
            vplan_texto(s, (n + l).c_str(), x - DIBCPU_DESPLAZ_TEXTO, mitad * E, 2, ht, ancho_t, 0.0, 1.0, opc->letra);
        } else {
            vplan_texto(s, n.c_str(), x - DIBCPU_DESPLAZ_TEXTO, mitad * E, 2, ht, ancho_t, 0.0, 1.0, opc->letra);
            x += 1.2 * ht;
            vplan_texto(s, l, x - DIBCPU_DESPLAZ_TEXTO, mitad * E, 2, ht, ancho_t, 0.0, 1.0, opc->letra);
        }
        activa(s, opc, 2);
        vplan_linea(s, x, 0.0, x, H * E);
        x += DIBCPU_PASO_BARRAS;
    } else if (lista != NULL) {
        const BOOL numero = dibcpu_tipo_rotulo_barras(lista, opc, FALSO) == TROT_NUMERO;
        int escalon = 0;
        for (int i = 0; i < lista->numbarras; i++) {
            const barra_lista_t &b = lista->barra[i];
            if (DIBCPU_ES_ESTRIBO(b.tipo)) continue;
            double y_rotulo = mitad;
            activa(s, opc, 2);
            // A hooked bar no longer than the piece fails this test and is drawn straight further
            // down.
            if (((nv.ultimo_del_pilar && b.tipo != BARRA_ANCLAJE) || b.tipo == BARRA_PATA) && b.longitud > H + 1e-9) {
                // A hook too short to reach the previous bar cannot cross it and may return to the
                // top step. At a scale of 0.02, a 0.225 m hook measures 0.0045 on paper, under the
                // limit of 0.0072.
                if (0.9 * DIBCPU_PASO_BARRAS > (b.longitud - (H - 0.025)) * E) escalon = 0;
                // What the upright loses, the hook gains, so the drawn length stays true: H 3.00
                // and length 3.30 give 2.975 plus 0.325, then 2.95 plus 0.35.
                const double A = H - (escalon + 1) * 0.025;
                escalon++;
                vplan_linea(s, x, 0.0, x, A * E);
                vplan_linea(s, x, A * E, x - (b.longitud - A) * E, A * E);
            } else if (b.tipo == BARRA_ANCLAJE) {
                if (0.9 * DIBCPU_PASO_BARRAS > b.long2 * E) escalon = 0;
                // Only the bent foot is raised by the stagger; the top end stays put, so the lap
                // dimension does not depend on the step.
                const double C = b.comienzo + escalon * 0.025;
                escalon++;
                vplan_linea(s, x, C * E, x, (b.comienzo + b.long1) * E);
                vplan_linea(s, x, C * E, x - b.long2 * E, C * E);
                dibcpu_cota_solape(s, opc, E, x + DIBCPU_TICK_ANCHO * 2.0, 0.0, b.comienzo + b.long1);
                y_rotulo = b.long1 / 2.0 + b.comienzo;
            } else {
                vplan_linea(s, x, b.comienzo * E, x, (b.comienzo + b.longitud) * E);
                if (b.tipo == BARRA_TRANSICION) {
                    // The lap is what rises above the head: start 2.30, length 1.20 and H 3.00
                    // leave 0.50.
                    dibcpu_cota_solape(s, opc, E, x + DIBCPU_TICK_ANCHO * 2.0, H * E, b.comienzo + b.longitud - H);
                    y_rotulo = b.long1 / 2.0 + b.comienzo;
                }
            }
            const std::string r = rotulo_barra(obra, opc, lista, i, numero);
            activa(s, opc, DIBCPU_CAPA_ROTULOS);
            vplan_texto(s, r.c_str(), x - DIBCPU_DESPLAZ_TEXTO, y_rotulo * E, 2, ht, ancho_t, 0.0, 1.0, opc->letra);
            x += DIBCPU_PASO_BARRAS;
        }
        // the tie zones right of the bars, run by run (each between its
        // slabs): foot, rest, head, bottom up
        std::vector<dibcpumed_tanda_t> tandas;
        if (dibcpumed_tandas(obra, g, t, &tandas)) {
            double len_min = 0.0, len_sep = 0.0;
            BOOL hay = FALSO;
            for (const dibcpumed_tanda_t &tz : tandas) {
                double a = 0.0, b = 0.0;
                if (!dibcpu_max_texto_separacion(&tz.zonas, opc, &a, &b)) continue;
                hay = CIERTO;
                len_min = std::max(len_min, a), len_sep = std::max(len_sep, b);
            }
            if (hay) {
                // x already stands one step past the last bar, so that step is taken back before
                // the gap is added.
                const double x0 = x - DIBCPU_PASO_BARRAS + DIBCPU_HUECO_ZONAS;
                const dibcpu_lineas_estribos_t lineas = {std::string()};
                for (const dibcpumed_tanda_t &tz : tandas) {
                    const ind_diam_sep_t &z = tz.zonas;
                    const char *d = obra_nombre_diametro(obra_diametros_estr_pilares(obra), z.indDiam);
                    const double canto = tz.cabeza - tz.sofito;
                    double y0 = tz.pie - nv.pie;
                    // The slab is measured down from the run's top through head, rest and foot.
                    // With a 0.30 slab and a 0.20 head zone, the rest has 0.10 hidden; a negative
                    // value means the slab does not reach that zone and counts as 0 when drawn.
                    const struct {
                        double l, s, oculto;
                        uint32_t c;
                    } zonas[3] = {{z.l1, z.s1, canto - z.l2 - z.l3, z.c1},
                                  {z.l3, z.sepEstribo, canto - z.l2, z.c3},
                                  {z.l2, z.s2, canto, z.c2}};
                    for (const auto &zz : zonas) {
                        if (!(zz.l > 0.0)) continue;
                        dibcpu_cota_estribos(s, opc, x0, y0 * E, zz.l * E, zz.oculto * E, zz.s, zz.c, lineas, d);
                        y0 += zz.l;
                    }
                }
                x = x0 + DIBCPU_DESPLAZ_TEXTO + opc->alto_estribos * 1.2 + DIBCPU_PASO_BARRAS;
            }
        }
    }
    // the level lines across
    const double fin = x - DIBCPU_PASO_BARRAS + DIBCPU_DESPLAZ_TEXTO + 1.2 * opc->alto_estribos;
    activa(s, opc, 3);
    for (const double n : lineas_nivel) vplan_linea(s, izq, n * E, fin, n * E);
    *izquierda = -izq;
    *derecha = std::max(fin, x);
    return CIERTO;
}
