// alvplapa.cpp - the hollow-core data of a slab panel (layout: alvplapa.h).
//
// Departures from the plain reading of the record's design, one line each:
//   - a read version above 11 was an assertion read on; here the block is
//     refused (reported naming the file), as is a version 0;
//   - the counts, the piece's outline index, an outline's point count and a
//     group's bar run and reference bar are checked on reading against what
//     the file holds and what was read; a broken one refuses the block, never
//     a misread or an overrun;
//   - writing with no pieces or outlines (NULL arrays) was an assertion; the
//     arrays are written empty, which reads back as NULL;
//   - a type key that is not a valid 8.3 base name is never made into a path:
//     the type stays at its defaults (the key comes from a stored file);
//   - naming an unassigned piece, or one whose plate index is past the plate
//     types, gives "???" instead of reading past the table.
#define MODULO_FUENTE "alvplapa (LOSAS)"

#include "alvplapa.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "alvfab.h"
#include "obra.h"
#include "obrapath.h"
#include "panyo.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"

#define TEXTO_MACIZADO 1813   // floor catalog: the special piece, the solid end

/* ---------------------------------------------------------------- helpers */

static uint32_t cuenta(const array_t *a) { return a != NULL ? arr_GetNumElementos(a) : 0; }

// An index past the end, or an array that is still NULL, gives NULL. The public accessors by index
// rely on this instead of checking the range themselves.
static void *elemento_de(const array_t *a, uint32_t i) { return i < cuenta(a) ? arr_GetPuntero(a, i) : NULL; }

// The pointer arrays of the record are created on the first addition, so a NULL array means
// "nothing yet" and has to be accepted wherever they are walked.
static void anyade(array_t **a, void *p)
{
    if (*a == NULL) *a = arr_CrearPunteros();
    arr_AnyadirPuntero(*a, p);
}

// An outline owns its point block, so a plain mem_free of the record would leak the points.
// libera_array therefore gets this for outlines and libera_mem for the flat records.
static void libera_borde(borde_alveoplaca_t *b)
{
    if (b == NULL) return;
    mem_free(b->bordes);
    mem_free(b);
}

// Destroys the elements with the given function and then the array. Setting the caller's pointer
// to NULL lets a second call do nothing and lets anyade start a new array later.
static void libera_array(array_t **a, void (*libera)(void *))
{
    if (*a == NULL) return;
    arr_DestruirPunteros(*a, libera);
    *a = NULL;
}

static void libera_mem(void *p) { mem_free(p); }
// Adapter with the exact signature that libera_array calls through. Passing libera_borde itself
// through a cast would call a function by the wrong pointer type.
static void libera_borde_v(void *p) { libera_borde((borde_alveoplaca_t *)p); }

// The defaults of a new or emptied panel. alvplapa_copia does not use them: there the two
// free-side flags come from the source record.
static void pon_flags(alv_panyo_t *alv)
{
    alv->comprobar_panyo = alv->lateral_libre_inicio = alv->lateral_libre_fin = CIERTO;
}

// Used by alvplapa_crea and before a stored block is read, so a block too old to carry minimum
// moments ends up with this same setting.
static void inicia_momentos(momentos_minimos_t *m)
{
    mominpa_inicializa(m);
    m->comprobacion = MMIN_COMPROBAR_CON_OBRA;
}

// A key that names a file of the job's or the library's folder: a base name
// of 8.3 and nothing that walks out of the folder.
static BOOL clave_valida(const char *clave)
{
    // The length is tested before the copy below, so snprintf cannot cut the key and have a
    // shortened name pass as valid.
    if (clave == NULL || clave[0] == '\0' || strlen(clave) > ALVEOPLA_MAX_CLAVE) return FALSO;
    char copia[ALVEOPLA_MAX_CLAVE + 1];
    snprintf(copia, sizeof copia, "%s", clave);
    // Separators and the colon would lead to another folder or drive. The dot is refused as well
    // because the extension is added by the code: "AB" becomes "AB.alv", while "AB.C" is rejected.
    return vdir_nombre_base_valido(copia) && strpbrk(clave, "\\/:.") == NULL;
}

/* ---------------------------------------------------------------- the record */

alv_panyo_t *alvplapa_crea(const char *nombre_alveoplaca, const char *carpeta, uint16_t normaHorm)
{
    // The zeroed record leaves the four arrays NULL, which the rest of the module reads as empty.
    alv_panyo_t *alv = (alv_panyo_t *)mem_calloc(1, sizeof(alv_panyo_t));
    // The key is kept even when clave_valida refuses it below. Later loads test it again, so each
    // place that turns it into a path has its own check.
    alv->nombre_alveoplaca = nombre_alveoplaca != NULL ? cad_duplica(nombre_alveoplaca) : NULL;
    alveopla_inicializa(&alv->datos_alv);
    // Without a key or a folder nothing is read and the type stays as alveopla_inicializa left it.
    if (nombre_alveoplaca != NULL && carpeta != NULL) {
        if (clave_valida(nombre_alveoplaca))
            alveopla_lee(&alv->datos_alv, nombre_alveoplaca, NULL, carpeta, normaHorm);
        else aviso_interno("Nombre de alveoplaca no v\xA0lido: %s", FALSO, nombre_alveoplaca);
    }
    alveopla_libera_tablas(&alv->datos_alv);   // loaded again on demand
    pon_flags(alv);
    inicia_momentos(&alv->momentos_minimos);
    alv->ambiente = 0;
    return alv;
}

// A flat copy is enough because a piece refers to its outline by index. The index stays right in
// the new record as copia_array keeps the order of the outlines.
static void *copia_elemento(const void *p)
{
    elemento_alveoplaca_t *c = (elemento_alveoplaca_t *)mem_calloc(1, sizeof(elemento_alveoplaca_t));
    *c = *(const elemento_alveoplaca_t *)p;
    return c;
}

