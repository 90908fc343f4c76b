// plotvars.cpp - the element layers of a floor drawing and the plot variables.
#include "plotvars.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "textuni.h"
#include "veassert.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Holds the layer table and the plot variables while a sheet is drawn. plv_inicia_elementos makes
// the table and, given a name, loads the variables from that file or falls back to the defaults;
// plv_libera_elementos takes the table down and, given a name, writes the variables back. In
// between, callers work directly on the records that plv_variables and plv_textos point to, so
// whatever they leave there is what gets saved. Both records and the table are single module-level
// instances, so two sheets cannot be prepared at once.
#define MODULO_FUENTE "plotvars (DIBUJO)"

#define CATALOGO_INFO_LIS "/usr/VELK/BRALDEN/INFO_LIS"
#define AVISO_CORTO 76
#define AVISO_LARGO 77

plvElemento_t *plvElementos = NULL;

// The position in this list is the row number, so an entry cannot be moved or dropped without
// shifting the rows after it. Row 5, {1056, 2}, exists on setting-out drawings alone; rows 16 and
// 18 carry message 0.
const spMsgCapa_t spMsgCapas[PLV_NUM_ELEMENTOS] = {
    {347, 3},  {349, 3},  {351, 3},  {353, 3},  {355, 3},  {1056, 2}, {358, 3},  {360, 3},  {362, 3},  {364, 3},
    {366, 3},  {368, 3},  {631, 3},  {371, 3},  {373, 3},  {375, 3},  {0, 3},    {377, 1},  {0, 3},    {379, 3},
    {876, 3},  {878, 3},  {381, 3},  {880, 3},  {1494, 3}, {1079, 1}, {384, 1},  {386, 1},  {388, 1},  {390, 1},
    {392, 1},  {394, 1},  {396, 1},  {398, 1},  {400, 1},  {403, 3},  {405, 3},  {407, 3},  {409, 3},  {412, 1},
    {414, 1},  {428, 1},  {430, 1},  {662, 1},  {882, 1},  {416, 1},  {418, 1},  {1466, 1}, {1468, 1}, {1470, 1},
    {1472, 1}, {420, 1},  {422, 1},  {1474, 1}, {1476, 1}, {1478, 1}, {1480, 1}, {424, 1},  {426, 1},  {1482, 1},
    {1484, 1}, {1486, 1}, {1488, 1}, {1777, 1}, {1779, 1}, {1793, 1}, {1795, 1}, {1797, 1}, {1799, 1}, {1781, 1},
    {1783, 1}, {1801, 1}, {1803, 1}, {1805, 1}, {1807, 1}, {1785, 1}, {1787, 1}, {1809, 1}, {1811, 1}, {1813, 1},
    {1815, 1}, {1789, 1}, {1791, 1}, {1817, 1}, {1819, 1}, {1821, 1}, {1823, 1}, {433, 3},  {435, 3},  {437, 3},
    {2254, 1}, {2255, 1}, {2256, 1}, {2257, 1}, {2266, 1}, {2345, 3}, {2344, 1}, {2341, 1}, {526, 1},  {539, 1},
    {901, 1},  {2343, 1}, {2355, 1}, {1944, 1},
};

static plv_variables_t s_variables;
static plv_textos_t s_textos;

/* ---------------------------------------------------------------- texts */

// Copies texto into a field of ancho bytes, cut within it and terminated.
static void copia_campo(char *campo, size_t ancho, const char *texto)
{
    // Zeroing first supplies the terminator and clears leftovers of a longer text. A field of 4
    // takes at most 3 characters, so "%%c" just fits; a NULL text leaves the field empty.
    memset(campo, 0, ancho);
    if (texto != NULL) memcpy(campo, texto, strnlen(texto, ancho - 1));
}

/* ---------------------------------------------------------------- plot variables */

void plv_valores_por_defecto(plv_variables_t *v, int16_t etiq)
{
    ASERTO_PUNTERO(v);
    if (v == NULL) return;
    if (etiq) {
        v->ancho_hoja = 297;
        v->alto_hoja = 210;
        v->valor3 = 75;
        v->valor5 = 95;
        v->valor6 = 70;
        v->valor7 = 12;
        v->valor8 = 12;
        v->valor9 = 25;
        v->valor10 = 25;
        v->valor11 = 20;
        v->valor12 = 15;
        v->real1 = 1.0;
        v->real2 = 1.0;
    } else {   // valor9 .. real2 keep what the record holds
        v->ancho_hoja = 840;
        v->alto_hoja = 594;
        v->valor3 = 50;
        v->valor5 = 200;
        v->valor6 = 300;
        v->valor7 = 1;
        v->valor8 = 1;
    }
    v->valor4 = 0;
    v->valor13 = 41;
    // The three texts go to the module's own record, even when v points to some other record.
    copia_campo(s_textos.directorio, sizeof s_textos.directorio, "\\USR\\VELK\\BRALDEN");
    copia_campo(s_textos.texto, sizeof s_textos.texto, "%%c");
    copia_campo(s_textos.fuente, sizeof s_textos.fuente, "monotxt");
}

