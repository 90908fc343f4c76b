// Tests of the pointer source with the platform's fake tablet: the
// defaults and the file written without a tablet, two areas read back, a
// damaged configuration file, the screen mapping, the calibration
// coefficients, and a tablet-area click followed by the mouse click the
// message filter swallows.
#include "bkteclado.h"
#include "plat_tableta.h"
#include "raton.h"
#include "tableta.h"
#include "prueba_dialogo.h"

namespace {

static plat_lresult_t proc_filtrada(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return bk_FiltraMensaje(h, m, w, l, 0);
}

class Tableta : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        plat_tableta_reinicia();
        td_Reinicia();
        plat_ventana_pon_procedimiento(principal, proc_filtrada);
    }
    void TearDown() override
    {
        td_Reinicia();
        plat_tableta_reinicia();
        PruebaDialogo::TearDown();
    }
    std::string fichero() { return UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/cfgdigit.cfg")); }
    void escribe(const std::string &s) { UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/cfgdigit.cfg"), s); }
    static void bombea()
    {
        plat_msg_t m;
        while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE)) {
            plat_mensaje_traduce(&m);
            plat_mensaje_despacha(&m);
        }
    }
};

// Two areas: the first calibrated (0, 0) -> (10, 20), (100, 0) -> (20, 20).
static const char *DOS_AREAS =
    "Tableta\r\n"
    "10000 9000 20100 15200; Zona Pantalla\r\n"
    "2; Numero de Areas Digitalizadoras\r\n"
    "Zona 1\r\n"
    "1000 1000 3000 4000\r\n"
    "0 0 100 0\r\n"
    "10.0000 20.0000 20.0000 20.0000\r\n"
    "Zona 2\r\n"
    "5000 5000 9000 8000\r\n"
    "10 20 300 400\r\n"
    "-1.2500 3.5000 100.1234 -7.0000\r\n";

TEST_F(Tableta, SinFicheroNiTabletaRatonYZonaPorDefecto)
{
    td_lee_configuracion();
    td_areas_t *a = td_Areas();
    EXPECT_EQ(a->Raton, 1);
    EXPECT_EQ(td_modo(), 0);
    EXPECT_TRUE(td_puntero_raton());
    EXPECT_EQ(a->xopant, 0);
    EXPECT_EQ(a->yopant, 0);
    EXPECT_EQ(a->xepant, 1000);
    EXPECT_EQ(a->yepant, 1000);
    EXPECT_EQ(a->numAreas, 0);
    EXPECT_EQ(a->xmax, 0);
    EXPECT_FALSE(td_hay_tableta_instalada());
    EXPECT_TRUE(td_graba_configuracion());
    EXPECT_EQ(fichero(), "Raton\r\n0 0 1000 1000; Zona Pantalla\r\n0; Numero de Areas Digitalizadoras\r\n");
    // every Wintab-shaped call answers 0 without a tablet
    EXPECT_EQ(td_abre_contexto(0, 0, 10, 10, 0, 0, 10, 10, 1), 0u);
    EXPECT_EQ(plat_tableta_pluma(5, 5, PLAT_TBN_DOWN, 0), 0u);
}

TEST_F(Tableta, SinFicheroConTabletaLaZonaEsLaTableta)
{
    unidad.pon("VELK_TABLETA", "30000x20000");
    td_lee_configuracion();
    td_areas_t *a = td_Areas();
    EXPECT_EQ(a->xepant, 30000);
    EXPECT_EQ(a->yepant, 20000);
    EXPECT_EQ(a->xmax, 30000);
    EXPECT_EQ(td_modo(), 0);   // the mouse stays the device until the tablet is chosen
    EXPECT_EQ(plat_tableta_num_contextos(), 0);
}

