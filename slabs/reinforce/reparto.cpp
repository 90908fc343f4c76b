// reparto.cpp - shares, minimums and cut states of a law's points.
#define MODULO_FUENTE "reparto (VESTRIN)"

#include "reparto.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "datmater.h"

// Holds the reason of the last refusal, shared by the functions here. ley_cortes clears it on
// entry; the others leave an old text in place when they succeed, so it means something only after
// a FALSO.
static char s_motivo[256] = "";

// The pointer is to the one static buffer, so the next refusal overwrites the text; copy it to
// keep it.
const char *rp_motivo(void) { return s_motivo; }

static BOOL falla(const char *texto)
{
    snprintf(s_motivo, sizeof s_motivo, "%s", texto);
    return FALSO;
}

/* ---------------------------------------------------------------- sharing */

BOOL reparto_calcula(int n, int k, const double *c, const double *b, double *reparto)
{
    *reparto = 0.0;
    if (n < 1 || n > MAX_LEYES_REPARTO || k < 0 || k >= n) return falla("grupo de reparto fuera de 1..5");
    // Written as a negated comparison so that a NaN base is refused too.
    for (int i = 0; i < n; i++)
        if (!(b[i] >= 0.0)) return falla("armado base negativo en el reparto");
    double exceso = 0.0;
    // A member below its base adds nothing here, but its spare room counts later, when its level
    // starts negative.
    for (int i = 0; i < n; i++)
        if (c[i] > b[i]) exceso += c[i] - b[i];
    const double m = exceso / n;
    // Since no base is negative, a true result also means c[0] > 0, which the divisions by c[0]
    // below rely on. With n = 1 the mean is the member's own excess, so it never gives and keeps
    // 1.
    const BOOL reparte = c[0] - b[0] > m;
    if (k == 0) {
        if (!reparte) {
            *reparto = 1.0;
            return CIERTO;
        }
        // The literal is split because a hex escape would otherwise swallow the following "a" as
        // another digit.
        if (!(c[0] > 0.0)) return falla("cuant\xA1" "a propia nula en el reparto");
        *reparto = (m + b[0]) / c[0];
        return CIERTO;
    }
    // A member 0 that does not exceed the mean gives nothing, so the 0 set on entry stands.
    if (!reparte) return CIERTO;
    // the rest poured over the others' levels from the lowest up
    double r = c[0] - b[0] - m;
    double nivel[MAX_LEYES_REPARTO], inicial[MAX_LEYES_REPARTO];
    // inicial keeps the starting levels, since a member's share is the rise of its level and not
    // the level itself.
    for (int i = 1; i < n; i++) nivel[i] = inicial[i] = c[i] - b[i];
    // Each round either spends the rest or lifts the lowest group to the next level, so n - 1
    // rounds are enough; the bound on vueltas only stops an endless loop.
    for (int vueltas = 0; r > 1e-8 && vueltas <= n; vueltas++) {
        double bajo = 1e300;
        for (int i = 1; i < n; i++) bajo = fmin(bajo, nivel[i]);
        int iguales = 0;
        double siguiente = 1e300;
        for (int i = 1; i < n; i++) {
            if (fabs(nivel[i] - bajo) <= 1e-9) iguales++;
            else if (nivel[i] < siguiente) siguiente = nivel[i];
        }
        if (iguales == 0) return falla("reparto sin niveles iguales");
        double parte = r / iguales;
        // Stops the rise at the next level, where that member joins the group. In the case above
        // the levels 2 and -1 first take 3 on the lower one, then 0.833 each.
        if (siguiente < 1e300 && parte > siguiente - bajo) parte = siguiente - bajo;
        // With no level above, all the others must already be level; anything else is an
        // arithmetic failure.
        if (siguiente >= 1e300 && iguales != n - 1) return falla("reparto sin nivel superior");
        for (int i = 1; i < n; i++)
            if (fabs(nivel[i] - bajo) <= 1e-9) nivel[i] = bajo + parte;
        r -= parte * iguales;
    }
    // Looser than the 1e-8 that ends the loop, to leave room for rounding; a larger remainder
    // means the shares would not add up to 1.
    if (!(fabs(r) < 1e-6)) return falla("reparto con resto");
    *reparto = (nivel[k] - inicial[k]) / c[0];
    return CIERTO;
}

/* ---------------------------------------------------------------- shares of a point */

