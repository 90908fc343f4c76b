// fseries.cpp - bar series, beam series and reinforcement tables of the
// main job file.
#define MODULO_FUENTE "fseries (ENTPIL2)"

#include "fseries.h"

#include <cstring>
#include <initializer_list>

#include "datmater.h"
#include "fobrain.h"
#include "obramat.h"
#include "tablas.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"
#include "velkstr.h"

// Smallest stored diameter (name, two doubles, one flag) and beam series.
#define BYTES_MIN_DIAMETRO 19u
// Both minimums go to fobr_lista beside a count just read from the file, so each must stay at or
// below the shortest record that can occur. The 19 allows for one flag because files before
// version 15 lack the walls flag.
#define BYTES_MIN_SERIE_VIGAS 33u

// ---------------------------------------------------------------- bar series

void fser_graba_series(FILE *f, const obra_t *obra)
{
    const datosRes_t *d = &obra->datosRes;
    // The list must not be empty, since fser_lee_series refuses a count of zero for the series as
    // well as for the diameters of one series.
    ASERTO(d->numSeries > 0 && d->serie != NULL);
    bin_graba_ushort(d->numSeries, f);
    for (uint16_t s = 0; s < d->numSeries && d->serie != NULL; s++) {
        const serie_diametros_t *sd = &d->serie[s];
        ASERTO(sd->numDiams > 0);
        bin_graba_ushort(sd->numDiams, f);
        for (uint16_t k = 0; k < sd->numDiams; k++) {
            const diametro_t *dm = &sd->diam[k];
            bin_graba_cadena(dm->nombre != NULL ? dm->nombre : "", f);
            bin_graba_double(dm->diametro_mm, f);
            bin_graba_double(dm->area_m2, f);
            // The flags are brought to CIERTO or FALSO first, so the file and the test below work
            // on the same two values.
            BOOL pil = dm->utilizable_en_pilares ? CIERTO : FALSO, pant = dm->utilizable_en_pantallas ? CIERTO : FALSO;
            bin_graba_bool(pil, f);
            bin_graba_bool(pant, f);
            // A diameter usable in neither columns nor walls ends here. lee_diametro returns at
            // the same point, so the two conditions must change together or the rest of the file
            // is read out of step.
            if (!pil && !pant) continue;
            ASERTO(dm->datosPil != NULL && dm->datosPil->indDiamEstrMin != NULL);
            const datos_pil_t *dp = dm->datosPil;
            // The zeros keep the record at its full length when the data are absent: the reader
            // takes three doubles and one index per series whatever they hold.
            bin_graba_double(dp != NULL ? dp->sep_max_cm : 0.0, f);
            bin_graba_double(dp != NULL ? dp->factor_sep_lado_min : 0.0, f);
            bin_graba_double(dp != NULL ? dp->factor_sep_nucleo_min : 0.0, f);
            for (uint16_t j = 0; j < d->numSeries; j++)
                bin_graba_ushort(dp != NULL && dp->indDiamEstrMin != NULL ? dp->indDiamEstrMin[j] : 0, f);
        }
    }
}

// The installed diameter k of series s, or NULL.
static const diametro_t *instalado(uint16_t s, uint16_t k)
{
    // The series is tested before its diameters because the third test already indexes
    // DatMater.serie[s].
    if (s >= DatMater.numSeries || DatMater.serie == NULL || k >= DatMater.serie[s].numDiams) return NULL;
    return &DatMater.serie[s].diam[k];
}

// Makes a deep copy: the plain assignment brings the values, then the name, the column data and
// the index array are replaced by the job's own blocks, so nothing in the job points into
// DatMater. numSeries must not exceed the length of the source index array, as that many entries
// are copied from it.
static void copia_diametro(diametro_t *d, const diametro_t *o, uint16_t numSeries)
{
    *d = *o;
    d->nombre = cad_duplica(o->nombre != NULL ? o->nombre : "");
    d->datosPil = NULL;
    if (o->datosPil == NULL) return;
    d->datosPil = (datos_pil_t *)mem_calloc(1, sizeof(datos_pil_t));
    *d->datosPil = *o->datosPil;
    // The array is allocated even when the source has none, so a diameter with datosPil also has
    // one entry per series, zero by default.
    d->datosPil->indDiamEstrMin = (uint16_t *)mem_calloc(numSeries, sizeof(uint16_t));
    if (o->datosPil->indDiamEstrMin != NULL)
        memcpy(d->datosPil->indDiamEstrMin, o->datosPil->indDiamEstrMin, numSeries * sizeof(uint16_t));
}

