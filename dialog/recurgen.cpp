// recurgen.cpp - resource sets, the record lookup and the record parsers.
//
// Sets are a stack of MAX_FRES entries; each read opens a temporary set on
// top (an alias when the same path and language is open already) and closes
// it again.  Records are found by scanning the file from its start; the
// body is read whole and parsed through a bounded cursor, so that a count,
// a text or a column that lies outside the body is a damaged record, never
// a read past it.
#define MODULO_FUENTE "recurgen (DIALOGOS)"

#include "recurgen.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "listaitm.h"
#include "bkteclado.h"
#include "plat_pantalla.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Opens resource files as a stack of sets, finds a record by type and id, and builds a dialog,
// string table, menu or icon from its body. res_LeeRecurso ties the steps together: it pushes a
// set, looks the record up in the language file and then in the base file, reads the body, hands
// it to the parser for its kind and pops the set. The stack, the default language and the saved
// catalog name are shared statics, so opening, selecting or closing a set can also switch the
// message catalog. Sets close in the reverse order of opening.
typedef struct {
    int16_t numFRes;
    int16_t indActual;
    fres_t fres[MAX_FRES];
} sfr_t;

// numFRes is both the depth of the stack and the index of the next free entry; indActual is -1
// while no set is open.
static sfr_t s_sfr = {0, -1, {}};
// Last positive language asked for by an open, an init call or res_CambiaIdioma; it replaces
// RES_IDIOMA_DEFECTO. It is -1 until one is given.
static int16_t s_idiomaDefecto = -1;
// Name of the message catalog that was current before the first set was opened. The copy is owned
// here from that open until the last set closes.
static char *s_fichMsgActual = NULL;

static const char *s_nombres_tipo[4] = {"MENU", "DIALOGO", "STRING", "ICONO"};

/* ---------------------------------------------------------------- damaged records */

// A record that cannot be what its header says: reported, then the program
// stops as it does on a short read.
[[noreturn]] static void registro_danyado(const char *fichero, int tipo, int id)
{
    // The scan passes the type just as it stands in a record header, so it is bounded before it
    // indexes the names.
    const char *kind = (tipo >= 0 && tipo < 4) ? s_nombres_tipo[tipo] : "?";
    aviso_interno("Error LEYENDO el recurso %s %d del fichero %s: registro da\xA4" "ado", FALSO, kind, id,
                  fichero != NULL ? fichero : "");
    vio_error_fatal(fichero != NULL ? fichero : "");
}

/* ---------------------------------------------------------------- paths */

// The full path of a set into dest (RES_MAX_RUTA + 1 bytes); FALSO when it
// is too long.
static BOOL ruta_completa(const char *path, char *dest)
{
    // A path with a drive letter or a network prefix is used as given; any other gets the text of
    // vdir_unidad_programa in front.
    BOOL con_unidad = strlen(path) >= 2 && isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
    BOOL red = strstr(path, "\\\\") != NULL || strncmp(path, "//", 2) == 0;
    int result;
    if (!con_unidad && !red) {
        char *u = vdir_unidad_programa();
        result = snprintf(dest, RES_MAX_RUTA + 1, "%s%s", u, path);
        cad_libera(u);
        // snprintf returns the length it wanted to write, so a result above RES_MAX_RUTA means
        // that the path was cut.
        if (result > RES_MAX_RUTA) result = -1;
    } else {
        result = snprintf(dest, RES_MAX_RUTA + 1, "%s", path);
        if (result > RES_MAX_RUTA) result = -1;
    }
    ASERTO(result >= 0);
    return result >= 0;
}

/* ---------------------------------------------------------------- sets */

static void selecciona_catalogo_set(const fres_t *f)
{
    // A set without a positive language leaves the message catalog as it is.
    if (f->idioma > 0) msg_selecciona_catalogo(f->nombre, f->idioma);
}

static void i_SeleccionaFRes(int16_t ind)
{
    if (ind >= 0 && ind < s_sfr.numFRes) {
        if (ind == s_sfr.indActual) return;
        s_sfr.indActual = ind;
        selecciona_catalogo_set(&s_sfr.fres[ind]);
        return;
    }
    // Out of range: the catalog saved when the first set was opened.  Once
    // the last set is closed that copy is gone and the catalog it restored
    // stays current.
    if (s_fichMsgActual != NULL) msg_selecciona_catalogo(s_fichMsgActual, static_cast<int16_t>(Internacional.idioma));
}

