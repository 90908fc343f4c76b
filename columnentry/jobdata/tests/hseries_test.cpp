// Tests of the steels of a job's uses: a steel written with its name and
// series only when the index differs, a beam series' five steels in their
// slots, the twelve slots written into the job, the tables rebuilt only
// where their bar series no longer matches, and the deep copy and release
// of a beam series.
#include "hseries.h"

#include <gtest/gtest.h>

#include "datmater.h"
#include "obra.h"
#include "obramat.h"
#include "prueba_obra.h"
#include "tablas.h"
#include "tabrec.h"
#include "velkstr.h"

#include <cstring>
#include <vector>

namespace {

class Hseries : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    obra_t o;
};

TEST_F(Hseries, CambiaSoloUnIndiceDistinto)
{
    ASSERT_GE(DatMater.numAceros, 2);
    material_t &m = o.acero_barras_pilares;
    const uint16_t antes = m.indice, otro = (uint16_t)(antes == 0 ? 1 : 0);
    char *const nombre = m.nombre;
    EXPECT_EQ(hseries_cambia_material(&m, antes), 0);
    EXPECT_EQ(m.nombre, nombre);   // untouched, not even renamed
    EXPECT_EQ(hseries_cambia_material(&m, otro), 1);
    EXPECT_EQ(m.indice, otro);
    EXPECT_STREQ(m.nombre, DatMater.acero[otro].nombre);
    EXPECT_EQ(m.serie, DatMater.acero[otro].serie);
}

TEST_F(Hseries, LosCincoAcerosDeUnaSerie)
{
    ASSERT_GE(DatMater.numAceros, 3);
    serie_vigas_t *s = obra_serie_vigas(0, FALSO, &o);
    ASSERT_NE(s, nullptr);
    obra_cambia_material(&s->acero_neg_vigas, 1);
    obra_cambia_material(&s->acero_pos_vigas, 2);
    obra_cambia_material(&s->acero_montaje_vigas, 0);
    obra_cambia_material(&s->acero_alma_vigas, 1);
    obra_cambia_material(&s->acero_estr_vigas, 2);
    int32_t slots[HSERIES_NUM_SLOTS];
    for (int32_t &v : slots) v = -7;
    hseries_carga_slots(slots, s);
    const int32_t esperado[HSERIES_NUM_SLOTS] = {-7, -7, 1, 2, 0, 1, 2, -7, -7, -7, -7, -7};
    for (int k = 0; k < HSERIES_NUM_SLOTS; k++) EXPECT_EQ(slots[k], esperado[k]) << k;
}

// Every table slot of the job, the job's own first, then the nine of each
// series of both lists.
std::vector<tabla_armado_t **> tablas_de(obra_t &o)
{
    datosRes_t &d = o.datosRes;
    std::vector<tabla_armado_t **> v = {&d.tablaPil,        &d.tablaPantV,     &d.tablaPantH,       &d.tablaLosasInf,
                                        &d.tablaLosasSup,   &d.tablaPunz,      &d.tablaLosasCimInf, &d.tablaLosasCimSup,
                                        &d.tablaPunzCim,    &d.tablaRetiInf,   &d.tablaRetiSup,     &d.tablaAbacosInf,
                                        &d.tablaAbacosSup,  &d.tablaUniSup};
    for (lista_series_vigas_t *l : {&d.VigasNormales, &d.VigasCimentacion})
        for (uint16_t i = 0; i < l->numSeries; i++)
            for (int k = 0; k < SV_NUM_TABLAS; k++) v.push_back(&l->serie[i].tabla[k]);
    return v;
}

