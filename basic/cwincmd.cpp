// cwincmd.cpp - the program's command line as an argument vector.
//
// The splitter walks the text once.  The counting pass and the storing pass
// are the same walk: the terminators written by the storing pass are always
// behind the position it reads, so both passes see the same characters and
// agree on the count.
#define MODULO_FUENTE "cwincmd (BASICOS)"

#include "cwincmd.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "plat_cp.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

#define TAM_RUTA_SISTEMA 4096   // room for the Linux form of the module path

static int s_argc = 0;
static char **s_argv = NULL;
static char s_modulo[VELK_MAX_PATH];      // argument 0
static char *s_linea_propia = NULL;       // text made by cmd_inicia_argv
static cmd_instancia_t s_instancia = NULL;
static BOOL s_registrado = FALSO;         // exit handler registered

static BOOL es_separador(char c)
{
    return c == ' ' || c == '\t';
}

// ---------------------------------------------------------------- splitting

int cmd_divide_linea(char *linea, char **argv)
{
    ASERTO_PUNTERO(linea);
    if (linea == NULL) return 0;
    int n = 0;
    char *p = linea;
    BOOL entre_comillas = FALSO;   // a quote that ended a plain argument opened one
    for (;;) {
        if (!entre_comillas) {
            while (es_separador(*p)) p++;
            if (*p == '\0') break;
            if (*p == '"') {
                entre_comillas = CIERTO;
                p++;
            }
        }
        char *inicio = p;
        if (argv != NULL) argv[n] = inicio;
        n++;
        if (entre_comillas) {
            // Runs to the next quote or the end; the closing quote is dropped.
            while (*p != '\0' && *p != '"') p++;
            entre_comillas = FALSO;
            if (*p == '"') {
                if (argv != NULL) *p = '\0';
                p++;
            }
            continue;
        }
        while (*p != '\0' && !es_separador(*p) && *p != '"') p++;
        if (*p == '\0') break;
        if (*p == '"') entre_comillas = CIERTO;   // the next argument starts right after it
        if (argv != NULL) *p = '\0';
        p++;
    }
    return n;
}

char *cmd_compone_linea(int num, const char *const *texto)
{
    ASERTO(num >= 0);
    if (num > 0) ASERTO_PUNTERO(texto);
    std::string linea;
    for (int i = 0; texto != NULL && i < num; i++) {
        const char *t = texto[i];
        ASERTO_PUNTERO(t);
        if (t == NULL) t = "";
        if (i > 0) linea += ' ';
        BOOL entre_comillas = strchr(t, '"') == NULL && (*t == '\0' || strpbrk(t, " \t") != NULL);
        if (entre_comillas) linea += '"';
        linea += t;
        if (entre_comillas) linea += '"';
    }
    char *copia = static_cast<char *>(mem_malloc(linea.size() + 1));
    if (copia == NULL) return NULL;   // only after an Ignore of the memory report
    memcpy(copia, linea.c_str(), linea.size() + 1);
    return copia;
}

// ---------------------------------------------------------------- the vector

// Exit handler: the vector may already have been freed by its owner.
static void libera_al_salir(void)
{
    if (s_argv != NULL) cmd_libera_argv();
}

// Module path of the running program in the suite's form; "" when it cannot
// be read or does not fit.
static void lee_ruta_modulo(void)
{
    char sistema[TAM_RUTA_SISTEMA];
    s_modulo[0] = '\0';
    BOOL ruta_modulo_leida = plat_ruta_modulo(sistema, sizeof sistema) == 0
                             && plat_ruta_suite(sistema, s_modulo, sizeof s_modulo) == 0;
    ASERTO(ruta_modulo_leida);
    if (!ruta_modulo_leida) s_modulo[0] = '\0';
}

// Builds the vector over linea; propia is the module's own text (or NULL),
// which is freed with the vector.
static void crea_argv(char *linea, char *propia, int *argc, char ***argv)
{
    if (s_argv != NULL) cmd_libera_argv();   // built again: the first goes
    lee_ruta_modulo();
    char vacia[1] = {'\0'};
    char *texto = linea != NULL ? linea : vacia;
    int n = cmd_divide_linea(texto, NULL);
    char **v = static_cast<char **>(mem_calloc(static_cast<size_t>(n) + 2, sizeof(char *)));
    if (v == NULL) {   // only after an Ignore of the memory report
        if (propia != NULL) mem_free(propia);
        if (argc != NULL) *argc = 0;
        if (argv != NULL) *argv = NULL;
        return;
    }
    v[0] = s_modulo;
    if (n > 0) cmd_divide_linea(texto, v + 1);
    v[n + 1] = NULL;
    s_argc = n + 1;
    s_argv = v;
    s_linea_propia = propia;
    if (!s_registrado) {
        s_registrado = CIERTO;
        atexit(libera_al_salir);
    }
    if (argc != NULL) *argc = s_argc;
    if (argv != NULL) *argv = s_argv;
}

void cmd_crea_argv(cmd_instancia_t instancia, char *linea, int *argc, char ***argv)
{
    (void)instancia;   // the module path is the running program's own
    ASERTO_PUNTERO(linea);
    ASERTO_PUNTERO(argc);
    ASERTO_PUNTERO(argv);
    crea_argv(linea, NULL, argc, argv);
}

void cmd_inicia(cmd_instancia_t instancia, cmd_instancia_t instancia_previa, char *linea,
                int modo_mostrar, int *argc, char ***argv)
{
    (void)instancia_previa;
    (void)modo_mostrar;
    s_instancia = instancia;
    cmd_crea_argv(instancia, linea, argc, argv);
}

void cmd_inicia_argv(cmd_instancia_t instancia, int argc_sistema, char **argv_sistema, int *argc,
                     char ***argv)
{
    ASERTO(argc_sistema >= 0);
    ASERTO_PUNTERO(argc);
    ASERTO_PUNTERO(argv);
    s_instancia = instancia;
    int num = (argv_sistema != NULL && argc_sistema > 1) ? argc_sistema - 1 : 0;
    char **oem = static_cast<char **>(mem_calloc(static_cast<size_t>(num) + 1, sizeof(char *)));
    if (oem == NULL) num = 0;
    for (int i = 0; i < num; i++) {
        const char *t = argv_sistema[i + 1] != NULL ? argv_sistema[i + 1] : "";
        size_t tam = strlen(t) + 1;   // OEM never takes more bytes than UTF-8
        oem[i] = static_cast<char *>(mem_malloc(tam));
        if (oem[i] != NULL) plat_utf8_a_oem(t, oem[i], tam);
    }
    char *linea = cmd_compone_linea(num, oem);
    for (int i = 0; i < num; i++)
        if (oem[i] != NULL) mem_free(oem[i]);
    if (oem != NULL) mem_free(oem);
    crea_argv(linea, linea, argc, argv);
}

void cmd_libera_argv(void)
{
    ASERTO(s_argc > 0);
    ASERTO(s_argv != NULL);
    if (s_argv != NULL) mem_free(s_argv);
    if (s_linea_propia != NULL) mem_free(s_linea_propia);
    s_argv = NULL;
    s_linea_propia = NULL;
    s_argc = 0;
}

cmd_instancia_t cmd_instancia(void)
{
    return s_instancia;
}

cmd_instancia_t cwin_instancia(void)
{
    ASERTO_TEXTO(s_instancia != 0, "s_hInstance != 0");
    return s_instancia;
}
