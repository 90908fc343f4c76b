// dibsecc.cpp - the cross-section of a column piece (see dibsecc.h).
#include "dibsecc.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "descpiez.h"
#include "dimenpil.h"
#include "obramat.h"
#include "obranom.h"
#include "piezas.h"
#include "tablas.h"
#include "tabrec.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan_primitivas.h"

#define PI_SECC 3.14159265358979323846
// Projection on either axis of a unit length at 45 degrees; cerco_rect sizes its slanted hooks
// with it.
#define RAIZ_MEDIO 0.70710678
// Places the two vertices with which seccion_circular turns a closed tie round a bar: half the
// side of a regular octagon is this times its apothem.
#define TAN_22_5 0.41421356
#define GANCHO_LISTA 0.05   // tie and leg hook length of the bar list (m), as the measurement takes it

/* ---------------------------------------------------------------- options */

void dibsecc_opciones(opcDib_t *opc, double E, double f_b)
{
    *opc = opcDib_t{};
    // Two kinds of length live in these options. The dimension, text, arrow and paso_ values are
    // drawing units, used as they are; recubrimiento and the two gancho_ values are metres of the
    // real section, multiplied by escala when drawn. Fields not set here, solo_cercos among them,
    // stay zero from the reset above.
    opc->letra = 0;
    opc->escala = E;
    opc->escala_vertical = E;
    opc->cota_fin = 0.002;
    opc->cota_desplazamiento = 0.0015;
    opc->cota_hueco = 0.0005;
    opc->flecha_ancho = 0.00035;
    opc->flecha_largo = 0.0015;
    opc->cota_texto = 0.002;
    opc->alto_cota = 0.0025;
    opc->ancho_cota = 0.8 * opc->alto_cota;
    // Metres, and used by the rectangular section's drawing alone: the circular drawing, the
    // checks and the bar list take the cover of the job's options through cubierta().
    opc->recubrimiento = 0.025;
    opc->gancho_cerco = 0.05;
    opc->gancho_rama = 0.05;
    // Step between listed ties, in drawing units: it is added after scaling, so ties stay equally
    // far apart on the sheet at whatever scale.
    opc->paso_cerco = 0.0004;
    opc->paso_rama = 0.0004;
    opc->alto_nota = 0.0025;
    opc->ancho_nota = 0.8 * opc->alto_nota;
    opc->desplaz_rotulo = 0.003;
    opc->alto_rotulo = 0.0025;
    opc->ancho_rotulo = 0.8 * opc->alto_rotulo;
    opc->desplaz_leyenda = 0.001;
    opc->alto_leyenda = 0.0025;
    opc->ancho_leyenda = 0.8 * opc->alto_leyenda;
    opc->dibujarLongitudBarras = CIERTO;
    opc->dibujarLongitudEstribos = CIERTO;
    opc->dibujarSeparacionEstribos = FALSO;
    opc->alto_estribos = 0.0025;
    opc->ancho_estribos = 0.8 * opc->alto_estribos;
    opc->sep_columnas_tabla = 0.002;
    opc->margen_cabecera_tabla = 0.002;
    opc->alto_tabla = 0.0025;
    opc->ancho_tabla = 0.8 * opc->alto_tabla;
    // Multiplies the diameter of the drawn bars, so that thin bars stay visible. The checks and
    // the bar list keep the true diameters.
    opc->exageracion = f_b;
    // Pairs with dibsecc_libera_opciones, which releases these same slots.
    for (int i = 0; i < OPCDIB_NUM_CAPAS; i++) dcpcapa_inicializa(&opc->capa[i], 0, NULL);
}

void dibsecc_libera_opciones(opcDib_t *opc)
{
    for (int i = 0; i < OPCDIB_NUM_CAPAS; i++) dcpcapa_libera(&opc->capa[i]);
}

void dibsecc_reinicia_capas(opcDib_t *opc)
{
    for (int i = 0; i < OPCDIB_NUM_CAPAS; i++) dcpcapa_reinicia(&opc->capa[i]);
}

// Selects the layer for what is drawn next, so it has to come before the strokes. The slots used
// here are 0 outline, 1 ties, 2 bars, 3 dimension lines and arrows, 4 dimension figures, 5 notes.
// The cast is there because the layer call takes a non-const slot while the drawing functions hold
// the options const.
static void activa(vplan_salida_t *s, const opcDib_t *opc, int slot)
{
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[slot]));
}

/* ---------------------------------------------------------------- checks */

static double diam_mm(const serie_diametros_t *s, unsigned i)
{
    // A missing series, an index past its end and a diameter that is not a finite positive number
    // all give -1, so callers need the single test "<= 0.0".
    return s != NULL && i < s->numDiams && std::isfinite(s->diam[i].diametro_mm) && s->diam[i].diametro_mm > 0.0
               ? s->diam[i].diametro_mm
               : -1.0;
}

static double cubierta(const obra_t *obra)
{
    // Centimetres, hence the division by 100 at the callers that work in metres. Absent options,
    // or a negative or non-finite cover, give 2.5; a cover of zero is accepted.
    const opcPil_t *op = obra->datosRes.opcPil;
    return op != NULL && std::isfinite(op->recubrimiento_geometrico_estribos) &&
                   op->recubrimiento_geometrico_estribos >= 0.0
               ? op->recubrimiento_geometrico_estribos
               : 2.5;
}

const char *dibsecc_texto_motivo(int motivo)
{
    // Gives catalogue keys, not readable text: nota() expands them. DIBSECC_BIEN falls to the
    // default and gives an empty string.
    switch (motivo) {
    case DIBSECC_TIPO: return "#1566#";
    case DIBSECC_INSUFICIENTE: return "#1567#";
    case DIBSECC_ESQUINAS: return "#1568#";
    case DIBSECC_CARAS: return "#1569#";
    case DIBSECC_CIRCULAR: return "#1570#";
    case DIBSECC_DIAMETRO: return "#1571#";
    case DIBSECC_GEOMETRIA: return "#1572#";
    case DIBSECC_CERCOS: return "#1573#";
    default: return "";
    }
}

static BOOL positivo(double v) { return std::isfinite(v) && v > 0.0; }

// Bar n (from 1) of a rectangular section: its face or corner q and, for
// a face bar, its place i (from 1) among the h bars of the face.
static BOOL resuelve(const armado_rect_t *rr, unsigned n, int *q, BOOL *esquina, unsigned *i, unsigned *h)
{
    // Bars are numbered round the section: corner 0, the bars of face 0, corner 1, the bars of
    // face 1 and so on, with half of caraX on faces 0 and 2 and half of caraY on faces 1 and 3.
    // With 4 X bars and 2 Y bars, bar 1 is corner 0, 2 and 3 lie on face 0, 4 is corner 1, and 5
    // is the single bar of face 1.
    if (n == 0) return FALSO;
    for (int f = 0; f < 4; f++) {
        if (n == 1) {
            *q = f, *esquina = CIERTO, *i = 0, *h = 0;
            return CIERTO;
        }
        n--;
        // Half the count goes to each of two opposite faces, so an odd count would lose a bar;
        // dibsecc_comprueba refuses those beforehand.
        const unsigned hf = (f % 2 == 0 ? rr->caraX.numBarras : rr->caraY.numBarras) / 2u;
        if (hf >= n) {
            *q = f, *esquina = FALSO, *i = n, *h = hf;
            return CIERTO;
        }
        n -= hf;
    }
    // Reached when n is past the last bar; the outputs are then left untouched.
    return FALSO;
}

