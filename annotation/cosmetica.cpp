// cosmetica.cpp - the annotation record of a floor group and its stored
// form (layout in cosmetica.h).
#define MODULO_FUENTE "cosmetica (COSMETICA)"

#include "cosmetica.h"

#include <cstring>

#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkrest.h"
#include "velkspy.h"
#include "velkstr.h"

// Builds, frees, writes and reads the annotation record: a growing array of entities, each with a
// kind and a separately allocated data block, plus one defaults record. Writing puts out the
// current version number, the entity count, the entities and then the defaults; reading takes them
// back in that same order. The reader keeps the file's version in this variable, which must be set
// before the first entity is read, because older versions lack some fields. Entities that are read
// join the record through the same append step as newly made ones, so one release routine serves
// both.
static uint16_t s_VersionLeida = CSM_VERSION_ACTUAL;

// Lower bound for the stored size of an entity, used to test a count against the file before
// looping on it.
#define BYTES_MIN_ENTIDAD 2   // its kind

/* ---------------------------------------------------------------- the record */

static void asigna_datos_defecto(csm_defecto_t *d)
{
    // These values also stand in for whatever an older file does not hold, so changing one changes
    // how such files load. A version 0 file has no dimension unit or decimals and keeps 0 and 2
    // from here.
    d->tipo = CSM_ACOTACION;
    d->opcion = 0;
    d->cota_grosor = 2;
    d->cota_tamanyo = 2;
    d->cota_unidad = 0;
    d->cota_decimales = 2;
    d->cota_terminacion = 0;
    d->linea_grosor = 2;
    d->linea_continuar = FALSO;
    d->texto_grosor = 2;
    d->texto_tamanyo = 2;
    // An allocated empty string, not a literal, since the name is later released with cad_libera.
    d->detalle_nombre = cad_duplica("");
    d->detalle_escala = 1;
    d->arco_grosor = 2;
}

// The zeroed block gives a NULL array and a count of 0, the state from which the first append
// grows. The caller owns the result and releases it with cosmetica_libera.
cosmetica_t *cosmetica_crea(void)
{
    cosmetica_t *c = (cosmetica_t *)mem_calloc(1, sizeof(cosmetica_t));
    c->defecto = (csm_defecto_t *)mem_calloc(1, sizeof(csm_defecto_t));
    asigna_datos_defecto(c->defecto);
    return c;
}

// Frees what the entity's data points to and then the data block itself, but not the entity, which
// is an element of the record's array. A kind that adds a pointer to its data needs its release
// here.
static void libera_entidad(csm_entidad_t *e)
{
    switch (e->tipo) {
    case CSM_ACOTACION: {
        csm_acotacion_t *a = (csm_acotacion_t *)e->datos;
        // The dimension's value is optional, so NULL is a normal state here.
        if (a != NULL && a->valor != NULL) mem_free(a->valor);
        break;
    }
    case CSM_TEXTO_PUNTO: {
        csm_texto_punto_t *t = (csm_texto_punto_t *)e->datos;
        if (t != NULL) {
            ASERTO_PUNTERO(t->texto);
            if (t->texto != NULL) cad_libera(t->texto);
        }
        break;
    }
    case CSM_DETALLE: {
        csm_detalle_t *d = (csm_detalle_t *)e->datos;
        if (d != NULL && d->nombre != NULL) cad_libera(d->nombre);
        if (d != NULL && d->limites != NULL) mem_free(d->limites);
        break;
    }
    case CSM_LINEA:
    case CSM_ARCO: break;
    default: ERROR_INTERNO(); break;
    }
    // Runs for every kind, the unknown ones included; the pointer is then cleared so that the
    // entity no longer refers to freed memory.
    if (e->datos != NULL) mem_free(e->datos);
    e->datos = NULL;
}

// Accepts NULL. The order goes from the inside out: the entities' contents before their array, the
// detail name before the defaults, and the record last.
void cosmetica_libera(cosmetica_t *rec)
{
    if (rec == NULL) return;
    for (int32_t i = 0; i < rec->numEntidades; i++) libera_entidad(&rec->entidades[i]);
    if (rec->entidades != NULL) mem_free(rec->entidades);
    if (rec->defecto != NULL) {
        if (rec->defecto->detalle_nombre != NULL) cad_libera(rec->defecto->detalle_nombre);
        mem_free(rec->defecto);
    }
    mem_free(rec);
}

/* ---------------------------------------------------------------- entities */

