// estrmin.cpp - the minimum tie diameter and default tie spacing of a
// column bar, read from the materials.
#define MODULO_FUENTE "dgestmin (TABLAARM)"

#include "estrmin.h"

#include <cmath>

#include "datmater.h"
#include "veassert.h"

// Reads two tie rules from the materials' diameter records: the smallest tie index of a bar, from
// the series the caller passes, and its default spacing, from the series its list names in
// DatMater. An index out of range or missing column data asserts and then yields 0.
uint16_t dtmin_GetEstrMin(const serie_diametros_t *barras, uint16_t indSerieEstr, uint16_t indDiam, BOOL noesPilar)
{
    if (noesPilar) return 0;
    ASERTO(barras != NULL && indDiam < barras->numDiams);
    if (barras == NULL || indDiam >= barras->numDiams) return 0;
    const diametro_t *d = &barras->diam[indDiam];
    ASERTO(d->utilizable_en_pilares);
    ASERTO(d->datosPil != NULL);
    if (d->datosPil == NULL || d->datosPil->indDiamEstrMin == NULL) return 0;
    return d->datosPil->indDiamEstrMin[indSerieEstr];
}

double dtmin_SepMaxDefecto(const tab_diametros_pil_t *diametros, uint16_t indDiam, BOOL noesPilar)
{
    ASERTO(diametros->serie < DatMater.numSeries);
    if (diametros->serie >= DatMater.numSeries) return 0.;
    const serie_diametros_t *s = &DatMater.serie[diametros->serie];
    ASERTO(indDiam < s->numDiams);
    if (indDiam >= s->numDiams) return 0.;
    const diametro_t *d = &s->diam[indDiam];
    if (d->utilizable_en_pilares) {
        ASERTO(d->datosPil != NULL);
        return d->datosPil != NULL ? d->datosPil->sep_max_cm : 0.;
    }
    ASERTO(noesPilar && (d->utilizable_en_pantallas || d->datosPil == NULL));
    // Floor keeps the result at or below 15 diameters: a 16 mm bar gives 24 cm, a 25 mm bar 37.5
    // and so 37 cm.
    return std::floor(15. * d->diametro_mm / 10.);
}
