// losaley.cpp - LS.ley: mesh data and moment laws.
#include "losaley.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "convers.h"
#include "losarcom.h"
#include "velkspy.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmath.h"
#include "velkio.h"
#include "velkstr.h"
#include "lsbytes.h"

using namespace lsbytes;

#define MODULO_FUENTE "losaley (LOSALIB2)"

/* ---------------------------------------------------------------- mesh data and laws */

void lc_libera_datos_malla(lc_datos_malla_t *d)
{
    if (d == NULL) return;
    mem_free(d->datos_losa);
    // The count goes with the table, so nothing can walk the freed slabs afterwards.
    memset(d, 0, sizeof *d);
}

BOOL lc_lee_datos_malla(lc_datos_malla_t *d, const lc_fichero_ls_t *ley, uint32_t pos)
{
    // Cleared before the first read so that d can be released after any failure. A table d already
    // holds is not freed here; the caller releases it before reading again.
    memset(d, 0, sizeof *d);
    uint8_t b[LC_TAM_DATOS_MALLA];
    if (!lc_lee_en(ley, pos, b, sizeof b)) return FALSO;
    // Fields are picked from fixed offsets, not copied as a struct, because the stored record has
    // no padding: cos_alfa lies at byte 4. Byte 45 is not used.
    d->numAlinsHorz = u16(b), d->numAlinsVert = u16(b + 2);
    d->cos_alfa = f64(b + 4), d->sen_alfa = f64(b + 12), d->cos_beta = f64(b + 20), d->sen_beta = f64(b + 28);
    d->indHorm = u16(b + 36), d->indAceroP = u16(b + 38), d->indAceroN = u16(b + 40), d->con_sismo = u16(b + 42);
    d->Reti_o_Losa = (char)b[44];
    d->numdelosas = u16(b + 46), d->numdelosas_de_calculo = u16(b + 48);
    cursor_t c = {ley, pos + LC_TAM_DATOS_MALLA, CIERTO};
    if (d->numdelosas_de_calculo > d->numdelosas || (d->Reti_o_Losa != 'R' && d->Reti_o_Losa != 'L'))
        cur_danyado(&c, "datos de la malla");
    // The room is checked before the allocation, so a damaged count cannot ask for a table that
    // the file could not fill.
    if (d->numdelosas > 0 && cur_cabe(&c, d->numdelosas, LC_TAM_DATOS_LOSA, "datos de las losas")) {
        d->datos_losa = (lc_datos_losa_t *)mem_calloc(d->numdelosas, sizeof *d->datos_losa);
        for (uint16_t i = 0; i < d->numdelosas; i++) {
            uint8_t l[LC_TAM_DATOS_LOSA];
            cur_bytes(&c, l, sizeof l);
            lc_datos_losa_t *s = &d->datos_losa[i];
            s->canto = f64(l), s->desnivel = f64(l + 8), s->capa_compresion = f64(l + 16);
            s->es_de_la_malla = l[24], s->tipo = (char)l[25], s->modulo_balasto = f64(l + 26);
            s->Reti_de_Abaco = u16(l + 34), s->losa_rectangular = u16(l + 36), s->luz_menor = f64(l + 38);
        }
    }
    // The cursor now stands behind the slab table: data at 1000 with 3 slabs gives 1000 + 50 + 3 x
    // 46 = 1188. Only the room for the positions, 4 bytes an alignment, is checked here; the laws
    // themselves are left to lc_lee_ley.
    if (cur_cabe(&c, (uint64_t)d->numAlinsHorz + d->numAlinsVert, 4, "leyes de la malla")) d->posLeyes = c.pos;
    if (!c.ok) {
        lc_libera_datos_malla(d);
        return FALSO;
    }
    return CIERTO;
}

