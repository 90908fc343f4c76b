// dibsrot.cpp - labels and bar legend of a column section (see dibsrot.h).
#include "dibsrot.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "datmater.h"
#include "descpiez.h"
#include "obramat.h"
#include "opcdib.h"
#include "piezas.h"
#include "veassert.h"
#include "velkstr.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "dibsrot"
// Cosine of 45 degrees, used to keep the diagonal direction of the corner leader at unit length
// before its text justification is chosen.
#define RAIZ_MEDIO 0.70710678
#define TAM_ROTULO 32              // a label's buffer
#define TAM_LEYENDA 30             // a legend line's buffer (29 characters)

// A position number is chosen when a bar table goes with the drawing, in the detail or in the
// composition, since the number refers to an entry there; without a table the label has to carry
// the diameter itself.
int dibcpu_tipo_rotulo(const opcDib_t *opc)
{
    return opc->con_despiece_en_detalle || opc->con_despiece_en_tabla ? TROT_NUMERO : TROT_DIAMETRO;
}

// Compares diameter indices against the corner bars, and a face pair without bars counts as equal.
// 0: one diameter throughout; 1: corners, caraX and caraY all differ; 2: caraY alone differs; 3:
// caraX alone differs; 4: both face pairs share a diameter other than the corners'. With corners
// 3, caraX 2 and caraY 2 the result is 4; take the caraY bars away and it is 3.
int dibcpu_patron_diametros(const armado_rect_t *rr)
{
    const BOOL x = rr->caraX.numBarras > 0 && rr->caraX.indDiam != rr->esq.indDiam;
    const BOOL y = rr->caraY.numBarras > 0 && rr->caraY.indDiam != rr->esq.indDiam;
    if (!x && !y) return 0;
    if (x && y) return rr->caraX.indDiam != rr->caraY.indDiam ? 1 : 4;
    return y ? 2 : 3;
}

// (a, b) is the unit direction in which the leader leaves the section, so that the text can be
// placed on its far side. The cut at 0.5 sorts it into eight sectors: (1, 0) picks row 1, giving
// 13 framed or 4 plain; (0, -1) picks row 4, giving 8 in both; a diagonal (0.707, 0.707) exceeds
// 0.5 twice and picks row 0.
BYTE dibcpu_justificacion_rotulo(double a, double b, BOOL enmarcado)
{
    // rows of the framed table and their plain forms
    static const BYTE marco[8] = {10, 13, 7, 11, 8, 12, 15, 9}, llano[8] = {1, 4, 7, 2, 8, 3, 6, 9};
    int i;
    if (a > 0.5) i = b > 0.5 ? 0 : b >= -0.5 ? 1 : 2;
    else if (a >= -0.5) i = b > 0.0 ? 3 : 4;
    else i = b > 0.5 ? 5 : b >= -0.5 ? 6 : 7;
    return enmarcado ? marco[i] : llano[i];
}

void dibcpu_texto_rotulo(char *texto, uint16_t tam, int tipo, uint16_t posicion, const char *nombre_diametro)
{
    // Must come before the copy: with tam 0 the subtraction tam - 1 below would wrap round to a
    // huge size.
    if (texto == NULL || tam == 0) return;
    if (tipo == TROT_NUMERO) {
        opcdib_rotulo_posicion(texto, tam, posicion, FALSO);
        return;
    }
    const char *n = nombre_diametro != NULL ? nombre_diametro : "";
    const size_t l = strlen(n);
    ASERTO_TEXTO(l < tam, "strlen(nombre_diametro) < tam");
    // Keeps the copy within the buffer even if execution goes on after the check above: with tam
    // 32 at most 31 characters are copied, plus the terminator.
    const size_t c = std::min(l, (size_t)tam - 1u);
    memcpy(texto, n, c);
    texto[c] = '\0';
}

static void punto(const opcDib_t *opc, double bx, double by, double d1, double d2, BOOL reales, int c, int o,
                  double co, double se, double *x, double *y)
{
    dibcpu_punto_esquina(opc, bx, by, d1, d2, reales, c, o, co, se, x, y);
}

