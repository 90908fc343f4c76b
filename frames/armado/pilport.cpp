// pilport.cpp - the columns of a beam frame (pilport.h).
#include "pilport.h"

#include <algorithm>
#include <climits>

#include "convers.h"
#include "defmath.h"
#include "portdef.h"
#include "portico.h"
#include "veassert.h"
#include "velkspy.h"

// Builds the record of a column in a beam frame and answers geometric questions about it.
// vig_geometria_pilar_nudo turns the data of a node into a kind and the faces of two pieces, in
// the form pil_crea takes; pil_crea rounds, copies and checks them. The queries first settle which
// piece applies, from the kind and the level, and then compare with that piece's faces. The list
// searches apply those single-column tests to an array of record pointers and give back an index,
// or -1 when nothing matches.
#define MODULO_FUENTE "pilport.cpp (PORTICO)"

static double redondea(double v) { return prec_redondea(v, PORT_PREC); }
static BOOL entre(double v, double a, double b) { return ES_MAYOR_IGUAL(v, a) && ES_MENOR_IGUAL(v, b); }
// Compares with PORT_PREC itself, the step pil_crea rounds to, and not through the ES_ macros.
static BOOL iguales_prec(double a, double b) { return std::fabs(a - b) <= PORT_PREC; }

// Returns a new record that owns copies of both arrays and must be released with pil_libera. The
// checks come after the rounding, so the level and face checks test the stored values; a failed
// check does not alter the record.
struct pilar_portico *pil_crea(int16_t orden, int16_t vertice, uint16_t ind_tramo_org, uint16_t ind_tramo_ext,
                               const array_t *tramos, int32_t tipo, BOOL apeado, const array_t *refs,
                               double z_cambio_seccion, double z_inf, double z_sup, double xorg_abajo,
                               double xext_abajo, double yizq_abajo, double yder_abajo, double xorg_arriba,
                               double xext_arriba, double yizq_arriba, double yder_arriba)
{
    struct pilar_portico *p = (struct pilar_portico *)mem_calloc(1, sizeof *p);
    p->orden = orden;
    p->reservado = -1;
    p->vertice = vertice;
    // A null array becomes an empty one, so the rest of the code can count and destroy tramos and
    // refs without a null test.
    p->tramos = tramos != NULL ? arr_Copiar(tramos) : arr_Crear(0, elem_U_LONG, 0);
    p->refs = refs != NULL ? arr_Copiar(refs) : arr_Crear(0, elem_CADENA, 0);
    p->ind_tramo_org = ind_tramo_org;
    p->ind_tramo_ext = ind_tramo_ext;
    p->tipo = tipo;
    p->apeado = apeado ? 1 : 0;
    p->z_cambio_seccion = redondea(z_cambio_seccion);
    p->z_inf = redondea(z_inf);
    p->z_sup = redondea(z_sup);
    p->xorg[pil_ABAJO] = redondea(xorg_abajo);
    p->xext[pil_ABAJO] = redondea(xext_abajo);
    p->yizq[pil_ABAJO] = redondea(yizq_abajo);
    p->yder[pil_ABAJO] = redondea(yder_abajo);
    p->xorg[pil_ARRIBA] = redondea(xorg_arriba);
    p->xext[pil_ARRIBA] = redondea(xext_arriba);
    p->yizq[pil_ARRIBA] = redondea(yizq_arriba);
    p->yder[pil_ARRIBA] = redondea(yder_arriba);

    ASERTO(ES_MENOR_IGUAL(p->z_inf, p->z_cambio_seccion) && ES_MENOR_IGUAL(p->z_cambio_seccion, p->z_sup));
    switch (tipo) {
    case pil_NACE:
        ASERTO(ES_MENOR(p->xorg[pil_ARRIBA], p->xext[pil_ARRIBA]));
        ASERTO(SON_IGUALES(p->z_inf, p->z_cambio_seccion));
        break;
    case pil_MUERE: ASERTO(SON_IGUALES(p->z_sup, p->z_cambio_seccion)); break;
    case pil_CONTINUA:
        ASERTO(!apeado);
        ASERTO(ES_MENOR(p->xorg[pil_ABAJO], p->xext[pil_ABAJO]));
        ASERTO(ES_MENOR(p->xorg[pil_ARRIBA], p->xext[pil_ARRIBA]));
        break;
    default: ERROR_INTERNO(); break;
    }
    uint32_t n = arr_GetNumElementos(p->tramos);
    // The origin span must be the last one in tramos, and the other span the one just before it.
    // With tramos {3, 4}, ind_tramo_org is 4 and ind_tramo_ext is 3. USHRT_MAX in either index
    // skips the checks that need it.
    if (ind_tramo_org != USHRT_MAX) {
        ASERTO(n > 0);
        if (n > 0) ASERTO(arr_GetULong(p->tramos, n - 1) == ind_tramo_org);
        if (ind_tramo_ext != USHRT_MAX) ASERTO(ind_tramo_org == (uint16_t)(ind_tramo_ext + 1));
    }
    if (ind_tramo_ext != USHRT_MAX && n > 0) ASERTO(ind_tramo_ext >= arr_GetULong(p->tramos, 0));
    return p;
}

