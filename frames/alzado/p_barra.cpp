// p_barra.cpp - the bar drawing object of a frame elevation, first share
// (see p_barra.h).
#include "p_barra.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "barra.h"
#include "defmath.h"
#include "p_comun.h"
#include "polin2d.h"
#include "portdef.h"
#include "rectng.h"
#include "veassert.h"
#include "velkmath.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vobjdib.h"
#include "vplan_primitivas.h"
#include "vplbarra.h"

#define MODULO_FUENTE "p_barra (PORTICO)"

#define BA_DESC_CARA 0.15     // largest move of a face for the face test, metres
// The schedule copy of a bar in perspective moves each point by these shares of its transverse
// offset from the mean. At div_escala 1 an offset of 0.10 moves the point 0.03 in x and 0.07 in y.
#define BA_PERSP_X 0.3        // perspective of the transverse offset
#define BA_PERSP_Y 0.7

// ba_Crear takes the value before raising it, so the first object gets 0. ba_Destruir does not
// give a number back.
static uint32_t s_ultimo_id = 0;   // identifiers of the bar objects

/* ---------------------------------------------------------------- geometry */

static const tablavigas_t *entrada_tramo(const barra_dib_t *ba, uint16_t viga)
{
    ASERTO(viga < ba->num_tramos);
    // The empty-table test has to come first, because with num_tramos 0 the num_tramos - 1 below
    // would give index -1.
    if (ba->tablavigas == NULL || ba->num_tramos == 0) return NULL;
    // Beyond the assertion, a span index past the end falls back to the last entry: with 3 spans,
    // index 5 reads entry 2.
    return &ba->tablavigas[viga < ba->num_tramos ? viga : ba->num_tramos - 1];
}

// Fills poli_desp, and poli_dib too in perspective, from the frame bar's points. Both must come in
// empty because points are appended. Without a span table it returns at the first point.
static void crea_poligonales(barra_dib_t *ba)
{
    const struct barra *b = ba->barra_port;
    const uint16_t n = b->barra.numPuntos;
    ASERTO(n >= 2);
    ASERTO(arr_GetNumElementos(ba->poli_desp) == 0 && arr_GetNumElementos(ba->poli_dib) == 0);
    double ml, mt, mz;
    vig_despl_medio_barra(b, &ml, &mt, &mz);
    const double d = ba->div_escala;
    // The mean transverse offset goes to drawing units here so that it can be subtracted from each
    // point's dt / d.
    mt /= d;
    for (uint16_t i = 0; i < n; i++) {
        const struct punto &p = b->barra.punto[i];
        const tablavigas_t *e = entrada_tramo(ba, p.viga);
        if (e == NULL) return;
        double x = e->x0 + p.despl.dl / d, y = e->y0 + p.despl.dz / d;
        if (ba->dibujo_perspectiva) {
            // The plain point must be stored before x and y are displaced; afterwards only the
            // schedule copy's position is left in them.
            arr_AnyadirPunto2D(ba->poli_dib, x, y);
            const double t = p.despl.dt / d - mt;
            x += BA_PERSP_X * t;
            y += BA_PERSP_Y * t;
        }
        arr_AnyadirPunto2D(ba->poli_desp, x, y);
    }
    // Zero-length segments would have no direction for the steps that follow, so coinciding points
    // are dropped.
    polin2d_elimina_repetidos(ba->poli_desp, NULL);
    polin2d_elimina_repetidos(ba->poli_dib, NULL);
    ASERTO(arr_GetNumElementos(ba->poli_desp) >= 2);
    // One point is enough for poli_dib: the points of a bar seen end-on coincide in elevation and
    // collapse to one, which dibuja_poligonal draws as a section.
    if (ba->dibujo_perspectiva) ASERTO(arr_GetNumElementos(ba->poli_dib) >= 1);
}

static double longitud_segmento_plano(const array_t *pln, uint32_t i)
{
    // The last point starts no segment, so its index and anything beyond answer 0 instead of
    // reading past the array.
    if (i + 1 >= arr_GetNumElementos(pln)) return 0.;
    double x1, y1, x2, y2;
    arr_GetPunto2D(pln, i, &x1, &y1);
    arr_GetPunto2D(pln, i + 1, &x2, &y2);
    return mt_distancia(x1, y1, x2, y2);
}

double ba_GetLongitudSegmento(const barra_dib_t *ba, uint16_t i)
{
    ASERTO_PUNTERO(ba);
    if (ba == NULL) return 0.;
    // In perspective the drawn segments are distorted by the displacement, so the true lengths
    // kept apart are used. A plane bar is measured on its polyline.
    if (ba->dibujo_perspectiva) return i < arr_GetNumElementos(ba->longitudes) ? arr_GetDouble(ba->longitudes, i) : 0.;
    return longitud_segmento_plano(ba->poli_desp, i);
}

// The first longest segment: its index and length.
static void segmento_mayor(const barra_dib_t *ba, uint16_t *ind, double *lon)
{
    // The number of segments. The test for an empty polyline keeps the unsigned count from
    // wrapping round at 0 - 1.
    uint32_t n = ba->dibujo_perspectiva ? arr_GetNumElementos(ba->longitudes)
                                        : (arr_GetNumElementos(ba->poli_desp) > 0 ? arr_GetNumElementos(ba->poli_desp) - 1 : 0);
    uint32_t mejor = 0;
    // Starting below zero lets even a zero-length first segment win. With no segments at all the
    // result is index 0 and length 0.
    double lmax = -1.;
    for (uint32_t i = 0; i < n; i++) {
        const double l = ba_GetLongitudSegmento(ba, static_cast<uint16_t>(i));
        if (l > lmax) {   // the first of equal ones stays
            lmax = l;
            mejor = i;
        }
    }
    // The index must stay below 65535, which is also the value of BA_SIN_SEG_LONG.
    ASERTO(mejor < USHRT_MAX);
    *ind = static_cast<uint16_t>(mejor < USHRT_MAX ? mejor : 0);
    *lon = lmax > 0. ? lmax : 0.;
}

