// veassert.cpp - failed checks, internal errors and the error log.
//
// A report runs in this order: the re-entrance guard is tested and set, a
// record is appended to the error log, the report text is built from the
// environment catalog's labels, converted to the ANSI code page and shown in
// an Abort/Retry/Ignore box that Retry shows again.  Abort ends the program
// with exit code 4; Ignore clears the guard and returns.  In a test run
// (VELKTEST without PARARTEST) the program ends with 4 instead of the box.
//
// Module state, all set up statically:
//   s_en_curso        the re-entrance guard; stays set once error_salir runs
//   s_grabando_log    set while a log record is being built, so that a report
//                     raised from inside it (the version file missing, say)
//                     neither writes a record within the record nor, in a
//                     test run, ends the program before the record is out
//   s_FuncPtr_...     the graphic handler slot, filled once by the dialog engine
//   s_gancho_salida   the end hook (fuzz drivers; in a program only while an
//                     installed reinforcement table is read)
//   s_retenidos       per thread: the list a worker thread holds its reports
//                     in (NULL on every other thread)
//   s_cerrojo_mensajes the message lock of held warnings
//
// The log is opened with the standard library, never through the tracked
// file layer, so that a report does not depend on it.  Records are written
// with CRLF line ends, as the suite's text files are.
#define MODULO_FUENTE "veassert (BASICOS)"
#include "veassert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velktime.h"
#include "version.h"

#define FICHERO_ERRORES "/usr/VELK/BRALDEN/ERRORES.LST"
#define FICHERO_ERRORES_TEST "/usr/VELK/BRALDEN/ERR_TEST.LST"

// Labels of the report text in the environment catalog.
#define MSG_CABECERA 1996
#define MSG_EXPRESION 1997
#define MSG_FUENTE 1998
#define MSG_LINEA 1999
#define MSG_PROGRAMA 2021

// Inline style codes of the display engine for the formatted report text.
#define ESTILO_ETIQUETA "\x03\x0F"
#define ESTILO_VALOR "\x03\x10"
#define ESTILO_FIN "\x03\xFF"

static BOOL s_en_curso = FALSO;
static BOOL s_grabando_log = FALSO;
static error_grafico_t s_FuncPtr_error_interno_msg_grafico = NULL;
static error_gancho_salida_t s_gancho_salida = NULL;

// A test run without PARARTEST: reports end the program instead of a box.
static bool es_prueba_sin_cajas(void)
{
    return plat_entorno_definido(CONF_VELKTEST) && !plat_entorno_definido(CONF_PARARTEST);
}

// Suite form of the running program's module file, or "" when unknown.
static std::string ruta_modulo(void)
{
    char linux_ruta[VELK_MAX_PATH * 4];
    char suite[VELK_MAX_PATH * 4];
    if (plat_ruta_modulo(linux_ruta, sizeof linux_ruta) != 0) return std::string();
    if (plat_ruta_suite(linux_ruta, suite, sizeof suite) != 0) return std::string();
    return std::string(suite);
}

