// cgcomun.cpp - what the family builders share (cgcomun.h).
#define MODULO_FUENTE "cgcomun (PLANOS)"
#include "cgcomun.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "medacero.h"
#include "medv.h"
#include "tpllista.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmath_envolvente.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_contorno.h"
#include "vplan_plano.h"

// 282 Pos., 283 Diam., 299 Pat., 285 Long., 300, 284 Num., 286 Total,
// 288 (cm), 301 Variable, 302 Var., three placeholders, 1207
static const uint16_t s_textos[14] = {282, 283, 299, 285, 300, 284, 286, 288, 301, 302, 0xFFFF, 0xFFFF, 0xFFFF, 1207};

// The count must match the length of s_textos. Each call is paired with cgcomun_fin_textos once
// the drawing is done.
void cgcomun_inic_textos(void) { msg_inic_textos_entorno(14, s_textos); }
void cgcomun_fin_textos(void) { msg_fin_textos(); }

/* ---------------------------------------------------------------- names */

BOOL cgcomun_nombre(char *buffer, size_t tam, int32_t numPlano, const char *formato, ...)
{
    // Emptied before anything else, so a refused name leaves an empty string and not an old one.
    if (buffer != NULL && tam > 0) buffer[0] = '\0';
    if (buffer == NULL || tam == 0 || formato == NULL) return FALSO;
    std::string r;
    BOOL ok = CIERTO;
    va_list ap;
    va_start(ap, formato);
    // Accepts literal characters, "%s", "%c" and "%0Nd" with N from 1 to 9. The arguments are
    // taken in the order of the format and their types must match it, since nothing can check
    // them.
    for (const char *p = formato; *p != '\0' && ok; p++) {
        if (*p != '%') {
            r += *p;
            continue;
        }
        p++;
        if (*p == 's') {
            const char *s = va_arg(ap, const char *);
            r += s != NULL ? s : "";
        } else if (*p == 'c') {
            // A char passed through the ellipsis arrives as an int.
            r += (char)va_arg(ap, int);
        } else if (*p == '0' && p[1] >= '1' && p[1] <= '9' && p[2] == 'd') {
            // For "%02d" p stands on the '0', p[1] gives the width 2 and p[2] is the 'd'.
            const int ancho = p[1] - '0';
            const int v = va_arg(ap, int);
            char n[16];
            snprintf(n, sizeof n, "%0*d", ancho, v);
            // With width 2, 7 gives "07", while 100 gives three digits and is refused. A negative
            // number is refused even when it fits, as "-5" would.
            if (v < 0 || (int)strlen(n) > ancho) ok = FALSO;   // would run into the next field
            r += n;
            // Leaves p on the 'd'; the loop's own step moves past it.
            p += 2;
        } else {
            ok = FALSO;   // not a form the builders use
        }
    }
    va_end(ap);
    // "RESMED07" is exactly 8 characters, the longest name taken; the buffer must also hold the
    // terminator.
    if (ok && r.size() <= 8 && r.size() < tam) {
        memcpy(buffer, r.c_str(), r.size() + 1);
        return CIERTO;
    }
    aviso_interno("El plano %d no puede nombrar su dibujo \"%.20s\" (n\xA3mero demasiado largo): no se dibuja", FALSO,
                  (int)numPlano, r.c_str());
    return FALSO;
}

/* ---------------------------------------------------------------- contour and path */

BOOL cgcomun_graba_contorno(const char *dirBase, const char *nombreObra, const char *nombreBase, FILE *fichero,
                            int16_t tipo, int32_t valor)
{
    char ruta[VELK_MAX_PATH] = "";
    vplan_nombre_fichero_plano(dirBase, nombreObra, nombreBase, ruta);
    vplan_contorno_t c;
    vplan_inicia_contorno(&c);
    // Any kind other than the polygon is taken as the rectangle.
    const BOOL rectangulo = tipo != CGCOMUN_CONTORNO_POLIGONO;
    // An empty path counts as no data and the plot file is then not read.
    const BOOL datos = ruta[0] != '\0' &&
                       vplan_inserta_plano(ruta, -1, 1., NULL, NULL, &c,
                                           rectangulo ? VPLAN_CONTORNO_RECTANGULO : VPLAN_CONTORNO_POLIGONO, valor, NULL);
    BOOL ok;
    if (!datos) {
        aviso_interno("El dibujo %.20s no tiene datos que contornear", FALSO, nombreBase != NULL ? nombreBase : "");
        ok = tpl_graba_rectangulo(fichero, 0., 0.);
    } else {
        ok = tpl_graba_contorno(fichero, &c, rectangulo);
    }
    // Reached from both branches, so the contour is released whether or not there was data.
    vplan_libera_contorno(&c);
    return ok;
}

BOOL cgcomun_graba_ruta(const char *dirBase, const char *nombreObra, const char *nombreBase, FILE *fichero,
                        char *rutaSalida)
{
    char ruta[VELK_MAX_PATH] = "";
    vplan_nombre_fichero_plano(dirBase, nombreObra, nombreBase, ruta);
    if (rutaSalida != NULL) strcpy(rutaSalida, ruta);
    return tpl_graba_linea(fichero, ruta, TPL_MAX_RUTA_PLANO);
}

