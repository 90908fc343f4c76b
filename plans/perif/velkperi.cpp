// velkperi.cpp - the installation's sheet formats and output devices (velkperi.h).
#define MODULO_FUENTE "velkperi (PLANOS)"
#include "velkperi.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "tipopl.h"
#include "tpltxt.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- the defaults */

static const struct {
    // Each row gives one format with one sheet, its single margin used on all four sides. The last
    // row leaves 297 - 20 - 20 = 257 by 210 - 20 - 20 = 170 inside the margins.
    const char *nombre, *plano;
    int8_t margen;
    int16_t dimx, dimy;
} DEFECTO[] = {
    {"DIN A0", "A0", 30, 1188, 840}, {"DIN A1", "A1", 30, 840, 594}, {"DIN A2", "A2", 30, 594, 420},
    {"DIN A3", "A3", 30, 420, 297},  {"DIN A4", "A4", 20, 297, 210},
};

// Overwrites lista without releasing what it held, so it must come empty or already released. The
// caller frees the result with perif_libera_formatos. numDefecto 0 is the only valid default here,
// because each format gets exactly one sheet.
void perif_crea_formatos_defecto(lista_formatos_t *lista)
{
    const int32_t n = (int32_t)(sizeof DEFECTO / sizeof DEFECTO[0]);
    lista->numFormatos = n;
    lista->formato = static_cast<formato_t *>(mem_calloc((size_t)n, sizeof(formato_t)));
    for (int32_t i = 0; i < n; i++) {
        formato_t *f = &lista->formato[i];
        snprintf(f->nombre, sizeof f->nombre, "%s", DEFECTO[i].nombre);
        f->margenIzq = f->margenDer = f->margenSup = f->margenInf = DEFECTO[i].margen;
        f->numPlanos = 1;
        f->numDefecto = 0;
        f->dimPlano = static_cast<dim_plano_t *>(mem_calloc(1, sizeof(dim_plano_t)));
        snprintf(f->dimPlano[0].nombre, sizeof f->dimPlano[0].nombre, "%s", DEFECTO[i].plano);
        f->dimPlano[0].dimx = DEFECTO[i].dimx;
        f->dimPlano[0].dimy = DEFECTO[i].dimy;
    }
}

// Writes the built-in formats through perif_graba_formatos, so they pass the same checks as a list
// edited by the user. The temporary list is released whether or not the write succeeded.
BOOL perif_formatos_defecto(void)
{
    lista_formatos_t lista = {};
    perif_crea_formatos_defecto(&lista);
    const BOOL ok = perif_graba_formatos(&lista);
    perif_libera_formatos(&lista);
    return ok;
}

// Copes with a list that was only partly read: formats not reached yet still have a NULL dimPlano.
// The list is left empty, so a second call does nothing and the list can be filled again.
void perif_libera_formatos(lista_formatos_t *lista)
{
    if (lista->formato != NULL) {
        for (int32_t i = 0; i < lista->numFormatos; i++)
            if (lista->formato[i].dimPlano != NULL) mem_free(lista->formato[i].dimPlano);
        mem_free(lista->formato);
    }
    lista->formato = NULL;
    lista->numFormatos = 0;
}

/* ---------------------------------------------------------------- reading */

// A whole line of at most max characters into campo (max + 1 bytes).
static BOOL lee_nombre(tpl_lector_t *l, char *campo, size_t max, const char *que)
{
    // The line is read into a buffer of full line size and measured afterwards, so an overlong
    // name is refused with its line number instead of being cut to fit campo.
    char buf[TAM_LINEA_TPL];
    if (!tlec_linea(l, buf, sizeof buf, que)) return FALSO;
    if (strlen(buf) > max) return tlec_falla_en(l, tlec_linea_leida(l), "%s de m\xA0s de %d caracteres", que, (int)max);
    memcpy(campo, buf, strlen(buf) + 1);
    return CIERTO;
}

// Version and count; the count checked against the lines left (a format
// takes at least four).
static BOOL lee_cabecera(tpl_lector_t *l, int32_t *version, int32_t *numFormatos)
{
    int64_t v = 0, n = 0;
    if (!tlec_entero_ln(l, PERIF_VERSION_FORMATOS, PERIF_VERSION_FORMATOS, &v, "la versi\xA2n")) return FALSO;
    if (!tlec_entero_ln(l, 0, PERIF_MAX_FORMATOS, &n, "el n\xA3mero de formatos")) return FALSO;
    // The four lines are the name, the margins, the sheet counts and at least one sheet. Three
    // formats need 12 lines, so 11 left is refused here, before lee_texto allocates anything from
    // a count the file cannot back.
    if (n * 4 > tlec_lineas_restantes(l))
        return tlec_falla_en(l, tlec_linea_leida(l), "%d formatos no caben en el resto del fichero", (int)n);
    *version = (int32_t)v;
    *numFormatos = (int32_t)n;
    return CIERTO;
}

// Reads one format in the order perif_texto_formatos writes it. On failure f stays half filled and
// nothing is freed here; lee_texto then releases the whole list, this format's sheets included.
static BOOL lee_formato(tpl_lector_t *l, formato_t *f, const char *fichero, BOOL avisa)
{
    if (!lee_nombre(l, f->nombre, PERIF_TAM_NOMBRE_FORMATO - 1, "el nombre del formato")) return FALSO;
    int64_t m[4] = {};
    // The four margins share a line: the first three are read as numbers within it, the fourth
    // with the reader that also finishes the line.
    for (int k = 0; k < 4; k++)
        if (!(k < 3 ? tlec_entero(l, 0, PERIF_MAX_MARGEN, &m[k], "un margen")
                    : tlec_entero_ln(l, 0, PERIF_MAX_MARGEN, &m[k], "un margen")))
            return FALSO;
    f->margenIzq = (int8_t)m[0];
    f->margenDer = (int8_t)m[1];
    f->margenSup = (int8_t)m[2];
    f->margenInf = (int8_t)m[3];
    int64_t np = 0, nd = 0;
    if (!tlec_entero(l, 1, PERIF_MAX_PLANOS, &np, "el n\xA3mero de tama\xA4os")) return FALSO;
    // The upper bound depends on the count just read, so the default index points at an existing
    // sheet: with 3 sheets it may be 0, 1 or 2. The minimum of 1 for np keeps that range from
    // being empty.
    if (!tlec_entero_ln(l, 0, np - 1, &nd, "el tama\xA4o por defecto")) return FALSO;
    if (np > tlec_lineas_restantes(l))
        return tlec_falla_en(l, tlec_linea_leida(l), "%d tama\xA4os no caben en el resto del fichero", (int)np);
    f->numPlanos = (int16_t)np;
    f->numDefecto = (int16_t)nd;
    // Stored in f before the sheets are read, so that a failure in the loop below leaves the array
    // where perif_libera_formatos finds it.
    f->dimPlano = static_cast<dim_plano_t *>(mem_calloc((size_t)np, sizeof(dim_plano_t)));
    for (int32_t j = 0; j < f->numPlanos; j++) {
        dim_plano_t *d = &f->dimPlano[j];
        int64_t x = 0, y = 0;
        if (!tlec_entero(l, 0, INT16_MAX, &x, "el ancho del plano") ||
            !tlec_entero(l, 0, INT16_MAX, &y, "el alto del plano"))
            return FALSO;
        // The name is the rest of the line, spaces included, so the separators left after the
        // second number have to go first. Otherwise the sheet of "297, 210, A4" could be named ",
        // A4" instead of "A4".
        while (l->pos < l->n && (l->p[l->pos] == ' ' || l->p[l->pos] == '\t' || l->p[l->pos] == ','))
            l->pos++;
        if (!lee_nombre(l, d->nombre, PERIF_TAM_NOMBRE_PLANO - 1, "el nombre del plano")) return FALSO;
        d->dimx = (int16_t)x;
        d->dimy = (int16_t)y;
        // Equality counts as not fitting: margins of 20 and 20 on a sheet 40 wide leave no width
        // to draw on.
        if (avisa && (f->margenIzq + f->margenDer >= d->dimx || f->margenSup + f->margenInf >= d->dimy))   // kept, said
            aviso_interno("%s, l\xA1nea %d: los m\xA0rgenes del formato %s no caben en el plano %s", FALSO, fichero,
                          (int)tlec_linea_leida(l), f->nombre, d->nombre);
    }
    return CIERTO;
}

