// paso.cpp - start, messages and end of a calculation step (paso.h).
#define MODULO_FUENTE "paso (PASO)"

#include "paso.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "convers.h"
#include "cwincmd.h"
#include "epobra.h"
#include "fobra.h"
#include "frestric.h"
#include "obra.h"
#include "obrafich.h"
#include "obramsg.h"
#include "param.h"
#include "plat_caja.h"
#include "plat_proceso.h"
#include "plat_reloj.h"
#include "plat_ventanas.h"
#include "progreso.h"
#include "salpaso.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

// Handlers registered with atexit take no argument, so the exit handler reaches the output set
// through this pointer. It is set before the first call that can end the program and cleared by
// termina.
static paso_t *s_paso = NULL;   // the step running now
static int s_avisos = 0;        // its lines reported with paso_aviso

paso_t *paso_actual(void) { return s_paso; }

// Governs only the message box: with VELKTEST and PARARTEST both set it answers FALSO and the box
// appears, while the lines printed for a test look at VELKTEST alone.
static BOOL en_prueba(void)
{
    return plat_entorno_definido(CONF_VELKTEST) && !plat_entorno_definido(CONF_PARARTEST) ? CIERTO : FALSO;
}

// ---------------------------------------------------------------- the end

// Whatever way the program ends, an output set not committed leaves the
// old files as they were: its temporaries go.
static void abandona_salidas(void)
{
    if (s_paso == NULL || s_paso->salidas == NULL) return;
    sp_libera(s_paso->salidas);
    // Runs both from termina and as the exit handler; clearing the pointer keeps the second run
    // from freeing the set again.
    s_paso->salidas = NULL;
}

static void termina(paso_t *paso)
{
    // Must come before s_paso is cleared below, since abandona_salidas finds the set through
    // s_paso and would otherwise do nothing.
    abandona_salidas();
    if (paso->obra != NULL) {
        obra_libera(paso->obra);
        delete paso->obra;
        paso->obra = NULL;
    }
    if (obramsg_catalogo_activo()) obramsg_restaura_catalogo();
    if (paso->progreso != NULL) prg_fin(paso->progreso);
    paso->progreso = NULL;
    s_paso = NULL;
    plat_ventanas_termina();
}

// ---------------------------------------------------------------- the frame

int paso_main(int argc, char **argv, const paso_programa_t *programa, paso_trabajo_t trabajo)
{
    // Static, so the record stays valid for the exit handler; the memset gives every field a NULL
    // or FALSO start, which the tests in termina and the paso_* functions rely on.
    static paso_t paso;
    memset(&paso, 0, sizeof paso);
    paso.programa = programa;
    s_paso = &paso;
    s_avisos = 0;
    atexit(abandona_salidas);

    if (strcmp(plat_ventanas_inicia(), "headless") == 0) plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    cmd_inicia_argv(NULL, argc, argv, &paso.argc, &paso.argv);

    conf_lee_internacional(NULL);
    conv_inicia();
    obramsg_activa_catalogo();
    fr_pon_modo_estricto(CIERTO);

    const char *titulo = NULL;
    // Needs the catalog activated above. A missing or empty text falls back to the step's name,
    // and a missing name to an empty title.
    if (programa != NULL && programa->titulo > 0) titulo = msg_texto_actual(static_cast<uint16_t>(programa->titulo));
    if (titulo == NULL || titulo[0] == '\0') titulo = programa != NULL && programa->nombre != NULL ? programa->nombre : "";
    paso.progreso = prg_crea_grande(NULL, NULL, titulo);

    paso.lanzado = par_lanzado_por_spawner(paso.argc, paso.argv, PAR_FIRMA_LANZADOR);
    // The configuration is read only for a launched step; one started by hand keeps con_parametros
    // FALSO and parametros NULL.
    if (paso.lanzado && par_lee_programa_cfg(FALSO)) {   // the file stays for the program that handed over
        paso.con_parametros = CIERTO;
        paso.num_parametros = par_num_parametros();
        paso.parametros = par_parametros();
    }

    // Done before the step's work, so that trabajo does not start over a half-replaced set, and
    // before paso_salidas can open a new set on the same journal.
    if (!sp_recupera(PASO_DIARIO))
        paso_fracasa(&paso, "No se pudo completar la grabaci\xA2n de resultados interrumpida (%s)", PASO_DIARIO);

    // A trabajo that fails through paso_fracasa never comes back here. One that returns without
    // calling paso_confirma loses its output set in termina, even if it answers PASO_FIN_BIEN.
    int codigo = trabajo != NULL ? trabajo(&paso) : PASO_FIN_BIEN;
    termina(&paso);
    return codigo;
}

