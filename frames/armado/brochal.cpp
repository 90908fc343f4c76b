// brochal.cpp - the trimmers of a beam frame as boxes (brochal.h).
#include "brochal.h"

#include <climits>
#include <cstdlib>
#include <initializer_list>

#include "convers.h"
#include "defmath.h"
#include "portdef.h"
#include "tramo.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkspy.h"
#include "vigtramo.h"

// Models each trimmer as an axis-aligned box and answers where a point or an abscissa lies in
// relation to the boxes of a list. Creation rounds the geometry and takes its own copies of the
// span and reference lists. The searches share two containment tests, one on x alone and one on
// all three coordinates, and return the first hit in their direction of travel. Two further
// functions compute the point where a line leaves a box and derive a box from a beam span at a
// node.
#define MODULO_FUENTE "brochal.cpp (PORTICO)"

static double redondea(double v) { return prec_redondea(v, PORT_PREC); }

// The test switch read as the job's switches read it (the frames sit below
// the job's library).
static BOOL en_prueba(void) { return getenv(CONF_ENPRUEBA) != NULL; }

struct brochal *br_crea(int16_t orden, int16_t vertice, uint16_t ind_tramo_org, uint16_t ind_tramo_ext,
                        const array_t *tramos, double xc, double yc, double zc, double xdim, double ydim,
                        double zdim, const array_t *refs)
{
    struct brochal *b = (struct brochal *)mem_calloc(1, sizeof *b);
    b->orden = orden;
    b->vertice = vertice;
    b->ind_tramo_org = ind_tramo_org;
    b->ind_tramo_ext = ind_tramo_ext;
    // A NULL list becomes an empty one, so the accessors and br_libera always find a valid array.
    b->tramos = tramos != NULL ? arr_Copiar(tramos) : arr_Crear(0, elem_U_LONG, 0);
    b->refs = refs != NULL ? arr_Copiar(refs) : arr_Crear(0, elem_CADENA, 0);
    b->xc = redondea(xc);
    b->yc = redondea(yc);
    b->zc = redondea(zc);
    b->xdim = redondea(xdim);
    b->ydim = redondea(ydim);
    b->zdim = redondea(zdim);

    uint32_t n = arr_GetNumElementos(b->tramos);
    // USHRT_MAX stands for the absence of a span on that side, so each check applies just to a
    // side that has one.
    if (ind_tramo_org != USHRT_MAX) ASERTO(n > 0);
    if (ind_tramo_ext != USHRT_MAX && n > 0) ASERTO(ind_tramo_ext >= arr_GetULong(b->tramos, 0));
    // Run under the test switch alone: the last listed span must be ind_tramo_org, and that must
    // follow ind_tramo_ext directly. With ind_tramo_ext = 2, ind_tramo_org is 3 and the list ends
    // in 3. A mismatch raises a notice and the trimmer is still returned.
    if (en_prueba() && n > 0 && ind_tramo_org != USHRT_MAX) {
        if (arr_GetULong(b->tramos, n - 1) != ind_tramo_org)
            aviso_interno("ultimo_ind != ind_tramo_org", FALSO);
        if (ind_tramo_ext != USHRT_MAX && ind_tramo_org != (unsigned short)(ind_tramo_ext + 1))
            aviso_interno("ind_tramo_org != (unsigned short) (ind_tramo_ext + 1)", FALSO);
    }
    return b;
}

// Accepts NULL. The two lists go before the record that holds their pointers.
void br_libera(void *brochal)
{
    struct brochal *b = (struct brochal *)brochal;
    if (b == NULL) return;
    arr_Destruir(b->tramos);
    arr_Destruir(b->refs);
    mem_free(b);
}

/* ---------------------------------------------------------------- access */

int16_t br_vertice(const struct brochal *b) { return b->vertice; }

void br_tramos_org_ext(const struct brochal *b, uint16_t *ind_tramo_org, uint16_t *ind_tramo_ext)
{
    if (ind_tramo_org != NULL) *ind_tramo_org = b->ind_tramo_org;
    if (ind_tramo_ext != NULL) *ind_tramo_ext = b->ind_tramo_ext;
}