static csm_entidad_t *anyade(int16_t tipo, void *datos, cosmetica_t *c)
{
    ASERTO_PUNTERO(c);
    // The array grows by one element and may move, so an entity pointer returned by an earlier
    // append must not be kept across this call. The data blocks are separate allocations and stay
    // where they are.
    c->entidades = (csm_entidad_t *)mem_realloc(c->entidades, (size_t)(c->numEntidades + 1) * sizeof(csm_entidad_t));
    // The old count is the new index: with 2 entities stored, the array grows to 3 and the new one
    // goes to index 2.
    csm_entidad_t *e = &c->entidades[c->numEntidades++];
    e->tipo = tipo;
    // From here the record owns the data block.
    e->datos = datos;
    e->estado = 0;
    return e;
}

// Zeroed memory leaves the pointer members NULL, which the release code takes as nothing to free.
template <typename T> static T *nuevo(void) { return (T *)mem_calloc(1, sizeof(T)); }

// Takes over valor without copying it: the record later frees it with mem_free, so it must be a
// heap block the caller no longer frees, or NULL for none.
csm_entidad_t *csm_anyade_acotacion(csm_punto_t p1, csm_punto_t p2, double desplazamiento, int grosor, int tamanyo,
                                    double *valor, int unidad, uint16_t decimales, int terminacion, cosmetica_t *c)
{
    csm_acotacion_t *a = nuevo<csm_acotacion_t>();
    a->p1 = p1;
    a->p2 = p2;
    a->desplazamiento = desplazamiento;
    a->grosor = grosor;
    a->tamanyo = tamanyo;
    a->valor = valor;
    a->unidad = unidad;
    a->decimales = decimales;
    a->terminacion = terminacion;
    return anyade(CSM_ACOTACION, a, c);
}

csm_entidad_t *csm_anyade_linea(csm_punto_t p1, csm_punto_t p2, int grosor, cosmetica_t *c)
{
    csm_linea_t *l = nuevo<csm_linea_t>();
    l->p1 = p1;
    l->p2 = p2;
    l->grosor = grosor;
    return anyade(CSM_LINEA, l, c);
}

// Takes over texto, which is released with cad_libera; the caller must not free it or pass a
// literal.
csm_entidad_t *csm_anyade_texto_punto(csm_punto_t p1, csm_punto_t p2, int grosor, int tamanyo, char *texto,
                                      cosmetica_t *c)
{
    ASERTO_PUNTERO(texto);
    csm_texto_punto_t *t = nuevo<csm_texto_punto_t>();
    t->p1 = p1;
    t->p2 = p2;
    t->grosor = grosor;
    t->tamanyo = tamanyo;
    // A NULL text becomes an allocated empty string, so the entity always holds a text to release.
    t->texto = texto != NULL ? texto : cad_duplica("");
    return anyade(CSM_TEXTO_PUNTO, t, c);
}

// Unlike the text of a text entity, the name is copied, so the caller keeps its own string.
csm_entidad_t *csm_anyade_detalle(csm_punto_t p1, csm_punto_t p2, const char *nombre, uint16_t escala, cosmetica_t *c)
{
    csm_detalle_t *d = nuevo<csm_detalle_t>();
    d->p1 = p1;
    d->p2 = p2;
    d->nombre = cad_duplica(nombre != NULL ? nombre : "");
    d->escala = escala;
    // The extents are not known yet; they are not written to the file either, so a detail read
    // back also starts with NULL here.
    d->limites = NULL;
    return anyade(CSM_DETALLE, d, c);
}

csm_entidad_t *csm_anyade_arco(csm_punto_t p1, csm_punto_t p2, csm_punto_t p3, int grosor, cosmetica_t *c)
{
    csm_arco_t *a = nuevo<csm_arco_t>();
    a->p1 = p1;
    a->p2 = p2;
    a->p3 = p3;
    a->grosor = grosor;
    return anyade(CSM_ARCO, a, c);
}

/* ---------------------------------------------------------------- stored form */

static void graba_punto(csm_punto_t p, FILE *f) { bin_graba_punto2d(p.x, p.y, f); }
static csm_punto_t lee_punto(FILE *f)
{
    csm_punto_t p;
    bin_lee_punto2d(&p.x, &p.y, f);
    return p;
}
// The cast keeps only the low eight bits, so 300 would be stored as 44; hence the range assertion
// before it.
static void graba_byte(int v, FILE *f)
{
    ASERTO(v >= 0 && v <= 255);
    bin_graba_byte((BYTE)v, f);
}