// Leaves lista either complete or empty, whichever way it returns. A count of 0 is a valid file
// and gives CIERTO with formato still NULL, so callers cannot take a NULL array for an error.
static BOOL lee_texto(const char *texto, size_t tam, const char *nombre, lista_formatos_t *lista, tpl_error_t *e,
                      BOOL avisa)
{
    lista->numFormatos = 0;
    lista->formato = NULL;
    tpl_lector_t l;
    tlec_inicia(&l, texto, tam, nombre, e);
    int32_t version = 0, n = 0;
    if (!lee_cabecera(&l, &version, &n)) return FALSO;
    if (n == 0) return CIERTO;
    lista->formato = static_cast<formato_t *>(mem_calloc((size_t)n, sizeof(formato_t)));
    // Set before the formats are read, so that the release after a failure walks all n entries.
    // The ones not reached are zeroed and have no sheets to free.
    lista->numFormatos = n;
    for (int32_t i = 0; i < n; i++)
        if (!lee_formato(&l, &lista->formato[i], nombre, avisa)) {
            perif_libera_formatos(lista);
            return FALSO;
        }
    return CIERTO;
}

static void informa(const tpl_error_t *e)
{
    aviso_interno("%s, l\xA1nea %d: %s; se usan los formatos por defecto", FALSO, e->fichero, (int)e->linea,
                  e->motivo);
}

// Writes n bytes as the whole of ruta through a temporary in its folder,
// renamed over the old file only once every byte is written.
static BOOL graba_entero(const char *ruta, const void *datos, size_t n)
{
    // The temporary is made in the folder of ruta, so that folder has to exist before it is
    // opened.
    vdir_crea_directorios_de_fichero(ruta);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    if (fwrite(datos, 1, n, f) != n) {
        // Closed before it is removed, because Windows does not normally let an open file be
        // deleted. The old contents of ruta have not been touched at this point.
        lc_fclose(f);
        vdir_remove(temporal);
        cad_libera(temporal);
        return FALSO;
    }
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    return CIERTO;
}

BOOL perif_lee_formatos_texto(const char *texto, size_t tam, const char *nombre, lista_formatos_t *lista,
                              tpl_error_t *error)
{
    tpl_error_t e = {};
    // The error argument selects who speaks. With one, the caller gets the details and no warning
    // is shown; with NULL, the margin warnings and the final message are shown here.
    if (lee_texto(texto, tam, nombre, lista, error != NULL ? error : &e, error == NULL)) return CIERTO;
    if (error == NULL) informa(&e);
    return FALSO;
}

// FALSO does not mean an empty list: when the file exists but cannot be read or parsed, the
// defaults are loaded and FALSO is still returned. The list is empty with FALSO only when there is
// no file and none could be written.
BOOL perif_lee_formatos(lista_formatos_t *lista)
{
    lista->numFormatos = 0;
    lista->formato = NULL;
    // A missing file is created from the defaults and then read back like any other, so both cases
    // share one path. The second test catches a folder that cannot be written.
    if (!vdir_existe_fichero(PERIF_FICHERO_FORMATOS)) perif_formatos_defecto();
    if (!vdir_existe_fichero(PERIF_FICHERO_FORMATOS)) return FALSO;
    size_t tam = 0;
    char *texto = tpl_lee_bytes(PERIF_FICHERO_FORMATOS, &tam);
    tpl_error_t e = {};
    BOOL ok = FALSO;
    if (texto == NULL) {
        snprintf(e.fichero, sizeof e.fichero, "%s", PERIF_FICHERO_FORMATOS);
        snprintf(e.motivo, sizeof e.motivo, "%s", "no se puede leer");
    } else {
        ok = lee_texto(texto, tam, PERIF_FICHERO_FORMATOS, lista, &e, CIERTO);
        mem_free(texto);
    }
    if (ok) return CIERTO;
    informa(&e);
    // Nothing leaks by filling lista again: it is still empty if the file could not be read, and
    // lee_texto empties it when the parse fails.
    perif_crea_formatos_defecto(lista);   // for this run only: the file stays as it is
    return FALSO;
}

// Checks the header with the text reader, then hands back the file placed just after it, at the
// first format. The caller closes it. On NULL, version is -1 and numFormatos is 0.
FILE *perif_abre_formatos(int32_t *version, int32_t *numFormatos)
{
    *version = -1;
    *numFormatos = 0;
    if (!vdir_existe_fichero(PERIF_FICHERO_FORMATOS)) perif_formatos_defecto();
    size_t tam = 0;
    char *texto = tpl_lee_bytes(PERIF_FICHERO_FORMATOS, &tam);
    if (texto == NULL) return NULL;
    tpl_error_t e = {};
    tpl_lector_t l;
    tlec_inicia(&l, texto, tam, PERIF_FICHERO_FORMATOS, &e);
    int32_t v = 0, n = 0;
    const BOOL ok = lee_cabecera(&l, &v, &n);
    const size_t pos = l.pos;
    mem_free(texto);
    if (!ok) {
        // The text is already freed here, but e holds the file name and the reason in arrays of
        // its own.
        informa(&e);
        return NULL;
    }
    // Opened in binary because pos counts bytes of the text as loaded. In text mode on Windows,
    // line ends are translated and an offset no longer matches a byte count.
    FILE *f = lc_fopen_sin_control(PERIF_FICHERO_FORMATOS, "rb");
    if (f == NULL) return NULL;
    if (fseek(f, (long)pos, SEEK_SET) != 0) {
        lc_fclose(f);
        return NULL;
    }
    *version = v;
    *numFormatos = n;
    return f;
}

/* ---------------------------------------------------------------- writing */