// ---------------------------------------------------------------- the job

char *paso_nombre_obra(const paso_t *paso)
{
    ASERTO_PUNTERO(paso);
    if (paso == NULL) return NULL;
    // In a launched step the first argument belongs to the launcher and is not taken as a job
    // name; an empty argument also falls through to the last job.
    if (!paso->lanzado && paso->argc > 1 && paso->argv[1] != NULL && paso->argv[1][0] != '\0')
        return cad_duplica(paso->argv[1]);
    return obra_lee_ultima_obra(CIERTO, FALSO);
}

obra_t *paso_lee_obra(paso_t *paso)
{
    ASERTO_PUNTERO(paso);
    if (paso == NULL) error_salir(PASO_FIN_ERROR);
    if (paso->obra != NULL) return paso->obra;
    char *nombre = paso_nombre_obra(paso);
    if (nombre == NULL) paso_fracasa(paso, "No hay obra que calcular");
    ep_registra_servicios_obra();   // what the floor program registers before it reads a job
    obra_t *o = new obra_t;
    obra_crea(o, CIERTO, FALSO);
    o->nombre = nombre;
    // Stored before the read, so that a failure in obra_lee still lets termina release the job.
    paso->obra = o;
    paso_mensaje(paso, "Obra %s", nombre);
    // Using nombre in the failure message is sound because paso_fracasa formats its text before
    // termina releases the job.
    if (!obra_lee(o, NULL)) paso_fracasa(paso, "No se puede leer la obra %s", nombre);
    return o;
}

// ---------------------------------------------------------------- outputs

salpaso_t *paso_salidas(paso_t *paso)
{
    ASERTO_PUNTERO(paso);
    if (paso == NULL) return NULL;
    if (paso->salidas == NULL) paso->salidas = sp_crea(PASO_DIARIO);
    return paso->salidas;
}

void paso_confirma(paso_t *paso)
{
    ASERTO_PUNTERO(paso);
    if (paso == NULL || paso->salidas == NULL) return;
    // On failure the set is still in paso->salidas, so the termina inside paso_fracasa discards
    // it.
    if (!sp_confirma(paso->salidas)) paso_fracasa(paso, "No se pudieron grabar los ficheros de resultados");
    sp_libera(paso->salidas);
    // A later paso_salidas then starts a fresh set instead of reusing the committed one.
    paso->salidas = NULL;
}

// ---------------------------------------------------------------- messages

static void linea(paso_t *paso, BOOL temporal, const char *formato, va_list args)
{
    char texto[1024];
    // Formatted once into a buffer because a va_list cannot be walked twice and the text may go to
    // two places. Longer text is cut at 1023 characters; passing it on with "%s" keeps its percent
    // signs literal.
    if (vsnprintf(texto, sizeof texto, formato, args) < 0) texto[0] = '\0';
    if (paso != NULL && paso->progreso != NULL) {
        if (temporal) prg_mensaje_temporal(paso->progreso, "%s", texto);
        else prg_incidencia(paso->progreso, FALSO, FALSO, 0, "%s", texto);
    }
    if (plat_entorno_definido(CONF_VELKTEST)) {   // a test reads the step's lines
        printf("%s\n", texto);
        fflush(stdout);
    }
}

void paso_mensaje(paso_t *paso, const char *formato, ...)
{
    va_list args;
    va_start(args, formato);
    linea(paso, FALSO, formato, args);
    va_end(args);
}

void paso_avance(paso_t *paso, const char *formato, ...)
{
    va_list args;
    va_start(args, formato);
    linea(paso, CIERTO, formato, args);
    va_end(args);
    // In the frame, cancelling takes effect only here, so a long calculation must call paso_avance
    // regularly to be interruptible.
    if (paso != NULL && paso->progreso != NULL && prg_cancelado(&paso->progreso))
        paso_fracasa(paso, "C\xA0lculo interrumpido");
}

// The reason a step stopped, for the pipeline driver's run record: the
// step's name in capitals in the suite's temporary folder, one line.
static void graba_motivo(const char *nombre, const char *texto)
{
    if (nombre == NULL || nombre[0] == '\0') return;
    char ruta[VELK_MAX_PATH];
    int n = snprintf(ruta, sizeof ruta, "%s", PASO_CARPETA_MOTIVOS);
    for (const char *c = nombre; *c != '\0' && n + 5 < (int)sizeof ruta; c++)
        ruta[n++] = (char)toupper((unsigned char)*c);
    snprintf(ruta + n, sizeof ruta - n, ".ERR");
    if (!vdir_crea_ruta(ruta, FALSO)) return;
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    // Mode "wb" replaces any earlier reason and leaves the explicit \r\n untranslated.
    FILE *f = fopen(sistema, "wb");
    if (f == NULL) return;
    fprintf(f, "%s\r\n", texto);
    fclose(f);
}

