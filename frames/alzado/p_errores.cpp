// p_errores.cpp - the beam-plan errors file of a batch run (see p_errores.h).
#include "p_errores.h"

#include <cstdio>
#include <string>

#include "veassert.h"
#include "velkdir.h"
#include "velkidx.h"
#include "velkio.h"
#include "velkstr.h"

#define MODULO_FUENTE "p_errores (PORTICO)"

static char *s_nombre_obra = NULL;
static char *s_nombre_fichero_errores = NULL;
static char *s_nombre_fichero_porticos = NULL;
static FILE *s_fichero_salida_errores = NULL;

static void borra_copia_porticos(const char *nombre)
{
    std::string indice = std::string(nombre) + ".IDX";
    if (vdir_existe_fichero(indice.c_str())) idx_borra(nombre);
}

static void borra_flj(const char *errores)
{
    char *flj = vdir_cambia_extension(errores, "FLJ");
    vdir_borra_fichero(flj);
    cad_libera(flj);
}

void port_abre_errores(const char *nombre_obra, const char *ruta)
{
    ASERTO_PUNTERO(nombre_obra);
    if (nombre_obra == NULL || ruta == NULL) return;
    ASERTO(s_nombre_obra == NULL && s_nombre_fichero_errores == NULL && s_nombre_fichero_porticos == NULL &&
           s_fichero_salida_errores == NULL);
    if (s_fichero_salida_errores != NULL) return;

    s_nombre_obra = cad_duplica(nombre_obra);
    s_nombre_fichero_errores = vdir_cambia_extension(ruta, "EPV");
    char *dir = vdir_directorio(ruta);
    char *base = vdir_nombre_base(nombre_obra);
    s_nombre_fichero_porticos = cad_duplica((std::string(dir) + base).c_str());
    cad_libera(dir);
    cad_libera(base);

    vdir_borra_fichero(s_nombre_fichero_errores);
    s_fichero_salida_errores = lc_fopen(s_nombre_fichero_errores, "wt", MODULO_FUENTE, __LINE__);
    borra_copia_porticos(s_nombre_fichero_porticos);
    borra_flj(s_nombre_fichero_errores);
}

void port_cierra_errores(void)
{
    if (s_fichero_salida_errores == NULL) return;
    ASERTO(s_nombre_obra != NULL && s_nombre_fichero_errores != NULL && s_nombre_fichero_porticos != NULL);
    lc_fclose(s_fichero_salida_errores);
    if (vdir_longitud_fichero(s_nombre_fichero_errores) == 0) {
        vdir_borra_fichero_avisa(s_nombre_fichero_errores);
        borra_flj(s_nombre_fichero_errores);
        borra_copia_porticos(s_nombre_fichero_porticos);
    }
    cad_libera(s_nombre_obra);
    cad_libera(s_nombre_fichero_errores);
    cad_libera(s_nombre_fichero_porticos);
    s_nombre_obra = s_nombre_fichero_errores = s_nombre_fichero_porticos = NULL;
    s_fichero_salida_errores = NULL;
}

BOOL port_errores_abiertos(void) { return s_fichero_salida_errores != NULL; }