// Reads one diameter into dm. misma_forma tells that the job and the installed record have the
// same number of series and, in series s, the same number of diameters; only then is position (s,
// k) taken to mean the same bar in both for filling in what old files lack.
static void lee_diametro(FILE *f, uint16_t version, uint16_t numSeries, BOOL misma_forma, uint16_t s, uint16_t k,
                         diametro_t *dm)
{
    dm->nombre = bin_lee_cadena(f);
    dm->diametro_mm = bin_lee_double(f);
    dm->area_m2 = bin_lee_double(f);
    dm->utilizable_en_pilares = bin_lee_bool(f);
    const diametro_t *ins = instalado(s, k);
    // From version 15 the walls flag is in the file. Before that it comes from the installed
    // diameter at the same position if the shapes agree, and otherwise repeats the columns flag.
    if (version >= 15)
        dm->utilizable_en_pantallas = bin_lee_bool(f);
    else if (misma_forma && ins != NULL)
        dm->utilizable_en_pantallas = ins->utilizable_en_pantallas ? CIERTO : FALSO;
    else
        dm->utilizable_en_pantallas = dm->utilizable_en_pilares;
    if (!dm->utilizable_en_pilares && !dm->utilizable_en_pantallas) return;
    dm->datosPil = (datos_pil_t *)mem_calloc(1, sizeof(datos_pil_t));
    // One entry per series of the file. fser_lee_series lengthens this array later if it adds
    // installed series to the job.
    dm->datosPil->indDiamEstrMin = (uint16_t *)mem_calloc(numSeries, sizeof(uint16_t));
    datos_pil_t *dp = dm->datosPil;
    // Files before 15 hold these data for diameters usable in columns only. One that is usable
    // just in walls has nothing more in the file, so reading here would consume the next diameter.
    if (dm->utilizable_en_pilares || version >= 15) {
        dp->sep_max_cm = bin_lee_double(f);
        dp->factor_sep_lado_min = bin_lee_double(f);
        dp->factor_sep_nucleo_min = bin_lee_double(f);
        for (uint16_t j = 0; j < numSeries; j++) {
            // For example, an index of 1 in the file becomes 2 when the installed entry for the
            // same j is 2, while a 3 stays 3. The test on j keeps the lookup inside the installed
            // array when the file has more series than DatMater.
            dp->indDiamEstrMin[j] = bin_lee_ushort(f);
            // A tie smaller than the installed smallest one is raised to it.
            if (ins != NULL && ins->datosPil != NULL && ins->datosPil->indDiamEstrMin != NULL &&
                j < DatMater.numSeries && dp->indDiamEstrMin[j] < ins->datosPil->indDiamEstrMin[j])
                dp->indDiamEstrMin[j] = ins->datosPil->indDiamEstrMin[j];
        }
        return;
    }
    // An old file's diameter usable in walls only: the installed data.
    if (!misma_forma || ins == NULL || !ins->utilizable_en_pantallas || ins->datosPil == NULL) fobr_rechaza(f);
    // The code from here on relies on fobr_rechaza not returning, as ins is used without another
    // test. The job's own array is kept aside because the structure assignment overwrites the
    // pointer with the installed one; without this the job would share DatMater's array and lose
    // its own.
    uint16_t *ind = dp->indDiamEstrMin;
    *dp = *ins->datosPil;
    dp->indDiamEstrMin = ind;
    // Copying numSeries entries stays within the installed array because misma_forma implies that
    // the file and DatMater have the same number of series.
    if (ins->datosPil->indDiamEstrMin != NULL)
        memcpy(ind, ins->datosPil->indDiamEstrMin, numSeries * sizeof(uint16_t));
}

