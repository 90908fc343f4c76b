// hseries.cpp - the reinforcing steels of a job's uses (hseries.h).
#include "hseries.h"

#include "obramat.h"
#include "tablas.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Changes the reinforcing steels of a job and keeps its reinforcement tables in step with them.
// hseries_aplica_aceros writes the slots into the job's material records and then calls
// hseries_actualiza_tablas, which compares the bar series of each table with that of its steel and
// rebuilds those that differ. The same file copies and frees whole beam series, where each table
// must go through the functions of its own kind. The table's place in the series decides that
// kind, so loading, copying and freeing have to agree on it.
#define MODULO_FUENTE "hseries.cpp (ENTPIL2)"

// Returns 0 both for an unchanged index and for a refused one, so a caller cannot tell the two
// apart; 1 means that the record now holds the requested index.
int16_t hseries_cambia_material(material_t *material, uint16_t indice)
{
    ASERTO_PUNTERO(material);
    if (material == NULL || material->indice == indice) return 0;
    obra_cambia_material(material, indice);
    return material->indice == indice ? 1 : 0;   // an index past the catalogue is refused there
}

// The order here is the order of slots 2 to 6, and hseries_copia_serie pairs its own destination
// list with it by position. A change of order must be made in all these places together.
static void aceros_de(const serie_vigas_t *s, const material_t *m[5])
{
    m[0] = &s->acero_neg_vigas;
    m[1] = &s->acero_pos_vigas;
    m[2] = &s->acero_montaje_vigas;
    m[3] = &s->acero_alma_vigas;
    m[4] = &s->acero_estr_vigas;
}

// Writes only the five slots of the series; the other seven keep what the caller put in them.
void hseries_carga_slots(int32_t slots[HSERIES_NUM_SLOTS], const serie_vigas_t *serie)
{
    ASERTO_PUNTERO(serie);
    if (slots == NULL || serie == NULL) return;
    const material_t *m[5];
    aceros_de(serie, m);
    for (int k = 0; k < 5; k++) slots[HSERIES_PRIMER_SLOT_SERIE + k] = m[k]->indice;
}

// ---------------------------------------------------------------- the slots

static int16_t aplica(material_t *m, int32_t valor)
{
    // Checked before narrowing to 16 bits, since a value such as 65539 would otherwise turn into
    // index 3. A slot of -1 thus means leave this steel alone.
    if (valor < 0 || valor > UINT16_MAX) return 0;
    return hseries_cambia_material(m, (uint16_t)valor);
}

int16_t hseries_aplica_aceros(obra_t *obra, uint16_t indSerie, const int32_t slots[HSERIES_NUM_SLOTS], BOOL cim)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(slots);
    if (obra == NULL || slots == NULL) return 0;
    // The kind chooses the beam list and also the punching and slab steels below. The column and
    // floor steels are the same records for both kinds, so changing them from either one affects
    // the whole job.
    lista_series_vigas_t *l = cim ? &obra->datosRes.VigasCimentacion : &obra->datosRes.VigasNormales;
    ASERTO(indSerie < l->numSeries);
    if (indSerie >= l->numSeries || l->serie == NULL) return 0;
    serie_vigas_t *s = &l->serie[indSerie];
    // Position k receives slots[k], so this list must follow the slot order; a swapped pair would
    // write valid indexes into the wrong steels without any error.
    material_t *destino[HSERIES_NUM_SLOTS] = {
        &obra->acero_barras_pilares, &obra->acero_estr_pilares,
        &s->acero_neg_vigas, &s->acero_pos_vigas, &s->acero_montaje_vigas, &s->acero_alma_vigas, &s->acero_estr_vigas,
        cim ? &obra->acero_punzonamiento_cimentacion : &obra->acero_punzonamiento,
        cim ? &obra->acero_sup_losas_cimentacion : &obra->acero_sup_losas,
        cim ? &obra->acero_inf_losas_cimentacion : &obra->acero_inf_losas,
        &obra->acero_sup_forjados, &obra->acero_inf_forjados};
    int16_t cambio = 0;
    // A slot that is refused or unchanged does not stop the others; cambio records whether at
    // least one index really changed.
    for (int k = 0; k < HSERIES_NUM_SLOTS; k++)
        if (aplica(destino[k], slots[k])) cambio = 1;
    // Runs even when no index changed, so a table that already disagreed with its steel is rebuilt
    // too, while the result still speaks only of the indexes.
    hseries_actualiza_tablas(obra);
    return cambio;
}