// Takes a void pointer so that it can serve as an array's element destructor; null is accepted.
// The arrays go first because their pointers are inside the record.
void pil_libera(void *pilar)
{
    struct pilar_portico *p = (struct pilar_portico *)pilar;
    if (p == NULL) return;
    arr_Destruir(p->tramos);
    arr_Destruir(p->refs);
    mem_free(p);
}

/* ---------------------------------------------------------------- access */

int32_t pil_tipo(const struct pilar_portico *p) { return p->tipo; }
BOOL pil_apeado(const struct pilar_portico *p) { return p->apeado != 0; }
int16_t pil_vertice(const struct pilar_portico *p) { return p->vertice; }
// The array still belongs to the column: the caller must not destroy it, and it lasts only until
// pil_libera.
const array_t *pil_tramos(const struct pilar_portico *p) { return p->tramos; }
const array_t *pil_refs(const struct pilar_portico *p) { return p->refs; }

void pil_tramos_org_ext(const struct pilar_portico *p, uint16_t *ind_tramo_org, uint16_t *ind_tramo_ext)
{
    if (ind_tramo_org != NULL) *ind_tramo_org = p->ind_tramo_org;
    if (ind_tramo_ext != NULL) *ind_tramo_ext = p->ind_tramo_ext;
}

void pil_niveles(const struct pilar_portico *p, double *z_sup, double *z_inf, double *z_cambio_seccion)
{
    if (z_sup != NULL) *z_sup = p->z_sup;
    if (z_inf != NULL) *z_inf = p->z_inf;
    if (z_cambio_seccion != NULL) *z_cambio_seccion = p->z_cambio_seccion;
}

// A piece index outside the two entries reads the piece below.
static int pieza(int ind)
{
    if (ind == pil_ABAJO || ind == pil_ARRIBA) return ind;
    ERROR_INTERNO();
    return pil_ABAJO;
}

static void caras_pieza(const struct pilar_portico *p, int ind, double *xorg, double *xext, double *yizq,
                        double *yder)
{
    ind = pieza(ind);
    if (xorg != NULL) *xorg = p->xorg[ind];
    if (xext != NULL) *xext = p->xext[ind];
    if (yizq != NULL) *yizq = p->yizq[ind];
    if (yder != NULL) *yder = p->yder[ind];
}

// The assertion checks that the requested piece exists for this kind. For a missing piece the
// stored faces are still delivered.
void pil_caras(const struct pilar_portico *p, BOOL arriba, double *xorg, double *xext, double *yizq, double *yder)
{
    if (arriba)
        ASERTO(p->tipo == pil_NACE || p->tipo == pil_CONTINUA);
    else
        ASERTO(p->tipo == pil_MUERE || p->tipo == pil_CONTINUA);
    caras_pieza(p, arriba ? pil_ARRIBA : pil_ABAJO, xorg, xext, yizq, yder);
}

// The piece a level belongs to.
static int pieza_en_z(const struct pilar_portico *p, double z)
{
    // A column with a single piece gives that piece whatever z is, so callers must check the level
    // themselves. For a continuing column with the change at 3.00, z = 3.00 gives the piece below
    // and 3.10 the piece above.
    switch (p->tipo) {
    case pil_NACE: return pil_ARRIBA;
    case pil_MUERE: return pil_ABAJO;
    default: return ES_MENOR_IGUAL(z, p->z_cambio_seccion) ? pil_ABAJO : pil_ARRIBA;
    }
}

