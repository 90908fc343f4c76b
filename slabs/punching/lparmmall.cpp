// lparmmall.cpp - the mesh list read by the punching step.
#define MODULO_FUENTE "lparmmall (QUELLIN)"
#include "lparmmall.h"

#include <cstring>

#include "lclista.h"
#include "losarect.h"
#include "losatab.h"

// Reads the mesh list strictly in sequence: the job and code first, then the tables and flag, then
// one call per mesh and one per slab, and last the skipping of what a mesh leaves over. The lists
// have no keys, so a line's meaning comes only from its position, and a line must be read even
// where its value is dropped. The lp_armmall_t record carries the mesh kind, the counts and the
// running slab number that later calls depend on. A FALSO leaves the file position part way
// through an item, so reading cannot be resumed after it.
BOOL lp_armmall_inicio(FILE *f, lp_armmall_t *a)
{
    memset(a, 0, sizeof *a);
    a->f = f;
    a->armar_malla = -1;
    lc_limpia_motivo_lista();
    char obra[2048];
    if (!lc_lista_linea(f, "job", obra, sizeof obra)) return FALSO;
    if (!lc_lista_ushort_ln(f, "design code", &a->norma)) return FALSO;
    if (a->norma < 1 || a->norma > 7) return lc_rechaza_lista(f, "design code", "%u is not a code 1 to 7", a->norma);
    return CIERTO;
}

BOOL lp_armmall_tablas(lp_armmall_t *a, tablaArm_t *tablas)
{
    if (!lc_lee_tablas_armado(a->f, tablas)) return FALSO;
    if (!lc_lista_int_ln(a->f, "rearmar", &a->rearmar)) return FALSO;
    if (a->rearmar != 0 && a->rearmar != 1)
        return lc_rechaza_lista(a->f, "rearmar", "%d is neither 0 nor 1", a->rearmar);
    return CIERTO;
}

// Shared by the slab counts and the block counts. Zero passes, and since a negative is refused,
// the -1 put in the mesh record beforehand cannot be mistaken for a count read.
static BOOL cuenta(FILE *f, const char *item, int *v)
{
    if (!lc_lista_int_ln(f, item, v)) return FALSO;
    if (*v < 0 || *v > 32767) return lc_rechaza_lista(f, item, "%d is not a count", *v);
    return CIERTO;
}

BOOL lp_armmall_malla(lp_armmall_t *a)
{
    // The state of the previous mesh is cleared before the flag is read. tipoMalla is not, so it
    // and the counts mean something only while armar_malla is 1.
    a->losas_en_contpunz = 0;
    a->cimentacion = FALSO;
    a->numdelosas = a->numdelosas_de_calculo = -1;
    if (!lc_lista_int_ln(a->f, "mesh flag", &a->armar_malla)) return FALSO;
    if (a->armar_malla != 0 && a->armar_malla != 1)
        return lc_rechaza_lista(a->f, "mesh flag", "%d is neither 0 nor 1", a->armar_malla);
    if (a->armar_malla == 0) return CIERTO;
    if (!lc_lista_char_ln(a->f, "mesh kind", &a->tipoMalla)) return FALSO;
    if (!cuenta(a->f, "slabs of the mesh", &a->numdelosas)) return FALSO;
    if (!cuenta(a->f, "slabs of calculation", &a->numdelosas_de_calculo)) return FALSO;
    // With this refused, numdelosas less numdelosas_de_calculo is never negative: 5 of 3 is
    // refused, 3 of 5 leaves 2.
    if (a->numdelosas_de_calculo > a->numdelosas)
        return lc_rechaza_lista(a->f, "slabs of calculation", "%d of %d slabs", a->numdelosas_de_calculo,
                                a->numdelosas);
    return CIERTO;
}

static BOOL tipo_valido(char t) { return t == 'R' || t == 'A' || t == 'L' || t == 'U'; }