BOOL cgcomun_sin_datos(FILE *fichero) { return tpl_graba_datos_dibujo(fichero, 0, 0, 0., 0, NULL, NULL); }

/* ---------------------------------------------------------------- bar lists */

void cgcomun_comprueba_barras(int16_t *numBarrasMedi, void **barrasMedi2, int16_t *conTabla, int16_t *conResumen,
                              const char *plano)
{
    // Without either pointer nothing is touched, the table flags included.
    if (numBarrasMedi == NULL || barrasMedi2 == NULL) return;
    if (*numBarrasMedi < 0 || (*numBarrasMedi > 0 && *barrasMedi2 == NULL)) {
        aviso_interno("El plano %s devuelve %d barras %s: se toma sin barras", FALSO, plano != NULL ? plano : "",
                      (int)*numBarrasMedi, *barrasMedi2 == NULL ? "sin su lista" : "");
        // The pointer is cleared along with the count, so the block below finds count 0, clears
        // the flags and does not free the array twice.
        if (*barrasMedi2 != NULL) mem_free(*barrasMedi2);
        *barrasMedi2 = NULL;
        *numBarrasMedi = 0;
    }
    // Reached by a list that came empty and by one just rejected: in both cases there is nothing
    // to tabulate or summarise.
    if (*numBarrasMedi == 0) {
        if (*barrasMedi2 != NULL) mem_free(*barrasMedi2);
        *barrasMedi2 = NULL;
        if (conTabla != NULL) *conTabla = 0;
        if (conResumen != NULL) *conResumen = 0;
    }
}

void cgcomun_libera_barras(int16_t *numBarrasMedi, void **barrasMedi2)
{
    // May be called again on the same variables: after the first call the pointer is NULL and
    // nothing is freed.
    if (barrasMedi2 != NULL && *barrasMedi2 != NULL) mem_free(*barrasMedi2);
    if (barrasMedi2 != NULL) *barrasMedi2 = NULL;
    if (numBarrasMedi != NULL) *numBarrasMedi = 0;
}

/* ---------------------------------------------------------------- the steel summary */

// The summary's path, as every other drawing of the family's.
static void ruta_resumen(const char *dirBase, const char *nombreObra, const char *nombreBase, obra_t *, char *ruta)
{
    // Passed to medacero_dibuja_tabla as its path function. It builds the path from the same three
    // names as cgcomun_graba_ruta, so the file drawn and the path listed agree.
    vplan_nombre_fichero_plano(dirBase, nombreObra, nombreBase, ruta);
}

BOOL cgcomun_resumen_con_nombre(const char *dirBase, const char *nombreObra, const char *nombreBase, FILE *fichero,
                                const char *nombre1, const char *nombre2, int32_t numBarrasMedi,
                                const entrada_barra_t *barrasMedi2, double merma, const char *titulo)
{
    if (numBarrasMedi <= 0 || barrasMedi2 == NULL) {
        aviso_interno("Resumen de medici\xA2n %.20s sin barras: no se dibuja", FALSO, nombreBase != NULL ? nombreBase : "");
        return FALSO;
    }
    opcResumen_t *o = medacero_crea_opciones(merma);
    medicion_aceros_t m = {};
    contgrup_llena_medicion(&m, nombre1 != NULL ? nombre1 : "", nombre2, numBarrasMedi, barrasMedi2);
    double ancho = 0., alto = 0.;
    // The size comes back from the drawing of the table, so the contour below is written without
    // reading the plot file back.
    BOOL ok = medacero_dibuja_tabla(dirBase, nombreObra, NULL, nombreBase, o, &m, &ancho, &alto, ruta_resumen);
    if (ok) {
        // Written only once the table is drawn: a failure up to here adds nothing to the list, and
        // the caller can still write an entry of its own.
        fputs("1\r\n", fichero);
        // The order of the chain is the order of the lines in the entry: data, contour, title,
        // path.
        ok = cgcomun_sin_datos(fichero) && tpl_graba_rectangulo(fichero, ancho, alto) &&
             tpl_graba_linea(fichero, titulo != NULL ? titulo : "", TPL_MAX_NOMBRE_PARTE) &&
             cgcomun_graba_ruta(dirBase, nombreObra, nombreBase, fichero, NULL);
        fputs("0\r\n", fichero);
    }
    // Both are released whether or not the table was drawn.
    medacero_libera(&m);
    medacero_libera_opciones(o);
    return ok;
}

BOOL cgcomun_resumen_medicion(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                              const char *nombre1, const char *nombre2, int32_t numBarrasMedi,
                              const entrada_barra_t *barrasMedi2, double merma)
{
    char base[16];
    // Plan 7 gives "RESMED07"; plan 100 does not fit two digits and returns before the title is
    // copied.
    if (!cgcomun_nombre(base, sizeof base, numPlano, "RESMED%02d", (int)numPlano)) return FALSO;
    char *titulo = msg_copia_texto_entorno(317, 0);
    const BOOL ok = cgcomun_resumen_con_nombre(dirBase, nombreObra, base, fichero, nombre1, nombre2, numBarrasMedi,
                                               barrasMedi2, merma, titulo);
    // The title is a copy owned here, so it is released only after the summary has written it.
    if (titulo != NULL) cad_libera(titulo);
    return ok;
}
