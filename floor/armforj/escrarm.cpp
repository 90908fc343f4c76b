// escrarm.cpp - the writer of a group's reinforcement file and the
// equalization index table (see escrarm.h).
#include "escrarm.h"

#include <cstdint>

#include "aliforj.h"
#include "apnudos.h"
#include "fila.h"
#include "plantarm.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Serializes a group's row of alignments and its equalization table into one binary stream, field
// by field. The table is held in two module statics, and its calls have an order: set the count,
// create the entries, assign or read them, free them. Saving opens a temporary stream, hands it to
// the stream writer, which puts out table, alignments and the caller's separation section in that
// order, and then replaces the old file. The order and width of the writes are the file form
// itself, so changing one calls for a new ARU_VERSION and a reader that knows it.
#define MODULO_FUENTE "escrarm"

typedef struct entrada_tabla_t {
    int16_t alineacion;   // 1-based position in the row
    uint8_t apoyo;        // support index on that alignment
} entrada_tabla_t;

// NULL after a release and after a creation with count 0, so a positive count alone does not prove
// that there are entries.
static entrada_tabla_t *s_tabla = NULL;
static int16_t s_num_tabla = 0;

/* ---------------------------------------------------------------- the equalization index table */

int16_t escrarm_num_tabla(void) { return s_num_tabla; }

// Changes the count alone and leaves existing entries at their old size. The index checks
// elsewhere rely on this count, so escrarm_crea_tabla has to follow before an entry is touched. A
// negative count asserts and becomes 0.
void escrarm_asigna_num_tabla(int16_t n)
{
    ASERTO(n >= 0);
    s_num_tabla = n >= 0 ? n : 0;
}

void escrarm_crea_tabla(void)
{
    if (s_tabla != NULL) mem_free(s_tabla);
    s_tabla = s_num_tabla > 0 ? (entrada_tabla_t *)mem_calloc((size_t)s_num_tabla, sizeof(entrada_tabla_t)) : NULL;
}

void escrarm_dato_tabla(int16_t i, int16_t *alineacion, uint8_t *apoyo)
{
    ASERTO_TEXTO(alineacion != NULL && apoyo != NULL, "alineacion != NULL && apoyo != NULL");
    int16_t a = 0;
    uint8_t b = 0;
    if (s_tabla != NULL && s_num_tabla > 0) {
        // The index is asserted only when a table exists; without one the answer is a quiet 0 and
        // 0. Positions in the row start at 1, so alignment 0 cannot be mistaken for a real one.
        ASERTO_TEXTO(i >= 1 && i <= s_num_tabla, "i >= 1 && i <= num_tabla");
        if (i >= 1 && i <= s_num_tabla) {
            a = s_tabla[i - 1].alineacion;
            b = s_tabla[i - 1].apoyo;
        }
    }
    if (alineacion != NULL) *alineacion = a;
    if (apoyo != NULL) *apoyo = b;
}

void escrarm_asigna_tabla(int16_t alineacion, uint8_t apoyo, int16_t i)
{
    ASERTO_TEXTO(s_tabla != NULL && i >= 1 && i <= s_num_tabla, "tabla && i >= 1 && i <= num_tabla");
    if (s_tabla == NULL || i < 1 || i > s_num_tabla) return;
    s_tabla[i - 1].alineacion = alineacion;
    s_tabla[i - 1].apoyo = apoyo;
}

void escrarm_libera_tabla(void)
{
    if (s_tabla != NULL) mem_free(s_tabla);
    s_tabla = NULL;
    s_num_tabla = 0;
}

/* ---------------------------------------------------------------- the file */

static void graba_punto(const punto_t *p, FILE *f)
{
    bin_graba_double(p->x, f);
    bin_graba_double(p->y, f);
}