// Finds where the legend hangs from: the horizontal middle and the lowest point of the turned
// section, in drawing units. Other kinds of piece get zeros.
void dibcpu_extension_seccion(const descpiez_t *pieza, const opcDib_t *opc, BOOL con_cotas, double co, double se,
                              double *x_medio, double *y_minimo)
{
    *x_medio = 0.0, *y_minimo = 0.0;
    if (pieza == NULL || descpiez_tipo(pieza) != DESCPIEZ_HORMIGON_RECTANGULAR) return;
    const double bx = descpiez_hdim_x(pieza), by = descpiez_hdim_y(pieza);
    // Room taken by the dimensions: the farther of the line's end and the top of its text. With
    // cota_fin 1.0, cota_texto 0.8 and alto_cota 0.3 it is 1.1.
    const double empuje = con_cotas ? std::max(opc->cota_fin, opc->cota_texto + opc->alto_cota) : 0.0;
    double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX;
    for (int k = 0; k < 4; k++) {
        double x, y;
        // With both offsets zero the point is the corner itself, already turned and scaled. An
        // unturned section with by 0.50 at E 20 has its lowest corner at -5, and an allowance of
        // 1.1 takes y_minimo to -6.1.
        punto(opc, bx, by, 0, 0, CIERTO, k, k + 3, co, se, &x, &y);
        xmin = std::min(xmin, x - empuje), xmax = std::max(xmax, x + empuje), ymin = std::min(ymin, y - empuje);
    }
    *x_medio = (xmin + xmax) / 2.0;
    *y_minimo = ymin;
}

static const char *nombre_diametro(const obra_t *obra, uint16_t ind)
{
    return obra_nombre_diametro(obra_diametros_barras_pilares(obra), ind);
}

static BOOL longitudinal(int tipo)
{
    return tipo == BARRA_RECTA || tipo == BARRA_PATA || tipo == BARRA_TRANSICION || tipo == BARRA_ANCLAJE;
}

// Writes one line for each longitudinal entry with pieces, downwards from (x, y), and returns how
// many were written. piezas_pieza, when given, is indexed like the list and replaces the entry's
// own piece count.
int dibcpu_leyenda_barras(vplan_salida_t *s, const lista_barras_t *lista, double x, double y, const opcDib_t *opc,
                          const obra_t *obra, const uint32_t *piezas_pieza)
{
    if (lista == NULL) return 0;
    const int tipo = dibcpu_tipo_rotulo(opc);
    int n = 0;
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[5]));
    for (int i = 0; i < lista->numbarras; i++) {
        const barra_lista_t &b = lista->barra[i];
        if (!longitudinal(b.tipo) || b.numVecesDif != 1) continue;
        const uint32_t piezas = piezas_pieza != NULL ? piezas_pieza[i] : dibcpu_num_piezas_barra(&b);
        if (piezas == 0) continue;
        // DBL_MAX is passed in place of a length to be left out. Bent, transition and anchorage
        // bars keep theirs whatever the option says; it governs straight bars alone.
        const double l = b.tipo != BARRA_RECTA || opc->dibujarLongitudBarras ? b.longitud : DBL_MAX;
        char t[TAM_LEYENDA];
        // The count is capped because the argument has 16 bits: 70000 pieces would otherwise wrap
        // to 4464. The position is the list index plus one, the same numbering the face labels
        // use, so both must change together.
        opcdib_rotulo_completo(t, sizeof t, (uint16_t)std::min<uint32_t>(piezas, 65534u), nombre_diametro(obra, b.indDiam),
                               tipo == TROT_NUMERO ? (uint16_t)(i + 1) : (uint16_t)USHRT_MAX, FALSO, l, 1, 0);
        // n advances only on written lines, so skipped entries leave no gap in the legend.
        vplan_texto_con_campo(s, t, x, y - n * 1.2 * opc->alto_leyenda, 8, opc->alto_leyenda, opc->ancho_leyenda, 1.0,
                              0.0, opc->letra);
        n++;
    }
    return n;
}

// Without a bar table, and when contar asks for it, two or more tie entries still call for numbers
// to tell them apart. Entries are counted, not pieces, and a NULL list counts as none.
int dibcpu_tipo_rotulo_barras(const lista_barras_t *lista, const opcDib_t *opc, BOOL contar)
{
    if (opc->con_despiece_en_detalle || opc->con_despiece_en_tabla) return TROT_NUMERO;
    if (!contar) return TROT_DIAMETRO;
    int n = 0;
    for (int i = 0; lista != NULL && i < lista->numbarras; i++) n += DIBCPU_ES_ESTRIBO(lista->barra[i].tipo) ? 1 : 0;
    return n >= 2 ? TROT_NUMERO : TROT_DIAMETRO;
}

