// cosmetic.cpp - the annotation record of a floor group, its entities,
// its default style and its stored form (layout and mended faults in
// cosmetic.h).
#define MODULO_FUENTE "cosmetic (COSMETIC)"

#include "cosmetic.h"

#include <cmath>
#include <cstring>

#include "arrayfich.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// The version of the record being read, for the entities' reader.
static uint16_t s_VersionLeida = Version_Actual;

/* ---------------------------------------------------------------- the default style */

void csm_asigna_datos_defecto(csm_defecto_t *datoDefecto, int tipo, int opcion, int cotaGrosor, int cotaTamanyo,
                              int cotaUnidad, uint16_t cotaDecimales, int cotaTerminacion, int lineaGrosor,
                              BOOL continuar, int textoGrosor, int textoTamanyo, const char *nombre,
                              uint16_t escala, int arcoGrosor)
{
    // detalle_nombre is tested here before it is written, so the struct has to arrive zeroed or
    // already filled. csm_crea meets this by taking the whole record from mem_calloc.
    ASERTO_PUNTERO(datoDefecto);
    ASERTO_TEXTO(datoDefecto->detalle_nombre == NULL, "datoDefecto->detalle_nombre == NULL");
    datoDefecto->tipo = tipo;
    datoDefecto->opcion = opcion;
    datoDefecto->cota_grosor = cotaGrosor;
    datoDefecto->cota_tamanyo = cotaTamanyo;
    datoDefecto->cota_unidad = cotaUnidad;
    datoDefecto->cota_decimales = cotaDecimales;
    datoDefecto->cota_terminacion = cotaTerminacion;
    datoDefecto->linea_grosor = lineaGrosor;
    datoDefecto->linea_continuar = continuar;
    datoDefecto->texto_grosor = textoGrosor;
    datoDefecto->texto_tamanyo = textoTamanyo;
    if (datoDefecto->detalle_nombre != NULL) cad_libera(datoDefecto->detalle_nombre);
    // The style keeps its own copy, so the caller may free nombre afterwards. A NULL name is
    // stored as an empty string, which keeps the rule that detalle_nombre is never NULL.
    datoDefecto->detalle_nombre = cad_duplica(nombre != NULL ? nombre : "");
    datoDefecto->detalle_escala = escala;
    datoDefecto->arco_grosor = arcoGrosor;
}

// The copy belongs to the caller: it can be edited without touching the record, handed back with
// csm_asigna_defecto and then released with csm_libera_defecto.
csm_defecto_t *csm_copia_defecto(const cosmetica_t *cosmetica)
{
    ASERTO_PUNTERO(cosmetica);
    csm_defecto_t *d = (csm_defecto_t *)mem_calloc(1, sizeof(csm_defecto_t));
    *d = cosmetica->defecto;
    // The struct assignment above copied only the pointer to the name. Without this duplicate the
    // record and the copy would share one string, and releasing both would free it twice.
    d->detalle_nombre = cad_duplica(cosmetica->defecto.detalle_nombre != NULL ? cosmetica->defecto.detalle_nombre : "");
    return d;
}

// Takes the address of the caller's pointer so that it can be set to NULL after the release. It
// frees the struct itself, so it suits a copy from csm_copia_defecto but not the defecto embedded
// in a cosmetica_t, which csm_libera handles.
void csm_libera_defecto(csm_defecto_t **defecto)
{
    ASERTO_PUNTERO(defecto);
    if (defecto == NULL) return;
    ASERTO_PUNTERO(*defecto);
    if (*defecto == NULL) return;
    if ((*defecto)->detalle_nombre != NULL) cad_libera((*defecto)->detalle_nombre);
    mem_free(*defecto);
    *defecto = NULL;
}

