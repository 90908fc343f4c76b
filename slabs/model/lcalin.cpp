// lcalin.cpp - the alignments of a mesh from the crossings of its contours,
// and the completion of a slab with its interior nodes.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lcalin.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "lcarea.h"
#include "lcinter.h"
#include "lcrechazo.h"
#include "veassert.h"
#include "velkspy.h"

// The limit test compares numCoords + 1 with this value, so an alignment takes its 511th stored
// coordinate and is refused at the 512th.
#define LC_MAX_COORDS 512
// Measured in grid units, where consecutive lines are 1 apart. Only INI and FIN crossings use it;
// CONT and interior points are compared exactly.
#define LC_EPS_COINCIDE 0.000005

namespace {

// Looks in the set that s_GoC selects at the moment of the call. An index outside the table ends
// the run, so callers use the result without a null check.
lc_alineacion_t *alineacion(char HoV, uint16_t n)
{
    const uint16_t c = s_GoC;
    const uint16_t num = HoV == 'H' ? s_numAlinsHorz[c] : s_numAlinsVert[c];
    ASERTO(n < num);
    if (n >= num) error_salir(4);
    return HoV == 'H' ? &s_pAlinHorz[c][n] : &s_pAlinVert[c][n];
}

// Direction and index of an alignment of the current set, for messages.
void identifica(const lc_alineacion_t *a, char *HoV, uint16_t *n)
{
    const uint16_t c = s_GoC;
    if (s_pAlinHorz[c] != NULL && a >= s_pAlinHorz[c] && a < s_pAlinHorz[c] + s_numAlinsHorz[c]) {
        *HoV = 'H', *n = (uint16_t)(a - s_pAlinHorz[c]);
    } else {
        *HoV = 'V', *n = s_pAlinVert[c] != NULL ? (uint16_t)(a - s_pAlinVert[c]) : 0;
    }
}

// An internal error at element pos of an alignment: the point warning, then
// the failed check; the run ends.
[[noreturn]] void falla(char HoV, uint16_t numAlin, uint16_t pos, uint16_t contorno, const char *texto)
{
    lc_avisa_punto_alineacion(HoV, numAlin, pos, contorno);
    error_aserto(texto, MODULO_FUENTE, __LINE__);
    error_salir(4);
}

// A crossing that meets an element it cannot stand beside: slabs that
// overlap, or a slab across its mesh's limits.
[[noreturn]] void solape(char HoV, uint16_t numAlin, uint16_t pos, uint16_t contorno, const char *regla)
{
    const lc_alineacion_t *a = alineacion(HoV, numAlin);
    double x = 0, y = 0;
    if (pos < a->numElems) lc_punto_elem_alin_de(HoV, a, numAlin, pos, &x, &y);
    lc_malla_a_global_actual(&x, &y);
    lc_rechaza(LC_RECHAZO_DATOS,
               "Las losas se solapan o salen de los l\xA1mites de la malla: el contorno %u corta la alineaci\xA2n "
               "%c %u en (%.3f, %.3f) de la planta, donde ya hay un nudo de otra losa (%s)",
               contorno, HoV, numAlin, x, y, regla);
}

// Fields without an argument here are left at zero by the memset, and the result is the number of
// the node, which the caller puts into one element or, at a grid intersection, into two.
uint32_t nudo_nuevo(char tipo, uint16_t indice, char tipoPunto, uint16_t numEHP, double x, double y, double coef)
{
    lc_nudo_t r;
    memset(&r, 0, sizeof r);
    r.x = x, r.y = y;
    r.tipoCorte = tipo, r.ExtHuecoPilar = tipoPunto;
    r.numContorno = numEHP, r.numLado = indice;
    r.coaccion = 'N';
    r.CoefEmp = coef;
    return lc_graba_nudo_nuevo(&r);
}

// Nodes are numbered region by region: entry s of the table is the first node of region s and
// entry s + 1 the first one after it, with the mesh's limits as region 0. With entries 0, 8, 20,
// node 5 is a limit node and node 12 belongs to slab 1.
bool es_nudo_limite(int32_t nudo) { return nudo >= 0 && (uint32_t)nudo < s_numNudosCont[0][1]; }
bool de_la_losa_actual(int32_t nudo)
{
    const uint32_t *t = s_numNudosCont[0];
    return nudo >= 0 && (uint32_t)nudo >= t[s_numLosa] && (uint32_t)nudo < t[s_numLosa + 1];
}

// The place of coordinate c among the elements with tolerance e; *k the
// element it coincides with (USHRT_MAX: none).
uint16_t busca(const lc_alineacion_t *a, double c, double e, uint16_t *k)
{
    *k = USHRT_MAX;
    const uint16_t n = a->numElems;
    if (n == 0) return 0;
    if (n == 1) {
        const double p = lc_coordenada_elemento(a, 0);
        if (p + e < c) return 1;
        if (p - e <= c) *k = 0;
        return 0;
    }
    const double primera = lc_coordenada_elemento(a, 0), ultima = lc_coordenada_elemento(a, (uint16_t)(n - 1));
    // Both ends are ruled out here with the tolerance included, which gives the search its
    // invariant: element lo lies below c - e and element hi above c + e. With 1, 3, 7 and c = 4,
    // lo moves to 1 and the answer is 2, between 3 and 7.
    if (c - e > primera && c + e < ultima) {
        uint16_t lo = 0, hi = (uint16_t)(n - 1);
        while (hi - lo > 1) {
            const uint16_t mid = (uint16_t)((lo + hi) / 2);
            const double m = lc_coordenada_elemento(a, mid);
            if (c + e < m) hi = mid;
            else if (m < c - e) lo = mid;
            else {
                *k = mid;
                return mid;
            }
        }
        return hi;
    }
    // At or past the last element. With the last at 7 and e = 0.000005, c = 7.000003 coincides
    // with it, while c = 7.1 leaves *k unset and goes at the end.
    if (c + e >= ultima) {
        if (c - e <= ultima) *k = (uint16_t)(n - 1);
        return n;
    }
    // What remains has c - e at or below the first element, so it either coincides with that
    // element or goes in front of it.
    if (!(c + e < primera)) *k = 0;
    return 0;
}

// Where a crossing of code codigo goes against the set-0 element k it
// coincides with; USHRT_MAX when the element is not of the kind it must be.
uint16_t posicion_coincidente(const lc_alineacion_t *a, int codigo, uint16_t k)
{
    const lc_elemento_t &e = a->pElemAlin[k];
    const bool limite = es_nudo_limite(e.indNudo);
    if (codigo == LC_ICF_INI) {
        if (limite) return e.IniContFin == LC_ICF_INI ? (uint16_t)(k + 1) : USHRT_MAX;
        if (e.IniContFin != LC_ICF_FIN) return USHRT_MAX;
        return de_la_losa_actual(e.indNudo) ? k : (uint16_t)(k + 1);
    }
    if (limite) return e.IniContFin == LC_ICF_FIN ? k : USHRT_MAX;
    if (e.IniContFin != LC_ICF_INI) return USHRT_MAX;
    return de_la_losa_actual(e.indNudo) ? (uint16_t)(k + 1) : k;
}

}   // namespace

