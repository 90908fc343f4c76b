// Tests of the compare-and-assign of the design criteria: which values of the
// job's options reach the reference record of the code and raise the flag,
// per criteria dialog, and the two lists (lattice widths, error severities).
#include "critdisp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "errvig.h"
#include "opccalc.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// The defaults with the five lattice widths the code's file brings.
opcVigas_t *vigas_defecto()
{
    // The code's own list is dropped and a fixed one put in its place, so the tests that index
    // entries or shorten the list do not depend on what the defaults bring.
    opcVigas_t *v = opccalc_opcvigas_defecto(1);
    if (v->viga_celosia != NULL) mem_free(v->viga_celosia);
    v->viga_celosia = (viga_celosia_t *)mem_calloc(5, sizeof(viga_celosia_t));
    // Widths run 0.25, 0.30, 0.35, 0.40 and 0.45, with num_max from 3 to 7; the row that raises
    // one maximum takes entry 1 from 4 to 5.
    for (int i = 0; i < 5; i++) v->viga_celosia[i] = {0.25 + 0.05 * i, 2, (uint16_t)(3 + i)};
    // The count must match the allocation above, since the list carries no end mark and is walked
    // by this number.
    v->num_anchos_vigas_celosia = 5;
    return v;
}

// The job's options and the reference both start as the code's defaults.
class Critdisp : public PruebaRegistro {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the records are made and taken down after they are
        // released, so they live wholly inside it.
        PruebaRegistro::SetUp();
        // Job and reference are separate records with equal contents, so a value written to the
        // reference cannot show up in the job by sharing.
        pil = opccalc_opcpil_defecto(1);
        pilDef = opccalc_opcpil_defecto(1);
        vig = vigas_defecto();
        vigDef = vigas_defecto();
    }
    void TearDown() override
    {
        // These may not be the records made in SetUp: ComparaYAsigna replaces all four for each
        // row, and the last row's set is released here.
        opccalc_libera_opcpil(pil);
        opccalc_libera_opcpil(pilDef);
        opccalc_libera_opcvigas(vig);
        opccalc_libera_opcvigas(vigDef);
        PruebaRegistro::TearDown();
    }
    opcPil_t *pil = nullptr, *pilDef = nullptr;
    opcVigas_t *vig = nullptr, *vigDef = nullptr;
};

// One row of the table. The job is changed by edita and the reference by previa, then compara runs
// with a cleared flag; cambios is the flag expected and referencia judges the reference
// afterwards.
struct Caso {
    const char *nombre;
    std::function<void(opcPil_t *, opcVigas_t *)> edita;   // the job's values as accepted
    std::function<void(opcPil_t *, opcVigas_t *)> previa;   // the reference's own values, when they matter
    // All four records are passed, job before reference for columns and then for beams, so both
    // sorts of compare fit one signature. The job's records are const: a compare may write only to
    // the reference and the flag.
    std::function<void(const opcPil_t *, opcPil_t *, const opcVigas_t *, opcVigas_t *, BOOL *)> compara;
    BOOL cambios;
    std::function<bool(const opcPil_t *, const opcVigas_t *)> referencia;   // what the reference holds after
};

// Fits a column compare to the signature of Caso by ignoring the beam records. The function
// pointer is captured by value, because the lambda outlives this call.
auto pil_(void (*f)(const opcPil_t *, opcPil_t *, BOOL *))
{
    return [f](const opcPil_t *o, opcPil_t *d, const opcVigas_t *, opcVigas_t *, BOOL *c) { f(o, d, c); };
}
// The same adapter for beam compares, ignoring the column records.
auto vig_(void (*f)(const opcVigas_t *, opcVigas_t *, BOOL *))
{
    return [f](const opcPil_t *, opcPil_t *, const opcVigas_t *o, opcVigas_t *d, BOOL *c) { f(o, d, c); };
}
// Leaves a record at its defaults; used as previa in the rows where the reference needs no
// preparation.
auto nada = [](opcPil_t *, opcVigas_t *) {};
// For rows judged by the flag alone. The second compare in the loop still shows whether an edited
// value was carried over.
auto siempre = [](const opcPil_t *, const opcVigas_t *) { return true; };