// ---------------------------------------------------------------- tables

namespace {
// One table slot of the job with the steels it was built for; rebuilt only
// when they differ.
struct Recarga {
    // The update in course: the job, from which the diameters of a steel are looked up, and the
    // count of tables rebuilt so far.
    obra_t *obra;
    uint32_t rehechas;

    const serie_diametros_t *d(const material_t *m) const { return obra_diametros_material(obra, m); }

    // estr: the tie steel of a table of two series (columns, montage), else NULL.
    bool difiere(const tabla_armado_t *t, const material_t *m, const material_t *estr) const
    {
        // A slot without a table counts as matching, so it is never filled here.
        if (t == NULL) return false;
        if (tab_serie(t) != m->serie) return true;
        // The tie series is compared only when a tie steel is given; for tables of a single series
        // the caller passes NULL.
        return estr != NULL && tab_serie_estr(t) != estr->serie;
    }

    // libera and carga must belong to the same kind of table as the slot. Both are called, if at
    // all, before rehace returns, which is why the callers' lambdas can capture locals and loop
    // variables by reference.
    template <class Libera, class Carga>
    void rehace(tabla_armado_t **t, const material_t *m, const material_t *estr, Libera libera, Carga carga)
    {
        if (!difiere(*t, m, estr)) return;
        // The old table is released before the new one is loaded, so edits made in it are lost. If
        // carga gives NULL the slot stays empty, and later updates pass over it.
        libera(*t);
        *t = carga();
        rehechas++;
    }
};
}  // namespace

// Rebuilds the tables of one beam series. One steel may serve several: a new stirrup series
// affects both montage tables and the stirrup table, and a new top steel series affects the four
// top tables.
static void actualiza_serie(Recarga &r, serie_vigas_t *s, BOOL cim)
{
    const int32_t n = r.obra->normaHorm;
    const material_t *mon = &s->acero_montaje_vigas, *est = &s->acero_estr_vigas;
    const material_t *pos = &s->acero_pos_vigas, *neg = &s->acero_neg_vigas, *alma = &s->acero_alma_vigas;
    tabla_armado_t **t = s->tabla;
    // The two passes differ only in the slot and in the flag given to the loader; both tables
    // depend on the montage steel and on the stirrup steel.
    for (int porta = 0; porta < 2; porta++)
        r.rehace(&t[porta ? SV_TABLA_PORTAESTRIBOS : SV_TABLA_MONTAJE], mon, est, tablamon_libera, [&] {
            return tablamon_carga_primera(n, mon->serie, r.d(mon), est->serie, r.d(est), porta ? CIERTO : FALSO, cim,
                                          FALSO);
        });
    r.rehace(&t[SV_TABLA_INF], pos, NULL, tablosas_libera_vigas,
             [&] { return tablosas_carga_primera_vigas_inf(n, pos->serie, r.d(pos), cim); });
    // The four top tables cover each combination of with or without montage bars and straight or
    // hooked ends, all from the same top steel.
    const struct {
        int slot;
        BOOL montaje, recta;
    } sup[4] = {{SV_TABLA_SUP_MONT_RECTA, CIERTO, CIERTO},
                {SV_TABLA_SUP_SIN_MONT_RECTA, FALSO, CIERTO},
                {SV_TABLA_SUP_MONT_PATILLA, CIERTO, FALSO},
                {SV_TABLA_SUP_SIN_MONT_PATILLA, FALSO, FALSO}};
    for (const auto &k : sup)
        r.rehace(&t[k.slot], neg, NULL, tablosas_libera_vigas,
                 [&] { return tablosas_carga_primera_vigas_sup(n, neg->serie, r.d(neg), k.montaje, k.recta, cim); });
    r.rehace(&t[SV_TABLA_ESTRIBOS], est, NULL, tablosas_libera_estribos,
             [&] { return tablosas_carga_primera_estribos(n, est->serie, r.d(est), cim); });
    r.rehace(&t[SV_TABLA_PIEL], alma, NULL, tablosas_libera_diam,
             [&] { return tablosas_carga_primera_piel(n, alma->serie, r.d(alma), cim); });
}

