// vigbarra.cpp - the longitudinal bars of a stored frame (vigbarra.h).
#include "vigbarra.h"

#include <cmath>
#include <cstring>

#include "datmater.h"
#include "portico.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vigtramo.h"

// Builds, copies, measures and moves the longitudinal bars of a frame, each a polyline of points
// held as displacements from the origin of a span. Lengths and extents come from that polyline,
// and the origin of the first point's span turns them into abscissas. From those abscissas follow
// the spans a bar touches, and from the spans the bars of a span, the recalculation marks and the
// default span. Equal bars share one polyline and differ by chained displacements. Bad arguments
// are asserted and then mostly answered with a neutral result, so callers have to expect zeros,
// FALSO or NULL.
#define MODULO_FUENTE "vigbarra.cpp (PORTICO)"

#define CATALOGO_UNIDIR "/usr/VELK/BRALDEN/UNIDIR"
#define CATALOGO_PORTICO "/USR/VELK/BRALDEN/PORTICO"

// The three comparisons share PORT_TOL: values closer than it count as equal. es_menor needs a
// real gap, while the other two also accept a value slightly on the wrong side, so a bar ending
// exactly at a support does not flicker between spans through rounding.
static BOOL es_menor(double a, double b) { return a < b - PORT_TOL; }
static BOOL es_menor_igual(double a, double b) { return a <= b + PORT_TOL; }
static BOOL es_mayor_igual(double a, double b) { return a >= b - PORT_TOL; }

// --- polylines ----------------------------------------------------------------

void vig_inicia_datos_barra(struct datos_barra *b, uint16_t n, const struct despl_t *puntos, const uint16_t *ajustes,
                            uint16_t indSegLong, uint16_t viga, uint16_t indDiam, uint16_t indAcero, uint16_t posicion)
{
    // b->punto is overwritten without being released, so b must not own points on entry. The
    // points are copied, and puntos and ajustes run in parallel with n entries each. indSegLong
    // may be USHRT_MAX, which stands for no long segment. On bad arguments b is left untouched.
    ASERTO(b != NULL && puntos != NULL && ajustes != NULL);
    ASERTO(n > 0 && n < USHRT_MAX);
    ASERTO(indSegLong < n || indSegLong == USHRT_MAX);
    if (b == NULL || puntos == NULL || ajustes == NULL || n == 0) return;
    b->punto = (struct punto *)mem_calloc(n, sizeof *b->punto);
    b->numPuntos = n;
    for (uint16_t i = 0; i < n; i++) b->punto[i] = {viga, puntos[i], ajustes[i]};
    b->indSegLong = indSegLong;
    b->indDiam = indDiam;
    b->indAcero = indAcero;
    b->posicion = posicion;
}

// Deep copy: dest gets its own block of points. Whatever dest held before is overwritten and not
// released, so it must not own points on entry.
void vig_copia_datos_barra(struct datos_barra *dest, const struct datos_barra *org)
{
    ASERTO(dest != NULL && org != NULL);
    if (dest == NULL || org == NULL) return;
    ASERTO(org->numPuntos > 0);
    *dest = *org;
    // After the structure assignment both bars point to the same block; clearing the pointer first
    // keeps dest from sharing it when org has no points to copy.
    dest->punto = NULL;
    if (org->numPuntos > 0 && org->punto != NULL) {
        dest->punto = (struct punto *)mem_calloc(org->numPuntos, sizeof *dest->punto);
        std::memcpy(dest->punto, org->punto, org->numPuntos * sizeof *dest->punto);
    } else
        dest->numPuntos = 0;
}

// c picks the coordinate: 0 for dl, 1 for dt, 2 for dz. A bar without points, a null bar or a bad
// c leaves the empty band, lower +PORT_INFINITO and upper -PORT_INFINITO, so the caller must not
// take the two values as an ordered interval without knowing that there are points.
void vig_rango_despl_barra(const struct datos_barra *b, int c, double *min, double *max)
{
    ASERTO(b != NULL && min != NULL && max != NULL);
    if (min == NULL || max == NULL) return;
    *min = PORT_INFINITO;
    *max = -PORT_INFINITO;
    if (b == NULL) return;
    if (c < 0 || c > 2) {
        ERROR_INTERNO();
        return;
    }
    for (uint16_t i = 0; i < b->numPuntos; i++) {
        const struct despl_t &d = b->punto[i].despl;
        const double v = c == 0 ? d.dl : c == 1 ? d.dt : d.dz;
        if (v < *min) *min = v;
        if (v > *max) *max = v;
    }
}