// Runs each row twice over the same records: the first compare must give the expected flag and
// reference, the second must find nothing left to carry.
TEST_F(Critdisp, ComparaYAsigna)
{
    const Caso casos[] = {
        {"estribos iguales", nada, nada, pil_(critdisp_compara_refuerzo_estribos), 0, siempre},
        {"estribos: separacion del pie", [](opcPil_t *p, opcVigas_t *) { p->separacion_refuerzo_pie += 0.05; },
         nada, pil_(critdisp_compara_refuerzo_estribos), 1,
         [](const opcPil_t *d, const opcVigas_t *) { return d->separacion_refuerzo_pie > 0.04; }},
        {"estribos: editado y devuelto",
         [](opcPil_t *p, opcVigas_t *) { double v = p->longitud_refuerzo_cabeza; p->longitud_refuerzo_cabeza = 9; p->longitud_refuerzo_cabeza = v; },
         nada, pil_(critdisp_compara_refuerzo_estribos), 0, siempre},
        {"union de tramos", [](opcPil_t *p, opcVigas_t *) { p->longitud_unir_con_conexion = 7.5; },
         nada, pil_(critdisp_compara_union_tramos), 1,
         [](const opcPil_t *d, const opcVigas_t *) { return d->longitud_unir_con_conexion == 7.5; }},
        {"anclajes", [](opcPil_t *p, opcVigas_t *) { p->reducir_anclaje_resto_plantas = !p->reducir_anclaje_resto_plantas; },
         nada, pil_(critdisp_compara_anclajes), 1, siempre},
        {"continuidad", [](opcPil_t *p, opcVigas_t *) { p->continuidad_diametro_caras = 3; },
         nada, pil_(critdisp_compara_continuidad), 1,
         [](const opcPil_t *d, const opcVigas_t *) { return d->continuidad_diametro_caras == 3; }},
        {"perfiles", [](opcPil_t *p, opcVigas_t *) { p->perfil_necesario_como_calculo = !p->perfil_necesario_como_calculo; },
         nada, pil_(critdisp_compara_perfiles), 1, siempre},
        {"rayado", [](opcPil_t *p, opcVigas_t *) { p->rayado_muere = 2; p->rayado_nace = 2; p->rayado_continua = 2; },
         nada, pil_(critdisp_compara_rayado), 1,
         [](const opcPil_t *d, const opcVigas_t *) { return d->rayado_muere == 2 && d->rayado_nace == 2; }},
        // another dialog's value never reaches the reference
        {"la continuidad no compara el rayado", [](opcPil_t *p, opcVigas_t *) { p->rayado_muere = 2; },
         nada, pil_(critdisp_compara_continuidad), 0,
         [](const opcPil_t *d, const opcVigas_t *) { return d->rayado_muere != 2; }},
        {"recubrimientos de cimentacion",
         [](opcPil_t *, opcVigas_t *v) { v->recubrimiento_cimentacion[2] = 2.9; },
         nada, [](const opcPil_t *, opcPil_t *, const opcVigas_t *o, opcVigas_t *d, BOOL *c) {
             // This compare takes the bare cover arrays instead of the records, so it needs its
             // own lambda. The 2.9 set in entry 2 of the job must arrive in entry 2 of the
             // reference.
             critdisp_compara_recubrimientos(o->recubrimiento_cimentacion, d->recubrimiento_cimentacion, c); },
         1, [](const opcPil_t *, const opcVigas_t *d) { return d->recubrimiento_cimentacion[2] == 2.9; }},
        {"longitudes de refuerzo", [](opcPil_t *, opcVigas_t *v) { v->long_min_refuerzo_estribos = 1.1; },
         nada, vig_(critdisp_compara_longitudes_refuerzo), 1, siempre},
        {"celosias: ancho de bovedilla", [](opcPil_t *, opcVigas_t *v) { v->ancho_bovedilla_rebajada = 0.25; },
         nada, vig_(critdisp_compara_opciones_celosias), 1,
         [](const opcPil_t *, const opcVigas_t *d) { return d->ancho_bovedilla_rebajada == 0.25; }},
        {"celosias: un numero maximo", [](opcPil_t *, opcVigas_t *v) { v->viga_celosia[1].num_max++; },
         nada, vig_(critdisp_compara_celosias), 1, siempre},
        // montage bars chosen: the holder values are not compared
        {"montaje: solape con barras de montaje",
         [](opcPil_t *, opcVigas_t *v) { v->armadura_montaje = 1; v->solape_portaestribos += 1; },
         [](opcPil_t *, opcVigas_t *d) { d->armadura_montaje = 1; },
             vig_(critdisp_compara_montaje),
         0, siempre},
        {"montaje: extremo con portaestribos",
         [](opcPil_t *, opcVigas_t *v) { v->armadura_montaje = 0; v->crit_montaje_extremo = 2; v->crit_montaje_interior = 2; },
         [](opcPil_t *, opcVigas_t *d) { d->armadura_montaje = 0; d->crit_montaje_extremo = 0; d->crit_montaje_interior = 0; },
             vig_(critdisp_compara_montaje),
         0, [](const opcPil_t *, const opcVigas_t *d) { return d->crit_montaje_extremo == 0; }},
        {"montaje: longitud minima con portaestribos",
         [](opcPil_t *, opcVigas_t *v) { v->armadura_montaje = 0; v->long_min_portaestribos = 0.77; },
         [](opcPil_t *, opcVigas_t *d) { d->armadura_montaje = 0; },
             vig_(critdisp_compara_montaje),
         1, [](const opcPil_t *, const opcVigas_t *d) { return d->long_min_portaestribos == 0.77; }},
        {"montaje: cambio de tipo",
         [](opcPil_t *, opcVigas_t *v) { v->armadura_montaje = 1; },
         [](opcPil_t *, opcVigas_t *d) { d->armadura_montaje = 0; },
             vig_(critdisp_compara_montaje),
         1, [](const opcPil_t *, const opcVigas_t *d) { return d->armadura_montaje == 1; }},
        {"patillas de negativos", [](opcPil_t *, opcVigas_t *v) { v->pata_maxima_negativos_metros = 0.4; },
         nada, [](const opcPil_t *, opcPil_t *, const opcVigas_t *o, opcVigas_t *d, BOOL *c) {
             // With FALSO the hooks of the negative bars are compared, so the job's 0.4 reaches
             // the reference and raises the flag.
             critdisp_compara_patillas(o, d, FALSO, c); },
         1, [](const opcPil_t *, const opcVigas_t *d) { return d->pata_maxima_negativos_metros == 0.4; }},
        {"patillas de positivos no miran las de negativos",
         [](opcPil_t *, opcVigas_t *v) { v->pata_maxima_negativos_metros = 0.4; },
         nada, [](const opcPil_t *, opcPil_t *, const opcVigas_t *o, opcVigas_t *d, BOOL *c) {
             // The same 0.4 with CIERTO, which selects the positive bars: the difference is there
             // but must leave the flag at 0.
             critdisp_compara_patillas(o, d, CIERTO, c); },
         0, siempre},
        {"numeracion de porticos", [](opcPil_t *, opcVigas_t *v) { v->dibujar_verticales_abajo_arriba ^= 1; },
         nada, vig_(critdisp_compara_numeracion_porticos), 1, siempre},
        // criterion 1 to 3: the prefix kept by the reference when 3 is chosen
        {"numeracion de vigas, criterio 3",
         [](opcPil_t *, opcVigas_t *v) {
             // Both texts are edited, but criterion 3 uses only texto_numeracion_3: "V-7" goes
             // over and "NUEVO" stays behind.
             v->crit_numeracion_vigas = 3;
             // The record owns its strings, so the old one is freed and a duplicate stored; a
             // literal could not be released with the record.
             cad_libera(v->texto_numeracion_vigas); v->texto_numeracion_vigas = cad_duplica("NUEVO");
             cad_libera(v->texto_numeracion_3); v->texto_numeracion_3 = cad_duplica("V-7"); },
         nada, vig_(critdisp_compara_numeracion_vigas), 1,
         [](const opcPil_t *, const opcVigas_t *d) {
             return d->crit_numeracion_vigas == 3 && cad_cadenas_iguales(d->texto_numeracion_3, "V-7") &&
                    !cad_cadenas_iguales(d->texto_numeracion_vigas, "NUEVO"); }},
        {"numeracion de vigas, criterio 1",
         [](opcPil_t *, opcVigas_t *v) {
             // The mirror of the row before: criterion 1 uses texto_numeracion_vigas, so "P" goes
             // over and "Z9" must not.
             v->crit_numeracion_vigas = 1;
             cad_libera(v->texto_numeracion_vigas); v->texto_numeracion_vigas = cad_duplica("P");
             cad_libera(v->texto_numeracion_3); v->texto_numeracion_3 = cad_duplica("Z9"); },
         nada, vig_(critdisp_compara_numeracion_vigas), 1,
         [](const opcPil_t *, const opcVigas_t *d) {
             return cad_cadenas_iguales(d->texto_numeracion_vigas, "P") && !cad_cadenas_iguales(d->texto_numeracion_3, "Z9"); }},
        {"numeracion de vigas, sin numerar",
         [](opcPil_t *, opcVigas_t *v) {
             // Criterion 0 uses no text, so the differing "Q" does not count. The reference is set
             // to 0 as well, otherwise the criterion itself could raise the flag.
             v->crit_numeracion_vigas = 0;
             cad_libera(v->texto_numeracion_vigas); v->texto_numeracion_vigas = cad_duplica("Q"); },
         [](opcPil_t *, opcVigas_t *d) { d->crit_numeracion_vigas = 0; },
             vig_(critdisp_compara_numeracion_vigas),
         0, siempre},
        {"orden de losas", [](opcPil_t *, opcVigas_t *v) { v->losas_izq_der ^= 1; },
         nada, vig_(critdisp_compara_orden_losas), 1, siempre},
        {"numeracion de losas sin grupo: el separador no cuenta",
         [](opcPil_t *, opcVigas_t *v) {
             // Both sides get the same criterion and known separators, "/" in the job and "-" in
             // the reference, so the separator is the one difference. Without the group it is
             // ignored and the reference keeps "-".
             v->crit_numeracion_losas = CRITNUML_NO_INCLUIR_GRUPO;
             cad_libera(v->separador_numeracion_losas); v->separador_numeracion_losas = cad_duplica("/"); },
         [](opcPil_t *, opcVigas_t *d) { d->crit_numeracion_losas = CRITNUML_NO_INCLUIR_GRUPO;
             cad_libera(d->separador_numeracion_losas); d->separador_numeracion_losas = cad_duplica("-"); },
             vig_(critdisp_compara_numeracion_losas),
         0, [](const opcPil_t *, const opcVigas_t *d) { return cad_cadenas_iguales(d->separador_numeracion_losas, "-"); }},
        {"numeracion de losas con grupo: el separador cuenta",
         [](opcPil_t *, opcVigas_t *v) {
             // The same two separators with the group included: now the difference counts, and the
             // reference ends with "/".
             v->crit_numeracion_losas = CRITNUML_INCLUIR_GRUPO;
             cad_libera(v->separador_numeracion_losas); v->separador_numeracion_losas = cad_duplica("/"); },
         [](opcPil_t *, opcVigas_t *d) { d->crit_numeracion_losas = CRITNUML_INCLUIR_GRUPO;
             cad_libera(d->separador_numeracion_losas); d->separador_numeracion_losas = cad_duplica("-"); },
             vig_(critdisp_compara_numeracion_losas),
         1, [](const opcPil_t *, const opcVigas_t *d) { return cad_cadenas_iguales(d->separador_numeracion_losas, "/"); }},
        {"numeracion de losas: prefijo", [](opcPil_t *, opcVigas_t *v) {
             // Only the prefix is edited, so the flag must come from it and not from the criterion
             // or the separator.
             cad_libera(v->prefijo_numeracion_losas); v->prefijo_numeracion_losas = cad_duplica("LX"); },
         nada, vig_(critdisp_compara_numeracion_losas), 1,
         [](const opcPil_t *, const opcVigas_t *d) { return cad_cadenas_iguales(d->prefijo_numeracion_losas, "LX"); }},
    };
    for (const Caso &c : casos) {
        // Fresh records for each row, because a compare writes into the reference and the edits
        // stay in the job; otherwise a row would inherit the differences of the one before.
        opccalc_libera_opcpil(pil);
        opccalc_libera_opcpil(pilDef);
        opccalc_libera_opcvigas(vig);
        opccalc_libera_opcvigas(vigDef);
        pil = opccalc_opcpil_defecto(1);
        pilDef = opccalc_opcpil_defecto(1);
        vig = vigas_defecto();
        vigDef = vigas_defecto();
        c.edita(pil, vig);
        c.previa(pilDef, vigDef);
        // Cleared by hand before each compare, since a compare raises the flag but does not lower
        // it.
        BOOL cambios = 0;
        c.compara(pil, pilDef, vig, vigDef, &cambios);
        EXPECT_EQ(cambios, c.cambios) << c.nombre;
        EXPECT_TRUE(c.referencia(pilDef, vigDef)) << c.nombre;
        // a second compare finds them equal: everything edited went over
        cambios = 0;
        // Where a row leaves an unused value different, such as the holder overlap under montage
        // bars, a 0 here also shows that the value is still ignored.
        c.compara(pil, pilDef, vig, vigDef, &cambios);
        EXPECT_EQ(cambios, 0) << c.nombre;
    }
}