namespace {

// A member of a sharing group: the point (lado -1) or a neighbour.
struct miembro_t {
    // pos counts outwards from 0 on the side lado (0 left, 1 right) and indexes the arrays of
    // rp_vecinos_t.
    int lado, pos;
};

// Quantities of one alignment for bottom, top and shear, with the bases of the two faces; shear
// has none.
struct valores_t {
    double pos, neg, cort, bPos, bNeg;
};

valores_t valores(const lc_punto_ley_t *p, const rp_vecinos_t *v, miembro_t m)
{
    if (m.lado < 0) return {p->cuanPos, p->cuanNeg, p->cortanteAbs, v->basePos0, v->baseNeg0};
    return {v->pos[m.lado][m.pos], v->neg[m.lado][m.pos], v->cort[m.lado][m.pos], v->basePos[m.lado][m.pos],
            v->baseNeg[m.lado][m.pos]};
}

// The alignment at signed distance d from the point on side lado (d 0:
// the point itself); FALSO when it is not present.
BOOL a_distancia(const rp_vecinos_t *v, int lado, int d, miembro_t *m)
{
    if (d == 0) return (*m = {-1, 0}, CIERTO);
    // A negative d crosses to the other side of the point: lado 0 with d = -2 gives side 1,
    // position 1.
    const int l = d > 0 ? lado : 1 - lado, k = (d > 0 ? d : -d) - 1;
    // Distances past the stored positions count as absent, so a group at the edge simply has fewer
    // members.
    if (k >= RP_POSICIONES || !v->presente[l][k]) return FALSO;
    *m = {l, k};
    return CIERTO;
}

// The share member k takes of member 0's quantity for each face.
BOOL partes(const lc_punto_ley_t *p, const rp_vecinos_t *v, const miembro_t *g, int n, int k, double r[3])
{
    // Rows are bottom, top and shear; the shear base is 0, so its whole value counts as excess.
    double c[3][MAX_LEYES_REPARTO], b[3][MAX_LEYES_REPARTO];
    for (int i = 0; i < n; i++) {
        const valores_t x = valores(p, v, g[i]);
        c[0][i] = x.pos, c[1][i] = x.neg, c[2][i] = x.cort;
        b[0][i] = x.bPos, b[1][i] = x.bNeg, b[2][i] = 0.0;
    }
    for (int f = 0; f < 3; f++) {
        if (k == 0 && !(c[f][0] > 0.0)) {
            r[f] = 1.0;   // nothing to share
            continue;
        }
        // A giver without quantity hands out nothing, and skipping the call avoids dividing by
        // zero.
        if (k > 0 && !(c[f][0] > 0.0)) {
            r[f] = 0.0;
            continue;
        }
        if (!reparto_calcula(n, k, c[f], b[f], &r[f])) return FALSO;
    }
    return CIERTO;
}

// Maps 0..1 to 0..255 to the nearest step, an exact half going down: 1 gives 255, 0.5 gives 127.
// The argument must already lie in 0..1.
uint8_t byte_de(double r) { return (uint8_t)(int)(r * 255.0 + 0.499); }

}  // namespace