// Compares the segment's direction with the two faces of its span, then checks on which side of a
// line just inside that face it lies. Every early exit past the pointer checks leaves 3 in *tipo,
// so callers may ignore the answer.
BOOL ba_TipoSegmento(const barra_dib_t *ba, uint16_t i, int16_t *tipo)
{
    ASERTO_PUNTERO(ba);
    ASERTO_PUNTERO(tipo);
    if (ba == NULL || tipo == NULL) return FALSO;
    *tipo = 3;
    const struct barra *b = ba->barra_port;
    // The index is checked against the polyline and against the frame bar's points, because the
    // span is read from the second and the coordinates from the first.
    if (i + 1u >= arr_GetNumElementos(ba->poli_desp) || i + 1 >= b->barra.numPuntos) return FALSO;
    const uint16_t viga = b->barra.punto[i].viga;
    // A segment is judged against one span, that of its first point, so both ends are expected to
    // carry the same span.
    ASERTO(viga == b->barra.punto[i + 1].viga);
    const tablavigas_t *e = entrada_tramo(ba, viga);
    if (e == NULL) return FALSO;
    double px, py, qx, qy, c, s;
    arr_GetPunto2D(ba->poli_desp, i, &px, &py);
    arr_GetPunto2D(ba->poli_desp, i + 1u, &qx, &qy);
    // A segment without length has no direction to compare, so it stays at 3.
    if (mt_distancia(px, py, qx, qy) <= DEFMATH_TOLERANCIA) return FALSO;
    mt_parametros_segmento(px, py, qx, qy, NULL, &c, &s, MODULO_FUENTE, __LINE__);
    // Cosine and sine must both agree, so a segment running opposite to the face's direction does
    // not count as parallel to it.
    const BOOL como_sup = (BOOL)(SON_IGUALES(c, e->cos_sup) && SON_IGUALES(s, e->sin_sup));
    const BOOL como_inf = (BOOL)(SON_IGUALES(c, e->cos_inf) && SON_IGUALES(s, e->sin_inf));
    // With parallel faces the direction cannot tell one from the other. A segment parallel to them
    // is answered as 1 without looking at its height, and 2 does not come out of this branch.
    if (SON_IGUALES(e->cos_sup, e->cos_inf) && SON_IGUALES(e->sin_sup, e->sin_inf)) {
        *tipo = como_sup ? 1 : 3;
        return (BOOL)(*tipo == 1);
    }
    // The beam depths are in drawing units, so the metres are divided by the scale: at div_escala
    // 50, 0.15 becomes 0.003.
    const double m = BA_DESC_CARA / ba->div_escala;
    // A third of the depth limits the move in shallow beams. At div_escala 1 a depth of 0.30 moves
    // the face by 0.10, while a depth of 0.60 stops at 0.15. Each end has its own move because the
    // depth may vary along the span.
    const double t0 = std::fmin(e->alto0 / 3., m), t1 = std::fmin(e->alto1 / 3., m);
    int16_t esperado;
    double ax, ay, bx, by;
    if (como_sup) {
        // The test line is the upper face lowered by t0 and t1. The side code expected from
        // com_LadoSegmento is the same number as the face kind, so it can be stored directly.
        ax = e->x0, ay = e->y0 - t0, bx = e->x1, by = e->y1 - t1;
        esperado = 1;
    } else if (como_inf) {
        // The lower face lies a depth under the upper one, and here it is raised by the same
        // moves.
        ax = e->x0, ay = e->y0 - e->alto0 + t0, bx = e->x1, by = e->y1 - e->alto1 + t1;
        esperado = 2;
    } else {
        return FALSO;
    }
    if (com_LadoSegmento(ax, ay, bx, by, px, py, qx, qy) == esperado) *tipo = esperado;
    return (BOOL)(*tipo != 3);
}

// Sets ind_seg_long and tipo_seg. Without an index in the frame bar it looks for the longest
// segment lying on a face; with one it takes that index and only settles the face kind.
static void elige_segmento_long(barra_dib_t *ba)
{
    const struct barra *b = ba->barra_port;
    if (b->barra.indSegLong == BA_SIN_SEG_LONG) {
        const uint32_t n = arr_GetNumElementos(ba->poli_desp);
        double mejor = -1.;
        BOOL hallado = FALSO;
        for (uint32_t i = 0; i + 1 < n; i++) {
            const double l = ba_GetLongitudSegmento(ba, static_cast<uint16_t>(i));
            int16_t tipo;
            // Ties go to the later segment here, unlike segmento_mayor. With lengths 2, 5, 5 all
            // on a face this keeps index 2, while segmento_mayor answers 1.
            if (ES_MAYOR_IGUAL(l, mejor) && ba_TipoSegmento(ba, static_cast<uint16_t>(i), &tipo)) {   // ties: the later
                mejor = l;
                ba->ind_seg_long = static_cast<uint16_t>(i);
                ba->tipo_seg = tipo;
                hallado = CIERTO;
            }
        }
        // When no segment lies on a face the plain longest one is used, marked as on neither.
        if (!hallado) {
            double l;
            segmento_mayor(ba, &ba->ind_seg_long, &l);
            ba->tipo_seg = 3;
        }
        return;
    }
    ba->ind_seg_long = b->barra.indSegLong;
    // With a given index, bottom, top and assembly bars take their face from their kind alone. Web
    // and foundation-beam bars may lie anywhere, so theirs is tested.
    switch (b->tipo) {
    case BARRA_POS: ba->tipo_seg = 2; break;
    case BARRA_NEG:
    case BARRA_MONTAJE: ba->tipo_seg = 1; break;
    case BARRA_ALMA:
    case BARRA_VIGAS_CIM: ba_TipoSegmento(ba, ba->ind_seg_long, &ba->tipo_seg); break;
    default: ERROR_INTERNO(); ba->tipo_seg = 3; break;
    }
}