// Gate for the drawing code, which indexes bars and divides faces without checking again. It
// returns the first reason found, in the order type, sufficiency, bar counts, diameters, geometry,
// ties, and DIBSECC_BIEN when there is none. A NULL disp skips the tie checks, so an arrangement
// obtained later has to be passed through here again.
int dibsecc_comprueba(const descpiez_t *pieza, const tramo_result_t *pm, const disp_cercos_t *disp,
                      const obra_t *obra)
{
    if (pieza == NULL || pm == NULL) return DIBSECC_TIPO;
    const int tipo = descpiez_tipo(pieza);
    if (pm->tipoPil != tipo ||
        (tipo != DESCPIEZ_HORMIGON_RECTANGULAR && tipo != DESCPIEZ_HORMIGON_CIRCULAR && tipo != DESCPIEZ_METALICA))
        return DIBSECC_TIPO;
    // A steel piece has no bars to check, so it passes before the sufficiency test and the
    // reinforcement fields are not read.
    if (tipo == DESCPIEZ_METALICA) return DIBSECC_BIEN;
    if (pm->insuficiente) return DIBSECC_INSUFICIENTE;
    const serie_diametros_t *sb = obra_diametros_barras_pilares(obra), *se = obra_diametros_estr_pilares(obra);
    const double cd = cubierta(obra) / 100.0;
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) {
        const armado_rect_t &rr = pm->rr;
        if (rr.esq.numBarras != 4) return DIBSECC_ESQUINAS;
        if (rr.caraX.numBarras % 2 != 0 || rr.caraY.numBarras % 2 != 0) return DIBSECC_CARAS;
        // A face diameter matters only when the face has bars: an empty face may carry an unusable
        // index and still pass.
        if (diam_mm(sb, rr.esq.indDiam) <= 0.0 || diam_mm(se, rr.estrR.indDiam) <= 0.0 ||
            (rr.caraX.numBarras > 0 && diam_mm(sb, rr.caraX.indDiam) <= 0.0) ||
            (rr.caraY.numBarras > 0 && diam_mm(sb, rr.caraY.indDiam) <= 0.0))
            return DIBSECC_DIAMETRO;
        const double bx = descpiez_hdim_x(pieza), by = descpiez_hdim_y(pieza);
        // the corner bars' centres inside the section
        const double c = cd + diam_mm(se, rr.estrR.indDiam) / 1000.0 + diam_mm(sb, rr.esq.indDiam) / 2000.0;
        // The section must leave room between opposite corner bar centres. With 2.5 cm of cover,
        // an 8 mm tie and 20 mm corner bars, c = 0.025 + 0.008 + 0.010 = 0.043 m, so a side of
        // 0.30 m leaves 0.214 m and one of 0.086 m or less is refused.
        if (!positivo(bx) || !positivo(by) || bx - 2.0 * c <= 0.0 || by - 2.0 * c <= 0.0) return DIBSECC_GEOMETRIA;
        const unsigned total = 4u + rr.caraX.numBarras + rr.caraY.numBarras;
        for (unsigned t = 0; disp != NULL && t < disp->numCercos; t++) {
            const tab_cerco_t &tc = disp->cerco[t];
            if (tc.numBarras < 2 || tc.barra == NULL) return DIBSECC_CERCOS;
            // A tie is closed when its last entry repeats its first; otherwise it is a leg. The
            // drawing and listing code makes the same test, which reads both ends and so depends
            // on the count check just above.
            const BOOL cerrado = tc.barra[0] == tc.barra[tc.numBarras - 1];
            // The repeated entry does not count as a bar: three entries are the least that hold
            // two places and the return to the first.
            if (cerrado && tc.numBarras < 3) return DIBSECC_CERCOS;
            for (unsigned j = 0; j < tc.numBarras; j++) {
                int q;
                BOOL esq;
                unsigned i, h;
                if (tc.barra[j] < 1 || tc.barra[j] > total || !resuelve(&rr, tc.barra[j], &q, &esq, &i, &h))
                    return DIBSECC_CERCOS;
                // A leg may hook face bars alone; only a closed tie may pass through a corner.
                if (!cerrado && esq) return DIBSECC_CERCOS;
            }
        }
        return DIBSECC_BIEN;
    }
    const armado_circ_t &rc = pm->rc;
    // seccion_circular draws the bars as diametrically opposite pairs and puts the hoop's hooks at
    // bar n/2, which needs an even count.
    if (rc.barras.numBarras < 6 || rc.barras.numBarras % 2 != 0) return DIBSECC_CIRCULAR;
    if (diam_mm(sb, rc.barras.indDiam) <= 0.0 || diam_mm(se, rc.estrC.indDiam) <= 0.0) return DIBSECC_DIAMETRO;
    const double D = descpiez_hdiam(pieza);
    // Besides the room for the bar circle, this limits the whole-section hoop to none or one, the
    // two cases the drawing and the list distinguish.
    if (!positivo(D) ||
        D / 2.0 - (cd + diam_mm(se, rc.estrC.indDiam) / 1000.0 + diam_mm(sb, rc.barras.indDiam) / 2000.0) <= 0.0 ||
        rc.numCercosTodaSeccion > 1)
        return DIBSECC_GEOMETRIA;
    // Bar numbers start at 1 here too, counted round the circle, and are turned into angles after
    // subtracting 1.
    for (unsigned t = 0; disp != NULL && t < disp->numCercos; t++) {
        const tab_cerco_t &tc = disp->cerco[t];
        if (tc.numBarras < 2 || tc.barra == NULL) return DIBSECC_CERCOS;
        for (unsigned j = 0; j < tc.numBarras; j++)
            if (tc.barra[j] < 1 || tc.barra[j] > rc.barras.numBarras) return DIBSECC_CERCOS;
    }
    return DIBSECC_BIEN;
}

/* ---------------------------------------------------------------- geometry */

static void esquina_xy(double bx, double by, int c, double *x, double *y)
{
    // Wraps any corner number, negative ones included, into 0 to 3, which lets callers write k + 1
    // or k + 3. Corner 0 is bottom left, 1 bottom right, 2 top right and 3 top left before
    // turning, and face q runs from corner q to corner q + 1.
    c = ((c % 4) + 4) % 4;
    *x = (c == 1 || c == 2) ? bx / 2.0 : -bx / 2.0;
    *y = (c >= 2) ? by / 2.0 : -by / 2.0;
}