// Reads the bar series into an empty job record, then completes an old job that has fewer series
// than the installed record. obra->normaHorm must already be set, since it decides whether such a
// job is accepted.
void fser_lee_series(FILE *f, uint16_t version, obra_t *obra)
{
    datosRes_t *d = &obra->datosRes;
    ASERTO(d->numSeries == 0 && d->serie == NULL);
    uint16_t n = bin_lee_ushort(f);
    if (n == 0) fobr_rechaza(f);
    // The smallest series is its u16 count plus one diameter, as an empty series is refused below.
    // The list is stored before numSeries, so the count never describes elements that do not exist
    // yet.
    d->serie = (serie_diametros_t *)fobr_lista(f, n, sizeof(serie_diametros_t), 2 + BYTES_MIN_DIAMETRO);
    d->numSeries = n;
    // For a job with missing series this is false, so misma_forma is false throughout. In a file
    // before 15 the walls flag then repeats the columns flag, and no diameter reaches the
    // walls-only branch of lee_diametro.
    BOOL misma_cuenta = n == DatMater.numSeries;
    for (uint16_t s = 0; s < n; s++) {
        uint16_t nd = bin_lee_ushort(f);
        if (nd == 0) fobr_rechaza(f);
        d->serie[s].diam = (diametro_t *)fobr_lista(f, nd, sizeof(diametro_t), BYTES_MIN_DIAMETRO);
        d->serie[s].numDiams = nd;
        BOOL misma_forma = misma_cuenta && s < DatMater.numSeries && DatMater.serie[s].numDiams == nd;
        for (uint16_t k = 0; k < nd; k++) lee_diametro(f, version, n, misma_forma, s, k, &d->serie[s].diam[k]);
    }
    // With equal counts the job is complete, even if single series differ from the installed ones
    // in their number of diameters.
    if (n == DatMater.numSeries) return;
    // Old code-5 jobs had fewer series than the installed record: the
    // missing ones come from it.  Any other difference cannot be used.
    if (!(version <= 28 && obra->normaHorm == 5 && n < DatMater.numSeries)) fobr_rechaza(f);
    uint16_t total = DatMater.numSeries;
    for (uint16_t s = 0; s < n; s++) {
        // The series present must match in size, because the missing entries are taken from the
        // installed diameter at the same position (s, k).
        if (d->serie[s].numDiams != DatMater.serie[s].numDiams) fobr_rechaza(f);
        for (uint16_t k = 0; k < d->serie[s].numDiams; k++) {
            datos_pil_t *dp = d->serie[s].diam[k].datosPil;
            if (dp == NULL) continue;
            // The index array has one entry per series, so it must grow along with the list. With
            // 2 series in the file and 3 installed, entries 0 and 1 stay as read and entry 2 comes
            // from the installed diameter, or is 0 if that has no data.
            dp->indDiamEstrMin = (uint16_t *)mem_realloc(dp->indDiamEstrMin, total * sizeof(uint16_t));
            const diametro_t *ins = instalado(s, k);
            for (uint16_t j = n; j < total; j++)
                dp->indDiamEstrMin[j] = ins != NULL && ins->datosPil != NULL && ins->datosPil->indDiamEstrMin != NULL
                                            ? ins->datosPil->indDiamEstrMin[j]
                                            : 0;
        }
    }
    d->serie = (serie_diametros_t *)mem_realloc(d->serie, total * sizeof(serie_diametros_t));
    for (uint16_t s = n; s < total; s++) {
        const serie_diametros_t *o = &DatMater.serie[s];
        d->serie[s].numDiams = o->numDiams;
        d->serie[s].diam = o->numDiams > 0 ? (diametro_t *)mem_calloc(o->numDiams, sizeof(diametro_t)) : NULL;
        // The copy gets total, not n: the added diameters need an index for each series of the
        // completed list, and the installed arrays have that length.
        for (uint16_t k = 0; k < o->numDiams; k++) copia_diametro(&d->serie[s].diam[k], &o->diam[k], total);
    }
    // The count is raised last, when the added series are filled; until then numSeries covers just
    // the ones read from the file.
    d->numSeries = total;
}

// ---------------------------------------------------------------- beam series

static lista_series_vigas_t *lista_de(obra_t *obra, BOOL cim)
{
    return cim ? &obra->datosRes.VigasCimentacion : &obra->datosRes.VigasNormales;
}

static const serie_diametros_t *diams(const obra_t *obra, const material_t *m)
{
    return obra_diametros_material(obra, m);
}

// Flags of the four top tables, in file order.
static const int s_sup[4][2] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};