TEST_F(Hseries, SoloSeRehacenLasTablasDeOtraSerie)
{
    std::vector<tabla_armado_t **> v = tablas_de(o);
    std::vector<tabla_armado_t *> antes;
    for (tabla_armado_t **t : v) antes.push_back(*t);
    EXPECT_EQ(hseries_actualiza_tablas(&o), 0u);
    for (size_t i = 0; i < v.size(); i++) EXPECT_EQ(*v[i], antes[i]) << i;

    // two tables that claim another series than their steel's: a slab table
    // of the job and the stirrup table of a foundation beam series
    serie_vigas_t *cs = obra_serie_vigas(0, CIERTO, &o);
    ASSERT_NE(cs, nullptr);
    ASSERT_NE(o.datosRes.tablaLosasSup, nullptr);
    ASSERT_NE(cs->tabla[SV_TABLA_ESTRIBOS], nullptr);
    tabla_pon_series(o.datosRes.tablaLosasSup, (uint16_t)(o.acero_sup_losas.serie + 1), 0);
    tabla_pon_series(cs->tabla[SV_TABLA_ESTRIBOS], (uint16_t)(cs->acero_estr_vigas.serie + 1), 0);
    tabla_armado_t **losas = &o.datosRes.tablaLosasSup, **estr = &cs->tabla[SV_TABLA_ESTRIBOS];
    EXPECT_EQ(hseries_actualiza_tablas(&o), 2u);
    ASSERT_NE(*losas, nullptr);
    ASSERT_NE(*estr, nullptr);
    EXPECT_EQ(tab_serie(*losas), o.acero_sup_losas.serie);
    EXPECT_EQ(tab_serie(*estr), cs->acero_estr_vigas.serie);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] != losas && v[i] != estr) {
            EXPECT_EQ(*v[i], antes[i]) << i;
        }

    // the column table holds two series: a tie series that differs alone is enough
    ASSERT_NE(o.datosRes.tablaPil, nullptr);
    tabla_pon_series(o.datosRes.tablaPil, o.acero_barras_pilares.serie, (uint16_t)(o.acero_estr_pilares.serie + 1));
    EXPECT_EQ(hseries_actualiza_tablas(&o), 1u);
    ASSERT_NE(o.datosRes.tablaPil, nullptr);
    EXPECT_EQ(tab_serie_estr(o.datosRes.tablaPil), o.acero_estr_pilares.serie);
}

TEST_F(Hseries, LosDoceSlotsVanASusCampos)
{
    ASSERT_GE(DatMater.numAceros, 3);
    ASSERT_TRUE(obra_serie_vigas(0, FALSO, &o) != nullptr);
    // series 0 of each kind; every field first set to steel 0
    for (BOOL cim : {FALSO, CIERTO}) {
        const int32_t ceros[HSERIES_NUM_SLOTS] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        hseries_aplica_aceros(&o, 0, ceros, cim);
    }
    EXPECT_EQ(hseries_aplica_aceros(&o, 0, std::vector<int32_t>(HSERIES_NUM_SLOTS, 0).data(), FALSO), 0);

    const int32_t slots[HSERIES_NUM_SLOTS] = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
    EXPECT_EQ(hseries_aplica_aceros(&o, 0, slots, CIERTO), 1);
    serie_vigas_t *c = obra_serie_vigas(0, CIERTO, &o), *n = obra_serie_vigas(0, FALSO, &o);
    const struct {
        const material_t *m;
        uint16_t esperado;
    } casos[] = {
        {&o.acero_barras_pilares, 1}, {&o.acero_estr_pilares, 2},
        {&c->acero_neg_vigas, 1},     {&c->acero_pos_vigas, 2},
        {&c->acero_montaje_vigas, 1}, {&c->acero_alma_vigas, 2},
        {&c->acero_estr_vigas, 1},    {&o.acero_punzonamiento_cimentacion, 2},
        {&o.acero_sup_losas_cimentacion, 1}, {&o.acero_inf_losas_cimentacion, 2},
        {&o.acero_sup_forjados, 1},   {&o.acero_inf_forjados, 2},
        // the normal kind's own fields are not touched
        {&n->acero_neg_vigas, 0},     {&n->acero_estr_vigas, 0},
        {&o.acero_punzonamiento, 0},  {&o.acero_sup_losas, 0},
        {&o.acero_inf_losas, 0},
    };
    for (size_t i = 0; i < sizeof casos / sizeof casos[0]; i++) {
        EXPECT_EQ(casos[i].m->indice, casos[i].esperado) << i;
        EXPECT_STREQ(casos[i].m->nombre, DatMater.acero[casos[i].esperado].nombre) << i;
    }
    // after the writing every table matches its steel again
    EXPECT_EQ(hseries_actualiza_tablas(&o), 0u);

    // a negative slot is left alone; the same values again change nothing
    int32_t otra[HSERIES_NUM_SLOTS];
    for (int32_t &x : otra) x = -1;
    otra[9] = 0;
    EXPECT_EQ(hseries_aplica_aceros(&o, 0, otra, FALSO), 0);   // already 0
    otra[9] = 1;
    EXPECT_EQ(hseries_aplica_aceros(&o, 0, otra, FALSO), 1);
    EXPECT_EQ(o.acero_inf_losas.indice, 1);
    EXPECT_EQ(o.acero_barras_pilares.indice, 1);
    EXPECT_EQ(o.acero_inf_forjados.indice, 2);
}