// Returns the length of segment s and, through the pointers that are not null, its unit direction.
// From (0, 0, 0) to (3, 0, 4) it gives 5 and the direction (0.6, 0, 0.8). The outputs are zeroed
// first, so each failure leaves length 0 and a null direction.
double vig_segmento_barra(const struct datos_barra *b, uint16_t s, double *dl, double *dt, double *dz)
{
    if (dl != NULL) *dl = 0;
    if (dt != NULL) *dt = 0;
    if (dz != NULL) *dz = 0;
    ASERTO(b != NULL && (uint32_t)s + 1 < b->numPuntos);
    if (b == NULL || (uint32_t)s + 1 >= b->numPuntos) return 0;
    const struct punto &p = b->punto[s], &q = b->punto[s + 1];
    // Displacements are relative to the origin of the point's own span, so subtracting points of
    // two spans would give a meaningless vector.
    ASERTO(p.viga == q.viga);
    if (p.viga != q.viga) return 0;
    const double x = q.despl.dl - p.despl.dl, y = q.despl.dt - p.despl.dt, z = q.despl.dz - p.despl.dz;
    const double l = std::sqrt(x * x + y * y + z * z);
    // Written as a negation so that a NaN length is rejected as well as zero, before the divisions
    // below.
    if (!(l > 0.0)) return 0;
    if (dl != NULL) *dl = x / l;
    if (dt != NULL) *dt = y / l;
    if (dz != NULL) *dz = z / l;
    return l;
}

// Adds up all segments, legs included. A segment vig_segmento_barra rejects adds 0, and a bar with
// a single point measures 0.
double vig_longitud_datos_barra(const struct datos_barra *b)
{
    ASERTO(b != NULL && b->numPuntos > 1);
    if (b == NULL) return 0;
    double l = 0;
    for (uint16_t s = 0; s + 1 < b->numPuntos; s++) l += vig_segmento_barra(b, s, NULL, NULL, NULL);
    return l;
}

// --- bars -----------------------------------------------------------------------

static struct desplaz *copia_desplaz(const struct desplaz *d)
{
    // The result is a new structure even when d is null or empty; it then holds no displacements.
    // The caller owns both blocks.
    struct desplaz *c = (struct desplaz *)mem_calloc(1, sizeof *c);
    if (d != NULL && d->numDespl > 0 && d->despl != NULL) {
        c->despl = (struct despl_t *)mem_calloc(d->numDespl, sizeof *c->despl);
        std::memcpy(c->despl, d->despl, d->numDespl * sizeof *c->despl);
        c->numDespl = d->numDespl;
    }
    return c;
}

struct barra *vig_crea_barra(int32_t tipo, int32_t tipo_extendido, uint16_t numero, const struct desplaz *despl,
                             uint16_t indDiam, uint16_t indAcero, uint16_t indSerieVigas, BOOL cota_conocida_org,
                             BOOL cota_conocida_ext, uint16_t capa, double xorg, double xext, double ancl_izq_calc,
                             double ancl_der_calc, uint16_t indSegLong, uint16_t numPuntos,
                             const struct punto *const *puntos, BOOL sin_ajuste, BOOL modificada, BOOL calculada)
{
    // A group of numero bars is the first one plus numero - 1 displacements: 4 bars need 3. A
    // single bar still needs a despl that is not null, with numDespl 0, or NULL is returned.
    ASERTO(numero > 0 && despl != NULL && despl->numDespl == numero - 1);
    // Skin bars of the normal kind are expected in even numbers; this is asserted and does not
    // stop the creation.
    ASERTO(!(tipo == BARRA_ALMA && tipo_extendido == vig_PIEL_NORMAL) || numero % 2 == 0);
    ASERTO(puntos != NULL && numPuntos > 0 && numPuntos < USHRT_MAX);
    if (numero == 0 || despl == NULL || despl->numDespl != numero - 1 || puntos == NULL || numPuntos == 0)
        return NULL;
    struct barra *b = (struct barra *)mem_calloc(1, sizeof *b);
    b->calculada = calculada;
    b->modificada = modificada;
    b->sin_ajuste = sin_ajuste;
    b->numBarrasIguales = numero;
    // A single bar keeps desplBarrasIguales null, so readers of the field test the pointer before
    // the count.
    if (numero > 1) b->desplBarrasIguales = copia_desplaz(despl);
    b->indSerieVigas = indSerieVigas;
    b->tipo = tipo;
    b->tipo_extendido = tipo_extendido;
    b->capa = capa;
    b->cota_conocida_org = cota_conocida_org;
    b->cota_conocida_ext = cota_conocida_ext;
    b->xorg = xorg;
    b->xext = xext;
    b->ancl_izq_calc = ancl_izq_calc;
    b->ancl_der_calc = ancl_der_calc;
    // The points are copied one by one from an array of pointers, so the caller keeps its own. A
    // null entry is skipped but still takes its place, which keeps indSegLong in step with the
    // points.
    b->barra.punto = (struct punto *)mem_calloc(numPuntos, sizeof(struct punto));
    b->barra.numPuntos = numPuntos;
    for (uint16_t i = 0; i < numPuntos; i++)
        if (puntos[i] != NULL) b->barra.punto[i] = *puntos[i];
    b->barra.indSegLong = indSegLong;
    b->barra.indDiam = indDiam;
    b->barra.indAcero = indAcero;
    b->barra.posicion = USHRT_MAX;
    return b;
}

