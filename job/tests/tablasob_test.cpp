// Tests of the comparison of the job's reinforcement tables against the
// installed ones: a new job's tables equal the installed ones; a table that
// differs is untied from its installed table in a test run (no question),
// and only the comparisons of its own list see it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "obra_fixture.h"
#include "obramat.h"
#include "tablasob.h"

namespace {

class TablasObra : public PruebaObra {
protected:
    TablasObra() : PruebaObra("tablasob (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        unidad.pon("VELKTEST", "1");   // the difference box answers: keep the job's table
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // Every table of the job and of its beam series.
    std::vector<tabla_armado_t *> tablas()
    {
        datosRes_t *d = &o.datosRes;
        std::vector<tabla_armado_t *> v = {d->tablaPil, d->tablaPantV, d->tablaPantH, d->tablaLosasInf,
                                           d->tablaLosasSup, d->tablaLosasCimInf, d->tablaLosasCimSup,
                                           d->tablaRetiInf, d->tablaRetiSup, d->tablaUniSup, d->tablaAbacosInf,
                                           d->tablaAbacosSup, d->tablaPunz, d->tablaPunzCim};
        for (lista_series_vigas_t *l : {&d->VigasNormales, &d->VigasCimentacion})
            for (uint16_t s = 0; s < l->numSeries; s++)
                for (tabla_armado_t *t : l->serie[s].tabla) v.push_back(t);
        return v;
    }
    static void cambia(tabla_armado_t *t) { t->nombre[0] = t->nombre[0] == 'X' ? 'Y' : 'X'; }
    obra_t o;
};

TEST_F(TablasObra, LasTablasDeUnaObraNuevaSonLasInstaladas)
{
    const std::vector<tabla_armado_t *> antes = tablas();
    ASSERT_EQ(antes.size(), 14u + 2 * SV_NUM_TABLAS);
    EXPECT_FALSE(obra_compara_tablas(&o));
    const std::vector<tabla_armado_t *> despues = tablas();
    EXPECT_EQ(despues, antes);   // no table replaced
    for (tabla_armado_t *t : despues) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->numTabla, 0) << t->nombre;
    }
}

// Every kind names the slot whose table has that kind's record, letter and
// flags: the kinds of the dialogs against the job's slots.
TEST_F(TablasObra, CadaTipoDeTablaTieneSuHueco)
{
    datosRes_t *d = &o.datosRes;
    ASSERT_GE(d->VigasNormales.numSeries, 1);
    ASSERT_GE(d->VigasCimentacion.numSeries, 1);
    tabla_armado_t **esperado[15] = {&d->tablaPil,      &d->tablaPil,         &d->tablaRetiInf,     &d->tablaRetiSup,
                                     &d->tablaUniSup,   &d->tablaAbacosSup,   &d->tablaAbacosInf,   &d->tablaPantH,
                                     &d->tablaPantV,    &d->tablaLosasInf,    &d->tablaLosasCimInf, &d->tablaLosasSup,
                                     &d->tablaLosasCimSup, &d->tablaPunz,     &d->tablaPunzCim};
    for (int k = 0; k < TABLA_ARM_NUM_TIPOS; k++) {
        const uint16_t serie = k < 15 ? USHRT_MAX : 0;
        tabla_armado_t **h = obra_tabla_de_tipo(&o, k, serie);
        ASSERT_NE(h, nullptr) << k;
        if (k < 15) {
            EXPECT_EQ(h, esperado[k]) << k;
        } else {
            serie_vigas_t *s = k % 2 ? &d->VigasNormales.serie[0] : &d->VigasCimentacion.serie[0];
            EXPECT_EQ(h, &s->tabla[(k - 15) / 2]) << k;
        }
        const tab_tipo_arm_t *t = tab_tipo_arm(k);
        ASSERT_NE(*h, nullptr) << k;
        EXPECT_EQ((*h)->clase, t->clase) << k;
        EXPECT_EQ((*h)->tipo, t->tipo) << k;
        EXPECT_EQ((*h)->opciones, t->opciones) << k;
    }
    EXPECT_EQ(TABLA_ARM_PIEL_CIMENTACION, 32);
    EXPECT_EQ(TAB_UNI, 4);
}

TEST_F(TablasObra, CadaTablaCambiadaSeDesligaDeLaInstalada)
{
    // Every table in turn, the very last (foundation skin bars) included.
    const std::vector<tabla_armado_t *> t = tablas();
    for (size_t i = 0; i < t.size(); i++) {
        cambia(t[i]);
        EXPECT_TRUE(obra_compara_tablas(&o)) << i;
        EXPECT_EQ(t[i]->numTabla, TAB_SIN_NUMERO) << i;
        EXPECT_FALSE(obra_compara_tablas(&o)) << i << ": no longer compared";
    }
}

TEST_F(TablasObra, CadaListaDeSeriesSoloComparaLasSuyas)
{
    cambia(o.datosRes.VigasNormales.serie[0].tabla[SV_TABLA_INF]);
    BOOL cambios = FALSO;
    obra_compara_tablas_series(&o, CIERTO, &cambios);   // the other list: untouched
    EXPECT_FALSE(cambios);
    obra_compara_tablas_series(&o, FALSO, &cambios);
    EXPECT_TRUE(cambios);
}

TEST_F(TablasObra, DEBUGTABLASVuelcaAmbasVersiones)
{
    std::filesystem::create_directories(unidad.en("tablas"));
    unidad.pon("DEBUGTABLAS", "");
    unidad.pon("PARARTEST", "1");   // the folder already there: its warning is shown, not the end
    EXPECT_FALSE(obra_compara_tablas(&o));
    for (const char *f : {"pilfich", "pilobra", "pielfich", "pielobra", "losaifich"})
        EXPECT_TRUE(std::filesystem::exists(unidad.en(std::string("tablas/") + f))) << f;
}

}  // namespace