char *perif_texto_formatos(const lista_formatos_t *lista)
{
    tpl_texto_t t = {};
    // A NULL array is written as count 0, so the number in the header agrees with the lines that
    // follow. The default DIN A4 comes out as "DIN A4", "20, 20, 20, 20", "1, 0" and "297, 210,
    // A4". The caller frees the text with mem_free.
    const int32_t n = lista->formato != NULL ? lista->numFormatos : 0;
    ttex_printf(&t, "%d\n", PERIF_VERSION_FORMATOS);
    ttex_printf(&t, "%d\n", (int)n);
    for (int32_t i = 0; i < n; i++) {
        const formato_t *f = &lista->formato[i];
        ttex_printf(&t, "%s\n", f->nombre);
        ttex_printf(&t, "%d, %d, %d, %d\n", f->margenIzq, f->margenDer, f->margenSup, f->margenInf);
        ttex_printf(&t, "%hd, %hd\n", f->numPlanos, f->numDefecto);
        for (int32_t j = 0; j < f->numPlanos; j++)
            ttex_printf(&t, "%hd, %hd, %s\n", f->dimPlano[j].dimx, f->dimPlano[j].dimy, f->dimPlano[j].nombre);
    }
    if (t.s == NULL) ttex_printf(&t, "%s", "");
    return t.s;
}

// The reader's rules over the list; the first breach reported.
static BOOL comprueba(const lista_formatos_t *lista)
{
    // An empty list may have a NULL array; only a positive count needs one.
    if (lista->numFormatos < 0 || lista->numFormatos > PERIF_MAX_FORMATOS ||
        (lista->numFormatos > 0 && lista->formato == NULL)) {
        ASERTO_TEXTO(FALSO, "0 <= lista->numFormatos <= PERIF_MAX_FORMATOS");
        return FALSO;
    }
    for (int32_t i = 0; i < lista->numFormatos; i++) {
        const formato_t *f = &lista->formato[i];
        if (f->numPlanos <= 0 || f->numPlanos > PERIF_MAX_PLANOS || f->dimPlano == NULL) {
            ASERTO_TEXTO(FALSO, "lista->formato[i].numPlanos > 0");
            return FALSO;
        }
        // Same range as in lee_formato: with one sheet, a default of 1 is refused and 0 is the
        // only value left.
        if (f->numDefecto < 0 || f->numDefecto >= f->numPlanos) {
            ASERTO_TEXTO(FALSO, "lista->formato[i].numDefecto < lista->formato[i].numPlanos");
            return FALSO;
        }
        // The terminator is looked for first, and the || stops there when it is missing; strchr on
        // an unterminated name would run past the array. A line break inside a name would split it
        // over two lines and shift everything the reader takes after it.
        if (memchr(f->nombre, '\0', sizeof f->nombre) == NULL || strchr(f->nombre, '\n') != NULL ||
            f->margenIzq < 0 || f->margenDer < 0 || f->margenSup < 0 || f->margenInf < 0) {
            ASERTO_TEXTO(FALSO, "formato legible");
            return FALSO;
        }
        for (int32_t j = 0; j < f->numPlanos; j++) {
            const dim_plano_t *d = &f->dimPlano[j];
            if (memchr(d->nombre, '\0', sizeof d->nombre) == NULL || strchr(d->nombre, '\n') != NULL ||
                d->dimx < 0 || d->dimy < 0) {
                ASERTO_TEXTO(FALSO, "plano legible");
                return FALSO;
            }
            // margins that do not fit are said, and written: the reader keeps them too
            ASERTO_TEXTO(f->margenIzq + f->margenDer < d->dimx,
                         "lista->formato[i].margenIzq + lista->formato[i].margenDer < lista->formato[i].dimPlano[j].dimx");
            ASERTO_TEXTO(f->margenInf + f->margenSup < d->dimy,
                         "lista->formato[i].margenInf + lista->formato[i].margenSup < lista->formato[i].dimPlano[j].dimy");
        }
    }
    return CIERTO;
}

BOOL perif_graba_formatos(const lista_formatos_t *lista)
{
    // Checked before anything is written, so a list that breaks the rules leaves the previous file
    // in place.
    if (!comprueba(lista)) return FALSO;
    char *texto = perif_texto_formatos(lista);
    const size_t n = strlen(texto);
    const BOOL ok = graba_entero(PERIF_FICHERO_FORMATOS, texto, n);
    mem_free(texto);
    return ok;
}

/* ---------------------------------------------------------------- printer settings files */

BOOL perif_nombre_fichero_dm(uint16_t indice, char *buffer, size_t tamMax)
{
    const size_t n = strlen(PERIF_PATRON_DM);
    if (tamMax > 0) buffer[0] = '\0';
    // The index becomes a single character, so it has to stay below 10. tamMax equal to n is also
    // too small, since the terminator needs one more byte. The buffer is already an empty string
    // when this refuses.
    if (indice >= PERIF_MAX_DM || tamMax <= n) {
        ASERTO_TEXTO(FALSO, "indice < 10 && strlen(patron) < tamMax");
        return FALSO;
    }
    memcpy(buffer, PERIF_PATRON_DM, n + 1);
    // The last character of the pattern is the place of the digit, so index 3 ends the name in
    // '3'.
    buffer[n - 1] = (char)('0' + indice);
    return CIERTO;
}

// The temporary name of the file moving to index i: same folder, a name no
// settings file has.
static void nombre_temporal_dm(uint16_t i, char *buffer, size_t tam)
{
    snprintf(buffer, tam, "/usr/VELK/PLANOS/perifwin.tm%c", (char)('0' + i));
}

// On entry indices[i] is the number of the settings file that device i owns; on success each owner
// has indices[i] equal to i. Entries with PERIF_SIN_FICHERO_DM are left alone.
BOOL perif_renumera_ficheros_dm(uint16_t *indices, int32_t n)
{
    if (n < 0 || n > PERIF_MAX_DM) {
        ASERTO_TEXTO(FALSO, "n <= 10");
        return FALSO;
    }
    // The whole list is validated before the first rename, so a refusal leaves every file where it
    // was. Two devices on one file are refused, as it cannot move to two places.
    BOOL usado[PERIF_MAX_DM] = {};
    for (int32_t i = 0; i < n; i++) {
        if (indices[i] == PERIF_SIN_FICHERO_DM) continue;
        if (indices[i] >= PERIF_MAX_DM || usado[indices[i]]) {
            ASERTO_TEXTO(FALSO, "indice_peri < 10, one owner each");
            return FALSO;
        }
        usado[indices[i]] = CIERTO;
    }
    char viejo[VELK_MAX_PATH], nuevo[VELK_MAX_PATH], temporal[VELK_MAX_PATH];
    BOOL mueve[PERIF_MAX_DM] = {};
    // first every moving file to its temporary name: none is on an index yet
    for (int32_t i = 0; i < n; i++) {
        // Two passes let files swap places. With indices {1, 0}, file 1 goes to temporary 0 and
        // file 0 to temporary 1, and then each takes its final name. Renaming file 1 straight to 0
        // would land on the file device 0 is still to give up.
        if (indices[i] == PERIF_SIN_FICHERO_DM || indices[i] == (uint16_t)i) continue;
        perif_nombre_fichero_dm(indices[i], viejo, sizeof viejo);
        if (vdir_existe_fichero(viejo)) {
            nombre_temporal_dm((uint16_t)i, temporal, sizeof temporal);
            vdir_renombra(viejo, temporal);
            mueve[i] = CIERTO;
        }
        // The device takes its new index even when it has no file on disk; mueve then stays FALSO
        // and the second pass skips it.
        indices[i] = (uint16_t)i;
    }
    // then to its new index, over a file nobody owns any longer
    for (int32_t i = 0; i < n; i++) {
        if (!mueve[i]) continue;
        nombre_temporal_dm((uint16_t)i, temporal, sizeof temporal);
        perif_nombre_fichero_dm((uint16_t)i, nuevo, sizeof nuevo);
        vdir_renombra(temporal, nuevo);
    }
    return CIERTO;
}