// Basic placement for the rectangular section. From corner esquina it moves d1 onward along the
// direction origen to esquina and d2 to the left of that direction, then turns the result. Going
// round in corner order the left is the inside, in reverse order the outside. For 0.30 x 0.40,
// corner 1 from origin 0 with d1 = -0.043 and d2 = 0.043 gives (0.107, -0.157) before scale and
// turn.
void dibcpu_punto_esquina(const opcDib_t *opc, double bx, double by, double d1, double d2, BOOL reales, int esquina,
                          int origen, double coseno, double seno, double *x, double *y)
{
    double cx, cy, ox, oy;
    esquina_xy(bx, by, esquina, &cx, &cy);
    esquina_xy(bx, by, origen, &ox, &oy);
    double tx = cx - ox, ty = cy - oy;
    const double l = std::hypot(tx, ty);
    // When both corners are the same the direction stays zero and the offsets vanish, instead of
    // dividing by zero.
    if (l > 0.0) tx /= l, ty /= l;
    const double nx = -ty, ny = tx;
    const double E = opc->escala;
    // The corner itself is always scaled; the offsets are scaled only when reales says they are
    // metres. Mixing the two up would make dimension gaps grow with the scale, or shrink covers to
    // nothing.
    const double f = reales ? E : 1.0;
    const double px = d1 * tx + d2 * nx, py = d1 * ty + d2 * ny;
    *x = E * (cx * coseno - cy * seno) + f * (px * coseno - py * seno);
    *y = E * (cx * seno + cy * coseno) + f * (px * seno + py * coseno);
}

// The length of face q of a bx x by section.
static double largo_cara(double bx, double by, int q) { return q % 2 == 0 ? bx : by; }

/* ---------------------------------------------------------------- outline and dimensions */

static void linea_canal(void *datos, double x1, double y1, double x2, double y2)
{
    // Adapter for descpiez_dibuja, which hands back the channel as an untyped pointer.
    vplan_linea((vplan_salida_t *)datos, x1, y1, x2, y2);
}

// The outline is centred on the origin and turned by the given cosine and sine; a circle needs no
// turn. A steel profile is drawn by descpiez_dibuja, which takes the angle itself, so it is
// recovered with atan2 from the sine and cosine.
void dibcpu_dibuja_contorno(vplan_salida_t *s, const descpiez_t *pieza, const opcDib_t *opc, const obra_t *obra,
                            double coseno, double seno)
{
    if (pieza == NULL) return;
    activa(s, opc, 0);
    const int tipo = descpiez_tipo(pieza);
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) {
        const double bx = descpiez_hdim_x(pieza), by = descpiez_hdim_y(pieza);
        for (int k = 0; k < 4; k++) {
            double x1, y1, x2, y2;
            // With both offsets zero the origin corner has no effect; k + 3 is simply the previous
            // corner.
            dibcpu_punto_esquina(opc, bx, by, 0, 0, CIERTO, k, k + 3, coseno, seno, &x1, &y1);
            dibcpu_punto_esquina(opc, bx, by, 0, 0, CIERTO, k + 1, k, coseno, seno, &x2, &y2);
            vplan_linea(s, x1, y1, x2, y2);
        }
    } else if (tipo == DESCPIEZ_HORMIGON_CIRCULAR) {
        vplan_circulo(s, 0.0, 0.0, descpiez_hdiam(pieza) / 2.0 * opc->escala);
    } else if (tipo == DESCPIEZ_METALICA) {
        descpiez_dibuja(s, pieza, obra != NULL ? obra->datosRes.series_perfiles : NULL, NULL, 0.0, opc->escala,
                        std::atan2(seno, coseno), 0.0, 0.0, linea_canal, FALSO);
    }
}

// Arrowhead at the end of the dimension line that extends edge o to c. The other end, c_otro and
// o_otro, serves only to find which way the line runs.
static void flecha(vplan_salida_t *s, const opcDib_t *opc, double bx, double by, int c, int o, int c_otro, int o_otro,
                   double coseno, double seno)
{
    double ax, ay, mx, my, px, py;
    dibcpu_punto_esquina(opc, bx, by, opc->cota_desplazamiento, 0, FALSO, c, o, coseno, seno, &ax, &ay);
    dibcpu_punto_esquina(opc, bx, by, opc->cota_desplazamiento, 0, FALSO, c_otro, o_otro, coseno, seno, &mx, &my);
    // the base towards the middle of the dimension line
    dibcpu_punto_esquina(opc, bx, by, opc->cota_desplazamiento, opc->flecha_largo, FALSO, c, o, coseno, seno, &px,
                         &py);
    // The second offset always goes left of o to c, which is towards the other end at one corner
    // and away from it at the other. The sign of the dot product settles it: for the top dimension
    // it is +1 at corner 2 seen from 1 and -1 at corner 3 seen from 0.
    const double sg = ((px - ax) * (mx - ax) + (py - ay) * (my - ay)) >= 0.0 ? 1.0 : -1.0;
    double x1, y1, x2, y2;
    dibcpu_punto_esquina(opc, bx, by, opc->cota_desplazamiento + opc->flecha_ancho, sg * opc->flecha_largo, FALSO, c, o,
                         coseno, seno, &x1, &y1);
    dibcpu_punto_esquina(opc, bx, by, opc->cota_desplazamiento - opc->flecha_ancho, sg * opc->flecha_largo, FALSO, c, o,
                         coseno, seno, &x2, &y2);
    vplan_triangulo(s, ax, ay, x1, y1, x2, y2);
}

