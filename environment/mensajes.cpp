// mensajes.cpp - the prompt line and the short messages.
//
// Every text reaching the line has its "#n#" tokens looked up in the current
// catalog by the boxes' own expansion (di_ExpandeTexto), so that a command
// that names its prompt by number shows the catalog's text and never the
// token itself.
#define MODULO_FUENTE "mensajes (ENTORNO)"
#include "mensajes.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "dlginfo.h"
#include "linmens.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Frees a string of this module, which may be absent.
static void libera_cadena(char *t)
{
    if (t != NULL) cad_libera(t);
}

static char *s_texto1 = NULL, *s_texto2 = NULL;
static int16_t s_tinta = 7, s_fondo = 11;
static BOOL s_iniciada = FALSO;

void mens_inicializa(void)
{
    lm_Inicializa();
    s_iniciada = CIERTO;
}

void mens_reinicia(void)
{
    libera_cadena(s_texto1);
    libera_cadena(s_texto2);
    s_texto1 = s_texto2 = NULL;
    s_tinta = 7;
    s_fondo = 11;
    s_iniciada = FALSO;
}

// A text's "#NNN#" tokens from the current catalog; before a program has
// selected one (its first steps, the tests of the modules below it) the
// text goes as it is.
static std::string expande(const char *texto)
{
    if (texto == NULL) return "";
    if (msg_num_tokens(texto) == 0 || !msg_hay_catalogo_actual()) return texto;
    return di_ExpandeTexto(texto, FALSO);
}

void mens_pon_textos(const char *texto1, const char *texto2, int16_t tinta, int16_t fondo)
{
    char *n1 = texto1 != NULL ? cad_duplica(expande(texto1).c_str()) : NULL;
    char *n2 = texto2 != NULL ? cad_duplica(expande(texto2).c_str()) : NULL;
    libera_cadena(s_texto1);
    libera_cadena(s_texto2);
    s_texto1 = n1;
    s_texto2 = n2;
    s_tinta = tinta;
    s_fondo = fondo;
    mens_dibuja_linea();
}

void mens_dibuja_linea(void)
{
    if (!s_iniciada || lm_HayMensaje()) return;
    lm_ColorTexto(s_tinta);
    lm_ColorFondo(s_fondo);
    if (s_texto1 == NULL && s_texto2 == NULL)
        lm_Mensaje2("  ", NULL, FALSO);
    else if (s_texto1 == NULL)
        lm_Mensaje2("", s_texto2, CIERTO);
    else
        lm_Mensaje2(s_texto1, s_texto2, CIERTO);
    lm_LimpiaMensaje();
}

int met_fin_mensaje(void)
{
    lm_LimpiaMensaje();
    mens_dibuja_linea();
    return 0;
}

static void mensaje(const char *texto, const char *valor, int16_t tinta, int16_t fondo, BOOL alinear)
{
    lm_ColorTexto(tinta);
    lm_ColorFondo(fondo);
    const std::string t = expande(texto);
    const std::string v = expande(valor);
    lm_Mensaje2(t.c_str(), valor != NULL ? v.c_str() : NULL, alinear);
}

void met_info2(const char *texto, const char *valor) { mensaje(texto, valor, 7, 11, CIERTO); }

void mens_escribe_info(const mens_registro_t *t)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return;
    if (t->operacion != NULL) met_info2(t->operacion, t->valor);
    else met_info2(t->base, NULL);
}

void mens_escribe_texto(const char *texto) { mensaje(texto, NULL, 7, 15, FALSO); }

void mens_escribe_mensaje(const mens_registro_t *t)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return;
    if (t->operacion != NULL && t->valor != NULL) mensaje(t->operacion, t->valor, 7, 15, FALSO);
    else mensaje(t->operacion, NULL, 7, 15, FALSO);
}

void mens_escribe_aviso(const char *texto) { mensaje(texto, NULL, 15, 12, FALSO); }