TEST_F(Tableta, DosAreasSeLeenYSeEscribenIgual)
{
    unidad.pon("VELK_TABLETA", "30000x20000");
    escribe(DOS_AREAS);
    td_lee_configuracion();
    td_areas_t *a = td_Areas();
    ASSERT_EQ(a->numAreas, 2);
    EXPECT_EQ(a->Raton, 0);
    EXPECT_EQ(td_modo(), -1);
    EXPECT_TRUE(td_contextos_abiertos());
    EXPECT_EQ(plat_tableta_num_contextos(), 3);
    EXPECT_EQ(a->xopant, 10000);
    EXPECT_EQ(a->yepant, 15200);
    EXPECT_EQ(a->area[1].xo, 5000);
    EXPECT_EQ(a->area[1].ty2, 400);
    EXPECT_DOUBLE_EQ(a->area[1].X2, 100.1234);
    EXPECT_DOUBLE_EQ(a->area[0].A, 0.1);
    EXPECT_DOUBLE_EQ(a->area[0].C, 10);
    // the area context maps its rectangle onto tablet units from its corner
    plat_wt_contexto_t lc;
    BOOL hab;
    ASSERT_TRUE(plat_tableta_contexto(a->area[0].areaTableta, &lc, &hab));
    EXPECT_EQ(lc.lcInOrgX, 1000);
    EXPECT_EQ(lc.lcInExtY, 3000);
    EXPECT_EQ(lc.lcOutOrgX, 0);
    EXPECT_EQ(lc.lcOutExtX, 2000);
    EXPECT_EQ(lc.lcOptions & PLAT_CXO_MESSAGES, PLAT_CXO_MESSAGES);
    EXPECT_EQ(lc.lcMsgBase, 0x7FF0u);
    EXPECT_EQ(lc.lcPktData, 0x01C1u);
    EXPECT_TRUE(td_graba_configuracion());
    EXPECT_EQ(fichero(), DOS_AREAS);
    td_fin();
    EXPECT_EQ(plat_tableta_num_contextos(), 0);
    td_libera();
}

TEST_F(Tableta, UnaConfiguracionMayorQueLaTabletaSeReinicia)
{
    unidad.pon("VELK_TABLETA", "8000x8000");   // the second area reaches 9000
    escribe(DOS_AREAS);
    td_lee_configuracion();
    td_areas_t *a = td_Areas();
    EXPECT_EQ(a->numAreas, 0);
    EXPECT_EQ(a->xepant, 8000);
    EXPECT_EQ(a->yepant, 8000);
}

TEST_F(Tableta, UnFicheroDanyadoDaLaConfiguracionPorDefectoYUnAviso)
{
    const char *casos[] = {
        "Tableta\r\n0 0 1000 1000\r\n-1\r\n",                                       // negative count
        "Tableta\r\n0 0 1000 1000\r\n40000\r\n",                                    // count past the limit
        "Tableta\r\n0 0 1000 1000\r\n3\r\nZona 1\r\n0 0 10 10\r\n0 0 5 5\r\n0 0 1 1\r\n",   // areas missing
        "Tableta\r\n0 0 1000 1000\r\n1\r\nZona 1\r\n50 50 10 80\r\n0 0 5 5\r\n0 0 1 1\r\n",  // empty area
        "Tableta\r\n0 0 1000 1000\r\n1\r\nZona 1\r\n0 0 10 10\r\n3 4 3 4\r\n0 0 1 1\r\n",   // equal points
        "Tableta\r\n0 0 1000 1000\r\n1\r\nZona 1\r\n0 0 10 10\r\n0 0 5 5\r\n0 x 1 1\r\n",   // no number
        "Tableta\r\n500 0 100 1000\r\n0\r\n",                                        // empty zone
        "Tableta\r\n",                                                               // cut short
    };
    for (const char *c : casos) {
        td_Reinicia();
        escribe(c);
        std::vector<std::string> avisos = prueba_informes([] { td_lee_configuracion(); });
        ASSERT_EQ(avisos.size(), 1u) << c;
        EXPECT_NE(avisos[0].find("cfgdigit.cfg"), std::string::npos) << avisos[0];
        td_areas_t *a = td_Areas();
        EXPECT_EQ(a->Raton, 1) << c;
        EXPECT_EQ(a->numAreas, 0) << c;
        EXPECT_EQ(a->area, nullptr);
        EXPECT_EQ(a->xepant, 1000) << c;
    }
}

TEST_F(Tableta, LaZonaDePantallaLlevaAlaPantalla)
{
    // zone (0, 0)-(1000, 1000) on a screen of 1024 x 768
    struct {
        double x, y;
        int16_t px, py;
    } casos[] = {
        {500, 500, 511, 385},     // the centre
        {1000, 1000, 1023, 1},    // the far corner
        {1500, 500, 1023, 385},   // twice as far right: pulled back to the right edge
        {0, 0, 0, 768},
    };
    td_lee_configuracion();
    for (auto c : casos) {
        int16_t px, py;
        td_tableta_a_pantalla(c.x, c.y, &px, &py);
        EXPECT_EQ(px, c.px) << c.x << "," << c.y;
        EXPECT_EQ(py, c.py) << c.x << "," << c.y;
    }
}