// Pushes a set and returns its index, or -1 when a check fails. With tipo 1 the set only selects a
// catalog and opens no files; otherwise it owns its files (kind 0). When an entry with the same
// name and language is already on the stack, the new one becomes kind 2 and reads through that
// entry. The checks come before the stack is touched, so a refused open leaves the sets as they
// were, though the default language may already have changed.
static int16_t i_AbreFRes(const char *path, int16_t idioma, int32_t tipo)
{
    ASERTO_PUNTERO(path);
    if (path == NULL) return -1;
    if (idioma > 0) s_idiomaDefecto = idioma;
    if (idioma == RES_IDIOMA_DEFECTO) idioma = s_idiomaDefecto;
    ASERTO(s_sfr.numFRes<MAX_FRES);
    if (s_sfr.numFRes >= MAX_FRES) return -1;

    char completa[RES_MAX_RUTA + 1];
    if (!ruta_completa(path, completa)) return -1;
    // The stored name ends at the first dot: C:\app\textos.r01 is kept as C:\app\textos, and the
    // language number supplies the extension again when the files are opened.
    const char *punto = strchr(completa, '.');
    size_t largo_nombre = punto != NULL ? static_cast<size_t>(punto - completa) : strlen(completa);
    ASERTO(largo_nombre < RES_TAM_NOMBRE);
    if (largo_nombre >= RES_TAM_NOMBRE) return -1;   // a cut name could alias another set
    // Once the default has been applied, only a positive language or RES_IDIOMA_NINGUNO gets
    // through.
    if (idioma != RES_IDIOMA_NINGUNO && idioma <= 0) {
        ASERTO_TEXTO(FALSO, "pFRes->idioma == -1");
        return -1;
    }
    if (idioma == RES_IDIOMA_NINGUNO && punto != NULL && strlen(punto + 1) > 3) {
        ASERTO(strlen(punto + 1) <= 3);
        return -1;
    }

    // The catalog is saved only when the stack goes from empty to one set. Saving it at a later
    // open would record the catalog of another set instead of the caller's.
    if (s_sfr.numFRes == 0) {
        ASERTO(s_fichMsgActual == NULL);
        if (s_fichMsgActual != NULL) cad_libera(s_fichMsgActual);
        s_fichMsgActual = msg_nombre_catalogo_actual();
    }
    int16_t ind = s_sfr.numFRes;
    s_sfr.indActual = ind;
    s_sfr.numFRes++;
    fres_t *f = &s_sfr.fres[ind];
    memset(f, 0, sizeof *f);
    f->idioma = idioma;
    f->tipo = tipo == 1 ? 1 : 0;
    memcpy(f->nombre, completa, largo_nombre);
    f->nombre[largo_nombre] = '\0';
    f->indice_FRes_ya_abierto = -1;

    // The lowest matching index is taken. As sets close from the top, the shared entry stays open
    // at least as long as its alias.
    for (int16_t k = 0; k < ind; k++) {
        const fres_t *o = &s_sfr.fres[k];
        if (o->idioma == f->idioma && strcmp(o->nombre, f->nombre) == 0) {
            f->tipo = 2;
            f->indice_FRes_ya_abierto = k;
            break;
        }
    }
    // For the name textos in language 1 this opens textos.r01 as the language file and textos.r00
    // as the base. Either may be absent, but the assertion wants at least one of them.
    if (f->tipo == 0 && f->idioma > 0) {
        char r[RES_MAX_RUTA + 8];
        snprintf(r, sizeof r, "%s.r%02hd", f->nombre, f->idioma);
        if (vdir_existe_fichero(r)) f->hfIdioma = lc_fopen_si_existe(r, "rb");
        snprintf(r, sizeof r, "%s.r00", f->nombre);
        if (vdir_existe_fichero(r)) f->hfBase = lc_fopen_si_existe(r, "rb");
        ASERTO_TEXTO(f->hfIdioma != NULL || f->hfBase != NULL, "pFRes->hfIdioma!=NULL || pFRes->hfBase!=NULL");
    } else if (f->idioma == RES_IDIOMA_NINGUNO) {
        if (punto != NULL) snprintf(f->extension, sizeof f->extension, "%s", punto + 1);
        // Without a language there is a single file, opened under its full path and searched as
        // the base.
        if (f->tipo == 0) f->hfBase = lc_fopen(completa, "rb", MODULO_FUENTE, __LINE__);
    }
    if (f->idioma > 0) selecciona_catalogo_set(f);
    return ind;
}

// Closes files only for a set of kind 0, which owns them. A catalog set or an alias must hold no
// handles; closing shared ones here would leave the owning entry with dead files.
static void cierra_ficheros(fres_t *f)
{
    if (f->tipo == 0) {
        if (f->hfBase != NULL) lc_fclose(f->hfBase);
        if (f->hfIdioma != NULL) lc_fclose(f->hfIdioma);
        f->hfBase = f->hfIdioma = NULL;
    } else if (f->tipo == 1 || f->tipo == 2) {
        ASERTO_TEXTO(f->hfBase == NULL && f->hfIdioma == NULL, "pFRes->hfBase == NULL && pFRes->hfIdioma == NULL");
    } else {
        ERROR_INTERNO();
    }
}

// Puts back the catalog saved by the first open and frees the copy. The pointer has to be cleared,
// because the next first open asserts that it is NULL and i_SeleccionaFRes uses it as its
// fallback.
static void recupera_catalogo_guardado(void)
{
    if (s_fichMsgActual != NULL) {
        msg_selecciona_catalogo(s_fichMsgActual, static_cast<int16_t>(Internacional.idioma));
        cad_libera(s_fichMsgActual);
        s_fichMsgActual = NULL;
    } else {
        msg_selecciona_catalogo(NULL, -1);
    }
    s_sfr.indActual = -1;
}

// Closes set ind, which must be the top of the stack, or all sets when ind is negative. Insisting
// on the top keeps the indices of the remaining sets valid, including those held by aliases. The
// catalog then follows the set left current, or the saved one when no set is left.
static void i_CierraFRes(int16_t ind)
{
    // i_CierraUltimoFRes passes -1 when nothing is open; this return keeps that from being taken
    // as a request to close all sets.
    if (s_sfr.numFRes == 0) return;
    if (ind >= 0) {
        ASERTO_TEXTO(ind == s_sfr.numFRes - 1, "indFRes==s_sfr.numFRes-1");
        if (ind != s_sfr.numFRes - 1) return;
        cierra_ficheros(&s_sfr.fres[ind]);
        s_sfr.numFRes--;
        if (s_sfr.numFRes > 0) {
            // If the closed set was current, the new top takes its place: with three sets open and
            // 2 current, closing 2 makes 1 current. A lower current set stays selected.
            if (s_sfr.indActual == ind || s_sfr.indActual >= s_sfr.numFRes) s_sfr.indActual = s_sfr.numFRes - 1;
            selecciona_catalogo_set(&s_sfr.fres[s_sfr.indActual]);
        } else {
            recupera_catalogo_guardado();
        }
        return;
    }
    for (int16_t k = 0; k < s_sfr.numFRes; k++) cierra_ficheros(&s_sfr.fres[k]);
    s_sfr.numFRes = 0;
    recupera_catalogo_guardado();
}

void res_InicRecursos(const char *path, int16_t idioma)
{
    if (path != NULL) res_AbreRecursos(path, idioma);
    else if (idioma > 0) s_idiomaDefecto = idioma;
}

// Opens a set that only selects a catalog. Without a path it reuses the name of the current
// catalog, a copy that is freed here; if there is no current catalog, only the default language
// changes.
void res_InicRecursosCatalogo(const char *path, int16_t idioma)
{
    if (path != NULL) {
        i_AbreFRes(path, idioma, 1);
        return;
    }
    char *actual = msg_nombre_catalogo_actual();
    if (actual != NULL) {
        i_AbreFRes(actual, idioma, 1);
        cad_libera(actual);
    } else if (idioma > 0) {
        s_idiomaDefecto = idioma;
    }
}