// A job value that already differs is carried without any edit; a raised
// flag is never lowered by later equal groups.
TEST_F(Critdisp, DiferenciaPreviaYBanderaQueSeMantiene)
{
    pilDef->coef_rigidez_axil = pil->coef_rigidez_axil;
    // The reference is moved one away while the job stays untouched: what counts is the difference
    // between the records, not whether a dialog edited anything.
    pilDef->longitud_maxima_unir = pil->longitud_maxima_unir + 1;
    BOOL cambios = 0;
    critdisp_compara_union_tramos(pil, pilDef, &cambios);
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(pilDef->longitud_maxima_unir, pil->longitud_maxima_unir);
    // The anchorage values are still equal defaults on both sides, so this call finds nothing and
    // must leave the 1 from the previous group. That lets several compares share one flag.
    critdisp_compara_anclajes(pil, pilDef, &cambios);
    EXPECT_EQ(cambios, 1);
}

// A width list of another length replaces the reference's whole, even when
// the common entries are equal.
TEST_F(Critdisp, CelosiasDeOtraLongitud)
{
    ASSERT_GE(vig->num_anchos_vigas_celosia, 2);
    // Taken by value, so the later check does not depend on the job's list staying as it was.
    const viga_celosia_t primera = vig->viga_celosia[0];
    // the job's list one shorter (its first entries the reference's own)
    vig->num_anchos_vigas_celosia--;
    BOOL cambios = 0;
    critdisp_compara_celosias(vig, vigDef, &cambios);
    EXPECT_EQ(cambios, 1);
    // Four entries on each side. It is an assertion because the next check reads entry 0.
    ASSERT_EQ(vigDef->num_anchos_vigas_celosia, vig->num_anchos_vigas_celosia);
    EXPECT_EQ(vigDef->viga_celosia[0].ancho, primera.ancho);
    // Each record frees its own list, so a shared pointer would be released twice in TearDown.
    EXPECT_NE(vigDef->viga_celosia, vig->viga_celosia);   // a copy of its own
    // Back to five, the number really allocated, before the list is replaced.
    vig->num_anchos_vigas_celosia++;
    // 200 widths, then none at all
    viga_celosia_t *larga = (viga_celosia_t *)mem_calloc(200, sizeof(viga_celosia_t));
    // The last entry, 199, has num_max 200, which is what the check after the compare looks for.
    for (int i = 0; i < 200; i++) larga[i] = {0.1 + 0.01 * i, (uint16_t)i, (uint16_t)(i + 1)};
    mem_free(vig->viga_celosia);
    vig->viga_celosia = larga;
    vig->num_anchos_vigas_celosia = 200;
    // The reference goes from 4 entries to 200, so its list has to be allocated anew rather than
    // overwritten. The flag is still 1 from before and is not looked at here.
    critdisp_compara_celosias(vig, vigDef, &cambios);
    ASSERT_EQ(vigDef->num_anchos_vigas_celosia, 200);
    EXPECT_EQ(vigDef->viga_celosia[199].num_max, 200);
    opcVigas_t *vacia = vigas_defecto();
    mem_free(vacia->viga_celosia);
    // Pointer and count are cleared together; a count left at 5 would send the compare through a
    // null list.
    vacia->viga_celosia = NULL;
    vacia->num_anchos_vigas_celosia = 0;
    cambios = 0;
    critdisp_compara_celosias(vacia, vigDef, &cambios);
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(vigDef->num_anchos_vigas_celosia, 0);
    // An empty job list leaves the reference with a null pointer as well as a zero count.
    EXPECT_EQ(vigDef->viga_celosia, nullptr);
    // This record is not a member of the fixture, so TearDown would not release it.
    opccalc_libera_opcvigas(vacia);
}

