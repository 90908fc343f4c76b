// alveopla.cpp - the hollow-core type record, its text and binary forms, and
// the catalogue entries of the manufacturers.
#define MODULO_FUENTE "alveopla (LOSAS)"

#include "alveopla.h"

#include <cstring>

#include "datmater.h"
#include "veassert.h"
#include "velkbin.h"
#include "velknomb.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

// Smallest stored sizes of a table element in the binary form: a plate type
// (empty name, 27 doubles) and a negative-bending entry (3 uint16, 7 doubles).
#define TAM_MIN_TIPO_NERVIO (2 + 27 * 8)
// With both minimums a table's count can be weighed before any element is read: 62 bytes for one
// of these entries, 218 for a plate type whose name is empty.
#define TAM_MIN_FLEXION_NEGATIVA (3 * 2 + 7 * 8)

/* ---------------------------------------------------------------- the type record */

void alveopla_inicializa(alveoplaca_t *a)
{
    ASERTO_PUNTERO(a);
    if (a == NULL) return;
    // Clears without releasing, so the record must hold no name or tables yet; whatever it owned
    // would be lost here.
    memset(a, 0, sizeof *a);
    // The name is an empty string and not NULL because alveopla_copia asserts that its source has
    // one.
    a->nombre = cad_duplica("");
    a->canto_total_cm = 25;
    a->espesor_capa_compresion_cm = 5;
    a->anchos_placa_mm = 1200;
    a->anchos_minimo_placa_especial_mm = 120;
    a->peso_propio_Tm_m2 = 0.3;
    a->volumen_hormigon_m3_m2 = 0.05;
    a->entrega_minima_cm = 4;
    a->entrega_maxima_cm = 5;
    a->entrega_lateral_cm = 5;
    a->indice_hormigon_placa = DatMater.hormDefecto;
    a->indice_hormigon_juntas = DatMater.hormDefecto;
    a->indice_acero_negativos = DatMater.aceroDefecto;
    // Both tables exist but are empty, which alveopla_fichero stores as present with count 0; a
    // NULL table is stored as not existing.
    a->tipos_placas = arr_CrearPunteros();
    a->flexiones_negativas = arr_CrearPunteros();
    a->editable = CIERTO;
    a->completa = CIERTO;
    a->normaHorm = 1;
    a->independientes_nervio_forjado = FALSO;
}

alveoplaca_t *alveopla_crea(void)
{
    alveoplaca_t *a = (alveoplaca_t *)mem_calloc(1, sizeof(alveoplaca_t));
    alveopla_inicializa(a);
    return a;
}

// Adapters that give the typed releases the void pointer signature arr_DestruirPunteros calls for
// each element.
static void libera_tipo(void *p) { alveopla_libera_tipo_nervio((tipo_nervio_t *)p); }
static void libera_flexion(void *p) { alveopla_libera_flexion_negativa((flexion_negativa_t *)p); }

// Leaves both tables NULL, not empty. Code that goes on using the record must allow for that, as
// lee_tabla does by making the array when it is absent.
void alveopla_libera_tablas(alveoplaca_t *a)
{
    ASERTO_PUNTERO(a);
    if (a == NULL) return;
    if (a->tipos_placas != NULL) arr_DestruirPunteros(a->tipos_placas, libera_tipo);
    if (a->flexiones_negativas != NULL) arr_DestruirPunteros(a->flexiones_negativas, libera_flexion);
    a->tipos_placas = a->flexiones_negativas = NULL;
}

// Frees what the record owns but not the record, so it also serves one embedded in another
// structure. The pointers end NULL, which makes a second call harmless.
void alveopla_libera_datos(alveoplaca_t *a)
{
    ASERTO_PUNTERO(a);
    if (a == NULL) return;
    if (a->nombre != NULL) cad_libera(a->nombre);
    a->nombre = NULL;
    alveopla_libera_tablas(a);
}

void alveopla_libera(alveoplaca_t *a)
{
    if (a == NULL) return;
    alveopla_libera_datos(a);
    mem_free(a);
}

tipo_nervio_t *alveopla_crea_tipo_nervio(void) { return (tipo_nervio_t *)mem_calloc(1, sizeof(tipo_nervio_t)); }