int16_t res_AbreRecursos(const char *path, int16_t idioma)
{
    if (idioma == RES_IDIOMA_DEFECTO) idioma = s_idiomaDefecto;
    return i_AbreFRes(path, idioma, 0);
}

void res_CierraRecursos(void) { i_CierraUltimoFRes(); }
void i_CierraUltimoFRes(void) { i_CierraFRes(static_cast<int16_t>(s_sfr.numFRes - 1)); }

// Changes the language of set indFRes, or of all open sets when it is negative, and the default
// language with it. An index with no open set still changes the default. A set with no language
// file open only takes the new number and catalog; the base file is left open, as its name does
// not depend on the language.
void res_CambiaIdioma(int16_t indFRes, int16_t idioma)
{
    if (indFRes >= MAX_FRES || idioma < 1) return;
    s_idiomaDefecto = idioma;
    for (int16_t k = 0; k < s_sfr.numFRes; k++) {
        if (indFRes >= 0 && k != indFRes) continue;
        fres_t *f = &s_sfr.fres[k];
        if (f->hfIdioma != NULL) {
            char r[RES_MAX_RUTA + 8];
            snprintf(r, sizeof r, "%s.r%02hd", f->nombre, idioma);
            // The new file is looked for before the old one is closed, so a missing language
            // leaves the set readable.
            BOOL existe = vdir_existe_fichero(r);
            ASERTO_TEXTO(existe, "pFRes->hfIdioma != NULL");
            if (!existe) continue;   // the set keeps the language it has
            lc_fclose(f->hfIdioma);
            f->hfIdioma = lc_fopen_si_existe(r, "rb");
        }
        f->idioma = idioma;
        selecciona_catalogo_set(f);
    }
}

int16_t res_GetIdiomaDefecto(void) { return s_idiomaDefecto; }

// The default language comes first, then the one in Internacional, and RES_IDIOMA_NINGUNO when
// neither is positive.
int16_t res_IdiomaActual(void)
{
    if (s_idiomaDefecto > 0) return s_idiomaDefecto;
    return Internacional.idioma > 0 ? static_cast<int16_t>(Internacional.idioma) : RES_IDIOMA_NINGUNO;
}
int16_t res_NumRecursos(void) { return s_sfr.numFRes; }
int16_t res_IndiceActual(void) { return s_sfr.indActual; }
// The result points into the stack itself, so it describes the set only while that set stays open.
const fres_t *res_Recurso(int16_t ind) { return (ind >= 0 && ind < s_sfr.numFRes) ? &s_sfr.fres[ind] : NULL; }

void res_ReiniciaModulo(void)
{
    // The negative index closes all open sets and puts the saved catalog back.
    i_CierraFRes(-1);
    s_idiomaDefecto = -1;
}

/* ---------------------------------------------------------------- finding records */

static long tamanyo_fichero(FILE *f)
{
    // The position is noted and put back, so measuring does not move the file for the caller.
    long pos = ftell(f);
    fseek(f, 0, SEEK_END);
    long t = ftell(f);
    fseek(f, pos, SEEK_SET);
    return t;
}

// Walks the records from the start of the file and stops at the first one with this type and id,
// so an earlier duplicate wins. On success pCabRes holds the header and the file stands at the
// first byte of the body, where res_LeeRecurso goes on reading. Fewer than 8 bytes left means the
// end of the records.
BOOL i_GetPosRegRes(FILE *fichero, int16_t tipoRes, int16_t id, cabres_t *pCabRes)
{
    if (fichero == NULL) return FALSO;
    long total = tamanyo_fichero(fichero);
    lc_fseek(fichero, 0, SEEK_SET);
    long pos = 0;
    while (true) {
        uint8_t h[8];
        if (total - pos < 8 || fread(h, 1, 8, fichero) != 8) return FALSO;
        pos += 8;
        cabres_t c;
        // Header fields are 16-bit words with the low byte first: bytes 05 01 read as 0x0105. The
        // length stays unsigned, so a body can have up to 65535 bytes.
        c.tipo = static_cast<int16_t>(h[0] | (h[1] << 8));
        c.id = static_cast<int16_t>(h[2] | (h[3] << 8));
        c.num = static_cast<int16_t>(h[4] | (h[5] << 8));
        c.longitud = static_cast<uint16_t>(h[6] | (h[7] << 8));
        // The length is checked against the bytes left in the file for each record passed, not
        // just the wanted one, so the skip below cannot run past the end.
        if (static_cast<long>(c.longitud) > total - pos)
            registro_danyado(vio_nombre_fichero(fichero, NULL), c.tipo, c.id);
        if (c.tipo == tipoRes && c.id == id) {
            *pCabRes = c;
            return CIERTO;
        }
        lc_fseek(fichero, c.longitud, SEEK_CUR);
        pos += c.longitud;
    }
}

// Tries the language file first and then the base, so a language file needs to hold only the
// records that differ. Returns the file that has the record, already placed at its body. An alias
// has no files of its own and is first swapped for the entry it shares.
static FILE *i_BuscaRegRes(fres_t *f, int16_t tipoRes, int16_t id, cabres_t *pCabRes)
{
    if (f->tipo == 2) {
        int32_t k = f->indice_FRes_ya_abierto;
        ASERTO_TEXTO(k >= 0 && k < MAX_FRES, "pFRes->indice_FRes_ya_abierto >= 0 && pFRes->indice_FRes_ya_abierto < MAX_FRES");
        if (k < 0 || k >= MAX_FRES) return NULL;
        f = &s_sfr.fres[k];
    }
    if (f->hfIdioma != NULL && i_GetPosRegRes(f->hfIdioma, tipoRes, id, pCabRes)) return f->hfIdioma;
    ASERTO_TEXTO(f->hfBase != NULL, "pFRes->hfBase!=NULL");
    if (f->hfBase == NULL) return NULL;
    BOOL esta = i_GetPosRegRes(f->hfBase, tipoRes, id, pCabRes);
    ASERTO_TEXTO(esta, "i_GetPosRegRes(pFRes->hfBase, tipoRes, id, pCabRes)");
    return esta ? f->hfBase : NULL;
}