static const char *nombre_paso(const paso_t *paso)
{
    return paso != NULL && paso->programa != NULL && paso->programa->nombre != NULL ? paso->programa->nombre : "";
}

void paso_aviso(paso_t *paso, const char *formato, ...)
{
    char texto[1024];
    va_list args;
    va_start(args, formato);
    if (vsnprintf(texto, sizeof texto, formato, args) < 0) texto[0] = '\0';
    va_end(args);
    s_avisos++;
    if (paso != NULL && paso->progreso != NULL) prg_incidencia(paso->progreso, FALSO, FALSO, 3, "%s", texto);
    error_graba_log(texto, nombre_paso(paso), 0);
    if (plat_entorno_definido(CONF_VELKTEST)) {   // a test reads the step's lines
        printf("%s\n", texto);
        fflush(stdout);
    }
}

int paso_num_avisos(void) { return s_avisos; }

void paso_cierra_avisos(paso_t *paso, const char *formato, ...)
{
    char texto[1024];
    va_list args;
    va_start(args, formato);
    if (vsnprintf(texto, sizeof texto, formato, args) < 0) texto[0] = '\0';
    va_end(args);
    // Neither tests nor resets s_avisos: the caller decides whether there is anything to close.
    paso_mensaje(paso, "%s", texto);
    error_graba_log(texto, nombre_paso(paso), 0);
    graba_motivo(nombre_paso(paso), texto);
}

// Every failure of a step ends here, with the exit code the step gives it.
[[noreturn]] static void fracasa(paso_t *paso, int codigo, const char *texto, BOOL con_mensaje)
{
    const char *nombre = paso != NULL && paso->programa != NULL && paso->programa->nombre != NULL
                             ? paso->programa->nombre : "";
    if (con_mensaje) {
        if (paso != NULL && paso->progreso != NULL) prg_incidencia(paso->progreso, FALSO, FALSO, 3, "%s", texto);
        error_graba_log(texto, nombre, 0);
        graba_motivo(nombre, texto);
        fprintf(stderr, "%s: %s\n", nombre, texto);
        if (!en_prueba()) {
            char caja[1100];
            // The conversion to ANSI works in place, so it is done on a copy, after the log, the
            // .ERR file and stderr have received the text unconverted.
            snprintf(caja, sizeof caja, "%s", texto);
            cad_oem_a_ansi(caja, 1);
            plat_pitido(PLAT_PITIDO_ERROR);
            plat_caja_mensaje(caja, nombre, PLAT_MB_OK, PLAT_MB_ERROR);
        }
    }
    // error_salir does not return to paso_main, so the orderly end has to happen here.
    if (paso != NULL) termina(paso);
    error_salir(codigo);
}

void paso_fracasa(paso_t *paso, const char *formato, ...)
{
    char texto[1024];
    va_list args;
    va_start(args, formato);
    if (vsnprintf(texto, sizeof texto, formato, args) < 0) texto[0] = '\0';
    va_end(args);
    fracasa(paso, PASO_FIN_ERROR, texto, CIERTO);
}

void paso_fracasa_con(paso_t *paso, int codigo, const char *formato, ...)
{
    char texto[1024];
    va_list args;
    va_start(args, formato);
    if (vsnprintf(texto, sizeof texto, formato, args) < 0) texto[0] = '\0';
    va_end(args);
    // The test is on the formatted text, so "%s" with an empty string also ends the step silently.
    fracasa(paso, codigo, texto, texto[0] != '\0' ? CIERTO : FALSO);
}

BOOL paso_misma_ruta(const char *a, const char *b)
{
    // Compares byte by byte without resolving anything: "/usr/velk/a" equals "\USR\VELK\A", but
    // "." or doubled slashes are not reduced. Neither argument may be NULL.
    for (; *a && *b; a++, b++) {
        const char x = *a == '/' ? '\\' : (char)toupper((unsigned char)*a);
        const char y = *b == '/' ? '\\' : (char)toupper((unsigned char)*b);
        if (x != y) return FALSO;
    }
    return *a == *b;
}