// Deep copy: both records free their own points. num_bordes counts segments and each has two
// points, so 3 segments copy 6 points.
static void *copia_borde(const void *p)
{
    const borde_alveoplaca_t *b = (const borde_alveoplaca_t *)p;
    borde_alveoplaca_t *c = (borde_alveoplaca_t *)mem_calloc(1, sizeof(borde_alveoplaca_t));
    c->num_bordes = b->num_bordes;
    // The extra point keeps the size above zero even for an outline with no segments.
    c->bordes = (punto_t *)mem_calloc(2 * (size_t)b->num_bordes + 1, sizeof(punto_t));
    if (b->bordes != NULL) memcpy(c->bordes, b->bordes, 2 * (size_t)b->num_bordes * sizeof(punto_t));
    return c;
}

static void *copia_barra(const void *p)
{
    const barra_alveoplaca_t *b = (const barra_alveoplaca_t *)p;
    // Bars are expected to be copied without calculated forces attached. The copy's pointer is
    // cleared below in any case, so two bars never share one block.
    ASERTO_TEXTO(b->posEsfuerzos == NULL, "barra_alveoplaca->posEsfuerzos == NULL");
    barra_alveoplaca_t *c = (barra_alveoplaca_t *)mem_calloc(1, sizeof(barra_alveoplaca_t));
    *c = *b;
    c->posEsfuerzos = NULL;
    return c;
}

// NULL stays NULL and an empty array stays an empty array, a difference the stored form keeps for
// bars and groups. The order must be kept because pieces index outlines and groups index bars.
static array_t *copia_array(const array_t *a, void *(*copia)(const void *))
{
    if (a == NULL) return NULL;
    array_t *c = arr_CrearPunteros();
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) arr_AnyadirPuntero(c, copia(arr_GetPuntero(a, i)));
    return c;
}

// Builds an independent record: name, type, pieces, outlines, bars and minimum moments are
// duplicated. What cannot be carried over is the groups' links, which are set for the new owner.
alv_panyo_t *alvplapa_copia(const alv_panyo_t *alv)
{
    ASERTO_TEXTO(alv != NULL, "(alv_panyo) != NULL");
    if (alv == NULL) return NULL;
    alv_panyo_t *c = (alv_panyo_t *)mem_calloc(1, sizeof(alv_panyo_t));
    c->nombre_alveoplaca = alv->nombre_alveoplaca != NULL ? cad_duplica(alv->nombre_alveoplaca) : NULL;
    alveopla_inicializa(&c->datos_alv);
    alveopla_copia(&c->datos_alv, &alv->datos_alv);
    c->elementos_alveoplaca = copia_array(alv->elementos_alveoplaca, copia_elemento);
    c->bordes_alveoplaca = copia_array(alv->bordes_alveoplaca, copia_borde);
    c->barras_alveoplaca = copia_array(alv->barras_alveoplaca, copia_barra);
    // Groups do not go through copia_array because each copy needs the address of the new record,
    // which the copying callback does not receive.
    if (alv->grupos_barras_alveoplaca != NULL) {
        c->grupos_barras_alveoplaca = arr_CrearPunteros();
        for (uint32_t i = 0; i < arr_GetNumElementos(alv->grupos_barras_alveoplaca); i++) {
            grupo_barras_alveoplaca_t *g = (grupo_barras_alveoplaca_t *)mem_calloc(1, sizeof *g);
            *g = *(const grupo_barras_alveoplaca_t *)arr_GetPuntero(alv->grupos_barras_alveoplaca, i);
            // The flat copy above brought the source's address. Left so, the group would point
            // into a record that may be freed before this one.
            g->alveoplaca_panyo = c;
            g->alineacion = NULL;   // the floor copy links it again
            arr_AnyadirPuntero(c->grupos_barras_alveoplaca, g);
        }
    }
    // A copy is marked to be checked whatever the source says, unlike the two free-side flags,
    // which follow it.
    c->comprobar_panyo = CIERTO;
    c->lateral_libre_inicio = alv->lateral_libre_inicio;
    c->lateral_libre_fin = alv->lateral_libre_fin;
    mominpa_inicializa(&c->momentos_minimos);
    mominpa_copia(&c->momentos_minimos, &alv->momentos_minimos);
    c->ambiente = alv->ambiente;
    return c;
}

// Drops pieces and outlines together, since indice_borde of a piece means nothing without the
// outline array. The type, the key, the bars and the minimum moments stay.
void alvplapa_vacia_elementos(alv_panyo_t *alv)
{
    ASERTO_TEXTO(alv != NULL, "(alv_panyo) != NULL");
    if (alv == NULL) return;
    libera_array(&alv->elementos_alveoplaca, libera_mem);
    libera_array(&alv->bordes_alveoplaca, libera_borde_v);
    pon_flags(alv);
    alv->ambiente = 0;
}

// Bars and groups go together because a group is only a range of bar indices. Both are flat
// records here, and the links a group holds are not owned, so mem_free suffices.
void alvplapa_libera_barras(alv_panyo_t *alv)
{
    ASERTO_TEXTO(alv != NULL, "(alv_panyo) != NULL");
    if (alv == NULL) return;
    libera_array(&alv->barras_alveoplaca, libera_mem);
    libera_array(&alv->grupos_barras_alveoplaca, libera_mem);
}

// Accepts NULL. Everything the record owns is released before the record itself, and pointers got
// earlier from the accessors are dead afterwards.
void alvplapa_libera(alv_panyo_t *alv)
{
    if (alv == NULL) return;
    alvplapa_vacia_elementos(alv);
    alvplapa_libera_barras(alv);
    alveopla_libera_datos(&alv->datos_alv);
    if (alv->nombre_alveoplaca != NULL) cad_libera(alv->nombre_alveoplaca);
    mominpa_libera(&alv->momentos_minimos);
    mem_free(alv);
}

/* ---------------------------------------------------------------- the type */