/* ---------------------------------------------------------------- bounded body reads */

namespace {
// Reader over a record body that never moves i past n: a read either fits or ends the program
// through registro_danyado, with the file, type and id kept here for the report. The pointers from
// texto lead into the body buffer, so they last only until res_LeeRecurso frees it.
struct cursor_t {
    const uint8_t *p;
    size_t n, i;
    const char *fichero;
    int tipo, id;

    [[noreturn]] void mal() { registro_danyado(fichero, tipo, id); }
    int u8()
    {
        if (i >= n) mal();
        return p[i++];
    }
    // The byte is sign-extended: 0xFF reads as -1.
    int s8() { return static_cast<int8_t>(u8()); }
    int s16()
    {
        // The two initialisers run in order, so a is the low byte and b the high one. Bytes FE FF
        // give -2.
        int a = u8(), b = u8();
        return static_cast<int16_t>(static_cast<uint16_t>(a | (b << 8)));
    }
    // A stored text: its terminator must lie inside the body.
    const char *texto()
    {
        // At the end of the body there is nothing to search, which counts as a missing terminator.
        const void *fin = i < n ? memchr(p + i, 0, n - i) : NULL;
        if (fin == NULL) mal();
        const char *t = reinterpret_cast<const char *>(p + i);
        // Moves past the terminator: the text OK read at 0 leaves i at 3, and an empty text still
        // takes one byte.
        i = static_cast<size_t>(static_cast<const uint8_t *>(fin) - p) + 1;
        return t;
    }
};
}   // namespace

// The text to use: expanded when not raw and it holds tokens (free with
// libera_texto), else the stored one.
static char *usa_texto(const char *t, BOOL crudo, BOOL *expandido)
{
    if (!crudo && msg_num_tokens(t) > 0) {
        *expandido = CIERTO;
        return msg_expande(t);
    }
    *expandido = FALSO;
    // No copy is made. The cast only fits the shared return type, and the flag keeps libera_texto
    // from freeing memory inside the body.
    return const_cast<char *>(t);
}

static void libera_texto(char *t, BOOL expandido)
{
    if (expandido) msg_libera(t);
}

/* ---------------------------------------------------------------- the cell grid */

static BOOL pantalla_pequenya(void) { return plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500; }
static int16_t margen(void) { return pantalla_pequenya() ? 6 : 8; }
static int16_t alto_fila(void) { return static_cast<int16_t>(d_FONTY() + (pantalla_pequenya() ? 9 : 12)); }
// The gap below the last row is not counted. On a large screen with a font 16 pixels high a row
// takes 28, so 3 rows measure 3 * 28 - 4 = 80.
static int16_t alto_filas(int16_t n) { return static_cast<int16_t>(n * alto_fila() - (pantalla_pequenya() ? 3 : 4)); }

// Converts a stored colour number by swapping 0 and 7 and leaving the others up to 15 as they are.
// Values outside 0..15 keep only their low four bits: -1 gives 15 and 16 gives 0.
BYTE res_ColorRecurso(int c)
{
    if (c == 0) return 7;
    if (c == 7) return 0;
    if (c >= 1 && c <= 15) return static_cast<BYTE>(c);
    return static_cast<BYTE>(c & 0x0F);
}

// Pixels an item has beyond the width of its columns. res_CeldaARect adds them and res_RectACelda
// takes them off again, so a change here moves both together.
int16_t res_AnchoExtra(int16_t tipo)
{
    switch (tipo) {
    case 0: case 1: case 2: case 3: case 4: case 6: case 8: case 12: case 15:
        return margen();
    case 5: case 7: case 9: case 10: case 11: case 13: case 14: case 16:
        return 0;
    default:
        ERROR_INTERNO();
        return 0;
    }
}

// Turns a cell position and size into pixels. With a negative row or column, left and top must
// already be set and only right and bottom are computed. On a large screen with an 8 x 16 font,
// kind 0 at row 2, column 5, width 10 gives left 8 + 40 = 48, top 8 + 56 = 64, right 48 + 80 + 8 =
// 136 and bottom 64 + 24 = 88.
void res_CeldaARect(rect16_t *rect, int16_t tipo, int16_t fila, int16_t columna, int16_t alto, int16_t ancho)
{
    ASERTO_PUNTERO(rect);
    if (rect == NULL) return;
    int16_t fx = d_FONTX();
    if (fila >= 0 && columna >= 0) {
        rect->left = static_cast<int16_t>(margen() + columna * fx);
        rect->top = static_cast<int16_t>(margen() + fila * alto_fila());
    }
    int32_t w = 0, hpx = 0;
    BOOL alto_fijo = FALSO;
    // Kinds 3 and 4 are widened by two columns, so 4 becomes 6, but an empty one gets a single
    // column.
    if (tipo == 3 || tipo == 4) ancho = ancho == 0 ? 1 : static_cast<int16_t>(ancho + 2);
    switch (tipo) {
    case 0: case 1: case 2: case 3: case 4: case 8: case 12:
        alto = 1;
        w = ancho * fx;
        break;
    case 6: case 15:
        w = ancho * fx;
        break;
    case 10: case 11:
        if (alto < 3) alto = 3;
        if (ancho < 3) ancho = 3;
        w = ancho * fx;
        break;
    case 5: case 9: case 14: case 16:
        w = ancho * fx;
        break;
    case 13:
        // For kind 13 the longer side gives the direction, and equal sides count as horizontal.
        // The thickness is the system's scroll bar size; alto_fijo keeps the height chosen here
        // from being replaced by one computed from rows.
        alto_fijo = CIERTO;
        if (alto > ancho) {
            w = plat_metrica_sistema(PLAT_SM_CXVSCROLL);
            hpx = alto_filas(alto);
        } else {
            w = ancho * fx;
            hpx = plat_metrica_sistema(PLAT_SM_CYHSCROLL);
        }
        break;
    case 7:
        w = 0;
        break;
    default:
        ERROR_INTERNO();
        w = 0;
        break;
    }
    if (tipo >= 0 && tipo <= DLG_MAX_TIPO) w += res_AnchoExtra(tipo);
    if (!alto_fijo) hpx = alto_filas(alto);
    rect->right = static_cast<int16_t>(rect->left + w);
    rect->bottom = static_cast<int16_t>(rect->top + hpx);
}

