// param.cpp - hand-over of parameters from one program of the suite to the next.
//
// Every write checks the whole hand-over first and writes only when all of
// it fits, so a refused hand-over leaves the files as they were.  The
// parameter file goes through a temporary file of its folder (velkfile); the
// launcher state file through the profile layer, which replaces it the same
// way.
#define MODULO_FUENTE "param (BASICOS)"

#include "param.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "plat_proceso.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkprof.h"
#include "velkstr.h"
#include "velktxt.h"

static char s_retorno[VELK_MAX_PATH];          // return program
static int32_t s_paramc = -1;              // -1 until a parameter file is read
static char *s_paramv[NPARAMS];
static int32_t s_spawner = 0;              // launcher's number, 0: not launched

// ---------------------------------------------------------------- helpers

// Bounded copy that always terminates (tam > 0).
static void copia(char *destino, size_t tam, const char *origen)
{
    size_t n = origen != NULL ? strlen(origen) : 0;
    if (n > tam - 1) n = tam - 1;
    if (n > 0) memcpy(destino, origen, n);
    destino[n] = '\0';
}

static BOOL sin_saltos_de_linea(const char *texto)
{
    return strpbrk(texto, "\r\n") == NULL ? CIERTO : FALSO;
}

// atoi's reading of a number, kept within 32 bits.
static int32_t numero(const char *texto)
{
    if (texto == NULL) return 0;
    long v = strtol(texto, NULL, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

static void libera_parametros(void)
{
    for (int i = 0; i < NPARAMS; i++) {
        if (s_paramv[i] != NULL) cad_libera(s_paramv[i]);
        s_paramv[i] = NULL;
    }
}

// Removes the double quotes around a parameter read.  One without its
// closing quote loses the opening one only.
static void quita_comillas(char *parametro)
{
    if (parametro[0] != '"') return;
    size_t n = strlen(parametro);
    ASERTO(n >= 2 && parametro[n - 1] == '"');
    BOOL cerrado = n >= 2 && parametro[n - 1] == '"';
    size_t resto = cerrado ? n - 2 : n - 1;
    memmove(parametro, parametro + 1, resto);
    parametro[resto] = '\0';
}

// ---------------------------------------------------------------- started by the launcher?

BOOL par_lanzado_por_spawner(int argc, char **argv, const char *palabra)
{
    s_spawner = 0;
    const char *p = palabra != NULL ? palabra : PAR_PALABRA_DEFECTO;
    if (argc <= 2) return FALSO;
    ASERTO_PUNTERO(argv);
    if (argv == NULL || argv[1] == NULL || strcmp(argv[1], p) != 0) return FALSO;
    s_spawner = numero(argv[2]);
    return CIERTO;
}

BOOL par_lanzado_por_spawner_defecto(int argc, char **argv)
{
    return par_lanzado_por_spawner(argc, argv, NULL);
}

int par_numero_lanzador(void)
{
    return s_spawner;
}

// ---------------------------------------------------------------- launcher state

BOOL par_spawner_estado(char letra, const char *texto)
{
    ASERTO_PUNTERO(texto);
    if (texto == NULL || s_spawner == 0) return FALSO;
    // The launcher reads each value into PAR_MAXBUFF characters and each key
    // from one line: a value that does not fit is refused, not cut.
    ASERTO_TEXTO(strlen(texto) < PAR_MAXBUFF, "strlen(texto) < MAXBUFF");
    ASERTO(sin_saltos_de_linea(texto));
    if (strlen(texto) >= PAR_MAXBUFF || !sin_saltos_de_linea(texto)) return FALSO;
    char clave[2] = {letra, '\0'};
    return prof_graba_cadena(PAR_SECCION_SPAWNER, clave, texto[0] != '\0' ? texto : "?",
                             PAR_SPAWNER_INI);
}

BOOL par_spawner_P(const char *texto)
{
    return par_spawner_estado('P', texto);
}

BOOL par_spawner_R(const char *texto)
{
    return par_spawner_estado('R', texto);
}

BOOL par_spawner_F(const char *texto)
{
    return par_spawner_estado('F', texto);
}

// ---------------------------------------------------------------- parameter file

// CIERTO when the whole hand-over fits the parameter file and its reader.
static BOOL cabe_en_programa_cfg(const char *desde, int num, const char *const *parametros)
{
    ASERTO_PUNTERO(desde);
    if (desde == NULL) return FALSO;
    ASERTO_TEXTO(strlen(desde) < VELK_MAX_PATH, "strlen(desde) < _MAX_PATH");
    ASERTO(sin_saltos_de_linea(desde));
    if (strlen(desde) >= VELK_MAX_PATH || !sin_saltos_de_linea(desde)) return FALSO;
    ASERTO(num >= 0 && num <= NPARAMS);
    if (num < 0 || num > NPARAMS) return FALSO;
    if (num > 0) ASERTO_PUNTERO(parametros);
    if (num > 0 && parametros == NULL) return FALSO;
    for (int i = 0; i < num; i++) {
        const char *p = parametros[i];
        ASERTO_PUNTERO(p);
        if (p == NULL) return FALSO;
        ASERTO(strlen(p) < TAM_BUFFER);
        ASERTO(sin_saltos_de_linea(p));
        if (strlen(p) >= TAM_BUFFER || !sin_saltos_de_linea(p)) return FALSO;
    }
    return CIERTO;
}

void par_graba_programa_cfg(const char *desde, int num, const char *const *parametros)
{
    if (!cabe_en_programa_cfg(desde, num, parametros)) return;
    copia(s_retorno, sizeof s_retorno, desde);

    char *temporal = NULL;
    FILE *f = fich_abre_temporal(PAR_PROGRAMA_CFG, "w", &temporal);
    txt_graba_linea(desde, f);
    txt_graba_int(num, f);
    txt_graba_fin_linea(f);
    for (int i = 0; i < num; i++) txt_graba_linea(parametros[i], f);
    fich_cierra_sustituyendo(f, temporal, PAR_PROGRAMA_CFG);
    cad_libera(temporal);
}

BOOL par_lee_programa_cfg(BOOL renombrar)
{
    FILE *f = lc_fopen_si_existe(PAR_PROGRAMA_CFG, "r");
    if (f == NULL) return FALSO;

    txt_lee_linea_buffer(f, s_retorno, sizeof s_retorno);
    int32_t paramc = txt_lee_int_ln(f);
    ASERTO_TEXTO(paramc <= NPARAMS, "paramc <= NPARAMS");
    ASERTO_TEXTO(paramc >= 0, "paramc >= 0");
    if (paramc > NPARAMS) paramc = NPARAMS;
    if (paramc < 0) paramc = 0;
    libera_parametros();
    for (int32_t i = 0; i < paramc; i++) {
        s_paramv[i] = txt_lee_linea_copia(f);
        if (s_paramv[i] != NULL) quita_comillas(s_paramv[i]);
    }
    s_paramc = paramc;
    lc_fclose(f);

    if (renombrar) {   // the hand-over is consumed once
        vdir_borra_fichero(PAR_PROGRAMA_BK);
        vdir_renombra(PAR_PROGRAMA_CFG, PAR_PROGRAMA_BK);
    }
    if (plat_entorno_definido(CONF_ARGS)) {
        printf("retorno = \"%s\"\n", s_retorno);
        for (int32_t i = 0; i < s_paramc; i++)
            printf("paramv[%i] = \"%s\"\n", static_cast<int>(i), s_paramv[i] != NULL ? s_paramv[i] : "");
        fflush(stdout);
    }
    return CIERTO;
}

int par_num_parametros(void)
{
    ASERTO_TEXTO(s_paramc >= 0, "paramc >= 0");
    return s_paramc >= 0 ? s_paramc : 0;
}

char **par_parametros(void)
{
    ASERTO_TEXTO(s_paramc >= 0, "paramc >= 0");
    return s_paramv;
}