plv_variables_t *plv_variables(void) { return &s_variables; }
plv_textos_t *plv_textos(void) { return &s_textos; }

// The layer table is left alone; only the variables and their texts are cleared.
void plv_reinicia(void)
{
    memset(&s_variables, 0, sizeof s_variables);
    memset(&s_textos, 0, sizeof s_textos);
}

/* ---------------------------------------------------------------- the file */

static int16_t lee16(const BYTE *b) { return (int16_t)(uint16_t)(b[0] | (b[1] << 8)); }

// Builds the value from the highest byte down, so the file's order is read the same on any host;
// memcpy moves the bit pattern without a pointer cast.
static double lee_doble(const BYTE *b)
{
    uint64_t u = 0;
    for (int i = 7; i >= 0; i--) u = (u << 8) | b[i];
    double d;
    memcpy(&d, &u, sizeof d);
    return d;
}

static void pon16(BYTE *b, int16_t v)
{
    // The unsigned cast makes negative values split cleanly: -2 is 0xFFFE and is stored as FE FF,
    // which lee16 turns back into -2.
    b[0] = (BYTE)((uint16_t)v & 0xFF);
    b[1] = (BYTE)((uint16_t)v >> 8);
}

static void pon_doble(BYTE *b, double d)
{
    uint64_t u;
    memcpy(&u, &d, sizeof u);
    for (int i = 0; i < 8; i++) b[i] = (BYTE)(u >> (8 * i));
}

// The record's sixteen-bit fields in file order, valor13 aside.
static int16_t *campos16(plv_variables_t *v, int i)
{
    // Reader and writer both go through this list, so its order is the file format: field i sits
    // at offset 2 + 2 * i, which puts valor12 (i = 11) at 24. The index is not checked and must
    // stay within 0..11.
    int16_t *c[12] = {&v->ancho_hoja, &v->alto_hoja, &v->valor3, &v->valor4,  &v->valor5,  &v->valor6,
                      &v->valor7,     &v->valor8,    &v->valor9, &v->valor10, &v->valor11, &v->valor12};
    return c[i];
}

// CIERTO when the file was read whole; FALSO (nothing changed) when it does
// not exist or was refused for its size.
static BOOL lee_fichero(const char *ruta)
{
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) return FALSO;
    lc_fseek(f, 0, SEEK_END);
    int32_t tam = lc_ftell(f);
    // The size is tested before a byte is taken over, which is why a refused file leaves the
    // variables in memory untouched.
    if (tam != PLV_TAM_FICHERO) {
        lc_fclose(f);
        aviso_interno(msg_texto(CATALOGO_INFO_LIS, tam < PLV_TAM_FICHERO ? AVISO_CORTO : AVISO_LARGO), FALSO, ruta,
                      (int)tam, PLV_TAM_FICHERO);
        return FALSO;
    }
    lc_fseek(f, 0, SEEK_SET);
    BYTE b[PLV_TAM_FICHERO];
    lc_fread(b, 1, 2, f, MODULO_FUENTE, __LINE__);           // the count, not checked
    lc_fread(b + 2, 1, 42, f, MODULO_FUENTE, __LINE__);      // the record
    lc_fread(b + 44, 1, 48, f, MODULO_FUENTE, __LINE__);     // the texts
    lc_fclose(f);
    for (int i = 0; i < 12; i++) *campos16(&s_variables, i) = lee16(b + 2 + 2 * i);
    s_variables.real1 = lee_doble(b + 26);
    s_variables.real2 = lee_doble(b + 34);
    s_variables.valor13 = lee16(b + 42);
    // One buffer serves the three texts: the widest has 35 bytes, plus a zero. A 35-byte text with
    // no terminator in the file ends up with 34 characters, because copia_campo keeps the last
    // place for the zero.
    char t[36];
    memcpy(t, b + 44, 35);
    t[35] = '\0';
    copia_campo(s_textos.directorio, sizeof s_textos.directorio, t);
    memcpy(t, b + 79, 4);
    t[4] = '\0';
    copia_campo(s_textos.texto, sizeof s_textos.texto, t);
    memcpy(t, b + 83, 9);
    t[9] = '\0';
    copia_campo(s_textos.fuente, sizeof s_textos.fuente, t);
    return CIERTO;
}