// The caller owns the result, which is a zeroed record when t is NULL.
tipo_nervio_t *alveopla_copia_tipo_nervio(const tipo_nervio_t *t)
{
    ASERTO_PUNTERO(t);
    tipo_nervio_t *c = alveopla_crea_tipo_nervio();
    if (t == NULL) return c;
    *c = *t;
    // The assignment above copied the pointer only; without a duplicate both records would free
    // the same string.
    c->nombre = t->nombre != NULL ? cad_duplica(t->nombre) : NULL;
    return c;
}

void alveopla_libera_tipo_nervio(tipo_nervio_t *t)
{
    if (t == NULL) return;
    if (t->nombre != NULL) cad_libera(t->nombre);
    mem_free(t);
}

flexion_negativa_t *alveopla_crea_flexion_negativa(void)
{
    return (flexion_negativa_t *)mem_calloc(1, sizeof(flexion_negativa_t));
}

flexion_negativa_t *alveopla_copia_flexion_negativa(const flexion_negativa_t *f)
{
    ASERTO_PUNTERO(f);
    flexion_negativa_t *c = alveopla_crea_flexion_negativa();
    if (f != NULL) *c = *f;
    return c;
}

void alveopla_libera_flexion_negativa(flexion_negativa_t *f) { mem_free(f); }

static void *copia_tipo(void *p) { return alveopla_copia_tipo_nervio((const tipo_nervio_t *)p); }
static void *copia_flexion(void *p) { return alveopla_copia_flexion_negativa((const flexion_negativa_t *)p); }

// A NULL table stays NULL and an empty one gives an empty array, so the copy keeps the difference
// that alveopla_fichero writes to the file.
static array_t *copia_tabla(const array_t *t, void *(*copia)(void *))
{
    if (t == NULL) return NULL;
    array_t *c = arr_CrearPunteros();
    for (uint32_t i = 0; i < arr_GetNumElementos(t); i++) arr_AnyadirPuntero(c, copia(arr_GetPuntero(t, i)));
    return c;
}

// The destination must already be a valid record, zeroed or initialised, because its old contents
// are freed first. For the same reason copying a record onto itself returns early: its data would
// be gone before being read.
void alveopla_copia(alveoplaca_t *copia, const alveoplaca_t *a)
{
    ASERTO_TEXTO(copia != NULL, "(alveoplaca_copia) != NULL");
    ASERTO_PUNTERO(a);
    if (copia == NULL || a == NULL || copia == a) return;
    ASERTO_TEXTO(a->nombre != NULL, "(alveoplaca->nombre) != NULL");
    // Has to come before the assignment, which overwrites the only pointers to the old name and
    // tables.
    alveopla_libera_datos(copia);
    *copia = *a;
    // After the assignment the three pointers still belong to the source; each is replaced here by
    // a copy. A new owned pointer in the record needs the same treatment, and its release in
    // alveopla_libera_datos.
    copia->nombre = cad_duplica(a->nombre != NULL ? a->nombre : "");
    copia->tipos_placas = copia_tabla(a->tipos_placas, copia_tipo);
    copia->flexiones_negativas = copia_tabla(a->flexiones_negativas, copia_flexion);
}