// The point ends with the share it keeps of its own quantities plus what each present neighbour
// hands it. Each neighbour's share is worked out in a group centred on that neighbour, so both
// sides of an exchange use the same group and nothing is lost. After a FALSO the point may be
// partly updated.
BOOL reparto_ladera(lc_punto_ley_t *pt, const rp_vecinos_t *v, char tipo)
{
    const BOOL losa = tipo == 'L';
    // The groups must see unshared quantities, while pt changes as the contributions are added;
    // reading pt there would share the same quantity twice.
    const lc_punto_ley_t propio = *pt;   // the values before any share
    // the own group: the point, then per position the left and right neighbours
    miembro_t g[MAX_LEYES_REPARTO];
    int n = 0;
    g[n++] = {-1, 0};
    for (int k = 0; k < v->p; k++)
        for (int l = 0; l < 2; l++)
            if (v->presente[l][k] && n < MAX_LEYES_REPARTO) g[n++] = {l, k};
    double r[3];
    if (!partes(&propio, v, g, n, 0, r)) return FALSO;
    pt->cuanPos = (float)(r[0] * propio.cuanPos);
    pt->cuanNeg = (float)(r[1] * propio.cuanNeg);
    // In a solid mesh the shear is left as it came, and the share factors are stored as bytes
    // instead.
    if (!losa) pt->cortanteAbs = (float)(r[2] * propio.cortanteAbs);
    if (losa) pt->factorPos[0] = byte_de(r[0]), pt->factorNeg[0] = byte_de(r[1]);
    else pt->factorPos[0] = pt->factorNeg[0] = 255;
    // An end point of a solid mesh with no bending quantity of its own takes none from its
    // neighbours. Their groups are still worked out, so a bad one is still refused.
    const BOOL nada = losa && (propio.IniContFin == 'I' || propio.IniContFin == 'F') && propio.cuanPos == 0.0f &&
                      propio.cuanNeg == 0.0f;
    for (int l = 0; l < 2; l++)
        for (int k = 0; k < v->p; k++) {
            if (!v->presente[l][k]) continue;
            // the neighbour's group: itself, then per d the one d + 1 beyond it and the one d + 1 back
            miembro_t h[MAX_LEYES_REPARTO];
            // yo is the place of the point in the neighbour's group. It cannot be 0, which is the
            // neighbour itself.
            int m = 0, yo = -1;
            h[m++] = {l, k};
            for (int d = 0; d < v->p; d++) {
                miembro_t x;
                // For the left neighbour k = 0 with p = 2 the distances from the point are 2 and
                // 0, then 3 and -1; distance 0 is the point itself, reached when d equals k.
                if (a_distancia(v, l, k + 1 + d + 1, &x) && m < MAX_LEYES_REPARTO) h[m++] = x;
                if (a_distancia(v, l, k + 1 - (d + 1), &x) && m < MAX_LEYES_REPARTO) {
                    if (x.lado < 0) yo = m;
                    h[m++] = x;
                }
            }
            if (yo <= 0) return falla("el punto no est  en el grupo de su vecina");
            double q[3];
            if (!partes(&propio, v, h, m, yo, q)) return FALSO;
            if (nada) continue;
            // Checked before byte_de, where a value out of range would wrap and store a false
            // factor.
            for (double x : q)
                if (!(x >= 0.0 && x <= 1.0)) return falla("parte del reparto fuera de 0..1");
            const valores_t x = valores(&propio, v, {l, k});
            pt->cuanPos = (float)(pt->cuanPos + q[0] * x.pos);
            pt->cuanNeg = (float)(pt->cuanNeg + q[1] * x.neg);
            if (!losa) {
                pt->cortanteAbs = (float)(pt->cortanteAbs + q[2] * x.cort);
                continue;
            }
            // Slot 0 is the point's own factor, slots from 1 on the left neighbours and from 4 on
            // the right ones.
            const int i = (l == 0 ? 1 : 4) + k;
            pt->factorPos[i] = byte_de(q[0]), pt->factorNeg[i] = byte_de(q[1]);
            if (l == 0) pt->losaIzq[k] = (uint16_t)v->losa[l][k];
            else pt->losaDer[k] = (uint16_t)v->losa[l][k];
        }
    return CIERTO;
}

/* ---------------------------------------------------------------- minimum quantities */

static const double *ratios(const tablaArm_t *t, BOOL cimentacion, double r[4])
{
    // Order of r, relied on by the callers: bottom face, top face, tension, total of both faces.
    r[0] = cimentacion ? t->cuantia_geom_min_inf_cim : t->cuantia_geom_min_inf;
    r[1] = cimentacion ? t->cuantia_geom_min_sup_cim : t->cuantia_geom_min_sup;
    r[2] = cimentacion ? t->cuantia_geom_min_traccion_cim : t->cuantia_geom_min_traccion;
    r[3] = cimentacion ? t->cuantia_geom_min_total_cim : t->cuantia_geom_min_total;
    return r;
}