// 'N' gives the same code as an interior node, so lc_corte_alineaciones tests the letters
// themselves and replaces 'N' by CONT, or skips that direction, before the code reaches an
// alignment.
int lc_codigo_icf(char letra)
{
    switch (letra) {
    case 'I': return LC_ICF_INI;
    case 'C': return LC_ICF_CONT;
    case 'F': return LC_ICF_FIN;
    default:
        ASERTO_TEXTO(letra == 'N', "e == 'N'");
        if (letra != 'N') error_salir(4);
        return LC_ICF_NINGUNO;
    }
}

// Growing may move the tables, so an lc_alineacion_t pointer taken earlier is no longer valid
// afterwards. lc_corte_alineaciones calls this before it looks up an alignment.
void lc_crece_alineaciones(double x, double y)
{
    const uint16_t c = s_GoC;
    ASERTO(c < 2);
    if (c >= 2) error_salir(4);
    const double fx = std::floor(x), fy = std::floor(y);
    // Written as a negated condition so that a NaN is refused too. It must come before the
    // conversions to uint32_t below, which are undefined for negative or oversized values.
    if (!(fx >= 0 && fy >= 0 && fx < 65535 && fy < 65535)) {
        lc_malla_a_global_actual(&x, &y);
        lc_rechaza(LC_RECHAZO_DATOS,
                   "La rejilla es demasiado fina para la malla: el punto (%.3f, %.3f) de la planta pasa de 65535 "
                   "l\xA1neas",
                   x, y);
    }
    struct Eje {
        lc_alineacion_t **tabla;
        uint16_t *num;
        uint32_t linea;
    } ejes[2] = {{&s_pAlinVert[c], &s_numAlinsVert[c], (uint32_t)fx}, {&s_pAlinHorz[c], &s_numAlinsHorz[c], (uint32_t)fy}};
    for (Eje &e : ejes) {
        if (*e.num > e.linea) continue;
        uint32_t nuevo = (e.linea / 3 + 1) * 3;
        // The counts are 16-bit. The cap still leaves room, because the line has been checked to
        // be below 65535.
        if (nuevo > 65535) nuevo = 65535;
        lc_alineacion_t *t = (lc_alineacion_t *)mem_realloc(*e.tabla, nuevo * sizeof(lc_alineacion_t));
        ASERTO_TEXTO(t != NULL, "s_pAlinVert[s_GoC]");
        if (t == NULL) error_salir(4);
        // Zeroed entries are valid empty alignments: no elements, no coordinates and null arrays,
        // which later reallocations start from.
        memset(t + *e.num, 0, (nuevo - *e.num) * sizeof(lc_alineacion_t));
        *e.tabla = t;
        *e.num = (uint16_t)nuevo;
    }
}

