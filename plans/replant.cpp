// replant.cpp - dimension chains.  See replant.h.
#define MODULO_FUENTE "replant (PLANOS)"

#include "replant.h"

#include <algorithm>

#include <cmath>

#include "velkstr.h"
#include "vcota.h"
#include "veassert.h"
#include "velkmath.h"
#include "vfont.h"
#include "vobjdib.h"
#include "vplan_primitivas.h"

// Turns a polyline in model metres into a dimension chain, sent either to the drawing or to a
// position record, not to both. replant_acota_poligono first edits the caller's polyline in place,
// dropping segments too short to show and splitting the rest at the setting-out lines given. It
// then measures the whole chain before placing any text, because the room left for one text
// depends on the text lengths of the segments beside it. The texts made while measuring stay
// allocated until the last loop frees them.
double replant_tolerancia(int16_t unidad, int16_t decimales)
{
    double t;
    switch (unidad) {
    case 0: t = 0.5; break;
    case 1: t = 0.005; break;
    case 2: t = 0.0005; break;
    // With 0 as tolerance the clean-up removes just the exact repeats, since no absolute
    // difference is below 0.
    default: ERROR_INTERNO(); return 0.0;
    }
    // Metres with two decimals give 0.5 / 10 / 10 = 0.005, the same as centimetres with none.
    for (int16_t d = 0; d < decimales; d++) t /= 10.0;
    return t;
}

namespace {

// One segment of the chain as it is measured: model length and direction,
// its text and the text's length in drawing units.
struct tramo_cota_t {
    // A zero-length segment keeps this direction along x, so nothing is divided by a zero length.
    double len = 0.0, c = 1.0, s = 0.0;
    // Owned by the record but without a destructor: whoever fills it must free it with cad_libera.
    char *texto = NULL;
    double L = 0.0;
};

void mide(const Plg2D *pol, uint32_t i, int16_t unidad, int16_t decimales, double alto, double ancho,
          int16_t estilo, tramo_cota_t *t)
{
    double x1, y1, x2, y2;
    Plg2D_GetPunto(pol, i, &x1, &y1);
    Plg2D_GetPunto(pol, i + 1, &x2, &y2);
    t->len = mt_distancia(x1, y1, x2, y2);
    if (t->len > 0.0) {
        t->c = (x2 - x1) / t->len;
        t->s = (y2 - y1) / t->len;
    }
    t->texto = vcota_texto(t->len, unidad, decimales);
    vfont_longitud_texto(t->texto, alto, ancho, estilo, &t->L);
}

// Splits every horizontal segment where a vertical setting-out line (a
// vertex of polCotasV) crosses it strictly inside, and every vertical one at
// the horizontal lines (polCotasH): the new vertices in order along the
// segment, each crossing once, whatever the order of the lines.
void parte_en_lineas(Plg2D *pol, const Plg2D *polCotasH, const Plg2D *polCotasV)
{
    array_t *pts = Plg2D_GetPuntos(pol);
    for (uint32_t i = 0; i + 1 < Plg2D_GetNumPuntos(pol); i++) {
        double x1, y1, x2, y2;
        Plg2D_GetPunto(pol, i, &x1, &y1);
        Plg2D_GetPunto(pol, i + 1, &x2, &y2);
        // The equality is exact, so oblique and zero-length segments are left whole.
        const BOOL horizontal = y1 == y2 && x1 != x2, vertical = x1 == x2 && y1 != y2;
        const Plg2D *lineas = horizontal ? polCotasV : vertical ? polCotasH : NULL;
        if (lineas == NULL) continue;
        const double a = horizontal ? x1 : y1, b = horizontal ? x2 : y2;
        std::vector<double> cortes;
        for (uint32_t k = 0; k < Plg2D_GetNumPuntos(lineas); k++) {
            double xk, yk;
            Plg2D_GetPunto(lineas, k, &xk, &yk);
            const double v = horizontal ? xk : yk;
            // Strict on both sides and for both directions of travel: a line through an end would
            // otherwise add a repeated vertex and a segment of no length.
            if ((v > a && v < b) || (v < a && v > b)) cortes.push_back(v);
        }
        std::sort(cortes.begin(), cortes.end());
        cortes.erase(std::unique(cortes.begin(), cortes.end()), cortes.end());
        // The cuts must follow the travel: from 10 down to 0, cuts 3 and 7 go in as 7, 3.
        if (a > b) std::reverse(cortes.begin(), cortes.end());
        for (size_t k = 0; k < cortes.size(); k++) {
            if (horizontal)
                arr_InsertarPunto2DX(pts, i + 1 + (uint32_t)k, cortes[k], y1, NULL);
            else
                arr_InsertarPunto2DX(pts, i + 1 + (uint32_t)k, x1, cortes[k], NULL);
        }
        // Steps over the new vertices. With i = 0 and two cuts they take places 1 and 2, i becomes
        // 2 and the loop goes on at 3, the old end.
        i += (uint32_t)cortes.size();
    }
}

}   // namespace