// Looks at flexion[0] of each type only. Ultimate moment and total stiffness must be non-zero, and
// the two shears must be given together or not at all, in the same way for every type. A missing
// or empty table counts as incomplete.
BOOL alveopla_tipos_placas_completos(const alveoplaca_t *a)
{
    ASERTO_PUNTERO(a);
    if (a == NULL || a->tipos_placas == NULL || arr_GetNumElementos(a->tipos_placas) == 0) return FALSO;
    BOOL conCortantes = FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(a->tipos_placas); i++) {
        const tipo_nervio_t *t = (const tipo_nervio_t *)arr_GetPuntero(a->tipos_placas, i);
        const flexion_positiva_o_negativa_t *f = &t->flexion[0];
        if (f->momento_ultimo_mKp == 0.0 || f->rigidez_total_m2Mp == 0.0) return FALSO;
        const BOOL c0 = f->cortante_ultimo_Kp[0] != 0.0, c1 = f->cortante_ultimo_Kp[1] != 0.0;
        if (c0 != c1) return FALSO;
        // The first type sets the pattern for the rest: if type 0 has shears 900 and 1100 and type
        // 1 has 0 and 0, type 1 passes its own pair test but differs from the pattern, and the
        // result is FALSO.
        if (i == 0) conCortantes = c0;
        else if (c0 != conCortantes) return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- files of a type */

static const char *const ETIQUETAS_FLEXION[9] = {
    "Momento Ultimo (mKp / m)", "Momento Fisuracion (mKp / m)", "Rigidez Total (m2Mp / m)",
    "Rigidez Fisurada (m2Mp / m)", "Momento Servicio Segun Ambiente I (mKp / m)",
    "Momento Servicio Segun Ambiente II (mKp / m)", "Momento Servicio Segun Ambiente III (mKp / m)",
    "Cortante Ultimo  I (Kp / m)", "Cortante Ultimo  II (Kp / m)"};
// The order follows negativa: labels 0 to 2 go with the uint16 fields and 3 to 9 with the seven
// doubles, which are reached there as 3 + i.
static const char *const ETIQUETAS_NEGATIVA[10] = {
    "Indice Diametro I", "Indice Diametro II", "Separacion (mm)", "Momento Ultimo Seccion Tipo (mKp / m)",
    "Momento Ultimo Seccion Maciza (mKp / m)", "Momento Fisuracion (mKp / m)", "Rigidez Total (m2Mp / m)",
    "Rigidez Fisurada (m2Mp / m)", "Cortante Ultimo I (Kp / m)", "Cortante Ultimo II (Kp / m)"};

typedef struct es_t {   // the direction and form of a transfer
    FILE *f;
    BOOL grabar, binario;
} es_t;

// The value goes by pointer because one call serves both directions. Reading and writing thus
// share a single sequence of fields and cannot drift apart.
static void u16(const es_t *e, uint16_t *v, const char *etiqueta)
{
    fich_ushort(v, e->f, e->grabar, e->binario);
    fich_comentario(etiqueta, e->f, e->grabar, e->binario);
}

static void f64(const es_t *e, double *v, const char *etiqueta)
{
    fich_double(v, e->f, e->grabar, e->binario);
    fich_comentario(etiqueta, e->f, e->grabar, e->binario);
}

static void palabra(const es_t *e, BOOL *v, const char *cierto, const char *falso)
{
    fich_palabra_bool(e->f, v, cierto, falso, e->grabar, e->binario);
}

// A string that may be NULL: written as an empty one; read, an empty one is
// NULL when vacia_nula.
static void cadena(const es_t *e, char **c, BOOL vacia_nula)
{
    if (e->grabar) {
        // A local pointer stands in for the NULL, so writing leaves the record as it was.
        char *v = *c != NULL ? *c : (char *)"";
        fich_cadena(&v, e->f, CIERTO, e->binario);
        return;
    }
    char *leida = NULL;
    fich_cadena(&leida, e->f, FALSO, e->binario);
    // The old string is released only once the new one has been read; the record therefore always
    // owns exactly one string or none.
    if (*c != NULL) cad_libera(*c);
    // Undoes the substitution made on writing: a NULL name is stored as an empty one and comes
    // back as NULL. A name that was really empty also comes back as NULL.
    if (leida != NULL && vacia_nula && leida[0] == '\0') {
        cad_libera(leida);
        leida = NULL;
    }
    *c = leida;
}

// Count of a table: "%lu\t" on a line of its own, or a binary uint32.
static uint32_t cuenta(const es_t *e, uint32_t n)
{
    // When reading, the n passed in has no meaning and the result is the count found; when
    // writing, the result is n itself or can be ignored.
    if (e->binario) {
        bin_ulong(&n, e->f, e->grabar);
        return n;
    }
    if (e->grabar) {
        txt_graba_ulong_ln(n, e->f);
        return n;
    }
    return txt_lee_ulong_ln(e->f);
}

// Bytes left in the file from the current position.
static long restante(FILE *f)
{
    const long pos = ftell(f);
    if (pos < 0 || fseek(f, 0, SEEK_END) != 0) return -1;
    const long fin = ftell(f);
    // Puts the position back where it was, so that the caller can go on reading the elements after
    // measuring.
    fseek(f, pos, SEEK_SET);
    return fin - pos;
}

static void flexion(const es_t *e, flexion_positiva_o_negativa_t *b)
{
    fich_comentario("Flexion Positiva o Negativa", e->f, e->grabar, e->binario);
    // This order is the stored order. Nine doubles make 72 bytes in binary form, and the three
    // blocks of a plate type 216, the figure behind TAM_MIN_TIPO_NERVIO; a field added here
    // changes that minimum too.
    double *v[9] = {&b->momento_ultimo_mKp, &b->momento_fisuracion_mKp, &b->rigidez_total_m2Mp,
                    &b->rigidez_fisurada_m2Mp, &b->momento_servicio_mKp[0], &b->momento_servicio_mKp[1],
                    &b->momento_servicio_mKp[2], &b->cortante_ultimo_Kp[0], &b->cortante_ultimo_Kp[1]};
    for (int i = 0; i < 9; i++) f64(e, v[i], ETIQUETAS_FLEXION[i]);
}

static void negativa(const es_t *e, flexion_negativa_t *n)
{
    fich_comentario("Flexion Negativa", e->f, e->grabar, e->binario);
    u16(e, &n->indice_diametro[0], ETIQUETAS_NEGATIVA[0]);
    u16(e, &n->indice_diametro[1], ETIQUETAS_NEGATIVA[1]);
    u16(e, &n->separacion_mm, ETIQUETAS_NEGATIVA[2]);
    // The sequence must match ETIQUETAS_NEGATIVA from its fourth label on, and the seven doubles
    // counted in TAM_MIN_FLEXION_NEGATIVA.
    double *v[7] = {&n->momento_ultimo_tipo_mKp, &n->momento_ultimo_maciza_mKp, &n->momento_fisuracion_mKp,
                    &n->rigidez_total_m2Mp, &n->rigidez_fisurada_m2Mp, &n->cortante_ultimo_Kp[0],
                    &n->cortante_ultimo_Kp[1]};
    for (int i = 0; i < 7; i++) f64(e, v[i], ETIQUETAS_NEGATIVA[3 + i]);
}

// Never gives NULL, since the result goes straight into a %s of the warnings.
static const char *nombre_fichero(FILE *f)
{
    const char *n = vio_nombre_fichero(f, NULL);
    return n != NULL ? n : "";
}

// Reads a table whose count is checked (binary form) against what the file
// still holds; FALSO, reported, when it cannot be there.
static BOOL lee_tabla(const es_t *e, array_t **tabla, BOOL tipos)
{
    // The caller has just released the tables, so the array is normally made here. It stays in
    // *tabla even when the read is refused, and the caller must free it.
    if (*tabla == NULL) *tabla = arr_CrearPunteros();
    const uint32_t n = cuenta(e, 0);
    if (e->binario) {
        const long queda = restante(e->f);
        // The product is taken in 64 bits because a damaged count could wrap it in 32:
        // 4,000,000,000 bending entries need 248,000,000,000 bytes. Three plate types need at
        // least 654; with 653 left the table is refused, and a count of 0 always fits.
        const uint64_t minimo = (uint64_t)n * (tipos ? TAM_MIN_TIPO_NERVIO : TAM_MIN_FLEXION_NEGATIVA);
        // The negative result of restante is tested first, as the cast would turn it into a huge
        // size that lets any count through.
        if (queda < 0 || minimo > (uint64_t)queda) {
            aviso_interno("Fichero %s: %lu %s de alveoplaca no caben en el fichero", FALSO, nombre_fichero(e->f),
                          (unsigned long)n, tipos ? "tipos de placa" : "flexiones negativas");
            return FALSO;
        }
    }
    for (uint32_t i = 0; i < n; i++) {
        if (tipos) {
            tipo_nervio_t *t = alveopla_crea_tipo_nervio();
            cadena(e, &t->nombre, CIERTO);
            for (int k = 0; k < 3; k++) flexion(e, &t->flexion[k]);
            arr_AnyadirPuntero(*tabla, t);
        } else {
            flexion_negativa_t *x = alveopla_crea_flexion_negativa();
            negativa(e, x);
            arr_AnyadirPuntero(*tabla, x);
        }
    }
    return CIERTO;
}

// Mirror of lee_tabla: count first, then each element with the same fields in the same order. The
// table must not be NULL; alveopla_fichero calls it only for those that exist.
static void graba_tabla(const es_t *e, array_t *tabla, BOOL tipos)
{
    const uint32_t n = arr_GetNumElementos(tabla);
    cuenta(e, n);
    for (uint32_t i = 0; i < n; i++) {
        if (tipos) {
            tipo_nervio_t *t = (tipo_nervio_t *)arr_GetPuntero(tabla, i);
            cadena(e, &t->nombre, CIERTO);
            for (int k = 0; k < 3; k++) flexion(e, &t->flexion[k]);
        } else negativa(e, (flexion_negativa_t *)arr_GetPuntero(tabla, i));
    }
}

BOOL alveopla_fichero(alveoplaca_t *a, FILE *fichero, BOOL grabar, BOOL binario)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(fichero);
    if (a == NULL || fichero == NULL) return FALSO;
    const es_t e = {fichero, grabar, binario};
    // When writing, this value goes out unchanged and selects the layout below. When reading, the
    // number in the file replaces it, and each later version test decides whether a field is there
    // to be read.
    uint16_t version = VERSION_FICHERO_ALVEOPLACAS;
    u16(&e, &version, "Version de alveoplacas");
    // A newer layout is refused here, before any field of the record has changed. The later
    // refusals come when the name and dimensions have already been replaced, and leave both tables
    // NULL.
    if (!grabar && version > VERSION_FICHERO_ALVEOPLACAS) {
        ASERTO_TEXTO(FALSO, "s_version_alveoplacas <= VERSION_FICHERO_ALVEOPLACAS");
        aviso_interno("Fichero %s: version %u de alveoplacas desconocida", FALSO, nombre_fichero(fichero),
                      (unsigned)version);
        return FALSO;
    }
    // Passes through a uint16_t because that is the stored width, and reaches the record only on
    // reading. Files before version 4 hold no such field and get 1.
    uint16_t norma = (uint16_t)a->normaHorm;
    if (version >= 4) u16(&e, &norma, "Norma de hormig\xF3n");
    else norma = 1;
    if (!grabar) a->normaHorm = norma;
    // FALSO keeps an empty name as an empty string, unlike the names of the plate types.
    cadena(&e, &a->nombre, FALSO);
    u16(&e, &a->canto_total_cm, "Canto total (cm)");
    u16(&e, &a->espesor_capa_compresion_cm, "Espesor capa de compresion (cm)");
    u16(&e, &a->anchos_placa_mm, "Ancho placa (mm)");
    u16(&e, &a->anchos_minimo_placa_especial_mm, "Anchos minimo de la placa especial (mm)");
    f64(&e, &a->peso_propio_Tm_m2, "Peso propio (Tm / m2)");
    f64(&e, &a->volumen_hormigon_m3_m2, "Volumen de hormigon (m3 / m2)");
    u16(&e, &a->entrega_minima_cm, "Entrega minima (cm)");
    u16(&e, &a->entrega_maxima_cm, "Entrega maxima (cm)");
    u16(&e, &a->entrega_lateral_cm, "Entrega lateral (cm)");
    u16(&e, &a->indice_hormigon_placa, "Indice del Hormigon de la placa");
    u16(&e, &a->indice_hormigon_juntas, "Indice del Hormigon capa juntas");
    u16(&e, &a->indice_acero_negativos, "Indice del Acero negativos");
    // This field sits in the middle of the record, so the test also keeps the position right:
    // reading it from a version 4 file would consume what follows.
    if (version >= 5)
        palabra(&e, &a->independientes_nervio_forjado, "Independientes nervio y forjado",
                "NO independientes nervio y forjado");
    else if (!grabar) a->independientes_nervio_forjado = FALSO;
    // On writing these tell which tables exist and are stored as such. On reading they are
    // overwritten, by the file's own flags from version 3 or by CIERTO before it, when both tables
    // were always present.
    BOOL hayTipos = a->tipos_placas != NULL, hayFlexiones = a->flexiones_negativas != NULL;
    if (version >= 3) {
        palabra(&e, &hayTipos, "Existen tipos placas", "NO existen tipos placas");
        palabra(&e, &hayFlexiones, "Existen flexiones negativas", "NO existen flexiones negativas");
    } else hayTipos = hayFlexiones = CIERTO;
    BOOL bien = CIERTO;
    if (grabar) {
        if (hayTipos) graba_tabla(&e, a->tipos_placas, CIERTO);
        if (hayFlexiones) graba_tabla(&e, a->flexiones_negativas, FALSO);
    } else {
        // Reading replaces the tables: lee_tabla appends to an array it finds, so old elements
        // would otherwise stay in front of the new ones. A table the file declares absent remains
        // NULL.
        alveopla_libera_tablas(a);
        if (!hayTipos && hayFlexiones) {
            // Negative bending without plate types: the file is refused.
            ASERTO_TEXTO(FALSO, "!existen_flexiones_negativas");
            aviso_interno("Fichero %s: alveoplaca sin tipos de placas con flexiones negativas", FALSO,
                          nombre_fichero(fichero));
            return FALSO;
        }
        if (hayTipos) bien = lee_tabla(&e, &a->tipos_placas, CIERTO);
        // Skipped after a failure, because the second table starts where the first one ends and
        // that place is then unknown.
        if (bien && hayFlexiones) bien = lee_tabla(&e, &a->flexiones_negativas, FALSO);
        if (!bien) {
            // Drops the elements or the empty array that a refused table leaves behind, so no
            // half-read table reaches the caller.
            alveopla_libera_tablas(a);
            return FALSO;
        }
    }
    palabra(&e, &a->editable, "Alveoplaca Editable", "Alveoplaca NO Editable");
    // Version 1 files do not say whether the type is complete; they are taken as complete.
    if (version >= 2) palabra(&e, &a->completa, "Alveoplaca Completa", "Alveoplaca Incompleta");
    else if (!grabar) a->completa = CIERTO;
    return CIERTO;
}