// A position past the last element is not read: the point reported is then the local (0, 0) turned
// into plan coordinates.
void lc_avisa_punto_alineacion(char HoV, uint16_t numAlin, uint16_t pos, uint16_t contorno)
{
    const lc_alineacion_t *a = alineacion(HoV, numAlin);
    double x = 0, y = 0;
    if (pos < a->numElems) lc_punto_elem_alin_de(HoV, a, numAlin, pos, &x, &y);
    lc_malla_a_global_actual(&x, &y);
    lc_aviso_punto(x, y, contorno);
}

// Finds the place, makes room and counts the new element, but leaves it zeroed. The caller must
// fill in its node, code and coordinate before the alignment is searched again, since the search
// reads every coordinate it meets.
uint16_t lc_posicion_en_alineacion(char HoV, double x, double y, int codigo, uint16_t numAlin, char crecer,
                                   uint16_t contorno)
{
    lc_alineacion_t *a = alineacion(HoV, numAlin);
    const double c = HoV == 'H' ? x : y;
    double eps = codigo == LC_ICF_INI || codigo == LC_ICF_FIN ? LC_EPS_COINCIDE : 0;
    uint16_t pos = USHRT_MAX;
    // At most two passes. If the element found within the tolerance is of the wrong kind, the
    // search is repeated with exact comparison. A new INI at 5.000003 near another slab's INI at 5
    // fails the first pass and is then placed after it by plain order; at exactly 5 it is refused.
    for (;;) {
        uint16_t k;
        pos = busca(a, c, eps, &k);
        if (k == USHRT_MAX) break;
        // In a load's set no two elements of an alignment may coincide, whatever their codes.
        if (s_GoC == 1) {
            double px = x, py = y;
            lc_malla_a_global_actual(&px, &py);
            lc_rechaza(LC_RECHAZO_DATOS,
                       "El contorno %u de la carga se toca a s\xA1 mismo o toca otro contorno de la carga en (%.3f, "
                       "%.3f) de la planta",
                       contorno, px, py);
        }
        // A contour point on an existing element goes directly before it, without regard to the
        // kind or owner of that element.
        if (codigo == LC_ICF_CONT) {
            pos = k;
            break;
        }
        if (codigo != LC_ICF_INI && codigo != LC_ICF_FIN) solape(HoV, numAlin, k, contorno, "IniContFin == icf_CONT");
        pos = posicion_coincidente(a, codigo, k);
        if (pos != USHRT_MAX) break;
        if (eps > 0) {
            eps = 0;
            continue;
        }
        solape(HoV, numAlin, k, contorno,
               codigo == LC_ICF_INI ? "palin->pElemAlin[pos].IniContFin == icf_FIN"
                                    : "palin->pElemAlin[pos].IniContFin == icf_INI");
    }
    ASERTO(pos != USHRT_MAX && pos <= a->numElems);
    // USHRT_MAX stands for "no place" and is also the largest count the field holds, so a full
    // alignment must be refused before numElems++ could wrap to 0.
    if (pos == USHRT_MAX || pos > a->numElems || a->numElems == USHRT_MAX) {
        char h;
        uint16_t n;
        identifica(a, &h, &n);
        lc_rechaza(LC_RECHAZO_DATOS, "La rejilla es demasiado fina para la malla: la alineaci\xA2n %c %u pasa de %u "
                                     "nudos", h, n, USHRT_MAX - 1);
    }
    // Without 'S' an existing array is taken to have a free slot already. lc_completa_nudos_losa
    // relies on this, having enlarged the arrays beforehand without touching numElems.
    if (a->pElemAlin == NULL || crecer == 'S') {
        a->pElemAlin = (lc_elemento_t *)mem_realloc(a->pElemAlin, ((size_t)a->numElems + 1) * sizeof(lc_elemento_t));
        ASERTO_PUNTERO(a->pElemAlin);
        if (a->pElemAlin == NULL) error_salir(4);
    }
    // Only elements move. Their CoordLoc values still hold, because coordinates are appended to a
    // separate array that is not reordered.
    memmove(&a->pElemAlin[pos + 1], &a->pElemAlin[pos], ((size_t)a->numElems - pos) * sizeof(lc_elemento_t));
    memset(&a->pElemAlin[pos], 0, sizeof(lc_elemento_t));
    a->numElems++;
    return pos;
}