// Goes back from an item's pixels to cells. Columns added by res_CeldaARect for kinds 3 and 4 are
// not taken off: a text of 4 placed there comes back as 6.
void res_RectACelda(qitem qitem, int16_t *fila, int16_t *columna, int16_t *alto, int16_t *ancho)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return;
    const rect16_t &r = qitem->ritem;
    int16_t h = alto_fila(), fx = d_FONTX(), m = margen();
    if (fila != NULL) *fila = static_cast<int16_t>((r.top - m) / h);
    if (columna != NULL) *columna = static_cast<int16_t>((r.left - m) / fx);
    // The last row lacks its gap, so the division falls one short and 1 is added: with rows of 28
    // pixels, an item of 80 gives 80 / 28 + 1 = 3.
    if (alto != NULL) *alto = static_cast<int16_t>((r.bottom - r.top) / h + 1);
    if (ancho != NULL) *ancho = static_cast<int16_t>((r.right - r.left - res_AnchoExtra(qitem->tipo)) / fx);
}

void res_CeldaAPunto(int16_t fila, int16_t columna, int16_t *x, int16_t *y)
{
    if (x != NULL) *x = static_cast<int16_t>(margen() + columna * d_FONTX());
    if (y != NULL) *y = static_cast<int16_t>(margen() + fila * alto_fila());
}

// Plain conversion of a size: unlike res_CeldaARect it applies no minimum, widening or scroll bar
// thickness for particular kinds.
void res_TamanyoCeldas(int16_t tipo, int16_t alto, int16_t ancho, int16_t *altoPx, int16_t *anchoPx)
{
    if (altoPx != NULL) *altoPx = alto_filas(alto);
    if (anchoPx != NULL) *anchoPx = static_cast<int16_t>(ancho * d_FONTX() + res_AnchoExtra(tipo));
}

void res_TamanyoCelda(int16_t *anchoLinea, int16_t *altoLinea)
{
    ASERTO(anchoLinea);
    ASERTO(altoLinea);
    if (anchoLinea != NULL) *anchoLinea = d_FONTX();
    if (altoLinea != NULL) *altoLinea = alto_fila();
}

/* ---------------------------------------------------------------- hot keys of item texts */

static void tecla_subrayado(qitem qitem, BOOL con_prefijo)
{
    ASERTO(qitem->text != NULL);
    if (qitem->text == NULL) return;
    char *t = qitem->text;
    // Looks for the first underscore followed by an ASCII letter or digit that has an Alt key
    // code. An underscore that does not qualify stays in the text as an ordinary character.
    for (size_t i = 0; t[i] != '\0'; i++) {
        if (t[i] != '_') continue;
        unsigned char c = static_cast<unsigned char>(t[i + 1]);
        if (c >= 0x80 || !isalnum(c)) continue;
        BYTE codigo = bk_CodigoTeclaAlt(c);
        if (codigo == 0) continue;
        // The count includes the terminator. Sa_lir becomes Salir, and i, still 2, is now the
        // index of the key letter l.
        memmove(t + i, t + i + 1, strlen(t + i + 1) + 1);
        // The text lost one character, so the item gives up one column unless the caller asked to
        // keep its width.
        if (!con_prefijo) qitem->ritem.right = static_cast<int16_t>(qitem->ritem.right - d_FONTX());
        // Packs the key code in the low byte and the letter's position above it, with bit 15
        // cleared: code 0x26 at position 2 gives 0x0226.
        uintptr_t palabra = (codigo | (static_cast<uintptr_t>(i) << 8)) & 0x7FFF;
        qitem->datos = reinterpret_cast<void *>(palabra);
        return;
    }
    qitem->datos = reinterpret_cast<void *>(static_cast<uintptr_t>(DLG_MNEMONICO_NINGUNO));
}

// A text that begins with a bracket counts as prefixed and keeps its width when the mark is
// removed.
void i_TeclaSubrayado(qitem qitem)
{
    ASERTO_PUNTERO(qitem);
    if (qitem != NULL && qitem->text != NULL) tecla_subrayado(qitem, qitem->text[0] == '[');
    else if (qitem != NULL) ASERTO(qitem->text != NULL);
}

void dlg_QuitaSubrayado(qitem qitem, BOOL encoger)
{
    ASERTO_PUNTERO(qitem);
    // Without an underscore there is nothing to do, and returning here matters: tecla_subrayado
    // would overwrite a key stored earlier with DLG_MNEMONICO_NINGUNO.
    if (qitem == NULL || qitem->text == NULL || strchr(qitem->text, '_') == NULL) return;
    tecla_subrayado(qitem, encoger ? FALSO : CIERTO);
}

// The function key of a kind-12 text ("[n]<Shift+F5>..."): key 1..10 and
// modifiers, or 0.
static int16_t tecla_funcion(const char *t, int16_t *mods)
{
    *mods = 0;
    if (t == NULL) return 0;
    if (t[0] == '[') {
        const char *c = strchr(t, ']');
        if (c == NULL) return 0;
        t = c + 1;
    }
    if (t[0] != '<') return 0;
    const char *fin = strchr(t + 1, '>');
    if (fin == NULL) return 0;
    size_t n = static_cast<size_t>(fin - (t + 1));
    if (n > 19) return 0;   // longer than the key buffer: no key
    char buf[20];
    memcpy(buf, t + 1, n);
    buf[n] = '\0';
    int16_t tecla = 0;
    // The number is read after the first F: Shift+F5 gives key 5, while F12 is out of range and
    // gives no key.
    const char *f = strstr(buf, "F");
    if (f != NULL) {
        int v = 0, cifras = 0;
        for (const char *d = f + 1; *d >= '0' && *d <= '9' && cifras < 3; d++, cifras++) v = v * 10 + (*d - '0');
        if (cifras > 0 && v >= 1 && v <= 10) tecla = static_cast<int16_t>(v);
    }
    // Modifiers add up as bits, 8 for Alt, 3 for Shift and 4 for Ctrl, so Ctrl+Shift+F5 gives 7.
    if (strstr(buf, "Alt") != NULL) *mods |= 8;
    if (strstr(buf, "Shift") != NULL || strstr(buf, "May") != NULL) *mods |= 3;
    if (strstr(buf, "Ctrl") != NULL || strstr(buf, "Ctl") != NULL) *mods |= 4;
    return tecla;
}