void csm_asigna_defecto(cosmetica_t *cosmetica, const csm_defecto_t *defecto)
{
    ASERTO_PUNTERO(cosmetica);
    ASERTO_PUNTERO(defecto);
    if (cosmetica == NULL || defecto == NULL || &cosmetica->defecto == defecto) return;
    // The old name has to be saved before the struct assignment overwrites its pointer. It is
    // freed last, once the new name has been duplicated. The source style keeps its own string and
    // still has to be released by its owner.
    char *viejo = cosmetica->defecto.detalle_nombre;
    cosmetica->defecto = *defecto;
    cosmetica->defecto.detalle_nombre = cad_duplica(defecto->detalle_nombre != NULL ? defecto->detalle_nombre : "");
    if (viejo != NULL) cad_libera(viejo);
}

void csm_tipo_y_opcion(const csm_defecto_t *defecto, int16_t *tipo, int16_t *opcion)
{
    ASERTO_PUNTERO(defecto);
    if (defecto == NULL) return;
    if (tipo != NULL) *tipo = (int16_t)defecto->tipo;
    if (opcion != NULL) *opcion = (int16_t)defecto->opcion;
}

void csm_pon_tipo_y_opcion(csm_defecto_t *defecto, int16_t tipo, int16_t opcion)
{
    ASERTO_PUNTERO(defecto);
    if (defecto == NULL) return;
    defecto->tipo = tipo;
    defecto->opcion = opcion;
}

// Writes an output the caller asked for; a NULL pointer means the value is not wanted. The cast
// narrows the style's int fields to the 16-bit types of the dialog-side parameters.
template <typename T, typename V> static void pon(T *salida, V valor)
{
    if (salida != NULL) *salida = (T)valor;
}

// Reads the style of the kind in defecto->tipo and writes just the outputs that kind has. The
// others keep what the caller put there: for a line, pluma and lineas are set while tamanyo or
// escala stay as they were. Callers should therefore initialise every variable they pass.
void csm_estilo_defecto(const csm_defecto_t *defecto, int16_t *pluma, int16_t *lineas, int16_t *tamanyo,
                        int16_t *unidades, int16_t *decimales, char **detalle, uint16_t *escala, int16_t *tipoCota)
{
    ASERTO_PUNTERO(defecto);
    if (defecto == NULL) return;
    switch (defecto->tipo) {
    case CSM_ACOTACION:
        pon(pluma, defecto->cota_grosor);
        pon(tamanyo, defecto->cota_tamanyo);
        pon(unidades, defecto->cota_unidad);
        pon(decimales, defecto->cota_decimales);
        pon(tipoCota, defecto->cota_terminacion);
        break;
    case CSM_LINEA:
        pon(pluma, defecto->linea_grosor);
        pon(lineas, defecto->linea_continuar ? 1 : 0);
        break;
    case CSM_TEXTO_PUNTO:
        pon(pluma, defecto->texto_grosor);
        pon(tamanyo, defecto->texto_tamanyo);
        break;
    case CSM_DETALLE:
        if (detalle != NULL) {
            // The output string is replaced, not just set, so *detalle must be NULL or a string
            // that cad_libera can free. The caller owns the new copy.
            if (*detalle != NULL) cad_libera(*detalle);
            *detalle = cad_duplica(defecto->detalle_nombre != NULL ? defecto->detalle_nombre : "");
        }
        pon(escala, defecto->detalle_escala);
        break;
    case CSM_ARCO: pon(pluma, defecto->arco_grosor); break;
    default: ERROR_INTERNO(); break;
    }
}