// No layer is activated here, so the texts go to whichever layer the caller left current. The same
// separacion is written on all the lines.
int dibcpu_rotulos_estribos(vplan_salida_t *s, const lista_barras_t *lista, double x, double y, const opcDib_t *opc,
                            const obra_t *obra, BOOL con_separacion, double separacion, int tipo)
{
    int n = 0;
    const serie_diametros_t *se = obra_diametros_estr_pilares(obra);
    for (int i = 0; lista != NULL && i < lista->numbarras; i++) {
        const barra_lista_t &b = lista->barra[i];
        if (!DIBCPU_ES_ESTRIBO(b.tipo)) continue;
        // An entry can hold several groups with different counts; each non-empty group takes its
        // own line under the same position number.
        for (uint16_t k = 0; k < b.numVecesDif; k++) {
            const veces_dif_t &v = b.vecesDif[k];
            if (v.veces <= 0 || v.cantidad <= 0) continue;
            char rotulo[TAM_LEYENDA + 16];
            const uint16_t pos = tipo == TROT_NUMERO ? (uint16_t)(i + 1) : (uint16_t)USHRT_MAX;
            const uint16_t cantidad = (uint16_t)std::min(v.cantidad, 65534);
            const double l = opc->dibujarLongitudEstribos ? b.longitud : DBL_MAX;
            if (con_separacion)
                opcdib_rotulo_barras_posicion_longitud_separacion(rotulo, sizeof rotulo, cantidad,
                                                                  obra_nombre_diametro(se, b.indDiam), pos,
                                                                  opc->sin_corchetes, l, separacion);
            else
                opcdib_rotulo_completo(rotulo, sizeof rotulo, cantidad, obra_nombre_diametro(se, b.indDiam), pos,
                                       opc->sin_corchetes, l, 1, 0);
            // A group with veces 2 and cantidad 15 reads "2x" followed by the label for 15 ties.
            // The prefix is joined in a string, so it takes no room from the label's buffer.
            const std::string t = (v.veces > 1 ? std::to_string(v.veces) + "x" : std::string()) + rotulo;
            vplan_texto_con_campo(s, t.c_str(), x, y - n * 1.2 * opc->alto_estribos, 8, opc->alto_estribos,
                                  opc->ancho_estribos, 1.0, 0.0, opc->letra);
            n++;
        }
    }
    return n;
}

// Whether entry e (and the one or two after it, at a change of section)
// holds exactly the n bars of diameter ind it labels.
static BOOL cuenta(const lista_barras_t *l, const uint32_t *pp, uint16_t e, uint32_t n, uint16_t ind)
{
    // This is the guard for the later unchecked reads of barra[e]: a NULL list, the no-entry mark
    // and an index past the end all end here.
    if (l == NULL || e == DIBSROT_SIN_ENTRADA || e >= l->numbarras) return FALSO;
    uint32_t suma = 0;
    for (int i = e; i < l->numbarras && i < e + 3; i++) {
        const barra_lista_t &b = l->barra[i];
        if (!longitudinal(b.tipo) || b.indDiam != ind || b.numVecesDif != 1) return FALSO;
        // Requiring numVecesDif to be 1 above is what lets vecesDif[0] stand for the whole entry.
        suma += pp != NULL ? pp[i] : (uint32_t)b.vecesDif[0].veces;
        // The sum must hit n exactly. For n = 4, entries of 2 and 2 succeed, while 3 and 2
        // overshoot and fail; the label is then left out rather than pointing at bars its entry
        // doesn't match.
        if (suma == n) return CIERTO;
        if (suma > n) return FALSO;
    }
    return FALSO;
}

// Reads l->barra[e] without checks, so callers must have had cuenta accept the entry first.
static void rotulo(vplan_salida_t *s, const opcDib_t *opc, const obra_t *obra, const lista_barras_t *l, uint16_t e,
                   double x, double y, BYTE just)
{
    char t[TAM_ROTULO];
    dibcpu_texto_rotulo(t, sizeof t, dibcpu_tipo_rotulo(opc), (uint16_t)(e + 1), nombre_diametro(obra, l->barra[e].indDiam));
    vplan_texto_con_campo(s, t, x, y, just, opc->alto_rotulo, opc->ancho_rotulo, 1.0, 0.0, opc->letra);
}