// The element keeps the index of its coordinate, so coordinates stand in order of arrival, not
// along the line. The third one stored gets CoordLoc 2, or 2 + LC_MARCA_COORD when the coefficient
// is exactly 0.
void lc_anyade_coordenada(double valor, double CoefEmp, lc_alineacion_t *a, uint16_t pos)
{
    ASERTO_TEXTO(CoefEmp >= 0. && CoefEmp <= 1., "CoefEmp >= 0. && CoefEmp <= 1.");
    if (!(CoefEmp >= 0. && CoefEmp <= 1.)) error_salir(4);
    // Checked before the element is changed or the array enlarged, which also keeps the index
    // within the range left to it beside the mark.
    if (a->numCoords + 1 >= LC_MAX_COORDS) {
        char HoV;
        uint16_t n;
        identifica(a, &HoV, &n);
        lc_rechaza(LC_RECHAZO_DATOS,
                   "La rejilla es demasiado fina para la malla: la alineaci\xA2n %c %u pasa de %u coordenadas "
                   "guardadas (m\xA0s de unas 1500 l\xA1neas de la rejilla o muchos cortes fuera de ella)",
                   HoV, n, LC_MAX_COORDS - 1);
    }
    lc_elemento_t &e = a->pElemAlin[pos];
    e.Coord_o_Ptr = LC_COP_PTR;
    e.CoordLoc = (uint16_t)(a->numCoords + (CoefEmp == 0. ? LC_MARCA_COORD : 0));
    a->coord = (double *)mem_realloc(a->coord, ((size_t)a->numCoords + 1) * sizeof(double));
    ASERTO_PUNTERO(a->coord);
    if (a->coord == NULL) error_salir(4);
    a->coord[a->numCoords++] = valor;
}

namespace {

// The comparison is exact: a coordinate meant to lie on a grid line must arrive as a whole number,
// since one that is off by rounding counts as off the line.
bool entero(double v) { return v == std::floor(v); }

[[noreturn]] void fuera_de_tablas(const char *texto)
{
    error_aserto(texto, MODULO_FUENTE, __LINE__);
    error_salir(4);
}

}   // namespace