// Dimensions the distance between corners c1 and c2, outside the section: the edges o1 to c1 and
// o2 to c2 are prolonged beyond their corners, and the witness lines, dimension line, arrows and
// figure sit at fixed drawing distances along them. tc and ts give the direction of the text,
// which need not be that of the section.
static void cota(vplan_salida_t *s, const opcDib_t *opc, double bx, double by, int c1, int o1, int c2, int o2,
                 double largo, BYTE just, double tc, double ts, double coseno, double seno)
{
    activa(s, opc, 3);
    double x1, y1, x2, y2;
    const int cs[2][2] = {{c1, o1}, {c2, o2}};
    for (const auto &e : cs) {
        dibcpu_punto_esquina(opc, bx, by, opc->cota_hueco, 0, FALSO, e[0], e[1], coseno, seno, &x1, &y1);
        dibcpu_punto_esquina(opc, bx, by, opc->cota_fin, 0, FALSO, e[0], e[1], coseno, seno, &x2, &y2);
        vplan_linea(s, x1, y1, x2, y2);
    }
    // Witness lines start cota_hueco off the corner and end at cota_fin, past the dimension line
    // at cota_desplazamiento, so they cross it slightly.
    dibcpu_punto_esquina(opc, bx, by, opc->cota_desplazamiento, 0, FALSO, c1, o1, coseno, seno, &x1, &y1);
    dibcpu_punto_esquina(opc, bx, by, opc->cota_desplazamiento, 0, FALSO, c2, o2, coseno, seno, &x2, &y2);
    vplan_linea(s, x1, y1, x2, y2);
    flecha(s, opc, bx, by, c1, o1, c2, o2, coseno, seno);
    flecha(s, opc, bx, by, c2, o2, c1, o1, coseno, seno);
    activa(s, opc, 4);
    dibcpu_punto_esquina(opc, bx, by, opc->cota_texto, 0, FALSO, c1, o1, coseno, seno, &x1, &y1);
    dibcpu_punto_esquina(opc, bx, by, opc->cota_texto, 0, FALSO, c2, o2, coseno, seno, &x2, &y2);
    char t[16];
    // Metres to whole centimetres, rounded to the nearest: 0.304 gives 30 and 0.306 gives 31.
    snprintf(t, sizeof t, "%d", (int)(largo * 100.0 + 0.5));
    vplan_texto(s, t, (x1 + x2) / 2.0, (y1 + y2) / 2.0, just, opc->alto_cota, opc->ancho_cota, tc, ts, opc->letra);
}

void dibcpu_dibuja_cotas(vplan_salida_t *s, const descpiez_t *pieza, const opcDib_t *opc, double coseno, double seno)
{
    if (pieza == NULL) return;
    const int tipo = descpiez_tipo(pieza);
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) {
        const double bx = descpiez_hdim_x(pieza), by = descpiez_hdim_y(pieza);
        // The width goes above the top face and the depth beyond the left face, both before
        // turning, which leaves the space under the section to the notes.
        cota(s, opc, bx, by, 2, 1, 3, 0, bx, 2, coseno, seno, coseno, seno);
        // Keeps the depth figure from being upside down. Unturned, it reads upwards along (0, 1).
        // With the section turned 90 degrees the same formula would give (-1, 0), so the direction
        // is reversed to (1, 0) and the justification changes from 2 to 8 to match.
        if (seno > 0.001)
            cota(s, opc, bx, by, 3, 2, 0, 1, by, 8, seno, -coseno, coseno, seno);
        else
            cota(s, opc, bx, by, 3, 2, 0, 1, by, 2, -seno, coseno, coseno, seno);
    } else if (tipo == DESCPIEZ_HORMIGON_CIRCULAR) {
        const double D = descpiez_hdiam(pieza), R = D * opc->escala / 2.0;
        activa(s, opc, 3);
        // The witness lines start at half the radius above the centre line, where they are already
        // clear of the circle, since it touches x = -R and x = R only at height zero.
        vplan_linea(s, -R, R / 2.0, -R, R + opc->cota_fin);
        vplan_linea(s, R, R / 2.0, R, R + opc->cota_fin);
        const double y = R + opc->cota_desplazamiento;
        vplan_linea(s, -R, y, R, y);
        vplan_triangulo(s, -R, y, -R + opc->flecha_largo, y + opc->flecha_ancho, -R + opc->flecha_largo,
                        y - opc->flecha_ancho);
        vplan_triangulo(s, R, y, R - opc->flecha_largo, y + opc->flecha_ancho, R - opc->flecha_largo,
                        y - opc->flecha_ancho);
        activa(s, opc, 4);
        char t[16];
        snprintf(t, sizeof t, "%d", (int)(D * 100.0 + 0.5));
        vplan_texto(s, t, 0.0, R + opc->cota_texto, 2, opc->alto_cota, opc->ancho_cota, 1.0, 0.0, opc->letra);
    }
}

/* ---------------------------------------------------------------- rectangular bars and ties */

typedef struct {
    // The state shared by the strokes of one rectangular tie: channel, options, section size and
    // turn. One is made for each tie, because the displacement belongs to that tie.
    vplan_salida_t *s;
    const opcDib_t *opc;
    double bx, by, co, se;
    double dx, dy;                 // the displacement of a listed tie (drawing units, turned)
    BOOL dibujar;
} lapiz_t;

// d1 and d2 are metres, scaled and turned by dibcpu_punto_esquina; the displacement is added
// afterwards, so it must already be turned and in drawing units.
static void punto(const lapiz_t &l, int J, int L, double d1, double d2, double *x, double *y)
{
    dibcpu_punto_esquina(l.opc, l.bx, l.by, d1, d2, CIERTO, J, L, l.co, l.se, x, y);
    *x += l.dx, *y += l.dy;
}
static void trazo(const lapiz_t &l, int J, int L, double a1, double a2, double b1, double b2)
{
    double x1, y1, x2, y2;
    punto(l, J, L, a1, a2, &x1, &y1);
    punto(l, J, L, b1, b2, &x2, &y2);
    if (l.dibujar) vplan_linea(l.s, x1, y1, x2, y2);
}

// Draws the bars of a rectangular section. dB holds the diameters in mm in the order corner, X
// face, Y face, and an unused face may hold -1.
static void barras_rect(vplan_salida_t *s, const opcDib_t *opc, double bx, double by, const armado_rect_t &rr,
                        const double dB[3], double co, double se)
{
    activa(s, opc, 2);
    const double E = opc->escala, fb = opc->exageracion, cd = opc->recubrimiento;
    // Half a diameter in mm becomes metres through the 2000. A 20 mm bar without exaggeration has
    // radius 0.010, so its centre lies at c = 0.035 from both sides; with exaggeration 2 it has
    // radius 0.020 and moves in to 0.045, so a thickened bar never breaks through the cover.
    const double r_e = dB[0] * fb / 2000.0, c = cd + r_e;
    for (int i = 0; i < 4; i++) {
        double x, y;
        // Coming from the previous corner, -c steps back along the edge and +c steps inwards, so
        // one call serves the four corners.
        dibcpu_punto_esquina(opc, bx, by, -c, c, CIERTO, i, i + 3, co, se, &x, &y);
        vplan_circulo(s, x, y, r_e * E);
    }
    // X faces: bottom from corner 1 (origin 0), top from corner 3 (origin 2);
    // Y faces: right from corner 2 (origin 1), left from corner 0 (origin 3).
    const struct {
        unsigned n;
        double d, largo;
        int c1, o1, c2, o2;
    } caras[2] = {{rr.caraX.numBarras / 2u, dB[1], bx, 1, 0, 3, 2}, {rr.caraY.numBarras / 2u, dB[2], by, 2, 1, 0, 3}};
    for (const auto &f : caras) {
        if (f.n == 0) continue;
        // The n bars split the distance between corner bar centres into n + 1 equal gaps: on a
        // 0.40 m face with c = 0.035 and two bars, 0.33 / 3 = 0.11 m.
        const double r = f.d * fb / 2000.0, sep = (f.largo - 2.0 * c) / (f.n + 1.0);
        // dibsecc_comprueba tested the room with true diameters; exaggerated bars may still use it
        // up, and then the face bars are left out.
        if (sep <= 0.0) continue;
        for (unsigned j = 1; j <= f.n; j++) {
            double x, y;
            // Bars are set by their outer edge, at cd from the face, so bars of different
            // diameters line up on the same tie side.
            dibcpu_punto_esquina(opc, bx, by, -(c + j * sep), cd + r, CIERTO, f.c1, f.o1, co, se, &x, &y);
            vplan_circulo(s, x, y, r * E);
            dibcpu_punto_esquina(opc, bx, by, -(c + j * sep), cd + r, CIERTO, f.c2, f.o2, co, se, &x, &y);
            vplan_circulo(s, x, y, r * E);
        }
    }
}