alveoplaca_t *alvplapa_datos_alv(alv_panyo_t *alv)
{
    // The result points inside the record: it is not to be freed, and it lives no longer than the
    // record.
    ASERTO_TEXTO(alv != NULL, "(alv_panyo) != NULL");
    return alv != NULL ? &alv->datos_alv : NULL;
}

// Loads the type's tables on demand from the job's folder. A non-NULL tipos_placas is the sign
// that they are already in memory, which makes repeated calls cheap.
void alvplapa_carga_datos(alv_panyo_t *alv, const obra_t *obra)
{
    ASERTO_TEXTO(alv != NULL, "(alv_panyo) != NULL");
    if (alv == NULL || alv->datos_alv.tipos_placas != NULL) return;
    ASERTO_TEXTO(alv->datos_alv.flexiones_negativas == NULL, "datos_alv->flexiones_negativas == NULL");
    // The whole type is released and reset before the read, so nothing of the old data mixes with
    // the new. The early returns below therefore leave the type at its defaults.
    alveopla_libera_datos(&alv->datos_alv);
    alveopla_inicializa(&alv->datos_alv);
    if (obra == NULL || obra->nombre == NULL || !clave_valida(alv->nombre_alveoplaca)) {
        // Only a key that is present but malformed is reported. A record without a key simply has
        // no type to load.
        if (alv->nombre_alveoplaca != NULL && !clave_valida(alv->nombre_alveoplaca))
            aviso_interno("Nombre de alveoplaca no v\xA0lido: %s", FALSO, alv->nombre_alveoplaca);
        return;
    }
    // The full path is built only to learn the folder, since alveopla_lee takes the key and the
    // folder separately.
    char *fichero = cad_formato("%s.alv", alv->nombre_alveoplaca);
    char *ruta = opath_fichero_dat(obra->nombre, fichero);
    cad_libera(fichero);
    if (ruta == NULL) return;
    // Either separator may end the folder part, and the later one wins. In "D:\obra/K.alv" the
    // slash at position 7 beats the backslash at 2, leaving "D:\obra".
    char *corte = strrchr(ruta, '\\');
    char *corte2 = strrchr(ruta, '/');
    if (corte2 != NULL && (corte == NULL || corte2 > corte)) corte = corte2;
    if (corte != NULL) *corte = '\0';
    // A path with no separator means the current folder, hence the ".".
    alveopla_lee(&alv->datos_alv, alv->nombre_alveoplaca, NULL, corte != NULL ? ruta : ".", (uint16_t)obra->normaHorm);
    cad_libera(ruta);
}

// This and the next getters read datos_alv as it stands and do not load the type. A NULL record
// gives 0.
uint16_t alvplapa_canto_total_cm(const alv_panyo_t *alv) { return alv != NULL ? alv->datos_alv.canto_total_cm : 0; }
uint16_t alvplapa_capa_compresion_cm(const alv_panyo_t *alv)
{
    return alv != NULL ? alv->datos_alv.espesor_capa_compresion_cm : 0;
}
uint16_t alvplapa_ancho_placa_mm(const alv_panyo_t *alv) { return alv != NULL ? alv->datos_alv.anchos_placa_mm : 0; }
double alvplapa_volumen_hormigon(const alv_panyo_t *alv) { return alv != NULL ? alv->datos_alv.volumen_hormigon_m3_m2 : 0.; }
momentos_minimos_t *alvplapa_momentos_minimos(alv_panyo_t *alv) { return alv != NULL ? &alv->momentos_minimos : NULL; }
BOOL alvplapa_comprobar_panyo(const alv_panyo_t *alv) { return alv != NULL && alv->comprobar_panyo; }

/* ---------------------------------------------------------------- pieces, outlines, bars */

uint32_t alvplapa_num_elementos(const alv_panyo_t *alv) { return alv != NULL ? cuenta(alv->elementos_alveoplaca) : 0; }
// Indices are 0-based. The result still belongs to the record and is NULL for a NULL record or an
// index past the end.
elemento_alveoplaca_t *alvplapa_elemento(const alv_panyo_t *alv, uint32_t i)
{
    return alv != NULL ? (elemento_alveoplaca_t *)elemento_de(alv->elementos_alveoplaca, i) : NULL;
}
borde_alveoplaca_t *alvplapa_borde(const alv_panyo_t *alv, uint32_t i)
{
    return alv != NULL ? (borde_alveoplaca_t *)elemento_de(alv->bordes_alveoplaca, i) : NULL;
}
uint32_t alvplapa_num_barras(const alv_panyo_t *alv) { return alv != NULL ? cuenta(alv->barras_alveoplaca) : 0; }
barra_alveoplaca_t *alvplapa_barra(const alv_panyo_t *alv, uint32_t i)
{
    return alv != NULL ? (barra_alveoplaca_t *)elemento_de(alv->barras_alveoplaca, i) : NULL;
}
uint32_t alvplapa_num_grupos_barras(const alv_panyo_t *alv)
{
    return alv != NULL ? cuenta(alv->grupos_barras_alveoplaca) : 0;
}
grupo_barras_alveoplaca_t *alvplapa_grupo_barras(const alv_panyo_t *alv, uint32_t i)
{
    return alv != NULL ? (grupo_barras_alveoplaca_t *)elemento_de(alv->grupos_barras_alveoplaca, i) : NULL;
}