// The counterpart of csm_estilo_defecto: the kind already in defecto->tipo decides which fields
// change, and arguments that kind does not use are ignored. When the kind changes too,
// csm_pon_tipo_y_opcion has to come first, or the values land in the previous kind's fields.
void csm_pon_estilo_defecto(csm_defecto_t *defecto, int16_t pluma, int16_t lineas, int16_t tamanyo,
                            int16_t unidades, int16_t decimales, const char *detalle, uint16_t escala,
                            int16_t tipoCota)
{
    ASERTO_PUNTERO(defecto);
    if (defecto == NULL) return;
    switch (defecto->tipo) {
    case CSM_ACOTACION:
        defecto->cota_grosor = pluma;
        defecto->cota_tamanyo = tamanyo;
        defecto->cota_unidad = unidades;
        defecto->cota_decimales = (uint16_t)decimales;
        defecto->cota_terminacion = tipoCota;
        break;
    case CSM_LINEA:
        defecto->linea_grosor = pluma;
        defecto->linea_continuar = lineas ? CIERTO : FALSO;
        break;
    case CSM_TEXTO_PUNTO:
        defecto->texto_grosor = pluma;
        defecto->texto_tamanyo = tamanyo;
        break;
    case CSM_DETALLE: {
        // The new name is duplicated before the old one is freed, so detalle may point at the
        // style's own current name.
        char *viejo = defecto->detalle_nombre;
        defecto->detalle_nombre = cad_duplica(detalle != NULL ? detalle : "");
        if (viejo != NULL) cad_libera(viejo);
        defecto->detalle_escala = escala;
        break;
    }
    case CSM_ARCO: defecto->arco_grosor = pluma; break;
    default: ERROR_INTERNO(); break;
    }
}

/* ---------------------------------------------------------------- the record */

cosmetica_t *csm_crea(void)
{
    cosmetica_t *c = (cosmetica_t *)mem_calloc(1, sizeof(cosmetica_t));
    c->entidades = arr_Crear(0, elem_PUNTERO, 0);
    // In parameter order: dimension kind, operation 0, dimension thickness 2, size 2, unit 0, 2
    // decimals, end mark 0, line thickness 2, no continuation, text thickness 2 and size 2, no
    // detail name, scale 1, arc thickness 2. These are also the values csm_lee leaves in place for
    // fields an older record lacks, so changing one changes how old files read.
    csm_asigna_datos_defecto(&c->defecto, CSM_ACOTACION, 0, 2, 2, 0, 2, 0, 2, FALSO, 2, 2, "", 1, 2);
    return c;
}

void csm_libera_mem(void *puntero) { mem_free(puntero); }

// Gives csm_libera_entidad the void * signature that arr_DestruirPunteros calls for the stored
// pointers.
static void destruye_entidad(void *e) { csm_libera_entidad((csm_entidad_t *)e); }

void csm_libera(cosmetica_t *cosmetica)
{
    ASERTO_PUNTERO(cosmetica);
    if (cosmetica == NULL) return;
    // The array holds bare pointers, so each entity has to be released through the callback; only
    // that function knows what its kind owns.
    if (cosmetica->entidades != NULL) arr_DestruirPunteros(cosmetica->entidades, destruye_entidad);
    if (cosmetica->defecto.detalle_nombre != NULL) cad_libera(cosmetica->defecto.detalle_nombre);
    mem_free(cosmetica);
}

int16_t csm_tipo_actual(const cosmetica_t *cosmetica)
{
    ASERTO_PUNTERO(cosmetica);
    return cosmetica != NULL ? (int16_t)cosmetica->defecto.tipo : (int16_t)CSM_ACOTACION;
}

uint32_t csm_num_entidades(const cosmetica_t *cosmetica)
{
    ASERTO_PUNTERO(cosmetica);
    return cosmetica != NULL && cosmetica->entidades != NULL ? cosmetica->entidades->num_elems : 0;
}

csm_entidad_t *csm_entidad(const cosmetica_t *cosmetica, uint32_t i)
{
    // This one test covers a missing record as well as an index past the end, because
    // csm_num_entidades gives 0 for a NULL record and no index is below 0.
    if (i >= csm_num_entidades(cosmetica)) return NULL;
    return (csm_entidad_t *)arr_GetPuntero(cosmetica->entidades, i);
}

int16_t csm_hay_entidades_tipo(int16_t tipo, const cosmetica_t *cosmetica)
{
    const uint32_t n = csm_num_entidades(cosmetica);
    for (uint32_t i = 0; i < n; i++)
        if (csm_entidad(cosmetica, i)->tipo == tipo) return 1;
    return 0;
}

/* ---------------------------------------------------------------- entities */