// A tied bar placed relative to its face: along face q, positions are measured backwards from its
// end corner q + 1, hence xb is negative. This matches the corner and origin (q + 1, q) that the
// tie code passes to punto().
typedef struct {
    int q;
    BOOL esquina;
    double r, d, len, xb;          // face ratio, drawn diameter (m), face length, bar centre along the face
} barra_tie_t;

static barra_tie_t barra_de(const armado_rect_t &rr, const opcDib_t *opc, double bx, double by, const double dB[3],
                            unsigned n)
{
    barra_tie_t b{};
    unsigned i = 0, h = 0;
    // The result can be ignored because dibsecc_comprueba has already resolved every bar number of
    // a rectangular arrangement.
    resuelve(&rr, n, &b.q, &b.esquina, &i, &h);
    const double fb = opc->exageracion, cd = opc->recubrimiento;
    b.len = largo_cara(bx, by, b.q);
    b.d = (b.esquina ? dB[0] : dB[b.q % 2 == 0 ? 1 : 2]) * fb / 1000.0;
    b.r = b.esquina ? 0.0 : (double)i / (h + 1.0);
    const double p = dB[0] * fb / 2000.0 + cd;
    // Must agree with the spacing in barras_rect, or ties would miss their bars. On a 0.40 m face
    // with p = 0.035, the first of two bars has r = 1/3 and xb = -(2/3) x 0.33 - 0.035 = -0.255,
    // which is 0.145 from corner q, that is 0.035 + 0.11.
    b.xb = -(1.0 - b.r) * (b.len - 2.0 * p) - p;
    return b;
}

// Whether face bar b turns the tie between its neighbours a (before) and c (after).
static BOOL gira(const barra_tie_t &a, const barra_tie_t &b, const barra_tie_t &c)
{
    // The tie turns at a face bar when a neighbour takes it off the face's direction. A
    // neighbouring corner does not if it is the one on the proper side: corner q before, corner q
    // + 1 after. A neighbouring bar does when it is on a perpendicular face; one on the same or
    // the opposite face does not.
    if (b.esquina) return FALSO;
    const BOOL pa = a.esquina ? a.q != b.q : (a.q % 2) != (b.q % 2);
    const BOOL pc = c.esquina ? c.q != (b.q + 1) % 4 : (c.q % 2) != (b.q % 2);
    return pa || pc;
}

// Draws a closed tie as a polygon that keeps the cover line outside the bars, plus the two hooks
// at its first bar. The vertices are collected in tie order and joined at the end, so the order of
// the bars in the arrangement is the order of the sides.
static void cerco_rect(const lapiz_t &l, const armado_rect_t &rr, const double dB[3], const tab_cerco_t &tc)
{
    const opcDib_t *opc = l.opc;
    const double cd = opc->recubrimiento, ht = opc->gancho_cerco;
    const unsigned m = tc.numBarras - 1u;   // the last repeats the first
    std::vector<barra_tie_t> b(m);
    for (unsigned i = 0; i < m; i++) b[i] = barra_de(rr, opc, l.bx, l.by, dB, tc.barra[i]);
    std::vector<double> vx, vy;
    for (unsigned i = 0; i < m; i++) {
        const barra_tie_t &a = b[(i + m - 1) % m], &c = b[(i + 1) % m], &x = b[i];
        const int J = (x.q + 1) % 4, L = x.q;
        double px, py, v;
        BOOL g = FALSO;
        if (x.esquina) {
            // At a corner bar the vertex is the corner of the cover rectangle: cd from both faces,
            // whatever the bar's diameter.
            v = cd - x.len;
            punto(l, J, L, v, cd, &px, &py);
            vx.push_back(px), vy.push_back(py);
        } else {
            g = gira(a, x, c);
            // A bar that does not turn the tie gives one vertex, on the side away from its
            // partner: even places take the edge nearer corner q, odd places the other. Two bars
            // on a face and then two on the opposite face are therefore enclosed from outside,
            // provided the pairs start at even places.
            v = (i % 2 == 0 || g) ? x.xb - x.d / 2.0 : x.xb + x.d / 2.0;
            punto(l, J, L, v, cd, &px, &py);
            vx.push_back(px), vy.push_back(py);
            // A turning bar is wrapped on both sides, so it adds a second vertex; the one on
            // corner q's side must come first to keep the polygon from crossing itself.
            if (g) {
                punto(l, J, L, x.xb + x.d / 2.0, cd, &px, &py);
                vx.push_back(px), vy.push_back(py);
            }
        }
        // The hooks belong to the first bar, where the tie closes. Round a turning bar they run
        // straight inwards on both sides of it; otherwise they go inwards at 45 degrees.
        if (i == 0) {
            if (g) {
                trazo(l, J, L, x.xb - x.d / 2.0, cd, x.xb - x.d / 2.0, cd + x.d + ht);
                trazo(l, J, L, x.xb + x.d / 2.0, cd, x.xb + x.d / 2.0, cd + x.d + ht);
            } else {
                // Equal components that give a slanted hook of length ht: 0.05 m becomes about
                // 0.0354 along and across.
                const double k = RAIZ_MEDIO * ht;
                trazo(l, J, L, v, cd + x.d, v + k, cd + x.d + k);
                trazo(l, J, L, v + x.d, cd, v + x.d + k, cd + k);
            }
        }
    }
    for (size_t i = 0; l.dibujar && i < vx.size(); i++) {
        const size_t j = (i + 1) % vx.size();
        vplan_linea(l.s, vx[i], vy[i], vx[j], vy[j]);
    }
}

