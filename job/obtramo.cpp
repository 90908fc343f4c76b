// obtramo.cpp - spans of a column: numbering, levels, buckling lengths and
// the usable bar length of a floor.
//
// Fault mended: the buckling walk takes the top of the length from the
// span and its bottom from the zone below; for a start-group span lying
// below an unassigned base zone (read at the floor's level) that gave a
// negative height and lengths, which the listings printed: such a span has
// no height of its own, so its height and both lengths are 0.
#define MODULO_FUENTE "obtramo (ENTPIL2)"

#include "obtramo.h"

#include "fobra.h"

#include "datmater.h"
#include "geoobra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "piezas.h"
#include "veassert.h"

#define ESPESOR_ARRIOSTRA 0.01   // a thinner support zone does not brace

// While this is NULL, compatible() asks obra_acero_compatible; it is read at every call, so a
// newly registered check counts at once.
static obtramo_compatible_t s_compatible = NULL;

// The marker is compared with ==, so it must be tested on the stored relative level, before a
// floor level is added; afterwards it would no longer match and would pass for a real level.
double obi1_cota_definida(double cota) { return cota == TRAMO_COTA_SIN_ASIGNAR ? 0.0 : cota; }

// ---------------------------------------------------------------- numbering

// The span list of storey indPlanta (-1 the start group).
static const tramos_pilar_t *lista(const pilar_t *p, int indPlanta)
{
    // A negative index gives the start group; there is no upper bound check here, so callers keep
    // indPlanta below numPlantas.
    return indPlanta < 0 ? &p->tramos_gpi : &p->planta[indPlanta].tramos;
}

uint16_t obtramo_num_tramos(const pilar_t *pilar)
{
    unsigned n = pilar->tramos_gpi.numTramos;
    for (uint16_t k = 0; k < pilar->numPlantas; k++) n += pilar->planta[k].tramos.numTramos;
    return (uint16_t)n;
}

// Walks the lists from the start group upwards, taking each length off t until the rest falls
// inside a list. With lists of 2, 1, 3 and 1 spans, t = 4 leaves 2, then 1, and 1 < 3 gives the
// pair (1, 1).
void obtramo_planta_y_tramo(const pilar_t *pilar, uint16_t t, int *indPlanta, uint16_t *tramo)
{
    ASERTO(t < obtramo_num_tramos(pilar));
    unsigned r = t;
    int ip = -1;
    while (ip < (int)pilar->numPlantas) {
        uint16_t n = lista(pilar, ip)->numTramos;
        if (r < n) break;
        r -= n;
        ip++;
    }
    // Reached only after the check above has failed. An empty last list answers index 0, so the
    // pair need not name an existing record; with no storeys ip falls back to -1, the start group.
    if (ip >= (int)pilar->numPlantas) {   // beyond the last span: the last one
        ip = pilar->numPlantas - 1;
        r = lista(pilar, ip)->numTramos > 0 ? lista(pilar, ip)->numTramos - 1u : 0u;
    }
    if (indPlanta != NULL) *indPlanta = ip;
    if (tramo != NULL) *tramo = (uint16_t)r;
}

// The inverse of obtramo_planta_y_tramo: the lengths of all lists before indPlanta plus tramo.
// With lists of 2, 1, 3 and 1 spans, (1, 1) gives 2 + 1 + 1 = 4.
uint16_t obtramo_indice(const pilar_t *pilar, int indPlanta, uint16_t tramo)
{
    ASERTO(indPlanta >= -1 && indPlanta < (int)pilar->numPlantas);
    ASERTO(indPlanta < (int)pilar->numPlantas && tramo < lista(pilar, indPlanta)->numTramos);
    unsigned t = tramo;
    for (int ip = -1; ip < indPlanta; ip++) t += lista(pilar, ip)->numTramos;
    return (uint16_t)t;
}

void obtramo_siguiente(const pilar_t *pilar, uint16_t t, int *indPlanta, uint16_t *tramo, int *indPlantaSig,
                       uint16_t *tramoSig)
{
    int ip;
    uint16_t tr;
    obtramo_planta_y_tramo(pilar, t, &ip, &tr);
    int ips = ip;
    uint16_t trs = (uint16_t)(tr + 1);
    // The step goes to the next list without looking at its length. After the last span of the
    // column indPlantaSig equals numPlantas, one past the last storey, so a caller tests it before
    // using it as an index.
    if (trs >= lista(pilar, ip)->numTramos) {
        ips = ip + 1;
        trs = 0;
    }
    // Folding -1 into 0 loses the list: with two start-group spans, t = 1 reports storey 0, index
    // 1, and its successor storey 0, index 0. The index still refers to the span's own list.
    if (indPlanta != NULL) *indPlanta = ip < 0 ? 0 : ip;
    if (tramo != NULL) *tramo = tr;
    if (indPlantaSig != NULL) *indPlantaSig = ips < 0 ? 0 : ips;
    if (tramoSig != NULL) *tramoSig = trs;
}