// Rebuilds everything derived from the frame bar's points and may be called again after they
// change. The arrays are emptied first because the steps below append to them.
void ba_CalculaGeometria(barra_dib_t *ba)
{
    arr_Reducir(ba->poli_desp, 0);
    arr_Reducir(ba->poli_dib, 0);
    arr_Reducir(ba->longitudes, 0);
    ba->despl_vertical = 0.;
    crea_poligonales(ba);
    const struct barra *b = ba->barra_port;
    if (ba->dibujo_perspectiva) {
        const double d = ba->div_escala;
        for (uint16_t i = 0; i + 1 < b->barra.numPuntos; i++) {
            const struct despl_t &p = b->barra.punto[i].despl, &q = b->barra.punto[i + 1].despl;
            // The length takes all three offsets, including the transverse one the elevation
            // hides: moves of 0.3 in dl and 0.4 in dt give 0.5 / d.
            arr_AnyadirDouble(ba->longitudes, mt_distancia_3D(p.dl, p.dt, p.dz, q.dl, q.dt, q.dz) / d);
        }
    }
    // Must follow the filling of longitudes: in perspective ba_GetLongitudSegmento reads that
    // array and would answer 0 for every segment.
    elige_segmento_long(ba);
    if (ba->dibujo_perspectiva) {
        ba->longitud = 0.;
        for (uint32_t i = 0; i < arr_GetNumElementos(ba->longitudes); i++) ba->longitud += arr_GetDouble(ba->longitudes, i);
    } else {
        ba->longitud = polin2d_longitud(ba->poli_desp, NULL, NULL);
    }
    // The texts go by the longest segment whether or not it lies on a face, so ind_seg_texto can
    // differ from ind_seg_long.
    segmento_mayor(ba, &ba->ind_seg_texto, &ba->long_seg_texto);
    // Horizontal is the default, kept when the text segment is missing or has no length.
    ba->cos_texto = 1.;
    ba->sin_texto = 0.;
    double px, py, qx, qy;
    if (ba->ind_seg_texto + 1u < arr_GetNumElementos(ba->poli_desp)) {
        arr_GetPunto2D(ba->poli_desp, ba->ind_seg_texto, &px, &py);
        arr_GetPunto2D(ba->poli_desp, ba->ind_seg_texto + 1u, &qx, &qy);
        if (mt_distancia(px, py, qx, qy) > DEFMATH_TOLERANCIA) {
            double c, s;
            mt_parametros_segmento(px, py, qx, qy, NULL, &c, &s, MODULO_FUENTE, __LINE__);
            vplan_orientacion_correcta_para_texto(c, s, &ba->cos_texto, &ba->sin_texto);
        }
    }
}

/* ---------------------------------------------------------------- life cycle */

barra_dib_t *ba_Crear(struct barra *barra, int32_t div_escala, const tablavigas_t *tablavigas,
                      uint16_t num_tramos)
{
    ASERTO_PUNTERO(barra);
    ASERTO_PUNTERO(tablavigas);
    ASERTO(div_escala >= 1);
    ASERTO(s_ultimo_id < UINT32_MAX);
    // Fewer than two points make no segment, so no object is made. A div_escala under 1 is not
    // refused but taken as 1 further down.
    if (barra == NULL || tablavigas == NULL || barra->barra.numPuntos < 2 || barra->barra.punto == NULL) return NULL;
    // The empty braces zero every member, so the fields of levels 2 to 4 start as null, 0 or empty
    // vectors.
    barra_dib_t *ba = new barra_dib_t{};
    ba->id = s_ultimo_id++;
    ba->nivel = 1;
    ba->barra_port = barra;
    ba->tablavigas = tablavigas;
    ba->num_tramos = num_tramos;
    ba->div_escala = div_escala >= 1 ? div_escala : 1;
    // Fixed at creation; ba_CalculaGeometria does not decide it again when the points change.
    ba->dibujo_perspectiva = (BOOL)!vig_barra_en_plano(barra);
    if (barra->tipo == BARRA_ALMA) {
        ba->es_grampo = (BOOL)(barra->tipo_extendido == vig_PIEL_GRAMPO);
        if (ba->es_grampo) ASERTO(ba->dibujo_perspectiva);
        else ASERTO(barra->tipo_extendido == vig_PIEL_NORMAL);
    } else {
        ASERTO(!ba->dibujo_perspectiva);
    }
    // The three arrays must exist before ba_CalculaGeometria, which begins by reducing them to no
    // elements.
    ba->poli_desp = arr_Crear(0, elem_PUNTO2D, 0);
    ba->poli_dib = arr_Crear(0, elem_PUNTO2D, 0);
    ba->longitudes = arr_Crear(0, elem_DOUBLE, 0);
    ba->lim_total = lim_crea();
    ba->lim_lineas = lim_crea();
    ba->lim_textos = lim_crea();
    ba_CalculaGeometria(ba);
    return ba;
}