void replant_acota_poligono(vplan_salida_t *salida, Plg2D *pol, const Plg2D *polCotasH, const Plg2D *polCotasV,
                            int32_t escala, double sepTexto, double radio, double alto, double ancho,
                            int16_t unidadCota, int16_t decimalesCota, opcCapa_t *capaLineas,
                            opcCapa_t *capaTextos, replant_posiciones_t *polPosiciones)
{
    ASERTO((pol) != NULL);
    ASERTO(escala > 0);
    if (pol == NULL || escala <= 0) return;
    if (polPosiciones != NULL) {   // positions are of the chain as given: no split
        ASERTO_TEXTO(polCotasH == NULL, "polCotasH == NULL");
        ASERTO_TEXTO(polCotasV == NULL, "polCotasV == NULL");
        polCotasH = polCotasV = NULL;
    }
    const uint32_t n0 = Plg2D_GetNumPuntos(pol);
    if (polPosiciones != NULL) {
        // Every entry starts as not kept, and the placing loop overwrites those whose interval
        // survives. The test on n0 stops the unsigned n0 - 1 from wrapping on an empty chain.
        polPosiciones->pos.assign(n0 > 0 ? n0 - 1 : 0, replant_posicion_t{0.0, 0.0, 11, 1.0, 0.0, FALSO});
    }
    // Leaves before the chain is touched when there is nowhere to send a result.
    if (polPosiciones == NULL && salida == NULL) return;

    // Clean-up: a segment shorter than half a displayed step goes with its
    // end vertex.  orig[k] is the index the vertex k had in the chain as given.
    const double t = replant_tolerancia(unidadCota, decimalesCota);
    std::vector<uint32_t> orig(n0);
    for (uint32_t k = 0; k < n0; k++) orig[k] = k;
    array_t *pts = Plg2D_GetPuntos(pol);
    // i stays put after a removal, so tiny steps add up from the last kept vertex: with t = 0.005
    // and x at 0, 0.003, 0.006, the second goes and the third stays.
    for (uint32_t i = 0; i + 1 < Plg2D_GetNumPuntos(pol);) {
        double x1, y1, x2, y2;
        Plg2D_GetPunto(pol, i, &x1, &y1);
        Plg2D_GetPunto(pol, i + 1, &x2, &y2);
        const double dx = fabs(x2 - x1), dy = fabs(y2 - y1);
        // The distance decides on diagonals: 0.004 by 0.004 passes both side tests for t = 0.005
        // but is 0.0057 long, so it stays.
        if ((x1 == x2 && y1 == y2) || (dx < t && dy < t && mt_distancia(x1, y1, x2, y2) <= t)) {
            arr_BorrarPunto2DX(pts, i + 1);
            orig.erase(orig.begin() + (long)(i + 1));
        } else {
            i++;
        }
    }
    if (Plg2D_GetNumPuntos(pol) >= 2 && (polCotasH != NULL || polCotasV != NULL)) parte_en_lineas(pol, polCotasH, polCotasV);
    pol->limites_validos = FALSO;
    pol->area_valida = FALSO;
    const uint32_t n = Plg2D_GetNumPuntos(pol);
    if (n < 2) return;

    const int16_t estilo = capaTextos != NULL ? (int16_t)capaTextos->letra : 0;
    const double e = (double)escala;
    std::vector<tramo_cota_t> tr(n - 1);
    for (uint32_t i = 0; i + 1 < n; i++) mide(pol, i, unidadCota, decimalesCota, alto, ancho, estilo, &tr[i]);

    BOOL no_cabe_ant = FALSO;
    for (uint32_t i = 0; i + 1 < n; i++) {
        double x1, y1, x2, y2;
        Plg2D_GetPunto(pol, i, &x1, &y1);
        Plg2D_GetPunto(pol, i + 1, &x2, &y2);
        x1 /= e, y1 /= e, x2 /= e, y2 /= e;
        const tramo_cota_t &s = tr[i];
        if (salida != NULL && polPosiciones == NULL) dcpcapa_activa_capa(salida, capaTextos);

        // The next text is at least as long as its own segment and will spill over towards this
        // one.
        const BOOL solapa_dcha = i + 2 < n && tr[i + 1].len / e <= tr[i + 1].L;
        // The previous segment's final verdict, which already counts the room its own neighbours
        // took. It starts FALSO, so tr[i - 1] is not read for the first segment.
        const BOOL solapa_izq = no_cabe_ant;
        double R = s.len / e;
        // Half of the neighbour's excess falls on this side. With radius 1, a text of 10 on a
        // segment of 4 takes 1.5 + 3 = 4.5, so a segment of 12 keeps 7.5.
        if (solapa_dcha) R -= 1.5 * radio + (tr[i + 1].L - tr[i + 1].len / e) / 2.0;
        if (solapa_izq) R -= 1.5 * radio + (tr[i - 1].L - tr[i - 1].len / e) / 2.0;
        const BOOL no_cabe = R <= s.L;

        double xa = (x1 + x2) / 2.0, ya = (y1 + y2) / 2.0, along = 0.0, extra = 0.0;
        BYTE justi = 11;
        if (no_cabe) {
            if (solapa_dcha && solapa_izq) {
                extra = -alto;   // to the other side of the line
            } else if (solapa_dcha) {
                // Ends the text at the crowded end, so that it runs back towards the free side.
                xa = x2, ya = y2, justi = 12, along = -radio / 2.0;
            } else if (solapa_izq) {
                xa = x1, ya = y1, justi = 10, along = radio / 2.0;
            }
        }
        no_cabe_ant = no_cabe;

        double c, sn;
        if (vplan_orientacion_correcta_para_texto(s.c, s.s, &c, &sn) == 0) {
            if (justi == 10) justi = 12;
            else if (justi == 12) justi = 10;
            along = -along;   // the shift keeps pointing into the segment
        }
        const double off = sepTexto + extra;
        // off is measured square to the reading direction: with sepTexto 1 and alto 3, the extra
        // of -alto gives -2, across the line.
        const double xt = xa + c * along - sn * off;
        const double yt = ya + sn * along + c * off;

        if (polPosiciones != NULL) {
            // orig follows the removals: if vertex 2 of five was dropped it holds 0, 1, 3, 4, so
            // segment 1 fills entry 2 and entry 1 stays not kept. Vertex 0 is not removed, so the
            // subtraction can't wrap.
            const uint32_t j = orig[i + 1] - 1;   // the interval as given that ends at this segment's end
            if (j < polPosiciones->pos.size()) polPosiciones->pos[j] = replant_posicion_t{xt, yt, justi, c, sn, CIERTO};
        } else {
            vplan_texto(salida, s.texto, xt, yt, justi, alto, ancho, c, sn, estilo);
            dcpcapa_activa_capa(salida, capaLineas);
            double xi = x1, yi = y1, xf = x2, yf = y2;
            vplan_circulo(salida, x1, y1, radio);
            // The outer ends run three radii past their marks, along the segment's own direction
            // and not the reading one, which may be reversed.
            if (i == 0) xi -= 3.0 * radio * s.c, yi -= 3.0 * radio * s.s;
            if (i + 2 == n) {
                vplan_circulo(salida, x2, y2, radio);
                xf += 3.0 * radio * s.c, yf += 3.0 * radio * s.s;
            }
            vplan_linea(salida, xi, yi, xf, yf);
        }
    }
    for (tramo_cota_t &s : tr) cad_libera(s.texto);
}