void pil_caras_en_z(const struct pilar_portico *p, double z, double *xorg, double *xext)
{
    if (p->tipo == pil_NACE) ASERTO(ES_MAYOR_IGUAL(z, p->z_cambio_seccion));
    if (p->tipo == pil_MUERE) ASERTO(ES_MENOR_IGUAL(z, p->z_cambio_seccion));
    caras_pieza(p, pieza_en_z(p, z), xorg, xext, NULL, NULL);
}

// A single-piece column uses only its own piece, so the collapsed faces of the missing one never
// widen the result. For a continuing column with pieces 0.00 to 0.40 below and 0.10 to 0.60 above,
// the x range is 0.00 to 0.60.
void pil_envolvente(const struct pilar_portico *p, double *xorg, double *xext, double *yizq, double *yder)
{
    switch (p->tipo) {
    case pil_NACE: caras_pieza(p, pil_ARRIBA, xorg, xext, yizq, yder); break;
    case pil_MUERE: caras_pieza(p, pil_ABAJO, xorg, xext, yizq, yder); break;
    default:
        // The y faces are equal in both pieces, so those below will do; x is skipped here because
        // it needs both pieces.
        caras_pieza(p, pil_ABAJO, NULL, NULL, yizq, yder);
        if (xorg != NULL) *xorg = std::min(p->xorg[pil_ABAJO], p->xorg[pil_ARRIBA]);
        if (xext != NULL) *xext = std::max(p->xext[pil_ABAJO], p->xext[pil_ARRIBA]);
        break;
    }
}

// The three outputs are required here; null is not skipped as in the other access functions.
void pil_referencia(const struct pilar_portico *p, int32_t *posicion, double *x, double *y)
{
    if (p->tipo != pil_CONTINUA) {
        int ind = p->tipo == pil_NACE ? pil_ARRIBA : pil_ABAJO;
        *posicion = POS_CENTRO;
        *x = (p->xorg[ind] + p->xext[ind]) / 2;
        *y = (p->yizq[ind] + p->yder[ind]) / 2;
        return;
    }
    ASERTO(iguales_prec(p->yizq[pil_ABAJO], p->yizq[pil_ARRIBA]) &&
           iguales_prec(p->yder[pil_ABAJO], p->yder[pil_ARRIBA]));
    *y = (p->yizq[pil_ABAJO] + p->yder[pil_ABAJO]) / 2;
    BOOL org = iguales_prec(p->xorg[pil_ABAJO], p->xorg[pil_ARRIBA]);
    BOOL ext = iguales_prec(p->xext[pil_ABAJO], p->xext[pil_ARRIBA]);
    // The reference is the face both pieces share. With 1.00 to 1.40 below and 1.00 to 1.30 above,
    // only the origin faces agree, giving POS_CENIZQ at x = 1.00. When both faces agree, or
    // neither does, the centre of the piece below is taken.
    if (org && !ext) {
        *posicion = POS_CENIZQ;
        *x = p->xorg[pil_ABAJO];
    } else if (ext && !org) {
        *posicion = POS_CENDER;
        *x = p->xext[pil_ABAJO];
    } else {
        *posicion = POS_CENTRO;
        *x = (p->xorg[pil_ABAJO] + p->xext[pil_ABAJO]) / 2;
    }
}

/* ---------------------------------------------------------------- queries */

BOOL pil_contiene_x(const struct pilar_portico *p, double x)
{
    double xorg, xext;
    pil_envolvente(p, &xorg, &xext, NULL, NULL);
    return entre(x, xorg, xext);
}

BOOL pil_pto3D_en_pilar(const struct pilar_portico *p, double x, double y, double z)
{
    // These two level tests are needed because pieza_en_z ignores z for a column with a single
    // piece.
    if (p->tipo == pil_NACE && !ES_MAYOR_IGUAL(z, p->z_cambio_seccion)) return FALSO;
    if (p->tipo == pil_MUERE && !ES_MENOR_IGUAL(z, p->z_cambio_seccion)) return FALSO;
    int i = pieza_en_z(p, z);
    return entre(x, p->xorg[i], p->xext[i]) && entre(y, p->yizq[i], p->yder[i]);
}

static const struct pilar_portico *elemento(const array_t *lista, uint32_t i)
{
    return (const struct pilar_portico *)arr_GetPuntero(lista, i);
}

static void pon(int32_t *ind, int32_t valor)
{
    if (ind != NULL) *ind = valor;
}