// Writes the beam series of one list, foundation or normal. Within a series the five steels come
// before the tables, because lee_serie_vigas needs them to find the diameters each table is read
// with. The order of steels and tables must be kept equal in both functions.
void fser_graba_series_vigas(FILE *f, obra_t *obra, BOOL cim)
{
    lista_series_vigas_t *l = lista_de(obra, cim);
    ASERTO(l->numSeries > 0 && l->serie != NULL);
    bin_graba_ushort(l->numSeries, f);
    for (uint16_t i = 0; i < l->numSeries && l->serie != NULL; i++) {
        const serie_vigas_t *s = &l->serie[i];
        bin_graba_cadena_opcional(s->descripcion, f);
        bin_graba_ushort(s->valor, f);
        fobr_graba_material(&s->acero_neg_vigas, f);
        fobr_graba_material(&s->acero_pos_vigas, f);
        fobr_graba_material(&s->acero_montaje_vigas, f);
        fobr_graba_material(&s->acero_alma_vigas, f);
        fobr_graba_material(&s->acero_estr_vigas, f);
        const serie_diametros_t *mon = diams(obra, &s->acero_montaje_vigas), *est = diams(obra, &s->acero_estr_vigas);
        const serie_diametros_t *pos = diams(obra, &s->acero_pos_vigas), *neg = diams(obra, &s->acero_neg_vigas);
        // Both assembly tables use the same pair of diameter series and differ in the flag: FALSO
        // for the first, CIERTO for the second. The reader takes them in that order in a loop of
        // two.
        tabla_graba_montaje(f, s->tabla[SV_TABLA_MONTAJE], mon, est, FALSO, cim);
        tabla_graba_montaje(f, s->tabla[SV_TABLA_PORTAESTRIBOS], mon, est, CIERTO, cim);
        tabla_graba_vigas(f, s->tabla[SV_TABLA_INF], pos, 'I', 0, 0, cim);
        for (int k = 0; k < 4; k++)
            tabla_graba_vigas(f, s->tabla[SV_TABLA_SUP_MONT_RECTA + k], neg, 'S', s_sup[k][0], s_sup[k][1], cim);
        tabla_graba_estribos_vigas(f, s->tabla[SV_TABLA_ESTRIBOS], est, cim);
        tabla_graba_diametros(f, s->tabla[SV_TABLA_PIEL], diams(obra, &s->acero_alma_vigas));
    }
}

// Records in a table which bar series its diameters belong to. A table may be absent, hence the
// NULL test; serie_2 is OBRA_NINGUNO for a table that uses a single series.
static void pon_series(tabla_armado_t *t, uint16_t serie, uint16_t serie_2)
{
    if (t != NULL) tabla_pon_series(t, serie, serie_2);
}

