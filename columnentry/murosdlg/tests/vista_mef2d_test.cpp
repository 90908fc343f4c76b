// Tests of the 2D results view's dialog on a square wall piece of two
// triangles: the factor of a static and of a modal hypothesis, the mesh
// and the bands read back as pixels at known places of the plan view, the
// settings kept from one opening to the next, and inputs that cannot be
// shown.
#include "dgmef2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "acciones.h"
#include "datsismo.h"
#include "ctlcompu.h"
#include "datcalc.h"
#include "dxcolor.h"
#include "escalas.h"
#include "esftrian.h"
#include "mui.h"
#include "prueba_empujes.h"
#include "sismocal.h"
#include "vplan.h"
#include "velkdir.h"
#include "velkio.h"
#include "zonas.h"
#include <cstring>

namespace {

// Natures 1 and 2, then wind with its opposite: real 0..3, solver 0, 1, 2, 2;
// with a dynamic code along X of numModos modes when asked (real 4).
datosCalc_t *datos(datsismo_t **s, uint16_t numModos)
{
    datosCalc_t *d = datcalc_crea();
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 1, 1.5, 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 2, 1., -1., CIERTO, 1.);
    if (numModos > 0) {
        *s = datsismo_crea();
        (*s)->sismo = SIS_NCSE94;
        (*s)->sismo_x = CIERTO;
        sismocal_asigna_num_modos(*s, numModos);
        datcalc_anyade_direccion_dinamica(d, 1, numModos, FALSO, 0.);
        d->coefParticipacion = coefpart_crea(d);
        d->coefParticipacion_calculados = CIERTO;
    }
    return d;
}

// The real hypotheses' names.
array_t *nombres(const datosCalc_t *d)
{
    array_t *n = arr_Crear(0, elem_CADENA, 0);
    for (uint16_t h = 0; h < obcmb_numHipRealTotal(d); h++) arr_AnyadirCADENA(n, ("H" + std::to_string(h + 1)).c_str());
    return n;
}

TEST(FactorHipotesis, EstaticaYModal)
{
    // the seismic code reads its localities when its record is made
    const char *tabla = "0\t; version\r\n1\r\n1 Almeria\r\n0.14\t1.0\tAdra\r\n";
    vdir_crea_ruta("/usr/VELK/CONFIG/NCSE94.LCS", FALSO);
    FILE *f0 = lc_fopen("/usr/VELK/CONFIG/NCSE94.LCS", "wb", "prueba", __LINE__);
    lc_fwrite(tabla, 1, strlen(tabla), f0, "prueba", __LINE__);
    lc_fclose(f0);
    datsismo_t *s = nullptr;
    datosCalc_t *d = datos(&s, 2);
    ASSERT_EQ(obcmb_numHipRealTotal(d), 5);
    d->coefParticipacion->datos_modo[1].Lx = 2.;
    d->coefParticipacion->hip[0].modo[1].coefModo = 0.25;
    const struct {
        uint16_t hip, modo, front;
        double factor;
    } casos[] = {
        {1, 0, 1, 1.5},
        {3, 0, 2, -1.},   // the opposite wind: the same solver hypothesis
        {4, 1, 4, 0.5},   // mode 2 of the dynamic one: F + 1, Lx x coefModo
    };
    for (const auto &c : casos) {
        uint16_t f = 99;
        double k = 0;
        EXPECT_TRUE(mef2d_hipotesis_y_factor(d, s, c.hip, c.modo, &f, &k)) << c.hip;
        EXPECT_EQ(f, c.front) << c.hip;
        EXPECT_NEAR(k, c.factor, 1e-12) << c.hip;
    }
    uint16_t f = 99;
    double k = 0;
    EXPECT_FALSE(mef2d_hipotesis_y_factor(d, s, 5, 0, &f, &k));   // past the hypotheses
    EXPECT_EQ(f, 0);
    EXPECT_EQ(k, 1.);
    datcalc_libera(d);
    datsismo_libera(&s);
}

class VistaMef2d : public PruebaEmpujes {
protected:
    void SetUp() override
    {
        PruebaEmpujes::SetUp();
        mef2d_reinicia_ajustes();
        mef2d_pon_observador(observador_empujes);
        dc = datos(&sismo, 0);
        nh = nombres(dc);
        // nodes at the corners of the unit square, Nx = 1 + 4 y in every hypothesis
        const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (auto &p : xy) {
            array_t *e = arr_Crear(0, elem_DOUBLE, 0);
            for (int h = 0; h < 3; h++)
                for (int k = 0; k < 8; k++) arr_AnyadirDouble(e, k == 0 ? 1. + 4. * p[1] : 0.);
            arr_AnyadirPuntero(nudos, esftrian_crea_nudo(0, 0, NULL, e, p[0], p[1], 0, 0));
        }
        const double m[3][2] = {};
        arr_AnyadirPuntero(tris, mef2d_crea_triangulo(0, 0, 0, 1, 0, 1, 1, m, 0, 1, 2, NULL));
        arr_AnyadirPuntero(tris, mef2d_crea_triangulo(0, 0, 0, 1, 1, 0, 1, m, 0, 2, 3, NULL));
        arr_AnyadirDouble(espesores, 0.2);
    }
    void TearDown() override
    {
        mef2d_pon_observador(nullptr);
        mef2d_reinicia_ajustes();
        arr_DestruirPunteros(tris, [](void *t) { mef2d_libera_triangulo((triangulo_mef2d *)t); });
        arr_DestruirPunteros(nudos, esftrian_libera_nudo);
        arr_Destruir(espesores);
        arr_Destruir(nh);
        datcalc_libera(dc);
        PruebaEmpujes::TearDown();
    }
    int16_t abre(const datosCalc_t *d = nullptr)
    {
        return mef2d_ver_resultados("Muro", tris, nudos, espesores, d != nullptr ? d : dc, sismo, nh, 1., 0., FALSO);
    }
    // The colour of the plan view at world point (x, y).
    static plat_color_t pixel_en(qdlog d, double x, double y)
    {
        mui_t *ui = ctl_PlanoDeItem(dlg_GetItem(d, 9))->ui;
        mui_estado_t g;
        mui_ActivaEscala(ui, &g);
        e0_PuntoAPixels(&x, &y);
        mui_RestauraEscala(vplan_salida_pantalla_actual(), &g);
        return prueba_pixel_dialogo(d, (int)std::lround(x), (int)std::lround(d_YSIZE() - 1 - y));
    }
    static void elige(qdlog d, int16_t id, int16_t k)
    {
        pop_SetSeleccion(d, id, k);
        qitem it = dlg_GetItem(d, id);
        it->func(d, it, NULL);
    }
    datsismo_t *sismo = nullptr;
    datosCalc_t *dc = nullptr;
    array_t *nh = nullptr;
    array_t *nudos = arr_Crear(0, elem_PUNTERO, 0);
    array_t *tris = arr_Crear(0, elem_PUNTERO, 0);
    array_t *espesores = arr_Crear(0, elem_DOUBLE, 0);
};

