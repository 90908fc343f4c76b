// dfenvio.cpp - handing a job's files to the mail program PELNO.
#define MODULO_FUENTE "dfenvio (ENTORNO)"

#include "dfenvio.h"

#include <cstring>

#include "dfobra.h"
#include "plat_proceso.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velktxt.h"

// Gathers a job's files, measures them and passes their names to an external mail program through
// a list file on disk. dfich_EnviaObraRuta drives the whole: it gets two name lists from the
// dfobra functions, sums their bytes, lets the registered choice function refuse the sending or
// drop the secondary files, then writes the list and waits for the program. That choice function
// is the one state kept between calls.
BOOL dfich_ExisteProgramaCorreo(void)
{
    char ruta[VELK_MAX_PATH];
    return plat_proceso_busca(DFICH_PROGRAMA_CORREO, ruta, sizeof ruta) == 0 ? CIERTO : FALSO;
}

int32_t dfich_BytesFicheros(int16_t n, const char *const ficheros[])
{
    // The sum is kept in 64 bits and capped on return, so files of 3 GB together give 2147483647
    // and not a negative size.
    int64_t total = 0;
    for (int16_t i = 0; i < n && ficheros != NULL; i++)
        if (ficheros[i] != NULL && vdir_existe_fichero(ficheros[i]) && vdir_fichero_legible(ficheros[i]))
            total += vdir_longitud_fichero(ficheros[i]);
    return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

void dfich_TextoTamanyo(int32_t bytes, char *texto, size_t tam)
{
    if (texto == NULL || tam == 0) return;
    // 10240 is still written in bytes; 10241 / 1024.0 gives "  10.0 KBytes".
    if (bytes < 10241) snprintf(texto, tam, "%6ld Bytes", static_cast<long>(bytes));
    else snprintf(texto, tam, "%6.1f KBytes", bytes / 1024.0);
}

static void anota_legibles(FILE *f, int16_t n, const char *const ficheros[])
{
    for (int16_t i = 0; i < n && ficheros != NULL; i++)
        if (ficheros[i] != NULL && vdir_existe_fichero(ficheros[i]) && vdir_fichero_legible(ficheros[i]))
            txt_graba_linea(ficheros[i], f);
}

BOOL dfich_EnviaFicheros(int16_t nprimarios, const char *const primarios[], int16_t nsecundarios,
                         const char *const secundarios[], BOOL con_secundarios)
{
    vdir_crea_directorios_de_fichero(DFICH_LISTA_CORREO);
    FILE *f = lc_fopen(DFICH_LISTA_CORREO, "wt", MODULO_FUENTE, __LINE__);
    anota_legibles(f, nprimarios, primarios);
    if (con_secundarios) anota_legibles(f, nsecundarios, secundarios);
    static const char *const registros[] = {"\\USR\\VELK\\ERRORES", "\\USR\\VELK\\BRALDEN\\ERRORES.LST"};
    // The logs pass the same filter as the job's files, so a missing one leaves no line in the
    // list.
    anota_legibles(f, 2, registros);
    // Closed before the program starts, so that the buffered names are on disk when it reads them.
    lc_fclose(f);
    int resultSpawn = plat_proceso_ejecuta(DFICH_PROGRAMA_CORREO, NULL);
    ASERTO(resultSpawn == 0);
    return resultSpawn == 0 ? CIERTO : FALSO;
}

static dfich_func_envio_t s_seleccion = NULL;

void dfich_PonSeleccionEnvio(dfich_func_envio_t f) { s_seleccion = f; }

BOOL dfich_EnviaObraRuta(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL) return FALSO;
    char **prim = NULL, **sec = NULL;
    int16_t np = dfich_FicherosTipo(ruta, 0, &prim, DFICH_ENVIO);
    int16_t ns = dfich_FicherosObra(ruta, NULL, &sec, NULL, 1, DFICH_ENVIO);
    int32_t bp = dfich_BytesFicheros(np, prim), bs = dfich_BytesFicheros(ns, sec);
    // Starts at 1: without a choice function the secondary files go too.
    int16_t estado = 1;
    BOOL hecho = FALSO;
    if (s_seleccion == NULL || s_seleccion(ruta, bp, bs, &estado))
        hecho = dfich_EnviaFicheros(np, prim, ns, sec, estado ? CIERTO : FALSO);
    // Both lists are freed after a refused choice as well.
    dfich_LiberaFicheros(np, prim);
    dfich_LiberaFicheros(ns, sec);
    return hecho;
}