// Reads one beam series in the order of fser_graba_series_vigas. Each table is read with the
// diameters of its steel, marked with the series of that steel and, if present, adjusted to those
// diameters. Tables an old file lacks are loaded instead, without taking anything from the file.
static void lee_serie_vigas(FILE *f, uint16_t version, obra_t *obra, BOOL cim, serie_vigas_t *s)
{
    s->descripcion = bin_lee_cadena_opcional(f);
    s->valor = bin_lee_ushort(f);
    fobr_lee_material(&s->acero_neg_vigas, MAT_ACERO, f);
    fobr_lee_material(&s->acero_pos_vigas, MAT_ACERO, f);
    fobr_lee_material(&s->acero_montaje_vigas, MAT_ACERO, f);
    fobr_lee_material(&s->acero_alma_vigas, MAT_ACERO, f);
    fobr_lee_material(&s->acero_estr_vigas, MAT_ACERO, f);
    const material_t *m_mon = &s->acero_montaje_vigas, *m_est = &s->acero_estr_vigas;
    const material_t *m_pos = &s->acero_pos_vigas, *m_neg = &s->acero_neg_vigas, *m_alma = &s->acero_alma_vigas;
    // The lookups must follow the reading of all five steels, since until then the materials do
    // not say which series they use.
    const serie_diametros_t *mon = diams(obra, m_mon), *est = diams(obra, m_est);
    const serie_diametros_t *pos = diams(obra, m_pos), *neg = diams(obra, m_neg), *alma = diams(obra, m_alma);
    for (int k = 0; k < 2; k++) {
        tabla_armado_t *t = tabla_lee_montaje(f, mon, est, k == 1 ? CIERTO : FALSO, cim);
        pon_series(t, m_mon->serie, m_est->serie);
        if (t != NULL) tabla_ajusta_montaje(t, mon, est);
        // Adding k to the index requires SV_TABLA_PORTAESTRIBOS to come directly after
        // SV_TABLA_MONTAJE.
        s->tabla[SV_TABLA_MONTAJE + k] = t;
    }
    tabla_armado_t *t = tabla_lee_vigas(f, pos, 'I', 0, 0, cim);
    pon_series(t, m_pos->serie, OBRA_NINGUNO);
    if (t != NULL) tabla_ajusta_vigas(t, pos);
    s->tabla[SV_TABLA_INF] = t;
    // The four top tables need consecutive indices from SV_TABLA_SUP_MONT_RECTA on. Row k of s_sup
    // gives the two flags, so k = 1 reads the table with flags 0 and 1.
    for (int k = 0; k < 4; k++) {
        t = tabla_lee_vigas(f, neg, 'S', s_sup[k][0], s_sup[k][1], cim);
        pon_series(t, m_neg->serie, OBRA_NINGUNO);
        if (t != NULL) tabla_ajusta_vigas(t, neg);
        s->tabla[SV_TABLA_SUP_MONT_RECTA + k] = t;
    }
    // Files before version 2 have no stirrup table, so one is loaded for the job's code and the
    // series of the stirrup steel. It skips the adjustment but still gets its series below.
    if (version >= 2) {
        t = tabla_lee_estribos_vigas(f, est, cim);
        if (t != NULL) tabla_ajusta_estribos_vigas(t, est);
    } else {
        t = tablosas_carga_primera_estribos(obra->normaHorm, m_est->serie, est, cim);
    }
    pon_series(t, m_est->serie, OBRA_NINGUNO);
    s->tabla[SV_TABLA_ESTRIBOS] = t;
    // The skin table follows the same pattern with version 10 as the limit: a version 5 file
    // supplies the stirrup table, while its skin table is loaded.
    if (version >= 10) {
        t = tabla_lee_diametros(f, alma);
        if (t != NULL) tabla_ajusta_diametros(t, alma);
    } else {
        t = tablosas_carga_primera_piel(obra->normaHorm, m_alma->serie, alma, cim);
    }
    pon_series(t, m_alma->serie, OBRA_NINGUNO);
    s->tabla[SV_TABLA_PIEL] = t;
}

void fser_lee_series_vigas(FILE *f, uint16_t version, obra_t *obra, BOOL cim)
{
    lista_series_vigas_t *l = lista_de(obra, cim);
    // This must return before the release below: in these files the list already in the job is
    // kept and its series just receive tables.
    if (cim && version < 34) {
        // Not in the file: the constructed list gets the installed tables.
        for (uint16_t i = 0; i < l->numSeries; i++) obra_crea_tablas_serie_vigas(obra, &l->serie[i], CIERTO);
        return;
    }
    // The list the job was constructed with is replaced by the one in the file, so it is released
    // before l->serie is overwritten.
    obra_libera_series_vigas(l, CIERTO);
    uint16_t n = bin_lee_ushort(f);
    if (n == 0) fobr_rechaza(f);
    l->serie = (serie_vigas_t *)fobr_lista(f, n, sizeof(serie_vigas_t), BYTES_MIN_SERIE_VIGAS);
    l->numSeries = n;
    for (uint16_t i = 0; i < n; i++) {
        serie_vigas_t *s = &l->serie[i];
        // All the steels of the whole list are set to none in a separate pass before the first
        // series is read. If reading stops part way, the series not reached already hold
        // OBRA_NINGUNO instead of an index that could pass for a real material.
        for (material_t *m : {&s->acero_pos_vigas, &s->acero_neg_vigas, &s->acero_montaje_vigas, &s->acero_alma_vigas,
                              &s->acero_estr_vigas}) {
            m->tipo = MAT_ACERO;
            m->indice = m->serie = OBRA_NINGUNO;
        }
    }
    for (uint16_t i = 0; i < n; i++) lee_serie_vigas(f, version, obra, cim, &l->serie[i]);
}

// ---------------------------------------------------------------- the job's tables

