// plat_caja.cpp - headless message boxes, beeps and cursor.
//
// On a screen a person sees (the system seam has a box of its own) a box
// with nothing queued is shown there and answered by them.  Otherwise a
// box takes the oldest queued answer that is one of its buttons; an answer
// that is not (Yes queued for an OK box) is a mistake of the test that queued
// it, so the box says so on standard error and takes its first button, as it
// does with an empty queue.  Every box is recorded in order; texts longer than
// the record's buffers are cut.  The record grows without bound between
// resets, which a test run never notices.
#include "plat_caja.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "plat_cp.h"
#include "plat_sistema.h"

static std::deque<int> s_cola;                        // queued answers
static std::vector<plat_caja_registro_t> s_mostradas; // boxes shown
static int s_num_pitidos = 0;
static int s_ultimo_pitido = -1;
static int s_contador_cursor = 0;

#define TITULO_DEFECTO "Error"   // the system's caption when none is given

// First button of each button set and whether an answer belongs to the set.
static int primer_boton(int botones)
{
    switch (botones) {
    case PLAT_MB_SINO: return PLAT_ID_SI;
    case PLAT_MB_ANULAR_REINTENTAR_OMITIR: return PLAT_ID_ANULAR;
    default: return PLAT_ID_OK;
    }
}

static bool es_boton(int botones, int respuesta)
{
    switch (botones) {
    case PLAT_MB_SINO: return respuesta == PLAT_ID_SI || respuesta == PLAT_ID_NO;
    case PLAT_MB_ANULAR_REINTENTAR_OMITIR:
        return respuesta == PLAT_ID_ANULAR || respuesta == PLAT_ID_REINTENTAR ||
               respuesta == PLAT_ID_OMITIR;
    default: return respuesta == PLAT_ID_OK;
    }
}

static const char *nombre_respuesta(int r)
{
    switch (r) {
    case PLAT_ID_OK: return "OK";
    case PLAT_ID_ANULAR: return "Anular";
    case PLAT_ID_REINTENTAR: return "Reintentar";
    case PLAT_ID_OMITIR: return "Omitir";
    case PLAT_ID_SI: return "Si";
    case PLAT_ID_NO: return "No";
    default: return "?";
    }
}

// Copies src into a buffer of tam bytes, cut when it does not fit.
static void copia_acotada(char *dest, size_t tam, const char *src)
{
    size_t n = strnlen(src, tam - 1);
    memcpy(dest, src, n);
    dest[n] = '\0';
}

// One line of trace: line feeds of the text become " | " so that each box
// stays on one line of the log.
static void traza(const plat_caja_registro_t &r)
{
    static char texto[4 * sizeof r.texto], titulo[4 * sizeof r.titulo];
    plat_ansi_a_utf8(r.texto, texto, sizeof texto);
    plat_ansi_a_utf8(r.titulo, titulo, sizeof titulo);
    std::string linea;
    for (const char *p = texto; *p; p++) {
        if (*p == '\r') continue;
        if (*p == '\n') linea += " | ";
        else linea += *p;
    }
    fprintf(stderr, "[caja] %s: %s -> %s\n", titulo, linea.c_str(), nombre_respuesta(r.respuesta));
    fflush(stderr);
}

// --- boxes ---

int plat_caja_mensaje(const char *texto, const char *titulo, int botones, int icono)
{
    if (botones != PLAT_MB_OK && botones != PLAT_MB_SINO &&
        botones != PLAT_MB_ANULAR_REINTENTAR_OMITIR)
        botones = PLAT_MB_OK;                      // the system shows OK for unknown sets
    int respuesta = primer_boton(botones);
    if (s_cola.empty() && plat_sistema()->caja) {
        // a person sees the screen: the box is theirs to answer
        int r = plat_sistema()->caja(texto ? texto : "", titulo ? titulo : TITULO_DEFECTO, botones, icono);
        if (es_boton(botones, r)) respuesta = r;
    } else if (!s_cola.empty()) {
        int pedida = s_cola.front();
        s_cola.pop_front();
        if (es_boton(botones, pedida))
            respuesta = pedida;
        else
            fprintf(stderr, "[caja] respuesta encolada %d (%s) no es un boton de esta caja; "
                    "se toma el primero\n", pedida, nombre_respuesta(pedida));
    }
    plat_caja_registro_t r;
    memset(&r, 0, sizeof r);
    copia_acotada(r.texto, sizeof r.texto, texto ? texto : "");
    copia_acotada(r.titulo, sizeof r.titulo, titulo ? titulo : TITULO_DEFECTO);
    r.botones = botones;
    r.icono = icono;
    r.respuesta = respuesta;
    s_mostradas.push_back(r);
    traza(r);
    return respuesta;
}

void plat_pitido(int tipo)
{
    s_num_pitidos++;
    s_ultimo_pitido = tipo;
}

void plat_muestra_cursor(BOOL mostrar)
{
    s_contador_cursor += mostrar ? 1 : -1;
}

// --- for tests ---

void plat_caja_encola_respuesta(int respuesta)
{
    s_cola.push_back(respuesta);
}

void plat_caja_vacia_cola(void)
{
    s_cola.clear();
}

int plat_caja_num_mostradas(void)
{
    return static_cast<int>(s_mostradas.size());
}

const plat_caja_registro_t *plat_caja_mostrada(int i)
{
    if (i < 0 || static_cast<size_t>(i) >= s_mostradas.size()) return nullptr;
    return &s_mostradas[static_cast<size_t>(i)];
}

int plat_num_pitidos(void)
{
    return s_num_pitidos;
}

int plat_ultimo_pitido(void)
{
    return s_ultimo_pitido;
}

int plat_contador_cursor(void)
{
    return s_contador_cursor;
}

void plat_caja_reinicia(void)
{
    s_cola.clear();
    s_mostradas.clear();
    s_num_pitidos = 0;
    s_ultimo_pitido = -1;
    s_contador_cursor = 0;
}