static void tecla_funcion_item(qdlog qdlog, qitem qitem, const char *original)
{
    int16_t mods;
    int16_t tecla = tecla_funcion(original, &mods);
    if (tecla != 0) dlg_AnyadeAcelerador(qdlog, qitem, tecla, mods);
}

void i_TeclaFuncion(qdlog qdlog, qitem qitem)
{
    ASERTO_PUNTERO(qitem);
    if (qitem != NULL) tecla_funcion_item(qdlog, qitem, qitem->text);
}

/* ---------------------------------------------------------------- parsers */

static qdlog i_LeeDialogo(const char *fichRes, const cabres_t *cab, const uint8_t *cuerpo, const char *fichero,
                          BOOL crudo)
{
    cursor_t c{cuerpo, cab->longitud, 0, fichero, rs_DIALOGO, cab->id};
    if (cab->num < 0) c.mal();
    // Paired with treponer on both returns below, so the caller gets back the state saved here.
    tguardar();
    const char *tit = c.texto();
    // A leading @ is a mark and not part of the title: it is skipped, picks tfuente0 and later
    // sets DLOG_FUENTE_GRANDE.
    BOOL grande = tit[0] == '@';
    if (grande) tit++;
    if (grande) tfuente0();
    else tfuente1();
    BOOL tit_exp;
    char *titulo = usa_texto(tit, crudo, &tit_exp);
    BYTE colortit = res_ColorRecurso(c.s8());
    BYTE colfondo = res_ColorRecurso(c.s8());
    // A raw read builds the dialog and its items through the SinVentana calls, and leaves tokens
    // and key marks in the texts as stored.
    qdlog d = crudo ? dlg_CreaDlogSinVentana(0, 0, 0, 0, titulo, colortit, colfondo)
                    : dlg_CreaDlog(0, 0, 0, 0, titulo, colortit, colfondo);
    ASERTO_PUNTERO(d);
    if (d == NULL) {
        libera_texto(titulo, tit_exp);
        treponer();
        return NULL;
    }
    if (grande) d->flags |= DLOG_FUENTE_GRANDE;
    if (crudo) d->flags |= DLOG_CRUDO;
    d->id = cab->id;

    for (int16_t k = 0; k < cab->num; k++) {
        int tipo = c.s8();
        if (tipo < 0 || tipo > DLG_MAX_TIPO) {
            ERROR_INTERNO();
            // c.mal does not return, so the dialog, the title and the saved state are released
            // before it is called.
            dlg_LiberaDlog(d);
            libera_texto(titulo, tit_exp);
            treponer();
            c.mal();
        }
        int16_t ref = 0;
        const char *almacenado = NULL;
        // These two kinds store a 16-bit reference in the place where the others store a text.
        if (tipo == _Icono || tipo == _PopUpItem) ref = static_cast<int16_t>(c.s16());
        else almacenado = c.texto();
        int16_t fila = static_cast<int16_t>(c.s8()), columna = static_cast<int16_t>(c.s8());
        // The meaning of these two bytes depends on the kind. Text kinds take them as flags and
        // colour, an icon likewise, and _PopUpItem uses only the flags. The remaining kinds take
        // them as height and width and keep the defaults, flags 1 and colour 7.
        int b3 = c.s8(), b4 = c.s8();
        BOOL exp = FALSO;
        char *texto = almacenado != NULL ? usa_texto(almacenado, crudo, &exp) : NULL;
        rect16_t r = {0, 0, 0, 0};
        BYTE flags = 1, color = 7;
        BYTE t = static_cast<BYTE>(tipo);
        qitem it;
        if (tipo == _Icono || tipo == _PopUpItem) {
            res_CeldaARect(&r, t, fila, columna, 0, 0);
            flags = static_cast<BYTE>(b3);
            if (tipo == _Icono) color = res_ColorRecurso(b4);
            it = crudo ? dlg_NuevoItemSinVentana(d, fichRes, k, r.left, r.top, 0, 0, flags, NULL, color, t, &ref, NULL)
                       : dlg_NuevoItem(d, fichRes, k, r.left, r.top, 0, 0, flags, NULL, color, t, &ref, NULL);
        } else {
            if (tipo <= 6 || tipo == _BotonTecla || tipo == _RTFText) {
                // The width comes from the text after expansion, so the item fits what it shows
                // and not the token. A key mark is counted here too; tecla_subrayado takes its
                // column off later.
                res_CeldaARect(&r, t, fila, columna, 1, static_cast<int16_t>(strlen(texto)));
                flags = static_cast<BYTE>(b3);
                color = res_ColorRecurso(b4);
            } else {
                res_CeldaARect(&r, t, fila, columna, static_cast<int16_t>(b3), static_cast<int16_t>(b4));
            }
            it = crudo ? dlg_NuevoItemSinVentana(d, NULL, k, r.left, r.top, r.right, r.bottom, flags, texto, color, t,
                                                 NULL, NULL)
                       : dlg_NuevoItem(d, NULL, k, r.left, r.top, r.right, r.bottom, flags, texto, color, t, NULL,
                                       NULL);
        }
        if (tipo == _ListaItem) {
            int ncols = c.s8();
            if (ncols < 0) c.mal();
            // The count is a signed byte, so after the test above it is at most 127 and these
            // arrays hold it.
            dx_columna_t cols[128];
            char *exps[128][2];
            BOOL expb[128][2];
            for (int j = 0; j < ncols; j++) {
                const char *ti = c.texto();
                cols[j].ancho = static_cast<int8_t>(c.s8());
                cols[j].tipo = static_cast<char>(c.u8());
                cols[j].estado = static_cast<BYTE>(c.u8());
                const char *fo = c.texto();
                // Only the column title is expanded; the format is passed on as stored.
                exps[j][0] = usa_texto(ti, crudo, &expb[j][0]);
                exps[j][1] = const_cast<char *>(fo);
                expb[j][1] = FALSO;
                cols[j].titulo = exps[j][0];
                cols[j].formato = fo;
            }
            if (it != NULL) li_CreaLista(d, it, ncols, cols, crudo);
            // The titles must last until li_CreaLista has run, and only expanded ones are really
            // freed.
            for (int j = 0; j < ncols; j++) libera_texto(exps[j][0], expb[j][0]);
        }
        // Both key steps use the record's text, so they have to come before it is released.
        if (it != NULL && !crudo && tipo == _BotonTecla) tecla_funcion_item(d, it, texto);
        if (it != NULL && !crudo && tipo <= _TextoEstatico) tecla_subrayado(it, texto[0] == '[');
        if (texto != NULL) libera_texto(texto, exp);
    }
    // Bytes left over mean that the count and the body disagree, which is damage as much as a
    // short body is.
    if (c.i != c.n) c.mal();
    dlg_CentraDlog(d, NULL);
    treponer();
    libera_texto(titulo, tit_exp);
    return d;
}

