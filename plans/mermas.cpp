// mermas.cpp - the steel waste percentages (mermas.h).
#define MODULO_FUENTE "mermas (PLANOS)"
#include "mermas.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "bucledlg.h"
#include "herram.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velkio.h"
#include "velktxt.h"

// Keeps eight waste percentages in memory, loads them from the text file when they are first asked
// for, and lets a dialog change them. mermas_lee fills s_mermas through lee, which parses into
// local arrays and copies them over only when the file gave as many numbers as its version calls
// for. mermas_graba writes the file rather than s_mermas and clears s_leidas, so the next
// mermas_lee goes back to disk. The dialog works on its own array, s_valores: mermas_dialogo loads
// it before the dialog is built and copies it back to the caller only on acceptance.
#define MERMAS_NUM 8

// The index order is also the argument order of mermas_lee and mermas_graba and the order of the
// value lines in the file, so the three can only change together.
static double s_mermas[MERMAS_NUM];
static bool s_leidas = false;

// How many values a file of that version holds.
static int valores_version(int version)
{
    if (version <= 0) return 2;
    if (version == 1) return 3;
    if (version == 2) return 4;
    if (version == 3) return 7;
    // Later versions are held to 8 as well, which keeps the loops in lee inside their MERMAS_NUM
    // arrays.
    return 8;
}

// The file's text, NUL-ended and cut at a Ctrl-Z (mem_ buffer), or NULL
// when it does not open or read.
static char *lee_texto(const char *ruta, size_t *n)
{
    *n = 0;
    FILE *f = lc_fopen_sin_control(ruta, "rb");
    if (f == NULL) return NULL;
    char *t = NULL;
    size_t cap = 0, k;
    char bloque[1024];
    while ((k = fread(bloque, 1, sizeof bloque, f)) > 0) {
        // The extra byte reserves room for the closing NUL. A first block of 1024 bytes needs 1025
        // and gets 2050, so a second full block, 2049 with its NUL, fits without growing.
        if (*n + k + 1 > cap) {
            cap = (*n + k + 1) * 2;
            t = static_cast<char *>(mem_realloc(t, cap));
        }
        memcpy(t + *n, bloque, k);
        *n += k;
    }
    // fread gives 0 both at the end and on an error; only ferror tells them apart, and it has to
    // be asked while the file is still open.
    const bool roto = ferror(f) != 0;
    lc_fclose(f);
    if (roto) {
        if (t != NULL) mem_free(t);
        return NULL;
    }
    // An empty file never enters the loop and would otherwise look like one that failed; it
    // becomes an empty text instead.
    if (t == NULL) t = static_cast<char *>(mem_calloc(1, 1));
    t[*n] = '\0';
    const char *z = static_cast<const char *>(memchr(t, 0x1A, *n));
    if (z != NULL) {
        *n = (size_t)(z - t);
        t[*n] = '\0';
    }
    return t;
}

// The next number after blanks, tabs, commas, line ends and ";" comments,
// the rest of its line skipped, as the suite's text data files are read.
// linea gets the number's line.  FALSO at the end or where no number is.
static bool lee_numero(const char *t, size_t n, size_t *pos, bool entero, double *v, int *linea)
{
    size_t p = *pos;
    while (p < n) {
        const char c = t[p];
        if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n') {
            p++;
        } else if (c == ';') {
            while (p < n && t[p] != '\n') p++;
        } else {
            break;
        }
    }
    *linea = 1;
    // Counted afresh from the start of the text on each call. At the end of the text this gives
    // the line where a number was still expected.
    for (size_t i = 0; i < p; i++)
        if (t[i] == '\n') (*linea)++;
    if (p >= n) return false;
    char *fin = NULL;
    errno = 0;
    *v = entero ? (double)strtol(t + p, &fin, 10) : strtod(t + p, &fin);   // the text ends in NUL
    // An integer too large for strtol is refused here. A strtod overflow passes as infinity and is
    // left to the range test in lee, which can name the value.
    if (fin == t + p || (entero && errno != 0)) return false;
    // Only one number is taken from a line: of "12, 14" the caller gets 12, and the next call
    // starts on the line below.
    p = (size_t)(fin - t);
    while (p < n && t[p] != '\n') p++;
    *pos = p < n ? p + 1 : p;
    return true;
}