void vig_copia_barra(struct barra *dest, const struct barra *org)
{
    ASERTO(dest != NULL && org != NULL);
    if (dest == NULL || org == NULL) return;
    *dest = *org;
    // The assignment above copied the pointers of org; both owned blocks are replaced here by
    // copies, otherwise the two bars would share them and releasing one would spoil the other.
    dest->desplBarrasIguales = org->desplBarrasIguales != NULL ? copia_desplaz(org->desplBarrasIguales) : NULL;
    vig_copia_datos_barra(&dest->barra, &org->barra);
}

// n counts displacements, not bars: for 4 equal bars pass 3. All of them hold the same step,
// because each is measured from the previous bar and not from the first. n = 0 gives the empty
// structure vig_crea_barra expects for a single bar.
struct desplaz *vig_crea_despl_iguales(uint16_t n, double dl, double dt, double dz)
{
    struct desplaz *d = (struct desplaz *)mem_calloc(1, sizeof *d);
    if (n == 0) return d;
    d->despl = (struct despl_t *)mem_calloc(n, sizeof *d->despl);
    d->numDespl = n;
    for (uint16_t i = 0; i < n; i++) d->despl[i] = {dl, dt, dz};
    return d;
}

// Diameter in metres from the table's millimetres, so 16 gives 0.016. A steel or diameter index
// outside the tables gives 0.
double vig_diametro_barra(const struct barra *b)
{
    ASERTO_PUNTERO(b);
    if (b == NULL || b->barra.indAcero >= DatMater.numAceros || DatMater.serie == NULL) return 0;
    const serie_diametros_t *s = dmater_serie_diametros_acero(b->barra.indAcero);
    if (s == NULL || b->barra.indDiam >= s->numDiams) return 0;
    return s->diam[b->barra.indDiam].diametro_mm / 1000.0;
}

void vig_marca_calculada(struct barra *b, BOOL valor)
{
    ASERTO_PUNTERO(b);
    if (b != NULL) b->calculada = valor;
}

// --- measures -------------------------------------------------------------------

static BOOL con_largo(const struct barra *b)
{
    // The long segment needs its own point and the next one. An indSegLong of USHRT_MAX gives
    // 65536 here, more than a 16-bit numPuntos can hold, so a bar without a long segment fails the
    // test, and the assertion too.
    ASERTO(b != NULL && (uint32_t)b->barra.indSegLong + 1 < b->barra.numPuntos);
    return b != NULL && (uint32_t)b->barra.indSegLong + 1 < b->barra.numPuntos;
}

// A leg is whatever precedes or follows the long segment. With 4 points and indSegLong 1 there is
// one on each side; with 3 points and indSegLong 1 the end has none, since 1 + 2 is not below 3.
BOOL vig_existe_pata_barra(const struct barra *b, BOOL origen)
{
    if (!con_largo(b)) return FALSO;
    return origen ? b->barra.indSegLong > 0 : (uint32_t)b->barra.indSegLong + 2 < b->barra.numPuntos;
}

// Splits the length at indSegLong: the segments before it add to the origin leg, those after it to
// the end leg. Without a valid long segment all three are 0.
void vig_longitudes_barra(const struct barra *b, double *largo, double *pata_org, double *pata_ext)
{
    double l = 0, o = 0, e = 0;
    if (con_largo(b)) {
        const uint16_t k = b->barra.indSegLong;
        for (uint16_t s = 0; s + 1 < b->barra.numPuntos; s++) {
            const double x = vig_segmento_barra(&b->barra, s, NULL, NULL, NULL);
            if (s < k)
                o += x;
            else if (s == k)
                l = x;
            else
                e += x;
        }
    }
    if (largo != NULL) *largo = l;
    if (pata_org != NULL) *pata_org = o;
    if (pata_ext != NULL) *pata_ext = e;
}

static BOOL es_grampo(const struct barra *b) { return b->tipo == BARRA_ALMA && b->tipo_extendido == vig_PIEL_GRAMPO; }

void vig_intervalo_barra(const struct barra *b, BOOL todos, double *dl_min, double *dl_max)
{
    double a = 0, z = 0;
    if (b != NULL && (todos || es_grampo(b))) {
        if (b->barra.numPuntos > 0) vig_rango_despl_barra(&b->barra, 0, &a, &z);
    } else if (con_largo(b)) {
        a = b->barra.punto[b->barra.indSegLong].despl.dl;
        z = b->barra.punto[b->barra.indSegLong + 1].despl.dl;
    }
    if (dl_min != NULL) *dl_min = a;
    if (dl_max != NULL) *dl_max = z;
}

// Moves the interval to frame abscissas with the origin of the first point's span, which relies on
// all the points sharing that span. With no points or an index beyond numVigas both results are 0.
// The order is that of vig_intervalo_barra and may be reversed.
void vig_x_barra(const struct portico *p, const struct barra *b, double *xorg, double *xext)
{
    ASERTO(p != NULL && b != NULL);
    double x0 = 0, a = 0, z = 0;
    if (p != NULL && b != NULL && b->barra.numPuntos > 0 && b->barra.punto[0].viga < p->numVigas) {
        vig_origen_tramo(p, b->barra.punto[0].viga, &x0, NULL, NULL);
        vig_intervalo_barra(b, FALSO, &a, &z);
    }
    if (xorg != NULL) *xorg = x0 + a;
    if (xext != NULL) *xext = x0 + z;
}