BOOL perif_renumera_fichero_dm(impr_win_t *impr_win, uint16_t nuevo)
{
    // Tested before the range, so a device that keeps its index is accepted whatever that index
    // is.
    if (impr_win->indice_peri == nuevo) return CIERTO;
    if (nuevo >= PERIF_MAX_DM) {
        ASERTO_TEXTO(FALSO, "nuevo < 10");
        return FALSO;
    }
    // the list form with the device at place nuevo and nobody else
    uint16_t indices[PERIF_MAX_DM];
    for (uint16_t i = 0; i < PERIF_MAX_DM; i++) indices[i] = PERIF_SIN_FICHERO_DM;
    // Moving file 2 to place 5 gives a list with 2 at position 5 and no owner elsewhere. Passing
    // nuevo + 1, here 6, as the length is enough because no later entry owns a file.
    indices[nuevo] = impr_win->indice_peri;
    if (impr_win->indice_peri >= PERIF_MAX_DM) {   // owns no file: nothing to move
        impr_win->indice_peri = nuevo;
        return CIERTO;
    }
    if (!perif_renumera_ficheros_dm(indices, nuevo + 1)) return FALSO;
    impr_win->indice_peri = nuevo;
    return CIERTO;
}

/* ---------------------------------------------------------------- settings blocks */

static uint16_t lee16(const uint8_t *p) { return (uint16_t)(p[0] | (p[1] << 8)); }
static uint32_t lee32(const uint8_t *p)
{
    // Built byte by byte, so the value may start at an odd offset and the byte order of the
    // machine does not matter. Bytes 10 01 00 00 (hexadecimal) give 272. The casts come before the
    // shifts because a high top byte shifted as int would overflow.
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}
static void pon16(uint8_t *p, uint32_t v)
{
    // Only the low 16 bits of v are stored, so larger values must be split first, as pon32 does:
    // 0x00012345 is stored as 45 23 01 00.
    p[0] = (uint8_t)(v & 0xFF);
    p[1] = (uint8_t)((v >> 8) & 0xFF);
}
static void pon32(uint8_t *p, uint32_t v)
{
    pon16(p, v & 0xFFFF);
    pon16(p + 2, v >> 16);
}

void perif_libera_bloque(perif_bloque_t *bloque)
{
    if (bloque == NULL) return;
    if (bloque->datos != NULL) mem_free(bloque->datos);
    mem_free(bloque);
}

// The block's own stated sizes against S.
static BOOL bloque_coherente(const uint8_t *datos, uint32_t tam)
{
    // The size goes first, since the reads at 64 and 66 need those bytes to exist. The two stated
    // sizes must add up exactly: with 28 extra bytes, tam has to be propio + 28. The device name
    // must end within its field because perif_modo_de_bloque reads it as a string.
    if (tam < PERIF_TAM_MODO) return FALSO;
    const uint32_t propio = lee16(datos + 64), extra = lee16(datos + 66);
    return propio >= PERIF_TAM_MODO && propio + extra == tam && memchr(datos, '\0', PERIF_TAM_DISPOSITIVO) != NULL;
}

// Keeps its own copy of the bytes, so the caller may free or reuse its buffer straight away, as
// perif_lee_devmode does. The result is released with perif_libera_bloque.
static perif_bloque_t *bloque_nuevo(const uint8_t *datos, uint32_t tam)
{
    perif_bloque_t *b = static_cast<perif_bloque_t *>(mem_calloc(1, sizeof(perif_bloque_t)));
    b->tam = tam;
    b->datos = static_cast<uint8_t *>(mem_calloc(tam, 1));
    memcpy(b->datos, datos, tam);
    return b;
}

perif_bloque_t *perif_bloque_de_modo(const plat_imp_modo_t *modo)
{
    // Bytes that are not set below stay zero. The stated size is the fixed part alone, with no
    // extra driver bytes, so the result passes bloque_coherente.
    uint8_t d[PERIF_TAM_MODO] = {};
    snprintf(reinterpret_cast<char *>(d), PERIF_TAM_DISPOSITIVO, "%s", modo->dispositivo);
    pon16(d + 64, PERIF_TAM_MODO);
    pon16(d + 66, 0);
    pon16(d + 68, (uint16_t)modo->orientacion);
    pon16(d + 70, (uint16_t)modo->copias);
    return bloque_nuevo(d, PERIF_TAM_MODO);
}

BOOL perif_modo_de_bloque(const perif_bloque_t *bloque, plat_imp_modo_t *modo)
{
    // Checked before modo is touched, so on FALSO the caller's values are still there.
    if (bloque == NULL || bloque->datos == NULL || !bloque_coherente(bloque->datos, bloque->tam)) return FALSO;
    memset(modo, 0, sizeof *modo);
    snprintf(modo->dispositivo, sizeof modo->dispositivo, "%s", reinterpret_cast<const char *>(bloque->datos));
    // The stored 16 bits are read back as signed, which returns a negative value as it was given:
    // -1 is stored as 65535 and comes back as -1.
    modo->orientacion = (int16_t)lee16(bloque->datos + 68);
    modo->copias = (int16_t)lee16(bloque->datos + 70);
    return CIERTO;
}

// The pointer is cleared as well as freed, because perif_lee_devmode loads a block only into a
// device whose hDevMode is NULL.
void perif_libera_devmode(impr_win_t *impr_win)
{
    perif_libera_bloque(impr_win->hDevMode);
    impr_win->hDevMode = NULL;
}

// Layout: index at 0, name length at 2, driver length at 4, block offset at 6, block size at 10,
// then name, driver and block from 14 on. Lengths include the terminator: "LASER" and "RASTER"
// give 6 and 7, so the block starts at 27. A different index, name or driver gives NULL, so a
// device never takes settings stored for another printer.
perif_bloque_t *perif_bloque_de_fichero(const uint8_t *bytes, size_t tam, uint16_t indice, const char *nombre,
                                        const char *driver)
{
    if (tam < 14) return NULL;
    const uint32_t l1 = lee16(bytes + 2), l2 = lee16(bytes + 4), desp = lee32(bytes + 6), s = lee32(bytes + 10);
    if (lee16(bytes) != indice || l1 == 0 || l2 == 0 || l1 >= 64 || l2 >= 16 || desp != 14 + l1 + l2) return NULL;
    // Written as a subtraction so that a huge s cannot wrap round in a sum; testing desp first
    // keeps tam - desp from going below zero. This also proves that the name and driver, which lie
    // before desp, are inside the buffer.
    if (desp > tam || s > tam - desp) return NULL;   // S beyond the bytes left
    const char *n = reinterpret_cast<const char *>(bytes + 14), *d = n + l1;
    // Both terminators are checked before strcmp reads the strings. These comparisons are exact,
    // while perif_busca_impresora ignores case.
    if (n[l1 - 1] != '\0' || d[l2 - 1] != '\0' || strcmp(n, nombre) != 0 || strcmp(d, driver) != 0) return NULL;
    if (!bloque_coherente(bytes + desp, s)) return NULL;
    return bloque_nuevo(bytes + desp, s);
}