TEST_F(Hseries, UnaSerieFueraDeLaListaNoSeEscribe)
{
    lista_series_vigas_t &l = o.datosRes.VigasNormales;
    const uint16_t antes = o.acero_barras_pilares.indice;
    int32_t slots[HSERIES_NUM_SLOTS];
    for (int32_t &x : slots) x = antes == 0 ? 1 : 0;
    ignora_informes(1);
    EXPECT_EQ(hseries_aplica_aceros(&o, l.numSeries, slots, FALSO), 0);
    EXPECT_NE(registro().find("indSerie < l->numSeries"), std::string::npos) << registro();
    EXPECT_EQ(o.acero_barras_pilares.indice, antes);
}

TEST_F(Hseries, CopiaYLiberaUnaSerie)
{
    serie_vigas_t *s = obra_serie_vigas(0, FALSO, &o);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->descripcion, nullptr);   // series 0: the default text
    serie_vigas_t c;
    memset(&c, 0x5a, sizeof c);           // former contents are not read
    hseries_copia_serie(&c, s);
    char *defecto = obra_descripcion_serie(&o.datosRes.VigasNormales, 0);
    ASSERT_NE(c.descripcion, nullptr);
    EXPECT_STREQ(c.descripcion, defecto);
    cad_libera(defecto);
    EXPECT_EQ(c.valor, s->valor);
    const material_t *mo[5] = {&s->acero_neg_vigas, &s->acero_pos_vigas, &s->acero_montaje_vigas,
                               &s->acero_alma_vigas, &s->acero_estr_vigas};
    const material_t *mc[5] = {&c.acero_neg_vigas, &c.acero_pos_vigas, &c.acero_montaje_vigas, &c.acero_alma_vigas,
                               &c.acero_estr_vigas};
    for (int k = 0; k < 5; k++) {
        EXPECT_EQ(mc[k]->indice, mo[k]->indice) << k;
        EXPECT_EQ(mc[k]->serie, mo[k]->serie) << k;
        ASSERT_NE(mc[k]->nombre, nullptr);
        EXPECT_NE(mc[k]->nombre, mo[k]->nombre) << k;   // its own copy
        EXPECT_STREQ(mc[k]->nombre, mo[k]->nombre) << k;
    }
    for (int k = 0; k < SV_NUM_TABLAS; k++) {
        if (s->tabla[k] == NULL) {
            EXPECT_EQ(c.tabla[k], nullptr) << k;
            continue;
        }
        ASSERT_NE(c.tabla[k], nullptr) << k;
        EXPECT_NE(c.tabla[k], s->tabla[k]) << k;
        EXPECT_TRUE(tab_iguales(c.tabla[k], s->tabla[k])) << k;
    }
    // a named series keeps its name
    serie_vigas_t d;
    c.descripcion[0] = 'X';
    hseries_copia_serie(&d, &c);
    EXPECT_STREQ(d.descripcion, c.descripcion);
    hseries_libera_serie(&c);
    EXPECT_EQ(c.descripcion, nullptr);
    for (int k = 0; k < SV_NUM_TABLAS; k++) EXPECT_EQ(c.tabla[k], nullptr) << k;
    for (const material_t *m : mc) EXPECT_EQ(m->nombre, nullptr);
    hseries_libera_serie(&c);   // twice: nothing left to free
    hseries_libera_serie(&d);
    // the original is whole (the sanitizer sees any shared block freed twice)
    EXPECT_NE(s->acero_neg_vigas.nombre, nullptr);
}

}  // namespace