// Leaders from the bars of the bottom face (cara 0) or of the right face
// (cara 1), corners included when con_esquinas, to the face's label.
static void cara(vplan_salida_t *s, const opcDib_t *opc, const obra_t *obra, double bx, double by, double b,
                 unsigned k, BOOL con_esquinas, int cara, double co, double se, const lista_barras_t *l, uint16_t e)
{
    // The two points lie at distance a outside the face's two corners, so their midpoint is the
    // label's place, opposite the middle of the face. a is in drawing units, hence FALSO for real
    // lengths.
    const double a = opc->desplaz_rotulo;
    double x1, y1, x2, y2;
    if (cara == 0) {
        punto(opc, bx, by, 0, -a, FALSO, 1, 0, co, se, &x1, &y1);
        punto(opc, bx, by, a, 0, FALSO, 0, 3, co, se, &x2, &y2);
    } else {
        punto(opc, bx, by, 0, -a, FALSO, 2, 1, co, se, &x1, &y1);
        punto(opc, bx, by, a, 0, FALSO, 1, 0, co, se, &x2, &y2);
    }
    const double xr = (x1 + x2) / 2.0, yr = (y1 + y2) / 2.0;
    // k intermediate bars leave k + 1 gaps between the corner bar centres. With largo 0.40, b 0.05
    // and k 2, sep is 0.10 and the bars stand at 0.05, 0.15, 0.25 and 0.35 from corner c.
    const double largo = cara == 0 ? bx : by, sep = (largo - 2.0 * b) / (k + 1.0);
    const int c = cara == 0 ? 1 : 2, o = cara == 0 ? 0 : 1;
    // Indices 0 and k + 1 are the two corner bars, 1 to k the intermediate ones.
    const int desde = con_esquinas ? (int)k + 1 : (int)k, hasta = con_esquinas ? 0 : 1;
    for (int A = desde; A >= hasta; A--) {
        double x, y;
        punto(opc, bx, by, -(b + sep * A), b, CIERTO, c, o, co, se, &x, &y);
        vplan_linea(s, x, y, xr, yr);
    }
    // The direction is the face's outward normal turned with the column: (0, -1) for the bottom
    // face and (1, 0) for the right one at angle zero.
    const BYTE j = cara == 0 ? dibcpu_justificacion_rotulo(se, -co, CIERTO) : dibcpu_justificacion_rotulo(co, se, CIERTO);
    rotulo(s, opc, obra, l, e, xr, yr, j);
}