planta_pilar_t *obtramo_planta_pilar(const pilar_t *pilar, uint16_t t)
{
    int ip;
    obtramo_planta_y_tramo(pilar, t, &ip, NULL);
    return &pilar->planta[ip < 0 ? 0 : ip];
}

calc_tramo_t *obtramo_calculo(const pilar_t *pilar, uint16_t t)
{
    int ip;
    uint16_t tr;
    obtramo_planta_y_tramo(pilar, t, &ip, &tr);
    // The entry hangs from the column for the start group and from the storey otherwise. Absence
    // is a failed check here, unlike in obtramo_resultado, so a caller that may meet a column not
    // yet calculated tests calc first.
    calc_pilar_t *c = ip < 0 ? pilar->calc : pilar->planta[ip].calc;
    ASERTO_PUNTERO(c);
    if (c == NULL) return NULL;
    ASERTO(tr < c->numTramos);
    return tr < c->numTramos ? &c->tramo[tr] : NULL;
}

tramo_result_t *obtramo_resultado(const pilar_t *pilar, uint16_t t)
{
    int ip;
    uint16_t tr;
    obtramo_planta_y_tramo(pilar, t, &ip, &tr);
    // a job without results for the span (none read, or dropped) answers
    // NULL: the callers say so and go on
    result_pilar_t *r = ip < 0 ? pilar->result : pilar->planta[ip].result;
    if (r == NULL || r->tramo == NULL) return NULL;
    // The result list can be shorter than the span list when spans were added after the
    // calculation, so its own count is the bound.
    return tr < r->numTramos ? &r->tramo[tr] : NULL;
}

// ---------------------------------------------------------------- levels

// Storey index of job floor planta for the column (-1 its start floor).
static int storey_de_planta(const pilar_t *p, uint16_t planta)
{
    // With primeraPlanta 2 and 3 storeys, floors 2 to 5 give -1 to 2. A floor outside that range
    // fails the check and is then clamped to the nearest end, so the answer can still index a
    // list.
    ASERTO(planta >= p->primeraPlanta && planta <= p->primeraPlanta + p->numPlantas);
    int ip = (int)planta - (int)p->primeraPlanta - 1;
    if (ip < -1) ip = -1;
    if (ip >= (int)p->numPlantas) ip = p->numPlantas - 1;
    return ip;
}

uint16_t obi1_tramos_de_pilar_en_planta(const obra_t *obra, const pilar_t *pilar, uint16_t planta)
{
    (void)obra;
    return lista(pilar, storey_de_planta(pilar, planta))->numTramos;
}

// The relative levels and, in *planta_abajo, the floor the lower zone is
// relative to.
static void cotas(const pilar_t *p, uint16_t planta, uint16_t tramo, double c[4], uint16_t *planta_abajo)
{
    int ip = storey_de_planta(p, planta);
    const tramos_pilar_t *l = lista(p, ip);
    ASERTO(tramo < l->numTramos);
    // The outputs are filled even after the failed check, because the callers add floor levels to
    // them without a test of their own.
    if (tramo >= l->numTramos) {
        c[0] = c[1] = c[2] = c[3] = 0.0;
        *planta_abajo = planta;
        return;
    }
    c[2] = obi1_cota_definida(l->tramo[tramo].cota_inferior);
    c[3] = obi1_cota_definida(l->tramo[tramo].cota_superior);
    *planta_abajo = planta;
    // Within one list both zones are relative to the same floor, so *planta_abajo stays at planta.
    if (tramo > 0) {
        c[0] = obi1_cota_definida(l->tramo[tramo - 1].cota_inferior);
        c[1] = obi1_cota_definida(l->tramo[tramo - 1].cota_superior);
        return;
    }
    // The last span of the list below, or the base zone.
    for (int j = ip - 1; j >= -1; j--) {
        const tramos_pilar_t *b = lista(p, j);
        // Empty lists are skipped, so the zone below can belong to a floor several storeys down.
        // That is why its floor is handed back: list j belongs to floor primeraPlanta + 1 + j,
        // which for j = -1 is the start floor.
        if (b->numTramos == 0) continue;
        c[0] = obi1_cota_definida(b->tramo[b->numTramos - 1].cota_inferior);
        c[1] = obi1_cota_definida(b->tramo[b->numTramos - 1].cota_superior);
        *planta_abajo = (uint16_t)(p->primeraPlanta + 1 + j);
        return;
    }
    c[0] = obi1_cota_definida(p->cota_inf_apoyo_gpi);
    c[1] = obi1_cota_definida(p->cota_sup_apoyo_gpi);
    *planta_abajo = p->primeraPlanta;
}