// Empties the object without freeing its arrays and limits, which ba_Destruir does. The
// identifier, the span table and the scale stay as they were.
void ba_Vaciar(barra_dib_t *ba)
{
    ASERTO_PUNTERO(ba);
    if (ba == NULL) return;
    // The upper levels are released first, while nivel, barra_port and the limits still hold their
    // values.
    ba_VaciarNiveles(ba);
    arr_Reducir(ba->poli_desp, 0);
    arr_Reducir(ba->poli_dib, 0);
    arr_Reducir(ba->longitudes, 0);
    rec_Vacia(ba->lim_total);
    rec_Vacia(ba->lim_lineas);
    rec_Vacia(ba->lim_textos);
    ba->barra_port = NULL;
    ba->dibujo_perspectiva = ba->es_grampo = FALSO;
    ba->longitud = ba->long_seg_texto = ba->despl_vertical = 0.;
    ba->nivel = 0;
}

void ba_Destruir(barra_dib_t *ba)
{
    if (ba == NULL) return;
    // Must precede the frees below, since it still works on the arrays and limits.
    ba_Vaciar(ba);
    arr_Destruir(ba->poli_desp);
    arr_Destruir(ba->poli_dib);
    arr_Destruir(ba->longitudes);
    lim_libera(ba->lim_total);
    lim_libera(ba->lim_lineas);
    lim_libera(ba->lim_textos);
    delete ba;
}

/* ---------------------------------------------------------------- access */

#define NIVEL_1(ba, r)                                      \
    do {                                                    \
        ASERTO_PUNTERO(ba);                                 \
        if ((ba) == NULL) return r;                         \
        ASERTO((ba)->nivel >= 1);                           \
    } while (0)

// In these accessors NIVEL_1 returns the given fallback for a null object, while the level is only
// asserted. A bar emptied by ba_Vaciar therefore answers NULL here.
struct barra *ba_GetBarraPort(const barra_dib_t *ba) { NIVEL_1(ba, NULL); return ba->barra_port; }
uint32_t ba_GetId(const barra_dib_t *ba) { NIVEL_1(ba, 0); return ba->id; }
BOOL ba_EsGrampo(const barra_dib_t *ba) { NIVEL_1(ba, FALSO); return ba->es_grampo; }
uint16_t ba_GetIndSegLong(const barra_dib_t *ba) { NIVEL_1(ba, 0); return ba->ind_seg_long; }
// The fallback 3 is the code for neither face.
int16_t ba_GetTipoSeg(const barra_dib_t *ba) { NIVEL_1(ba, 3); return ba->tipo_seg; }

static BOOL existe_descripcion(const struct barra *b)
{
    switch (b->tipo) {
    case BARRA_POS: case BARRA_NEG: case BARRA_VIGAS_CIM: return FALSO;
    case BARRA_MONTAJE: return b->tipo_extendido == vig_MONTAJE_ALAS;
    case BARRA_ALMA:
        if (b->tipo_extendido == vig_PIEL_NORMAL) return CIERTO;
        // A clip is described only when it is repeated: one clip has no description, two or more
        // have it.
        if (b->tipo_extendido == vig_PIEL_GRAMPO) return b->numBarrasIguales > 1;
        break;
    default: break;
    }
    // Reached by a web bar of another extended kind and by unknown bar kinds.
    ERROR_INTERNO();
    return FALSO;
}

BOOL ba_ExisteTexto(int32_t ind_texto, const opc_portico_t *opc, const struct barra *barra)
{
    ASERTO_PUNTERO(opc);
    ASERTO_PUNTERO(barra);
    if (opc == NULL || barra == NULL) return FALSO;
    switch (ind_texto) {
    case txt_NUM_BARRAS:
    // The position mark replaces the count and the diameter: the same option turns these two off
    // and the mark on, so the two sets never appear together.
    case txt_IND_DIAM: return !opc->escribir_posicion;
    case txt_POSICION: return opc->escribir_posicion != 0;
    case txt_DESCRIPCION: return existe_descripcion(barra);
    case txt_LONGITUD: return barra->tipo != BARRA_NEG || opc->longitud_armadura_negativa_pasante;
    case txt_CAPA:
        // Layer 1 is the ordinary case and carries no text; the layer is written from 2 up.
        if (barra->capa <= 1) return FALSO;
        return barra->tipo == BARRA_POS || barra->tipo == BARRA_NEG ||
               (barra->tipo == BARRA_MONTAJE && barra->tipo_extendido != vig_MONTAJE_ALAS);
    default: ERROR_INTERNO(); return FALSO;
    }
}

// Justification codes of the output channel.
#define JUSTI_CENTRO_ABAJO 8    // centred, under its point
#define JUSTI_DCHA_ABAJO 9
#define JUSTI_CENTRO_ARRIBA 11  // centred, over its point
#define JUSTI_DCHA_ARRIBA 12

namespace {
// One line of texts laid one after another about a base point.
struct linea_textos {
    // bx, by is the middle of the line, c, s its direction, total the width of all its words and g
    // the width already laid. Changing total or the base and clearing g starts another line.
    double bx, by, c, s, total, g;
    // Puts the word's centre in its place. With total 10 and words of 4 and 6, the first goes to 0
    // + 2 - 5 = -3 and the second to 4 + 3 - 5 = 2.
    void centra(palabra_t *w)
    {
        const double d = g + w->longitud / 2.0 - total / 2.0;
        w->x = bx + d * c;
        w->y = by + d * s;
        g += w->longitud;
    }
    // As centra, but the point is the word's right end: a first word of 4 in a total of 10 is
    // anchored at 4 - 5 = -1.
    void alinea_dcha(palabra_t *w, BYTE justi)
    {
        const double d = g + w->longitud - total / 2.0;
        w->x = bx + d * c;
        w->y = by + d * s;
        w->justi = justi;
        g += w->longitud;
    }
};
}  // namespace