BOOL lc_libera_ley(lc_ley_t *ley, lc_maximos_t *maximos)
{
    BOOL bien = CIERTO;
    if (ley != NULL) {
        // Points go before the array that holds their pointers. A half-read law can come here too:
        // its unread pieces are still zero from mem_calloc.
        for (uint16_t i = 0; ley->trozo != NULL && i < ley->numtrozos; i++) mem_free(ley->trozo[i].punto);
        mem_free(ley->trozo);
    }
    if (maximos != NULL) {
        // The comparison needs the law's count, so the law is cleared only at the end. Without a
        // law the maxima are expected to be empty.
        const uint16_t n = ley != NULL ? ley->numtrozos : 0;
        if (maximos->numTrozos != n || (n > 0) != (maximos->maximosTrozo != NULL)) bien = FALSO;
        // The loop runs by the maxima's own count: with 3 pieces in the law and 2 in the maxima,
        // both lists are still freed and the mismatch only turns the answer to FALSO.
        for (uint16_t i = 0; maximos->maximosTrozo != NULL && i < maximos->numTrozos; i++) {
            lc_maximos_trozo_t *m = &maximos->maximosTrozo[i];
            if ((m->numMaximos > 0) != (m->listaMaximos != NULL)) bien = FALSO;
            mem_free(m->listaMaximos);
        }
        mem_free(maximos->maximosTrozo);
        memset(maximos, 0, sizeof *maximos);
        if (!bien)
            aviso_interno("Los m\xA0ximos de una ley de %u trozos no corresponden a la ley", FALSO, (unsigned)n);
    }
    if (ley != NULL) memset(ley, 0, sizeof *ley);
    return bien;
}

int lc_comprueba_losa_de_calculo(uint16_t losa, const lc_datos_malla_t *datos)
{
    ASERTO_TEXTO(datos != NULL && losa < datos->numdelosas_de_calculo, "losa < datos_malla->numdelosas_de_calculo");
    // Repeats the asserted condition so that -1 comes back should the assertion return. The result
    // is an int, which keeps -1 apart from slab 65535.
    if (datos == NULL || losa >= datos->numdelosas_de_calculo) return -1;
    return losa;
}

FILE *lc_abre_fichero_ag(const char *obra, uint16_t malla, const char *modo)
{
    char nombre[16];
    // 3 is a minimum width: mesh 7 gives MA007.AG, and 65535 gives MA65535.AG, which still fits in
    // the 16 bytes.
    snprintf(nombre, sizeof nombre, "MA%03hu.AG", malla);
    char *ruta = opath_fichero_tmp(obra, nombre);
    if (ruta == NULL) return NULL;
    FILE *f = lc_fopen(ruta, modo, MODULO_FUENTE, __LINE__);
    cad_libera(ruta);
    return f;
}

BOOL lc_lee_ley(lc_ley_t *ley, const lc_fichero_ls_t *f, uint32_t pos)
{
    memset(ley, 0, sizeof *ley);
    // The only successful way to an empty law: a stored count of 0 is treated as damage below.
    if (pos == LC_SIN_POSICION) return CIERTO;
    cursor_t c = {f, pos, CIERTO};
    const uint16_t n = cur_u16(&c);
    if (c.ok && n == 0) cur_danyado(&c, "ley sin tramos");
    if (!cur_cabe(&c, n, 24, "tramos de una ley")) return FALSO;   // 2 doubles, 4 u16 a piece
    ley->trozo = (lc_trozo_t *)mem_calloc(n, sizeof *ley->trozo);
    // Set as soon as the table exists, since lc_libera_ley goes by this count when a later piece
    // fails.
    ley->numtrozos = n;
    for (uint16_t i = 0; c.ok && i < n; i++) {
        lc_trozo_t *t = &ley->trozo[i];
        t->xTrozo = cur_f64(&c), t->yTrozo = cur_f64(&c);
        t->cantoOrg = cur_u16(&c), t->cantoExt = cur_u16(&c), t->alin = cur_u16(&c);
        const uint16_t np = cur_u16(&c);
        if (!cur_cabe(&c, np, LC_TAM_PUNTO_LEY, "puntos de una ley")) break;
        // The spare entry keeps the request above zero for a piece without points; numpuntos does
        // not count it.
        t->punto = (lc_punto_ley_t *)mem_calloc(np + 1u, sizeof *t->punto);
        t->numpuntos = np;
        // the piece's points in one read
        std::vector<uint8_t> bloque((size_t)np * LC_TAM_PUNTO_LEY);
        if (!cur_bytes(&c, bloque.data(), (uint32_t)bloque.size())) break;
        for (uint16_t j = 0; j < np; j++) {
            const uint8_t *b = bloque.data() + (size_t)j * LC_TAM_PUNTO_LEY;
            lc_punto_ley_t *p = &t->punto[j];
            p->abscisa = (int32_t)u32(b);
            // The casts restore the sign: byte 255 becomes -1 and byte 254 becomes -2.
            p->CortarBarrasPos = (int8_t)b[4], p->CortarBarrasNeg = (int8_t)b[5];
            p->auxiliar = b[6], p->articulado = b[7];
            // The stored order is not uniform: the cut codes come positive first, these values and
            // the factor bytes negative first. A swapped pair would still read without any error.
            p->cuanNeg = f32(b + 8), p->cuanPos = f32(b + 12), p->cuanNegMin = f32(b + 16);
            p->cuanPosMin = f32(b + 20), p->cortanteAbs = f32(b + 24), p->cuanNegPre = f32(b + 28);
            p->cuanPosPre = f32(b + 32);
            p->losa = u16(b + 36);
            for (int k = 0; k < 3; k++) p->losaIzq[k] = u16(b + 38 + 2 * k), p->losaDer[k] = u16(b + 44 + 2 * k);
            memcpy(p->factorNeg, b + 50, 7), memcpy(p->factorPos, b + 57, 7);
            p->IniContFin = (char)b[64];
        }
    }
    if (!c.ok) {
        lc_libera_ley(ley);
        return FALSO;
    }
    return CIERTO;
}