// While modificada is not set, the stored ends and anchorages are returned as they are; once it
// is, they are measured from the polyline, the legs standing for the anchorages. Whoever changes
// the points must therefore set the flag, or these values stay the old ones.
void vig_extremos_barra(const struct portico *p, const struct barra *b, double *xorg, double *xext, double *izq,
                        double *der)
{
    ASERTO(p != NULL && b != NULL);
    double o = 0, e = 0, i = 0, d = 0;
    if (p != NULL && b != NULL) {
        if (!b->modificada) {
            o = b->xorg;
            e = b->xext;
            i = b->ancl_izq_calc;
            d = b->ancl_der_calc;
        } else {
            double largo = 0;
            vig_longitudes_barra(b, &largo, &i, &d);
            // For a hairpin the ends are dt values across the section, sorted, and not abscissas.
            if (es_grampo(b) && con_largo(b)) {
                const double t1 = b->barra.punto[b->barra.indSegLong].despl.dt;
                const double t2 = b->barra.punto[b->barra.indSegLong + 1].despl.dt;
                o = t1 < t2 ? t1 : t2;
                e = t1 < t2 ? t2 : t1;
                ASERTO(PORT_IGUALES(e - o, largo));
            } else
                vig_x_barra(p, b, &o, &e);
        }
    }
    if (xorg != NULL) *xorg = o;
    if (xext != NULL) *xext = e;
    if (izq != NULL) *izq = i;
    if (der != NULL) *der = d;
}

// A bar lies in a vertical plane along the span when all its points have the dt of the first one,
// within the tolerance of PORT_IGUALES.
BOOL vig_barra_en_plano(const struct barra *b)
{
    ASERTO(b != NULL && b->barra.numPuntos > 1);
    if (b == NULL) return FALSO;
    for (uint16_t i = 1; i < b->barra.numPuntos; i++)
        if (!PORT_IGUALES(b->barra.punto[i].despl.dt, b->barra.punto[0].despl.dt)) return FALSO;
    return CIERTO;
}

// Appends one (dt, dz) position per bar of the group, shifted by t0 and z0. Displacements
// accumulate: a first bar at 0.10 with two steps of 0.05 gives 0.10, 0.15 and 0.20. The steps are
// expected to have no dl, as the result is a cross-section.
void vig_posiciones_barra(const struct barra *b, double t0, double z0, array_t *pos)
{
    ASERTO(pos != NULL);
    if (pos == NULL || !con_largo(b)) return;
    double t = t0 + b->barra.punto[b->barra.indSegLong].despl.dt;
    double z = z0 + b->barra.punto[b->barra.indSegLong + 1].despl.dz;
    arr_AnyadirPunto2D(pos, t, z);
    const struct desplaz *d = b->desplBarrasIguales;
    for (uint16_t k = 0; d != NULL && k < d->numDespl; k++) {
        ASERTO(PORT_IGUALES(d->despl[k].dl, 0.0));
        t += d->despl[k].dt;
        z += d->despl[k].dz;
        arr_AnyadirPunto2D(pos, t, z);
    }
}

// (x, y, z) is the origin the displacements refer to; the points are appended to whatever the list
// already holds. vig_puntos_relativos_barra does the reverse when given the same origin.
void vig_puntos_absolutos_barra(const struct barra *b, double x, double y, double z, array_t *puntos)
{
    ASERTO(b != NULL && puntos != NULL);
    if (b == NULL || puntos == NULL) return;
    for (uint16_t i = 0; i < b->barra.numPuntos; i++) {
        const struct despl_t &d = b->barra.punto[i].despl;
        arr_AnyadirPunto3D(puntos, x + d.dl, y + d.dt, z + d.dz);
    }
}

// Replaces the polyline by absolute points, expressed from the origin (x, y, z) of span viga. An
// empty list, or one too long for a 16-bit count, leaves the bar as it was.
void vig_puntos_relativos_barra(struct barra *b, const array_t *puntos, uint16_t viga, double x, double y, double z)
{
    ASERTO(b != NULL && puntos != NULL);
    if (b == NULL || puntos == NULL) return;
    const uint32_t n = arr_GetNumElementos(puntos);
    ASERTO(n > 0 && n < USHRT_MAX);
    if (n == 0 || n >= USHRT_MAX) return;
    struct punto *nuevos = (struct punto *)mem_calloc(n, sizeof *nuevos);
    for (uint32_t i = 0; i < n; i++) {
        double px = 0, py = 0, pz = 0;
        arr_GetPunto3D(puntos, i, &px, &py, &pz);
        nuevos[i].viga = viga;
        nuevos[i].despl = {px - x, py - y, pz - z};
        // ajuste is carried over by index, so a point inserted in the middle shifts it for those
        // that follow. It is read from the old points, which is why they are released after this
        // loop.
        if (i < b->barra.numPuntos) nuevos[i].ajuste = b->barra.punto[i].ajuste;
    }
    vig_libera_datos_barra(&b->barra);
    b->barra.punto = nuevos;
    b->barra.numPuntos = (uint16_t)n;
}