static qstrs i_LeeCadenas(const cabres_t *cab, const uint8_t *cuerpo, const char *fichero, BOOL crudo)
{
    cursor_t c{cuerpo, cab->longitud, 0, fichero, rs_STRING, cab->id};
    // Here the count is taken as unsigned, so there is no test for a negative one as in dialogs
    // and menus.
    uint16_t n = static_cast<uint16_t>(cab->num);
    // every string takes at least its terminator
    if (n > cab->longitud) c.mal();
    qstrs s = static_cast<qstrs>(mem_calloc(1, sizeof(strs_t)));
    s->tipo_control = cad_duplica("STRING");
    s->id = cab->id;
    s->nstrs = n;
    // An empty table keeps strs at NULL, which res_LiberaCadenas asserts.
    s->strs = n > 0 ? static_cast<char **>(mem_calloc(n, sizeof(char *))) : NULL;
    for (uint16_t k = 0; k < n; k++) {
        // The terminator is looked for before calling texto, which would stop the program at once;
        // this way the half-filled table is released first.
        const char *t = memchr(c.p + c.i, 0, c.n - c.i) != NULL ? c.texto() : NULL;
        if (t == NULL) {
            res_LiberaCadenas(s);
            c.mal();
        }
        if (!crudo && msg_num_tokens(t) > 0) s->strs[k] = msg_expande(t);
        else s->strs[k] = cad_duplica(t);
    }
    if (c.i != c.n) {
        res_LiberaCadenas(s);
        c.mal();
    }
    return s;
}

static menu_t *i_LeeMenu(const cabres_t *cab, const uint8_t *cuerpo, const char *fichero, BOOL crudo)
{
    cursor_t c{cuerpo, cab->longitud, 0, fichero, rs_MENU, cab->id};
    // An entry takes at least 6 bytes, a terminator, a state byte and two 16-bit values, and the
    // colours take 4 more. Three entries therefore need 22 bytes or more.
    if (cab->num < 0 || static_cast<size_t>(cab->num) * 6 + 4 > cab->longitud) c.mal();
    BYTE col[4];
    for (BYTE &x : col) x = res_ColorRecurso(c.s8());
    // check the whole body before anything is built
    size_t inicio = c.i;
    for (int16_t k = 0; k < cab->num; k++) {
        c.texto();
        c.u8();
        c.s16();
        c.s16();
    }
    if (c.i != c.n) c.mal();
    // The second pass repeats the same reads from the first entry, so none of them can fail once
    // the menu exists.
    c.i = inicio;
    menu_t *m = mnu_CreaMenu(cab->num);
    m->id = cab->id;
    memcpy(m->colores, col, 4);
    for (int16_t k = 0; k < cab->num; k++) {
        const char *t = c.texto();
        BOOL exp;
        char *u = usa_texto(t, crudo, &exp);
        // The menu needs its own copy, because u either points into the body or is an expansion
        // freed on the next line.
        m->mdef[k].texto = cad_duplica(u);
        libera_texto(u, exp);
        m->mdef[k].estado = static_cast<BYTE>(c.u8());
        m->mdef[k].valor1 = static_cast<int16_t>(c.s16());
        m->mdef[k].valor2 = static_cast<int16_t>(c.s16());
    }
    return m;
}

/* ---------------------------------------------------------------- reading a record */