char lc_caracter_corte(char IoS, const lc_punto_ley_t *p)
{
    const int8_t c = IoS == 'I' ? p->CortarBarrasPos : p->CortarBarrasNeg;
    return c == 1 ? 'I' : c == -1 ? 'D' : c == -2 ? 'N' : ' ';
}

BOOL lc_limites_barra(char IoS, double x, const lc_trozo_t *t, int *izq, int *der)
{
    const int n = t->numpuntos;
    // Abscissas must ascend. With points at 0, 1, 2, 3 and 4 m, 'D' at point 1, 'I' at point 3 and
    // x = 2, i stops at 2 and the search left starts at point 1; j stops at 2 and the search right
    // starts at point 3, giving 1 and 3. An inner point lying exactly at x is thus passed over on
    // both sides.
    int i = 1;
    while (i < n && t->punto[i].abscisa / 100.0 < x) i++;
    // Reached when x lies beyond the last point or the piece has fewer than two points.
    if (i >= n) return FALSO;
    int k = i - 1;
    while (k >= 0 && lc_caracter_corte(IoS, &t->punto[k]) != 'D') k--;
    if (k < 0) return FALSO;
    // Starting at n - 2 leaves the last point available as the right limit even when x lies on it,
    // as starting i at 1 does for the first point on the left.
    int j = n - 2;
    while (j >= 0 && t->punto[j].abscisa / 100.0 > x) j--;
    if (j < 0) return FALSO;
    int r = j + 1;
    while (r < n && lc_caracter_corte(IoS, &t->punto[r]) != 'I') r++;
    if (r >= n) return FALSO;
    *izq = k, *der = r;
    return CIERTO;
}

int lc_es_malla_de_cimentacion(const lc_datos_malla_t *d)
{
    if (d->Reti_o_Losa != 'L') return 0;
    // -1 stands for undecided and is also the answer when no own slab is found. Callers must
    // compare with 1, since -1 counts as true.
    int decide = -1;
    for (uint16_t i = 0; i < d->numdelosas; i++) {
        const lc_datos_losa_t *s = &d->datos_losa[i];
        if (!s->es_de_la_malla) {
            // A slab that is not the mesh's own never decides, but a modulus on it makes the whole
            // answer -1.
            if (s->modulo_balasto != 0.0) return -1;
            continue;
        }
        const int con = s->modulo_balasto > 0.0;
        // Catches a negative modulus, which is neither a ground modulus nor none.
        if (!con && s->modulo_balasto != 0.0) return -1;
        if (decide < 0) decide = con;
        else if (decide != con) return -1;
    }
    return decide;
}

/* ---------------------------------------------------------------- the law listing */