// Loads the block stored under the device's index. No file, an unreadable one or one for another
// printer all leave hDevMode NULL without a message. A block already present is kept and nothing
// is read.
void perif_lee_devmode(impr_win_t *impr_win)
{
    ASERTO(impr_win->hDevMode == NULL);
    if (impr_win->hDevMode != NULL) return;
    char ruta[VELK_MAX_PATH];
    // The range is tested here first because perif_nombre_fichero_dm raises an assertion for a bad
    // index, and a device without a settings file is a normal case.
    if (impr_win->indice_peri >= PERIF_MAX_DM || !perif_nombre_fichero_dm(impr_win->indice_peri, ruta, sizeof ruta))
        return;
    if (!vdir_existe_fichero(ruta)) return;
    size_t tam = 0;
    char *bytes = tpl_lee_bytes(ruta, &tam);
    if (bytes == NULL) return;
    impr_win->hDevMode = perif_bloque_de_fichero(reinterpret_cast<const uint8_t *>(bytes), tam,
                                                 impr_win->indice_peri, impr_win->nombre, impr_win->driver);
    mem_free(bytes);
}

BOOL perif_graba_devmode(impr_win_t *impr_win)
{
    const perif_bloque_t *b = impr_win->hDevMode;
    // A device without a block counts as written; a file already on disk for its index is not
    // touched.
    if (b == NULL) return CIERTO;
    char ruta[VELK_MAX_PATH];
    if (!perif_nombre_fichero_dm(impr_win->indice_peri, ruta, sizeof ruta)) return FALSO;
    // The lengths include the terminator, as perif_bloque_de_fichero expects. Only l1 - 1 and l2 -
    // 1 bytes are copied below; the zeroed buffer supplies each terminator.
    const size_t l1 = strnlen(impr_win->nombre, sizeof impr_win->nombre - 1) + 1;
    const size_t l2 = strnlen(impr_win->driver, sizeof impr_win->driver - 1) + 1;
    const size_t total = 14 + l1 + l2 + b->tam;
    uint8_t *d = static_cast<uint8_t *>(mem_calloc(total, 1));
    pon16(d, impr_win->indice_peri);
    pon16(d + 2, (uint32_t)l1);
    pon16(d + 4, (uint32_t)l2);
    pon32(d + 6, (uint32_t)(14 + l1 + l2));
    pon32(d + 10, b->tam);
    memcpy(d + 14, impr_win->nombre, l1 - 1);
    memcpy(d + 14 + l1, impr_win->driver, l2 - 1);
    if (b->tam > 0) memcpy(d + 14 + l1 + l2, b->datos, b->tam);
    const BOOL ok = graba_entero(ruta, d, total);
    mem_free(d);
    return ok;
}

// Puts back settings files left under temporary names when a renumbering was cut short. Each
// returns to the index stored in its own first two bytes, which is the one it had before the move
// as long as it was not rewritten since. Returns how many were put back.
int32_t perif_recupera_ficheros_dm(void)
{
    int32_t n = 0;
    char temporal[VELK_MAX_PATH], ruta[VELK_MAX_PATH];
    for (uint16_t i = 0; i < PERIF_MAX_DM; i++) {
        nombre_temporal_dm(i, temporal, sizeof temporal);
        if (!vdir_existe_fichero(temporal)) continue;
        size_t tam = 0;
        char *bytes = tpl_lee_bytes(temporal, &tam);
        // A file that cannot be read or has fewer than two bytes gets UINT16_MAX, which fails the
        // range test below and leads to the warning.
        const uint16_t k = bytes != NULL && tam >= 2 ? lee16(reinterpret_cast<const uint8_t *>(bytes)) : UINT16_MAX;
        if (bytes != NULL) mem_free(bytes);
        // An existing file at that index is never replaced; the temporary then stays and is
        // reported again on the next call.
        if (k < PERIF_MAX_DM && perif_nombre_fichero_dm(k, ruta, sizeof ruta) && !vdir_existe_fichero(ruta)) {
            vdir_renombra(temporal, ruta);
            n++;
        } else {
            aviso_interno("%s: fichero de configuraci\xA2n de impresora de un cambio interrumpido; se deja como est\xA0",
                          FALSO, temporal);
        }
    }
    return n;
}

/* ---------------------------------------------------------------- installed printers */

// Copies a field of a profile value (up to a comma) into campo; FALSO when
// empty or it does not fit.
static BOOL campo_perfil(const char **p, char *campo, size_t tam)
{
    const char *c = *p, *fin = strchr(c, ',');
    const size_t n = fin != NULL ? (size_t)(fin - c) : strlen(c);
    *p = fin != NULL ? fin + 1 : c + n;
    // The cursor has already moved past this field, even when the field is refused. From
    // "RASTER,LPT1:" the first call takes "RASTER" and the second "LPT1:"; a third would find an
    // empty field and answer FALSO.
    if (n == 0 || n >= tam) return FALSO;
    memcpy(campo, c, n);
    campo[n] = '\0';
    return CIERTO;
}

// Builds the list of printers that can really be opened, in profile order. Entries with a missing
// field, an overlong one or no device context are passed over, so positions in the list can differ
// from those in the profile. Released with perif_libera_impresoras.
void perif_lista_impresoras(lista_impr_win_t *lista_inst)
{
    lista_inst->numero = 0;
    lista_inst->lista = NULL;
    char claves[512];
    plat_perfil_lee("devices", NULL, "", claves, (int32_t)sizeof claves);
    // The keys come as strings one after another, ended by an empty one. Zeroing the last two
    // bytes keeps that true for a full buffer: a name cut short ends at 510 and the empty string
    // at 511 stops both walks.
    claves[sizeof claves - 1] = claves[sizeof claves - 2] = '\0';
    int32_t n = 0;
    for (const char *c = claves; *c != '\0' && c < claves + sizeof claves; c += strlen(c) + 1) n++;
    if (n == 0) return;
    // Sized for every key found; k counts only the printers accepted, so the tail of the array may
    // stay unused.
    impr_win_t *lista = static_cast<impr_win_t *>(mem_calloc((size_t)n, sizeof(impr_win_t)));
    uint16_t k = 0;
    for (const char *c = claves; *c != '\0' && c < claves + sizeof claves; c += strlen(c) + 1) {
        char valor[80];
        // A key without a value yields ",,", whose empty driver field makes campo_perfil refuse
        // the entry.
        plat_perfil_lee("devices", c, ",,", valor, (int32_t)sizeof valor);
        impr_win_t w = {};
        const char *p = valor;
        if (strlen(c) >= sizeof w.nombre || !campo_perfil(&p, w.driver, sizeof w.driver) ||
            !campo_perfil(&p, w.salida, sizeof w.salida))
            continue;   // a field missing, or one that does not fit
        // Opened only to see whether the printer answers, and with the name exactly as the profile
        // gives it; the conversion to OEM is applied later, to the stored copy.
        plat_imp_t *dc = plat_imp_crea_dc(w.driver, c, w.salida, NULL);
        if (dc == NULL) continue;
        plat_imp_borra_dc(dc);   // every printer of the platform is a raster printer
        memcpy(w.nombre, c, strlen(c) + 1);   // fits: checked above
        cad_ansi_a_oem(w.nombre);
        w.indice_inst = k;
        w.indice_peri = PERIF_SIN_FICHERO_DM;
        lista[k++] = w;
    }
    if (k == 0) {
        mem_free(lista);
        return;
    }
    lista_inst->numero = k;
    lista_inst->lista = lista;
}