// The plain mean of the points, not weighted by length: points at dl 0, 0 and 6 give 2. Without
// points it is 0.
void vig_despl_medio_barra(const struct barra *b, double *dl, double *dt, double *dz)
{
    double x = 0, y = 0, z = 0;
    const uint16_t n = b != NULL ? b->barra.numPuntos : 0;
    for (uint16_t i = 0; i < n; i++) {
        x += b->barra.punto[i].despl.dl;
        y += b->barra.punto[i].despl.dt;
        z += b->barra.punto[i].despl.dz;
    }
    if (n > 0) {
        x /= n;
        y /= n;
        z /= n;
    }
    if (dl != NULL) *dl = x;
    if (dt != NULL) *dt = y;
    if (dz != NULL) *dz = z;
}

// --- spans ----------------------------------------------------------------------

void vig_tramos_intervalo(const struct portico *p, double x1, double x2, uint16_t *primero, uint16_t *ultimo)
{
    ASERTO(p != NULL && primero != NULL && ultimo != NULL);
    if (primero == NULL || ultimo == NULL) return;
    *primero = *ultimo = 0;
    if (p == NULL || p->numVigas == 0) return;
    // The interval must come in ascending order and the spans must be stored from left to right,
    // because both searches stop at the first span that fails their test.
    ASERTO(es_menor_igual(x1, x2));
    const uint16_t n = p->numVigas;
    uint16_t i = 0;
    // Looks for the first span ending beyond x1. A span that ends at x1 is passed over: with spans
    // 0 to 5 and 5 to 9, x1 = 5 starts at the second.
    for (; i < n; i++) {
        double xe = 0;
        vig_extremo_tramo(p, i, &xe, NULL, NULL);
        if (!es_menor_igual(xe, x1)) break;
    }
    if (i == n) {
        // wholly after the last span: the last span alone
        *primero = *ultimo = (uint16_t)(n - 1);
        return;
    }
    *primero = *ultimo = i;
    // Extends the range while spans begin before x2. With the same spans, 1 to 5 gives the first
    // alone, since the second begins at x2 and not before it. A zero-length interval at 5 breaks
    // at once and keeps the second, so there is always one span in the result.
    for (uint16_t k = i; k < n; k++) {
        double xo = 0;
        vig_origen_tramo(p, k, &xo, NULL, NULL);
        if (!es_menor(xo, x2)) break;
        *ultimo = k;
    }
}

void vig_tramos_barra(const struct portico *p, const struct barra *b, uint16_t *primero, uint16_t *ultimo)
{
    double xo = 0, xe = 0;
    vig_x_barra(p, b, &xo, &xe);
    // The long segment may be stored from right to left, while vig_tramos_intervalo needs
    // ascending limits.
    if (xe < xo) {
        const double t = xo;
        xo = xe;
        xe = t;
    }
    vig_tramos_intervalo(p, xo, xe, primero, ultimo);
}

// Appends the bars, pointers shared with the frame, whose group covers x, both ends tolerant.
void vig_barras_en_x(const struct portico *p, double x, array_t *lista)
{
    ASERTO(p != NULL && lista != NULL);
    if (p == NULL || lista == NULL || p->barras == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(p->barras); i++) {
        struct barra *b = (struct barra *)arr_GetPuntero(p->barras, i);
        double xo = 0, xe = 0;
        vig_x_barra(p, b, &xo, &xe);
        BOOL cubre = es_menor_igual(xo, x) && es_mayor_igual(xe, x);
        const struct desplaz *d = b->desplBarrasIguales;
        // The equal bars may be staggered along the frame, so each one's interval is tried by
        // adding its dl to the previous bar's. The search stops at the first that covers x, which
        // lists the group once.
        for (uint16_t k = 0; !cubre && d != NULL && k < d->numDespl; k++) {
            xo += d->despl[k].dl;
            xe += d->despl[k].dl;
            cubre = es_menor_igual(xo, x) && es_mayor_igual(xe, x);
        }
        if (cubre) arr_AnyadirPuntero(lista, b);
    }
}

// Narrows the touched spans to those the interval covers from end to end, give or take the margin
// m. propio is never dropped while it lies in the range, and at least one span remains.
void vig_tramos_intervalo_margen(const struct portico *p, double m, double x1, double x2, uint16_t propio,
                                 uint16_t *primero, uint16_t *ultimo)
{
    vig_tramos_intervalo(p, x1, x2, primero, ultimo);
    if (p == NULL || primero == NULL || ultimo == NULL) return;
    while (*primero < *ultimo && *primero != propio) {
        double xo = 0, xe = 0;
        vig_ejes_tramo(p, *primero, &xo, &xe);
        // The first span goes when the interval begins more than m after the span's start: with
        // axes at 0 and 5, m = 0.3 and x1 = 1, 0.3 is less than 1 and the span is dropped; with x1
        // = 0.2 it stays. The loop below mirrors this at the other end.
        if (!es_menor(xo + m, x1)) break;
        (*primero)++;
    }
    while (*primero < *ultimo && *ultimo != propio) {
        double xo = 0, xe = 0;
        vig_ejes_tramo(p, *ultimo, &xo, &xe);
        if (!(xe - m > x2 + PORT_TOL)) break;
        (*ultimo)--;
    }
}