BOOL lp_armmall_losa(lp_armmall_t *a, lp_armmall_losa_t *l)
{
    FILE *f = a->f;
    memset(l, 0, sizeof *l);
    double desnivel;
    if (!lc_lista_int_ln(f, "slab of calculation", &l->es_de_la_malla)) return FALSO;
    if (l->es_de_la_malla != 0 && l->es_de_la_malla != 1)
        return lc_rechaza_lista(f, "slab of calculation", "%d is neither 0 nor 1", l->es_de_la_malla);
    if (!lc_lista_double_ln(f, "depth", &l->canto) || !lc_lista_double_ln(f, "level offset", &desnivel) ||
        !lc_lista_char_ln(f, "slab kind", &l->tipo))
        return FALSO;
    // Written as a negated comparison so that a NaN is refused along with zero and negatives.
    if (!(l->canto > 0.)) return lc_rechaza_lista(f, "depth", "%g m", l->canto);
    if (l->es_de_la_malla) {
        if (a->tipoMalla == 'R') {
            if (l->tipo != 'R' && l->tipo != 'A')
                return lc_rechaza_lista(f, "slab kind", "'%c' in a waffle mesh", l->tipo);
        } else {
            if (l->tipo != 'L') return lc_rechaza_lista(f, "slab kind", "'%c' in a solid mesh", l->tipo);
            if (!lc_lista_double_ln(f, "ground modulus", &l->modulo_balasto)) return FALSO;
            if (l->modulo_balasto < 0.) return lc_rechaza_lista(f, "ground modulus", "%g", l->modulo_balasto);
        }
        // A waffle slab has no modulus line and keeps the 0 of the memset, so it counts as plain.
        // The first slab of calculation settles the mesh and the later ones must agree with it.
        const BOOL cim = l->modulo_balasto > 0.;
        if (a->losas_en_contpunz == 0)
            a->cimentacion = cim;
        else if (cim != a->cimentacion)
            return lc_rechaza_lista(f, "ground modulus", "a %s slab in a %s mesh", cim ? "foundation" : "plain",
                                    a->cimentacion ? "foundation" : "plain");
    } else if (!tipo_valido(l->tipo)) {
        return lc_rechaza_lista(f, "slab kind", "'%c' is no slab kind", l->tipo);
    }
    double capa;
    // The topping is read only to step past its line, as the level offset was.
    if ((l->tipo == 'R' || l->tipo == 'U') && !lc_lista_double_ln(f, "topping", &capa)) return FALSO;
    if (!l->es_de_la_malla) return CIERTO;
    char linea[2048];
    for (int i = 0; i < 4; i++)
        if (!lc_lista_linea(f, "base reinforcement", linea, sizeof linea)) return FALSO;
    if (!lc_lista_int_ln(f, "reinforced", &l->se_arma)) return FALSO;
    if (l->se_arma != 0 && l->se_arma != 1) return lc_rechaza_lista(f, "reinforced", "%d is neither 0 nor 1", l->se_arma);
    // The mark's two values are dropped; the read keeps the list in step. The slab's number from 0
    // is the counter before it advances.
    if (a->rearmar == 0) {
        uint16_t rect;
        double luz;
        if (!lc_lee_losa_rectangular(f, l->tipo, CIERTO, (uint16_t)a->losas_en_contpunz, &rect, &luz))
            return lc_rechaza_lista(f, "rectangular mark", "%s", lc_motivo_losa_rectangular());
    }
    // Advanced last, so a refused slab is not counted and the first-slab test above holds
    // throughout the slab's own read.
    a->losas_en_contpunz++;
    return CIERTO;
}

BOOL lp_salta_losas_armmall(lp_armmall_t *a, int n)
{
    FILE *f = a->f;
    for (int k = 0; k < n; k++) {
        lp_armmall_losa_t l;
        if (!lp_armmall_losa(a, &l)) return FALSO;
        if (l.es_de_la_malla) return lc_rechaza_lista(f, "slab of calculation", "1 where a slab not of calculation is due");
    }
    char linea[2048];
    // The blocks follow even when n is 0. A count of 3 drops three lines, and a count of 0 goes
    // straight to the next block.
    for (int b = 0; b < 5; b++) {
        int lineas;
        if (!cuenta(f, "block count", &lineas)) return FALSO;
        for (int i = 0; i < lineas; i++)
            if (!lc_lista_linea(f, "block line", linea, sizeof linea)) return FALSO;
    }
    return CIERTO;
}
