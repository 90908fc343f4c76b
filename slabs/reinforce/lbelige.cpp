// lbelige.cpp - the choice of bars from the reinforcement table.
#include "lbelige.h"

#include <cmath>
#include <string>

#include "armrech.h"
#include "datmater.h"
#include "lbarras.h"
#include "losamsg.h"
#include "losarcom.h"
#include "tabrec.h"
#include "velkmsg.h"

// Picks the bars for a needed area by walking a reinforcement table in its own order and stopping
// at the first entry that has the slab's base, admits its depth and covers the need. Both choices
// run alike: find the series, check the base, work out the areas, loop, and build a refusal text
// when the loop runs out. The base pair passed in must equal the entry's exactly. Nothing is kept
// between calls, and the package is cleared on entry.
#define LB_SEP_MAX_ACI 450.0   // mm, ACI 318-19 8.7.2.2

vs_par_base_t lb_armadura_base(uint16_t losa, char HoV, char IoS, const lb_malla_t *m)
{
    // Both counts are tested because base has numdelosas_de_calculo rows while losas has
    // numdelosas, so one test alone could let the other array be read past its end.
    if (losa == 0xFFFFu || losa >= m->numdelosas_de_calculo || losa >= m->numdelosas || !m->losas[losa].es_de_la_malla ||
        m->base == NULL)
        return vs_par_base_t{0, 0};
    // The column is 0 for HI, 1 for VI, 2 for HS and 3 for VS; 'V' with 'S' gives 1 + 2 = 3.
    const vs_par_base_t &b = m->base[losa][(HoV != 'H') + 2 * (IoS != 'I')];
    return vs_par_base_t{b.cada, b.indfi};
}

const serie_diametros_t *lb_serie_tabla(const tabla_armado_t *t)
{
    if (t == NULL || t->diametros.serie >= DatMater.numSeries || DatMater.serie == NULL) return NULL;
    return &DatMater.serie[t->diametros.serie];
}

static const char *texto(uint16_t n)
{
    const char *t = msg_texto(LOSAS_CATALOGO, n);
    return t != NULL ? t : "";
}

// The preconditions of both choices: a base of spacing 0 has no bar, and
// its bar lies in the series.
static BOOL base_valida(const serie_diametros_t *d, uint16_t indfiBase, uint16_t cadaBase)
{
    // With no base bars the diameter index has to be 0 too, because entries are matched on the
    // pair and (0, 0) is the one form of "no base".
    if (cadaBase == 0) return indfiBase == 0;
    return d != NULL && indfiBase < d->numDiams;
}

static BOOL cabe_canto(double canto, double cantoMin, double cantoMax)
{
    return cantoMin - 0.0001 <= canto && canto <= cantoMax + 0.0001;
}