uint32_t hseries_actualiza_tablas(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return 0;
    Recarga r = {obra, 0};
    datosRes_t *d = &obra->datosRes;
    const int32_t n = obra->normaHorm;
    // The column table depends on both steels, while the wall tables take one each: vertical from
    // the bars, horizontal from the ties. A new tie series therefore rebuilds tablaPil and
    // tablaPantH but not tablaPantV.
    const material_t *bp = &obra->acero_barras_pilares, *ep = &obra->acero_estr_pilares;
    r.rehace(&d->tablaPil, bp, ep, tabpil_libera,
             [&] { return tabpil_crea(n, bp->serie, r.d(bp), ep->serie, r.d(ep)); });
    r.rehace(&d->tablaPantV, bp, NULL, tabpant_libera,
             [&] { return tabpant_carga_primera(n, bp->serie, r.d(bp), 'V', TABPANT_PANTALLAS); });
    r.rehace(&d->tablaPantH, ep, NULL, tabpant_libera,
             [&] { return tabpant_carga_primera(n, ep->serie, r.d(ep), 'H', TABPANT_PANTALLAS); });
    const struct {
        tabla_armado_t **t;
        const material_t *m;
        char IoS;
        BOOL cim;
    } losas[4] = {{&d->tablaLosasInf, &obra->acero_inf_losas, 'I', FALSO},
                  {&d->tablaLosasSup, &obra->acero_sup_losas, 'S', FALSO},
                  {&d->tablaLosasCimInf, &obra->acero_inf_losas_cimentacion, 'I', CIERTO},
                  {&d->tablaLosasCimSup, &obra->acero_sup_losas_cimentacion, 'S', CIERTO}};
    for (const auto &k : losas)
        r.rehace(k.t, k.m, NULL, tablosas_libera_losas,
                 [&] { return tablosas_carga_primera_losas(n, k.m->serie, r.d(k.m), k.IoS, k.cim); });
    // The floor steels are shared as well: the bottom one serves two tables and the top one three,
    // so a new series for the top steel alone rebuilds up to three tables here.
    const material_t *fi = &obra->acero_inf_forjados, *fs = &obra->acero_sup_forjados;
    r.rehace(&d->tablaRetiInf, fi, NULL, tablosas_libera_reti,
             [&] { return tablosas_carga_primera_reti(n, fi->serie, r.d(fi), 'I'); });
    r.rehace(&d->tablaRetiSup, fs, NULL, tablosas_libera_reti,
             [&] { return tablosas_carga_primera_reti(n, fs->serie, r.d(fs), 'S'); });
    r.rehace(&d->tablaAbacosInf, fi, NULL, tablosas_libera_abacos,
             [&] { return tablosas_carga_primera_abacos(n, fi->serie, r.d(fi), 'I'); });
    r.rehace(&d->tablaAbacosSup, fs, NULL, tablosas_libera_abacos,
             [&] { return tablosas_carga_primera_abacos(n, fs->serie, r.d(fs), 'S'); });
    r.rehace(&d->tablaUniSup, fs, NULL, tablosas_libera_uni,
             [&] { return tablosas_carga_primera_uni(n, fs->serie, r.d(fs), 'S'); });
    const material_t *pz = &obra->acero_punzonamiento, *pzc = &obra->acero_punzonamiento_cimentacion;
    r.rehace(&d->tablaPunz, pz, NULL, tablosas_libera_diam,
             [&] { return tablosas_carga_primera_punz(n, pz->serie, r.d(pz), FALSO); });
    r.rehace(&d->tablaPunzCim, pzc, NULL, tablosas_libera_diam,
             [&] { return tablosas_carga_primera_punz(n, pzc->serie, r.d(pzc), CIERTO); });
    // Goes through every series of both lists, not just the one edited, because a table is judged
    // by its own steel and not by what the caller changed.
    for (int cim = 0; cim < 2; cim++) {
        lista_series_vigas_t *l = cim ? &d->VigasCimentacion : &d->VigasNormales;
        for (uint16_t i = 0; l->serie != NULL && i < l->numSeries; i++)
            actualiza_serie(r, &l->serie[i], cim ? CIERTO : FALSO);
    }
    return r.rehechas;
}

