// vigfich.cpp - the frame file of a job (vigfich.h).
#include "vigfich.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "idxdatos.h"
#include "obra.h"
#include "obrapath.h"
#include "portico.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkidx.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigdatos.h"
#include "vigopc.h"

#define MODULO_FUENTE "vigfich.cpp (PORTICO)"

#define VIG_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define VIG_TEXTO_VERSION_NUEVA 140

// The reading and writing functions below all work on this one handle. It is non-NULL only between
// a successful vig_abre_fichero_porticos and vig_cierra_fichero_porticos, and a file held here was
// opened with write access.
static idx_fichero_t *s_fichero = NULL;   // the current frame file
// vig_lee_opciones uses them only when the current file lacks "OPCVIGAS". Closing a file does not
// reset them, so they last until the next vig_asigna_hormigones.
static uint16_t s_hormigon = 0, s_hormigonCim = 0;   // the job's concretes, for default options

char *vig_nombre_fichero_porticos(const char *nombre_obra)
{
    return opath_fichero_res(nombre_obra, VIG_FICHERO_PORTICOS);
}

// This is the silent test: lee_clave reports a missing key, this one only answers. It takes the
// file as a parameter so that con_fichero can use it on a file that is not the current one.
static BOOL existe_clave(const idx_fichero_t *f, const char *texto)
{
    char *clave = idx_clave_rellena(f, texto);
    const BOOL existe = idx_existe_clave(f, clave);
    cad_libera(clave);
    return existe;
}

static void falta_clave(const char *texto)
{
    aviso_interno("%s: falta la clave \"%s\"", FALSO, VIG_FICHERO_PORTICOS, texto);
}

// The key texts; FALSO (reported) out of range.
static BOOL texto_grupo(uint16_t gr, char texto[16])
{
    // Three digits are the limit because keys have 8 characters: "GRUPO" and 3 digits fill them
    // exactly, and group 1000 would need a ninth.
    if (gr >= 1000) {
        ASERTO(gr < 1000);
        return FALSO;
    }
    snprintf(texto, 16, "GRUPO%03hu", gr);
    return CIERTO;
}

static BOOL texto_portico(uint16_t gr, uint16_t port, char texto[16])
{
    // Frames count from 1, so 0 is refused together with the numbers past the limit. Group 12,
    // frame 7 gives "V0120007", again 8 characters.
    if (gr >= 1000 || port == 0 || port >= 1000) {
        ASERTO(gr < 1000 && 0 < port && port < 1000);
        return FALSO;
    }
    snprintf(texto, 16, "V%03hu%04hu", gr, port);
    return CIERTO;
}

// The record under texto of the current file, or NULL (reported).
static idx_datos_t *lee_clave(const char *texto)
{
    ASERTO_PUNTERO(s_fichero);
    if (s_fichero == NULL) return NULL;
    char *clave = idx_clave_rellena(s_fichero, texto);
    idx_datos_t *d = NULL;
    // The key is tested before the read so that an absent record ends in one report and NULL. A
    // record that is returned belongs to the caller, who frees it with idx_libera_datos.
    if (idx_existe_clave(s_fichero, clave))
        d = idx_lee_datos(s_fichero, clave);
    else
        falta_clave(texto);
    cad_libera(clave);
    return d;
}

static void graba_clave(const char *texto, idx_datos_t *d)
{
    // s_fichero is not tested here; each caller has already refused to write without a current
    // file.
    char *clave = idx_clave_rellena(s_fichero, texto);
    idx_graba_datos(s_fichero, clave, d);   // consumes d; kept in memory until the save
    cad_libera(clave);
}

// The u16 under texto, 0 when the record is missing or short.
static uint16_t lee_ushort(const char *texto)
{
    idx_datos_t *d = lee_clave(texto);
    if (d == NULL) return 0;
    uint16_t v = 0;
    // A record under two bytes is not decoded. The 0 answered then reads, for the callers, as a
    // group without frames or a job without groups.
    if (d->ocupado >= 2)
        v = idx_lee_ushort(d);
    else
        aviso_interno("%s: registro \"%s\" incompleto", FALSO, VIG_FICHERO_PORTICOS, texto);
    idx_libera_datos(d);
    return v;
}

// --- existence ----------------------------------------------------------------