// Spacing of the bars a solid-slab entry leaves on its face, mm: the base
// and the added set together.
static double separacion_entrada(uint16_t cadaBase, uint16_t cada)
{
    if (cadaBase == 0) return cada;
    if (cada == 0) return cadaBase;
    // Bars per millimetre add up: a base at 300 mm with a set at 150 mm leaves 1 / (1/300 + 1/150)
    // = 100 mm.
    return 1.0 / (1.0 / cadaBase + 1.0 / cada);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
int lb_elige_armado_losa(char IoS, const tabla_armado_t *t, uint16_t indfiBase, uint16_t cadaBase, double canto,
                         double necesidad, BOOL montaje, int32_t norma, lb_armado_t *r)
{
    *r = lb_armado_t{};
    const serie_diametros_t *d = lb_serie_tabla(t);
    if (!base_valida(d, indfiBase, cadaBase))
        return vs_rechaza(VS_FICHEROS, "armadura base %u cada %u mm fuera de la tabla de la cara %s", (unsigned)indfiBase,
                          (unsigned)cadaBase, lb_nombre_cara(IoS));
    const double areaBase = lc_area_losa(indfiBase, cadaBase, d);
    // B is the part of the base that counts towards the need. Without montage it is 0 and the
    // added set must cover necesidad alone.
    const double B = montaje ? areaBase : 0.0;
    const BOOL aci = norma == NORMA_ACI || norma == NORMA_ACI_CHILE;
    const double sepMax = fmin(2.0 * canto * 1000.0, LB_SEP_MAX_ACI);
    const tab_ent_losas_t *vista = NULL;   // the strongest entry seen that falls short
    for (uint16_t i = 0; t != NULL && t->lista.losas != NULL && i < t->numEntradas; i++) {
        const tab_ent_losas_t *e = &t->lista.losas[i];
        if (e->base.cada != cadaBase || e->base.indDiam != indfiBase || !cabe_canto(canto, e->cantoMin, e->cantoMax))
            continue;
        // This comes after the match above, so with no entry for this base and depth even a need
        // of 0 is refused. Without montage the package comes back empty.
        if (necesidad <= B) {
            if (montaje && cadaBase != 0) r->indfi[0] = indfiBase, r->cada[0] = cadaBase;
            return VS_BIEN;
        }
        // A 0.15 m slab gives sepMax = 300 mm, so a lone set at 350 mm is passed over. Being
        // skipped before vista is set, it does not show in the refusal.
        if (aci && separacion_entrada(cadaBase, e->ref.cada) > sepMax + 1e-9) continue;
        const double area = lc_area_losa(e->ref.indDiam, e->ref.cada, d);
        if (area < 0.0)
            return vs_rechaza(VS_FICHEROS, "la entrada %u de la tabla de la cara %s tiene barras sin separaci\xA2n",
                              (unsigned)i + 1, lb_nombre_cara(IoS));
        if (necesidad > area + B) {
            vista = e;
            continue;
        }
        int k = 0;
        if (montaje && cadaBase != 0) r->indfi[k] = indfiBase, r->cada[k++] = cadaBase;
        r->indfi[k] = e->ref.indDiam, r->cada[k] = e->ref.cada;
        return VS_BIEN;
    }
    // For a need of 3 over a base of 2 the quantity shown is 5 without montage, where the base is
    // added back, and 3 with it.
    std::string m = lb_formatea(texto(4), lb_nombre_cara(IoS), necesidad + areaBase - B, (int)(canto * 100.0 + 0.5));
    if (vista != NULL)
        m += "\n" + lb_describe_armado(indfiBase, cadaBase, vista->ref.indDiam, vista->ref.cada, d, 'L');
    if (cadaBase != 0) m += "\n" + lb_formatea(texto(39), lb_nombre_diametro(indfiBase, d), (unsigned)cadaBase);
    return vs_rechaza(VS_USUARIO, "%s", m.c_str());
}

int lb_elige_armado_reticular(char IoS, const tabla_armado_t *t, uint16_t indfiBase, uint16_t cadaBase, double canto,
                              double necesidad, BOOL montaje, lb_armado_t *r)
{
    *r = lb_armado_t{};
    const serie_diametros_t *d = lb_serie_tabla(t);
    if (!base_valida(d, indfiBase, cadaBase))
        return vs_rechaza(VS_FICHEROS, "armadura base de %u barras %u fuera de la tabla de la cara %s",
                          (unsigned)cadaBase, (unsigned)indfiBase, lb_nombre_cara(IoS));
    const double areaBase = lc_area_nervio(cadaBase, indfiBase, d);
    const double B = montaje ? areaBase : 0.0;
    // The margin leans towards more steel: a need of exactly A1 + B fails the test for the first
    // set alone and takes both.
    const double n = necesidad + 0.0001;
    const BOOL conBase = montaje && cadaBase != 0;
    for (uint16_t i = 0; t != NULL && t->lista.reti != NULL && i < t->numEntradas; i++) {
        const tab_ent_reti_t *e = &t->lista.reti[i];
        if (e->base.numBarras != cadaBase || e->base.indDiam != indfiBase || !cabe_canto(canto, e->cantoMin, e->cantoMax))
            continue;
        int k = 0;
        // The base goes in before the need is tested, so a need it covers returns with the base
        // alone. With both added sets k reaches 2, the last slot.
        if (conBase) r->indfi[k] = indfiBase, r->cada[k++] = cadaBase;
        if (necesidad <= B) return VS_BIEN;
        const double A1 = lc_area_nervio(e->ref1.numBarras, e->ref1.indDiam, d);
        const double A2 = lc_area_nervio(e->ref2.numBarras, e->ref2.indDiam, d);
        if (A1 < 0.0 || A2 < 0.0)
            return vs_rechaza(VS_FICHEROS, "la entrada %u de la tabla de la cara %s tiene un di\xA0metro sin barras",
                              (unsigned)i + 1, lb_nombre_cara(IoS));
        if (n >= A1 + B) {
            // Even both sets fall short, so the base written above is wiped before the next entry
            // is tried.
            if (n >= A1 + A2 + B) {
                *r = lb_armado_t{};
                continue;
            }
            r->indfi[k] = e->ref1.indDiam, r->cada[k++] = e->ref1.numBarras;
            r->indfi[k] = e->ref2.indDiam, r->cada[k] = e->ref2.numBarras;
        } else {
            r->indfi[k] = e->ref1.indDiam, r->cada[k] = e->ref1.numBarras;
        }
        return VS_BIEN;
    }
    *r = lb_armado_t{};
    std::string m = lb_formatea(texto(4), lb_nombre_cara(IoS), necesidad + areaBase - B, (int)(canto * 100.0 + 0.5));
    if (cadaBase != 0) m += "\n" + lb_formatea(texto(40), (unsigned)cadaBase, lb_nombre_diametro(indfiBase, d));
    return vs_rechaza(VS_USUARIO, "%s", m.c_str());
}
#pragma GCC diagnostic pop