// Severities compare by kind: a reference with fewer kinds, or in another
// order, gets the job's severities without reading past its list.
TEST_F(Critdisp, ErroresPorTipo)
{
    errvigas_t corta = {0, NULL};
    errvig_asigna(12, ERRVIGA_NO, &corta);   // an older file: two kinds, reversed
    errvig_asigna(3, ERRVIGA_LEVE, &corta);
    // Borrowed from the fixture's record, which keeps ownership; it must not be freed here.
    errvigas_t *job = vig->errores;
    // Makes sure the job's list is well beyond the two kinds of the short one, and that position
    // 4, used below, exists.
    ASSERT_GT(errvig_numero_errores(job), 10);
    BOOL cambios = 0;
    critdisp_compara_errores(job, &corta, &cambios);
    EXPECT_EQ(cambios, 1);
    for (uint16_t i = 0; i < errvig_numero_errores(job); i++) {
        // Positions mean different things in the two lists, as the short one begins with kind 12.
        // The kind is therefore read from the job by position and looked up in the reference by
        // kind.
        const int k = errvig_indError_pos(i, job);
        EXPECT_EQ(errvig_tipo_error(k, &corta), errvig_tipoError_pos(i, job)) << k;
    }
    cambios = 0;
    critdisp_compara_errores(job, &corta, &cambios);
    EXPECT_EQ(cambios, 0);
    // equal lists: nothing; one severity edited: that kind only
    cambios = 0;
    critdisp_compara_errores(job, vigDef->errores, &cambios);
    EXPECT_EQ(cambios, 0);
    const int k = errvig_indError_pos(4, job);
    // Only the job changes. The flag expected below also relies on this kind not being
    // ERRVIGA_LEVE by default.
    errvig_asigna(k, ERRVIGA_LEVE, job);
    critdisp_compara_errores(job, vigDef->errores, &cambios);
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(errvig_tipo_error(k, vigDef->errores), ERRVIGA_LEVE);
    // The kind was already in the reference, so its severity is replaced and no second entry is
    // added.
    EXPECT_EQ(errvig_numero_errores(vigDef->errores), errvig_numero_errores(job));
    // The structure itself is local; only the list that errvig_asigna allocated for it has to be
    // freed.
    mem_free(corta.error);
}

}   // namespace