BOOL ba_ColocaTextos(palabra_t *textos[BA_NUM_TEXTOS], const array_t *poli_desp, uint16_t ind_seg, double long_seg,
                     double cos_texto, double sin_texto, double despl_vertical, const struct barra *barra,
                     BOOL forzar_separados, const opc_portico_t *opc)
{
    ASERTO(textos != NULL && poli_desp != NULL && barra != NULL && opc != NULL);
    if (textos == NULL || poli_desp == NULL || barra == NULL || opc == NULL) return FALSO;
    ASERTO((uint32_t)ind_seg + 1 < arr_GetNumElementos(poli_desp));
    if ((uint32_t)ind_seg + 1 >= arr_GetNumElementos(poli_desp)) return FALSO;

    BOOL existe[BA_NUM_TEXTOS];
    double total = 0.0;
    for (int i = 0; i < BA_NUM_TEXTOS; i++) {
        existe[i] = textos[i] != NULL && ba_ExisteTexto(i, opc, barra);
        // The width adds every word handed in, even one whose slot does not exist, so such a word
        // must come with length 0.
        if (textos[i] != NULL) total += textos[i]->longitud;
    }
    double x1, y1, x2, y2;
    arr_GetPunto2D(poli_desp, ind_seg, &x1, &y1);
    arr_GetPunto2D(poli_desp, ind_seg + 1u, &x2, &y2);
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0 + despl_vertical;
    // The normal is the text direction turned a quarter to the left: for a horizontal text (1, 0)
    // it is (0, 1), upwards.
    const double c = cos_texto, s = sin_texto, nx = -s, ny = c;
    const double alto_barra = opc->texto_s3.alto, alto_long = opc->texto_s4.alto;
    // Gap between the bar and the texts: a quarter of the taller text height plus the option's
    // distance. Heights of 0.20 and 0.16 give 0.05 plus dist_e[1].
    const double g = (alto_barra > alto_long ? alto_barra : alto_long) / 4.0 + opc->dist_e[1];

    const BOOL abajo = barra->tipo == BARRA_POS && opc->rotular_textos_positivos_debajo_de_barra;
    // The sign puts the base point under the bar for bottom bars when the option asks for it; the
    // justification codes are switched to match.
    const double lado = abajo ? -1.0 : 1.0;
    const BYTE centro = abajo ? JUSTI_CENTRO_ABAJO : JUSTI_CENTRO_ARRIBA;
    const BYTE dcha = abajo ? JUSTI_DCHA_ABAJO : JUSTI_DCHA_ARRIBA;
    for (int i = 0; i < BA_NUM_TEXTOS; i++)
        if (textos[i] != NULL) textos[i]->justi = centro;

    linea_textos linea = {mx + lado * g * nx, my + lado * g * ny, c, s, total, 0.0};
    // A segment of 2.0 takes up to 2.8 of text on one line; anything longer is split.
    const BOOL separados = forzar_separados || total > 1.4 * long_seg;
    if (separados) {
        // first line: the length and the layer
        double par = 0.0;
        for (int i : {txt_LONGITUD, txt_CAPA})
            if (existe[i]) par += textos[i]->longitud;
        linea.total = par;
        for (int i : {txt_LONGITUD, txt_CAPA})
            if (existe[i]) linea.centra(textos[i]);
        linea.bx += alto_barra * nx;
        linea.by += alto_barra * ny;
        // What is taken out line by line leaves in total the width of the last line. With count 1,
        // diameter 2, description 4 and length 1.5, the 8.5 falls to 7 and then to 3, which is
        // count plus diameter.
        total -= par;
        if (existe[txt_DESCRIPCION]) {
            linea.total = textos[txt_DESCRIPCION]->longitud;
            linea.g = 0.0;
            linea.centra(textos[txt_DESCRIPCION]);
            linea.bx += alto_barra * nx;
            linea.by += alto_barra * ny;
            total -= textos[txt_DESCRIPCION]->longitud;
        }
        linea.total = total;
        linea.g = 0.0;
    }
    if (existe[txt_NUM_BARRAS]) {
        linea.centra(textos[txt_NUM_BARRAS]);
        // Count and diameter depend on the same option, so they are laid as a pair and exclude the
        // position.
        ASERTO(!existe[txt_POSICION] && existe[txt_IND_DIAM]);
        if (existe[txt_IND_DIAM]) linea.centra(textos[txt_IND_DIAM]);
    } else if (existe[txt_POSICION]) {
        if (separados)
            linea.centra(textos[txt_POSICION]);
        else
            linea.alinea_dcha(textos[txt_POSICION], dcha);
    }
    // On a single line these words continue after the count and diameter or the position, because
    // g was not cleared.
    if (!separados)
        for (int i : {txt_DESCRIPCION, txt_LONGITUD, txt_CAPA})
            if (existe[i]) linea.centra(textos[i]);
    return separados;
}