static void graba_alineacion(alivta_t *avt, FILE *f)
{
    ali_forj_t *ali = avt->ali_forjado;
    const int n = fil_componentes(avt->tramos);
    ASERTO_TEXTO(n <= UINT16_MAX, "n <= USHRT_MAX");
    bin_graba_ushort((uint16_t)n, f);
    for (int i = 1; i <= n; i++) {
        // The component's own value is written as 32 bits, low half first; nothing is followed
        // through it. For example 0x00050003 goes out as 3, then 5.
        const uint32_t v = (uint32_t)(uintptr_t)fil_componente(avt->tramos, i);
        bin_graba_ushort((uint16_t)(v & 0xFFFF), f);
        bin_graba_ushort((uint16_t)(v >> 16), f);
    }
    ASERTO_TEXTO(n == 0 || avt->apoyos != NULL, "avt->apoyos != NULL");
    // n spans have n + 1 supports, so 3 spans write 4 records and 0 spans still write one. The
    // zero record keeps that count when the alignment has no supports array.
    for (int i = 0; i <= n; i++) {
        apnudo_t vacio = {0, {0.0, 0.0}};
        apn_graba(avt->apoyos != NULL ? &avt->apoyos[i] : &vacio, f);
    }
    ASERTO_TEXTO(n == 0 || avt->panyos != NULL, "avt->panyos != NULL");
    for (int i = 0; i < n; i++) bin_graba_short(avt->panyos != NULL ? avt->panyos[i] : 0, f);
    bin_graba_bytes(avt->bloque, sizeof avt->bloque, f);
    graba_punto(&avt->origen, f);
    graba_punto(&avt->extremo, f);
    const int r = alivta_num_redondos(avt);
    ASERTO_TEXTO(r == 0, "n == 0");
    // The count is a constant 0, whatever r holds, because no bar records follow here: the bars go
    // out with the ali_forj at the end.
    bin_graba_ushort(0, f);
    bin_graba_ushort(avt->valor, f);
    bin_graba_byte(avt->bordes, f);
    // The panels of the alignment are its ali_forj's; an alignment built
    // from an old file has no elements to compare with.
    const bool con_elementos = ali != NULL && ali->num_elementos == n && ali->indices_panyos != NULL;
    // This loop only asserts that both panel lists agree; it writes nothing, so it does not affect
    // the file form.
    for (int i = 0; con_elementos && i < n; i++) {
        ASERTO_TEXTO(ali->indices_panyos[i] != 0, "avt->ali_forjado->indices_panyos[i] != 0");
        ASERTO_TEXTO(avt->panyos == NULL || avt->panyos[i] == ali->indices_panyos[i],
                     "avt->panyos[i] == avt->ali_forjado->indices_panyos[i]");
    }
    ASERTO_TEXTO(ali != NULL, "avt->ali_forjado != NULL");
    if (ali != NULL) aliforj_binario(ali, f, CIERTO, CIERTO);
}

void escrarm_graba_aru_fichero(const array_t *alivtas, FILE *f, escrarm_escr_sepneg_t escr_sepneg)
{
    ASERTO_TEXTO(escr_sepneg != NULL, "(func_snf_escr_sepneg) != NULL");
    static const char firma[4] = {'A', 'R', 'M', '\0'};
    bin_graba_bytes(firma, sizeof firma, f);
    bin_graba_ushort(ARU_VERSION, f);
    // The count written has to match the records that follow, hence 0 when a count was set but no
    // entries were created.
    const int16_t k = s_tabla != NULL ? s_num_tabla : 0;
    bin_graba_short(k, f);
    for (int16_t i = 0; i < k; i++) {
        bin_graba_short(s_tabla[i].alineacion, f);
        bin_graba_ushort(s_tabla[i].apoyo, f);
    }
    const int m = fil_componentes(alivtas);
    ASERTO_TEXTO(m <= UINT16_MAX, "m <= USHRT_MAX");
    bin_graba_ushort((uint16_t)m, f);
    // Both a NULL row and an existing row without alignments give m = 0; this flag tells them
    // apart.
    bin_graba_ushort(alivtas != NULL ? 1 : 0, f);
    for (int i = 1; i <= m; i++) {
        alivta_t *avt = (alivta_t *)fil_componente(alivtas, i);
        ASERTO_TEXTO(avt != NULL, "(avt) != NULL");
        if (avt != NULL) graba_alineacion(avt, f);
    }
    if (escr_sepneg != NULL)
        escr_sepneg(f);
    else
        bin_graba_short(0, f);   // without the marks' writer, a file without marks
    // One check at the end is enough, since a stream's error flag stays set after a failed write.
    // It has to come before the caller replaces the old file.
    if (ferror(f)) vio_error_escritura(f);   // the old file stays as it was
}

void escrarm_graba_aru(const array_t *alivtas, uint16_t ngr, escrarm_escr_sepneg_t escr_sepneg)
{
    char *nombre = pla_nombre_fichero(ngr, "ARU");
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL) return;
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(nombre, "wb", &temporal);
    escrarm_graba_aru_fichero(alivtas, f, escr_sepneg);
    fich_cierra_sustituyendo(f, temporal, nombre);
    cad_libera(temporal);
    cad_libera(nombre);
}