void vig_tramos_barra_margen(const struct portico *p, const struct barra *b, double m, uint16_t *primero,
                             uint16_t *ultimo)
{
    double xo = 0, xe = 0;
    vig_x_barra(p, b, &xo, &xe);
    if (xe < xo) {
        const double t = xo;
        xo = xe;
        xe = t;
    }
    // The bar's own span is that of its first point; it is protected from the narrowing, so a
    // short bar inside one span still belongs to it.
    const uint16_t v = b != NULL && b->barra.numPuntos > 0 ? b->barra.punto[0].viga : 0;
    vig_tramos_intervalo_margen(p, m, xo, xe, v, primero, ultimo);
}

// Appends the bars of one kind that belong to the span under the margin rule of
// vig_tramos_barra_margen, so a bar that merely enters a neighbouring span is not listed there.
// The list shares the frame's pointers.
void vig_barras_tramo(const struct portico *p, uint16_t viga, int32_t tipo, double m, array_t *lista)
{
    ASERTO(p != NULL && lista != NULL);
    if (p == NULL || lista == NULL || p->barras == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(p->barras); i++) {
        struct barra *b = (struct barra *)arr_GetPuntero(p->barras, i);
        if (b->tipo != tipo) continue;
        uint16_t a = 0, z = 0;
        vig_tramos_barra_margen(p, b, m, &a, &z);
        if (a <= viga && viga <= z) arr_AnyadirPuntero(lista, b);
    }
}

// Clears calculado in the spans the bar touches, without a margin, since a short entry into a span
// also counts. The bar's present points decide, so spans it occupied before a move are not reached
// by a call made afterwards.
void vig_marca_tramos_barra(struct portico *p, const struct barra *b)
{
    ASERTO(p != NULL && b != NULL);
    if (p == NULL || b == NULL) return;
    uint16_t a = 0, z = 0;
    vig_tramos_barra(p, b, &a, &z);
    for (uint16_t i = a; i <= z && i < p->numVigas; i++) p->tramo[i].calculado = FALSO;
}

// Total area in cm2, counting each group by its number of bars: 3 bars of 0.0002 m2 give 6. Bars
// whose steel or diameter is outside the tables add nothing. The list must not hold null pointers.
double vig_area_barras(const array_t *lista)
{
    ASERTO_PUNTERO(lista);
    double a = 0;
    for (uint32_t i = 0; lista != NULL && i < arr_GetNumElementos(lista); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(lista, i);
        if (b->barra.indAcero >= DatMater.numAceros || DatMater.serie == NULL) continue;
        const serie_diametros_t *s = dmater_serie_diametros_acero(b->barra.indAcero);
        if (s == NULL || b->barra.indDiam >= s->numDiams) continue;
        a += b->numBarrasIguales * s->diam[b->barra.indDiam].area_m2 * 10000.0;
    }
    return a;
}

// --- hairpins -----------------------------------------------------------------------

static BOOL grampo_valido(const struct barra *g)
{
    ASERTO(g != NULL && g->tipo == BARRA_ALMA && g->tipo_extendido == vig_PIEL_GRAMPO);
    return g != NULL && g->tipo == BARRA_ALMA && g->tipo_extendido == vig_PIEL_GRAMPO;
}

// Tells whether the hairpin is dimensioned from its origin. At most one of the two ends may be
// known, which is asserted when the origin is.
BOOL vig_grampo_cota_org(const struct barra *g)
{
    if (!grampo_valido(g)) return FALSO;
    if (!g->cota_conocida_org) return FALSO;
    ASERTO(!g->cota_conocida_ext);
    return CIERTO;
}

// The separation is the dz of the first displacement, sign included, and the others are expected
// to match it. A group without displacements gives 0.
double vig_separacion_grampos(const struct barra *g)
{
    if (!grampo_valido(g)) return 0;
    const struct desplaz *d = g->desplBarrasIguales;
    ASERTO(g->numBarrasIguales > 1 && d != NULL && d->numDespl > 0);
    if (d == NULL || d->numDespl == 0) return 0;
    for (uint16_t i = 1; i < d->numDespl; i++) ASERTO(PORT_IGUALES(d->despl[i].dz, d->despl[0].dz));
    return d->despl[0].dz;
}

// --- kinds and faces ------------------------------------------------------------

void vig_caras_tipo_barra(int32_t tipo, BOOL cimentacion, BOOL *superior, BOOL *inferior)
{
    BOOL sup = FALSO, inf = FALSO;
    switch (tipo) {
    case BARRA_POS: inf = CIERTO; break;
    case BARRA_NEG:
    case BARRA_MONTAJE: sup = CIERTO; break;
    case BARRA_ALMA: sup = inf = CIERTO; break;
    default: ERROR_INTERNO(); break;
    }
    // In a foundation the tension faces are exchanged, so BARRA_POS moves from the lower to the
    // upper face. The swap is limited to kinds with one face: exchanging two CIERTO values would
    // leave a web bar with none.
    if (cimentacion && sup != inf) {
        sup = !sup;
        inf = !inf;
    }
    if (superior != NULL) *superior = sup;
    if (inferior != NULL) *inferior = inf;
}