void perif_libera_impresoras(lista_impr_win_t *lista_inst)
{
    // The list has to come back as perif_lista_impresoras built it: each entry at its own position
    // and owning no settings file. Entries hold no settings block, so freeing the array is enough.
    for (uint16_t i = 0; i < lista_inst->numero && lista_inst->lista != NULL; i++)
        ASERTO(lista_inst->lista[i].indice_inst == i && lista_inst->lista[i].indice_peri == PERIF_SIN_FICHERO_DM);
    if (lista_inst->lista != NULL) mem_free(lista_inst->lista);
    lista_inst->lista = NULL;
    lista_inst->numero = 0;
}

// Takes name, driver and output from the installed printer at indice_inst, and keeps both indices.
// The rest is cleared, hDevMode included, so a block held by the device must be released before
// the call.
void perif_copia_impresora(impr_win_t *impr_win, const lista_impr_win_t *lista_inst)
{
    if (impr_win->indice_inst >= lista_inst->numero) {
        ASERTO_TEXTO(FALSO, "impr_win->indice_inst < lista_inst->numero");
        return;
    }
    const impr_win_t *o = &lista_inst->lista[impr_win->indice_inst];
    const uint16_t inst = impr_win->indice_inst, peri = impr_win->indice_peri;
    memset(impr_win, 0, sizeof *impr_win);
    snprintf(impr_win->nombre, sizeof impr_win->nombre, "%s", o->nombre);
    snprintf(impr_win->driver, sizeof impr_win->driver, "%s", o->driver);
    snprintf(impr_win->salida, sizeof impr_win->salida, "%s", o->salida);
    impr_win->indice_inst = inst;
    impr_win->indice_peri = peri;
}

static BOOL igual(const char *a, const char *b) { return cad_cadenas_iguales_may_o_min(a, b); }

// Does installed printer o fit the pass for the stored printer w?
static BOOL encaja(const impr_win_t *w, const impr_win_t *o, int pasada)
{
    if (!igual(o->driver, w->driver)) return FALSO;
    // Pass 0 asks for the same driver, name and output; pass 1 is content with the driver.
    return pasada == 1 || (igual(o->nombre, w->nombre) && igual(o->salida, w->salida));
}

static void toma(impr_win_t *w, const impr_win_t *o, uint16_t pos, int pasada)
{
    w->indice_inst = pos;
    // Only a match by driver alone rewrites the name and output. After an exact match the stored
    // spelling stays, which matters because the settings file is compared with it letter by
    // letter.
    if (pasada == 1) {
        snprintf(w->nombre, sizeof w->nombre, "%s", o->nombre);
        snprintf(w->salida, sizeof w->salida, "%s", o->salida);
    }
}

// Finds the installed printer for a stored device: first one that matches fully, then one with the
// same driver. Returns 1 with indice_inst set to its position, or 0 with the device unchanged.
int perif_busca_impresora(impr_win_t *impr_win, const lista_impr_win_t *lista_inst, uint16_t numGrabadas)
{
    if (lista_inst->lista == NULL || impr_win->indice_inst >= lista_inst->numero) return 0;
    // An unchanged number of printers is taken as a sign that the stored position may still hold,
    // so that position is preferred.
    const BOOL mismas = lista_inst->numero == numGrabadas;
    for (int pasada = 0; pasada < 2; pasada++) {
        const impr_win_t *suya = &lista_inst->lista[impr_win->indice_inst];
        if (mismas && igual(suya->driver, impr_win->driver)) {
            if (encaja(impr_win, suya, pasada)) {
                toma(impr_win, suya, impr_win->indice_inst, pasada);
                return 1;
            }
            // With the driver matching at the stored position, no other position is searched. If
            // the printer there was renamed, pass 0 fails, and pass 1 accepts it by driver and
            // takes over its new name.
            continue;
        }
        for (uint16_t i = 0; i < lista_inst->numero; i++) {
            // The stored position was already ruled out above, since its driver differs.
            if (mismas && i == impr_win->indice_inst) continue;
            if (encaja(impr_win, &lista_inst->lista[i], pasada)) {
                toma(impr_win, &lista_inst->lista[i], i, pasada);
                return 1;
            }
        }
    }
    return 0;
}

/* ---------------------------------------------------------------- the devices file */

#define LINEAS_MIN_PERIFERICO 9   // the fewest lines a device takes (a version-0 DXF device)

static BOOL lee_dxf(tpl_lector_t *l, dxf_win_t *d, int32_t version)
{
    if (!lee_nombre(l, d->directorio, sizeof d->directorio - 2, "el directorio DXF") ||
        !lee_nombre(l, d->phi, 3, "el signo de di\xA0metro"))
        return FALSO;
    int64_t div = 0;
    if (!tlec_entero_ln(l, 0, UINT16_MAX, &div, "el divisor de escala")) return FALSO;
    // These three divisors are also the only ones periferico_legible lets through when saving.
    if (div != 1 && div != 100 && div != 1000)
        return tlec_falla_en(l, tlec_linea_leida(l), "divisor de escala %d (1, 100 o 1000)", (int)div);
    d->divEscala = (double)div;
    if (!lee_nombre(l, d->tipoLetra, 8, "el tipo de letra")) return FALSO;
    // Settings an older file lacks get fixed values: version 0 is taken as AutoCAD compatible, and
    // versions 0 and 1 use character set 0.
    d->paraAutocad = CIERTO;
    if (version >= 1 && !tlec_palabra(l, "compatible_autocad", "no_compatible_autocad", &d->paraAutocad))
        return FALSO;
    d->juegoCaracteres = 0;
    // Version 4 stores the set as a number; versions 2 and 3 store a word, where "ansi_windows"
    // becomes 1 and "ibm_ms_dos" becomes 0.
    if (version >= 4) {
        int64_t j = 0;
        if (!tlec_entero_ln(l, 0, UINT16_MAX, &j, "el juego de caracteres")) return FALSO;
        d->juegoCaracteres = (int32_t)j;
    } else if (version >= 2) {
        int16_t ansi = FALSO;
        if (!tlec_palabra(l, "ansi_windows", "ibm_ms_dos", &ansi)) return FALSO;
        d->juegoCaracteres = ansi ? 1 : 0;
    }
    return CIERTO;
}

static BOOL lee_impresora(tpl_lector_t *l, impr_win_t *w, uint16_t posicion, BOOL avisa)
{
    if (!tlec_u16_ln(l, &w->indice_inst, "el \xA1ndice de impresora instalada") ||
        !tlec_u16_ln(l, &w->indice_peri, "el \xA1ndice de fichero PERIFWIN.DMn"))
        return FALSO;
    if (w->indice_peri != posicion) {   // the writer gives every device its place: take it
        if (avisa)
            aviso_interno("%s, l\xA1nea %d: \xA1ndice de fichero %u en el perif\xC7rico %u", FALSO, l->fichero,
                          (int)tlec_linea_leida(l), (unsigned)w->indice_peri, (unsigned)posicion);
        w->indice_peri = posicion;
    }
    // The settings block is not part of this file; perif_lee_perifericos loads it later, once the
    // printer has been matched.
    w->hDevMode = NULL;
    return lee_nombre(l, w->nombre, sizeof w->nombre - 1, "el nombre de la impresora") &&
           lee_nombre(l, w->driver, sizeof w->driver - 1, "el controlador") &&
           lee_nombre(l, w->salida, sizeof w->salida - 1, "la salida");
}