// Reads just the head of the file, where version and norm come first, without building a record.
// The result is 0 for no path, no file or an unknown version, 1 for versions before 4, and
// otherwise the stored value.
uint16_t alveopla_norma_fichero(const char *ruta, BOOL binario)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL) return 0;
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) {
        aviso_interno("No existe el fichero %s", FALSO, ruta);
        return 0;
    }
    const es_t e = {f, FALSO, binario};
    uint16_t version = 0, norma = 1;
    u16(&e, &version, "");
    if (version > VERSION_FICHERO_ALVEOPLACAS) norma = 0;
    else if (version >= 4) u16(&e, &norma, "");
    lc_fclose(f);
    return norma;
}

/* ---------------------------------------------------------------- catalogue entries */

alveoplaca_fab_t *alveopla_crea_alveoplaca_fab(const char *clave, const BOOL *completa, const char *nombre)
{
    alveoplaca_fab_t *a = (alveoplaca_fab_t *)mem_calloc(1, sizeof(alveoplaca_fab_t));
    a->clave_alveoplaca = clave != NULL ? cad_duplica(clave) : NULL;
    // The flag comes by pointer so that it can be left out: NULL means complete. Both strings are
    // duplicated and the caller keeps its own.
    a->completa = completa != NULL ? *completa : CIERTO;
    a->nombre = nombre != NULL ? cad_duplica(nombre) : NULL;
    return a;
}