void lc_anyade_horz(char tipo, uint16_t indice, char tipoPunto, uint16_t numEHP, double x, double y, int cx,
                    double CoefEmp)
{
    // In a load's set a contour point that neither enters nor leaves is dropped before a node is
    // made, so those alignments hold no CONT elements.
    if (s_GoC == 1 && cx == LC_ICF_CONT) return;
    // Lines are numbered from 1 and the table from 0, hence y - 1 in both the test and the index.
    if (!(entero(y) && y >= 1 && y - 1 < s_numAlinsHorz[s_GoC]))
        fuera_de_tablas("y == floor(y) && (unsigned int)y < s_numAlinsHorz[s_GoC]");
    const uint32_t n = nudo_nuevo(tipo, indice, tipoPunto, numEHP, x, y, CoefEmp);
    const uint16_t alin = (uint16_t)(y - 1);
    const uint16_t pos = lc_posicion_en_alineacion('H', x, y, cx, alin, 'S', numEHP);
    lc_alineacion_t *a = &s_pAlinHorz[s_GoC][alin];
    a->pElemAlin[pos].indNudo = (int32_t)n;
    a->pElemAlin[pos].IniContFin = (uint8_t)cx;
    // The coordinate along the line may be fractional here, so it is stored as a double even when
    // it happens to be whole.
    lc_anyade_coordenada(x, CoefEmp, a, pos);
}

// The mirror of lc_anyade_horz: the line comes from x, which must be whole, and the stored
// coordinate is y. A change to one is normally needed in the other.
void lc_anyade_vert(char tipo, uint16_t indice, char tipoPunto, uint16_t numEHP, double x, double y, int cy,
                    double CoefEmp)
{
    if (s_GoC == 1 && cy == LC_ICF_CONT) return;
    if (!(entero(x) && x >= 1 && x - 1 < s_numAlinsVert[s_GoC]))
        fuera_de_tablas("x == floor(x) && (unsigned int)x < s_numAlinsVert[s_GoC]");
    const uint32_t n = nudo_nuevo(tipo, indice, tipoPunto, numEHP, x, y, CoefEmp);
    const uint16_t alin = (uint16_t)(x - 1);
    const uint16_t pos = lc_posicion_en_alineacion('V', x, y, cy, alin, 'S', numEHP);
    lc_alineacion_t *a = &s_pAlinVert[s_GoC][alin];
    a->pElemAlin[pos].indNudo = (int32_t)n;
    a->pElemAlin[pos].IniContFin = (uint8_t)cy;
    lc_anyade_coordenada(y, CoefEmp, a, pos);
}