// Legs point into the section: those of bottom bars go up, those of top bars down, and a
// foundation reverses both. For web bars vertical is FALSO and arriba_dcha then means to the
// right.
void vig_direccion_pata(int32_t tipo, BOOL cimentacion, BOOL *vertical, BOOL *arriba_dcha)
{
    BOOL v = FALSO, a = FALSO;
    switch (tipo) {
    case BARRA_POS:
        v = CIERTO;
        a = cimentacion ? FALSO : CIERTO;
        break;
    case BARRA_NEG:
    case BARRA_MONTAJE:
        v = CIERTO;
        a = cimentacion ? CIERTO : FALSO;
        break;
    case BARRA_ALMA: a = CIERTO; break;
    default: ERROR_INTERNO(); break;
    }
    if (vertical != NULL) *vertical = v;
    if (arriba_dcha != NULL) *arriba_dcha = a;
}

// For BARRA_MONTAJE and BARRA_ALMA the text depends on ext as well. An unknown tipo gives NULL, so
// the result has to be tested before it is printed.
const char *vig_texto_tipo_barra(int32_t tipo, int32_t ext)
{
    switch (tipo) {
    case BARRA_POS: return msg_texto(CATALOGO_UNIDIR, 348);
    case BARRA_NEG: return msg_texto(CATALOGO_UNIDIR, 347);
    case BARRA_MONTAJE:
        if (ext == 1) return msg_texto(CATALOGO_UNIDIR, 396);
        if (ext == 2) return msg_texto(CATALOGO_PORTICO, 103);
        if (ext == vig_MONTAJE_ALAS) return msg_texto(CATALOGO_PORTICO, 104);
        ERROR_INTERNO();
        return msg_texto(CATALOGO_PORTICO, 105);
    case BARRA_ESTR: return msg_texto(CATALOGO_PORTICO, 105);
    case BARRA_ALMA:
        if (ext == vig_PIEL_NORMAL) return msg_texto(CATALOGO_PORTICO, 106);
        if (ext == vig_PIEL_GRAMPO) return msg_texto(CATALOGO_PORTICO, 107);
        ERROR_INTERNO();
        return msg_texto(CATALOGO_PORTICO, 104);
    case BARRA_VIGAS_CIM: return msg_texto(CATALOGO_PORTICO, 104);
    default: ERROR_INTERNO(); return NULL;
    }
}

// Whether b is reinforcement of the face asked for.
static BOOL de_la_cara(const struct barra *b, BOOL cara_superior, BOOL con_montaje_2)
{
    // The face follows from the kind alone, with no exchange for foundations. Web bars belong to
    // neither list here, although vig_caras_tipo_barra gives them both faces. con_montaje_2
    // decides for the second kind of BARRA_MONTAJE, and a kind not foreseen is reported and kept.
    switch (b->tipo) {
    case BARRA_POS: return !cara_superior;
    case BARRA_NEG: return cara_superior;
    case BARRA_MONTAJE:
        if (!cara_superior) return FALSO;
        if (b->tipo_extendido == 1) return CIERTO;
        if (b->tipo_extendido == 2) return con_montaje_2;
        if (b->tipo_extendido == vig_MONTAJE_ALAS) return FALSO;
        ERROR_INTERNO();
        return CIERTO;
    case BARRA_ALMA:
    case BARRA_VIGAS_CIM: return FALSO;
    default: ERROR_INTERNO(); return CIERTO;
    }
}

void vig_filtra_barras_cara(array_t *lista, BOOL cara_superior, BOOL con_montaje_2)
{
    ASERTO_PUNTERO(lista);
    if (lista == NULL) return;
    // Runs backwards so that removing an entry does not shift those still to be examined. The
    // decrement inside the condition lets the unsigned index reach 0 and stop.
    for (uint32_t i = arr_GetNumElementos(lista); i-- > 0;) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(lista, i);
        if (b == NULL || !de_la_cara(b, cara_superior, con_montaje_2)) arr_BorrarPuntero(lista, i);
    }
}

// --- default span and change of span ------------------------------------------------

double vig_altura_grampo(const struct portico *p, const struct barra *g)
{
    ASERTO(p != NULL && g != NULL);
    if (p == NULL || g == NULL) return 0;
    ASERTO_TEXTO(g->tipo == BARRA_ALMA && g->tipo_extendido == vig_PIEL_GRAMPO,
                 "grampo->tipo == BARRA_ALMA && grampo->tipo_extendido == vig_PIEL_GRAMPO");
    ASERTO(g->barra.numPuntos == 4);
    if (g->barra.numPuntos == 0) return 0;
    const struct tramo *t = vig_tramo_portico(p, g->barra.punto[0].viga);
    if (t == NULL) return 0;
    // One depth is taken for the whole span, so the section has to be constant.
    ASERTO_TEXTO(!vig_es_tramo_seccion_variable(t), "!vig_es_tramo_seccion_variable(tramo)");
    double alto = 0;
    vig_datos_seccion_tramo(t, NULL, &alto, NULL, NULL, NULL, NULL);
    // dz is measured from the axis at the top and is negative downwards; adding the depth gives
    // the height above the bottom: 0.50 deep with dz = -0.35 gives 0.15.
    return alto + g->barra.punto[0].despl.dz;
}