// Draws the leaders first and the legend last, since the legend's height depends on whether a
// label was placed under the section. The return value counts legend lines, or the member name of
// a steel piece, but not the face labels.
int dibcpu_rotula_seccion(vplan_salida_t *s, const descpiez_t *pieza, const tramo_result_t *pm, const opcDib_t *opc,
                          const obra_t *obra, double co, double se, const lista_barras_t *lista, uint16_t iEsq,
                          uint16_t iX, uint16_t iY, BOOL con_cotas, const uint32_t *pp)
{
    if (pieza == NULL || pm == NULL) return 0;
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[5]));
    const int tipo = descpiez_tipo(pieza);
    if (tipo == DESCPIEZ_METALICA) {
        double bx = 0.0, by = 0.0;
        descpiez_propiedades(pieza, obra->datosRes.series_perfiles, NULL, 0.0, NULL, NULL, NULL, NULL, NULL, NULL, &bx,
                             &by);
        // Height of the turned bounding rectangle: by at 0 degrees, bx at 90.
        const double h = bx * std::fabs(se) + by * std::fabs(co);
        char *n = piezalst_nombre(pieza, obra->datosRes.series_perfiles, 0);
        if (n != NULL)
            vplan_texto(s, n, 0.0, -0.5 * opc->escala * h - opc->desplaz_leyenda, 8, opc->alto_leyenda,
                        opc->ancho_leyenda, 1.0, 0.0, opc->letra);
        cad_libera(n);
        return n != NULL ? 1 : 0;
    }
    if (tipo == DESCPIEZ_HORMIGON_CIRCULAR) {
        const double y = -(descpiez_hdiam(pieza) / 2.0 * opc->escala + opc->desplaz_leyenda);
        return dibcpu_leyenda_barras(s, lista, 0.0, y, opc, obra, pp);
    }
    // The rectangular result is read only when the result's kind agrees with the piece's.
    if (tipo != DESCPIEZ_HORMIGON_RECTANGULAR || pm->tipoPil != tipo) return 0;
    const armado_rect_t &rr = pm->rr;
    const serie_diametros_t *sb = obra_diametros_barras_pilares(obra);
    // The corner index must be checked before it is used to read the diameter just below.
    if (sb == NULL || rr.esq.indDiam >= sb->numDiams) return 0;
    const double bx = descpiez_hdim_x(pieza), by = descpiez_hdim_y(pieza);
    // Distance from a concrete face to the corner bar's centre, in metres; dividing millimetres by
    // 2000 gives the radius. A 20 mm bar under 0.03 of cover gives 0.04.
    const double b = opc->recubrimiento + sb->diam[rr.esq.indDiam].diametro_mm / 2000.0;
    const unsigned kx = rr.caraX.numBarras / 2u, ky = rr.caraY.numBarras / 2u;
    // Pattern 0 matches no branch below: with a single diameter the legend is enough and no
    // leaders are drawn.
    const int patron = dibcpu_patron_diametros(&rr);
    BOOL abajo = FALSO;   // a label under the bottom face
    if (patron == 1 || patron == 4) {
        if (cuenta(lista, pp, iEsq, 4, rr.esq.indDiam)) {
            double xr, yr, xb, yb;
            // From corner 2 these offsets lead diagonally outwards, up and to the right on an
            // unturned section; the next point goes inwards to the bar's centre.
            punto(opc, bx, by, opc->desplaz_rotulo, -opc->desplaz_rotulo, FALSO, 2, 1, co, se, &xr, &yr);
            punto(opc, bx, by, -b, b, CIERTO, 2, 1, co, se, &xb, &yb);
            vplan_linea(s, xb, yb, xr, yr);
            rotulo(s, opc, obra, lista, iEsq, xr, yr,
                   dibcpu_justificacion_rotulo(RAIZ_MEDIO * (co - se), RAIZ_MEDIO * (se + co), CIERTO));
        }
        // In pattern 4 both face pairs share one diameter and are expected in one entry, iX, so
        // the expected count is their sum: 4 caraX and 2 caraY bars need 6, for both leaders.
        const uint32_t nx = patron == 1 ? rr.caraX.numBarras : (uint32_t)rr.caraX.numBarras + rr.caraY.numBarras;
        if (cuenta(lista, pp, iX, nx, rr.caraX.indDiam)) {
            cara(s, opc, obra, bx, by, b, kx, FALSO, 0, co, se, lista, iX);
            abajo = CIERTO;
        }
        const uint16_t ey = patron == 4 ? iX : iY;
        const uint32_t ny = patron == 1 ? rr.caraY.numBarras : nx;
        if (cuenta(lista, pp, ey, ny, rr.caraY.indDiam)) cara(s, opc, obra, bx, by, b, ky, FALSO, 1, co, se, lista, ey);
    } else if (patron == 2) {
        // Here the caraX bars share the corners' diameter, so the corner entry must hold them plus
        // the four corner bars, and the leaders include the corners.
        if (cuenta(lista, pp, iEsq, rr.caraX.numBarras + 4u, rr.esq.indDiam)) {
            cara(s, opc, obra, bx, by, b, kx, CIERTO, 0, co, se, lista, iEsq);
            abajo = CIERTO;
        }
        if (ky > 0 && cuenta(lista, pp, iY, rr.caraY.numBarras, rr.caraY.indDiam))
            cara(s, opc, obra, bx, by, b, ky, FALSO, 1, co, se, lista, iY);
    } else if (patron == 3) {
        // Mirror of pattern 2: the corner entry is labelled on the right face, so this label
        // doesn't push the legend down.
        if (cuenta(lista, pp, iEsq, rr.caraY.numBarras + 4u, rr.esq.indDiam))
            cara(s, opc, obra, bx, by, b, ky, CIERTO, 1, co, se, lista, iEsq);
        if (kx > 0 && cuenta(lista, pp, iX, rr.caraX.numBarras, rr.caraX.indDiam)) {
            cara(s, opc, obra, bx, by, b, kx, FALSO, 0, co, se, lista, iX);
            abajo = CIERTO;
        }
    }
    double x, y;
    dibcpu_extension_seccion(pieza, opc, con_cotas, co, se, &x, &y);
    y -= opc->desplaz_leyenda;
    // Clears the label under the bottom face: with desplaz_rotulo 0.6 and alto_rotulo 0.25 the
    // legend starts 0.85 lower. If cuenta refused that label, nothing is added.
    if (abajo) y -= opc->desplaz_rotulo + opc->alto_rotulo;
    return dibcpu_leyenda_barras(s, lista, x, y, opc, obra, pp);
}
