// lplosa.cpp - a slab's punching data read from LS.pnz.
#define MODULO_FUENTE "lplosa (QUELLIN)"
#include "lplosa.h"

#include <cstdarg>
#include <cstring>

#include "lpcalc.h"
#include "lphuecos.h"
#include "veassert.h"
#include "velkspy.h"
#include "velktxt.h"

// Reads the slabs of LS.pnz one at a time into contour sets and writes the .CON listing of them.
// lp_inicia_lectura has to run first on an lp_lectura_t; each lp_lee_losa or lp_salta_losa then
// moves its position and last slab number on, so the calls follow the order of the file. A refused
// read leaves its text in s_motivo, a single buffer shared by all reading states, which the next
// lp_inicia_lectura or lp_lee_losa empties on entry. The listing functions use none of that state
// and do nothing on a NULL file.
static char s_motivo[512] = "";

const char *lp_motivo(void) { return s_motivo; }

// Gives NULL typed as a contour set, so that lp_lee_losa can store its reason and refuse in one
// return statement. Text past 511 characters is cut.
static lp_contornos_t *motivo(const char *formato, ...) __attribute__((format(printf, 1, 2)));
static lp_contornos_t *motivo(const char *formato, ...)
{
    va_list a;
    va_start(a, formato);
    vsnprintf(s_motivo, sizeof s_motivo, formato, a);
    va_end(a);
    return NULL;
}

BOOL lp_inicia_lectura(const lc_fichero_ls_t *pnz, lp_lectura_t *lectura)
{
    s_motivo[0] = '\0';
    memset(lectura, 0, sizeof *lectura);
    lectura->pnz = pnz;
    // lp_lee_losa asks for anterior + 1, so -1 makes slab 0 the first one accepted.
    lectura->anterior = -1;
    if (!lc_lee_pnz_cabecera(pnz, &lectura->pos, &lectura->cabecera)) {
        motivo("%s: falta la cabecera", pnz != NULL ? pnz->ruta : "LS.pnz");
        return FALSO;
    }
    return CIERTO;
}

BOOL lp_tensiones_limite_fcd(double fcd, double *primera, double *segunda)
{
    static const struct {
        double hasta, t1, t2;
    } clases[] = {{125, 3.5, 12}, {160, 4.5, 15}, {200, 5, 18}, {255, 6, 24}, {285, 7, 27}};
    // Written as a negation so that a NaN is refused too; the outputs are left unset on FALSO.
    if (!(fcd > 90.)) return FALSO;
    *primera = 8, *segunda = 30;   // from 285 up, and past 350 too
    // The first match wins, so the rows have to stay in ascending order. The bound is exclusive:
    // 160 fails the 160 row and takes 5 and 18 from the 200 row, while 300 matches none and keeps
    // 8 and 30.
    for (const auto &c : clases)
        if (fcd < c.hasta) {
            *primera = c.t1, *segunda = c.t2;
            break;
        }
    return CIERTO;
}

// The slab's outer edge (the counter-clockwise contour) is a free edge, no
// perimeter: its edge sides become hole sides.  A column that stands on the
// edge is written into it as a run of support sides round the column's part
// inside the slab: those stay support sides, and the surfaces grow from
// them into the slab, their pieces ending on the edge.  An edge written of
// support sides only is free all round.
static void lee_borde_libre(lp_contornos_t *set)
{
    for (int k = 0; k < set->numContornos; k++) {
        lp_contorno_t *c = &set->contorno[k];
        // Only a contour of kind 'P' can lose its support sides as a whole; one of another kind
        // made of 'P' sides keeps them. A single side that is not 'P', a former 'E' included, also
        // keeps the support sides as they are.
        BOOL todos = c->hueco_o_pilar == 'P';
        for (int j = 0; j < c->numPuntos; j++) {
            if (c->punto[j].tipolado == 'E') c->punto[j].tipolado = 'H';
            if (c->punto[j].tipolado != 'P') todos = FALSO;
        }
        if (todos)
            for (int j = 0; j < c->numPuntos; j++) c->punto[j].tipolado = 'H';
    }
}