TEST_F(Tableta, CoeficientesDeDosPuntos)
{
    double A, B, C, D;
    td_coeficientes(0, 0, 100, 0, 10, 20, 20, 20, &A, &B, &C, &D);
    EXPECT_DOUBLE_EQ(A, 0.1);
    EXPECT_DOUBLE_EQ(B, 0);
    EXPECT_DOUBLE_EQ(C, 10);
    EXPECT_DOUBLE_EQ(D, 20);
    // a rotated pair lands on both points exactly
    td_coeficientes(10, 10, 10, 110, 0, 0, -50, 0, &A, &B, &C, &D);
    EXPECT_NEAR(A * 10 + B * 110 + C, -50, 1e-9);
    EXPECT_NEAR(-B * 10 + A * 110 + D, 0, 1e-9);
    // equal points: a failed check, and after Ignore no division by zero
    std::vector<std::string> r = prueba_informes([&] { td_coeficientes(5, 5, 5, 5, 1, 2, 3, 4, &A, &B, &C, &D); });
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NE(r[0].find("den != 0."), std::string::npos);
    EXPECT_DOUBLE_EQ(A, 0);
    EXPECT_DOUBLE_EQ(B, 0);
    EXPECT_DOUBLE_EQ(C, 1);
    EXPECT_DOUBLE_EQ(D, 2);
}

TEST_F(Tableta, ClicEnUnAreaYLuegoElRatonToma)
{
    unidad.pon("VELK_TABLETA", "30000x20000");
    escribe(DOS_AREAS);
    td_lee_configuracion();
    // the pen down on the first area, at tablet (1100, 1000): 100 units from its corner
    ASSERT_NE(plat_tableta_pluma(1100, 1000, PLAT_TBN_DOWN, 0), 0u);
    bombea();
    EXPECT_FALSE(td_puntero_raton());
    double x, y, X, Y;
    EXPECT_EQ(td_posicion(&x, &y), '1');
    EXPECT_DOUBLE_EQ(x, 100);
    EXPECT_DOUBLE_EQ(y, 0);
    ASSERT_TRUE(td_tableta_a_real(x, y, &X, &Y));
    EXPECT_DOUBLE_EQ(X, 20);
    EXPECT_DOUBLE_EQ(Y, 20);

    // the mouse's first press is swallowed: it only gives the pointer back to the mouse
    plat_rect_t r;
    plat_ventana_rect(principal, &r);
    plat_entrada_mueve(r.izq + 300, r.arr + 300);
    bombea();   // a move to a new place takes over already
    EXPECT_TRUE(td_puntero_raton());
    ASSERT_NE(plat_tableta_pluma(1200, 1100, PLAT_TBN_NONE, 0), 0u);
    bombea();
    EXPECT_FALSE(td_puntero_raton());
    plat_entrada_boton(PLAT_BOTON_IZQUIERDO, CIERTO);
    bombea();
    EXPECT_TRUE(td_puntero_raton());
    int16_t px, py;
    EXPECT_EQ(rat_Posicion(&px, &py), '0');   // the press did not reach the mouse state
    plat_entrada_boton(PLAT_BOTON_IZQUIERDO, FALSO);
    plat_entrada_boton(PLAT_BOTON_IZQUIERDO, CIERTO);
    bombea();
    EXPECT_EQ(rat_Posicion(&px, &py), '1');   // the next one does

    // a packet of the screen zone leaves the mouse current
    td_areas_t *a = td_Areas();
    ASSERT_NE(plat_tableta_pluma(15000, 10000, PLAT_TBN_NONE, 0), 0u);
    bombea();
    EXPECT_TRUE(td_puntero_raton());
    EXPECT_FALSE(td_tableta_a_real(0, 0, &X, &Y));
    // deactivated, the contexts take no packet
    td_activa(FALSO);
    EXPECT_EQ(plat_tableta_pluma(1100, 1000, PLAT_TBN_DOWN, 0), 0u);
    td_activa(CIERTO);
    EXPECT_EQ(plat_tableta_pluma(1100, 1000, PLAT_TBN_DOWN, 0), a->area[0].areaTableta);
    td_fin();
    td_libera();
}

}   // namespace