void ba_RegistraTextos(Zona2D *zona, palabra_t *textos[BA_NUM_TEXTOS], double cos_texto, double sin_texto,
                       const opc_portico_t *opc, BOOL sustituir, const struct barra *barra)
{
    ASERTO(zona != NULL && textos != NULL && opc != NULL && barra != NULL);
    if (zona == NULL || textos == NULL || opc == NULL || barra == NULL) return;
    for (int i = 0; i < BA_NUM_TEXTOS; i++) {
        palabra_t *w = textos[i];
        if (w == NULL || !ba_ExisteTexto(i, opc, barra)) continue;
        // The old rectangle has to leave the zone before the index is overwritten; otherwise
        // nothing would refer to it and it would stay there as an obstacle.
        if (sustituir && w->indice != PAL_SIN_INDICE) Zona2D_BorraPoligono(zona, w->indice);
        const double alto = i == txt_LONGITUD ? opc->texto_s4.alto : opc->texto_s3.alto;
        w->indice = Zona2D_AnyadePoligono(zona, com_PoligonoTexto(w->x, w->y, w->justi, alto, w->longitud,
                                                                 cos_texto, sin_texto));
    }
}

// Whether the word's rectangle meets a segment of the bar or holds an end.
static BOOL texto_choca(const palabra_t *w, Zona2D *zona, const array_t *poli, double dy)
{
    // A word that was not registered has no rectangle to test and counts as clear.
    if (w->indice == PAL_SIN_INDICE) return FALSO;
    Plg2D *plg = Zona2D_GetPoligono(zona, w->indice);
    if (plg == NULL) return FALSO;
    const uint32_t n = arr_GetNumElementos(poli);
    for (uint32_t i = 0; i + 1 < n; i++) {
        double x1, y1, x2, y2;
        arr_GetPunto2D(poli, i, &x1, &y1);
        arr_GetPunto2D(poli, i + 1, &x2, &y2);
        // The polyline is kept without the vertical shift while the words were placed with it, so
        // the segment is raised before comparing.
        y1 += dy;
        y2 += dy;
        // The two interior tests catch a segment that lies wholly inside the rectangle and so
        // crosses none of its sides.
        if (Plg2D_SegmentoCorta(plg, x1, y1, x2, y2) || Plg2D_PuntoInterior(plg, x1, y1, CIERTO) ||
            Plg2D_PuntoInterior(plg, x2, y2, CIERTO))
            return CIERTO;
    }
    return FALSO;
}

static BOOL alguno_choca(palabra_t *textos[BA_NUM_TEXTOS], const BOOL *existe, Zona2D *zona, const array_t *poli,
                         double dy)
{
    for (int i = 0; i < BA_NUM_TEXTOS; i++)
        if (existe[i] && texto_choca(textos[i], zona, poli, dy)) return CIERTO;
    return FALSO;
}

BOOL ba_SeparaTextos(palabra_t *textos[BA_NUM_TEXTOS], Zona2D *zona, const array_t *poli_desp, uint16_t ind_seg,
                     double long_seg, double cos_texto, double sin_texto, double despl_vertical,
                     const struct barra *barra, BOOL *separados, const opc_portico_t *opc)
{
    ASERTO(textos != NULL && zona != NULL && poli_desp != NULL && barra != NULL && separados != NULL && opc != NULL);
    if (textos == NULL || zona == NULL || poli_desp == NULL || barra == NULL || separados == NULL || opc == NULL)
        return FALSO;
    BOOL existe[BA_NUM_TEXTOS];
    double largo_textos = 0.0;
    for (int i = 0; i < BA_NUM_TEXTOS; i++) {
        existe[i] = textos[i] != NULL && ba_ExisteTexto(i, opc, barra);
        // The texts' share of the reach adds one text height per word as a margin.
        if (existe[i]) largo_textos += textos[i]->longitud + opc->texto_s4.alto;
    }
    // With no clash the words and *separados are left untouched. The words must already be
    // registered, as unregistered ones never clash.
    if (!alguno_choca(textos, existe, zona, poli_desp, despl_vertical)) return CIERTO;
    // Splitting the line computes all places anew, so the rectangles are replaced before the clash
    // is tested again.
    if (!*separados) {
        *separados = ba_ColocaTextos(textos, poli_desp, ind_seg, long_seg, cos_texto, sin_texto, despl_vertical, barra,
                                     CIERTO, opc);
        ASERTO(*separados);
        ba_RegistraTextos(zona, textos, cos_texto, sin_texto, opc, CIERTO, barra);
    }
    // A text height of 0.20 gives steps of 0.03.
    const double paso = 0.15 * opc->texto_s3.alto;
    const BOOL abajo = barra->tipo == BARRA_POS && opc->rotular_textos_positivos_debajo_de_barra;
    // The step runs along the normal, away from the bar: for horizontal texts (0, paso), or (0,
    // -paso) when they are written below.
    const double dx = (abajo ? sin_texto : -sin_texto) * paso, dy = (abajo ? -cos_texto : cos_texto) * paso;
    // Every text clears the bar within the bar's extent plus the texts' own.
    double ox = 0.0, oy = 0.0, ex = 0.0, ey = 0.0;
    const uint32_t n = arr_GetNumElementos(poli_desp);
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(poli_desp, i, &x, &y);
        if (i == 0 || x < ox) ox = x;
        if (i == 0 || x > ex) ex = x;
        if (i == 0 || y < oy) oy = y;
        if (i == 0 || y > ey) ey = y;
    }
    // The diagonal of the bar's box plus the texts. A box of 3 by 4 with 2 of text gives 7, so
    // steps of 0.03 end after 234 at the latest.
    const double alcance = std::hypot(ex - ox, ey - oy) + largo_textos;
    double recorrido = 0.0;
    while (alguno_choca(textos, existe, zona, poli_desp, despl_vertical)) {
        // A zero text height gives a zero step, which would repeat this loop without moving
        // anything, so it is treated as a failure too.
        if (paso <= 0.0 || recorrido > alcance) {
            ERROR_INTERNO();   // the texts of this bar cannot be cleared
            return FALSO;
        }
        // All the words take the same step, which keeps their arrangement, and the zone is passed
        // so that the rectangles tested above follow them.
        for (int i = 0; i < BA_NUM_TEXTOS; i++)
            if (existe[i]) pal_Desplaza(textos[i], zona, dx, dy);
        recorrido += paso;
    }
    return CIERTO;
}