void fser_graba_tablas(FILE *f, obra_t *o)
{
    // The tables carry no version test here, as the writer puts out all of them. Their order is
    // the one fser_lee_tablas follows, and each must be written with the diameters of the same
    // steel that the reader will use.
    datosRes_t *d = &o->datosRes;
    const serie_diametros_t *d5 = diams(o, &o->acero_barras_pilares), *d6 = diams(o, &o->acero_estr_pilares);
    tabla_graba_pilares(f, d->tablaPil, d5, d6);
    // Walls have no steel of their own: the vertical table uses the column bars and the horizontal
    // one the column ties.
    tabla_graba_pantalla(f, d->tablaPantV, d5, 'V', 1);
    tabla_graba_pantalla(f, d->tablaPantH, d6, 'H', 1);
    tabla_graba_losas(f, d->tablaLosasInf, diams(o, &o->acero_inf_losas), 'I', 0);
    tabla_graba_losas(f, d->tablaLosasSup, diams(o, &o->acero_sup_losas), 'S', 0);
    tabla_graba_losas(f, d->tablaLosasCimInf, diams(o, &o->acero_inf_losas_cimentacion), 'I', 1);
    tabla_graba_losas(f, d->tablaLosasCimSup, diams(o, &o->acero_sup_losas_cimentacion), 'S', 1);
    const serie_diametros_t *d13 = diams(o, &o->acero_inf_forjados), *d14 = diams(o, &o->acero_sup_forjados);
    tabla_graba_reti(f, d->tablaRetiInf, d13, 'I', 0);
    tabla_graba_reti(f, d->tablaRetiSup, d14, 'S', 0);
    tabla_graba_abacos(f, d->tablaAbacosInf, d13, 'I');
    tabla_graba_abacos(f, d->tablaAbacosSup, d14, 'S');
    // This table has the form of the waffle slab ones and the same top steel; the final 1 sets it
    // apart.
    tabla_graba_reti(f, d->tablaUniSup, d14, 'S', 1);
    tabla_graba_diametros(f, d->tablaPunz, diams(o, &o->acero_punzonamiento));
    tabla_graba_diametros(f, d->tablaPunzCim, diams(o, &o->acero_punzonamiento_cimentacion));
}