// Runs prueba on the current file, or on the job's file opened for it.
template <typename F> static BOOL con_fichero(const char *nombre_obra, F prueba)
{
    // An open current file answers first and nombre_obra is not looked at, which is why it may be
    // NULL then. It also avoids opening the same file a second time.
    if (s_fichero != NULL) return prueba(s_fichero);
    ASERTO_PUNTERO(nombre_obra);
    if (nombre_obra == NULL) return FALSO;
    char *nombre = vig_nombre_fichero_porticos(nombre_obra);
    BOOL r = FALSO;
    if (idx_existe_fichero(nombre)) {
        idx_fichero_t *f = idx_abre(nombre, IDX_FICH_LECTURA, FALSO);
        if (f != NULL) {
            // The test must not keep f, since the file is closed as soon as the answer is known.
            r = prueba(f);
            idx_cierra_abierto(f);
        }
    }
    cad_libera(nombre);
    return r;
}

BOOL vig_hay_porticos_obra(const obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->nombre == NULL) return FALSO;
    const unsigned num_grupos = obra->numGrupos;
    // "NUMGRPOS" alone is enough; the groups are tried only without it. Both ends count: with
    // numGrupos = 3 the keys GRUPO000 to GRUPO003 are looked for. The limit of 1000 keeps the
    // number at three digits.
    return con_fichero(obra->nombre, [num_grupos](idx_fichero_t *f) {
        BOOL hay = existe_clave(f, "NUMGRPOS");
        for (unsigned g = 0; !hay && g <= num_grupos && g < 1000; g++) {
            char texto[16];
            snprintf(texto, sizeof texto, "GRUPO%03u", g);
            hay = existe_clave(f, texto);
        }
        return hay;
    });
}

BOOL vig_existe_grupo(const char *nombre_obra, uint16_t gr)
{
    char texto[16];
    // The range is checked before con_fichero, so a group that cannot exist opens no file.
    if (!texto_grupo(gr, texto)) return FALSO;
    return con_fichero(nombre_obra, [&texto](idx_fichero_t *f) { return existe_clave(f, texto); });
}

BOOL vig_existe_num_grupos(const char *nombre_obra)
{
    return con_fichero(nombre_obra, [](idx_fichero_t *f) { return existe_clave(f, "NUMGRPOS"); });
}

void vig_borra_fichero_porticos(const char *nombre_obra)
{
    ASERTO_PUNTERO(nombre_obra);
    if (nombre_obra == NULL) return;
    char *nombre = vig_nombre_fichero_porticos(nombre_obra);
    if (idx_existe_fichero(nombre)) idx_borra(nombre);
    cad_libera(nombre);
    // the results folder goes only when nothing is left in it
    char *carpeta = opath_ruta_fichero(nombre_obra, "RES", NULL, FALSO);
    if (carpeta != NULL && vdir_existe_fichero(carpeta)) vdir_rmdir(carpeta);
    if (carpeta != NULL) cad_libera(carpeta);
}

// --- the current file -----------------------------------------------------

BOOL vig_abre_fichero_porticos(const char *nombre_obra)
{
    ASERTO(s_fichero == NULL);
    ASERTO_PUNTERO(nombre_obra);
    // A second open is refused while a file is current, because overwriting the handle would lose
    // the first file and the records still waiting in it.
    if (s_fichero != NULL || nombre_obra == NULL) return FALSO;
    char *nombre = vig_nombre_fichero_porticos(nombre_obra);
    if (!idx_existe_fichero(nombre)) {
        // The folder comes first because the file is created inside it. The 8 agrees with the
        // length of the keys used here: "NUMGRPOS", "OPCVIGAS", and the group and frame texts.
        opath_crea_carpeta(nombre_obra, "RES");
        idx_crea_fichero(nombre, 8);
    }
    s_fichero = idx_abre(nombre, IDX_FICH_ESCRITURA, FALSO);
    cad_libera(nombre);
    vig_rearma_aviso_version();
    // The access obtained is compared with the access asked for. A file that came back with
    // another one is closed again, so the writers may take any non-NULL s_fichero as writable.
    if (s_fichero != NULL && idx_tipo_acceso(s_fichero) != IDX_FICH_ESCRITURA) {
        ASERTO(idx_tipo_acceso(s_fichero) == IDX_FICH_ESCRITURA);
        idx_cierra_abierto(s_fichero);
        s_fichero = NULL;
    }
    return s_fichero != NULL;
}

BOOL vig_hay_fichero_porticos_abierto(void) { return s_fichero != NULL; }

BOOL vig_guarda_fichero_porticos(void)
{
    ASERTO_PUNTERO(s_fichero);
    if (s_fichero == NULL) return FALSO;
    if (idx_guarda(s_fichero)) return CIERTO;
    aviso_interno("%s: no se han podido guardar los p\xa2rticos", FALSO, VIG_FICHERO_PORTICOS);
    return FALSO;
}

void vig_cierra_fichero_porticos(void)
{
    ASERTO(s_fichero != NULL);
    if (s_fichero == NULL) return;
    // the one save of what was written; a failed one stays open and is
    // tried again at exit (velkidx)
    idx_cierra_abierto(s_fichero);
    // The handle is dropped whatever the close achieved, so the next vig_abre_fichero_porticos is
    // not refused.
    s_fichero = NULL;
}

