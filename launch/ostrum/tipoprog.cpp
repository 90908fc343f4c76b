// tipoprog.cpp - the launcher's program table (see tipoprog.h).
#include "tipoprog.h"

#include <cstring>

#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"

#define MODULO_FUENTE "tipoprog (OSTRUM)"

// s_programas refers to these by position, so a new directory belongs at the end; one inserted in
// the middle would shift the rows behind it to the wrong folder.
static const char *const s_directorios[] = {
    "\\usr\\velk",              "\\usr\\velk\\bralden",  "\\usr\\velk\\win\\vorlin", "\\usr\\velk\\win\\trandel",
    "\\usr\\velk\\win\\zembra", "\\usr\\velk\\varios",   "\\usr\\velk\\delvin",      "\\usr\\velk\\kraven",
    "\\usr\\velk\\stelmox",     "\\",                    "\\usr\\velk\\q8w",         "\\usr\\velk\\meldra",
    "\\usr\\velk\\torvik",      "\\usr\\velk\\modem",
};

static const struct {
    int directorio;
    const char *nombre;
} s_programas[] = {
    {0, "halvet"},  {1, "trabex"},  {1, "grundel"}, {2, "lombex"},  {3, "trandel"}, {4, "zembra"},
    {5, "boltra"},  {5, "farsel"},  {6, "delvin"},  {7, "kraven"},  {8, "stelmo"},  {9, "rondak"},
    {0, "pimbel"},  {9, "hoskar"},  {1, "galend"},  {1, "noltra"},  {1, "takra"},   {1, "kirvo"},
    {1, "varpek"},  {1, "drumel"},  {1, "foskel"},  {10, "kondra"}, {10, "dorvale"}, {10, "marnek"},
    {10, "vestrin"}, {10, "quellin"}, {11, "meldra"}, {12, "torvik"}, {13, "pelno"},
};
#define NUM_PROGS ((int)(sizeof s_programas / sizeof s_programas[0]))

BOOL tipoprog_datos_programa(const char *programa, char *directorio_trabajo, int *tipo_prog)
{
    ASERTO_PUNTERO(programa);
    ASERTO_PUNTERO(directorio_trabajo);
    ASERTO_PUNTERO(tipo_prog);
    if (programa == NULL || directorio_trabajo == NULL || tipo_prog == NULL) return FALSO;
    // 1. the path without its options
    char ruta[VELK_MAX_PATH];
    size_t n = strcspn(programa, " ");
    // A longer path is cut to what fits with its terminator.
    if (n >= sizeof ruta) n = sizeof ruta - 1;
    memcpy(ruta, programa, n);
    ruta[n] = '\0';
    // 2. its file name
    char unidad[VDIR_MAX_UNIDAD], dir[VELK_MAX_PATH], nombre[VELK_MAX_PATH], ext[VELK_MAX_PATH];
    const BOOL resp = vdir_analiza_ruta(ruta, unidad, dir, nombre, ext, FALSO);
    ASERTO(resp);
    *tipo_prog = TIPOPROG_OTRO;
    // The kind is already TIPOPROG_OTRO here, so the caller's variable is set even when the path
    // cannot be split; the directory is not touched.
    if (!resp) return FALSO;
    // 3., 4. its row
    int i;
    for (i = 0; i < NUM_PROGS; i++)
        if (cad_cadenas_iguales_may_o_min(nombre, s_programas[i].nombre)) break;
    // 5. its kind
    *tipo_prog = cad_cadenas_iguales_may_o_min(nombre, "trabex") ? TIPOPROG_TRABEX : TIPOPROG_OTRO;
    ASERTO(i < NUM_PROGS);
    // The check above can be passed over with Ignore; this return then keeps the next line from
    // reading past the last row.
    if (i >= NUM_PROGS) return FALSO;
    const char *d = s_directorios[s_programas[i].directorio];
    strncpy(directorio_trabajo, d, TIPOPROG_MAX_DIRECTORIO - 1);
    // strncpy writes no terminator when the text fills the whole count.
    directorio_trabajo[TIPOPROG_MAX_DIRECTORIO - 1] = '\0';
    return CIERTO;
}