void alveopla_libera_alveoplaca_fab(alveoplaca_fab_t *a)
{
    if (a == NULL) return;
    if (a->clave_alveoplaca != NULL) cad_libera(a->clave_alveoplaca);
    if (a->nombre != NULL) cad_libera(a->nombre);
    mem_free(a);
}

// Common bounds check of the three accessors below. They turn its NULL into NULL or FALSO, and the
// strings they return still belong to the entry, so the caller must not free them.
static const alveoplaca_fab_t *entrada(const array_t *alveoplacas, uint32_t i)
{
    ASERTO_PUNTERO(alveoplacas);
    if (alveoplacas == NULL || i >= arr_GetNumElementos(alveoplacas)) {
        ASERTO_TEXTO(FALSO, "i < arr_GetNumElementos(alveoplacas)");
        return NULL;
    }
    return (const alveoplaca_fab_t *)arr_GetPuntero(alveoplacas, i);
}

const char *alveopla_clave(const array_t *alveoplacas, uint32_t i)
{
    const alveoplaca_fab_t *a = entrada(alveoplacas, i);
    return a != NULL ? a->clave_alveoplaca : NULL;
}

const char *alveopla_nombre(const array_t *alveoplacas, uint32_t i)
{
    const alveoplaca_fab_t *a = entrada(alveoplacas, i);
    return a != NULL ? a->nombre : NULL;
}