csm_entidad_t *csm_crea_entidad(int tipo, void *datos)
{
    ASERTO_PUNTERO(datos);
    if (tipo < CSM_ACOTACION || tipo > CSM_ARCO) ERROR_INTERNO();
    csm_entidad_t *e = (csm_entidad_t *)mem_calloc(1, sizeof(csm_entidad_t));
    e->tipo = tipo;
    e->estado = 0;
    e->datos = datos;
    return e;
}

// Works from the inside out: first the strings or blocks the kind's record points to, then the
// record, then the entity. The kind in e->tipo decides how datos is cast, so tipo must not change
// once the entity has been made.
void csm_libera_entidad(csm_entidad_t *e)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    switch (e->tipo) {
    case CSM_ACOTACION: {
        csm_acotacion_t *a = (csm_acotacion_t *)e->datos;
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
    // Lines and arcs hold nothing but numbers, so releasing datos below is enough. A kind that
    // gains a pointer field needs its own case here.
    case CSM_LINEA:
    case CSM_ARCO: break;
    default: ERROR_INTERNO(); break;
    }
    if (e->datos != NULL) mem_free(e->datos);
    mem_free(e);
}

// Common end of the csm_anyade functions: wraps the kind's record in an entity and puts it last in
// the array. The entity is a separate block, so the pointer returned stays valid when the array
// grows, until csm_libera_entidad frees it.
static csm_entidad_t *anyade(int tipo, void *datos, cosmetica_t *c)
{
    ASERTO_PUNTERO(c);
    csm_entidad_t *e = csm_crea_entidad(tipo, datos);
    arr_AnyadirPuntero(c->entidades, e);
    return e;
}

// A zeroed record of the given type, so pointer fields such as valor and limites start as NULL
// until they are filled.
template <typename T> static T *nuevo(void) { return (T *)mem_calloc(1, sizeof(T)); }