BOOL ba_AcotaTipo(const struct barra *barra, const opc_portico_t *opc)
{
    ASERTO(barra != NULL && opc != NULL);
    if (barra == NULL || opc == NULL) return FALSO;
    switch (barra->tipo) {
    case BARRA_POS: case BARRA_ALMA: case BARRA_VIGAS_CIM: return CIERTO;
    case BARRA_NEG: return opc->opcion_general_a != 0;
    case BARRA_MONTAJE: return opc->opcion_general_b != 0;
    default: ERROR_INTERNO(); return FALSO;
    }
}

BOOL ba_CotaFuera(const struct barra *barra, const opc_portico_t *opc)
{
    ASERTO(barra != NULL && opc != NULL);
    if (barra == NULL || opc == NULL) return FALSO;
    switch (barra->tipo) {
    case BARRA_NEG: case BARRA_ALMA: case BARRA_VIGAS_CIM: return CIERTO;
    // The kinds not listed above depend on the option: bottom and assembly bars get their own
    // dimension line only when it is set.
    case BARRA_POS: case BARRA_MONTAJE: return opc->flecha_cotas_patillas_y_anclaje_montaje_y_positivos != 0;
    default: ERROR_INTERNO(); return opc->flecha_cotas_patillas_y_anclaje_montaje_y_positivos != 0;
    }
}

// Side of a dimension before a bend of the given turn code: left turns put
// it on the right (FALSO); right turns, straight on and a full reversal on
// the left.
static BOOL lado_por_giro(int16_t giro)
{
    return !(giro == 3 || giro == 4 || giro == 5);
}

void ba_LadoCotas(const array_t *poli, inf_cota_t *cotas)
{
    ASERTO(poli != NULL && cotas != NULL);
    if (poli == NULL || cotas == NULL) return;
    const uint32_t n = arr_GetNumElementos(poli);
    // Without a bend there is no outer side, and lado keeps the caller's value.
    if (n < 3) return;
    // One turn for each inner point: 4 points make 3 segments and 2 turns. Segments 0 and 1 use
    // turns 0 and 1, and segment 2 uses turn 1 again.
    std::vector<int16_t> giro(n - 2);
    for (uint32_t i = 0; i + 2 < n; i++) {
        double ax, ay, bx, by, cx, cy;
        arr_GetPunto2D(poli, i, &ax, &ay);
        arr_GetPunto2D(poli, i + 1, &bx, &by);
        arr_GetPunto2D(poli, i + 2, &cx, &cy);
        giro[i] = com_TipoGiro(ax, ay, bx, by, cx, cy);
    }
    const uint32_t ultimo = n - 2;   // index of the last segment
    for (uint32_t i = 0; i < ultimo; i++)
        if (cotas[i].acotar) cotas[i].lado = lado_por_giro(giro[i]);
    if (cotas[ultimo].acotar) {
        const int16_t g = giro[ultimo - 1];
        // For turn code 2 the last dimension stays on the side of the segment before it, so this
        // must run after the loop that sets that side.
        cotas[ultimo].lado = g == 2 ? cotas[ultimo - 1].lado : lado_por_giro(g);
    }
}

void ba_MarcaModificada(barra_dib_t *ba)
{
    NIVEL_1(ba, );
    ASERTO_PUNTERO(ba->barra_port);
    // The flag is set on the shared frame bar, not on this object, and ba_DibujaLinea passes it on
    // to choose the colour.
    if (ba->barra_port != NULL) ba->barra_port->modificada = CIERTO;
}

const array_t *ba_GetPoligonal(const barra_dib_t *ba, BOOL desplazada)
{
    NIVEL_1(ba, NULL);
    // The array still belongs to the object, and ba_CalculaGeometria empties and refills it, so
    // callers should not keep its points across a rebuild.
    return (!desplazada && ba->dibujo_perspectiva) ? ba->poli_dib : ba->poli_desp;
}

int32_t ba_GetLongitudCm(const barra_dib_t *ba)
{
    NIVEL_1(ba, 0);
    return redondea_int(ba->longitud * 100.);
}

/* ---------------------------------------------------------------- drawing */

static void dibuja_poligonal(const array_t *pln, double dx, double dy, double diametro, vplan_salida_t *salida)
{
    const uint32_t n = arr_GetNumElementos(pln);
    double x1, y1, x2, y2;
    // Reads the first point unconditionally, so the caller must rule out an empty polyline, as
    // ba_DibujaLinea does.
    arr_GetPunto2D(pln, 0, &x1, &y1);
    if (n == 1) {   // a bar seen end-on
        vplan_seccion_barra(salida, x1 + dx, y1 + dy, diametro);
        return;
    }
    for (uint32_t i = 1; i < n; i++) {
        arr_GetPunto2D(pln, i, &x2, &y2);
        vplan_linea(salida, x1 + dx, y1 + dy, x2 + dx, y2 + dy);
        x1 = x2, y1 = y2;
    }
}