// Adds a piece together with its own outline. bordes holds 2 * n points, two for each of the n
// segments, and is copied, so the caller keeps its buffer.
elemento_alveoplaca_t *alvplapa_anyade_elemento(alv_panyo_t *alv, const punto_t *origen, const punto_t *extremo,
                                                uint16_t ancho_cm, const punto_t *bordes, uint16_t n)
{
    ASERTO_TEXTO(alv != NULL, "(alv_panyo) != NULL");
    // The limit keeps the point count 2 * n within 16 bits: 32767 segments make 65534 points.
    ASERTO_TEXTO(n > 0 && n <= USHRT_MAX / 2, "borde_alveoplaca->num_bordes * 2 <= USHRT_MAX");
    if (alv == NULL || origen == NULL || extremo == NULL || bordes == NULL || n == 0 || n > USHRT_MAX / 2)
        return NULL;
    borde_alveoplaca_t *b = (borde_alveoplaca_t *)mem_calloc(1, sizeof(borde_alveoplaca_t));
    b->num_bordes = n;
    b->bordes = (punto_t *)mem_calloc(2 * (size_t)n, sizeof(punto_t));
    memcpy(b->bordes, bordes, 2 * (size_t)n * sizeof(punto_t));
    elemento_alveoplaca_t *e = (elemento_alveoplaca_t *)mem_calloc(1, sizeof(elemento_alveoplaca_t));
    e->origen = *origen;
    e->extremo = *extremo;
    // Taken before the outline is appended, so it is the position the outline is about to get:
    // with 3 outlines stored the piece gets index 3. Adding the outline first would make it 4.
    e->indice_borde = (uint16_t)cuenta(alv->bordes_alveoplaca);
    // DBL_MAX stands in the support points until they are given a value, as 0 would be an ordinary
    // coordinate.
    e->apoyo_origen = e->apoyo_extremo = punto_t{DBL_MAX, DBL_MAX};
    e->ancho_cm = ancho_cm;
    e->forma_alv = ALV_FORMA_REGULAR;
    // The piece has no plate type yet. alvplapa_elementos_asignados gives FALSO as long as one
    // piece keeps this index.
    e->indice_alveoplaca = ALV_INDICE_SIN_ASIGNAR;
    e->macizado = FALSO;
    anyade(&alv->bordes_alveoplaca, b);
    anyade(&alv->elementos_alveoplaca, e);
    return e;
}

// The bar names its piece by index, not by pointer, so copying the record or storing it needs no
// relinking. The returned bar belongs to the record.
barra_alveoplaca_t *alvplapa_anyade_barra(alv_panyo_t *alv, const punto_t *origen, const punto_t *extremo,
                                          double ancho_m, uint16_t indice_elemento)
{
    ASERTO_TEXTO(alv != NULL, "(alv_panyo) != NULL");
    if (alv == NULL || origen == NULL || extremo == NULL) return NULL;
    barra_alveoplaca_t *b = (barra_alveoplaca_t *)mem_calloc(1, sizeof(barra_alveoplaca_t));
    b->origen = *origen;
    b->extremo = *extremo;
    b->ancho_m = ancho_m;
    b->indice_elemento = indice_elemento;
    anyade(&alv->barras_alveoplaca, b);
    return b;
}

// A group is a run of consecutive bars, 0-based: primera_barra 4 with num_barras 3 covers bars 4,
// 5 and 6. barra_referencia is also an index into the whole bar array, not an offset within the
// run.
grupo_barras_alveoplaca_t *alvplapa_anyade_grupo_barras(alv_panyo_t *alv, uint16_t primera_barra, uint16_t num_barras,
                                                        uint16_t barra_referencia)
{
    ASERTO_TEXTO(alv != NULL, "(alv_panyo) != NULL");
    if (alv == NULL) return NULL;
    grupo_barras_alveoplaca_t *g = (grupo_barras_alveoplaca_t *)mem_calloc(1, sizeof(grupo_barras_alveoplaca_t));
    g->alveoplaca_panyo = alv;
    g->primera_barra = primera_barra;
    g->num_barras_alveoplaca = num_barras;
    g->barra_referencia = barra_referencia;
    anyade(&alv->grupos_barras_alveoplaca, g);
    return g;
}

double alvplapa_longitud_elemento(const elemento_alveoplaca_t *el)
{
    ASERTO_TEXTO(el != NULL, "(el_alveoplaca) != NULL");
    if (el == NULL) return 0.;
    const double l = hypot(el->extremo.x - el->origen.x, el->extremo.y - el->origen.y);
    return round(l * 100.) / 100.;   // half away from zero, to centimetres
}

// A panel with no pieces, and a NULL record too, counts as assigned because the loop finds nothing
// pending. The special piece counts as assigned as well.
BOOL alvplapa_elementos_asignados(const alv_panyo_t *alv)
{
    for (uint32_t i = 0; i < alvplapa_num_elementos(alv); i++)
        if (alvplapa_elemento(alv, i)->indice_alveoplaca == ALV_INDICE_SIN_ASIGNAR) return FALSO;
    return CIERTO;
}

char *alvplapa_nombre_elemento(const elemento_alveoplaca_t *el, alv_panyo_t *alv, const obra_t *obra)
{
    ASERTO_TEXTO(el != NULL, "(el_alveoplaca) != NULL");
    ASERTO_TEXTO(alv != NULL, "(alv_panyo) != NULL");
    if (el == NULL || alv == NULL) return cad_duplica("???");
    alvplapa_carga_datos(alv, obra);
    ASERTO_TEXTO(el->indice_alveoplaca < USHRT_MAX, "el_alv->indice_alveoplaca < USHRT_MAX");
    const char *macizado = msg_texto_actual(TEXTO_MACIZADO);
    // A catalog without the text gives an empty string, so the formatting below never receives
    // NULL.
    if (macizado == NULL) macizado = "";
    // The special index is not a position in the plate table, so it has to be handled before the
    // lookup.
    if (el->indice_alveoplaca == ALV_INDICE_ESPECIAL) return cad_duplica(macizado);
    const tipo_nervio_t *t = (const tipo_nervio_t *)elemento_de(alv->datos_alv.tipos_placas, el->indice_alveoplaca);
    if (el->indice_alveoplaca == ALV_INDICE_SIN_ASIGNAR || t == NULL) return cad_duplica("???");
    const char *nombre = t->nombre != NULL ? t->nombre : "";
    // A plate with a solid end gets the catalog text after its name, separated by a space; any
    // other gets the bare name.
    return el->macizado ? cad_formato("%s %s", nombre, macizado) : cad_duplica(nombre);
}