static void graba_entidad(const csm_entidad_t *e, FILE *f)
{
    // Must accept exactly the entities that cosmetica_graba counts. An entity skipped here but
    // counted there would make the reader take the start of the defaults for another entity.
    if (e->tipo < CSM_ACOTACION || e->tipo > CSM_ARCO || e->datos == NULL) {
        ERROR_INTERNO();
        return;
    }
    // The kind goes first because the reader needs it to know which fields follow. The order and
    // width of each field below must match lee_entidad.
    bin_graba_ushort((uint16_t)e->tipo, f);
    switch (e->tipo) {
    case CSM_ACOTACION: {
        const csm_acotacion_t *a = (const csm_acotacion_t *)e->datos;
        graba_punto(a->p1, f);
        graba_punto(a->p2, f);
        bin_graba_double(a->desplazamiento, f);
        graba_byte(a->grosor, f);
        graba_byte(a->tamanyo, f);
        bin_graba_double_opcional(a->valor, f);
        bin_graba_ushort((uint16_t)a->unidad, f);
        bin_graba_ushort(a->decimales, f);
        graba_byte(a->terminacion, f);
        break;
    }
    case CSM_LINEA: {
        const csm_linea_t *l = (const csm_linea_t *)e->datos;
        graba_punto(l->p1, f);
        graba_punto(l->p2, f);
        graba_byte(l->grosor, f);
        break;
    }
    case CSM_TEXTO_PUNTO: {
        const csm_texto_punto_t *t = (const csm_texto_punto_t *)e->datos;
        graba_punto(t->p1, f);
        graba_punto(t->p2, f);
        graba_byte(t->grosor, f);
        graba_byte(t->tamanyo, f);
        bin_graba_cadena(t->texto != NULL ? t->texto : "", f);
        break;
    }
    case CSM_DETALLE: {
        const csm_detalle_t *d = (const csm_detalle_t *)e->datos;
        graba_punto(d->p1, f);
        graba_punto(d->p2, f);
        bin_graba_cadena(d->nombre != NULL ? d->nombre : "", f);
        bin_graba_ushort(d->escala, f);
        break;
    }
    case CSM_ARCO: {
        const csm_arco_t *a = (const csm_arco_t *)e->datos;
        graba_punto(a->p1, f);
        graba_punto(a->p2, f);
        graba_punto(a->p3, f);
        graba_byte(a->grosor, f);
        break;
    }
    }
}

// Always writes the current layout, whatever version the record was read from. It needs a defaults
// record, which it reads without a NULL test.
void cosmetica_graba(const cosmetica_t *rec, FILE *f)
{
    ASERTO_PUNTERO(rec);
    bin_graba_ushort(CSM_VERSION_ACTUAL, f);
    // Entities whose kind cannot be written are left out of the count too.
    uint32_t n = 0;
    for (int32_t i = 0; i < rec->numEntidades; i++)
        if (rec->entidades[i].tipo >= CSM_ACOTACION && rec->entidades[i].tipo <= CSM_ARCO && rec->entidades[i].datos != NULL) n++;
    // The count precedes the entities, so it has to be worked out in a pass of its own.
    bin_graba_ulong(n, f);
    for (int32_t i = 0; i < rec->numEntidades; i++) graba_entidad(&rec->entidades[i], f);
    const csm_defecto_t *d = rec->defecto;
    bin_graba_ushort((uint16_t)d->tipo, f);
    bin_graba_ushort((uint16_t)d->opcion, f);
    graba_byte(d->cota_grosor, f);
    graba_byte(d->cota_tamanyo, f);
    bin_graba_ushort((uint16_t)d->cota_unidad, f);
    bin_graba_ushort(d->cota_decimales, f);
    graba_byte(d->linea_grosor, f);
    graba_byte(d->texto_grosor, f);
    graba_byte(d->texto_tamanyo, f);
    bin_graba_cadena(d->detalle_nombre != NULL ? d->detalle_nombre : "", f);
    bin_graba_ushort(d->detalle_escala, f);
    graba_byte(d->arco_grosor, f);
    // This flag and the dimension's termination come after the arc width, away from the other line
    // and dimension fields; the reader expects them at the end, from versions 4 and 5.
    bin_graba_bool(d->linea_continuar ? CIERTO : FALSO, f);
    graba_byte(d->cota_terminacion, f);
}