// Minimum of one face as a positive quantity, for a demand f. The mechanical minimum applies only
// where f > 0; in a solid slab the face's geometric ratio applies even without demand.
static double minima_cara(BOOL inferior, char tipo, double f, double h, double I, double yG, BOOL cim,
                          const rp_minimos_t *m)
{
    const tablaArm_t *o = m->tablaArm;
    const double fyd = inferior ? m->fydInf : m->fydSup;
    double t = o->cuantia_mec_min_traccionada * m->fc / fyd / 0.0372 * 0.223 * (h - 0.025) / (h * h) * (I / yG) * 100.0 *
               100.0;
    const int reducir = tipo == 'L'   ? o->reducir_cuantia_mecanica_minima_losas
                        : tipo == 'A' ? o->reducir_cuantia_mecanica_minima_abacos
                                      : o->reducir_cuantia_mecanica_minima_nervios;
    // Eases the minimum when the demand is below it, without ever going under the demand: f = 2
    // and t = 4 give 2 * (1.5 - 0.25) = 2.5, and f close to t gives back t.
    if (f > 0.0 && f < t && reducir) t = f * (1.5 - 0.5 * f / t);
    double r[4];
    ratios(o, cim, r);
    // A ratio times h times 10000 is cm2 per metre of width: 0.002 at h = 0.20 m is 4 cm2/m.
    if (tipo == 'L' && r[2] != 0.0 && r[2] * h * 10000.0 >= t) t = r[2] * h * 10000.0;
    double q = f > 0.0 ? t : 0.0;
    const double cara = inferior ? r[0] : r[1];
    if (tipo == 'L' && cara != 0.0 && q < cara * h * 10000.0) q = cara * h * 10000.0;
    return q;
}

double cuantia_minima_inferior(char tipo, double f, double h, double I, double yG, BOOL cim, const rp_minimos_t *m)
{
    return minima_cara(CIERTO, tipo, f, h, I, yG, cim, m);
}

// Returns the top minimum as zero or negative, the sign cuantia_minima_losa works with.
double cuantia_minima_superior(char tipo, double f, double h, double I, double yG, BOOL cim, const rp_minimos_t *m)
{
    return -minima_cara(FALSO, tipo, f, h, I, yG, cim, m);
}

// Minimums of both faces, raised if needed until they reach the total ratio. Top quantities are
// negative inside and change sign on the way out, so qNeg and minNeg are positive for the caller.
void cuantia_minima_losa(char tipo, double qPos, double qNeg, double predPos, double predNeg, double h, double I,
                         double yG, BOOL cim, double basePos, double baseNeg, const rp_minimos_t *m, double *minPos,
                         double *minNeg)
{
    *minPos = *minNeg = 0.0;
    const double norma = tipo == 'L' || tipo == 'A' ? fmax(m->cuantiaNorma, 0.0) : 0.0;
    // Without demand or norm minimum both results stay 0, even when the options ask for a total
    // ratio.
    if (qPos == 0.0 && qNeg == 0.0 && norma == 0.0) return;
    double mp = cuantia_minima_inferior(tipo, qPos, h, I, yG, cim, m);
    double mn = cuantia_minima_superior(tipo, qNeg, h, I, yG, cim, m);
    if (tipo == 'L' || norma > 0.0) {
        double r[4];
        const double opcion = tipo == 'L' ? ratios(m->tablaArm, cim, r)[3] : 0.0;
        const double T = fmax(opcion, norma) * h * 10000.0;
        // What the bottom face will have anyway: the largest of demand, minimum, and predefined
        // plus base bars. N is the same for the top, negative.
        const double In = fmax(fmax(qPos, mp), predPos + basePos);
        const double N = fmin(fmin(-qNeg, mn), -(predNeg + baseNeg));
        const double O = T - (In > 0.0 ? In : 0.0) + (N < 0.0 ? N : 0.0);
        if (O > 0.0) {
            // The shortfall O is halved when both faces or neither have bars, otherwise it goes
            // whole to the one that has them. With T = 4, In = 1.5 and N = -1, O is 1.5 and the
            // faces become 2.25 and -1.75; with N = 0 the bottom takes all 4.
            if ((In > 0.0 && N < 0.0) || (In <= 0.0 && N >= 0.0)) {
                mp = In > 0.0 ? In + O / 2.0 : O / 2.0;
                mn = N < 0.0 ? N - O / 2.0 : -O / 2.0;
            } else if (N < 0.0) {
                mn = N - O;
            } else {
                mp = In + O;
            }
        }
    }
    *minPos = mp;
    *minNeg = -mn;
}

// The larger minimum of the two steels with this concrete. A steel with an index out of range, no
// data or no compatibility is passed over; 0 means that no norm minimum applies.
double cuantia_norma_losa(int indAceroP, int indAceroN, int indHorm)
{
    double c = 0.0;
    for (int a : {indAceroP, indAceroN}) {
        if (DatMater.mat_acero == NULL || a < 0 || a >= DatMater.numAceros || indHorm < 0 ||
            indHorm >= DatMater.numHorms || DatMater.mat_acero[a].hormigon == NULL)
            continue;
        const mat_acero_horm_t *p = &DatMater.mat_acero[a].hormigon[indHorm];
        if (p->compatibilidad && p->cuanmin != NULL) c = fmax(c, p->cuanmin[2]);
    }
    return c;
}