// File name and extension of a path, without its directory.
static std::string nombre_y_extension(const std::string &ruta)
{
    size_t p = ruta.find_last_of("\\/:");
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

static std::string con_crlf(const std::string &texto)
{
    std::string r;
    r.reserve(texto.size() + 8);
    for (char c : texto) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

static std::string formatea_linea(int linea)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%5d", linea);
    return std::string(buf);
}

// --- failed checks and internal errors ---

int error_aserto(const char *expresion, const char *fichero_fuente, int linea)
{
    return error_interno(expresion, fichero_fuente, linea);
}

int error_interno(const char *expresion, const char *fichero_fuente, int linea)
{
    return error_interno_msg(expresion, fichero_fuente, linea, NULL, FALSO);
}

// ---------------------------------------------------------------- held reports

struct error_retenidos_t {
    enum clase_t { FALLO, AVISO, LLAMADA };
    struct informe_t {
        clase_t clase;
        std::string expresion, fichero, mensaje;   // AVISO and LLAMADA: the text in mensaje
        bool con_mensaje;
        int linea;
        BOOL entorno;
        error_muestra_t muestra;
    };
    std::vector<informe_t> lista;
};

static thread_local error_retenidos_t *s_retenidos = NULL;
static std::mutex s_cerrojo_mensajes;

error_retenidos_t *error_retenidos_crea(void) { return new error_retenidos_t; }

void error_retenidos_libera(error_retenidos_t *retenidos)
{
    ASERTO(retenidos == NULL || retenidos != s_retenidos);
    delete retenidos;
}

void error_retiene_en_hilo(error_retenidos_t *retenidos) { s_retenidos = retenidos; }

error_retenidos_t *error_retenidos_del_hilo(void) { return s_retenidos; }

void error_bloquea_mensajes(void) { s_cerrojo_mensajes.lock(); }

void error_desbloquea_mensajes(void) { s_cerrojo_mensajes.unlock(); }

void error_retiene_aviso(const char *texto)
{
    if (s_retenidos == NULL) return;
    s_retenidos->lista.push_back({error_retenidos_t::AVISO, "", "", texto != NULL ? texto : "", true, 0, FALSO, NULL});
}

void error_muestra_o_retiene(error_muestra_t muestra, const char *texto)
{
    ASERTO_PUNTERO(muestra);
    if (muestra == NULL) return;
    if (s_retenidos == NULL) {
        muestra(texto);
        return;
    }
    s_retenidos->lista.push_back({error_retenidos_t::LLAMADA, "", "", texto != NULL ? texto : "", true, 0, FALSO, muestra});
}

void error_muestra_retenidos(error_retenidos_t *retenidos)
{
    if (retenidos == NULL) return;
    ASERTO(retenidos != s_retenidos);
    std::vector<error_retenidos_t::informe_t> lista;
    lista.swap(retenidos->lista);
    for (const auto &i : lista) {
        switch (i.clase) {
        case error_retenidos_t::FALLO:
            error_interno_msg(i.expresion.c_str(), i.fichero.c_str(), i.linea, i.con_mensaje ? i.mensaje.c_str() : NULL,
                              i.entorno);
            break;
        case error_retenidos_t::AVISO:
            aviso_interno("%s", FALSO, i.mensaje.c_str());
            break;
        case error_retenidos_t::LLAMADA:
            i.muestra(i.mensaje.c_str());
            break;
        }
    }
}

int error_interno_msg(const char *expresion, const char *fichero_fuente, int linea,
                      const char *mensaje, BOOL mensaje_entorno)
{
    if (s_retenidos != NULL) {   // a worker thread: shown by the thread it works for
        s_retenidos->lista.push_back({error_retenidos_t::FALLO, expresion != NULL ? expresion : "",
                                      fichero_fuente != NULL ? fichero_fuente : "", mensaje != NULL ? mensaje : "",
                                      mensaje != NULL, linea, mensaje_entorno, NULL});
        return 0;
    }
    if (s_FuncPtr_error_interno_msg_grafico != NULL)
        return s_FuncPtr_error_interno_msg_grafico(expresion, fichero_fuente, linea, mensaje,
                                                   mensaje_entorno);
    return error_interno_msg_defecto(expresion, fichero_fuente, linea, mensaje, mensaje_entorno);
}

int error_interno_msg_defecto(const char *expresion, const char *fichero_fuente, int linea,
                              const char *mensaje, BOOL mensaje_entorno)
{
    if (s_en_curso) return 0;
    s_en_curso = CIERTO;

    error_graba_log(expresion, fichero_fuente, linea);

    char *expandido = NULL;
    if (mensaje != NULL)
        expandido = mensaje_entorno ? msg_expande_entorno(mensaje) : msg_expande(mensaje);
    char *texto = error_texto(expresion, fichero_fuente, linea, expandido, FALSO);
    if (expandido != NULL) msg_libera(expandido);
    if (texto != NULL) cad_oem_a_ansi(texto, 1);

    plat_pitido(PLAT_PITIDO_ERROR);
    if (es_prueba_sin_cajas()) {
        if (texto != NULL) cad_libera(texto);
        error_salir(4);
    }
    for (;;) {
        int r = plat_caja_mensaje(texto != NULL ? texto : "", "", PLAT_MB_ANULAR_REINTENTAR_OMITIR,
                                  PLAT_MB_ERROR);
        if (r == PLAT_ID_REINTENTAR) continue;
        if (texto != NULL) cad_libera(texto);
        if (r == PLAT_ID_OMITIR) break;
        error_salir(4);   // Abort, and any answer the box should never give
    }
    s_en_curso = FALSO;
    return 0;
}

void error_registra_funciones_graficas(error_grafico_t error_grafico, aviso_grafico_t aviso_grafico)
{
    ASERTO_PUNTERO(error_grafico);
    ASERTO_PUNTERO(aviso_grafico);
    ASERTO(s_FuncPtr_error_interno_msg_grafico == NULL);
    s_FuncPtr_error_interno_msg_grafico = error_grafico;
    aviso_registra_funcion_grafica(aviso_grafico);
}

// --- pieces for handlers ---

BOOL error_en_curso(void)
{
    return s_en_curso;
}

void error_marca_en_curso(void)
{
    s_en_curso = CIERTO;
}

void error_desmarca_en_curso(void)
{
    s_en_curso = FALSO;
}

BOOL error_grabando_log(void)
{
    return s_grabando_log;
}

int error_graba_log(const char *expresion, const char *fichero_fuente, int linea)
{
    if (s_grabando_log) return 0;
    s_grabando_log = CIERTO;

    // Everything that may itself report is gathered before the log is opened.
    std::string modulo = ruta_modulo();
    char *version = ver_version_programa();
    std::string registro = "- " + modulo + " v." + (version != NULL ? version : "") + " ";
    if (version != NULL) cad_libera(version);
    long fecha = modulo.empty() ? -1 : tiempo_fecha_fichero(modulo.c_str());
    if (fecha != -1) {
        time_t t = static_cast<time_t>(fecha);
        registro += std::string("(") + tiempo_texto_fecha(&t) + ")";
    }
    registro += "\n    \"";
    registro += expresion != NULL ? expresion : "";
    registro += "\" ";
    if (fichero_fuente != NULL) {
        char buf[32];
        snprintf(buf, sizeof buf, ", %d)", linea);
        registro += std::string("(") + fichero_fuente + buf;
    }
    registro += "\n";

    int resultado = 0;
    char ruta[VELK_MAX_PATH * 4];
    const char *nombre = plat_entorno_definido(CONF_VELKTEST) ? FICHERO_ERRORES_TEST : FICHERO_ERRORES;
    if (plat_ruta_sistema(nombre, ruta, sizeof ruta) == 0) {
        if (FILE *f = fopen(ruta, "ab")) {
            std::string bytes = con_crlf(registro);
            fwrite(bytes.data(), 1, bytes.size(), f);
            resultado = fclose(f);
        }
    }
    s_grabando_log = FALSO;
    return resultado;
}

char *error_texto(const char *expresion, const char *fichero_fuente, int linea,
                  const char *mensaje, BOOL formateado)
{
    const char *etiqueta = formateado ? ESTILO_ETIQUETA : "";
    const char *valor = formateado ? ESTILO_VALOR : "";
    const char *fin = formateado ? ESTILO_FIN : "";
    // Each catalog text is copied at once: a placeholder lives only until the next.
    std::string t = etiqueta;
    t += msg_texto(MSG_CATALOGO_ENTORNO, MSG_CABECERA);
    t += "\n\n";
    t += msg_texto(MSG_CATALOGO_ENTORNO, MSG_EXPRESION);
    t += std::string(": ") + valor + (expresion != NULL ? expresion : "") + fin + "\n";
    if (fichero_fuente != NULL) {
        t += etiqueta;
        t += msg_texto(MSG_CATALOGO_ENTORNO, MSG_FUENTE);
        t += std::string(": ") + valor + fichero_fuente + fin + "\n";
        t += etiqueta;
        t += msg_texto(MSG_CATALOGO_ENTORNO, MSG_LINEA);
        t += std::string(": ") + valor + formatea_linea(linea) + fin + "\n";
        t += etiqueta;
        t += msg_texto(MSG_CATALOGO_ENTORNO, MSG_PROGRAMA);
        t += std::string(": ") + valor + nombre_y_extension(ruta_modulo()) + fin + "\n";
    }
    if (mensaje != NULL) {
        t += "\n";
        t += mensaje;
    }
    return cad_duplica(t.c_str());
}

void error_registra_gancho_salida(error_gancho_salida_t gancho)
{
    s_gancho_salida = gancho;
}

error_gancho_salida_t error_gancho_salida(void) { return s_gancho_salida; }

void error_llama_gancho_salida(int codigo)
{
    if (s_gancho_salida != NULL) s_gancho_salida(codigo);
}

void error_salir(int codigo)
{
    error_llama_gancho_salida(codigo);
    s_en_curso = CIERTO;
    plat_muestra_cursor(CIERTO);
    exit(codigo);
}
