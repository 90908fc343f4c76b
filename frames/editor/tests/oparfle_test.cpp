// Tests of the areas and deflection options of a span: the nine deflection
// values of the detailing options, the deflection box by concrete code (its
// decimals, the ratio of a zero deflection), the areas dialog, and a span
// that cannot be brought up to date showing its box instead of stale areas.
#include "oparfle.h"

#include "p_viga.h"
#include "prueba_zonas.h"

namespace {

class AreasFlecha : public PruebaZonas {
protected:
    oparfle_datos_t d = {};
    void prepara(double flecha, double flecha_scu, int32_t norma, BOOL calculado)
    {
        obra->normaHorm = norma;
        for (uint16_t i = 0; i < p->numVigas; i++) {
            p->tramo[i].calculado = calculado;
            p->tramo[i].flecha = flecha;
            p->tramo[i].flechaSCU = flecha_scu;
            p->tramo[i].longitudes[0] = 3.7;
        }
        dibuja();
        d = {};
        d.dialogo = &dlgp;
        d.portico = dib;
        d.objetos = dibp_objetos(dib);
        d.viga = obj_GetTramo(d.objetos, 1);
    }
};

TEST(OpcionesFlecha, NueveValoresPorCimentacion)
{
    struct opciones o = {};
    o.CoefFluePP = 3, o.CoefFlueSCU = 1, o.secEqCelosia = 0.01;
    o.fck = 250, o.Ec = 300000, o.fck_cim = 300, o.Ec_cim = 310000;
    o.recMecSup = 0.04, o.recMecInf = 0.05, o.recMecSup_cim = 0.06, o.recMecInf_cim = 0.07;
    o.constructor[0] = 0.1, o.constructor[1] = 0.2;
    for (BOOL cim : {FALSO, CIERTO}) {
        double v[VIG_NUM_OPCIONES_FLECHA] = {};
        oparfle_OpcionesFlecha(&o, cim, v);
        const std::vector<double> esperados =
            cim ? std::vector<double>{3, 1, 0.01, 300, 310000, 6, 7, 0.2, 0.1}
                : std::vector<double>{3, 1, 0.01, 250, 300000, 4, 5, 0.2, 0.1};
        for (int i = 0; i < 9; i++) EXPECT_NEAR(v[i + 1], esperados[i], 1e-9) << cim << " " << i + 1;
    }
}

// Code 5: three labelled values, any other two; lengths to three decimals,
// ratios to none, a zero deflection's ratio 999999.
TEST_F(AreasFlecha, CajaDeLaFlecha)
{
    struct caso_t {
        const char *que;
        int32_t norma;
        double flecha, scu;
        std::vector<std::string> hay, no_hay;
    };
    const caso_t casos[] = {
        {"norma 5: tres valores", 5, 0.012, 0.004, {"1.200 (cm) (L / 308)", "0.400 (cm) (L / 925)", "(m)"}, {}},
        {"otra norma: dos", 1, 0.012, 0.004, {"1.200 (cm) (L / 308)"}, {"0.400 (cm)"}},
        {"flecha nula", 1, 0, 0, {"0.000 (cm) (L / 999999)"}, {}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        prepara(c.flecha, c.scu, c.norma, CIERTO);
        const std::string m = corre([&] { oparfle_Seleccionar(opc_FLECHA, &d); });
        for (const std::string &t : c.hay) EXPECT_NE(m.find(t), std::string::npos) << m;
        for (const std::string &t : c.no_hay) EXPECT_EQ(m.find(t), std::string::npos) << m;
        EXPECT_NE(m.find(catalogo(OPARFLE_TXT_LUZ)), std::string::npos) << m;
        EXPECT_EQ(d.viga, nullptr);   // the selection dropped
        EXPECT_FALSE(dlgp.guardar);   // the frame is never marked
    }
}

TEST_F(AreasFlecha, DialogoDeAreas)
{
    prepara(0.012, 0.004, 1, CIERTO);
    bool abierto = false;
    pasos().push_back([&](qdlog q) {
        abierto = q->id == 290;
        dlg_TerminaDlog(1);
    });
    corre([&] { oparfle_Seleccionar(opc_INF_ARM, &d); });
    EXPECT_TRUE(abierto);
    EXPECT_FALSE(dlgp.guardar);
}

// A span not calculated whose deflections cannot be read (the job's
// deflection file is not open): the box, no assertion, no dialog.
TEST_F(AreasFlecha, TramoSinResultados)
{
    prepara(0.012, 0.004, 1, FALSO);
    p->posFicheroFlechas = 0;
    for (int16_t opcion : {opc_INF_ARM, opc_FLECHA}) {
        bool abierto = false;
        pasos().push_back([&](qdlog) {
            abierto = true;
            dlg_TerminaDlog(0);
        });
        d.objetos = dibp_objetos(dib);
        d.viga = obj_GetTramo(d.objetos, 1);
        const std::string m = corre([&] { oparfle_Seleccionar(opcion, &d); });
        pasos().clear();
        EXPECT_FALSE(abierto);
        EXPECT_NE(m.find(catalogo(OPARFLE_TXT_SIN_RESULTADOS)), std::string::npos) << m;
        EXPECT_FALSE(p->tramo[1].calculado);
    }
}

}  // namespace