BOOL alveopla_completa(const array_t *alveoplacas, uint32_t i)
{
    const alveoplaca_fab_t *a = entrada(alveoplacas, i);
    return a != NULL ? a->completa : FALSO;
}

fabricante_t *alveopla_crea_fabricante(void)
{
    fabricante_t *f = (fabricante_t *)mem_calloc(1, sizeof(fabricante_t));
    f->alveoplacas = arr_CrearPunteros();
    return f;
}

// Gives the owned strings by index, 0 to 8, so that copy and release walk the same list. A new
// string needs a place here and a higher limit in both loops; left out, it would be neither copied
// nor freed.
static char **cadenas(fabricante_t *f, int i)
{
    char **c[9] = {&f->nombre, &f->linea_1, &f->linea_2, &f->linea_3, &f->linea_4,
                   &f->linea_5, &f->linea_6, &f->linea_7, &f->directorio};
    return c[i];
}

static void libera_entrada(void *p) { alveopla_libera_alveoplaca_fab((alveoplaca_fab_t *)p); }

// The destination must be a valid manufacturer, since its strings and entries are freed as they
// are replaced. The result shares nothing with the source.
void alveopla_copia_fabricante_en(const fabricante_t *fabricante, fabricante_t *copia)
{
    ASERTO_PUNTERO(fabricante);
    ASERTO_TEXTO(copia != NULL, "(fabricante_copia) != NULL");
    if (fabricante == NULL || copia == NULL || fabricante == copia) return;
    for (int i = 0; i < 9; i++) {
        char **d = cadenas(copia, i);
        // The const is cast away only because cadenas serves both sides; the source is just read.
        const char *o = *cadenas((fabricante_t *)fabricante, i);
        if (*d != NULL) cad_libera(*d);
        *d = o != NULL ? cad_duplica(o) : NULL;
    }
    if (copia->alveoplacas != NULL) arr_DestruirPunteros(copia->alveoplacas, libera_entrada);
    // The copy gets an array even when the source has none, as alveopla_crea_fabricante also
    // guarantees.
    copia->alveoplacas = arr_CrearPunteros();
    for (uint32_t i = 0; fabricante->alveoplacas != NULL && i < arr_GetNumElementos(fabricante->alveoplacas); i++) {
        const alveoplaca_fab_t *a = (const alveoplaca_fab_t *)arr_GetPuntero(fabricante->alveoplacas, i);
        arr_AnyadirPuntero(copia->alveoplacas, alveopla_crea_alveoplaca_fab(a->clave_alveoplaca, &a->completa, a->nombre));
    }
}