/* ---------------------------------------------------------------- the stored form */

// Least bytes of one stored record (no type letters), for the counts' check.
#define TAM_MIN_BORDE 34   // one segment

// Bytes from the current position to the end of the file, or -1 when they cannot be measured. The
// position is put back, so it can be called in the middle of a read.
static long restante(FILE *f)
{
    const long pos = ftell(f);
    if (pos < 0 || fseek(f, 0, SEEK_END) != 0) return -1;
    const long fin = ftell(f);
    fseek(f, pos, SEEK_SET);
    return fin - pos;
}

static const char *nombre_fichero(FILE *f)
{
    const char *n = vio_nombre_fichero(f, NULL);
    return n != NULL ? n : "";
}

// Returns FALSO in every case, so a reader can report and give up in one return statement.
static BOOL rechaza(FILE *f, const char *que)
{
    // A hexadecimal escape takes in all the hex digits that follow it, so the "a" and "d" after
    // \xA4 are written as escapes too. Typed as plain letters they would become part of the
    // character code.
    aviso_interno("Fichero %s: datos de alveoplaca del pa\xA4o da\xA4\x61\x64os (%s)", FALSO, nombre_fichero(f), que);
    return FALSO;
}

// Reads an array count and checks that so many records of at least tam
// bytes each still fit in the file.
static BOOL lee_cuenta(FILE *f, uint32_t *n, uint32_t tam, const char *que)
{
    *n = bin_lee_ulong(f);
    // Measured after the count has been read, so the four bytes of the count itself are not
    // included.
    const long queda = restante(f);
    // The product is made in 64 bits. In 32 bits a count of 2147483648 with 46-byte records would
    // wrap to 0 and pass. Checking here, before the callers allocate, also bounds the memory a
    // damaged count can ask for.
    if (queda < 0 || (uint64_t)*n * tam > (uint64_t)queda) return rechaza(f, que);
    return CIERTO;
}

// One helper for both directions, so a point has the same layout when written and when read.
static void punto(punto_t *p, FILE *f, BOOL grabar)
{
    if (grabar) bin_graba_punto2d(p->x, p->y, f);
    else bin_lee_punto2d(&p->x, &p->y, f);
}

// Writes the block in the newest layout only. lee_todo reads the fields in this same order, so a
// new field needs a higher version here and a version test at the same place there.
static void graba_todo(alv_panyo_t *alv, FILE *f)
{
    uint16_t version = VERSION_ALVEOPLACAS_PANYO;
    bin_graba_ushort(version, f);
    bin_graba_cadena(alv->nombre_alveoplaca != NULL ? alv->nombre_alveoplaca : "", f);
    // This empties the tables of the live record too, not just of what is stored.
    // alvplapa_carga_datos reads them again when a name is next needed.
    alveopla_libera_tablas(&alv->datos_alv);   // the stored type carries no tables
    alveopla_fichero(&alv->datos_alv, f, CIERTO, CIERTO);
    const uint32_t ne = cuenta(alv->elementos_alveoplaca);
    bin_graba_ulong(ne, f);
    for (uint32_t i = 0; i < ne; i++) {
        elemento_alveoplaca_t *e = alvplapa_elemento(alv, i);
        punto(&e->origen, f, CIERTO);
        punto(&e->extremo, f, CIERTO);
        bin_graba_ushort(e->indice_borde, f);
        punto(&e->apoyo_origen, f, CIERTO);
        punto(&e->apoyo_extremo, f, CIERTO);
        bin_graba_ushort(e->ancho_cm, f);
        bin_graba_ushort(e->indice_alveoplaca, f);
        bin_graba_ushort(e->forma_alv, f);
        bin_graba_bool(e->macizado ? CIERTO : FALSO, f);
    }
    const uint32_t nb = cuenta(alv->bordes_alveoplaca);
    bin_graba_ulong(nb, f);
    for (uint32_t i = 0; i < nb; i++) {
        borde_alveoplaca_t *b = alvplapa_borde(alv, i);
        ASERTO_TEXTO(b->num_bordes > 0, "borde_alveoplaca->num_bordes > 0");
        ASERTO_TEXTO(b->bordes != NULL, "(borde_alveoplaca->bordes) != NULL");
        bin_graba_ushort(b->num_bordes, f);
        for (uint32_t k = 0; k < 2u * b->num_bordes; k++) {
            // The count is already written, so a point must follow for every place it promises.
            // Otherwise the reader would take the next fields for coordinates.
            punto_t p = b->bordes != NULL ? b->bordes[k] : punto_t{0, 0};
            punto(&p, f, CIERTO);
        }
    }
    bin_graba_bool(alv->comprobar_panyo ? CIERTO : FALSO, f);
    bin_graba_bool(alv->lateral_libre_inicio ? CIERTO : FALSO, f);
    bin_graba_bool(alv->lateral_libre_fin ? CIERTO : FALSO, f);
    bin_graba_long(alv->ambiente, f);
    mominpa_serializa(&alv->momentos_minimos, f, CIERTO, CIERTO);
    const uint32_t nr = cuenta(alv->barras_alveoplaca);
    // Unlike pieces and outlines, bars and groups carry a presence flag, so an empty array reads
    // back as an empty array and a NULL one as NULL.
    bin_graba_bool(alv->barras_alveoplaca != NULL ? CIERTO : FALSO, f);
    if (alv->barras_alveoplaca != NULL) {
        bin_graba_ulong(nr, f);
        for (uint32_t i = 0; i < nr; i++) {
            barra_alveoplaca_t *b = alvplapa_barra(alv, i);
            ASERTO_TEXTO(b->posEsfuerzos == NULL, "barra_alveoplaca->posEsfuerzos == NULL");
            punto(&b->origen, f, CIERTO);
            punto(&b->extremo, f, CIERTO);
            bin_graba_double(b->ancho_m, f);
            bin_graba_ushort(b->indice_elemento, f);
            bin_graba_ulong(b->indice_elemento_calculo, f);
        }
    }
    const uint32_t ng = cuenta(alv->grupos_barras_alveoplaca);
    bin_graba_bool(alv->grupos_barras_alveoplaca != NULL ? CIERTO : FALSO, f);
    if (alv->grupos_barras_alveoplaca != NULL) {
        bin_graba_ulong(ng, f);
        for (uint32_t i = 0; i < ng; i++) {
            // The links to the owner record and to the alignment are not stored. The reader sets
            // the first and leaves the second NULL.
            grupo_barras_alveoplaca_t *g = alvplapa_grupo_barras(alv, i);
            bin_graba_ushort(g->num_barras_alveoplaca, f);
            bin_graba_ushort(g->primera_barra, f);
            bin_graba_ushort(g->barra_referencia, f);
            for (int k = 0; k < 4; k++) bin_graba_double(g->valores[k], f);
            bin_graba_double(g->valor_adicional, f);
            bin_graba_bool(g->marcado ? CIERTO : FALSO, f);
            bin_graba_long(g->codigo, f);
        }
    }
}