static void graba_fichero(const char *ruta)
{
    BYTE b[PLV_TAM_FICHERO];
    memset(b, 0, sizeof b);
    pon16(b, 1);
    for (int i = 0; i < 12; i++) pon16(b + 2 + 2 * i, *campos16(&s_variables, i));
    pon_doble(b + 26, s_variables.real1);
    pon_doble(b + 34, s_variables.real2);
    pon16(b + 42, s_variables.valor13);
    memcpy(b + 44, s_textos.directorio, 35);
    memcpy(b + 79, s_textos.texto, 4);
    memcpy(b + 83, s_textos.fuente, 9);
    // Callers can write into the texts through plv_textos, so the last byte of each field (78, 82
    // and 91) is forced to zero before the record goes out.
    b[44 + 34] = b[79 + 3] = b[83 + 8] = '\0';
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    lc_fwrite(b, 1, sizeof b, f, MODULO_FUENTE, __LINE__);
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
}

// The name as used: its first PLV_MAX_NOMBRE characters.
static void nombre_usado(const char *nombre, char *ruta)
{
    copia_campo(ruta, PLV_MAX_NOMBRE + 1, nombre);
}

/* ---------------------------------------------------------------- the layer table */

// The floor program's catalog text n as a string of its own (cad_libera).
static char *expande(int n)
{
    char *m = msg_expande_catalogo(TU_CATALOGO_UNIDIR, tu_clave_mensaje(n));
    // The catalogue's text is released here and the caller gets a copy. A message that is not
    // found becomes an empty string, which plv_capa later reads as no layer.
    char *r = cad_duplica(m != NULL ? m : "");
    if (m != NULL) msg_libera(m);
    return r;
}

void plv_elementos_por_defecto(void)
{
    static const BYTE plumas[10][2] = {{4, 1}, {4, 2}, {4, 1}, {3, 3}, {4, 2}, {4, 4}, {3, 3}, {4, 3}, {3, 3}, {4, 3}};
    static const BYTE colores[10] = {1, 2, 3, 3, 5, 6, 6, 6, 7, 7};
    ASERTO_PUNTERO(plvElementos);
    if (plvElementos == NULL) return;
    for (int i = 0; i < 10; i++) {
        plvElemento_t *e = &plvElementos[i];
        // Texts from an earlier call are released first, so the defaults can be applied again to
        // the same table.
        if (e->descripcion != NULL) cad_libera(e->descripcion);
        if (e->capa != NULL) cad_libera(e->capa);
        e->descripcion = expande(1008 + i);
        e->capa = expande(1018 + i);
        e->pluma1 = plumas[i][0];
        e->pluma2 = plumas[i][1];
        e->color = colores[i];
    }
}

void plv_inicia_elementos(const char *nombre, int16_t etiq)
{
    ASERTO((etiq && nombre) || (!etiq && !nombre));
    // A table left over from an earlier sheet is dropped without saving, since no name is passed.
    if (plvElementos != NULL) plv_libera_elementos(NULL);
    // The zeroed memory matters: a NULL capa means no layer, and the release code tests both text
    // pointers before freeing them.
    plvElementos = static_cast<plvElemento_t *>(mem_calloc(PLV_NUM_ELEMENTOS, sizeof(plvElemento_t)));
    if (nombre == NULL) return;
    plv_elementos_por_defecto();
    char ruta[PLV_MAX_NOMBRE + 1];
    nombre_usado(nombre, ruta);
    // The second test relies on the first having loaded the record. When valor3 is 0 the defaults
    // go over the values just read, so in plan mode valor9 to real2 stay as the file gave them,
    // while the texts are replaced.
    if (!lee_fichero(ruta) || s_variables.valor3 == 0) plv_valores_por_defecto(&s_variables, etiq);
}

void plv_libera_elementos(const char *nombre)
{
    if (plvElementos != NULL) {
        for (int i = 0; i < PLV_NUM_ELEMENTOS; i++) {
            if (plvElementos[i].descripcion != NULL) cad_libera(plvElementos[i].descripcion);
            if (plvElementos[i].capa != NULL) cad_libera(plvElementos[i].capa);
        }
        mem_free(plvElementos);
        plvElementos = NULL;
    }
    if (nombre == NULL) return;
    char ruta[PLV_MAX_NOMBRE + 1];
    nombre_usado(nombre, ruta);
    graba_fichero(ruta);
}

int16_t plv_capa(int16_t fila)
{
    if (plvElementos == NULL || fila < 0 || fila >= PLV_NUM_ELEMENTOS || plvElementos[fila].capa == NULL) return -1;
    char *fin = NULL;
    errno = 0;
    long n = strtol(plvElementos[fila].capa, &fin, 10);
    // A capa that still holds a layer name has no leading digits and gives -1, as does an empty
    // one. "22" gives 22; "254" is over the limit and gives -1.
    if (fin == plvElementos[fila].capa || errno != 0 || n < 0 || n > 253) return -1;
    return (int16_t)n;
}