// Bars per metre times the bar area, in cm2/m: cada = 200 mm with 0.0001 m2 gives 5 * 1 = 5. cada
// 0 means no base and is a valid 0, accepted even without a table.
BOOL cuantia_base_losa(const vs_par_base_t *b, const tabla_armado_t *t, double *q)
{
    *q = 0.0;
    if (b->cada == 0) return CIERTO;
    if (t == NULL || t->diametros.serie >= DatMater.numSeries)
        return falla("la tabla de la armadura base no tiene serie de di\xa0metros");
    const serie_diametros_t &s = DatMater.serie[t->diametros.serie];
    if (b->indfi >= s.numDiams) return falla("di\xa0metro de la armadura base fuera de la serie");
    *q = 1000.0 / b->cada * s.diam[b->indfi].area_m2 * 10000.0;
    return CIERTO;
}

// An entry's base and its added bars use the same diameter series, that of the table.
static BOOL total_entrada(const tab_ent_losas_t *e, const tabla_armado_t *t, double *q)
{
    const vs_par_base_t b{e->base.cada, e->base.indDiam}, r{e->ref.cada, e->ref.indDiam};
    double qb = 0.0, qr = 0.0;
    if (!cuantia_base_losa(&b, t, &qb) || !cuantia_base_losa(&r, t, &qr)) return FALSO;
    *q = qb + qr;
    return CIERTO;
}

// Both ends are included, with 0.1 mm of margin for thicknesses that differ only by rounding.
static BOOL en_rango(const tab_ent_losas_t *e, double canto)
{
    return canto >= e->cantoMin - 0.0001 && canto <= e->cantoMax + 0.0001;
}

// The most that a base can reach at this thickness: several entries may share the base with
// different added bars, and the largest total counts. A base the table lacks is refused, as is a
// missing table.
BOOL armado_base_cuantia(const vs_par_base_t *base, double canto, const tabla_armado_t *t, double *cuantia)
{
    *cuantia = 0.0;
    BOOL hay = FALSO;
    for (uint16_t i = 0; t != NULL && t->lista.losas != NULL && i < t->numEntradas; i++) {
        const tab_ent_losas_t *e = &t->lista.losas[i];
        if (e->base.cada != base->cada || e->base.indDiam != base->indfi || !en_rango(e, canto)) continue;
        double q = 0.0;
        if (!total_entrada(e, t, &q)) return FALSO;
        if (!hay || q > *cuantia) *cuantia = q;
        hay = CIERTO;
    }
    if (!hay) return falla("la armadura base no est\xa0 en la tabla");
    return CIERTO;
}

// Takes the first entry in table order that covers maximo, not the lightest, so the order of the
// table decides. base is written only on success.
BOOL armado_base_aumenta(vs_par_base_t *base, double canto, double maximo, const tabla_armado_t *t)
{
    for (uint16_t i = 0; t != NULL && t->lista.losas != NULL && i < t->numEntradas; i++) {
        const tab_ent_losas_t *e = &t->lista.losas[i];
        // The new base may not be weaker in either respect: no wider spacing, no lower diameter
        // index. A base with cada 0 accepts any spacing.
        if ((base->cada != 0 && e->base.cada > base->cada) || e->base.indDiam < base->indfi || !en_rango(e, canto))
            continue;
        double q = 0.0;
        if (!total_entrada(e, t, &q)) return FALSO;
        // A total equal to maximo is not enough.
        if (q > maximo) {
            base->cada = e->base.cada, base->indfi = e->base.indDiam;
            return CIERTO;
        }
    }
    return falla("ninguna entrada de la tabla cubre el m\xa0ximo");
}

// Returns how many names were written; nombres must have room for both, and the places past the
// count are left untouched.
int rp_opciones_bajo_norma(const tablaArm_t *t, double norma, const char *nombres[2])
{
    int n = 0;
    if (t->cuantia_geom_min_total < norma)
        nombres[n++] = "Cuantia geom\xe9trica m\xednima total en una direcci\xf3n (losas normales)";
    if (t->cuantia_geom_min_total_cim < norma)
        nombres[n++] = "Cuantia geom\xe9trica m\xednima total en una direcci\xf3n (losas cimentacion)";
    return n;
}