void lc_anyade_horz_vert(char tipo, uint16_t indice, char tipoPunto, uint16_t numEHP, double x, double y, int cx,
                         int cy, char crecer, double CoefEmp)
{
    // In a load's set a CONT direction is dropped and the other is entered alone; with CONT in
    // both, no node is made.
    if (s_GoC == 1) {
        if (cx == LC_ICF_CONT) {
            if (cy != LC_ICF_CONT) lc_anyade_vert(tipo, indice, tipoPunto, numEHP, x, y, cy, CoefEmp);
            return;
        }
        if (cy == LC_ICF_CONT) {
            lc_anyade_horz(tipo, indice, tipoPunto, numEHP, x, y, cx, CoefEmp);
            return;
        }
    }
    if (!(entero(x) && x >= 1 && x - 1 < s_numAlinsVert[s_GoC] && entero(y) && y >= 1 &&
          y - 1 < s_numAlinsHorz[s_GoC]))
        fuera_de_tablas("x == floor(x) && (unsigned int)x < s_numAlinsVert[s_GoC] && y == floor(y) && (unsigned "
                        "int)y < s_numAlinsHorz[s_GoC]");
    // One node serves both alignments. The point (7, 3) becomes an element at coordinate 7 in
    // horizontal alignment 2 and one at coordinate 3 in vertical alignment 6, both with the same
    // node number.
    const uint32_t n = nudo_nuevo(tipo, indice, tipoPunto, numEHP, x, y, CoefEmp);
    // A zero coefficient is shown by a mark on a stored coordinate, so such points take the stored
    // form even when the whole number would fit in the element.
    const bool guarda = s_GoC == 1 || CoefEmp == 0.;
    struct Paso {
        char HoV;
        double c;     // along the alignment
        double otra;  // the alignment's line
        int codigo;
    } pasos[2] = {{'H', x, y, cx}, {'V', y, x, cy}};
    for (const Paso &p : pasos) {
        const uint16_t alin = (uint16_t)(p.otra - 1);
        const uint16_t pos = lc_posicion_en_alineacion(p.HoV, x, y, p.codigo, alin, crecer, numEHP);
        lc_alineacion_t *a = p.HoV == 'H' ? &s_pAlinHorz[s_GoC][alin] : &s_pAlinVert[s_GoC][alin];
        a->pElemAlin[pos].indNudo = (int32_t)n;
        a->pElemAlin[pos].IniContFin = (uint8_t)p.codigo;
        // Whole coordinates up to 1023 go into the element itself and larger ones into the stored
        // array. With its 511 places, a line can hold about 1023 + 511 = 1534 plain grid
        // crossings, the figure behind the 1500 in the refusal message.
        if (guarda || p.c >= 1024) {
            lc_anyade_coordenada(p.c, CoefEmp, a, pos);
        } else {
            a->pElemAlin[pos].Coord_o_Ptr = LC_COP_COORD;
            a->pElemAlin[pos].CoordLoc = (uint16_t)p.c;
        }
    }
}

// The unnamed int16_t is the group, which the callback's signature requires and this function does
// not use.
void lc_corte_alineaciones(char tipo, uint16_t indice, char tipoPunto, uint16_t numEHP, double x, double y, char ex,
                           char ey, int16_t, double CoefEmp)
{
    lc_crece_alineaciones(x, y);
    const int cx = lc_codigo_icf(ex), cy = lc_codigo_icf(ey);
    // The crossing is on a vertical line alone, so x must be whole. If y is whole too, the point
    // also lies on a horizontal line and enters it as CONT. For example (4, 2.5) enters vertical
    // alignment 3, while (4, 2) also enters horizontal alignment 1, unless tipo is 'V'.
    if (ex == 'N') {
        ASERTO(ey != 'N');
        ASERTO(x == floor(x));
        if (ey == 'N' || !entero(x)) error_salir(4);
        if (entero(y) && tipo != 'V')
            lc_anyade_horz_vert(tipo, indice, tipoPunto, numEHP, x, y, LC_ICF_CONT, cy, 'S', CoefEmp);
        else
            lc_anyade_vert(tipo, indice, tipoPunto, numEHP, x, y, cy, CoefEmp);
    } else if (ey == 'N') {
        ASERTO(y == floor(y));
        if (!entero(y)) error_salir(4);
        if (entero(x) && tipo != 'V')
            lc_anyade_horz_vert(tipo, indice, tipoPunto, numEHP, x, y, cx, LC_ICF_CONT, 'S', CoefEmp);
        else
            lc_anyade_horz(tipo, indice, tipoPunto, numEHP, x, y, cx, CoefEmp);
    } else {
        lc_anyade_horz_vert(tipo, indice, tipoPunto, numEHP, x, y, cx, cy, 'S', CoefEmp);
    }
}

// ---------------------------------------------------------------- completion

