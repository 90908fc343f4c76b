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
    int16_t abre(const datosCalc_t *d = nullptr, BOOL sinPromediar = FALSO)
    {
        return mef2d_ver_resultados("Muro", tris, nudos, espesores, d != nullptr ? d : dc, sismo, nh, 1., 0.,
                                    sinPromediar);
    }
    // Each triangle's own forces: its corner nodes' ones, with Nx raised by
    // delta[i] at the three corners of triangle i.
    void con_esfuerzos_propios(const double delta[2])
    {
        for (uint32_t i = 0; i < arr_GetNumElementos(tris); i++) {
            triangulo_mef2d *t = (triangulo_mef2d *)arr_GetPuntero(tris, i);
            t->esfSinPromediar = arr_Crear(0, elem_PUNTERO, 0);
            for (int32_t n : {t->nudo1, t->nudo2, t->nudo3}) {
                const nudo_muro *nm = (const nudo_muro *)arr_GetPuntero(nudos, (uint32_t)n);
                array_t *e = arr_Crear(0, elem_DOUBLE, 0);
                for (uint32_t k = 0; k < arr_GetNumElementos(nm->esfuerzos); k++)
                    arr_AnyadirDouble(e, arr_GetDouble(nm->esfuerzos, k) + (k % 8 == 0 ? delta[i] : 0.));
                arr_AnyadirPuntero(t->esfSinPromediar, e);
            }
        }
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

// The error estimate (kind 6, test mode) over the membrane model: the first
// triangle's own forces are its nodes' ones (no error), the second's Nx is
// 1 higher.  At the mid-sides the averaged Nx = 1 + 4 y is 1, 3, 3 on the
// first and 3, 5, 3 on the second; with the membrane compliance 1/(E t) and
// the rule's weight w a point, u1^2 = 19 w/(E t), u2^2 = 43 w/(E t), e2^2 =
// 3 w/(E t), e1 = 0: the mean error e2/sqrt(2) gives C2 = sqrt(2), B2 =
// e2/(0.05 |u|), and with degree 2 in two dimensions xi2 = C2^(1/3)
// B2^(1/2), xi1 = 0.  The thick-plate model sees no moments nor shears: 0.
// The two triangles show in different bands, the kind's two settings show.
TEST_F(VistaMef2d, EstimacionDelErrorEnModoDePrueba)
{
    const double delta[2] = {0., 1.};
    con_esfuerzos_propios(delta);
    std::vector<double> membrana, placa;
    bool ajuste2 = false;
    int16_t tipos = 0;
    plat_color_t primero = 0, segundo = 0;
    pasos().push_back([&](qdlog d) {
        tipos = ((qmenu)dlg_GetDatosItem(dlg_GetItem(d, 1)))->nitems;
        elige(d, 1, MEF2D_ERROR);
        ajuste2 = dlg_ItemVisible(dlg_GetItem(d, 3));
        const datos_mef2d_t *v = mef2d_datos_vista();
        for (uint32_t i = 0; v->errores != NULL && i < arr_GetNumElementos(v->errores); i++)
            membrana.push_back(arr_GetDouble(v->errores, i));
        primero = pixel_en(d, 0.7, 0.2);
        segundo = pixel_en(d, 0.2, 0.7);
        elige(d, 2, 1);   // thick plate
        for (uint32_t i = 0; v->errores != NULL && i < arr_GetNumElementos(v->errores); i++)
            placa.push_back(arr_GetDouble(v->errores, i));
        dlg_TerminaDlog(1);
    });
    ASSERT_EQ(abre(nullptr, CIERTO), 1);
    EXPECT_EQ(tipos, 7);
    EXPECT_TRUE(ajuste2);
    ASSERT_EQ(membrana.size(), 2u);
    const double w = 0.16666666666666, Et = 2500000. * 0.2;
    const double u = std::sqrt((19. + 43.) * w / Et), e2 = std::sqrt(3. * w / Et);
    const double B2 = e2 / (0.05 * u), C2 = std::sqrt(2.);
    EXPECT_EQ(membrana[0], 0.);
    EXPECT_NEAR(membrana[1], std::cbrt(C2) * std::sqrt(B2), 1e-9);
    EXPECT_EQ(placa, std::vector<double>({0., 0.}));
    double lo = 0, hi = 0;
    mef2d_limites_escala(0., membrana[1], 11, &lo, &hi, NULL);
    const array_t *paleta = mef2d_crea_paleta();
    const int b1 = mef2d_banda_valor(0., lo, hi, 11), b2 = mef2d_banda_valor(membrana[1], lo, hi, 11);
    EXPECT_NE(b1, b2);
    EXPECT_EQ(primero, pal_Color((int16_t)arr_GetUShort(paleta, (uint32_t)b1)));
    EXPECT_EQ(segundo, pal_Color((int16_t)arr_GetUShort(paleta, (uint32_t)b2)));
    arr_Destruir((array_t *)paleta);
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