// Draws a leg: at each bar a hook runs from hl inside the cover line out to it, across the bar and
// back in by one diameter, and the straight part joins the hook ends. Because the direction along
// opposite faces is reversed, the straight part passes one bar on its right and the other on its
// left.
static void rama_rect(const lapiz_t &l, const armado_rect_t &rr, const double dB[3], const tab_cerco_t &tc)
{
    const opcDib_t *opc = l.opc;
    const double cd = opc->recubrimiento, hl = opc->gancho_rama;
    std::vector<double> vx, vy;
    for (unsigned i = 0; i < tc.numBarras; i++) {
        const barra_tie_t x = barra_de(rr, opc, l.bx, l.by, dB, tc.barra[i]);
        const int J = (x.q + 1) % 4, L = x.q;
        trazo(l, J, L, x.xb - x.d / 2.0, cd + hl, x.xb - x.d / 2.0, cd);
        trazo(l, J, L, x.xb - x.d / 2.0, cd, x.xb + x.d / 2.0, cd);
        trazo(l, J, L, x.xb + x.d / 2.0, cd, x.xb + x.d / 2.0, cd + x.d);
        double px, py;
        punto(l, J, L, x.xb + x.d / 2.0, cd + x.d, &px, &py);
        vx.push_back(px), vy.push_back(py);
    }
    if (l.dibujar && vx.size() >= 2) vplan_linea(l.s, vx[0], vy[0], vx[1], vy[1]);
}

// Enters a closed tie or a leg of the arrangement with the real bar
// positions and diameters.
static void lista_rect(const descpiez_t *pieza, const tramo_result_t *pm, const tab_cerco_t &tc, const obra_t *obra,
                       lista_barras_t *lista, int n_eq, int k)
{
    // The list must not depend on how the tie was drawn, so it works from the job's cover, the
    // true diameters and the fixed hook length, not from the drawing options with their
    // exaggeration.
    const serie_diametros_t *sb = obra_diametros_barras_pilares(obra), *se = obra_diametros_estr_pilares(obra);
    const armado_rect_t &rr = pm->rr;
    const double de = diam_mm(se, rr.estrR.indDiam);
    const double dB[3] = {diam_mm(sb, rr.esq.indDiam), diam_mm(sb, rr.caraX.indDiam), diam_mm(sb, rr.caraY.indDiam)};
    const double bx = descpiez_hdim_x(pieza), by = descpiez_hdim_y(pieza), cover = cubierta(obra);
    std::vector<double> x(tc.numBarras), y(tc.numBarras), d(tc.numBarras);
    // If any bar has no position nothing is entered for this tie, as the list calls come after the
    // loop.
    for (unsigned i = 0; i < tc.numBarras; i++)
        if (!dibcpu_posicion_barra_rect(bx, by, &rr, tc.barra[i], cover, de, dB, &x[i], &y[i], &d[i])) return;
    if (tc.barra[0] == tc.barra[tc.numBarras - 1])
        dibcpu_lista_cerco(n_eq, k, tc.numBarras, x.data(), y.data(), d.data(), rr.estrR.indDiam, de, GANCHO_LISTA, obra,
                           lista);
    else
        for (unsigned i = 0; i + 1 < tc.numBarras; i++)
            dibcpu_lista_rama(n_eq, k, &x[i], &y[i], &d[i], rr.estrR.indDiam, de, GANCHO_LISTA, obra, lista);
}

/* ---------------------------------------------------------------- circular bars and ties */

static void circ_punto(const opcDib_t *opc, double Rb, unsigned n, unsigned k, double b, double c, double *x, double *y)
{
    // Bar k counts from 0, anticlockwise from the positive x axis. b moves outwards along the
    // radius and c along the tangent, both in metres. With n = 8 and k = 2 the angle is 90 degrees
    // and the point is (-c, Rb + b) before scaling.
    const double th = 2.0 * PI_SECC * k / n, g = Rb + b;
    *x = (g * std::cos(th) - c * std::sin(th)) * opc->escala;
    *y = (g * std::sin(th) + c * std::cos(th)) * opc->escala;
}

static void circ_trazo(vplan_salida_t *s, const opcDib_t *opc, double Rb, unsigned n, unsigned k, double b1,
                       double c1, double b2, double c2, double dx, double dy)
{
    double x1, y1, x2, y2;
    circ_punto(opc, Rb, n, k, b1, c1, &x1, &y1);
    circ_punto(opc, Rb, n, k, b2, c2, &x2, &y2);
    vplan_linea(s, x1 + dx, y1 + dy, x2 + dx, y2 + dy);
}

// Draws the bars, the whole-section hoop, the closed ties and the legs of a circular section,
// relying on dibsecc_comprueba for the counts and bar numbers. When the ties are also listed,
// closed ties and legs are moved off the bars in opposite directions so that they can be told
// apart.
static void seccion_circular(vplan_salida_t *s, const opcDib_t *opc, const descpiez_t *pieza, const armado_circ_t &rc,
                             const disp_cercos_t *disp, const obra_t *obra, BOOL listada)
{
    const serie_diametros_t *sb = obra_diametros_barras_pilares(obra), *se = obra_diametros_estr_pilares(obra);
    const double db = diam_mm(sb, rc.barras.indDiam), de = diam_mm(se, rc.estrC.indDiam);
    const double fb = opc->exageracion, E = opc->escala, ht = opc->gancho_cerco, hl = opc->gancho_rama;
    const double rb = db * fb / 2000.0;
    // Half the drawn diameter is taken off, so an exaggerated bar grows towards the centre and its
    // outer edge stays just inside the tie.
    const double Rb = descpiez_hdiam(pieza) / 2.0 - (cubierta(obra) / 100.0 + de / 1000.0 + rb);
    const unsigned n = rc.barras.numBarras;
    activa(s, opc, 2);
    // With solo_cercos the bars are skipped but their positions still place the ties.
    for (unsigned k = 0; !opc->solo_cercos && k < n / 2; k++)
        for (unsigned kk : {k, k + n / 2}) {
            double x, y;
            circ_punto(opc, Rb, n, kk, 0, 0, &x, &y);
            vplan_circulo(s, x, y, rb * E);
        }
    activa(s, opc, 1);
    // Distance from a bar's centre to the tie's axis: the drawn bar radius plus half the true tie
    // diameter, 0.008 + 0.004 = 0.012 m for a 16 mm bar and an 8 mm tie without exaggeration.
    const double t = (db * fb + de) / 2000.0;
    if (rc.numCercosTodaSeccion == 1) {
        vplan_circulo(s, 0.0, 0.0, (Rb + t) * E);
        // The hoop's hooks go inwards on both sides of bar n/2, at 180 degrees, ending ht inside
        // the bar's centre.
        circ_trazo(s, opc, Rb, n, n / 2, t, -t, -ht, -t, 0, 0);
        circ_trazo(s, opc, Rb, n, n / 2, t, t, -ht, t, 0, 0);
    }
    for (unsigned c = 0; disp != NULL && c < disp->numCercos; c++) {
        const tab_cerco_t &tc = disp->cerco[c];
        if (tc.barra[0] == tc.barra[tc.numBarras - 1]) {
            const double dx = listada ? -opc->paso_cerco : 0.0, dy = listada ? 1.5 * opc->paso_cerco : 0.0;
            std::vector<double> vx, vy;
            // The last entry repeats the first and is left out. Every other entry gives two
            // vertices on the outer side of the bar, so the tie bends round it with a short flat
            // instead of a point.
            for (unsigned i = 0; i + 1 < tc.numBarras; i++)
                for (double sg : {-1.0, 1.0}) {
                    double x, y;
                    circ_punto(opc, Rb, n, tc.barra[i] - 1u, t, sg * TAN_22_5 * t, &x, &y);
                    vx.push_back(x + dx), vy.push_back(y + dy);
                }
            for (size_t i = 0; i < vx.size(); i++)
                vplan_linea(s, vx[i], vy[i], vx[(i + 1) % vx.size()], vy[(i + 1) % vx.size()]);
            // The hooks start level with the neighbouring octagon vertices, at the same offset
            // along the radius and t to either side, so they meet the bend of the first bar.
            const unsigned k0 = tc.barra[0] - 1u;
            circ_trazo(s, opc, Rb, n, k0, TAN_22_5 * t, -t, -ht, -t, dx, dy);
            circ_trazo(s, opc, Rb, n, k0, TAN_22_5 * t, t, -ht, t, dx, dy);
        } else {
            const double dx = listada ? opc->paso_rama : 0.0, dy = listada ? -opc->paso_rama : 0.0;
            std::vector<double> vx, vy;
            for (unsigned i = 0; i < tc.numBarras; i++) {
                // Arrangement numbers start at 1, circ_punto's at 0.
                const unsigned kb = tc.barra[i] - 1u;
                // Three strokes wrap the bar: outwards on one side with the hook hl included,
                // across its outer edge and back in on the other side, where the straight part of
                // the leg begins.
                circ_trazo(s, opc, Rb, n, kb, -(rb + hl), -rb, rb, -rb, dx, dy);
                circ_trazo(s, opc, Rb, n, kb, rb, -rb, rb, rb, dx, dy);
                circ_trazo(s, opc, Rb, n, kb, rb, rb, -rb, rb, dx, dy);
                double x, y;
                circ_punto(opc, Rb, n, kb, -rb, rb, &x, &y);
                vx.push_back(x + dx), vy.push_back(y + dy);
            }
            if (vx.size() >= 2) vplan_linea(s, vx[0], vy[0], vx[1], vy[1]);
        }
    }
}