// --- groups -------------------------------------------------------------------

uint16_t vig_num_porticos_grupo(uint16_t gr)
{
    char texto[16];
    // A 0 has several causes: a group out of range, a missing or short record, or a stored count
    // of 0. The group traversal tests the key first to avoid the report.
    if (!texto_grupo(gr, texto)) return 0;
    return lee_ushort(texto);
}

void vig_graba_num_porticos_grupo(uint16_t gr, uint16_t num)
{
    ASERTO_PUNTERO(s_fichero);
    char texto[16];
    if (s_fichero == NULL || !texto_grupo(gr, texto)) return;
    // The buffer passes to graba_clave, which hands it on to be consumed, so it is not freed here.
    // The count is stored as given, without comparing it with the frame records present.
    idx_datos_t *d = idx_crea_datos(50);
    idx_graba_ushort(num, d);
    graba_clave(texto, d);
}

void vig_graba_num_grupos(uint16_t num)
{
    ASERTO_PUNTERO(s_fichero);
    if (s_fichero == NULL) return;
    idx_datos_t *d = idx_crea_datos(50);
    idx_graba_ushort(num, d);
    graba_clave("NUMGRPOS", d);
}

uint16_t vig_num_grupos(void) { return lee_ushort("NUMGRPOS"); }

// Whether group g has its key and frames (no report for a missing key).
static BOOL grupo_con_porticos(uint16_t g)
{
    char texto[16];
    // The key is tested silently before the count is read, since gaps between groups are normal.
    // s_fichero must be non-NULL here, which the three callers ensure.
    if (!texto_grupo(g, texto) || !existe_clave(s_fichero, texto)) return FALSO;
    return vig_num_porticos_grupo(g) != 0;
}

// The last group to look at: the "NUMGRPOS" value (at most 999); FALSO
// without the key (reported).
static BOOL ultimo_grupo(uint16_t *ultimo)
{
    ASERTO_PUNTERO(s_fichero);
    if (s_fichero == NULL) return FALSO;
    // Without this test a missing key would look like a stored 0, and with a stored 0 group 0 is
    // still examined.
    if (!existe_clave(s_fichero, "NUMGRPOS")) {
        falta_clave("NUMGRPOS");
        return FALSO;
    }
    // A larger value is cut to the last group a key can name: 1200 gives 999.
    const uint16_t n = vig_num_grupos();
    *ultimo = n < 1000 ? n : 999;
    return CIERTO;
}

BOOL vig_grupo_siguiente(uint16_t gr, uint16_t *grupo_sig)
{
    ASERTO_PUNTERO(grupo_sig);
    // The output is set before anything can fail, so the caller finds USHRT_MAX after every FALSO.
    if (grupo_sig != NULL) *grupo_sig = USHRT_MAX;
    uint16_t ultimo;
    if (grupo_sig == NULL || !ultimo_grupo(&ultimo)) return FALSO;
    // The sum is made in unsigned, so gr = USHRT_MAX goes on to 65536 and ends the loop instead of
    // wrapping to group 0. With "NUMGRPOS" 5 and frames in groups 0, 2 and 5, asking after 2 gives
    // 5 and asking after 5 gives FALSO.
    for (unsigned g = (unsigned)gr + 1; g <= ultimo; g++)
        if (grupo_con_porticos((uint16_t)g)) {
            *grupo_sig = (uint16_t)g;
            return CIERTO;
        }
    return FALSO;
}

BOOL vig_grupo_anterior(uint16_t gr, uint16_t *grupo_ant)
{
    ASERTO_PUNTERO(grupo_ant);
    ASERTO_PUNTERO(s_fichero);
    if (grupo_ant != NULL) *grupo_ant = USHRT_MAX;
    if (grupo_ant == NULL || s_fichero == NULL) return FALSO;
    // The index is signed so that the loop can pass below 0 and stop; gr = 0 answers FALSO at
    // once. "NUMGRPOS" is not needed going down.
    for (int g = (int)gr - 1; g >= 0; g--)
        if (grupo_con_porticos((uint16_t)g)) {
            *grupo_ant = (uint16_t)g;
            return CIERTO;
        }
    return FALSO;
}

