// velkftxt.cpp - text files as arrays of lines.
//
// Lines are read in pieces of at most FTXT_TAM_LINEA - 1 characters.  A piece
// that fills the buffer is still a whole line when the line end (or the end
// of the file) comes right after it; only a line that really does not fit is
// split or refused.  The reader keeps one character of look-ahead of its own,
// because a lone CR seen while looking for a line end must go back into the
// text and the stream can take back only one character.
#define MODULO_FUENTE "velkftxt (BASICOS)"
#include "velkftxt.h"

#include <cstring>

#include "veassert.h"
#include "velkcar.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"
#include "velktxt.h"

#define SIN_PENDIENTE (-2)

typedef struct {
    FILE *f;
    int pendiente;   // a character taken back, or SIN_PENDIENTE
} lector_t;

// Next character (velkcar.h: CR LF, a final Ctrl-Z, read errors), or the
// one taken back.
static int lee_car(lector_t *l)
{
    int c;
    if (l->pendiente != SIN_PENDIENTE) {
        c = l->pendiente;
        l->pendiente = SIN_PENDIENTE;
        return c;
    }
    return car_lee(l->f);
}

// One piece of a line into buffer (FTXT_TAM_LINEA bytes).  Answers -1 at the
// end of the file with nothing read, 1 for a whole line (its end, or the end
// of the file, reached) and 0 for a piece that did not hold the whole line.
static int lee_pieza(lector_t *l, char *buffer)
{
    size_t n = 0;
    int c = EOF;
    while (n < FTXT_TAM_LINEA - 1) {
        c = lee_car(l);
        if (c == EOF || c == '\n') break;
        buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    if (c == EOF) return n == 0 ? -1 : 1;
    if (c == '\n') return 1;
    int siguiente = lee_car(l);           // the buffer is full: does the line end here?
    if (siguiente == '\n' || siguiente == EOF) return 1;
    l->pendiente = siguiente;
    return 0;
}

// --- reading ---

array_t *ftxt_lee_lineas_fichero(FILE *fichero, const char *rutafich, BOOL partir)
{
    array_t *lineas = arr_Crear(0, elem_CADENA, 0);
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return lineas;
    lector_t lector = {fichero, SIN_PENDIENTE};
    char buffer[FTXT_TAM_LINEA];
    uint16_t numero = 0;                  // line number of the warning
    for (;;) {
        int r = lee_pieza(&lector, buffer);
        if (r < 0) break;
        numero++;
        if (r == 0 && !partir) {
            aviso_interno_y_salir(1, "Linea %hu del fichero %s tiene mas de %hu caracteres", FALSO,
                                  numero, rutafich ? rutafich : "",
                                  static_cast<unsigned short>(FTXT_TAM_LINEA));
        }
        arr_AnyadirCADENA(lineas, buffer);
    }
    return lineas;
}

array_t *ftxt_lee_lineas(const char *rutafich, BOOL partir)
{
    FILE *f = lc_fopen(rutafich, "rt", MODULO_FUENTE, __LINE__);
    array_t *lineas = ftxt_lee_lineas_fichero(f, rutafich, partir);
    lc_fclose(f);
    return lineas;
}

// --- writing ---

void ftxt_graba_lineas_fichero(const array_t *array_cadenas, FILE *fichero)
{
    ASERTO_PUNTERO(array_cadenas);
    ASERTO_PUNTERO(fichero);
    if (array_cadenas == NULL || fichero == NULL) return;
    uint32_t n = arr_GetNumElementos(array_cadenas);
    for (uint32_t i = 0; i < n; i++) {
        const char *linea = arr_GetCADENA(array_cadenas, i);
        txt_graba_linea(linea != NULL ? linea : "", fichero);
    }
}

void ftxt_graba_lineas(const array_t *array_cadenas, const char *rutafich)
{
    ASERTO_PUNTERO(rutafich);
    if (rutafich == NULL) return;
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(rutafich, "wt", &temporal);
    ftxt_graba_lineas_fichero(array_cadenas, f);
    fich_cierra_sustituyendo(f, temporal, rutafich);
    cad_libera(temporal);
}