// Enters the whole-section tie and the legs of a circular section with the
// real bar positions and diameters.
static void lista_circular(const descpiez_t *pieza, const armado_circ_t &rc, const disp_cercos_t *disp,
                           const obra_t *obra, lista_barras_t *lista, int n_eq, int k)
{
    const serie_diametros_t *sb = obra_diametros_barras_pilares(obra), *se = obra_diametros_estr_pilares(obra);
    const double db = diam_mm(sb, rc.barras.indDiam), de = diam_mm(se, rc.estrC.indDiam);
    // Here the radius uses the true bar diameter, unlike the one in seccion_circular, so
    // exaggeration never reaches the listed lengths.
    const double Rb = descpiez_hdiam(pieza) / 2.0 - (cubierta(obra) / 100.0 + de / 1000.0 + db / 2000.0);
    const unsigned n = rc.barras.numBarras;
    if (rc.numCercosTodaSeccion == 1)
        dibcpu_lista_cerco_circular(n_eq, k, Rb, db, rc.estrC.indDiam, de, GANCHO_LISTA, obra, lista);
    for (unsigned c = 0; disp != NULL && c < disp->numCercos; c++) {
        const tab_cerco_t &tc = disp->cerco[c];
        // Only two different bars make a leg for the list.
        if (tc.numBarras != 2 || tc.barra[0] == tc.barra[1]) continue;
        double x[2], y[2];
        const double d[2] = {db, db};
        for (int i = 0; i < 2; i++) {
            const double th = 2.0 * PI_SECC * (tc.barra[i] - 1) / n;
            x[i] = Rb * std::cos(th);
            y[i] = Rb * std::sin(th);
        }
        dibcpu_lista_rama(n_eq, k, x, y, d, rc.estrC.indDiam, de, GANCHO_LISTA, obra, lista);
    }
}

/* ---------------------------------------------------------------- the piece */

static void nota(vplan_salida_t *s, const descpiez_t *pieza, const opcDib_t *opc, int motivo)
{
    // Writes under the outline why the reinforcement is not drawn. Without a piece nothing is
    // written; for a piece with no usable concrete depth h stays 0 and the text goes just under
    // the origin.
    if (pieza == NULL) return;
    double h = 0.0;
    const int tipo = descpiez_tipo(pieza);
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) h = descpiez_hdim_y(pieza);
    else if (tipo == DESCPIEZ_HORMIGON_CIRCULAR) h = descpiez_hdiam(pieza);
    if (!std::isfinite(h) || h < 0.0) h = 0.0;
    // Either text may come back NULL, hence the empty strings in the format; the three strings are
    // released below once the text is drawn.
    char *a = msg_expande_entorno("#1565#"), *b = msg_expande_entorno(dibsecc_texto_motivo(motivo));
    char *t = cad_formato("%s (%s)", a != NULL ? a : "", b != NULL ? b : "");
    activa(s, opc, 5);
    vplan_texto(s, t, 0.0, -h / 2.0 * opc->escala - opc->cota_texto, 8, opc->alto_nota, opc->ancho_nota, 1.0, 0.0,
                opc->letra);
    cad_libera(t);
    cad_libera(a);
    cad_libera(b);
}