// This and br_refs lend the trimmer's own arrays: they are valid until br_libera and must not be
// destroyed by the caller.
const array_t *br_tramos(const struct brochal *b) { return b->tramos; }
const array_t *br_refs(const struct brochal *b) { return b->refs; }

// The point is central in x and y, but zc is the top face, as the box hangs down from it by zdim.
void br_centro(const struct brochal *b, double *xc, double *yc, double *zc)
{
    if (xc != NULL) *xc = b->xc;
    if (yc != NULL) *yc = b->yc;
    if (zc != NULL) *zc = b->zc;
}

void br_dimensiones(const struct brochal *b, double *xdim, double *ydim, double *zdim)
{
    if (xdim != NULL) *xdim = b->xdim;
    if (ydim != NULL) *ydim = b->ydim;
    if (zdim != NULL) *zdim = b->zdim;
}

// With xc = 4.00 and xdim = 0.30 the box runs from 3.85 to 4.15 in x; with zc = 3.00 and zdim =
// 0.50 it runs from 2.50 to 3.00 in z.
void br_limites(const struct brochal *b, double *xmin, double *ymin, double *zmin, double *xmax, double *ymax,
                double *zmax)
{
    if (xmin != NULL) *xmin = b->xc - b->xdim / 2;
    if (ymin != NULL) *ymin = b->yc - b->ydim / 2;
    if (zmin != NULL) *zmin = b->zc - b->zdim;
    if (xmax != NULL) *xmax = b->xc + b->xdim / 2;
    if (ymax != NULL) *ymax = b->yc + b->ydim / 2;
    if (zmax != NULL) *zmax = b->zc;
}

/* ---------------------------------------------------------------- queries */

static BOOL entre(double v, double a, double b) { return ES_MAYOR_IGUAL(v, a) && ES_MENOR_IGUAL(v, b); }

// Both faces count as inside, within tolerance, so an abscissa on a face shared by two trimmers
// belongs to both and the search direction decides which is found.
BOOL br_contiene_x(const struct brochal *b, double x) { return entre(x, b->xc - b->xdim / 2, b->xc + b->xdim / 2); }

BOOL br_pto3D_en_brochal(const struct brochal *b, double x, double y, double z)
{
    return br_contiene_x(b, x) && entre(y, b->yc - b->ydim / 2, b->yc + b->ydim / 2) &&
           entre(z, b->zc - b->zdim, b->zc);
}

static const struct brochal *elemento(const array_t *lista, uint32_t i)
{
    return (const struct brochal *)arr_GetPuntero(lista, i);
}

static void pon(int32_t *ind, int32_t valor)
{
    if (ind != NULL) *ind = valor;
}

// Starting at desde = n is allowed and finds nothing. To go on after a hit, call again with the
// index found plus one.
BOOL br_busca_x_desde(const array_t *lista, uint32_t desde, double x, int32_t *ind)
{
    uint32_t n = arr_GetNumElementos(lista);
    ASERTO(desde <= n);
    for (uint32_t i = desde; i < n; i++)
        if (br_contiene_x(elemento(lista, i), x)) {
            pon(ind, (int32_t)i);
            return CIERTO;
        }
    pon(ind, -1);
    return FALSO;
}

BOOL br_existe_x(const array_t *lista, double x, int32_t *pos) { return br_busca_x_desde(lista, 0, x, pos); }

// n is exclusive: the first trimmer tested is n - 1, so passing an index already found looks at
// those before it.
BOOL br_busca_x_hacia_atras(const array_t *lista, uint32_t n, double x, int32_t *ind)
{
    ASERTO(n <= arr_GetNumElementos(lista));
    if (n > arr_GetNumElementos(lista)) n = arr_GetNumElementos(lista);
    // The test comes before the decrement, so n = 0 ends at once and the unsigned index is never
    // used after wrapping.
    for (uint32_t i = n; i-- > 0;)
        if (br_contiene_x(elemento(lista, i), x)) {
            pon(ind, (int32_t)i);
            return CIERTO;
        }
    pon(ind, -1);
    return FALSO;
}