// ---------------------------------------------------------------- a series

// The kind's own copy and release of the table in place k of a series.
static void copia_tabla(int k, tabla_armado_t *d, const tabla_armado_t *o)
{
    // The final branch takes the bottom table and the four top tables, which share one kind. A new
    // table place of another kind needs its own branch here and in libera_tabla.
    if (k == SV_TABLA_MONTAJE || k == SV_TABLA_PORTAESTRIBOS)
        tablamon_copia(d, o);
    else if (k == SV_TABLA_ESTRIBOS)
        tablosas_copia_estribos(d, o);
    else if (k == SV_TABLA_PIEL)
        tablosas_copia_diam(d, o);
    else
        tablosas_copia_vigas(d, o);
}

// Must group the places as copia_tabla does, and use the same release functions that
// actualiza_serie gives to rehace.
static void libera_tabla(int k, tabla_armado_t *t)
{
    if (k == SV_TABLA_MONTAJE || k == SV_TABLA_PORTAESTRIBOS)
        tablamon_libera(t);
    else if (k == SV_TABLA_ESTRIBOS)
        tablosas_libera_estribos(t);
    else if (k == SV_TABLA_PIEL)
        tablosas_libera_diam(t);
    else
        tablosas_libera_vigas(t);
}

// Does not look at what destino held, so the record may be uninitialised; one already in use has
// to go through hseries_libera_serie first or its memory is lost.
void hseries_copia_serie(serie_vigas_t *destino, const serie_vigas_t *origen)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(origen);
    if (destino == NULL || origen == NULL || destino == origen) return;
    // a list of the one series gives its description or the default text
    lista_series_vigas_t una = {1, const_cast<serie_vigas_t *>(origen)};
    destino->descripcion = obra_descripcion_serie(&una, 0);
    destino->valor = origen->valor;
    const material_t *mo[5];
    aceros_de(origen, mo);
    material_t *md[5] = {&destino->acero_neg_vigas, &destino->acero_pos_vigas, &destino->acero_montaje_vigas,
                         &destino->acero_alma_vigas, &destino->acero_estr_vigas};
    for (int k = 0; k < 5; k++) {
        // Cleared first so that no leftover pointer in an uninitialised record is taken for a name
        // the series owns.
        md[k]->nombre = NULL;
        obra_copia_material(md[k], mo[k]);
    }
    for (int k = 0; k < SV_NUM_TABLAS; k++) {
        // Set before the test so that a table missing in origen is NULL in the copy, which
        // hseries_libera_serie and the table update both rely on.
        destino->tabla[k] = NULL;
        if (origen->tabla[k] == NULL) continue;
        // Each copy gets its own zeroed record, so editing or freeing one series leaves the
        // other's tables alone.
        destino->tabla[k] = (tabla_armado_t *)mem_calloc(1, sizeof(tabla_armado_t));
        copia_tabla(k, destino->tabla[k], origen->tabla[k]);
    }
}

void hseries_libera_serie(serie_vigas_t *serie)
{
    ASERTO_PUNTERO(serie);
    if (serie == NULL) return;
    if (serie->descripcion != NULL) cad_libera(serie->descripcion);
    serie->descripcion = NULL;
    material_t *m[5] = {&serie->acero_neg_vigas, &serie->acero_pos_vigas, &serie->acero_montaje_vigas,
                        &serie->acero_alma_vigas, &serie->acero_estr_vigas};
    // A steel without a name is passed over, so a series with only some of its steels filled in
    // can be released too.
    for (material_t *x : m)
        if (x->nombre != NULL) obra_libera_material(x, MAT_ACERO);
    for (int k = 0; k < SV_NUM_TABLAS; k++) {
        if (serie->tabla[k] != NULL) libera_tabla(k, serie->tabla[k]);
        // The pointers are cleared so that a second call finds no table to release again.
        serie->tabla[k] = NULL;
    }
}