// Draws the bars and ties of a piece, or a note with the reason when it cannot. Passing a list
// does two things: the ties are entered in it, and they are drawn apart by their steps. Without
// one they are drawn in place. The returned state says why nothing was drawn, whether the
// arrangement was completed, and whether there are no ties.
dibsecc_estado_t dibcpu_dibuja_armado_seccion(vplan_salida_t *s, const descpiez_t *pieza, const tramo_result_t *pm,
                                              const planta_pilar_t *pil, const opcDib_t *opc, const obra_t *obra,
                                              double co, double se, BOOL dibujar, lista_barras_t *lista, int n_eq,
                                              int k)
{
    dibsecc_estado_t e{};
    // Returns before any check: the state is zeroed and the list receives nothing.
    if (!dibujar) return e;
    const int tipo = pieza != NULL ? descpiez_tipo(pieza) : -1;
    const disp_cercos_t *stored =
        pm == NULL ? NULL : tipo == DESCPIEZ_HORMIGON_RECTANGULAR ? pm->rr.disp_cercos : pm->rc.disp_cercos;
    // Comes before any use of the piece or the result, since this is where a NULL in either is
    // caught.
    e.motivo = dibsecc_comprueba(pieza, pm, stored, obra);
    if (e.motivo != DIBSECC_BIEN) {
        nota(s, pieza, opc, e.motivo);
        return e;
    }
    if (tipo == DESCPIEZ_METALICA) return e;
    // No stored arrangement: the column design's own rule, on a private copy.
    const disp_cercos_t *disp = stored;
    tramo_result_t copia{};
    BOOL hecha = FALSO;
    const BOOL vacia = disp == NULL || disp->numCercos == 0;
    if (vacia && pil != NULL) {
        // The copy starts with no arrangement, so the rule fills its own and the release at the
        // end cannot touch the piece's stored one. The caller's result stays as it was.
        copia = *pm;
        copia.rr.disp_cercos = copia.rc.disp_cercos = NULL;
        dimenpil_asigna_estribos(&copia, pil, obra);
        disp = tipo == DESCPIEZ_HORMIGON_RECTANGULAR ? copia.rr.disp_cercos : copia.rc.disp_cercos;
        hecha = CIERTO;
        e.disposicion_completada = CIERTO;
        // The new arrangement has not been checked yet, and the drawing code indexes its bars
        // directly. If it fails, a note replaces the bars and ties although disposicion_completada
        // stays set.
        e.motivo = dibsecc_comprueba(pieza, pm, disp, obra);
    } else if (vacia && (tipo == DESCPIEZ_HORMIGON_RECTANGULAR || pm->rc.numCercosTodaSeccion == 0)) {
        // No ties and no pil to complete them from. A circular section with its whole-section hoop
        // is not counted as lacking ties.
        e.sin_cercos = CIERTO;
    }
    if (e.motivo == DIBSECC_BIEN) {
        const serie_diametros_t *sb = obra_diametros_barras_pilares(obra);
        if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) {
            const armado_rect_t &rr = pm->rr;
            // A face without bars may leave -1 here; it does no harm because no bar number
            // resolves to that face.
            const double dB[3] = {diam_mm(sb, rr.esq.indDiam), diam_mm(sb, rr.caraX.indDiam),
                                  diam_mm(sb, rr.caraY.indDiam)};
            const double bx = descpiez_hdim_x(pieza), by = descpiez_hdim_y(pieza);
            if (!opc->solo_cercos) barras_rect(s, opc, bx, by, rr, dB, co, se);
            activa(s, opc, 1);
            // Counts the closed ties alone, as the displacement grows with them and not with the
            // legs in between.
            int cerrados = 0;
            for (unsigned c = 0; disp != NULL && c < disp->numCercos; c++) {
                const tab_cerco_t &tc = disp->cerco[c];
                lapiz_t l{s, opc, bx, by, co, se, 0.0, 0.0, CIERTO};
                if (tc.barra[0] == tc.barra[tc.numBarras - 1]) {
                    if (lista != NULL) {
                        // The vector (t, -t) turned with the section: the first closed tie stays
                        // in place and each later one goes a step further right and down. With a
                        // step of 0.0004 the third is moved 0.0008 each way.
                        const double t = cerrados * opc->paso_cerco;
                        l.dx = t * co + t * se;
                        l.dy = t * se - t * co;
                    }
                    cerco_rect(l, rr, dB, tc);
                    cerrados++;
                } else {
                    if (lista != NULL) {
                        int q = 0;
                        BOOL esq = FALSO;
                        unsigned i = 0, h = 0;
                        resuelve(&rr, tc.barra[0], &q, &esq, &i, &h);
                        // Legs get one fixed step, chosen by the face of their first bar: up for
                        // the bottom and top faces, left for the side faces, before turning with
                        // the section.
                        const double ex = q % 2 == 0 ? 0.0 : -opc->paso_rama, ey = q % 2 == 0 ? opc->paso_rama : 0.0;
                        l.dx = ex * co - ey * se;
                        l.dy = ex * se + ey * co;
                    }
                    rama_rect(l, rr, dB, tc);
                }
                if (lista != NULL) lista_rect(pieza, pm, tc, obra, lista, n_eq, k);
            }
        } else {
            // The turn is not passed on: a circular section is drawn unturned, bars and hooks
            // included.
            seccion_circular(s, opc, pieza, pm->rc, disp, obra, lista != NULL);
            if (lista != NULL) lista_circular(pieza, pm->rc, disp, obra, lista, n_eq, k);
        }
    } else {
        nota(s, pieza, opc, e.motivo);
    }
    // disp points into the copy, so its arrangement is released only now, after drawing and
    // listing.
    if (hecha) {
        if (copia.rr.disp_cercos != NULL) tabla_libera_disp_cercos(copia.rr.disp_cercos);
        if (copia.rc.disp_cercos != NULL) tabla_libera_disp_cercos(copia.rc.disp_cercos);
    }
    return e;
}

dibsecc_estado_t dibsecc_dibuja(vplan_salida_t *s, const descpiez_t *pieza, const tramo_result_t *pm,
                                const planta_pilar_t *pil, const opcDib_t *opc, const obra_t *obra, double co,
                                double se, BOOL con_cotas, lista_barras_t *lista, int n_eq, int k)
{
    // The outline and dimensions do not depend on the checks, so a piece whose reinforcement
    // cannot be drawn still shows its shape, with the note under it.
    dibcpu_dibuja_contorno(s, pieza, opc, obra, co, se);
    if (con_cotas) dibcpu_dibuja_cotas(s, pieza, opc, co, se);
    return dibcpu_dibuja_armado_seccion(s, pieza, pm, pil, opc, obra, co, se, CIERTO, lista, n_eq, k);
}

// Builds the note saying that the ties of column ref on floor planta were completed by the
// design's rule. The caller owns the returned string. A floor outside 1 to numPlantas gives an
// empty name instead of an invalid lookup.
char *dibsecc_nota_disposicion(const obra_t *obra, const char *ref, uint16_t planta)
{
    char *formato = msg_expande_entorno("#1564#");
    char *nombre = planta >= 1 && planta <= obra->numPlantas ? obra_nombre_planta(obra, planta) : cad_duplica("");
    // the catalog text takes the column and the floor, in this order
    std::string f = formato != NULL ? formato : "";
    std::string r;
    const char *args[2] = {ref != NULL ? ref : "", nombre != NULL ? nombre : ""};
    int a = 0;
    // The two names are put in by hand, so the catalogue text is never used as a printf format:
    // the first two "%s" are replaced, and a third or any other "%" is copied as it stands. The
    // text "%s - %s" with P3 and Floor 1 gives "P3 - Floor 1".
    for (size_t i = 0; i < f.size(); i++) {
        if (f[i] == '%' && i + 1 < f.size() && f[i + 1] == 's' && a < 2) {
            r += args[a++];
            i++;
        } else {
            r += f[i];
        }
    }
    cad_libera(formato);
    cad_libera(nombre);
    return cad_duplica(r.c_str());
}