static BOOL lee_periferico(tpl_lector_t *l, periferico_t *p, int32_t version, int32_t numFormatos, uint16_t posicion,
                           BOOL avisa)
{
    char tipo[TAM_LINEA_TPL];
    if (!lee_nombre(l, p->nombre, 30, "el nombre del perif\x82rico") || !tlec_linea(l, tipo, sizeof tipo, "el tipo"))
        return FALSO;
    if (igual(tipo, "Impresora")) p->tipo = PT_IMPR_WIN;
    else if (igual(tipo, "DXF")) p->tipo = PT_DXF;
    else return tlec_falla_en(l, tlec_linea_leida(l), "tipo de perif\x82rico \"%.40s\" (Impresora o DXF)", tipo);
    if (!tlec_u16_ln(l, &p->formato, "el n\xA3mero de formato")) return FALSO;
    // A device whose format no longer exists falls back to the first one. That index is valid
    // because lee_perifericos refuses devices when there are no formats.
    if (p->formato >= numFormatos) p->formato = 0;
    if (!tlec_palabra(l, "con_marco", "sin_marco", &p->marco) ||
        !tlec_palabra(l, "con_limites", "sin_limites", &p->limites))
        return FALSO;
    return p->tipo == PT_DXF ? lee_dxf(l, &p->dxf, version) : lee_impresora(l, &p->impwin, posicion, avisa);
}

static BOOL lee_perifericos(const char *texto, size_t tam, const char *nombre, int32_t numFormatos,
                            lista_perifericos_t *perif, uint16_t *numImpresoras, tpl_error_t *error, BOOL avisa)
{
    perif->numero = 0;
    perif->lista = NULL;
    *numImpresoras = 0;
    tpl_lector_t l;
    tlec_inicia(&l, texto, tam, nombre, error);
    int64_t version = 0, n = 0, m = 0;
    if (!tlec_entero_ln(&l, 0, PERIF_VERSION_PERIFERICOS, &version, "la versi\xA2n") ||
        !tlec_entero_ln(&l, 0, PERIF_MAX_PERIFERICOS, &n, "el n\xA3mero de perif\x82ricos") ||
        !tlec_entero_ln(&l, 0, UINT16_MAX, &m, "el n\xA3mero de impresoras"))
        return FALSO;
    // Comes before the checks on lines and formats, so a file without devices is valid even when
    // no format is available.
    if (n == 0) {
        *numImpresoras = (uint16_t)m;
        return CIERTO;
    }
    // Two devices need at least 18 lines. The line of the printer count has been read since, hence
    // the - 1, which makes the message point at the device count.
    if (n * LINEAS_MIN_PERIFERICO > tlec_lineas_restantes(&l))
        return tlec_falla_en(&l, tlec_linea_leida(&l) - 1, "%d perif\x82ricos no caben en el resto del fichero", (int)n);
    if (numFormatos <= 0) return tlec_falla_en(&l, tlec_linea_leida(&l) - 1, "%s", "no hay formatos de plano");
    periferico_t *lista = static_cast<periferico_t *>(mem_calloc((size_t)n, sizeof(periferico_t)));
    for (uint16_t i = 0; i < n; i++)
        if (!lee_periferico(&l, &lista[i], (int32_t)version, numFormatos, i, avisa)) {
            // Freeing the array is enough here, since no device has a settings block while the
            // text is being read. perif receives the list only after every device was read, so on
            // failure it stays empty.
            mem_free(lista);
            return FALSO;
        }
    perif->numero = (uint16_t)n;
    perif->lista = lista;
    *numImpresoras = (uint16_t)m;
    return CIERTO;
}

BOOL perif_lee_perifericos_texto(const char *texto, size_t tam, const char *nombre, int32_t numFormatos,
                                 lista_perifericos_t *perif, uint16_t *numImpresoras, tpl_error_t *error)
{
    // Parses the text only: no warning about settings indices, no search for installed printers
    // and no settings blocks loaded.
    return lee_perifericos(texto, tam, nombre, numFormatos, perif, numImpresoras, error, FALSO);
}

// Drops device i (its block freed), the later ones moving up.
static void quita(lista_perifericos_t *perif, uint16_t i)
{
    // The block is freed before memmove overwrites the only pointer to it. Dropping device 1 of 4
    // moves two entries; dropping the last moves none. The later devices keep their old
    // indice_peri until perif_graba_perifericos renumbers the files.
    perif_libera_devmode(&perif->lista[i].impwin);
    memmove(&perif->lista[i], &perif->lista[i + 1], (size_t)(perif->numero - i - 1) * sizeof(periferico_t));
    perif->numero--;
    if (perif->numero == 0) {
        mem_free(perif->lista);
        perif->lista = NULL;
    }
}

// The Yes/No question in the ENTORNO texts.
static BOOL pregunta(const char *formato, ...)
{
    va_list args;
    va_start(args, formato);
    const BOOL si = aviso_interno_pars(formato, CIERTO, CIERTO, args);
    va_end(args);
    return si;
}

BOOL perif_lee_perifericos(lista_perifericos_t *perif)
{
    perif->numero = 0;
    perif->lista = NULL;
    int32_t version = 0, numFormatos = 0;
    // Opened only for the number of formats, which bounds each device's format index; this also
    // creates the formats file when there is none. If it fails the count stays 0, and a file that
    // lists devices is then refused.
    FILE *ff = perif_abre_formatos(&version, &numFormatos);
    if (ff != NULL) lc_fclose(ff);
    // Has to run before any settings block is loaded, because perif_lee_devmode looks only under
    // the final names.
    perif_recupera_ficheros_dm();
    // No devices file means no devices are defined yet, which is a success with an empty list.
    if (!vdir_existe_fichero(PERIF_FICHERO_PERIFERICOS)) return CIERTO;
    size_t tam = 0;
    char *texto = tpl_lee_bytes(PERIF_FICHERO_PERIFERICOS, &tam);
    tpl_error_t e = {};
    uint16_t grabadas = 0;
    BOOL ok = FALSO;
    if (texto == NULL) {
        snprintf(e.fichero, sizeof e.fichero, "%s", PERIF_FICHERO_PERIFERICOS);
        snprintf(e.motivo, sizeof e.motivo, "%s", "no se puede leer");
    } else {
        ok = lee_perifericos(texto, tam, PERIF_FICHERO_PERIFERICOS, numFormatos, perif, &grabadas, &e, CIERTO);
        mem_free(texto);
    }
    if (!ok) {
        aviso_interno("%s, l\xA1nea %d: %s; no se usa ning\xA3n perif\x82rico", FALSO, e.fichero, (int)e.linea,
                      e.motivo);
        return FALSO;
    }
    lista_impr_win_t inst = {};
    perif_lista_impresoras(&inst);
    // The index advances only past devices that are kept. After quita the next device already sits
    // at i, and stepping on would skip it.
    for (uint16_t i = 0; i < perif->numero;) {
        periferico_t *p = &perif->lista[i];
        if (p->tipo != PT_IMPR_WIN) {
            i++;
            continue;
        }
        impr_win_t *w = &p->impwin;
        if (perif_busca_impresora(w, &inst, grabadas)) {
            perif_lee_devmode(w);
            // The question offers the first installed printer as a replacement, so it is asked
            // only when there is one. A No drops the device without a further message; with no
            // printers at all, the notice below is shown instead.
            i++;
        } else if (inst.numero > 0 && pregunta("#1825#\n#1826#", p->nombre, inst.lista[0].nombre)) {
            // Tells perif_copia_impresora which printer to copy. The block is read after the copy,
            // so settings saved for the former printer are taken only if name and driver are the
            // same.
            w->indice_inst = 0;
            perif_copia_impresora(w, &inst);
            perif_lee_devmode(w);
            i++;
        } else {
            if (inst.numero == 0) aviso_interno("#1825#\n#1827#", CIERTO, p->nombre);
            quita(perif, i);
        }
    }
    perif_libera_impresoras(&inst);
    return CIERTO;
}