void obi1_cotas_relativas(const obra_t *obra, const pilar_t *pilar, uint16_t planta, uint16_t tramo,
                          double *cota_inferior, double *cota_abajo, double *cota_arriba, double *cota_superior)
{
    (void)obra;
    double c[4];
    uint16_t pa;
    cotas(pilar, planta, tramo, c, &pa);
    double *s[4] = {cota_inferior, cota_abajo, cota_arriba, cota_superior};
    for (int i = 0; i < 4; i++)
        if (s[i] != NULL) *s[i] = c[i];
}

void obi1_cotas_tramo(const obra_t *obra, const pilar_t *pilar, uint16_t planta, uint16_t tramo,
                      double *cota_inferior, double *cota_abajo, double *cota_arriba, double *cota_superior)
{
    double c[4];
    uint16_t pa;
    cotas(pilar, planta, tramo, c, &pa);
    // The two zones may be relative to different floors, so each takes its own level. With floors
    // at 3.00 and 6.00, a lower zone top of 0.00 and an upper zone bottom of -0.30 give 3.00 and
    // 5.70.
    double za = obra_cota_planta(obra, pa), z = obra_cota_planta(obra, planta);
    double v[4] = {c[0] + za, c[1] + za, c[2] + z, c[3] + z};
    double *s[4] = {cota_inferior, cota_abajo, cota_arriba, cota_superior};
    for (int i = 0; i < 4; i++)
        if (s[i] != NULL) *s[i] = v[i];
}

void obtramo_cotas(const obra_t *obra, const pilar_t *pilar, uint16_t t, double *cota_inferior, double *cota_abajo,
                   double *cota_arriba, double *cota_superior)
{
    int ip;
    uint16_t tr;
    obtramo_planta_y_tramo(pilar, t, &ip, &tr);
    // Undoes storey_de_planta: ip = -1 gives the start floor, ip = 0 the floor above it.
    obi1_cotas_tramo(obra, pilar, (uint16_t)(pilar->primeraPlanta + 1 + ip), tr, cota_inferior, cota_abajo,
                     cota_arriba, cota_superior);
}

void obtramo_cota_superior_pilar(const obra_t *obra, const pilar_t *pilar, double *z)
{
    // Needs at least one storey. The top zone is stored relative to its floor, so the level of
    // group gpf is added; with an empty list that level alone is answered.
    const tramos_pilar_t *l = &pilar->planta[pilar->numPlantas - 1].tramos;
    ASERTO(l->numTramos > 0);
    *z = obra_cota_grupo(obra, pilar->gpf) +
         (l->numTramos > 0 ? obi1_cota_definida(l->tramo[l->numTramos - 1].cota_superior) : 0.0);
}

void obtramo_cota_inferior_pilar(const obra_t *obra, const pilar_t *pilar, double *z)
{
    *z = obra_cota_grupo(obra, pilar->gpi) + obi1_cota_definida(pilar->cota_inf_apoyo_gpi);
}

void obtramo_cota_base_pantalla(const obra_t *obra, const geoUsada_t *geoUsada, double *z)
{
    ASERTO(geoUsada->geoTipo < obra->pantallas->numGeoTipo);
    *z = obra_cota_grupo(obra, geo_pantalla_tipo(obra->pantallas, geoUsada->geoTipo)->gpi);
}

// ---------------------------------------------------------------- buckling

// Folds the coefficients of span t into the largest products along x and y.
static void coeficientes(const obra_t *obra, const pilar_t *p, uint16_t t, double *cx, double *cy)
{
    int ip;
    obtramo_planta_y_tramo(p, t, &ip, NULL);
    // Start-group spans have no storey record of their own and take the first storey's piece,
    // coefficients and floor.
    if (ip < 0) ip = 0;
    const planta_pilar_t *pp = &p->planta[ip];
    int tipo = pp->pieza != NULL ? descpiez_tipo(pp->pieza) : 0;
    ASERTO(tipo >= 0 && tipo <= 2);
    // The array counts from 0 while job floors count from 1, so this index names job floor
    // primeraPlanta + ip + 1.
    const planta_t *fl = &obra->planta[p->primeraPlanta + ip];   // the floor the storey ends at
    const double *k = tipo == DESCPIEZ_METALICA ? fl->coefPilaresAcero : fl->coefPilaresHorm;
    // The column's own coefficient is multiplied by the floor's before the comparison, so the
    // largest product wins and not the largest factor.
    double x = pp->coef[2] * k[0], y = pp->coef[3] * k[1];
    if (x > *cx) *cx = x;
    if (y > *cy) *cy = y;
}

