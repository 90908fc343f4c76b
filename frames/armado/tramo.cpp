// tramo.cpp - the working span of a frame (tramo.h).
#include "tramo.h"

#include <cstring>

#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Builds the working span record from loose values, frees it and hands its data out. tr_crea_tramo
// rounds positions and section sizes first and derives the section kind from the rounded values
// through tr_tipo_seccion, so later questions about flanges and solid ends read stored fields
// instead of measuring again. The accessors take a const span and leave it as it was. A NULL span
// or an unknown kind is reported through the assertion and error macros and then answered with a
// fallback value.
#define MODULO_FUENTE "tramo.cpp (PORTICO)"

// NULL and an empty name count as blank because the loop ends at once, and so does a name of
// spaces and tabs. Another character, a line break included, makes the name a real one.
static BOOL es_blanco(const char *s)
{
    for (; s != NULL && *s != '\0'; s++)
        if (*s != ' ' && *s != '\t') return FALSO;
    return CIERTO;
}

// The constructor asserts this when a solid end is longer than zero. A new span kind needs a case
// here and in tr_armar_alas_tramo, or it falls to the default, which reports it and answers FALSO.
BOOL vig_es_tipo_tramo_macizable(int32_t tipo)
{
    switch (tipo) {
    case vig_TRAMO_2:
    case vig_CELOSIA:
    case vig_PRETENSADA: return CIERTO;
    case vig_TRAMO_0:
    case vig_CAB_COLABORANTE:
    case vig_TRAMO_3: return FALSO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

// The widths decide first: flanges no wider than PORT_TOL give a rectangle whatever their depth.
// Otherwise the offset of the flange top below the web top separates the two T shapes. With a web
// of 0.50, offset 0.35 and depth 0.15 give the inverted T, while offset 0 and depth 0.15 give the
// plain T.
int32_t tr_tipo_seccion(double ancho_ala_izq, double ancho_ala_der, double alto_ala, double enrase_arriba_ala,
                        double alto_alma)
{
    ASERTO(ancho_ala_izq >= 0);
    ASERTO(ancho_ala_der >= 0);
    ASERTO(enrase_arriba_ala >= 0);
    ASERTO(alto_ala >= 0);
    ASERTO(alto_alma > 0);
    if (ancho_ala_izq <= PORT_TOL && ancho_ala_der <= PORT_TOL) return sec_RECTANGULAR;
    if (std::fabs(enrase_arriba_ala) > PORT_TOL) {
        // The flange of an inverted T has to end flush with the bottom of the web, as 0.35 + 0.15
        // = 0.50 does. A flange halfway up the web has no section kind here.
        ASERTO(PORT_IGUALES(enrase_arriba_ala + alto_ala, alto_alma));
        return sec_T_INVERTIDA;
    }
    // A plain T needs some web below its flange.
    ASERTO(alto_ala < alto_alma - PORT_TOL);
    return sec_T;
}

struct tr_tramo_t *tr_crea_tramo(uint16_t indice, int32_t tipo, const char *nombre, double xorg, double yorg,
                                 double zorg, double xext, double yext, double zext, double ancho_alma,
                                 double alto_alma, double ancho_ala_izqda, double ancho_ala_dcha, double alto_ala,
                                 double enrase_arriba_ala, double macizado_org, double macizado_ext,
                                 uint16_t familia_pret, uint16_t tipo_pret, double desc_tacon_pret,
                                 double alto_tacon_pret, double ancho_tacon_pret, int16_t serie, double recLat,
                                 double recSup, double recInf, double longitud1, double longitud2, double flecha,
                                 double flechaSCU, const struct area *area_sup, const struct area *area_inf,
                                 const struct area *area_est, BOOL es_vuelo)
{
    // The three arrays are required: the copies further down read three areas from each without
    // another test.
    ASERTO(area_sup != NULL && area_inf != NULL && area_est != NULL);
    ASERTO(recLat >= 0 && recSup >= 0 && recInf >= 0);
    struct tr_tramo_t *t = (struct tr_tramo_t *)mem_calloc(1, sizeof *t);
    t->indice = indice;
    t->tipo = tipo;
    // The record owns this string and tr_libera_tramo frees it. NULL stands for a span without a
    // name, and tr_nombre_tramo hands that NULL on.
    t->nombre = (nombre == NULL || es_blanco(nombre)) ? NULL : cad_duplica(nombre);
    t->serie = serie;

    t->xorg = port_redondea(xorg);
    t->yorg = port_redondea(yorg);
    t->zorg = port_redondea(zorg);
    t->xext = port_redondea(xext);
    t->yext = port_redondea(yext);
    t->zext = port_redondea(zext);
    t->ancho_alma = port_redondea(ancho_alma);
    // Both side covers have to fit in the rounded web width: a web of 0.30 admits 0.15 on each
    // side.
    ASERTO(2 * recLat <= t->ancho_alma + PORT_TOL);
    t->alto_alma = port_redondea(alto_alma);
    ASERTO(recInf + recSup <= t->alto_alma + PORT_TOL);

    t->ancho_ala_izqda = port_redondea(ancho_ala_izqda);
    t->ancho_ala_dcha = port_redondea(ancho_ala_dcha);
    t->enrase_arriba_ala = port_redondea(enrase_arriba_ala);
    t->alto_ala = port_redondea(alto_ala);

    // A collaborating head keeps its widths in the flange fields, so tr_tipo_seccion could take it
    // for a T. Forcing the rectangle keeps tr_tramo_con_alas from answering CIERTO for it.
    t->seccion = tipo == vig_CAB_COLABORANTE
                     ? sec_RECTANGULAR
                     : tr_tipo_seccion(t->ancho_ala_izqda, t->ancho_ala_dcha, t->alto_ala, t->enrase_arriba_ala,
                                       t->alto_alma);

    t->macizado_org = port_redondea(macizado_org);
    t->macizado_ext = port_redondea(macizado_ext);
    ASERTO(t->macizado_org >= 0 && t->macizado_ext >= 0);
    if (t->macizado_org > 0 || t->macizado_ext > 0) {
        // The length is measured along x. On a span from 0 to 5, solid ends of 2 and 3 fill it and
        // pass, while 2 and 3.5 would overlap.
        ASERTO(t->macizado_org + t->macizado_ext <= t->xext - t->xorg + PORT_TOL);
        ASERTO(vig_es_tipo_tramo_macizable(tipo));
    }
    // Solid ends fill the room beside the web under top flanges, so they belong to the plain T
    // alone. There both covers must also fit in the flange depth, or the band of tr_rango_dz_alas
    // would turn upside down.
    switch (t->seccion) {
    case sec_RECTANGULAR:
    case sec_T_INVERTIDA: ASERTO(t->macizado_org == 0 && t->macizado_ext == 0); break;
    case sec_T: ASERTO(recInf + recSup <= t->alto_ala + PORT_TOL); break;
    default: ERROR_INTERNO(); break;
    }

    if (tipo == vig_PRETENSADA) {
        t->familia_pret = familia_pret;
        t->tipo_pret = tipo_pret;
        t->desc_tacon_pret = port_redondea(desc_tacon_pret);
        t->alto_tacon_pret = port_redondea(alto_tacon_pret);
        t->ancho_tacon_pret = port_redondea(ancho_tacon_pret);
        ASERTO(t->ancho_tacon_pret > PORT_TOL);
        ASERTO(t->desc_tacon_pret >= -PORT_TOL);
        ASERTO(t->ancho_alma >= t->ancho_tacon_pret - PORT_TOL);
        ASERTO(t->alto_alma > t->alto_tacon_pret - PORT_TOL);
        ASERTO(PORT_IGUALES(t->enrase_arriba_ala, 0));
        // Keeps the underside of the flange at or above the level desc_tacon_pret over the web
        // bottom. tr_rango_dz_macizado uses these two levels as the ends of its band.
        ASERTO(t->alto_alma >= t->desc_tacon_pret + t->alto_ala - PORT_TOL);
    } else {
        // Callers have to pass USHRT_MAX and zeros for a span that is not prestressed; USHRT_MAX
        // is also what the record keeps as its mark for no family and no type.
        ASERTO(familia_pret == USHRT_MAX && tipo_pret == USHRT_MAX);
        ASERTO(desc_tacon_pret == 0 && alto_tacon_pret == 0 && ancho_tacon_pret == 0);
        t->familia_pret = USHRT_MAX;
        t->tipo_pret = USHRT_MAX;
    }

    // The two lengths and the deflections are stored as given, without port_redondea.
    t->longitudes[0] = longitud1;
    t->longitudes[1] = longitud2;
    t->flecha = flecha;
    t->flechaSCU = flechaSCU;
    std::memcpy(t->area_sup, area_sup, sizeof t->area_sup);
    std::memcpy(t->area_inf, area_inf, sizeof t->area_inf);
    std::memcpy(t->area_est, area_est, sizeof t->area_est);
    t->es_vuelo = es_vuelo;
    return t;
}

// The name goes first, since its pointer lives in the record freed after it.
void tr_libera_tramo(struct tr_tramo_t *tramo)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    if (tramo->nombre != NULL) cad_libera(tramo->nombre);
    mem_free(tramo);
}

// --------------------------------------------------------------- accessors

#define TRAMO_O(t, v)                                                                                              \
    do {                                                                                                           \
        ASERTO_PUNTERO(t);                                                                                         \
        if ((t) == NULL) return v;                                                                                 \
    } while (0)

// TRAMO_O returns from the accessor itself, so its second argument is the answer for a NULL span.
// The void accessors leave that argument empty, which makes a bare return and leaves their outputs
// untouched.
uint16_t tr_indice_tramo(const struct tr_tramo_t *t) { TRAMO_O(t, USHRT_MAX); return t->indice; }
int32_t tr_tipo_tramo(const struct tr_tramo_t *t) { TRAMO_O(t, 0); return t->tipo; }
const char *tr_nombre_tramo(const struct tr_tramo_t *t) { TRAMO_O(t, NULL); return t->nombre; }
int16_t tr_serie_tramo(const struct tr_tramo_t *t) { TRAMO_O(t, 0); return t->serie; }
BOOL tr_es_vuelo(const struct tr_tramo_t *t) { TRAMO_O(t, FALSO); return t->es_vuelo; }
int32_t tr_seccion_tramo(const struct tr_tramo_t *t) { TRAMO_O(t, sec_RECTANGULAR); return t->seccion; }

void tr_datos_pretensado(const struct tr_tramo_t *t, uint16_t *familia, uint16_t *tipo)
{
    TRAMO_O(t, );
    ASERTO(t->tipo == vig_PRETENSADA);
    if (familia != NULL) *familia = t->familia_pret;
    if (tipo != NULL) *tipo = t->tipo_pret;
}

// Only the x extent counts: a span from (0, 0, 0) to (4, 0, 3) gives 4, not 5. tr_vector_tramo
// gives the three components.
double tr_longitud_tramo(const struct tr_tramo_t *t) { TRAMO_O(t, 0); return t->xext - t->xorg; }

void tr_vector_tramo(const struct tr_tramo_t *t, double *dx, double *dy, double *dz)
{
    TRAMO_O(t, );
    ASERTO(dx != NULL && dy != NULL && dz != NULL);
    if (dx != NULL) *dx = t->xext - t->xorg;
    if (dy != NULL) *dy = t->yext - t->yorg;
    if (dz != NULL) *dz = t->zext - t->zorg;
}

void tr_extremos_tramo(const struct tr_tramo_t *t, double *xorg, double *yorg, double *zorg, double *xext,
                       double *yext, double *zext)
{
    TRAMO_O(t, );
    if (xorg != NULL) *xorg = t->xorg;
    if (yorg != NULL) *yorg = t->yorg;
    if (zorg != NULL) *zorg = t->zorg;
    if (xext != NULL) *xext = t->xext;
    if (yext != NULL) *yext = t->yext;
    if (zext != NULL) *zext = t->zext;
}

void tr_dimensiones_tramo(const struct tr_tramo_t *t, double *ancho_alma, double *alto_alma,
                          double *ancho_ala_izqda, double *ancho_ala_dcha, double *alto_ala,
                          double *enrase_arriba_ala)
{
    TRAMO_O(t, );
    const BOOL cabeza = t->tipo == vig_CAB_COLABORANTE;   // its flange fields hold the head
    if (ancho_alma != NULL) *ancho_alma = t->ancho_alma;
    if (alto_alma != NULL) *alto_alma = t->alto_alma;
    if (ancho_ala_izqda != NULL) *ancho_ala_izqda = cabeza ? 0 : t->ancho_ala_izqda;
    if (ancho_ala_dcha != NULL) *ancho_ala_dcha = cabeza ? 0 : t->ancho_ala_dcha;
    if (alto_ala != NULL) *alto_ala = cabeza ? 0 : t->alto_ala;
    if (enrase_arriba_ala != NULL) *enrase_arriba_ala = t->enrase_arriba_ala;
}

// Reads the same fields that tr_dimensiones_tramo reports as zero for a head. On other kinds they
// hold the flanges, hence the assertion.
void tr_dimensiones_cabeza(const struct tr_tramo_t *t, double *ancho_izq, double *ancho_der, double *alto)
{
    TRAMO_O(t, );
    ASERTO(t->tipo == vig_CAB_COLABORANTE);
    if (ancho_izq != NULL) *ancho_izq = t->ancho_ala_izqda;
    if (ancho_der != NULL) *ancho_der = t->ancho_ala_dcha;
    if (alto != NULL) *alto = t->alto_ala;
}

void tr_macizados_tramo(const struct tr_tramo_t *t, double *macizado_org, double *macizado_ext)
{
    TRAMO_O(t, );
    ASERTO(macizado_org != NULL && macizado_ext != NULL);
    if (macizado_org != NULL) *macizado_org = t->macizado_org;
    if (macizado_ext != NULL) *macizado_ext = t->macizado_ext;
}

double tr_longitud1_tramo(const struct tr_tramo_t *t) { TRAMO_O(t, 0); return t->longitudes[0]; }
double tr_longitud2_tramo(const struct tr_tramo_t *t) { TRAMO_O(t, 0); return t->longitudes[1]; }

double tr_flechas_tramo(const struct tr_tramo_t *t, double *flechaSCU)
{
    TRAMO_O(t, 0);
    if (flechaSCU != NULL) *flechaSCU = t->flechaSCU;
    return t->flecha;
}

// With a bad index or group the caller's area keeps its old value, so it should be set beforehand
// if it is read afterwards.
void tr_area_tramo(const struct tr_tramo_t *t, int tipo_area, uint16_t ind_area, struct area *area)
{
    TRAMO_O(t, );
    ASERTO_PUNTERO(area);
    ASERTO(ind_area < 3);
    if (area == NULL || ind_area >= 3) return;
    switch (tipo_area) {
    case 0: *area = t->area_sup[ind_area]; break;
    case 1: *area = t->area_inf[ind_area]; break;
    case 2: *area = t->area_est[ind_area]; break;
    default: ERROR_INTERNO(); break;
    }
}

BOOL tr_tramo_con_alas(const struct tr_tramo_t *t)
{
    TRAMO_O(t, FALSO);
    switch (t->seccion) {
    case sec_RECTANGULAR:
        // The head is exempt because it is stored as a rectangle with its own widths in these
        // fields.
        if (t->tipo != vig_CAB_COLABORANTE) ASERTO(t->ancho_ala_izqda == 0 && t->ancho_ala_dcha == 0);
        return FALSO;
    case sec_T:
    case sec_T_INVERTIDA: ASERTO(t->ancho_ala_izqda > 0 || t->ancho_ala_dcha > 0); return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

BOOL tr_tramo_con_macizado(const struct tr_tramo_t *t)
{
    TRAMO_O(t, FALSO);
    return t->macizado_org > 0 || t->macizado_ext > 0;
}

// Kinds vig_TRAMO_0 and vig_TRAMO_3 depend on the section. The other known kinds answer FALSO even
// when they have flanges, as a T of kind vig_TRAMO_2 does.
BOOL tr_armar_alas_tramo(const struct tr_tramo_t *t)
{
    TRAMO_O(t, FALSO);
    switch (t->tipo) {
    case vig_TRAMO_0:
    case vig_TRAMO_3: return tr_tramo_con_alas(t);
    case vig_CAB_COLABORANTE:
    case vig_TRAMO_2:
    case vig_CELOSIA:
    case vig_PRETENSADA: return FALSO;
    default: ERROR_INTERNO(); return FALSO;
    }
}