// Reads a block of any version from 1 to the current one. Fields that an older version lacks take
// a default and read nothing, since a single extra read would shift everything after it.
static BOOL lee_todo(alv_panyo_t *alv, FILE *f)
{
    const uint16_t version = bin_lee_ushort(f);
    if (version == 0 || version > VERSION_ALVEOPLACAS_PANYO) {
        ASERTO_TEXTO(version <= VERSION_ALVEOPLACAS_PANYO, "s_version <= VERSION_ALVEOPLACAS_PANYO");
        return rechaza(f, "versi\xA2n");
    }
    // The record may already hold data, so all of it is released and set to defaults before the
    // first field is stored.
    alvplapa_vacia_elementos(alv);
    alvplapa_libera_barras(alv);
    alveopla_libera_datos(&alv->datos_alv);
    alveopla_inicializa(&alv->datos_alv);
    mominpa_libera(&alv->momentos_minimos);
    inicia_momentos(&alv->momentos_minimos);
    if (alv->nombre_alveoplaca != NULL) cad_libera(alv->nombre_alveoplaca);
    alv->nombre_alveoplaca = bin_lee_cadena(f);
    // Version 1 stored just five dimensions of the type in place of the full type block.
    if (version == 1) {
        alveoplaca_t *d = &alv->datos_alv;
        d->canto_total_cm = bin_lee_ushort(f);
        d->espesor_capa_compresion_cm = bin_lee_ushort(f);
        d->anchos_placa_mm = bin_lee_ushort(f);
        d->entrega_minima_cm = bin_lee_ushort(f);
        d->entrega_maxima_cm = bin_lee_ushort(f);
        alveopla_libera_tablas(d);
    } else if (!alveopla_fichero(&alv->datos_alv, f, FALSO, CIERTO)) return rechaza(f, "tipo");

    uint32_t ne = 0;
    // Four points of 16 bytes and two 16-bit fields make the fixed 68. Version 11 adds 2 for the
    // plate index, 2 for the shape and 1 for the solid-end flag, 73 in all; version 4 adds only
    // the two old 16-bit fields, 72.
    if (!lee_cuenta(f, &ne, 68u + (version <= 4 ? 4 : 2) + (version >= 7 ? 2 : 0) + (version >= 9 ? 1 : 0), "piezas"))
        return FALSO;
    if (ne > 0) alv->elementos_alveoplaca = arr_CrearPunteros();
    for (uint32_t i = 0; i < ne; i++) {
        elemento_alveoplaca_t *e = (elemento_alveoplaca_t *)mem_calloc(1, sizeof(elemento_alveoplaca_t));
        // Appended before its fields are read, so that a later refusal frees it along with the
        // rest.
        arr_AnyadirPuntero(alv->elementos_alveoplaca, e);
        punto(&e->origen, f, FALSO);
        punto(&e->extremo, f, FALSO);
        e->indice_borde = bin_lee_ushort(f);
        punto(&e->apoyo_origen, f, FALSO);
        punto(&e->apoyo_extremo, f, FALSO);
        e->ancho_cm = bin_lee_ushort(f);
        if (version <= 4) {
            // Versions up to 4 hold two 16-bit values here that are no longer used. They are read
            // to stay in step with the file, and the piece is left unassigned.
            bin_lee_ushort(f), bin_lee_ushort(f);
            e->indice_alveoplaca = ALV_INDICE_SIN_ASIGNAR;
        } else e->indice_alveoplaca = bin_lee_ushort(f);
        e->forma_alv = version >= 7 ? bin_lee_ushort(f) : (uint16_t)ALV_FORMA_REGULAR;
        e->macizado = version >= 9 ? bin_lee_bool(f) : FALSO;
    }
    uint32_t nb = 0;
    // The minimum of 34 bytes is a 16-bit segment count plus one segment of two 16-byte points.
    if (!lee_cuenta(f, &nb, TAM_MIN_BORDE, "contornos de piezas")) return FALSO;
    if (nb > 0) alv->bordes_alveoplaca = arr_CrearPunteros();
    for (uint32_t i = 0; i < nb; i++) {
        const uint16_t n = bin_lee_ushort(f);
        const long queda = restante(f);
        // The count check above assumed one segment for each outline, so the real size is tested
        // here: 10 segments need 320 bytes. An outline without segments is refused.
        if (n == 0 || n > USHRT_MAX / 2 || queda < 0 || (uint64_t)n * 32 > (uint64_t)queda)
            return rechaza(f, "contorno de pieza");
        borde_alveoplaca_t *b = (borde_alveoplaca_t *)mem_calloc(1, sizeof(borde_alveoplaca_t));
        b->num_bordes = n;
        b->bordes = (punto_t *)mem_calloc(2 * (size_t)n, sizeof(punto_t));
        arr_AnyadirPuntero(alv->bordes_alveoplaca, b);
        for (uint32_t k = 0; k < 2u * n; k++) punto(&b->bordes[k], f, FALSO);
    }
    // The pieces come before the outlines in the file, so their outline indices can be checked
    // only now that nb is known.
    for (uint32_t i = 0; i < ne; i++)
        if (alvplapa_elemento(alv, i)->indice_borde >= nb) return rechaza(f, "contorno de una pieza");
    alv->comprobar_panyo = bin_lee_bool(f);
    alv->lateral_libre_inicio = bin_lee_bool(f);
    alv->lateral_libre_fin = bin_lee_bool(f);
    alv->ambiente = version >= 8 ? bin_lee_long(f) : 0;
    // Before version 6 nothing is stored for the minimum moments, and the values set by
    // inicia_momentos remain.
    if (version >= 6) mominpa_serializa(&alv->momentos_minimos, f, FALSO, CIERTO);

    // Stays 0 when the block has no bars, which makes the check on the groups below refuse any
    // group.
    uint32_t nr = 0;
    if (bin_lee_bool(f)) {
        // Two points, the width and the piece index take 32 + 8 + 2 = 42 bytes. From version 4 the
        // calculation index adds 4.
        if (!lee_cuenta(f, &nr, 42u + (version >= 4 ? 4 : 0), "barras")) return FALSO;
        alv->barras_alveoplaca = arr_CrearPunteros();
        for (uint32_t i = 0; i < nr; i++) {
            barra_alveoplaca_t *b = (barra_alveoplaca_t *)mem_calloc(1, sizeof(barra_alveoplaca_t));
            arr_AnyadirPuntero(alv->barras_alveoplaca, b);
            punto(&b->origen, f, FALSO);
            punto(&b->extremo, f, FALSO);
            b->ancho_m = bin_lee_double(f);
            b->indice_elemento = bin_lee_ushort(f);
            b->indice_elemento_calculo = version >= 4 ? bin_lee_ulong(f) : 0;
        }
    }
    // The order of the test matters: before version 3 there is no flag for groups, so the byte
    // must not be read.
    if (version >= 3 && bin_lee_bool(f)) {
        uint32_t ng = 0;
        // Three 16-bit fields and four doubles make 38. Version 11 adds 8, 1 and 4, giving 51
        // bytes; version 3 adds only a 16-bit code, giving 40.
        const uint32_t tam = 38 + (version >= 10 ? 8 : 0) + (version >= 11 ? 1 : 0) + (version >= 4 ? 4 : 2);
        if (!lee_cuenta(f, &ng, tam, "grupos de barras")) return FALSO;
        alv->grupos_barras_alveoplaca = arr_CrearPunteros();
        for (uint32_t i = 0; i < ng; i++) {
            grupo_barras_alveoplaca_t *g = (grupo_barras_alveoplaca_t *)mem_calloc(1, sizeof *g);
            arr_AnyadirPuntero(alv->grupos_barras_alveoplaca, g);
            g->alveoplaca_panyo = alv;
            g->num_barras_alveoplaca = bin_lee_ushort(f);
            g->primera_barra = bin_lee_ushort(f);
            g->barra_referencia = bin_lee_ushort(f);
            for (int k = 0; k < 4; k++) g->valores[k] = bin_lee_double(f);
            g->valor_adicional = version >= 10 ? bin_lee_double(f) : 0.;
            g->marcado = version >= 11 ? bin_lee_bool(f) : FALSO;
            g->codigo = version >= 4 ? bin_lee_long(f) : (int32_t)bin_lee_ushort(f);
            // With 7 bars, a run of 4 starting at bar 3 ends exactly at the last one and passes;
            // starting at bar 4 it is refused. After this, code that walks a group can index the
            // bar array without going past it.
            if (g->num_barras_alveoplaca == 0 || (uint32_t)g->primera_barra + g->num_barras_alveoplaca > nr ||
                g->barra_referencia >= nr)
                return rechaza(f, "grupo de barras");
        }
    }
    return CIERTO;
}

