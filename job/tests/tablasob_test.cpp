// Tests of the comparison of the job's reinforcement tables against the
// installed ones: the order of the comparisons and what each is given,
// recorded by the stand-in comparisons, and the result.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "falsos.h"
#include "obra_fixture.h"
#include "obramat.h"
#include "obramsg.h"
#include "tablasob.h"
#include "velkmsg.h"

namespace {

class TablasObra : public PruebaObra {
protected:
    TablasObra() : PruebaObra("tablasob (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        prueba_tabcomp_llamadas.clear();
        prueba_tabcomp_cambia = nullptr;
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // The line a stand-in comparison records.
    std::string linea(const char *que, const void *tabla, const void *d1, const void *d2, const std::string &resto,
                      int titulo)
    {
        std::string t = "-";
        if (titulo != 0) {
            char token[16];
            snprintf(token, sizeof token, "#%d#", titulo);
            char *x = obramsg_texto(token);
            t = x != nullptr ? x : "";
            if (x != nullptr) msg_libera(x);
        }
        char buf[256];
        snprintf(buf, sizeof buf, "%s %p %p %p %s [%s]", que, tabla, d1, d2, resto.c_str(), t.c_str());
        return buf;
    }
    obra_t o;
};

TEST_F(TablasObra, CadaTablaEnSuOrdenConSusDiametrosYTitulo)
{
    datosRes_t *d = &o.datosRes;
    const int n = o.normaHorm;
    const auto *barras = obra_diametros_barras_pilares(&o);
    const auto *estr = obra_diametros_estr_pilares(&o);
    const auto *inf = obra_diametros_inf_forjados(&o);
    const auto *sup = obra_diametros_barras_forjados(&o);
    const int a = o.acero_barras_pilares.indice;
    std::vector<std::string> esperado = {
        linea("pilares", &d->tablaPil, barras, estr, std::to_string(n), 0),
        linea("pantalla", &d->tablaPantV, barras, nullptr, std::to_string(n) + ",86," + std::to_string(a), 871),
        linea("pantalla", &d->tablaPantH, estr, nullptr, std::to_string(n) + ",72," + std::to_string(a), 870),
        linea("losas", &d->tablaLosasInf, obra_diametros_inf_losas(&o, FALSO), nullptr, std::to_string(n) + ",73,0", 586),
        linea("losas", &d->tablaLosasSup, obra_diametros_sup_losas(&o, FALSO), nullptr, std::to_string(n) + ",83,0", 590),
        linea("losas", &d->tablaLosasCimInf, obra_diametros_inf_losas(&o, CIERTO), nullptr, std::to_string(n) + ",73,1",
              586),
        linea("losas", &d->tablaLosasCimSup, obra_diametros_sup_losas(&o, CIERTO), nullptr, std::to_string(n) + ",83,1",
              590),
        linea("reti", &d->tablaRetiInf, inf, nullptr, std::to_string(n) + ",73,1", 592),
        linea("reti", &d->tablaRetiSup, sup, nullptr, std::to_string(n) + ",83,1", 593),
        linea("unisup", &d->tablaUniSup, sup, nullptr, std::to_string(n) + ",83,0", 594),
        linea("abacos", &d->tablaAbacosInf, inf, nullptr, std::to_string(n) + ",73", 606),
        linea("abacos", &d->tablaAbacosSup, sup, nullptr, std::to_string(n) + ",83", 607),
        linea("punz", &d->tablaPunz, obra_diametros_punzonamiento(&o, FALSO), nullptr, std::to_string(n) + ",0", 1097),
        linea("punz", &d->tablaPunzCim, obra_diametros_punzonamiento(&o, CIERTO), nullptr, std::to_string(n) + ",1", 1097),
    };
    // Both beam lists, even of a single series each.
    for (int cim = 0; cim < 2; cim++) {
        lista_series_vigas_t *l = cim ? &d->VigasCimentacion : &d->VigasNormales;
        ASSERT_EQ(l->numSeries, 1);
        tabla_armado_t **t = l->serie[0].tabla;
        const std::string c = "," + std::to_string(cim);
        const std::string nn = std::to_string(n);
        const auto *mon = obra_diametros_montaje_vigas(&o, 0, cim);
        const auto *est = obra_diametros_estr_vigas(&o, 0, cim);
        const auto *neg = obra_diametros_neg_vigas(&o, 0, cim);
        esperado.push_back(linea("montaje", &t[SV_TABLA_MONTAJE], mon, est, nn + ",0" + c, 595));
        esperado.push_back(linea("montaje", &t[SV_TABLA_PORTAESTRIBOS], mon, est, nn + ",1" + c, 596));
        esperado.push_back(linea("pos", &t[SV_TABLA_INF], obra_diametros_pos_vigas(&o, 0, cim), nullptr, nn + c, 599));
        esperado.push_back(linea("neg", &t[SV_TABLA_SUP_MONT_RECTA], neg, nullptr, nn + ",1,1" + c, 600));
        esperado.push_back(linea("neg", &t[SV_TABLA_SUP_SIN_MONT_RECTA], neg, nullptr, nn + ",0,1" + c, 601));
        esperado.push_back(linea("neg", &t[SV_TABLA_SUP_MONT_PATILLA], neg, nullptr, nn + ",1,0" + c, 602));
        esperado.push_back(linea("neg", &t[SV_TABLA_SUP_SIN_MONT_PATILLA], neg, nullptr, nn + ",0,0" + c, 603));
        esperado.push_back(linea("estribos", &t[SV_TABLA_ESTRIBOS], est, nullptr, nn + c, 783));
        esperado.push_back(linea("piel", &t[SV_TABLA_PIEL], obra_diametros_alma_vigas(&o, 0, cim), nullptr, nn + c, 1098));
    }
    EXPECT_FALSE(obra_compara_tablas(&o));   // tables equal to the installed ones: no change
    EXPECT_EQ(prueba_tabcomp_llamadas, esperado);
}

TEST_F(TablasObra, UnaTablaCambiadaDaCiertoYDEBUGTABLASHaceLaCarpeta)
{
    prueba_tabcomp_cambia = &o.datosRes.VigasCimentacion.serie[0].tabla[SV_TABLA_PIEL];   // the very last one
    unidad.pon("DEBUGTABLAS", "");
    EXPECT_TRUE(obra_compara_tablas(&o));
    EXPECT_TRUE(std::filesystem::is_directory(unidad.en("tablas")) || std::filesystem::is_directory(unidad.en("TABLAS")));
    BOOL cambios = FALSO;
    prueba_tabcomp_cambia = &o.datosRes.VigasNormales.serie[0].tabla[SV_TABLA_INF];
    obra_compara_tablas_series(&o, CIERTO, &cambios);   // the other list: untouched
    EXPECT_FALSE(cambios);
    obra_compara_tablas_series(&o, FALSO, &cambios);
    EXPECT_TRUE(cambios);
}

}  // namespace