static void lee(void)
{
    for (double &m : s_mermas) m = MERMAS_DEFECTO;
    // Set before the file is touched, so a missing or damaged file is not tried and reported again
    // on each mermas_lee; the defaults just stored then serve as the answer.
    s_leidas = true;
    if (!vdir_existe_fichero(MERMAS_FICHERO)) return;
    size_t n = 0;
    char *t = lee_texto(MERMAS_FICHERO, &n);
    if (t == NULL) {
        aviso_interno("%s: no se puede leer; se usan las mermas de defecto (%g %%)", FALSO, MERMAS_FICHERO,
                      MERMAS_DEFECTO);
        return;
    }
    size_t pos = 0;
    double x = 0;
    int linea = 1;
    // Parsed apart from s_mermas, so a file that breaks off halfway leaves no mixture of its
    // values and defaults.
    double leidas[MERMAS_NUM];
    int lineas[MERMAS_NUM] = {};
    for (double &m : leidas) m = MERMAS_DEFECTO;
    bool bien = lee_numero(t, n, &pos, true, &x, &linea);
    // Converting a double outside the range of int is undefined, hence the clamp. A huge version
    // becomes 1000000, still later than MERMAS_VERSION and so reported below.
    const int version = bien ? (int)std::fmax(std::fmin(x, 1e6), -1e6) : 0;
    const int num = valores_version(version);
    for (int i = 0; bien && i < num; i++) {
        bien = lee_numero(t, n, &pos, false, &leidas[i], &linea);
        lineas[i] = linea;
    }
    mem_free(t);
    if (!bien) {   // the file as it stands: the user may still mend it
        aviso_interno("%s, l\xA1nea %d: fichero da\xA4" "ado; se usan las mermas de defecto (%g %%)", FALSO,
                      MERMAS_FICHERO, linea, MERMAS_DEFECTO);
        return;
    }
    if (version > MERMAS_VERSION)
        aviso_interno("%s: versi\xA2n %d posterior a %d; se leen sus %d primeras mermas", FALSO, MERMAS_FICHERO,
                      version, MERMAS_VERSION, MERMAS_NUM);
    for (int i = 0; i < num; i++) {
        if (leidas[i] >= 0.0 && leidas[i] <= MERMAS_MAXIMO) continue;   // NaN too
        // a percentage the dialog could not have stored would weigh the steel
        // as NaN, infinite or negative: said, and the default taken for it
        aviso_interno("%s, l\xA1nea %d: merma %g fuera de 0 a %g; se toma %g %%", FALSO, MERMAS_FICHERO, lineas[i],
                      leidas[i], MERMAS_MAXIMO, MERMAS_DEFECTO);
        leidas[i] = MERMAS_DEFECTO;
    }
    // Entries beyond num still hold the default: a version 2 file with 12, 11, 9 and 8 gives 12,
    // 11, 9, 8, 10, 10, 10, 10.
    for (int i = 0; i < MERMAS_NUM; i++) s_mermas[i] = leidas[i];
}

void mermas_lee(double *pilares, double *forjados, double *vigas, double *zapatas, double *muros,
                double *mensulas_cortas, double *escaleras, double *punzonamiento)
{
    if (!s_leidas) lee();
    double *destino[MERMAS_NUM] = {pilares, forjados, vigas, zapatas, muros, mensulas_cortas, escaleras, punzonamiento};
    for (int i = 0; i < MERMAS_NUM; i++)
        if (destino[i] != NULL) *destino[i] = s_mermas[i];
}

// The old numbers stay in s_mermas but are not handed out, since mermas_lee reloads before it
// copies.
void mermas_olvida(void) { s_leidas = false; }

/* ---------------------------------------------------------------- writing */

void mermas_graba(double pilares, double forjados, double vigas, double zapatas, double muros, double mensulas_cortas,
                  double escaleras, double punzonamiento)
{
    const double v[MERMAS_NUM] = {pilares, forjados, vigas, zapatas, muros, mensulas_cortas, escaleras, punzonamiento};
    // Cleared ahead of both ways out, so a deletion and a rewrite are equally picked up by the
    // next mermas_lee, with the values as rounded in the file.
    s_leidas = false;
    bool defecto = true;   // as written: a value that writes as 10.000000 is the default
    // 10.0000004 is off by 4e-7 and counts as the default; 10.000001 does not. A single value that
    // differs, NaN included, is enough to keep a file.
    for (double x : v) defecto = defecto && std::fabs(x - MERMAS_DEFECTO) < 5e-7;
    if (defecto) {   // the installation's defaults: no file
        if (vdir_existe_fichero(MERMAS_FICHERO)) vdir_borra_fichero(MERMAS_FICHERO);
        return;
    }
    static const char *const COMENTARIO[MERMAS_NUM] = {"pilares", "forjados", "vigas", "zapatas", "muros",
                                                       "mensulas cortas", "escaleras", "punzonamiento"};
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(MERMAS_FICHERO, "wb", &temporal);
    fprintf(f, "%d;\tVersion\n", MERMAS_VERSION);
    // The reader stops at the ";" and skips the rest of the line, so the words after it have no
    // effect on what is read back.
    for (int i = 0; i < MERMAS_NUM; i++) fprintf(f, "%lf;\tMermas en %s\n", v[i], COMENTARIO[i]);
    fich_cierra_sustituyendo(f, temporal, MERMAS_FICHERO);
    cad_libera(temporal);
}

/* ---------------------------------------------------------------- the dialog */

enum { ITEM_PILARES = 6, ITEM_FORJADOS = 7, ITEM_MARCO = 10, ITEM_VIGAS = 12, ITEM_ETIQUETA = 14, ITEM_UNA = 15 };

static double s_valores[4];   // the dialog's working values

double *mermas_valores_dialogo(void) { return s_valores; }