// Writes or reads the block at the current file position. Writing gives CIERTO whenever both
// pointers are given; reading gives FALSO for a refused block, which has been reported by then.
BOOL alvplapa_binario(alv_panyo_t *alv, FILE *fichero, BOOL grabar)
{
    ASERTO_TEXTO(alv != NULL, "(alv_panyo) != NULL");
    ASERTO_PUNTERO(fichero);
    if (alv == NULL || fichero == NULL) return FALSO;
    if (grabar) {
        graba_todo(alv, fichero);
        return CIERTO;
    }
    if (lee_todo(alv, fichero)) return CIERTO;
    // A refused block leaves an empty record the panel can still free.
    alvplapa_vacia_elementos(alv);
    alvplapa_libera_barras(alv);
    return FALSO;
}

/* ---------------------------------------------------------------- bar groups over the panel list */

grupo_barras_alveoplaca_t *pa_grupo_barras_alveoplaca(int32_t num_panyo, int32_t pos, const lista_t *panyos)
{
    // num_panyo is 1-based, as positions in the panel list are, while pos is 0-based within the
    // panel's groups. Zero, negative or too large numbers give NULL.
    const panyo_t *pa = num_panyo > 0 && num_panyo <= l_longitud(panyos)
                            ? (const panyo_t *)l_dato(l_nodo_posicion(num_panyo, panyos))
                            : NULL;
    ASERTO_TEXTO(pa != NULL && pa->tipo_panyo == PANYO_ALVEOPLACA, "pa_tipo_panyo(pa) == PANYO_ALVEOPLACA");
    if (pa == NULL || pa->tipo_panyo != PANYO_ALVEOPLACA || pa->datos_tipo_panyo == NULL || pos < 0) return NULL;
    return alvplapa_grupo_barras((const alv_panyo_t *)pa->datos_tipo_panyo, (uint32_t)pos);
}