void ba_DibujaLinea(const barra_dib_t *ba, BOOL dibujar_barras, BOOL editando, BOOL borrar, opcCapa_t *capa,
                    const struct limites_t *clip, vplan_salida_t *salida)
{
    NIVEL_1(ba, );
    if (!dibujar_barras || ba->barra_port == NULL) return;
    const array_t *pln = ba_GetPoligonal(ba, FALSO);
    if (arr_GetNumElementos(pln) == 0) return;
    if (clip != NULL) {
        struct limites_t *l = lim_crea();
        polin2d_rectangulo(pln, l);
        const BOOL fuera = (BOOL)!rec_SeSolapan(l, clip);
        // The scratch limits are released before the early return so that both ways out free them.
        lim_libera(l);
        if (fuera) return;
    }
    dcpcapa_activa_capa_t activa = fnccapa_tabla()->dcpcapa_activa_capa;
    if (activa != NULL && capa != NULL) activa(salida, capa);
    const struct barra *b = ba->barra_port;
    com_PonColorEstado(editando, borrar, b->sin_ajuste, b->modificada, salida);
    const double d = ba->div_escala;
    // In drawing units, like the points; it matters only for a bar seen end-on.
    const double diametro = vig_diametro_barra(b) / d;
    dibuja_poligonal(pln, 0., 0., diametro, salida);
    // The equal bars, each from where the previous one was drawn.
    double dx = 0., dy = 0.;
    for (uint16_t j = 1; j < b->numBarrasIguales && b->desplBarrasIguales != NULL; j++) {
        const struct desplaz *ds = b->desplBarrasIguales;
        if (ds->numDespl == 0 || ds->despl == NULL) break;
        // One displacement serves all the copies. With several, copy j takes entry j - 1 and the
        // last one is repeated: 4 bars with 2 entries use 0, 1, 1.
        const struct despl_t &p = ds->numDespl == 1 ? ds->despl[0] : ds->despl[j - 1 < ds->numDespl ? j - 1 : ds->numDespl - 1];
        // A copy displaced only across the beam falls on the previous one in elevation, so it is
        // not drawn again.
        if (std::fabs(p.dl) <= DEFMATH_TOLERANCIA && std::fabs(p.dz) <= DEFMATH_TOLERANCIA) continue;
        dx += p.dl / d;
        dy += p.dz / d;
        dibuja_poligonal(pln, dx, dy, diametro, salida);
    }
}

/* ---------------------------------------------------------------- order in a schedule */

// Rank of a bar kind in a schedule that holds more than one.
static int rango_tipo(int32_t tipo)
{
    // The order is spelled out here, so it does not depend on the numeric values of the kinds.
    switch (tipo) {
    case BARRA_NEG: return 0;
    case BARRA_MONTAJE: return 1;
    case BARRA_POS: return 2;
    case BARRA_ALMA: return 3;
    case BARRA_VIGAS_CIM: return 4;
    default: return 5;
    }
}

// The text segment decides first and the total length breaks ties. Bars of 3 and 3 with totals 5
// and 4 give 1, or -1 with invertir.
static int compara_longitudes(const barra_dib_t *a, const barra_dib_t *b, BOOL invertir)
{
    int r = 0;
    if (ES_MENOR(a->long_seg_texto, b->long_seg_texto)) r = -1;
    else if (ES_MAYOR(a->long_seg_texto, b->long_seg_texto)) r = 1;
    else if (ES_MENOR(a->longitud, b->longitud)) r = -1;
    else if (ES_MAYOR(a->longitud, b->longitud)) r = 1;
    return invertir ? -r : r;
}

static int compara_enteros(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

int ba_Compara(const barra_dib_t *a, const barra_dib_t *b, BOOL invertir)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(b);
    // A missing bar, or one emptied by ba_Vaciar, compares equal to anything, so such objects
    // should be kept out of a sort.
    if (a == NULL || b == NULL || a->barra_port == NULL || b->barra_port == NULL) return 0;
    const struct barra *pa = a->barra_port, *pb = b->barra_port;
    const int ra = rango_tipo(pa->tipo), rb = rango_tipo(pb->tipo);
    // The kind decides before any length, and invertir does not affect it.
    if (ra != rb) return compara_enteros(ra, rb);
    int r;
    switch (pa->tipo) {
    case BARRA_POS:
    case BARRA_NEG:
        r = compara_enteros(pa->capa, pb->capa);
        return r != 0 ? r : compara_longitudes(a, b, invertir);
    case BARRA_MONTAJE:
        // Flange assembly bars (3) first, ordinary ones (1) last.
        r = compara_enteros(-pa->tipo_extendido, -pb->tipo_extendido);
        if (r != 0) return r;
        // The layer is compared only between ordinary assembly bars; the other extended kinds go
        // straight to the lengths.
        if (pa->tipo_extendido == 1) {
            r = compara_enteros(pa->capa, pb->capa);
            if (r != 0) return r;
        }
        return compara_longitudes(a, b, invertir);
    case BARRA_ALMA:
        // The comparison yields 0 or 1, so ordinary web bars go before clips.
        r = compara_enteros(pa->tipo_extendido == vig_PIEL_GRAMPO, pb->tipo_extendido == vig_PIEL_GRAMPO);
        return r != 0 ? r : compara_longitudes(a, b, invertir);
    case BARRA_VIGAS_CIM: return compara_longitudes(a, b, invertir);
    default: return 0;   // kinds outside the tables rank last and equal among themselves
    }
}

int ba_ComparaInverso(const barra_dib_t *a, const barra_dib_t *b, BOOL invertir)
{
    // Reverses the whole order, kinds and layers included, whereas invertir turns round only the
    // lengths.
    return -ba_Compara(a, b, invertir);
}