// A share byte as a fraction, or the dash of an empty one.
static void imprime_reparto(FILE *f, uint8_t v)
{
    // Both forms take five columns, so the table stays aligned; 128 prints as 0.50, and a 1 prints
    // as 0.00, distinct from the dash of a 0.
    if (v == 0) fputs("  -  ", f);
    else fprintf(f, "%4.2f ", v / 255.0);
}

// A point's cut code as its letter.
static char letra_corte(int8_t c)
{
    // Unlike lc_caracter_corte, this shows -2 as a dash and any other code, 0 included, as a
    // question mark.
    return c == 1 ? 'I' : c == -1 ? 'D' : c == -2 ? '-' : '?';
}

void lc_imprime_ley(FILE *f, const lc_ley_t *ley, const lc_maximos_t *maximos, const double *const *ordenadas)
{
    if (f == NULL || ley == NULL) return;
    for (uint16_t t = 0; t < ley->numtrozos; t++) {
        const lc_trozo_t *tr = &ley->trozo[t];
        fprintf(f, "\nLEY (%d puntos)  Alin: %d", (int)tr->numpuntos, (int)tr->alin);
        // Guarded by the maxima's own count, so a table shorter than the law just leaves the later
        // pieces without maxima.
        if (maximos != NULL && t < maximos->numTrozos && maximos->maximosTrozo != NULL) {
            const lc_maximos_trozo_t *m = &maximos->maximosTrozo[t];
            fputs("  Maximos: ", f);
            for (uint16_t k = 0; k < m->numMaximos && m->listaMaximos != NULL; k++)
                fprintf(f, "%5.2f  ", m->listaMaximos[k] / 100.0);   // cm shown as m
        }
        fputs("\033&k2S", f);
        fputs("   abscisa cuanPos  cuanNeg  cuanPosM cuanNegM  cortAbs PosPre NegPre losaIzq losa  losaDer ICF A"
              "             factorPos                             factorNeg           CPos CNeg Aux.", f);
        if (ordenadas != NULL) fputs(" Ord. OrdMin.", f);
        fputs("\n", f);
        for (uint16_t j = 0; j < tr->numpuntos; j++) {
            const lc_punto_ley_t *p = &tr->punto[j];
            fprintf(f, "%3u) %5.2f ", (unsigned)j, p->abscisa / 100.0);
            // This order follows the column titles, positive before negative, and not the order of
            // the fields. The zero text is nine characters wide, like "%8.4f ".
            for (float v : {p->cuanPos, p->cuanNeg, p->cuanPosMin, p->cuanNegMin, p->cortanteAbs, p->cuanPosPre,
                            p->cuanNegPre}) {
                if (v == 0.0f) fputs("       0 ", f);
                else fprintf(f, "%8.4f ", (double)v);
            }
            // Left neighbours go from the third to the first, so the point's own slab stands in
            // the middle of the row. The casts to short make 65535 print as -1.
            fprintf(f, " %2hd %2hd %2hd [%2hd] %2hd %2hd %2hd %c %c ", (short)p->losaIzq[2], (short)p->losaIzq[1],
                    (short)p->losaIzq[0], (short)p->losa, (short)p->losaDer[0], (short)p->losaDer[1],
                    (short)p->losaDer[2], p->IniContFin ? p->IniContFin : ' ', p->articulado ? 'X' : ' ');
            // shares: 1..3 the left neighbours (printed third first), 0 the
            // point's own, 4..6 the right ones
            for (const uint8_t *g : {p->factorPos, p->factorNeg}) {
                imprime_reparto(f, g[3]), imprime_reparto(f, g[2]), imprime_reparto(f, g[1]);
                fprintf(f, "[%4.2f] ", g[0] / 255.0);
                imprime_reparto(f, g[4]), imprime_reparto(f, g[5]), imprime_reparto(f, g[6]);
            }
            fprintf(f, "%c %c %c ", letra_corte(p->CortarBarrasPos), letra_corte(p->CortarBarrasNeg),
                    p->auxiliar ? 'X' : ' ');
            // A piece may have no ordinates (NULL); otherwise its array must hold two values for
            // each of its points.
            if (ordenadas != NULL && ordenadas[t] != NULL)
                fprintf(f, "%8.4f %8.4f ", ordenadas[t][2 * j], ordenadas[t][2 * j + 1]);
            fputs("\n", f);
        }
        fputs("\033&k0S", f);
    }
}