BOOL vig_primer_ultimo_grupo(uint16_t *prim_grupo, uint16_t *ult_grupo)
{
    ASERTO(prim_grupo != NULL && ult_grupo != NULL);
    if (prim_grupo == NULL || ult_grupo == NULL) return FALSO;
    *prim_grupo = *ult_grupo = USHRT_MAX;
    uint16_t ultimo;
    if (!ultimo_grupo(&ultimo)) return FALSO;
    // Each scan stops at its first hit, one from each end. Frames only in groups 1 and 3 give 1
    // and 3; a single group with frames is both first and last.
    for (unsigned g = 0; g <= ultimo && *prim_grupo == USHRT_MAX; g++)
        if (grupo_con_porticos((uint16_t)g)) *prim_grupo = (uint16_t)g;
    for (int g = ultimo; g >= 0 && *ult_grupo == USHRT_MAX; g--)
        if (grupo_con_porticos((uint16_t)g)) *ult_grupo = (uint16_t)g;
    const BOOL existe = *prim_grupo != USHRT_MAX && *ult_grupo != USHRT_MAX;
    ASERTO(!existe || *prim_grupo <= *ult_grupo);
    return existe;
}

// --- records ------------------------------------------------------------------

struct portico *vig_lee_portico(uint16_t gr, uint16_t port)
{
    char texto[16];
    if (!texto_portico(gr, port, texto)) return NULL;
    idx_datos_t *d = lee_clave(texto);
    if (d == NULL) return NULL;
    struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
    const BOOL leido = vig_lee_datos_portico(p, d);
    // The buffer is released before the result is examined, so both outcomes leave it freed.
    idx_libera_datos(d);
    if (!leido) {
        // the reader leaves a refused record zeroed
        mem_free(p);
        const char *motivo = vig_error_datos_portico();
        if (std::strcmp(motivo, VIG_ERROR_VERSION_NUEVA) == 0) {
            const char *t = msg_texto(VIG_CATALOGO, VIG_TEXTO_VERSION_NUEVA);
            // The text serves as the format of the warning, so it must take exactly two strings:
            // the file name, then the key. The built-in one stands in when the catalogue gives
            // none.
            if (t == NULL || *t == '\0') t = "%s: el p\xa2rtico \"%s\" es de una versi\xa2n m\xa0s moderna del programa";
            aviso_interno(t, FALSO, VIG_FICHERO_PORTICOS, texto);
        } else
            aviso_interno("%s: el p\xa2rtico \"%s\" no se puede leer (%s)", FALSO, VIG_FICHERO_PORTICOS, texto,
                          motivo);
        return NULL;
    }
    return p;
}

BOOL vig_graba_portico(const struct portico *portico, uint16_t gr, uint16_t port)
{
    ASERTO_PUNTERO(portico);
    ASERTO_PUNTERO(s_fichero);
    char texto[16];
    if (portico == NULL || s_fichero == NULL || !texto_portico(gr, port, texto)) return FALSO;
    idx_datos_t *d = idx_crea_datos(100);
    // On failure nothing is written under the key and the buffer is still owned here, so it has to
    // be freed. After graba_clave it must not be touched.
    if (!vig_graba_datos_portico(portico, d)) {
        idx_libera_datos(d);
        return FALSO;
    }
    graba_clave(texto, d);
    return CIERTO;
}

void vig_asigna_hormigones(uint16_t indHormigon, uint16_t indHormigon_cim)
{
    s_hormigon = indHormigon;
    s_hormigonCim = indHormigon_cim;
}

struct opciones *vig_lee_opciones(void)
{
    // a frame file without the options (written before the beam design
    // stored them) reads the defaults, with no report: every caller reads
    // them once a frame, so a report a read was one box a beam
    if (s_fichero != NULL) {
        char *clave = idx_clave_rellena(s_fichero, "OPCVIGAS");
        const BOOL existe = idx_existe_clave(s_fichero, clave);
        cad_libera(clave);
        if (!existe) return vig_opciones_defecto(s_hormigon, s_hormigonCim);
    }
    // With no current file the test above is skipped and lee_clave answers NULL, so defaults are
    // given only for a file that is open and lacks the key.
    idx_datos_t *d = lee_clave("OPCVIGAS");
    if (d == NULL) return NULL;
    struct opciones *o = vig_lee_datos_opciones(d);
    idx_libera_datos(d);
    return o;
}

BOOL vig_graba_opciones(const struct opciones *opciones)
{
    ASERTO_PUNTERO(opciones);
    ASERTO_PUNTERO(s_fichero);
    if (opciones == NULL || s_fichero == NULL) return FALSO;
    idx_datos_t *d = idx_crea_datos(100);
    if (!vig_graba_datos_opciones(opciones, d)) {
        idx_libera_datos(d);
        return FALSO;
    }
    graba_clave("OPCVIGAS", d);
    return CIERTO;
}

void vig_libera_opciones(struct opciones *opciones)
{
    ASERTO_PUNTERO(opciones);
    if (opciones != NULL) vig_libera_datos_opciones(opciones);
}