// The inverse of pa_grupo_barras_alveoplaca: finds the panel that owns a group and gives back the
// pair of numbers that function takes. Groups are compared by address, so a copied group is not
// found, and both numbers stay at -1.
panyo_t *pa_busca_grupo_barras(const lista_t *panyos, const grupo_barras_alveoplaca_t *grupo, int32_t *num_panyo,
                               int32_t *pos)
{
    *num_panyo = *pos = -1;
    int32_t k = 0;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        // Counted before the type test, because the number is the place among all panels: a
        // hollow-core panel that follows one solid slab is number 2.
        k++;
        if (pa->tipo_panyo != PANYO_ALVEOPLACA || pa->datos_tipo_panyo == NULL) continue;
        const alv_panyo_t *alv = (const alv_panyo_t *)pa->datos_tipo_panyo;
        for (uint32_t g = 0; g < alvplapa_num_grupos_barras(alv); g++)
            if (alvplapa_grupo_barras(alv, g) == grupo) {
                *num_panyo = k;
                *pos = (int32_t)g;
                return pa;
            }
    }
    return NULL;
}

/* ---------------------------------------------------------------- the panels' hollow-core data */

alv_panyo_t *pa_datos_alveoplaca(const panyo_t *pa)
{
    ASERTO_TEXTO(pa != NULL && pa_es_alveoplaca(pa), "pa_es_alveoplaca(pa)");
    if (pa == NULL || !pa_es_alveoplaca(pa)) return NULL;
    ASERTO_TEXTO(pa->datos_tipo_panyo != NULL, "pa->datos_tipo_panyo != NULL");
    return (alv_panyo_t *)pa->datos_tipo_panyo;
}

// Releases one manufacturer entry as pa_fabricantes_alveoplacas builds it. The entry owns its copy
// of the manufacturer and each name string, so the strings go before the array that holds them.
void fab_libera_nombre_alvs(fab_nombre_alvs_t *par)
{
    ASERTO_TEXTO(par != NULL, "(fab_nombre_alvs) != NULL");
    if (par == NULL) return;
    if (par->fabricante != NULL) alveopla_libera_fabricante(par->fabricante);
    if (par->nombres != NULL) {
        const uint32_t n = arr_GetNumElementos(par->nombres);
        for (uint32_t i = 0; i < n; i++) cad_libera((char *)arr_GetPuntero(par->nombres, i));
        arr_DestruirSiExiste(par->nombres);
    }
    mem_free(par);
}

// Adds to fabricantes the manufacturers used by the panels, each with its plate names. The array
// may already hold entries, for instance from another floor: they are searched first, so a
// manufacturer is not entered twice.
void pa_fabricantes_alveoplacas(array_t *fabricantes, const lista_t *panyos, void *)
{
    ASERTO_TEXTO(fabricantes != NULL, "(array_fabricantes_nombres_placas) != NULL");
    if (fabricantes == NULL) return;
    // The manufacturers' file is read only for a floor with named
    // hollow-core panels: any other floor needs nothing of it (and a drive
    // without it would ask about a file the job does not use).
    BOOL hay = FALSO;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL && !hay; n = l_siguiente(n, panyos)) {
        const panyo_t *pa = (const panyo_t *)l_dato(n);
        hay = pa_es_alveoplaca(pa) && pa->datos_tipo_panyo != NULL &&
              ((const alv_panyo_t *)pa->datos_tipo_panyo)->nombre_alveoplaca != NULL;
    }
    if (!hay) return;
    array_t *leidos = arr_CrearPunteros();
    alveopla_fabricantes(leidos, FALSO, vdefObra.normaHorm);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        const panyo_t *pa = (const panyo_t *)l_dato(n);
        if (!pa_es_alveoplaca(pa) || pa->datos_tipo_panyo == NULL) continue;
        const alv_panyo_t *alv = (const alv_panyo_t *)pa->datos_tipo_panyo;
        if (alv->nombre_alveoplaca == NULL) continue;
        const fabricante_t *fab = alveopla_fabricante_de_alveoplaca(alv->nombre_alveoplaca, NULL, leidos);
        // A key that belongs to no known manufacturer is left out without a message.
        if (fab == NULL || fab->nombre == NULL) continue;
        fab_nombre_alvs_t *par = NULL;
        const uint32_t m = arr_GetNumElementos(fabricantes);
        // Compared by name because the entries hold copies, whose addresses differ from those in
        // leidos.
        for (uint32_t i = 0; i < m && par == NULL; i++) {
            fab_nombre_alvs_t *p = (fab_nombre_alvs_t *)arr_GetPuntero(fabricantes, i);
            if (p->fabricante != NULL && p->fabricante->nombre != NULL && strcmp(p->fabricante->nombre, fab->nombre) == 0)
                par = p;
        }
        if (par == NULL) {
            par = (fab_nombre_alvs_t *)mem_calloc(1, sizeof(fab_nombre_alvs_t));
            // A copy is needed, as leidos and everything in it is released at the end while the
            // entry stays with the caller.
            par->fabricante = alveopla_copia_fabricante(fab);
            par->nombres = arr_Crear(0, elem_PUNTERO, 0);
            arr_AnyadirPuntero(fabricantes, par);
        }
        // The type's own name is preferred, and the key serves when the type has none or an empty
        // one. The tables are not loaded for this.
        const char *nombre = alv->datos_alv.nombre != NULL && alv->datos_alv.nombre[0] != '\0' ? alv->datos_alv.nombre : alv->nombre_alveoplaca;
        BOOL ya = FALSO;
        const uint32_t k = arr_GetNumElementos(par->nombres);
        // Exact comparison, so names that differ only in case are both listed. Ten panels with the
        // same plate give one name.
        for (uint32_t i = 0; i < k && !ya; i++) ya = strcmp((const char *)arr_GetPuntero(par->nombres, i), nombre) == 0;
        if (!ya) arr_AnyadirPuntero(par->nombres, cad_duplica(nombre));
    }
    // From here on the fab pointers found above are invalid.
    alveopla_libera_fabricantes(leidos);   // the array too
}