// The mesh fills both triangles in colour 2; the averaged Nx of H2
// (1.5 x (1 + 4 y)) in bands: at y = 0.1 the value 2.1 lies in band 5 of
// 2.25 .. 9.75 over 11 colours, near the top (y = 0.9, value 6.9) in band
// 9; the scale shows beside the view.  Mode and its label are hidden for a
// static hypothesis; the second setting for the mesh.
TEST_F(VistaMef2d, MallaYBandasEnLaVista)
{
    plat_color_t malla = 0, abajo = 0, arriba = 0;
    bool modo = true, ajuste2 = true;
    double factor = 0;
    pasos().push_back([&](qdlog d) {
        malla = pixel_en(d, 0.3, 0.7);
        modo = dlg_ItemVisible(dlg_GetItem(d, 7));
        ajuste2 = dlg_ItemVisible(dlg_GetItem(d, 3));
        elige(d, 5, 1);
        elige(d, 1, 2);   // averaged forces, Nx
        factor = mef2d_datos_vista()->factor;
        abajo = pixel_en(d, 0.7, 0.1);
        arriba = pixel_en(d, 0.3, 0.9);
        dlg_TerminaDlog(1);
    });
    EXPECT_EQ(abre(), 1);
    EXPECT_EQ(malla, pal_Color(2));
    EXPECT_FALSE(modo);
    EXPECT_FALSE(ajuste2);
    EXPECT_EQ(factor, 1.5);
    double lo = 0, hi = 0, paso = 0;
    mef2d_limites_escala(1.5, 7.5, 11, &lo, &hi, &paso);
    const array_t *paleta = mef2d_crea_paleta();
    const int b1 = mef2d_banda_valor(1.5 * 1.4, lo, hi, 11), b2 = mef2d_banda_valor(1.5 * 4.6, lo, hi, 11);
    EXPECT_EQ(abajo, pal_Color((int16_t)arr_GetUShort(paleta, (uint32_t)b1))) << b1;
    EXPECT_EQ(arriba, pal_Color((int16_t)arr_GetUShort(paleta, (uint32_t)b2))) << b2;
    EXPECT_NE(b1, b2);
    arr_Destruir((array_t *)paleta);
}

// Reopened on the same calculation the view keeps its kind and hypothesis;
// on another one the hypothesis starts at 0 and the kind stays.
TEST_F(VistaMef2d, AjustesGuardados)
{
    pasos().push_back([&](qdlog d) {
        elige(d, 5, 2);
        elige(d, 1, 3);
        dlg_TerminaDlog(1);
    });
    ASSERT_EQ(abre(), 1);
    int32_t tipo = -1;
    uint16_t hip = 99;
    pasos().push_back([&](qdlog) {
        tipo = mef2d_datos_vista()->ajustes[MEF2D_AJ_TIPO];
        hip = mef2d_datos_vista()->hipotesis;
        dlg_TerminaDlog(1);
    });
    ASSERT_EQ(abre(), 1);
    EXPECT_EQ(tipo, MEF2D_TENSIONES);
    EXPECT_EQ(hip, 2);
    datsismo_t *s = nullptr;
    datosCalc_t *otro = datos(&s, 0);
    pasos().push_back([&](qdlog) {
        tipo = mef2d_datos_vista()->ajustes[MEF2D_AJ_TIPO];
        hip = mef2d_datos_vista()->hipotesis;
        dlg_TerminaDlog(1);
    });
    ASSERT_EQ(abre(otro), 1);
    EXPECT_EQ(tipo, MEF2D_TENSIONES);
    EXPECT_EQ(hip, 0);
    datcalc_libera(otro);
}

// A name list that is not one a real hypothesis: reported, no view.
TEST_F(VistaMef2d, NombresQueNoCorrespondenNoAbren)
{
    arr_AnyadirCADENA(nh, "de mas");
    bool abierta = false;
    pasos().push_back([&](qdlog) {
        abierta = true;
        dlg_TerminaDlog(1);
    });
    int16_t r = -1;
    prueba_informes([&] { r = abre(); });
    EXPECT_EQ(r, 0);
    EXPECT_FALSE(abierta);
    pasos().clear();
}

}   // namespace