namespace {

struct Limites {
    double xmin = DBL_MAX, ymin = DBL_MAX, xmax = -DBL_MAX, ymax = -DBL_MAX;
    void anyade(double x, double y)
    {
        xmin = std::fmin(xmin, x), ymin = std::fmin(ymin, y);
        xmax = std::fmax(xmax, x), ymax = std::fmax(ymax, y);
    }
};

// Grid lines strictly between a and b (a <= b): none on b itself.
int32_t lineas_entre(double a, double b)
{
    return (int32_t)(std::floor(b) - std::floor(a)) - (entero(b) ? 1 : 0);
}

// Walks the slab's stretches of alignment n of direction HoV: f(i1, i2) for
// each, answering how many elements it inserted before i2.
template <typename F> void recorre_tramos(char HoV, uint16_t n, F &&f)
{
    lc_alineacion_t *a = alineacion(HoV, n);
    const char *inicio = HoV == 'V' ? "s_pAlinVert[s_GoC][i].pElemAlin[i1].IniContFin == icf_INI || "
                                      "s_pAlinVert[s_GoC][i].pElemAlin[i1].IniContFin == icf_CONT"
                                    : "s_pAlinHorz[s_GoC][i].pElemAlin[i1].IniContFin == icf_INI || "
                                      "s_pAlinHorz[s_GoC][i].pElemAlin[i1].IniContFin == icf_CONT";
    const char *fin = HoV == 'V' ? "s_pAlinVert[s_GoC][i].pElemAlin[i1].IniContFin == icf_FIN || "
                                   "s_pAlinVert[s_GoC][i].pElemAlin[i1].IniContFin == icf_CONT"
                                 : "s_pAlinHorz[s_GoC][i].pElemAlin[i1].IniContFin == icf_FIN || "
                                   "s_pAlinHorz[s_GoC][i].pElemAlin[i1].IniContFin == icf_CONT";
    bool fin_posible = false;
    uint16_t i1 = lc_primero(a);
    while (i1 < a->numElems) {
        const uint8_t icf = a->pElemAlin[i1].IniContFin;
        if (icf == LC_ICF_FIN) {
            if (!fin_posible) falla(HoV, n, i1, 0, "0");
            fin_posible = false;
            i1 = lc_siguiente(i1, a);
            continue;
        }
        if (icf != LC_ICF_INI && icf != LC_ICF_CONT) falla(HoV, n, i1, 0, inicio);
        uint16_t i2 = lc_siguiente(i1, a);
        if (i2 >= a->numElems) falla(HoV, n, i1, 0, "i1 < (int)w");
        // Copied before f runs, because f may insert elements and move the array, after which
        // index i2 no longer names the closing element.
        const uint8_t icf2 = a->pElemAlin[i2].IniContFin;
        if (icf2 != LC_ICF_FIN && icf2 != LC_ICF_CONT) falla(HoV, n, i2, 0, fin);
        // Elements inserted inside the stretch push its end along: with i1 = 0, i2 = 1 and three
        // insertions, the closing element is now at 4. Without this the walk would stop on the new
        // interior nodes.
        i2 = (uint16_t)(i2 + f(a, i1, i2));
        fin_posible = icf2 == LC_ICF_CONT;
        i1 = icf2 == LC_ICF_CONT ? i2 : lc_siguiente(i2, a);
    }
    if (fin_posible) falla(HoV, n, 0, 0, "fin_posible == 0");
}

}   // namespace