csm_entidad_t *csm_anyade_acotacion(csm_punto_t p1, csm_punto_t p2, double desplazamiento, int grosor, int tamanyo,
                                    double *valor, int unidad, uint16_t decimales, int terminacion, cosmetica_t *c)
{
    csm_acotacion_t *a = nuevo<csm_acotacion_t>();
    a->p1 = p1;
    a->p2 = p2;
    a->desplazamiento = desplazamiento;
    a->grosor = grosor;
    a->tamanyo = tamanyo;
    // The pointer itself is kept, not the number. It must be a block that mem_free can release and
    // must not be shared with another dimension, since csm_libera_entidad frees it with this one.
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

csm_entidad_t *csm_anyade_texto_punto(csm_punto_t p1, csm_punto_t p2, int grosor, int tamanyo, char *texto,
                                      cosmetica_t *c)
{
    ASERTO_PUNTERO(texto);
    csm_texto_punto_t *t = nuevo<csm_texto_punto_t>();
    t->p1 = p1;
    t->p2 = p2;
    t->grosor = grosor;
    t->tamanyo = tamanyo;
    // The text takes over the caller's string, which cad_libera will release later; the caller
    // must not free it or go on using it as its own. NULL is replaced so that the drawing and
    // writing code finds a string.
    t->texto = texto != NULL ? texto : cad_duplica("");
    return anyade(CSM_TEXTO_PUNTO, t, c);
}

csm_entidad_t *csm_anyade_detalle(csm_punto_t p1, csm_punto_t p2, const char *nombre, uint16_t escala, cosmetica_t *c)
{
    csm_detalle_t *d = nuevo<csm_detalle_t>();
    d->p1 = p1;
    d->p2 = p2;
    // Unlike the text above, a detail copies its name, so the caller still owns the argument.
    d->nombre = cad_duplica(nombre != NULL ? nombre : "");
    d->escala = escala;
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
// A coordinate (or a dimension's offset) a plot file can hold: the plot
// file stores hundred-thousandths of a metre in 32 bits (21474 m), and a
// point keeps to half of that so that an offset as large still fits.
#define CSM_COORD_MAXIMA 10000.0
// Returns v unchanged so that it can wrap a read in one expression. Both limits are accepted:
// 10000.0 and -10000.0 pass and 10000.5 is refused.
static double en_rango(double v, FILE *f)
{
    // The test is written as a negated <= because every comparison with not-a-number is false: v >
    // CSM_COORD_MAXIMA would let it through, while this form refuses it.
    if (!(std::fabs(v) <= CSM_COORD_MAXIMA)) vio_error_lectura(f);   // not-a-number too
    return v;
}
static csm_punto_t lee_punto(FILE *f)
{
    csm_punto_t p;
    bin_lee_punto2d(&p.x, &p.y, f);
    en_rango(p.x, f);
    en_rango(p.y, f);
    return p;
}
// The three points of an arc give a circle: p1 to p3 and p3 to p2 have a
// length (their squares do not vanish) and are not parallel, as the
// drawing's centre finds them.
static bool da_circulo(const csm_arco_t *a)
{
    // The vectors run p1 to p3 and p3 to p2, since p3 is the point between the ends. With p1
    // (0,0), p2 (2,0) and p3 (1,1) they are (1,1) and (1,-1), and det comes to 0.5 + 0.5 = 1, a
    // good arc. With p3 at (1,0) both dy are 0, det is 0 and the arc is refused.
    const double dx1 = a->p3.x - a->p1.x, dy1 = a->p3.y - a->p1.y, dx2 = a->p2.x - a->p3.x, dy2 = a->p2.y - a->p3.y;
    const double l1 = std::sqrt(dx1 * dx1 + dy1 * dy1), l2 = std::sqrt(dx2 * dx2 + dy2 * dy2);
    // Lengths are tested rather than coordinates because points 1e-200 apart differ, yet their
    // squares underflow to 0 and the divisions below would fail. Not-a-number also ends here.
    if (!(l1 > 0.) || !(l2 > 0.)) return false;
    // Dividing by the lengths makes det the sine of the angle between the two vectors, so the
    // limit below is an angle and does not depend on the size of the arc. Ends 2 m apart with p3
    // only 1e-6 m off the chord give about 2e-6, which counts as straight.
    const double det = (dx2 / l2) * (dy1 / l1) - (dy2 / l2) * (dx1 / l1);
    return std::fabs(det) >= 1e-05;
}
static void graba_byte(int v, FILE *f)
{
    // Checked before the cast, which would otherwise silently keep the low 8 bits: 256 would be
    // stored as 0. The codes have narrower limits on reading, so a thickness has to be 0..4 to be
    // read back.
    ASERTO(v >= 0 && v <= 255);
    bin_graba_byte((BYTE)v, f);
}

// A stored code outside 0..maximo: the record is refused.
static int codigo(unsigned v, unsigned maximo, FILE *f)
{
    // v is unsigned, so a single comparison covers the range, and maximo itself is valid: with
    // CSM_MAX_GROSOR a 4 is accepted and a 5 refused.
    if (v > maximo) vio_error_lectura(f);
    return (int)v;
}
// This reader and the 16-bit one below differ in how many bytes they consume. The choice has to
// match the writer: graba_byte for thickness, size and end mark, bin_graba_ushort for kind,
// operation, unit and decimals.
static int lee_codigo_byte(unsigned maximo, FILE *f) { return codigo(bin_lee_byte(f), maximo, f); }
static int lee_codigo_ushort(unsigned maximo, FILE *f) { return codigo(bin_lee_ushort(f), maximo, f); }

// csm_graba uses this test both to count and to write, so the count stored always matches the
// entities that follow it. graba_entidad relies on it too, as it uses datos without checking.
static bool escribible(const csm_entidad_t *e)
{
    return e != NULL && e->tipo >= CSM_ACOTACION && e->tipo <= CSM_ARCO && e->datos != NULL;
}

static void graba_entidad(FILE *f, void *elemento)
{
    const csm_entidad_t *e = (const csm_entidad_t *)elemento;
    // The kind goes first because lee_entidad needs it to know which fields follow. The order of
    // the writes below is the file format: a change needs the same change in lee_entidad, a new
    // version number and a test of that version there.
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
    default: ERROR_INTERNO(); break;
    }
}

void csm_graba(const cosmetica_t *cosmetica, FILE *f)
{
    ASERTO_PUNTERO(cosmetica);
    bin_graba_ushort(Version_Actual, f);
    // An entity that cannot be written is an internal error and is left
    // out of the count too, so that the record stays readable.
    const uint32_t n = csm_num_entidades(cosmetica);
    // The count precedes the entities in the file, so the writable ones are counted in a pass of
    // their own before anything of the list is written.
    uint32_t buenas = 0;
    for (uint32_t i = 0; i < n; i++) {
        if (escribible(csm_entidad(cosmetica, i))) buenas++;
        else ERROR_INTERNO();
    }
    // Normally the array writes its own count and calls graba_entidad for the elements. The other
    // branch produces the same layout by hand: of 3 entities with one lacking its datos, it writes
    // a count of 2 and then those two. arr_LeerPunteros reads either result.
    if (buenas == n) arr_GrabarPunteros(cosmetica->entidades, f, graba_entidad);
    else {
        bin_graba_ulong(buenas, f);
        for (uint32_t i = 0; i < n; i++)
            if (escribible(csm_entidad(cosmetica, i))) graba_entidad(f, csm_entidad(cosmetica, i));
    }
    // The fields are not grouped by kind: linea_continuar and cota_terminacion come at the end
    // because versions 4 and 5 appended them. csm_lee reads in exactly this order.
    const csm_defecto_t *d = &cosmetica->defecto;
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
    bin_graba_bool(d->linea_continuar ? CIERTO : FALSO, f);
    graba_byte(d->cota_terminacion, f);
}

// One entity as the record's version stored it; an unknown kind stops.
static void *lee_entidad(FILE *f)
{
    // The array's reader passes its callback nothing but the file, so the version reaches this
    // function through the static that csm_lee sets beforehand. Calling it without that would
    // decode the fields by the wrong version.
    const uint16_t v = s_VersionLeida;
    const int tipo = bin_lee_ushort(f);
    switch (tipo) {
    case CSM_ACOTACION: {
        csm_acotacion_t *a = nuevo<csm_acotacion_t>();
        a->p1 = lee_punto(f);
        a->p2 = lee_punto(f);
        a->desplazamiento = en_rango(bin_lee_double(f), f);
        a->grosor = lee_codigo_byte(CSM_MAX_GROSOR, f);
        a->tamanyo = lee_codigo_byte(CSM_MAX_TAMANYO, f);
        a->valor = bin_lee_double_opcional(f);
        // A field the version lacks must not be read at all, or everything after it would shift. A
        // version 0 dimension takes 0, 2 and 0 here without consuming a byte; a version 4 one
        // reads unit and decimals and takes 0 for the end mark.
        a->unidad = v >= 1 ? lee_codigo_ushort(CSM_MAX_UNIDAD, f) : 0;
        a->decimales = (uint16_t)(v >= 1 ? lee_codigo_ushort(CSM_MAX_DECIMALES, f) : 2);
        a->terminacion = v >= 5 ? lee_codigo_byte(CSM_MAX_TERMINACION, f) : 0;
        return csm_crea_entidad(CSM_ACOTACION, a);
    }
    case CSM_LINEA: {
        csm_linea_t *l = nuevo<csm_linea_t>();
        l->p1 = lee_punto(f);
        l->p2 = lee_punto(f);
        l->grosor = lee_codigo_byte(CSM_MAX_GROSOR, f);
        return csm_crea_entidad(CSM_LINEA, l);
    }
    case CSM_TEXTO_PUNTO: {
        csm_texto_punto_t *t = nuevo<csm_texto_punto_t>();
        t->p1 = lee_punto(f);
        t->p2 = lee_punto(f);
        t->grosor = lee_codigo_byte(CSM_MAX_GROSOR, f);
        t->tamanyo = lee_codigo_byte(CSM_MAX_TAMANYO, f);
        t->texto = bin_lee_cadena(f);
        // Keeps the rule that texto is never NULL when the read gives no string.
        if (t->texto == NULL) t->texto = cad_duplica("");
        return csm_crea_entidad(CSM_TEXTO_PUNTO, t);
    }
    case CSM_DETALLE: {
        csm_detalle_t *d = nuevo<csm_detalle_t>();
        d->p1 = lee_punto(f);
        d->p2 = lee_punto(f);
        d->nombre = bin_lee_cadena(f);
        if (d->nombre == NULL) d->nombre = cad_duplica("");
        d->escala = bin_lee_ushort(f);
        d->limites = NULL;
        return csm_crea_entidad(CSM_DETALLE, d);
    }
    case CSM_ARCO: {
        csm_arco_t *a = nuevo<csm_arco_t>();
        a->p1 = lee_punto(f);
        a->p2 = lee_punto(f);
        a->p3 = lee_punto(f);
        a->grosor = lee_codigo_byte(CSM_MAX_GROSOR, f);
        // Checked once the whole arc has been read, as it needs all three points. The code relies
        // on vio_error_lectura not returning: a has been freed by then and the line after the
        // block would still use it.
        if (!da_circulo(a)) {
            mem_free(a);
            vio_error_lectura(f);
        }
        return csm_crea_entidad(CSM_ARCO, a);
    }
    default:
        // The fields of an unknown kind have no known size: the rest of the
        // record cannot be read.
        vio_error_lectura(f);
    }
}

cosmetica_t *csm_lee(FILE *f)
{
    // Stored in the static before the entities are read, since lee_entidad consults it. There is
    // one such variable, so records have to be read one at a time.
    s_VersionLeida = bin_lee_ushort(f);
    // A newer record's fields are not known.
    if (s_VersionLeida > Version_Actual) vio_error_lectura(f);
    const uint16_t v = s_VersionLeida;
    // Starting from a new record is what supplies the missing fields: the version tests below
    // simply skip what an older file lacks and leave the value csm_crea set.
    cosmetica_t *c = csm_crea();
    // Reads the entity count and the entities through lee_entidad; the array then owns the
    // pointers it returns. It must come before the style, which follows the list in the file.
    arr_LeerPunteros(c->entidades, f, lee_entidad);
    csm_defecto_t *d = &c->defecto;
    d->tipo = lee_codigo_ushort(CSM_ARCO, f);
    d->opcion = lee_codigo_ushort(CSM_MAX_OPCION, f);
    d->cota_grosor = lee_codigo_byte(CSM_MAX_GROSOR, f);
    d->cota_tamanyo = lee_codigo_byte(CSM_MAX_TAMANYO, f);
    // These two sit between the dimension size and the line thickness in the file, so the test
    // cannot be merged with the later v >= 1 block. A version 0 record holds just kind, operation,
    // dimension thickness and size, and line thickness for its style.
    if (v >= 1) {
        d->cota_unidad = lee_codigo_ushort(CSM_MAX_UNIDAD, f);
        d->cota_decimales = (uint16_t)lee_codigo_ushort(CSM_MAX_DECIMALES, f);
    }
    d->linea_grosor = lee_codigo_byte(CSM_MAX_GROSOR, f);
    if (v >= 1) {
        d->texto_grosor = lee_codigo_byte(CSM_MAX_GROSOR, f);
        d->texto_tamanyo = lee_codigo_byte(CSM_MAX_TAMANYO, f);
    }
    if (v >= 2) {
        char *s = bin_lee_cadena(f);
        // csm_crea has already given the style a name, which has to be released before the pointer
        // is replaced by the string read, now owned by the record.
        cad_libera(d->detalle_nombre);
        d->detalle_nombre = s != NULL ? s : cad_duplica("");
    }
    if (v >= 3) {
        d->detalle_escala = bin_lee_ushort(f);
        d->arco_grosor = lee_codigo_byte(CSM_MAX_GROSOR, f);
    }
    if (v >= 4) d->linea_continuar = bin_lee_bool(f);
    if (v >= 5) d->cota_terminacion = lee_codigo_byte(CSM_MAX_TERMINACION, f);
    return c;
}