// Returns the lowest index from desde on whose x range holds x, so where two columns overlap the
// earlier one wins. desde equal to the count is valid and finds nothing; passing the last hit plus
// one continues the search.
BOOL pil_busca_x_desde(const array_t *lista, uint32_t desde, double x, int32_t *ind)
{
    uint32_t n = arr_GetNumElementos(lista);
    ASERTO(desde <= n);
    for (uint32_t i = desde; i < n; i++)
        if (pil_contiene_x(elemento(lista, i), x)) {
            pon(ind, (int32_t)i);
            return CIERTO;
        }
    pon(ind, -1);
    return FALSO;
}

BOOL pil_existe_x(const array_t *lista, double x, int32_t *pos) { return pil_busca_x_desde(lista, 0, x, pos); }

// n is exclusive: the search runs from n - 1 down to 0, so passing an index already found looks
// only at the columns before it.
BOOL pil_busca_x_hacia_atras(const array_t *lista, uint32_t n, double x, int32_t *ind)
{
    ASERTO(n <= arr_GetNumElementos(lista));
    if (n > arr_GetNumElementos(lista)) n = arr_GetNumElementos(lista);
    // The test comes before the decrement, which lets an unsigned index reach 0 without wrapping.
    // n = 3 visits 2, 1, 0 and n = 0 visits nothing.
    for (uint32_t i = n; i-- > 0;)
        if (pil_contiene_x(elemento(lista, i), x)) {
            pon(ind, (int32_t)i);
            return CIERTO;
        }
    pon(ind, -1);
    return FALSO;
}

BOOL pil_busca_pto3D_desde(const array_t *lista, uint32_t desde, double x, double y, double z, int32_t *ind)
{
    uint32_t n = arr_GetNumElementos(lista);
    ASERTO(desde <= n);
    for (uint32_t i = desde; i < n; i++)
        if (pil_pto3D_en_pilar(elemento(lista, i), x, y, z)) {
            pon(ind, (int32_t)i);
            return CIERTO;
        }
    pon(ind, -1);
    return FALSO;
}

BOOL pil_existe_pto3D(const array_t *lista, double x, double y, double z, int32_t *pos)
{
    return pil_busca_pto3D_desde(lista, 0, x, y, z, pos);
}

// The segment at abscissa xcara; FALSO when it cannot be interpolated.
static BOOL interpola(double xint, double yint, double zint, double xext, double yext, double zext, double xcara,
                      double *y, double *z)
{
    // Rejects a segment with no advance in x, or one running backwards, before the division; y and
    // z are then left untouched. Otherwise, from x = 1 to x = 3 with the face at 1.5, t is 0.25.
    if (xext - xint <= 1e-12) return FALSO;
    double t = (xcara - xint) / (xext - xint);
    *y = yint + t * (yext - yint);
    *z = zint + t * (zext - zint);
    return CIERTO;
}

// The first point must be inside the column, the second outside and not at a smaller x. The
// crossing is tried on the larger x face of one piece and accepted only if its y and z fall on
// that piece.
BOOL pil_salida_pilar(const struct pilar_portico *p, double xint, double yint, double zint, double xext,
                      double yext, double zext, double *xc, double *yc, double *zc)
{
    ASERTO(xint <= xext);
    ASERTO(pil_pto3D_en_pilar(p, xint, yint, zint));
    ASERTO(!pil_pto3D_en_pilar(p, xext, yext, zext));
    double y = 0, z = 0;
    // A continuing column tries the piece above first, so a crossing exactly at the change of
    // section goes to that piece if it fits there, although pieza_en_z gives that level to the
    // piece below.
    int i = p->tipo == pil_MUERE ? pil_ABAJO : pil_ARRIBA;
    BOOL ok = interpola(xint, yint, zint, xext, yext, zext, p->xext[i], &y, &z);
    BOOL dentro = ok && entre(y, p->yizq[i], p->yder[i]) &&
                  (i == pil_ABAJO ? ES_MENOR_IGUAL(z, p->z_cambio_seccion) : ES_MAYOR_IGUAL(z, p->z_cambio_seccion));
    // Example: change at z = 3.00, far faces at 1.30 above and 1.40 below, segment from x = 1.20,
    // z = 2.80 to x = 2.20, z = 2.90. At 1.30 z is 2.81, too low for the piece above; at 1.40 it
    // is 2.82, so the exit is on the piece below.
    if (!dentro && p->tipo == pil_CONTINUA) {
        i = pil_ABAJO;
        ok = interpola(xint, yint, zint, xext, yext, zext, p->xext[i], &y, &z);
        dentro = ok && entre(y, p->yizq[i], p->yder[i]) && ES_MENOR_IGUAL(z, p->z_cambio_seccion);
    }
    ASERTO_TEXTO(ok, "interpola");
    ASERTO(dentro);
    *xc = p->xext[i];
    *yc = y;
    *zc = z;
    return CIERTO;
}