// Works in two passes. The vertical one counts the interior nodes each line will need and reserves
// room; the horizontal one creates them, row by row and from left to right, entering each in both
// directions. The vertical pass must come first, while the vertical lines hold no interior nodes
// of this slab.
void lc_completa_nudos_losa(int32_t *colMin, int32_t *filaMin, int32_t *colMax, int32_t *filaMax, int16_t grupo,
                            const double *q)
{
    ASERTO(s_GoC == 0);
    if (s_GoC != 0) error_salir(4);
    Limites lim;
    const uint16_t numV = s_numAlinsVert[0], numH = s_numAlinsHorz[0];
    // Interior nodes still owed to each vertical alignment: set by the first pass, and lowered by
    // one for each node the second pass places.
    std::vector<int32_t> reserva(numV, 0);

    for (uint16_t i = 0; i < numV; i++) {
        int32_t nuevos = 0;
        const double x = i + 1.0;
        recorre_tramos('V', i, [&](lc_alineacion_t *a, uint16_t i1, uint16_t i2) {
            const double y1 = lc_coordenada_elemento(a, i1), y2 = lc_coordenada_elemento(a, i2);
            lim.anyade(x, y1), lim.anyade(x, y2);
            nuevos += lineas_entre(y1, y2);
            return 0;
        });
        ASERTO_TEXTO(nuevos >= 0, "numnuevos == 0");
        if (nuevos < 0) error_salir(4);
        if (nuevos > 0) {
            lc_alineacion_t *a = &s_pAlinVert[0][i];
            if ((uint32_t)a->numElems + (uint32_t)nuevos >= USHRT_MAX)
                lc_rechaza(LC_RECHAZO_DATOS,
                           "La rejilla es demasiado fina para la malla: la alineaci\xA2n V %u pasa de %u nudos", i,
                           USHRT_MAX - 1);
            // Only the capacity grows; numElems rises as the nodes are put in. Nothing else may
            // resize this array in between, or the reserved room would be lost.
            a->pElemAlin = (lc_elemento_t *)mem_realloc(a->pElemAlin,
                                                        ((size_t)a->numElems + nuevos) * sizeof(lc_elemento_t));
            reserva[i] = nuevos;
        }
    }

    for (uint16_t j = 0; j < numH; j++) {
        const double y = j + 1.0;
        recorre_tramos('H', j, [&](lc_alineacion_t *a, uint16_t i1, uint16_t i2) {
            const double x1 = lc_coordenada_elemento(a, i1), x2 = lc_coordenada_elemento(a, i2);
            lim.anyade(x1, y), lim.anyade(x2, y);
            const int32_t cuenta = lineas_entre(x1, x2);
            if (cuenta <= 0) return 0;
            if ((uint32_t)a->numElems + (uint32_t)cuenta >= USHRT_MAX)
                lc_rechaza(LC_RECHAZO_DATOS,
                           "La rejilla es demasiado fina para la malla: la alineaci\xA2n H %u pasa de %u nudos", j,
                           USHRT_MAX - 1);
            // Room for the whole stretch is made at once, since the insertions below pass 'N' and
            // so do not enlarge the array.
            a->pElemAlin =
                (lc_elemento_t *)mem_realloc(a->pElemAlin, ((size_t)a->numElems + cuenta) * sizeof(lc_elemento_t));
            const int32_t primera = (int32_t)std::floor(x1) + 1;
            for (int32_t k = 0; k < cuenta; k++) {
                const int32_t linea = primera + k;
                ASERTO_TEXTO(linea - 1 >= 0 && linea - 1 < (int)numV, "j-1 >= 0 && j-1 < (int)s_numAlinsVert[s_GoC]");
                if (linea - 1 < 0 || linea - 1 >= (int)numV) error_salir(4);
                ASERTO_TEXTO(reserva[linea - 1] > 0, "reserva[j-1] > 0");
                // Must be tested before inserting: with no reservation left, the new element would
                // be written past the end of the vertical array.
                if (reserva[linea - 1] <= 0) error_salir(4);
                reserva[linea - 1]--;
                // The code is NINGUNO in both directions, so meeting an existing element is
                // refused as an overlap. The coefficient 1 lets coordinates below 1024 stay in the
                // element.
                lc_anyade_horz_vert('I', 0, ' ', 0, (double)linea, y, LC_ICF_NINGUNO, LC_ICF_NINGUNO, 'N', 1.);
            }
            return (int)cuenta;
        });
    }
    // Both passes must find the same interior intersections. A remainder means a vertical stretch
    // covers a point that no horizontal stretch does.
    for (uint16_t i = 0; i < numV; i++)
        if (reserva[i] != 0)
            lc_rechaza(LC_RECHAZO_FICHERO,
                       "Error interno: a la alineaci\xA2n V %u le quedan %d nudos reservados sin poner (reserva[i] == "
                       "0)",
                       i, (int)reserva[i]);

    // Done once all the interior nodes are in place, so that the load is spread over the complete
    // alignments, first the horizontal and then the vertical ones.
    lc_reparte_carga_alineaciones(numH, s_pAlinHorz[0], 'H', grupo, q);
    lc_reparte_carga_alineaciones(numV, s_pAlinVert[0], 'V', grupo, q);

    *colMin = (int32_t)std::ceil(lim.xmin) - 1;
    *filaMin = (int32_t)std::ceil(lim.ymin) - 1;
    *colMax = (int32_t)std::floor(lim.xmax);
    *filaMax = (int32_t)std::floor(lim.ymax);
}