// The length runs between the nearest bracing zones around span t, and the largest coefficient of
// all the spans crossed applies to the whole of it. If the zone above t is 0.005 thick, the next
// one up starts at 5.70 and the zone below t ends at 0.00, L is 5.70 and both spans give
// coefficients.
void obtramo_longitudes_pandeo(const obra_t *obra, const pilar_t *pilar, uint16_t t, double *Lx, double *Ly,
                               double *L)
{
    uint16_t n = obtramo_num_tramos(pilar);
    ASERTO(t < n);
    double cx = 0.0, cy = 0.0, arriba = 0.0, abajo = 0.0;
    for (uint16_t u = t; u < n; u++) {
        double ca, cs;
        obtramo_cotas(obra, pilar, u, NULL, NULL, &ca, &cs);
        ASERTO(cs >= ca);
        // Folded before the exit test, so the span that ends at the bracing zone counts too. Span
        // t is visited by both walks, which does no harm to a maximum.
        coeficientes(obra, pilar, u, &cx, &cy);
        arriba = ca;
        if (u + 1 == n || cs - ca >= ESPESOR_ARRIOSTRA) break;
    }
    for (int u = t; u >= 0; u--) {
        double ci, cb;
        obtramo_cotas(obra, pilar, (uint16_t)u, &ci, &cb, NULL, NULL);
        ASERTO(ci <= cb);
        coeficientes(obra, pilar, (uint16_t)u, &cx, &cy);
        abajo = cb;
        // Span 0 ends the walk whatever the thickness of the base zone, as nothing lies below it.
        if (u == 0 || cb - ci >= ESPESOR_ARRIOSTRA) break;
    }
    double l = arriba - abajo;
    double cxl = cx * l, cyl = cy * l;
    if (l < 0.0) l = cxl = cyl = 0.0;   // the zone below stands above the span's top: no height of its own
    if (L != NULL) *L = l;
    if (Lx != NULL) *Lx = cxl;
    if (Ly != NULL) *Ly = cyl;
}

// ---------------------------------------------------------------- bar length

void obtramo_registra_compatibilidad(obtramo_compatible_t compatible) { s_compatible = compatible; }

static BOOL compatible(obra_t *obra, uint16_t acero, uint16_t horm)
{
    // The two tests take steel and concrete in opposite order; both are uint16_t, so a swap would
    // compile without a word.
    return s_compatible != NULL ? s_compatible(obra, acero, horm) : obra_acero_compatible(horm, acero);
}

// The longest lap, in metres, of the column bar diameters in one concrete.
static double solape_max(obra_t *obra, uint16_t acero, uint16_t horm)
{
    // No series, or no diameter usable in columns, gives a lap of 0, which the check in
    // calculo_longitud_util_barra reports.
    const serie_diametros_t *s = dmater_serie_diametros_acero(acero);
    BOOL din = obra->datosCalc != NULL && obra->datosCalc->conHipotesisSismo ? CIERTO : FALSO;
    double m = 0.0;
    for (uint16_t d = 0; s != NULL && d < s->numDiams; d++) {
        if (!s->diam[d].utilizable_en_pilares) continue;
        double l = dmater_long_solape(acero, horm, d, din) / 100.0;
        if (l > m) m = l;
    }
    return m;
}