// Reads one entity and appends it to the record. Its data block is appended before any string or
// optional value is read, so cosmetica_libera can reach it from then on.
static void lee_entidad(cosmetica_t *c, FILE *f)
{
    ASERTO(s_VersionLeida <= CSM_VERSION_ACTUAL);
    const uint16_t v = s_VersionLeida;
    const int tipo = bin_lee_ushort(f);
    switch (tipo) {
    case CSM_ACOTACION: {
        csm_acotacion_t *a = nuevo<csm_acotacion_t>();
        a->p1 = lee_punto(f);
        a->p2 = lee_punto(f);
        a->desplazamiento = bin_lee_double(f);
        a->grosor = bin_lee_byte(f);
        a->tamanyo = bin_lee_byte(f);
        anyade(CSM_ACOTACION, a, c);   // owned by the record before anything else is read
        a->valor = bin_lee_double_opcional(f);
        // Version 0 files hold neither unit nor decimals, and the values used instead match those
        // of a new defaults record. Reading them anyway would consume bytes of the next item.
        a->unidad = v >= 1 ? bin_lee_ushort(f) : 0;
        a->decimales = v >= 1 ? bin_lee_ushort(f) : 2;
        a->terminacion = v >= 5 ? bin_lee_byte(f) : 0;
        break;
    }
    case CSM_LINEA: {
        csm_linea_t *l = nuevo<csm_linea_t>();
        l->p1 = lee_punto(f);
        l->p2 = lee_punto(f);
        l->grosor = bin_lee_byte(f);
        anyade(CSM_LINEA, l, c);
        break;
    }
    case CSM_TEXTO_PUNTO: {
        csm_texto_punto_t *t = nuevo<csm_texto_punto_t>();
        t->p1 = lee_punto(f);
        t->p2 = lee_punto(f);
        t->grosor = bin_lee_byte(f);
        t->tamanyo = bin_lee_byte(f);
        // A placeholder, so that the appended entity already has a valid text while the real one
        // is being read; the release code asserts that the text is not NULL.
        t->texto = cad_duplica("");
        anyade(CSM_TEXTO_PUNTO, t, c);
        char *s = bin_lee_cadena(f);
        cad_libera(t->texto);
        t->texto = s;
        break;
    }
    case CSM_DETALLE: {
        csm_detalle_t *d = nuevo<csm_detalle_t>();
        d->p1 = lee_punto(f);
        d->p2 = lee_punto(f);
        d->nombre = cad_duplica("");
        anyade(CSM_DETALLE, d, c);
        char *s = bin_lee_cadena(f);
        cad_libera(d->nombre);
        d->nombre = s;
        d->escala = bin_lee_ushort(f);
        d->limites = NULL;
        break;
    }
    case CSM_ARCO: {
        csm_arco_t *a = nuevo<csm_arco_t>();
        a->p1 = lee_punto(f);
        a->p2 = lee_punto(f);
        a->p3 = lee_punto(f);
        a->grosor = bin_lee_byte(f);
        anyade(CSM_ARCO, a, c);
        break;
    }
    default:
        // The fields of an unknown kind have no known size: the rest of the
        // record cannot be read.
        ERROR_INTERNO();
        vio_error_lectura(f);
    }
}

cosmetica_t *cosmetica_lee(FILE *f, struct planta_uni_t *)
{
    // Starting from a full set of defaults lets the version tests below simply skip the fields
    // that the file lacks.
    cosmetica_t *c = cosmetica_crea();
    s_VersionLeida = bin_lee_ushort(f);
    const uint16_t v = s_VersionLeida;
    const uint32_t n = bin_lee_ulong(f);
    // The product is taken in 64 bits: a count of 2147483648 times 2 would wrap to 0 in 32 bits
    // and ask for nothing.
    rest_exige(f, (uint64_t)n * BYTES_MIN_ENTIDAD);
    for (uint32_t i = 0; i < n; i++) lee_entidad(c, f);
    csm_defecto_t *d = c->defecto;
    d->tipo = bin_lee_ushort(f);
    d->opcion = bin_lee_ushort(f);
    d->cota_grosor = bin_lee_byte(f);
    d->cota_tamanyo = bin_lee_byte(f);
    // A version 0 file goes straight from the dimension's text size to the line width, so these
    // two reads must be skipped, not merely ignored.
    if (v >= 1) {
        d->cota_unidad = bin_lee_ushort(f);
        d->cota_decimales = bin_lee_ushort(f);
    }
    d->linea_grosor = bin_lee_byte(f);
    if (v >= 1) {
        d->texto_grosor = bin_lee_byte(f);
        d->texto_tamanyo = bin_lee_byte(f);
    }
    if (v >= 2) {
        // The new name is read before the old one is freed, so the defaults hold a valid string
        // throughout.
        char *s = bin_lee_cadena(f);
        cad_libera(d->detalle_nombre);
        d->detalle_nombre = s;
    }
    if (v >= 3) {
        d->detalle_escala = bin_lee_ushort(f);
        d->arco_grosor = bin_lee_byte(f);
    }
    if (v >= 4) d->linea_continuar = bin_lee_bool(f);
    if (v >= 5) d->cota_terminacion = bin_lee_byte(f);
    return c;
}