BOOL br_busca_pto3D_desde(const array_t *lista, uint32_t desde, double x, double y, double z, int32_t *ind)
{
    uint32_t n = arr_GetNumElementos(lista);
    ASERTO(desde <= n);
    for (uint32_t i = desde; i < n; i++)
        if (br_pto3D_en_brochal(elemento(lista, i), x, y, z)) {
            pon(ind, (int32_t)i);
            return CIERTO;
        }
    pon(ind, -1);
    return FALSO;
}

BOOL br_existe_pto3D(const array_t *lista, double x, double y, double z, int32_t *pos)
{
    return br_busca_pto3D_desde(lista, 0, x, y, z, pos);
}

// Takes a segment from a point inside the box to one outside it, with x not decreasing, and finds
// where it crosses the face of greatest x.
void br_salida_brochal(const struct brochal *b, double xint, double yint, double zint, double xext, double yext,
                       double zext, double *xc, double *yc, double *zc)
{
    ASERTO(xint <= xext);
    ASERTO(br_pto3D_en_brochal(b, xint, yint, zint));
    ASERTO(!br_pto3D_en_brochal(b, xext, yext, zext));
    double xcara = b->xc + b->xdim / 2;
    double t = 0;
    ASERTO_TEXTO(xext - xint > 1e-12, "interpola");
    // For a face at 4.15 and a segment from x = 4.00, z = 2.90 to x = 5.00, z = 3.40, t is 0.15
    // and z becomes 2.975. A segment with almost no advance in x would divide by nearly zero, so t
    // stays 0 and the inner y and z are kept.
    if (xext - xint > 1e-12) t = (xcara - xint) / (xext - xint);
    double y = yint + t * (yext - yint), z = zint + t * (zext - zint);
    // The crossing must still lie within the box in y and z; otherwise the segment left through
    // the side, top or bottom before reaching this face.
    ASERTO(entre(y, b->yc - b->ydim / 2, b->yc + b->ydim / 2));
    ASERTO(entre(z, b->zc - b->zdim, b->zc));
    *xc = xcara;
    *yc = y;
    *zc = z;
}

/* ---------------------------------------------------------------- from a node */

void vig_geometria_brochal_nudo(double x_ref, double y_ref, double z_ref, double dl_nudo,
                                const struct tramo *d, double *xc, double *yc, double *zc, double *xdim,
                                double *ydim, double *zdim)
{
    // The box has level top and constant section, so the beam must have no longitudinal offsets,
    // equal vertical offsets and a plain rectangular section that is the same at both ends.
    ASERTO(d->despOrigen.dl == 0.0 && d->despExtremo.dl == 0.0);
    ASERTO(d->despOrigen.dz == d->despExtremo.dz);
    ASERTO(d->tipoViga == VIG_TNORMAL);
    ASERTO(vig_son_iguales_secciones_tnormal(&d->datosTNormal.origen, &d->datosTNormal.extremo));
    // Either end would do, as the sections have just been checked to be equal. The section gives
    // xdim and zdim, while ydim is the distance between the transverse offsets of the two ends:
    // offsets of -0.10 and 0.20 give ydim = 0.30 and a centre 0.05 from y_ref.
    const struct seccion *s = &d->datosTNormal.extremo;
    // Flanges have no place in a single box, so every flange dimension must be exactly zero.
    for (const struct ala *a : {&s->ala_izq, &s->ala_der})
        ASERTO(a->ancho == 0.0 && a->alto == 0.0 && a->enrase_arriba == 0.0 && a->incr_alto_arriba == 0.0 &&
               a->incr_alto_abajo == 0.0);
    ASERTO(d->indSerieViga == USHRT_MAX);
    *xc = x_ref + dl_nudo;
    *yc = y_ref + (d->despOrigen.dt + d->despExtremo.dt) / 2;
    *zc = z_ref + d->despOrigen.dz;
    *xdim = s->ancho;
    *ydim = d->despExtremo.dt - d->despOrigen.dt;
    *zdim = s->alto;
}