// Upper and lower levels of the span: the axis runs along the top, so the lower one is the
// origin's z less the depth. A span that is not found gives 0 for both.
void vig_cotas_tramo(const struct portico *p, uint16_t viga, double *superior, double *inferior)
{
    double z = 0, alto = 0;
    const struct tramo *t = vig_tramo_portico(p, viga);
    if (t != NULL) {
        vig_origen_tramo(p, viga, NULL, NULL, &z);
        vig_datos_seccion_tramo(t, NULL, &alto, NULL, NULL, NULL, NULL);
    }
    if (superior != NULL) *superior = z;
    if (inferior != NULL) *inferior = z - alto;
}

// Picks the span that limits a bar running through org to ext: the lowest top for the upper face,
// the highest bottom for the lower one. Tops at 3.00, 2.90 and 3.00 give the second. Differences
// within PORT_TOL do not count, so spans at one level keep defecto.
uint16_t vig_tramo_defecto(const struct portico *p, uint16_t org, uint16_t ext, uint16_t defecto, BOOL superior)
{
    ASERTO(p != NULL && org <= defecto && defecto <= ext && ext < (p != NULL ? p->numVigas : 0));
    if (p == NULL || org > ext || ext >= p->numVigas) return defecto;
    if (defecto < org || defecto > ext) defecto = org;
    uint16_t mejor = defecto;
    double sup = 0, inf = 0;
    vig_cotas_tramo(p, defecto, &sup, &inf);
    double nivel = superior ? sup : inf;
    // ext is below numVigas, a 16-bit count, so i can pass ext without wrapping round.
    for (uint16_t i = org; i <= ext; i++) {
        vig_cotas_tramo(p, i, &sup, &inf);
        const double z = superior ? sup : inf;
        if (superior ? z < nivel - PORT_TOL : z > nivel + PORT_TOL) {
            mejor = i;
            nivel = z;
        }
    }
    return mejor;
}

uint16_t vig_viga_defecto_barra(const struct portico *p, const struct barra *b, double margen)
{
    ASERTO(p != NULL && b != NULL);
    if (p == NULL || b == NULL || b->barra.numPuntos == 0) return 0;
    uint16_t v = b->barra.punto[0].viga;
    BOOL sup = FALSO, inf = FALSO;
    vig_caras_tipo_barra(b->tipo, p->esCimentacion, &sup, &inf);
    uint16_t primero = 0, ultimo = 0;
    vig_tramos_barra_margen(p, b, margen, &primero, &ultimo);
    // A modified bar may have been moved away from the span its points refer to, so this is
    // asserted for the others; the two lines below bring v into the range in either case.
    if (!b->modificada)
        ASERTO_TEXTO(primero <= v && v <= ultimo, "ind_tramo_org <= ind_viga && ind_viga <= ind_tramo_ext");
    if (v < primero) v = primero;
    if (v > ultimo) v = ultimo;
    // A bar on both faces has no single level to compare and keeps its own span.
    if (sup && inf) return v;
    return vig_tramo_defecto(p, primero, ultimo, v, sup);
}

// Refers the points to another span's origin without moving the bar in space: with origins at x =
// 4 and 10, a point at dl 7 becomes dl 1, abscissa 11 in both. One offset, taken from the first
// point's span, serves for all, so the points must share that span.
void vig_cambia_viga_barra(struct portico *p, struct barra *b, uint16_t nueva)
{
    ASERTO(p != NULL && b != NULL);
    if (p == NULL || b == NULL || b->barra.numPuntos == 0) return;
    const uint16_t v = b->barra.punto[0].viga;
    ASERTO(nueva < p->numVigas && v < p->numVigas);
    if (nueva == v || nueva >= p->numVigas || v >= p->numVigas) return;
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    vig_origen_tramo(p, v, &x0, &y0, &z0);
    vig_origen_tramo(p, nueva, &x1, &y1, &z1);
    const double dl = x0 - x1, dt = y0 - y1, dz = z0 - z1;
    for (uint16_t i = 0; i < b->barra.numPuntos; i++) {
        struct punto &q = b->barra.punto[i];
        q.viga = nueva;
        q.despl.dl += dl;
        q.despl.dt += dt;
        q.despl.dz += dz;
    }
    // With any offset the bar counts as modified, and vig_extremos_barra measures it from then on.
    // Spans with the same origin change the index alone and leave the flag as it was.
    if (!PORT_IGUALES(dl, 0) || !PORT_IGUALES(dt, 0) || !PORT_IGUALES(dz, 0)) b->modificada = CIERTO;
}