// Takes the worst lap over two concretes, each at this floor and above it. With a maximum length
// of 8.0 and laps of 0.6 and 0.9 the answer is 7.1.
double calculo_longitud_util_barra(obra_t *obra, uint16_t planta, BOOL *compatibles)
{
    ASERTO(planta >= 1 && planta <= obra->numPlantas);
    if (planta < 1) planta = 1;
    if (planta > obra->numPlantas) planta = obra->numPlantas;
    // Without column options the length is 8.0, the value opccalc_opcpil_defecto also gives.
    double lmax = obra->datosRes.opcPil != NULL ? obra->datosRes.opcPil->longitud_maxima_unir : 8.0;
    double solape = 0.0;
    BOOL comp = CIERTO;
    uint16_t acero = obra->acero_barras_pilares.indice;
    // planta counts from 1: planta - 1 is the floor itself and index planta the one above, which
    // the last floor lacks; there the slab concrete stands in for it.
    const planta_t *pl = &obra->planta[planta - 1];
    const material_t *abajo_de[2] = {&pl->horm_pilares_y_pantallas, &pl->horm_adicional};
    for (int i = 0; i < 2; i++) {
        uint16_t abajo = abajo_de[i]->indice;
        uint16_t arriba;
        if (planta < obra->numPlantas)
            arriba = i == 0 ? obra->planta[planta].horm_pilares_y_pantallas.indice : obra->planta[planta].horm_adicional.indice;
        else
            arriba = obra->horm_forjados.indice;
        // comp is not set back between the two concretes: after one incompatible pair no other is
        // asked, and so the user is not warned again.
        if (comp) comp = compatible(obra, acero, abajo);
        if (comp && arriba != abajo) comp = compatible(obra, acero, arriba);
        if (comp) {
            double s = solape_max(obra, acero, abajo);
            if (arriba != abajo) {
                double s2 = solape_max(obra, acero, arriba);
                if (s2 > s) s = s2;
            }
            if (s > solape) solape = s;
        } else if (solape < 1.5) {
            // A floor, not a replacement: a lap of 1.8 found in the first concrete stays when the
            // second is incompatible.
            solape = 1.5;
        }
    }
    ASERTO(solape > 0.0 && solape < 0.8 * lmax);
    if (compatibles != NULL) *compatibles = comp;
    return lmax - solape;
}

double calculo_longitud_limite_pieza(obra_t *obra, uint16_t planta)
{
    ASERTO_TEXTO(planta > 0 && planta <= obra->numPlantas, "planta > 0 && planta <= obra->numPlantas");
    // Must come before the clamping, which with no floors would leave planta at 0 and lead to
    // index -1.
    if (obra->numPlantas == 0) return 0.0;
    if (planta < 1) planta = 1;
    if (planta > obra->numPlantas) planta = obra->numPlantas;
    return calculo_longitud_util_barra(obra, planta, NULL);
}

// ---------------------------------------------------------------- analysis elements

calc_tramo_t *obtramo_elemento_pieza(const pilar_t *pilar, uint16_t planta, uint16_t pieza, double p1[3], double p2[3])
{
    ASERTO_PUNTERO(p1);
    ASERTO_PUNTERO(p2);
    double a[3] = {0.0, 0.0, 0.0}, b[3] = {0.0, 0.0, 0.0};
    const obra_t *obra = &vdefObra;
    int indice = -1;
    // The column is found by address, so pilar must point into vdefObra's own array; a copy is not
    // found and gives NULL and zero points.
    for (uint16_t i = 0; i < obra->numPilares && indice < 0; i++)
        if (&obra->pilar[i] == pilar) indice = i;
    ASERTO(indice >= 0);
    calc_tramo_t *e = NULL;
    if (indice >= 0 && pilar->numPlantas > 0 && planta >= pilar->primeraPlanta &&
        planta <= pilar->primeraPlanta + pilar->numPlantas) {
        int ip = storey_de_planta(pilar, planta);
        ASERTO(pieza < lista(pilar, ip)->numTramos);
        if (pieza < lista(pilar, ip)->numTramos) {
            double abajo, arriba;
            // Both levels are zone tops, so a piece ends at the level where the next one begins
            // and the two share a node.
            obi1_cotas_tramo(obra, pilar, planta, pieza, NULL, &abajo, NULL, &arriba);
            // The start floor takes its first storey's section.
            uint16_t indPlanta = (uint16_t)(pilar->primeraPlanta + (ip < 0 ? 0 : ip));
            obra_centro_geometrico_pilar_planta(obra, (uint16_t)indice, indPlanta, FALSO, &a[0], &a[1]);
            b[0] = a[0];
            b[1] = a[1];
            a[2] = abajo;
            b[2] = arriba;
            const calc_pilar_t *c = ip < 0 ? pilar->calc : pilar->planta[ip].calc;
            // calc is tested first because obtramo_calculo treats its absence as a failed check,
            // while here it is an ordinary state.
            if (c != NULL) e = obtramo_calculo(pilar, obtramo_indice(pilar, ip, pieza));
        }
    } else {
        ASERTO(planta >= pilar->primeraPlanta && planta <= pilar->primeraPlanta + pilar->numPlantas);
    }
    for (int k = 0; k < 3; k++) {
        if (p1 != NULL) p1[k] = a[k];
        if (p2 != NULL) p2[k] = b[k];
    }
    return e;
}