fabricante_t *alveopla_copia_fabricante(const fabricante_t *fabricante)
{
    ASERTO_PUNTERO(fabricante);
    fabricante_t *c = alveopla_crea_fabricante();
    if (fabricante != NULL) alveopla_copia_fabricante_en(fabricante, c);
    return c;
}

void alveopla_libera_fabricante(fabricante_t *f)
{
    if (f == NULL) return;
    for (int i = 0; i < 9; i++) {
        char **c = cadenas(f, i);
        if (*c != NULL) cad_libera(*c);
    }
    if (f->alveoplacas != NULL) arr_DestruirPunteros(f->alveoplacas, libera_entrada);
    mem_free(f);
}

/* ---------------------------------------------------------------- names */

BOOL alveopla_nombre_menor(const char *a, const char *b)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(b);
    if (a == NULL || b == NULL) return FALSO;
    // An underscore in a name would compare equal to a plus sign after the replacement below, and
    // two different names could then tie.
    ASERTO_TEXTO(cad_busca_palabra(a, "_") == NULL && cad_busca_palabra(b, "_") == NULL,
                 "cad_busca_palabra(nombre, \"_\") == NULL");
    // Works on duplicates because the comparison changes characters. In ASCII '+' sorts before the
    // digits and '_' after them: plain strcmp puts "25+5" before "250+5", while here '0' is
    // compared with '_' and "250+5" comes first. Only the first plus of each name is replaced.
    char *x = cad_duplica(a), *y = cad_duplica(b);
    char *p = strchr(x, '+');
    if (p != NULL) *p = '_';
    p = strchr(y, '+');
    if (p != NULL) *p = '_';
    // Strictly less, so equal names give FALSO in both directions, as a sort order needs.
    const BOOL menor = strcmp(x, y) < 0;
    cad_libera(x);
    cad_libera(y);
    return menor;
}

uint32_t alveopla_indice_reparto(const char *nombre, uint32_t n)
{
    // Also keeps the modulo below from dividing by zero.
    if (n == 0 || nombre == NULL) return 0;
    uint32_t suma = 0;
    // Adds at most 12 characters, so names that differ only later share an index: "AB" with n 10
    // gives 65 + 66 = 131 and index 1. The signed char fixes the result whatever the sign of plain
    // char: a byte 0xF3 counts as -13, wraps to 4294967283 in the unsigned sum and alone gives
    // index 3.
    for (int i = 0; i < 12 && nombre[i] != '\0'; i++) suma += (uint32_t)(int32_t)(signed char)nombre[i];
    return suma % n;
}