lp_contornos_t *lp_lee_losa(lp_lectura_t *lec, double canto, char tipoMalla, char tipoLosa, const lp_base_t *base,
                            double factor, int norma, lp_losa_t *losa)
{
    s_motivo[0] = '\0';
    const char *ruta = lec->pnz->ruta;
    // The read moves lec->pos on, so the start is kept for the message about the slab order.
    const uint32_t inicio = lec->pos;
    if (!lc_lee_pnz_losa(lec->pnz, &lec->pos, &losa->pnz))
        return motivo("%s: registro de losa defectuoso (posicion %u)", ruta, (unsigned)lec->pos);
    const int n = losa->pnz.numLosa;
    if (n != lec->anterior + 1)
        return motivo("%s: la losa %d sigue a la %d (posicion %u): el fichero es de otra obra", ruta, n, lec->anterior,
                      (unsigned)inicio);
    if (n >= lec->cabecera.numLosas)
        return motivo("%s: la losa %d pasa de las %u de la cabecera", ruta, n, (unsigned)lec->cabecera.numLosas);
    // Stored before the remaining checks: a slab refused further down still counts as read, and
    // the next one has to be n + 1.
    lec->anterior = n;
    if (tipoLosa != 0 && losa->pnz.tipo != tipoLosa)
        return motivo("%s: la losa %d es de tipo '%c' y la lista de mallas dice '%c'", ruta, n, losa->pnz.tipo, tipoLosa);
    const char reti = (char)losa->pnz.malla[0];
    // Only waffle or not is compared: 'L' in the record against 'A' in the list passes, 'R'
    // against 'A' is refused.
    if (tipoMalla != 0 && (reti == 'R') != (tipoMalla == 'R'))
        return motivo("%s: la malla de la losa %d es de tipo '%c' y la lista de mallas dice '%c'", ruta, n, reti,
                      tipoMalla);
    losa->canto = canto != 0. ? canto : losa->pnz.canto;
    losa->banda = lp_distancia_banda(losa->canto, factor);
    // With a factor of 1, a depth of 0.20 m gives 0.17 m, but 0.03 m leaves half a centimetre,
    // which rounds down to 0 and is refused.
    if (!(losa->banda > 0.))
        return motivo("%s: la losa %d, de canto %g m, da una distancia de 0 cm a la primera superficie", ruta, n,
                      losa->canto);
    memset(&losa->base, 0, sizeof losa->base);
    if (base != NULL) losa->base = *base;
    losa->tensionPrimera = lc_pnz_tension_primera(&losa->pnz);
    losa->tensionRestantes = lc_pnz_tension_restantes(&losa->pnz);
    losa->tensionMaxima = 0.;
    // Code 3 replaces both stresses taken from the record by the table's first value, so its first
    // and later surfaces share one limit.
    if (norma == 3) {
        double t1, t2;
        if (!lp_tensiones_limite_fcd(lc_pnz_fcd(&losa->pnz), &t1, &t2))
            return motivo("%s: la losa %d tiene un fcd de %g kg/cm2, fuera de la tabla de la norma", ruta, n,
                          lc_pnz_fcd(&losa->pnz));
        losa->tensionPrimera = losa->tensionRestantes = t1;
        losa->tensionMaxima = t2;
    }
    // The refusals all come before this line, so none of them has a set to free. From here on the
    // set goes to the caller, who releases it with lp_libera_contornos.
    lp_contornos_t *set = lp_crea_contornos(losa->banda);
    for (const std::vector<lc_pnz_punto_t> &c : losa->pnz.contornos) {
        const int k = lp_nuevo_contorno(set);
        lp_contorno_t *d = &set->contorno[k];
        // Zeroed memory, since only the coordinates and the side kind are filled in below.
        d->punto = (lp_punto_t *)mem_calloc(c.size(), sizeof(lp_punto_t));
        d->numPuntos = (int32_t)c.size();
        for (size_t i = 0; i < c.size(); i++) {
            d->punto[i].x = c[i].x;
            d->punto[i].y = c[i].y;
            d->punto[i].tipolado = c[i].tipo;
        }
    }
    losa->pnz.contornos.clear();
    // The order matters: lee_borde_libre reads the contour kinds, so they are computed first, and
    // the check that drops contours comes last so that it works on the final side kinds.
    lp_calcula_limites_conjunto(set);
    lee_borde_libre(set);
    losa->contornosQuitados = elimina_o_comprueba('C', set);
    return set;
}

int lp_salta_losa(lp_lectura_t *lec, int norma)
{
    lp_losa_t losa;
    // The slab goes through the full read so that position and numbering stay in step for the next
    // one. The zero kinds switch off the comparison with the mesh list, but the order, band and
    // code 3 checks can still refuse it.
    lp_contornos_t *set = lp_lee_losa(lec, 0., 0, 0, NULL, 1., norma, &losa);
    if (set == NULL) return -1;
    lp_libera_contornos(set);
    return losa.pnz.numLosa;
}

/* ------------------------------------------------------------ .CON listing */

void lp_graba_total_con(int numLosas, FILE *file)
{
    if (file == NULL) return;
    txt_graba_ushort((uint16_t)numLosas, file);
    txt_graba_comentario("Numero total de losas", file);
}

void lp_graba_contornos_con(const lp_contornos_t *set, int numLosa, FILE *file)
{
    if (file == NULL) return;
    char c[96];
    txt_graba_int(set->numContornos, file);
    snprintf(c, sizeof c, "Losa %hu, %d contornos", (unsigned short)numLosa, (int)set->numContornos);
    txt_graba_comentario(c, file);
    txt_graba_double(set->canto, file);
    txt_graba_comentario("canto", file);
    for (int32_t i = 0; i < set->numContornos; i++) {
        const lp_contorno_t &k = set->contorno[i];
        txt_graba_int(k.numPuntos, file);
        snprintf(c, sizeof c, "Losa %hu, Contorno %d, %d puntos ", (unsigned short)numLosa, (int)i, (int)k.numPuntos);
        txt_graba_comentario(c, file);
        for (int32_t j = 0; j < k.numPuntos; j++) {
            txt_graba_double(k.punto[j].x, file);
            txt_graba_double(k.punto[j].y, file);
            txt_graba_char_ln(k.punto[j].tipolado, file);
        }
    }
}

void lp_graba_losa_saltada_con(int numLosa, FILE *file)
{
    if (file == NULL) return;
    char c[64];
    // A 0 stands where a slab that was read has its contour count; no depth or points follow.
    txt_graba_int(0, file);
    snprintf(c, sizeof c, "Losa %hu, se salta", (unsigned short)numLosa);
    txt_graba_comentario(c, file);
}