// NULL marks an item that carries no value, which lets mermas_func_item be attached to each item
// of the dialog without sorting them first.
static double *valor_de_item(int16_t id)
{
    switch (id) {
    case ITEM_PILARES: return &s_valores[0];
    case ITEM_FORJADOS: return &s_valores[1];
    case ITEM_VIGAS: return &s_valores[2];
    case ITEM_UNA: return &s_valores[3];
    default: return NULL;
    }
}

int16_t mermas_func_item(qdlog dlg, qitem it, qevt)
{
    double *v = it != NULL ? valor_de_item(dlg_GetIdItem(it)) : NULL;
    if (v == NULL) return 1;
    double leido = 0;
    if (h_LeeValorItem(it, 0, MERMAS_MAXIMO, &leido)) *v = leido;
    h_SetValorItem(dlg, it, *v, 1);   // an entry refused shows the last value again
    return 1;
}

static void oculta(qdlog dlg, std::initializer_list<int16_t> ids)
{
    for (int16_t id : ids) dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
}

// s_valores must already hold the values to show, as they are put into the items here.
qdlog mermas_crea_dialogo(BOOL unaFamilia, const char *etiqueta)
{
    ASERTO(!unaFamilia || etiqueta != NULL);
    qdlog dlg = res_LeeDialogo(MERMAS_RECURSOS, MERMAS_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dialogo != NULL");
    if (dlg == NULL) return NULL;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, mermas_func_item);
    if (unaFamilia) {
        oculta(dlg, {ITEM_PILARES, 4, ITEM_FORJADOS, 9, 5, ITEM_VIGAS, 13, 11});
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, ITEM_ETIQUETA), etiqueta != NULL ? etiqueta : "");
        h_SetValorItem(dlg, dlg_GetItem(dlg, ITEM_UNA), s_valores[3], 1);
    } else {
        oculta(dlg, {ITEM_UNA, ITEM_ETIQUETA});
        h_SetValorItem(dlg, dlg_GetItem(dlg, ITEM_PILARES), s_valores[0], 1);
        h_SetValorItem(dlg, dlg_GetItem(dlg, ITEM_FORJADOS), s_valores[1], 1);
        h_SetValorItem(dlg, dlg_GetItem(dlg, ITEM_VIGAS), s_valores[2], 1);
    }
    h_MarcoItem(dlg, dlg_GetItem(dlg, ITEM_MARCO), 1, 2);
    return dlg;
}

int16_t mermas_dialogo(double *pilares, double *forjados, double *vigas, double *zapatas, double *muros,
                       double *mensulas_cortas, double *escaleras, double *punzonamiento)
{
    double *una = NULL;
    uint16_t texto = 0;
    const BOOL principal = pilares != NULL;
    if (principal) {
        ASERTO_TEXTO(forjados != NULL && vigas != NULL && zapatas == NULL && muros == NULL && mensulas_cortas == NULL &&
                         escaleras == NULL && punzonamiento == NULL,
                     "forjados != NULL && vigas != NULL && zapatas == NULL && muros == NULL && mensulas_cortas == NULL "
                     "&& escaleras == NULL && punzonamiento == NULL");
        if (forjados == NULL || vigas == NULL) return 0;
        s_valores[0] = *pilares, s_valores[1] = *forjados, s_valores[2] = *vigas;
    } else {
        ASERTO_TEXTO(forjados == NULL && vigas == NULL && pilares == NULL,
                     "forjados == NULL && vigas == NULL && pilares == NULL");
        const struct {
            double *v;
            uint16_t texto;
        } familias[] = {{zapatas, 681}, {muros, 1928}, {mensulas_cortas, 1927}, {escaleras, 1929}, {punzonamiento, 2111}};
        int dadas = 0;
        for (auto &f : familias)
            if (f.v != NULL) {
                dadas++;
                // Should more than one family be given, the first in table order is the one edited
                // and written back; the assertion below reports the case.
                if (una == NULL) una = f.v, texto = f.texto;
            }
        ASERTO(dadas == 1);
        if (una == NULL) return 0;
        s_valores[3] = *una;
    }
    char *etiqueta = principal ? NULL : cad_duplica(msg_texto(MERMAS_RECURSOS, texto));
    qdlog dlg = mermas_crea_dialogo(principal ? FALSO : CIERTO, etiqueta);
    // Freed before the NULL test so that the label is not leaked when the dialog fails to load.
    if (etiqueta != NULL) cad_libera(etiqueta);
    if (dlg == NULL) return 0;
    // A result other than 1 counts as a cancel: s_valores may have changed by then, but the
    // caller's variables keep their numbers.
    const int16_t r = dlg_EjecutaDlog(dlg) == 1 ? 1 : 0;
    if (r == 1) {
        if (principal) *pilares = s_valores[0], *forjados = s_valores[1], *vigas = s_valores[2];
        else *una = s_valores[3];
    }
    dlg_LiberaDlog(dlg);
    return r;
}

void mermas_edita(void)
{
    double v[MERMAS_NUM];
    // The eight are read although only three are edited, because mermas_graba stores the whole
    // set; v[3] to v[7] go back as they came.
    mermas_lee(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
    if (mermas_dialogo(&v[0], &v[1], &v[2], NULL, NULL, NULL, NULL, NULL))
        mermas_graba(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}