/* ---------------------------------------------------------------- from a node */

int32_t pil_tipo_de_nudo(BOOL existe_abajo, BOOL existe_arriba)
{
    if (existe_abajo && existe_arriba) return pil_CONTINUA;
    if (existe_arriba) return pil_NACE;
    if (existe_abajo) return pil_MUERE;
    // A node with no column on either side is reported and then treated as continuing.
    ERROR_INTERNO();
    return pil_CONTINUA;
}

void vig_geometria_pilar_nudo(double x_ref, double y_ref, double dl_nudo, const struct datos_pilar *d,
                              int32_t *tipo, double *xorg_abajo, double *xext_abajo, double *xorg_arriba,
                              double *xext_arriba, double *yizq, double *yder)
{
    *tipo = pil_tipo_de_nudo(d->existe_abajo, d->existe_arriba);
    // The faces are built parallel to the axes by adding and subtracting widths, which holds only
    // for an unrotated column.
    ASERTO(d->angulo == 0.0);
    // Everything starts at the node's point, so a missing piece, or an early return below, leaves
    // defined faces of zero width.
    double x = x_ref + dl_nudo, y = y_ref + d->dt;
    *xorg_abajo = *xext_abajo = *xorg_arriba = *xext_arriba = x;
    *yizq = *yder = y;
    if (d->numTramos == 0 || d->tramo == NULL) {
        ASERTO(d->numTramos > 0 && d->tramo != NULL);
        return;
    }
    if (*tipo != pil_CONTINUA) {
        ASERTO(d->numTramos == 1);
        ASERTO(d->posicion == POS_CENTRO);
        ASERTO(d->tramo[0].tipoPil == pil_RECT);
        // Half the width, as a single piece is centred. With x = 5.00 and anchox 0.40, a column
        // born here gets 4.80 to 5.20 above, while its faces below stay at 5.00.
        double u = d->tramo[0].sr.anchox / 2;
        if (*tipo == pil_NACE) {
            *xorg_arriba = x - u;
            *xext_arriba = x + u;
        } else {
            *xorg_abajo = x - u;
            *xext_abajo = x + u;
        }
        *yizq = y - d->tramo[0].sr.anchoy / 2;
        *yder = y + d->tramo[0].sr.anchoy / 2;
        return;
    }
    ASERTO(d->numTramos == 2);
    // tramo[0] is the piece below and tramo[1] the piece above, so both must exist before the
    // second is read.
    if (d->numTramos < 2) return;
    ASERTO(d->tramo[0].tipoPil == pil_RECT && d->tramo[1].tipoPil == pil_RECT);
    ASERTO(SON_IGUALES(d->tramo[0].sr.anchoy, d->tramo[1].sr.anchoy));
    // Full widths here, unlike the half width used for a single piece.
    double u = d->tramo[0].sr.anchox, v = d->tramo[1].sr.anchox;
    switch (d->posicion) {
    // The node lies on the origin face, so both xorg values stay at x and the pieces grow towards
    // larger x. With x = 5.00 and widths 0.40 and 0.30, the far faces are 5.40 and 5.30, and
    // pil_referencia recovers POS_CENIZQ from them.
    case POS_CENIZQ:
        *xext_abajo = x + u;
        *xext_arriba = x + v;
        break;
    // The mirror case: the xext faces stay at x and the pieces grow towards smaller x.
    case POS_CENDER:
        *xorg_abajo = x - u;
        *xorg_arriba = x - v;
        break;
    // Any other position is reported and then handled as centred.
    default:
        ASERTO(d->posicion == POS_CENTRO);
        *xorg_abajo = x - u / 2;
        *xext_abajo = x + u / 2;
        *xorg_arriba = x - v / 2;
        *xext_arriba = x + v / 2;
        break;
    }
    *yizq = y - d->tramo[0].sr.anchoy / 2;
    *yder = y + d->tramo[0].sr.anchoy / 2;
}
