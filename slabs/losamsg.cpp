// losamsg.cpp - slab text group, output level and end marker.
#define MODULO_FUENTE "losamsg (LOSAS)"

#include "losamsg.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "lclista.h"
#include "plat_proceso.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"

// Brackets the work of a slab step: pushes the text group built from this table, settles the
// output level and checks the closing line of the list. The warning in lc_lee_opciones takes its
// text from that group, so lc_abre_mensajes_losas has to run first. The level stays in one
// file-wide variable until the next lc_lee_opciones.
static const uint16_t s_textos[LOSAS_NUM_TEXTOS] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 52, 53, 54, 55, 57, 58, 59, 60, 61, 56, 62, 63,
};

static int32_t s_nivelSalida = 0;

void lc_abre_mensajes_losas(void)
{
    msg_selecciona_catalogo(LOSAS_CATALOGO, (int16_t)Internacional.idioma);
    msg_inic_textos(LOSAS_CATALOGO, LOSAS_NUM_TEXTOS, s_textos);
}

// The level SALIDA gives: its number, 1 when that is 0 or no number.
static int32_t nivel_de(const char *salida)
{
    char *fin = NULL;
    errno = 0;
    const long v = strtol(salida, &fin, 10);
    // Text after the number is accepted, so "3x" gives 3, and "-2" gives -2; the INT32 bounds
    // matter where long has 64 bits.
    if (fin == salida || errno == ERANGE || v < INT32_MIN || v > INT32_MAX || v == 0) return 1;
    return (int32_t)v;
}

void lc_lee_opciones(int argc, char *argv[])
{
    s_nivelSalida = 0;
    const char *salida = plat_entorno("SALIDA");
    if (salida != NULL) s_nivelSalida = nivel_de(salida);
    for (int i = 1; i < argc && argv != NULL; i++) {
        const char *a = argv[i];
        if (a == NULL || (a[0] != '/' && a[0] != '-')) continue;
        // Only the letter after the sign counts, and the option replaces what SALIDA gave:
        // SALIDA=3 with /S ends at 1.
        if (a[1] == 'S' || a[1] == 's') {
            s_nivelSalida = 1;
            continue;
        }
        aviso_interno("%s: [%s]\n", FALSO, msg_texto_grupo(32, MODULO_FUENTE, __LINE__), a);
    }
}

int32_t lc_nivel_salida(void) { return s_nivelSalida; }

BOOL lc_lee_fin(FILE *fichero)
{
    char linea[2048];
    if (!lc_lista_linea(fichero, "end marker", linea, sizeof linea)) return FALSO;
    if (strcmp(linea, "FIN") != 0) {
        char visto[40];
        size_t n = 0;
        // Keeps at most 39 characters and the terminator; the unsigned casts make bytes above 127
        // turn into '?' even where char is signed.
        for (const char *c = linea; *c != '\0' && n + 1 < sizeof visto; c++)
            visto[n++] = (unsigned char)*c >= ' ' && (unsigned char)*c < 127 ? *c : '?';
        visto[n] = '\0';
        return lc_rechaza_lista(fichero, "end marker", "'%s' where \"FIN\" is due", visto);
    }
    return CIERTO;
}