// Sets the point's minimums net of its predefined bars, so a result can be negative where those
// already exceed the minimum. Auxiliary points keep 0.
BOOL punto_cuantias_minimas(lc_punto_ley_t *p, char HoV, char tipo, double s, const vs_datos_losa_t *losas,
                            uint16_t n, double basePos, double baseNeg, const rp_minimos_t *m)
{
    p->cuanPosMin = p->cuanNegMin = 0.0f;
    if (p->auxiliar) return CIERTO;
    if (p->losa >= n) return falla("punto de ley sin losa");
    double minPos = 0.0, minNeg = 0.0;
    if (tipo == 'L') {
        const vs_datos_losa_t *l = &losas[p->losa];
        // The minimum is worked out without regard to direction, so a solid slab must have the
        // same section both ways.
        if (l->InerciaX != l->InerciaY || l->yGX != l->yGY) return falla("losa maciza con dos secciones distintas");
        cuantia_minima_losa('L', p->cuanPos, p->cuanNeg, p->cuanPosPre, p->cuanNegPre, l->canto, l->InerciaX, l->yGX,
                            l->modulo_balasto > 0.0, basePos, baseNeg, m, &minPos, &minNeg);
    } else {
        const double qp = p->cuanPos * 0.0001, qn = p->cuanNeg * 0.0001;
        auto suma = [&](uint16_t losa, BOOL propia) -> BOOL {
            // A side without slab, or with one outside the mesh, adds nothing and is no error.
            if (losa >= n || !losas[losa].es_de_la_malla) return CIERTO;
            const vs_datos_losa_t *l = &losas[losa];
            double a = 0.0, b = 0.0;
            if (propia && l->tipo == 'R') {
                const double I = HoV == 'H' ? l->InerciaX : l->InerciaY, yG = HoV == 'H' ? l->yGX : l->yGY;
                cuantia_minima_losa('R', qp, qn, 0, 0, l->canto, I, yG, FALSO, 0, 0, m, &a, &b);
                // Per metre to per rib: the rib carries three grid steps, and a drop panel on one
                // side fills half of them. With s = 0.3 m that is 0.9 m for the rib and 0.45 m for
                // each panel.
                minPos += a * s * 3.0, minNeg += b * s * 3.0;
            } else if (!propia && l->tipo == 'A') {
                if (l->InerciaX != l->InerciaY || l->yGX != l->yGY) return falla("\xA0" "baco con dos secciones distintas");
                cuantia_minima_losa('A', qp, qn, 0, 0, l->canto, l->InerciaX, l->yGX, FALSO, 0, 0, m, &a, &b);
                minPos += a * s * 1.5, minNeg += b * s * 1.5;
            }
            return CIERTO;
        };
        if (!suma(p->losa, CIERTO) || !suma(p->losaIzq[0], FALSO) || !suma(p->losaDer[0], FALSO)) return FALSO;
    }
    p->cuanPosMin = (float)(minPos - p->cuanPosPre);
    p->cuanNegMin = (float)(minNeg - p->cuanNegPre);
    return CIERTO;
}

/* ---------------------------------------------------------------- cut states */

#define RP_TOLERANCIA (0.001 + 1e-9)

BOOL niveles_losa(const vs_datos_losa_t *l, double *t, double *b)
{
    const double canto = !l->es_de_la_malla && (l->tipo == 'R' || l->tipo == 'U') ? l->capa_compresion : l->canto;
    *t = 0.01 - l->desnivel;
    *b = canto - l->desnivel - 0.01;
    return canto > 0.0;
}

// Auxiliary points inside a slab of the mesh are skipped when slabs are compared; those in a slab
// outside the mesh still count.
BOOL punto_significativo(const lc_punto_ley_t *p, const vs_datos_losa_t *losas, uint16_t n)
{
    return !(p->auxiliar && p->losa < n && losas[p->losa].es_de_la_malla);
}