// Reads the job's tables in the order of fser_graba_tablas, loading those that the file's version
// lacks. The steels of the job and its code must be set beforehand, as they select the diameters
// and the loaded tables.
void fser_lee_tablas(FILE *f, uint16_t v, obra_t *o)
{
    datosRes_t *d = &o->datosRes;
    const int32_t n = o->normaHorm;
    // Each of these pointers is assigned below without releasing an earlier table, so all must be
    // NULL on entry.
    for (tabla_armado_t *t : {d->tablaPil, d->tablaPantV, d->tablaPantH, d->tablaLosasInf, d->tablaLosasSup,
                              d->tablaLosasCimInf, d->tablaLosasCimSup, d->tablaRetiInf, d->tablaRetiSup,
                              d->tablaAbacosInf, d->tablaAbacosSup, d->tablaUniSup, d->tablaPunz, d->tablaPunzCim})
        ASERTO(t == NULL);
    const material_t *m5 = &o->acero_barras_pilares, *m6 = &o->acero_estr_pilares;
    const serie_diametros_t *d5 = diams(o, m5), *d6 = diams(o, m6);
    // 1. columns
    d->tablaPil = tabla_lee_pilares(f, d5, d6);
    // The column table is the one here that records two series, bars and ties, because its rows
    // combine both.
    pon_series(d->tablaPil, m5->serie, m6->serie);
    if (d->tablaPil != NULL) tabla_ajusta_pilares(d->tablaPil, d5, d6);
    // 2, 3. shear walls
    if (v >= 5) {
        d->tablaPantV = tabla_lee_pantalla(f, d5, 'V', 1);
        if (d->tablaPantV != NULL) tabla_ajusta_pantalla(d->tablaPantV, d5);
        d->tablaPantH = tabla_lee_pantalla(f, d6, 'H', 1);
        if (d->tablaPantH != NULL) tabla_ajusta_pantalla(d->tablaPantH, d6);
    } else {
        // Before version 5 neither wall table is in the file. The loaded ones are not adjusted,
        // but they get their series below like those read.
        d->tablaPantV = tabpant_carga_primera(n, m5->serie, d5, 'V', TABPANT_PANTALLAS);
        d->tablaPantH = tabpant_carga_primera(n, m6->serie, d6, 'H', TABPANT_PANTALLAS);
    }
    pon_series(d->tablaPantV, m5->serie, OBRA_NINGUNO);
    pon_series(d->tablaPantH, m6->serie, OBRA_NINGUNO);
    // 4, 5. solid and foundation slabs
    struct {
        tabla_armado_t **tabla;
        const material_t *m;
        char tipo;
        // Set to 1 for the two foundation tables, which files hold from version 34 on; it is also
        // passed to the reading function.
        int lista;
    } losas[4] = {{&d->tablaLosasInf, &o->acero_inf_losas, 'I', 0},
                  {&d->tablaLosasSup, &o->acero_sup_losas, 'S', 0},
                  {&d->tablaLosasCimInf, &o->acero_inf_losas_cimentacion, 'I', 1},
                  {&d->tablaLosasCimSup, &o->acero_sup_losas_cimentacion, 'S', 1}};
    for (auto &l : losas) {
        const serie_diametros_t *dl = diams(o, l.m);
        // The rows are in file order. With version 20, for instance, the first two tables are read
        // and the two foundation ones are loaded for the job's code, leaving the file position
        // untouched.
        if (l.lista == 0 || v >= 34) {
            *l.tabla = tabla_lee_losas(f, dl, l.tipo, l.lista);
            if (*l.tabla != NULL) tabla_ajusta_losas(*l.tabla, dl);
        } else {
            *l.tabla = tablosas_carga_primera_losas(n, l.m->serie, dl, l.tipo, CIERTO);
        }
        pon_series(*l.tabla, l.m->serie, OBRA_NINGUNO);
    }
    // 6 to 10. waffle slabs, drop panels, one-way joists
    const material_t *m13 = &o->acero_inf_forjados, *m14 = &o->acero_sup_forjados;
    const serie_diametros_t *d13 = diams(o, m13), *d14 = diams(o, m14);
    // These five tables are read whatever the version. The inferior ones use the steel of m13 and
    // the superior ones that of m14.
    d->tablaRetiInf = tabla_lee_reti(f, d13, 'I', 0);
    if (d->tablaRetiInf != NULL) tabla_ajusta_reti(d->tablaRetiInf, d13);
    d->tablaRetiSup = tabla_lee_reti(f, d14, 'S', 0);
    if (d->tablaRetiSup != NULL) tabla_ajusta_reti(d->tablaRetiSup, d14);
    d->tablaAbacosInf = tabla_lee_abacos(f, d13, 'I');
    if (d->tablaAbacosInf != NULL) tabla_ajusta_abacos(d->tablaAbacosInf, d13);
    d->tablaAbacosSup = tabla_lee_abacos(f, d14, 'S');
    if (d->tablaAbacosSup != NULL) tabla_ajusta_abacos(d->tablaAbacosSup, d14);
    d->tablaUniSup = tabla_lee_reti(f, d14, 'S', 1);
    // Although it is read with the waffle slab function, this table has an adjustment of its own.
    if (d->tablaUniSup != NULL) tabla_ajusta_unisup(d->tablaUniSup, d14);
    pon_series(d->tablaRetiInf, m13->serie, OBRA_NINGUNO);
    pon_series(d->tablaAbacosInf, m13->serie, OBRA_NINGUNO);
    pon_series(d->tablaRetiSup, m14->serie, OBRA_NINGUNO);
    pon_series(d->tablaAbacosSup, m14->serie, OBRA_NINGUNO);
    pon_series(d->tablaUniSup, m14->serie, OBRA_NINGUNO);
    // 11, 12. punching (never matched)
    const material_t *m9 = &o->acero_punzonamiento, *m12 = &o->acero_punzonamiento_cimentacion;
    // The two punching tables have different limits, 10 and 34. A version 20 file therefore
    // supplies the first, while the second is loaded with CIERTO for the foundation.
    d->tablaPunz = v >= 10 ? tabla_lee_diametros(f, diams(o, m9)) : tablosas_carga_primera_punz(n, m9->serie, diams(o, m9), FALSO);
    d->tablaPunzCim =
        v >= 34 ? tabla_lee_diametros(f, diams(o, m12)) : tablosas_carga_primera_punz(n, m12->serie, diams(o, m12), CIERTO);
    pon_series(d->tablaPunz, m9->serie, OBRA_NINGUNO);
    pon_series(d->tablaPunzCim, m12->serie, OBRA_NINGUNO);
}