// The reader's rules over one device.
static BOOL periferico_legible(const periferico_t *p)
{
    // Searches for the terminator within max + 1 bytes before strpbrk reads the string. Line
    // breaks are refused because each text takes one line of the file.
    const auto cabe = [](const char *s, size_t max) { return memchr(s, '\0', max + 1) != NULL && strpbrk(s, "\r\n") == NULL; };
    if (!cabe(p->nombre, 30)) return FALSO;
    if (p->tipo == PT_DXF) {
        const double d = p->dxf.divEscala;
        // The range is tested before rounding, so huge values and NaN become 0 and are refused. A
        // divisor of 99.7 rounds to 100 and passes; the writer rounds the same way and stores 100.
        const long r = d > 0 && d < 1e6 ? lround(d) : 0;
        return (r == 1 || r == 100 || r == 1000) && cabe(p->dxf.directorio, 80) && cabe(p->dxf.phi, 3) &&
               cabe(p->dxf.tipoLetra, 8) && p->dxf.juegoCaracteres >= 0 && p->dxf.juegoCaracteres <= UINT16_MAX;
    }
    return p->tipo == PT_IMPR_WIN && cabe(p->impwin.nombre, 63) && cabe(p->impwin.driver, 15) &&
           cabe(p->impwin.salida, 127);
}

// Writes the current version's layout, line by line in the order lee_perifericos reads it. The
// number of installed printers goes with it so that perif_busca_impresora can later judge whether
// the stored positions still hold. The caller frees the text with mem_free.
char *perif_texto_perifericos(const lista_perifericos_t *perif, uint16_t numImpresoras)
{
    tpl_texto_t t = {};
    ttex_printf(&t, "%d\n", PERIF_VERSION_PERIFERICOS);
    ttex_printf(&t, "%d\t; Numero de perifericos definidos\n", (int)perif->numero);
    ttex_printf(&t, "%d\t; Numero de impresoras instaladas\n", (int)numImpresoras);
    for (uint16_t i = 0; i < perif->numero; i++) {
        const periferico_t *p = &perif->lista[i];
        ttex_printf(&t, "%s\n", p->nombre);
        ttex_printf(&t, "%s\n", p->tipo == PT_DXF ? "DXF" : "Impresora");
        ttex_printf(&t, "%d\t; Numero de formato\n", (int)p->formato);
        ttex_palabra(&t, p->marco, "con_marco", "sin_marco");
        ttex_palabra(&t, p->limites, "con_limites", "sin_limites");
        if (p->tipo == PT_DXF) {
            ttex_printf(&t, "%s\n", p->dxf.directorio);
            ttex_printf(&t, "%s\n", p->dxf.phi);
            ttex_printf(&t, "%d\n", (int)lround(p->dxf.divEscala));
            ttex_printf(&t, "%s\n", p->dxf.tipoLetra);
            ttex_palabra(&t, p->dxf.paraAutocad, "compatible_autocad", "no_compatible_autocad");
            ttex_printf(&t, "%hu\n", (unsigned short)p->dxf.juegoCaracteres);
        } else {
            ttex_printf(&t, "%hu\t; %s\n", p->impwin.indice_inst, "indice de impresora instalada");
            ttex_printf(&t, "%hu\t; %s\n", p->impwin.indice_peri, "indice de fichero PERIFWIN.DMn");
            ttex_printf(&t, "%s\n", p->impwin.nombre);
            ttex_printf(&t, "%s\n", p->impwin.driver);
            ttex_printf(&t, "%s\n", p->impwin.salida);
        }
    }
    return t.s;
}

// Saves in a fixed order: check the devices, move the settings files, write the blocks, then write
// the list that refers to them. The devices file is replaced only when all the earlier steps
// succeeded.
BOOL perif_graba_perifericos(lista_perifericos_t *perif)
{
    if (perif->numero > PERIF_MAX_PERIFERICOS || (perif->numero > 0 && perif->lista == NULL)) {
        ASERTO_TEXTO(FALSO, "perif->numero <= 8");
        return FALSO;
    }
    for (uint16_t i = 0; i < perif->numero; i++)
        if (!periferico_legible(&perif->lista[i])) {
            ASERTO_TEXTO(FALSO, "perif\x82rico legible");
            return FALSO;
        }
    // Leftovers of an interrupted move are put back first, since the renumbering below uses the
    // same temporary names.
    perif_recupera_ficheros_dm();
    // the settings files to their devices' places, then written, then named
    uint16_t indices[PERIF_MAX_PERIFERICOS];
    // DXF devices own no settings file but still take up a place. With a DXF device at 0 and a
    // printer at 1 that owns file 0, the list is {none, 0} and file 0 becomes file 1.
    for (uint16_t i = 0; i < perif->numero; i++)
        indices[i] = perif->lista[i].tipo == PT_IMPR_WIN ? perif->lista[i].impwin.indice_peri : PERIF_SIN_FICHERO_DM;
    if (!perif_renumera_ficheros_dm(indices, perif->numero)) return FALSO;
    BOOL ok = CIERTO;
    for (uint16_t i = 0; i < perif->numero; i++)
        if (perif->lista[i].tipo == PT_IMPR_WIN) {
            // Set before the block is written, because the index goes both into the file name and
            // into its first two bytes. A failed write does not stop the other devices, but the
            // list is then not saved.
            perif->lista[i].impwin.indice_peri = i;
            if (!perif_graba_devmode(&perif->lista[i].impwin)) ok = FALSO;
        }
    if (!ok) return FALSO;
    lista_impr_win_t inst = {};
    // Counted at the moment of saving, so the number stored describes the same set of printers as
    // the next load will compare with.
    perif_lista_impresoras(&inst);
    char *texto = perif_texto_perifericos(perif, inst.numero);
    perif_libera_impresoras(&inst);
    const size_t n = strlen(texto);
    ok = graba_entero(PERIF_FICHERO_PERIFERICOS, texto, n);
    mem_free(texto);
    return ok;
}

// Releases each printer's settings block before the array that holds the pointers. The list is
// left empty, so it can be released again or filled anew.
void perif_libera_perifericos(lista_perifericos_t *perif)
{
    for (uint16_t i = 0; i < perif->numero && perif->lista != NULL; i++)
        if (perif->lista[i].tipo == PT_IMPR_WIN) perif_libera_devmode(&perif->lista[i].impwin);
    if (perif->lista != NULL) mem_free(perif->lista);
    perif->lista = NULL;
    perif->numero = 0;
}