// Decides at which points the bars of each face stop. It compares each significant point j with
// the previous one a, and cuts where their slabs differ and the bars cannot run on. The piece must
// start and end with a limit point 'L'. Quantities next to a cut may be set to 0.
BOOL ley_cortes(lc_trozo_t *tr, const vs_datos_losa_t *losas, uint16_t n)
{
    s_motivo[0] = '\0';
    const int np = tr->numpuntos;
    lc_punto_ley_t *p = tr->punto;
    if (np < 3) return falla("tramo de menos de tres puntos");
    // Marks every point as undecided, so that the last loop can find any that no rule reached.
    for (int i = 0; i < np; i++) p[i].CortarBarrasPos = p[i].CortarBarrasNeg = CB_ERROR;
    int primero = 0;
    while (primero < np && !punto_significativo(&p[primero], losas, n)) {
        p[primero].CortarBarrasPos = p[primero].CortarBarrasNeg = CB_NINGUNA;
        primero++;
    }
    int a = primero;
    for (int j = primero + 1; j < np - 1; j++) {
        if (!punto_significativo(&p[j], losas, n)) continue;
        int sig = j + 1;
        while (sig < np - 1 && !punto_significativo(&p[sig], losas, n)) sig++;
        for (int k = a + 1; k < sig; k++)
            if (k != j) p[k].CortarBarrasPos = p[k].CortarBarrasNeg = CB_NINGUNA;
        // j starts uncut here and may still get a cut to the right later, when it has become a.
        // Resetting it after that would lose the cut.
        p[j].CortarBarrasPos = p[j].CortarBarrasNeg = CB_NINGUNA;
        if (p[a].IniContFin == 'L') {
            if (a != 0) return falla("punto l\xA1mite dentro del tramo");
            p[0].CortarBarrasPos = p[0].CortarBarrasNeg = CB_DERECHA;
        } else if (p[j].losa != p[a].losa) {
            // Checked before the two indices are used on losas.
            if (p[j].losa >= n || p[a].losa >= n) return falla("punto sin losa dentro del tramo");
            double tJ, bJ, tK, bK;
            if (!niveles_losa(&losas[p[j].losa], &tJ, &bJ) || !niveles_losa(&losas[p[a].losa], &tK, &bK))
                return falla("losa sin canto");
            // Clears one face of the auxiliary point beside the cut, if it belongs to the slab
            // whose bars stop there. The first and last points are never cleared.
            auto anula = [&](int k, uint16_t losa, BOOL pos) {
                if (k <= 0 || k >= np - 1 || !p[k].auxiliar || p[k].losa != losa) return;
                if (pos) p[k].cuanPos = 0.0f;
                else p[k].cuanNeg = 0.0f;
            };
            // J is the slab on the right, K the one on the left. J's bottom bars stop at j when
            // they lie higher than K's by more than 1 mm, or when J starts below K's bottom bars.
            // With bK = 0.24 and bJ = 0.19 only J's are cut; K's, the deeper ones, run on.
            if (bJ + RP_TOLERANCIA < bK || tJ > bK) {
                p[j].CortarBarrasPos = CB_IZQUIERDA;
                anula(j - 1, p[j].losa, CIERTO);
            }
            if (bK + RP_TOLERANCIA < bJ || bJ < tK) {
                p[a].CortarBarrasPos = CB_DERECHA;
                anula(a + 1, p[a].losa, CIERTO);
            }
            // The same for the top bars, where the deeper ones are cut.
            if (tK + RP_TOLERANCIA < tJ || bJ < tK) {
                p[j].CortarBarrasNeg = CB_IZQUIERDA;
                anula(j - 1, p[j].losa, FALSO);
            }
            if (tJ + RP_TOLERANCIA < tK || tJ > bK) {
                p[a].CortarBarrasNeg = CB_DERECHA;
                anula(a + 1, p[a].losa, FALSO);
            }
        }
        a = j;
    }
    // Points after the last significant one were not reached as neighbours of a later j.
    for (int k = a + 1; k < np - 1; k++) p[k].CortarBarrasPos = p[k].CortarBarrasNeg = CB_NINGUNA;
    if (p[np - 1].IniContFin != 'L') return falla("tramo sin punto l\xA1mite final");
    p[np - 1].CortarBarrasPos = p[np - 1].CortarBarrasNeg = CB_IZQUIERDA;
    // If all the inner points are insignificant, for instance, no pair is ever compared, point 0
    // keeps CB_ERROR and the piece is refused.
    for (int i = 0; i < np; i++)
        if (p[i].CortarBarrasPos == CB_ERROR || p[i].CortarBarrasNeg == CB_ERROR) {
            snprintf(s_motivo, sizeof s_motivo, "punto %d del tramo sin estado de corte", i);
            return FALSO;
        }
    return CIERTO;
}