void *res_LeeRecurso(const char *path, int16_t tipoRes, int16_t id, int16_t idioma)
{
    char *actual = msg_nombre_catalogo_actual();
    // The catalog takes the requested language, or the one in Internacional when none is given.
    // The set opened below may then select its own.
    int16_t idioma_cat = idioma > 0 ? idioma : static_cast<int16_t>(Internacional.idioma);
    if (actual != NULL) msg_selecciona_catalogo(actual, idioma_cat);
    // Noted before the temporary open, because i_AbreFRes makes the new set current.
    int16_t recordado = s_sfr.indActual;
    BOOL habia_sets = s_sfr.numFRes > 0;

    int16_t ind = i_AbreFRes(path, idioma, 0);
    ASERTO_TEXTO(ind >= 0, "indFRes>=0");
    void *pres = NULL;
    if (ind >= 0) {
        ASERTO_TEXTO(ind < MAX_FRES && s_sfr.numFRes > 0, "indFRes < MAX_FRES && s_sfr.numFRes > 0");
        i_SeleccionaFRes(ind);
        s_sfr.indActual = ind;
        // Raw requests are the stored type plus 1000: 1001 looks for records of type 1 and sets
        // crudo.
        int16_t base = tipoRes >= 1000 ? static_cast<int16_t>(tipoRes - 1000) : tipoRes;
        BOOL crudo = tipoRes >= 1000;
        cabres_t cab;
        FILE *fres = (base >= 0 && base <= 3) ? i_BuscaRegRes(&s_sfr.fres[ind], base, id, &cab) : NULL;
        ASERTO_TEXTO(fres != NULL, "fres != NULL");
        if (fres != NULL) {
            const char *fichero = vio_nombre_fichero(fres, NULL);
            // An empty body still gets one byte, so the allocation is never asked for zero.
            uint8_t *cuerpo = static_cast<uint8_t *>(mem_calloc(cab.longitud > 0 ? cab.longitud : 1, 1));
            lc_fread(cuerpo, 1, cab.longitud, fres, MODULO_FUENTE, __LINE__);
            switch (tipoRes) {
            case rs_MENU: case rs_MENU_RAW:
                pres = i_LeeMenu(&cab, cuerpo, fichero, crudo);
                break;
            case rs_DIALOGO: case rs_DIALOGO_RAW:
                pres = i_LeeDialogo(s_sfr.fres[ind].nombre, &cab, cuerpo, fichero, crudo);
                break;
            case rs_STRING: case rs_STRING_RAW:
                pres = i_LeeCadenas(&cab, cuerpo, fichero, crudo);
                break;
            case rs_ICONO:
                // The side must be a positive multiple of 8 and the body exactly num * num / 8
                // bytes: 32 needs 128.
                if (cab.num <= 0 || cab.num % 8 != 0 ||
                    static_cast<size_t>(cab.num) * static_cast<size_t>(cab.num) / 8 != cab.longitud) {
                    mem_free(cuerpo);
                    registro_danyado(fichero, rs_ICONO, cab.id);
                }
                pres = ico_Crea(cab.id, cab.num, cuerpo);
                break;
            default:
                ERROR_INTERNO();
                break;
            }
            // The body ends here, so nothing a parser returns may still point into it.
            mem_free(cuerpo);
            ASERTO_TEXTO(pres != NULL, "(pres) != NULL");
        }
        i_CierraFRes(ind);
    }
    // Closing the temporary set leaves the top one current, which need not be the one selected
    // before the call, so the remembered index is selected again. If no set was open before, the
    // close has already put the saved catalog back.
    if (habia_sets) i_SeleccionaFRes(recordado);
    if (actual != NULL) cad_libera(actual);
    return pres;
}

static BOOL tipo_es(void *pres, const char *tag)
{
    // Reads the object through its first member, so a resource type checked here must begin with
    // its char * tag. A NULL object gives FALSO.
    return pres != NULL && cad_cadenas_compara(*static_cast<char **>(pres), tag) == 0;
}

qdlog res_LeeDialogo(const char *path, int16_t id, int16_t idioma)
{
    ASERTO(path != NULL);
    if (path == NULL) return NULL;
    qdlog d = static_cast<qdlog>(res_LeeRecurso(path, rs_DIALOGO, id, idioma));
    // The tag is only asserted; the pointer goes back to the caller whatever the outcome, NULL
    // included.
    ASERTO_TEXTO(tipo_es(d, DLOG_CAD_CONTROL), "cad_cadenas_compara(dialogo->tipo_control, DLOG_CAD_CONTROL) == cmp_IGUAL");
    return d;
}

qstrs res_LeeCadenas(const char *path, int16_t id, int16_t idioma)
{
    ASERTO(path != NULL);
    if (path == NULL) return NULL;
    qstrs s = static_cast<qstrs>(res_LeeRecurso(path, rs_STRING, id, idioma));
    ASERTO_TEXTO(tipo_es(s, "STRING"), "cad_cadenas_compara(cadenas->tipo_control, \"STRING\") == cmp_IGUAL");
    return s;
}

menu_t *res_LeeMenu(const char *path, int16_t id, int16_t idioma)
{
    ASERTO(path != NULL);
    if (path == NULL) return NULL;
    menu_t *m = static_cast<menu_t *>(res_LeeRecurso(path, rs_MENU, id, idioma));
    ASERTO_TEXTO(tipo_es(m, "MENU"), "cad_cadenas_compara(menu->tipo_control, \"MENU\") == cmp_IGUAL");
    return m;
}

qicon res_LeeIcono(const char *path, int16_t id, int16_t idioma)
{
    ASERTO(path != NULL);
    if (path == NULL) return NULL;
    qicon i = static_cast<qicon>(res_LeeRecurso(path, rs_ICONO, id, idioma));
    ASERTO_TEXTO(tipo_es(i, "ICONO"), "cad_cadenas_compara(icono->tipo, \"ICONO\") == cmp_IGUAL");
    return i;
}

// Releases what i_LeeCadenas allocated piece by piece: the strings, their array, the tag and the
// table itself.
void res_LiberaCadenas(qstrs qstrs)
{
    ASERTO(qstrs);
    if (qstrs == NULL) return;
    if (qstrs->nstrs > 0) {
        ASERTO(qstrs->strs != NULL);
        // Entries can be NULL, since i_LeeCadenas also calls this for a table it could not finish
        // filling.
        for (uint16_t k = 0; qstrs->strs != NULL && k < qstrs->nstrs; k++)
            if (qstrs->strs[k] != NULL) cad_libera(qstrs->strs[k]);
    } else {
        ASERTO(qstrs->strs == NULL);
    }
    if (qstrs->strs != NULL) mem_free(qstrs->strs);
    cad_libera(qstrs->tipo_control);
    mem_free(qstrs);
}

uint16_t res_NumCadenas(qstrs qstrs)
{
    ASERTO_PUNTERO(qstrs);
    return qstrs != NULL ? qstrs->nstrs : 0;
}

// Returns the table's own string, not a copy: it must not be freed by the caller and lasts until
// res_LiberaCadenas. An index out of range gives NULL.
char *res_GetCadena(qstrs qstrs, uint16_t ind)
{
    ASERTO(qstrs != NULL);
    if (qstrs == NULL) return NULL;
    ASERTO(ind < qstrs->nstrs);
    return ind < qstrs->nstrs ? qstrs->strs[ind] : NULL;
}
