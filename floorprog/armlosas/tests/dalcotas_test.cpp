// Tests of the position dimensions of slab bars over the slab results of a
// small job (prueba_ldib.h: mesh 1 of the floor is the results' mesh 0,
// whose 'H' alignment 0 runs at y = 0.5 with slab-boundary points at x =
// 0.125, 0.5, 1.5, 2.0, 2.5 and 2.875): the bar's situation against a
// point, the farther ends of two bars, one bar's dimensions (over a
// support, a second bar 0.40 m shorter, hooks, the 0.03 m and 0.004 m
// limits, the overlap with the bundle before, rounding increments), the
// lanes a bundle's dimensions take, and a floor sheet with the dimension
// layer on, with and without slab results.
#include "dalcotas.h"

#include <gtest/gtest.h>

#include "prueba_planta_armado.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "confgce.h"
#include "dalbarra.h"
#include "dalmalla.h"
#include "dibplant.h"
#include "diarlopu.h"
#include "fal.h"
#include "ldib.h"
#include "obrapath.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "prueba_ldib.h"
#include "velkdir.h"
#include "vplan.h"
#include "vplpanta.h"

namespace {

const double Y = 0.5;   // 'H' alignment 0

fal_t barra(double x0, double x1, int lugar = 1, double pI = 0, double pD = 0)
{
    fal_t f = {};
    f.xgi = x0, f.ygi = Y, f.xgd = x1, f.ygd = Y, f.numero_en_paquete = (int8_t)lugar, f.pataI = pI, f.pataD = pD;
    f.cada = 30;
    return f;
}

TEST(SituacionDeUnaBarra, RespectoDeUnPunto)
{
    struct caso_t {
        int direccion;
        double x0, x1;
        int esperada;
    } casos[] = {
        {1, 0, 2, 3},  {1, 1.5, 2, 1}, {1, 0, 0.5, 2}, {-1, 2, 0, 3}, {-1, 0.5, 0, 1}, {-1, 2, 1.5, 2},
        {1, 1, 1, 0},
    };
    for (const caso_t &c : casos) {
        const fal_t b = barra(c.x0, c.x1);
        EXPECT_EQ(dal_situacion_respecto_punto(c.direccion, punto_t{1, Y}, &b), c.esperada)
            << c.direccion << " " << c.x0 << "-" << c.x1;
    }
    // along y
    fal_t b = barra(0, 0);
    b.xgi = b.xgd = 0, b.ygi = 0, b.ygd = 3;
    EXPECT_EQ(dal_situacion_respecto_punto(2, punto_t{0, 1}, &b), 3);
    EXPECT_EQ(dal_situacion_respecto_punto(-2, punto_t{0, 1}, &b), 0);
}

class Cotas : public PruebaPlantaArmado {
protected:
    void SetUp() override
    {
        PruebaPlantaArmado::SetUp();
        unsetenv("NOREDONDEO_ARML");
        dal_olvida_opciones_longitud();
    }
    void TearDown() override
    {
        ldib_cierra_ficheros();
        PruebaPlantaArmado::TearDown();
    }
    void resultados()
    {
        prueba_ldib_graba(vdefObra.nombre, prueba_ldib_obra());
        ASSERT_EQ(ldib_abre_ficheros_geometria(vdefObra.nombre), 1);
    }
    dal_cota_peticion_t peticion(const std::vector<fal_t> &v, size_t i, char IoS) const
    {
        dal_cota_peticion_t q = {};
        q.barra = &v[i], q.primera = v.data(), q.HoV = 'H', q.IoS = IoS, q.nMalla = 1, q.nAlin = 0;
        q.direccion = 1, q.coseno = 1, q.divEscala = 1;
        return q;
    }
};

TEST_F(Cotas, ExtremosMasAlejados)
{
    resultados();
    // 2.02 m is cut 2.05 m (1 cm more at the start, 2 at the end); 1.60 m as it is
    fal_t a = barra(0.6, 2.62), b = barra(0.6, 2.20, 2);
    double x1, y1, x2, y2;
    int dif = 0;
    EXPECT_TRUE(dal_extremos_mas_alejados(&a, &b, &x1, &y1, &x2, &y2, 0, 0, 1, &dif));
    EXPECT_DOUBLE_EQ(x1, 2.62);
    EXPECT_DOUBLE_EQ(x2, 2.20);
    EXPECT_EQ(dif, 2);
    // the starts apart: they are the pair
    fal_t c = barra(1.0, 2.62, 2);
    EXPECT_FALSE(dal_extremos_mas_alejados(&a, &c, &x1, &y1, &x2, &y2, 0, 0, 1, &dif));
    EXPECT_DOUBLE_EQ(x1, 1.0);
    EXPECT_DOUBLE_EQ(x2, 0.6);
    // the ends asked for, unless they coincide
    EXPECT_TRUE(dal_extremos_mas_alejados(&a, &b, &x1, &y1, &x2, &y2, -1, 0, 1, nullptr));
    EXPECT_FALSE(dal_extremos_mas_alejados(&a, &c, &x1, &y1, &x2, &y2, -1, 0, 1, nullptr));
}

// One bar's dimension against the reference point of its alignment or the
// bar before it.
TEST_F(Cotas, DimensionesDeUnaBarra)
{
    resultados();
    struct caso_t {
        const char *nombre;
        std::vector<fal_t> barras;
        size_t i;
        char IoS;
        int tipo, lado;
        double a, b, valor;   // x of the points measured; m
        int devuelve;
    } casos[] = {
        // over the support at 2.0: to its nearer end
        {"top bar over a support", {barra(1.2, 2.2)}, 0, 'S', DAL_COTA_A_TRAVES, 1, 2.0, 2.2, 0.20, -1},
        // the first bar of the bundle over 2.5, to its end and its 2 cm increment
        {"bundle's first bar", {barra(0.6, 2.62), barra(0.6, 2.20, 2)}, 0, 'I', DAL_COTA_A_TRAVES, 1, 2.5, 2.62,
         0.14, -1},
        // 0.42 m apart, the first bar cut 2 cm longer there
        // (its value does not fit between the ticks: two lanes)
        {"second bar 0.40 m shorter", {barra(0.6, 2.62), barra(0.6, 2.20, 2)}, 1, 'I', DAL_COTA_UN_LADO, 1, 2.62,
         2.20, 0.44, 2},
        {"second bar 0.40 m shorter, exact", {barra(0.6, 2.6), barra(0.6, 2.2, 2)}, 1, 'I', DAL_COTA_UN_LADO, 1, 2.6,
         2.2, 0.40, 2},
        {"second bar 1.20 m shorter", {barra(0.6, 2.6), barra(0.6, 1.4, 2)}, 1, 'I', DAL_COTA_UN_LADO, 1, 2.6, 1.4,
         1.20, 1},
        {"the same bar twice", {barra(0.6, 2.6), barra(0.6, 2.6, 2)}, 1, 'I', DAL_COTA_NINGUNA, 0, 0, 0, 0, 0},
        {"ordinary hook at the start", {barra(0.6, 1.6, 1, 0.2)}, 0, 'I', DAL_COTA_NINGUNA, 0, 0, 0, 0, 0},
        {"ordinary hook at the end", {barra(0.6, 1.6, 1, 0, 0.2)}, 0, 'S', DAL_COTA_NINGUNA, 0, 0, 0, 0, 0},
        // after 0.5, from it to the bar's start
        {"0.03 m", {barra(0.53, 1.23)}, 0, 'I', DAL_COTA_UN_LADO, -1, 0.5, 0.53, 0.03, -1},
        {"0.004 m", {barra(0.504, 1.204)}, 0, 'I', DAL_COTA_NINGUNA, -1, 0.5, 0.504, 0.004, 0},
        // before 1.5, from the bar's end to it
        {"before the point", {barra(0.70, 1.40)}, 0, 'I', DAL_COTA_UN_LADO, 1, 1.40, 1.5, 0.10, -1},
        // both after 0.5: the overlap with the bundle before
        {"overlap with the bundle before", {barra(0.55, 1.25), barra(0.58, 0.98)}, 1, 'I', DAL_COTA_UN_LADO, -1,
         0.58, 1.25, 0.67, -1},
    };
    for (caso_t &c : casos) {
        prueba_encadena(c.barras);
        const dal_cota_peticion_t q = peticion(c.barras, c.i, c.IoS);
        dal_cota_resultado_t r = {};
        const int k = dal_acota_posicion(&q, &r);
        EXPECT_EQ(r.tipo, c.tipo) << c.nombre;
        EXPECT_EQ(k, c.devuelve) << c.nombre;
        if (c.tipo == DAL_COTA_NINGUNA && c.valor == 0) continue;
        EXPECT_EQ(r.lado, c.lado) << c.nombre;
        EXPECT_NEAR(r.a.x, c.a, 0.006) << c.nombre;
        EXPECT_NEAR(r.b.x, c.b, 1e-9) << c.nombre;
        EXPECT_NEAR(r.valor, c.valor, 1e-6) << c.nombre;
    }
    // a level-change hook is no ordinary hook: over 1.5, 0.10 to the end
    std::vector<fal_t> v = {barra(0.6, 1.6, 1, 0.2)};
    v[0].patI_desnivel = 1;
    prueba_encadena(v);
    const dal_cota_peticion_t q = peticion(v, 0, 'I');
    dal_cota_resultado_t r = {};
    dal_acota_posicion(&q, &r);
    EXPECT_EQ(r.tipo, DAL_COTA_A_TRAVES);
    EXPECT_NEAR(r.valor, 0.10, 1e-6);
}

// A bar stored from its end back to its start is asked for with its ends in
// the order of the alignment's law: the same point, no assertion.
TEST_F(Cotas, BarraAlReves)
{
    resultados();
    std::vector<fal_t> v = {barra(1.40, 0.70)};
    prueba_encadena(v);
    dal_cota_peticion_t q = peticion(v, 0, 'I');
    q.direccion = -1, q.eje = punto_t{1, 0};
    dal_cota_resultado_t r = {};
    const std::vector<std::string> cajas = prueba_informes([&] { dal_acota_posicion(&q, &r); });
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    EXPECT_EQ(r.tipo, DAL_COTA_UN_LADO);
    EXPECT_NEAR(r.a.x, 1.5, 0.006);
    EXPECT_NEAR(r.b.x, 1.40, 1e-9);
    EXPECT_NEAR(r.valor, 0.10, 1e-6);
}

// A dimension of 0.03 m reaches both its points; longer ones stop 0.02 m
// short of a bar's end; the line lies on the lane handed in.
TEST_F(Cotas, AcortamientoYCarril)
{
    resultados();
    struct caso_t {
        double x0, x1;
        double l0, l1;   // x of the line drawn
    } casos[] = {
        {0.53, 1.23, 0.5, 0.53},    // 0.03 m, not shortened
        {0.70, 1.40, 1.42, 1.5},    // 0.10 m: at the bar's end 0.02 m in, at the point not
    };
    for (const caso_t &c : casos) {
        std::vector<fal_t> v = {barra(c.x0, c.x1)};
        prueba_encadena(v);
        dal_cota_peticion_t q = peticion(v, 0, 'I');
        q.origen = punto_t{0, -0.03};
        dal_cota_resultado_t r = {};
        dal_acota_posicion(&q, &r);
        EXPECT_NEAR(r.linea[0].x, c.l0, 0.006) << c.x0;
        EXPECT_NEAR(r.linea[1].x, c.l1, 0.006) << c.x0;
        EXPECT_NEAR(r.linea[0].y, Y - 0.03, 1e-12);
        EXPECT_NEAR(r.linea[1].y, Y - 0.03, 1e-12);
    }
    // without a reference point for the mesh there is no dimension
    std::vector<fal_t> v = {barra(0.70, 1.40)};
    prueba_encadena(v);
    dal_cota_peticion_t q = peticion(v, 0, 'I');
    q.nMalla = 9;
    dal_cota_resultado_t r = {};
    EXPECT_EQ(dal_acota_posicion(&q, &r), 0);
    EXPECT_EQ(r.tipo, DAL_COTA_NINGUNA);
}

// The lanes of a bundle of three staggered bottom bars: without dimensions
// one lane step (0.01 m) apart; with them the second bar keeps half a
// letter height (0.05 m) from the first, and the third goes a letter
// height (0.1 m) beyond each lane of the second's dimension (two: its
// value "44" does not fit between its ticks and is set aside).
TEST_F(Cotas, CarrilesQueTomanLasCotas)
{
    resultados();
    std::vector<fal_t> v = {barra(0.6, 2.62), barra(0.6, 2.20, 2), barra(0.6, 1.80, 3)};
    prueba_encadena(v);
    opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
    o->ver_inferiores = o->ver_superiores = CIERTO;   // no one-face shift
    struct caso_t {
        BOOL acotar;
        double y[3];
    } casos[] = {
        {FALSO, {Y - 0.01, Y - 0.02, Y - 0.03}},
        {CIERTO, {Y - 0.01, Y - 0.06, Y - 0.26}},
    };
    for (const caso_t &c : casos) {
        o->acotar_posicion = c.acotar;
        for (int i = 0; i < 3; i++) {
            dal_parametros_t p = {};
            p.modo = DAL_ELEGIR, p.coseno = 1, p.HoV = 'H', p.IoS = 'I', p.separacion = 0.01;
            p.tipoMalla = ARM_LOSA_MACIZA, p.nPaquetes = 1, p.nMalla = 1, p.divEscala = 1, p.planta = pl_;
            p.acero = -1, p.distancia = 0;
            p.punto = punto_t{(v[i].xgd + 0.5) / 2, c.y[i]};
            dal_resultado_t r = {};
            dal_dibuja_barras_alineacion(v.data(), &p, &r);
            ASSERT_EQ(r.elegida, &v[i]) << c.acotar << " bar " << i << " at " << r.extremos[1].y;
            EXPECT_NEAR(r.extremos[1].y, c.y[i], 1e-9) << c.acotar << " bar " << i;
        }
    }
}

/* ---------------------------------------------------------------- a floor sheet */

class CotasEnHoja : public Cotas {
protected:
    void SetUp() override
    {
        Cotas::SetUp();
        losa_con_malla();
        vdir_crea_directorios_de_fichero("/PLANOS/COTAS.FPL");
        char *r = opath_ruta_fichero(vdefObra.nombre, "RES", "MA001.ALO", FALSO);
        vdir_crea_directorios_de_fichero(r);
        int nl = 1, nh = 1, nv = 0;
        ASSERT_TRUE(fal_abre_ruta(r, 'E', &nl, &nh, &nv, nullptr));
        free(r);
        // one bottom bar before 1.5 and one top bar over 2.0
        ASSERT_TRUE(fal_anyade_barra(0, 'H', 'I', 0, 150, 0, 0, 0.70, Y, 1.40, Y, -1, -1, 1, 'L', 0, 0, 0, 0, 0, 0, -1,
                                    -1, 0, 0, 0));
        ASSERT_TRUE(fal_anyade_barra(0, 'H', 'S', 0, 150, 0, 0, 1.2, Y, 2.2, Y, -1, -1, 1, 'L', 0, 0, 0, 0, 0, 0, -1,
                                    -1, 0, 0, 0));
        fal_cierra_fichero();
        dap_registra();
    }
    defplano_planta_t plano(bool posicion)
    {
        defplano_planta_t p = prueba_plano_planta();
        p.armadura.con = 1;
        p.aref_diam.con = 1;
        p.aref_long_inf.con = p.aref_long_sup.con = 1;
        p.aref_posicion.con = posicion ? 1 : 0;
        return p;
    }
    std::vector<std::string> valores(const prueba_fpl_t &f, char IoS)
    {
        std::vector<std::string> v;
        for (const prueba_texto_fpl_t &t : f.textos)
            if (t.capa == dap_capa(IoS, 'H', FALSO, EL_COTASLOSAS_HI)) v.push_back(t.texto);
        return v;
    }
};

// With the dimension layers on, each bar's dimension on its face's layer
// (the bottom bar 10 cm before 1.5, the top bar 20 cm past 2.0); the slab
// results are closed again after the drawing.  Off, or without slab
// results, no dimension.
TEST_F(CotasEnHoja, DimensionesEnSusCapas)
{
    prueba_ldib_graba(vdefObra.nombre, prueba_ldib_obra());
    defplano_planta_t p = plano(true);
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/COTAS.FPL", pl_, &p, 50), 1);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/COTAS.FPL");
    EXPECT_EQ(valores(f, 'I'), std::vector<std::string>{"10"});
    EXPECT_EQ(valores(f, 'S'), std::vector<std::string>{"20"});
    EXPECT_GT(f.lineas_de(dap_capa('I', 'H', FALSO, EL_COTASLOSAS_HI)), 0);
    EXPECT_FALSE(ldib_ficheros_abiertos());

    p = plano(false);
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/COTAS2.FPL", pl_, &p, 50), 1);
    const prueba_fpl_t g = prueba_lee_fpl("/PLANOS/COTAS2.FPL");
    EXPECT_TRUE(valores(g, 'I').empty());
    EXPECT_EQ(g.lineas_de(dap_capa('I', 'H', FALSO, EL_COTASLOSAS_HI)), 0);
    EXPECT_EQ(g.lineas_de(EL_ARMLOS_HI), f.lineas_de(EL_ARMLOS_HI));

    char *ruta = lc_nombre_fichero_ls(vdefObra.nombre, "ali");
    vdir_borra_fichero(ruta);
    cad_libera(ruta);
    p = plano(true);
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/COTAS3.FPL", pl_, &p, 50), 1);
    const prueba_fpl_t h = prueba_lee_fpl("/PLANOS/COTAS3.FPL");
    EXPECT_TRUE(valores(h, 'I').empty());
    EXPECT_TRUE(valores(h, 'S').empty());
    EXPECT_EQ(h.lineas_de(EL_ARMLOS_HI), f.lineas_de(EL_ARMLOS_HI));
}

// On screen the view option draws the bottom bar's dimension past its end,
// where nothing else is drawn; the option off leaves that place blank.
TEST_F(CotasEnHoja, DimensionEnPantalla)
{
    prueba_ldib_graba(vdefObra.nombre, prueba_ldib_obra());
    pantalla_planta_t pantalla;
    abre_pantalla(&pantalla);
    opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
    o->ver_inferiores = o->ver_superiores = CIERTO;
    // the screen channel takes the view set after it was opened
    vplpanta_cambia_ventana_pant(vplan_salida_actual(), ZONA_PANTALLA);
    for (BOOL acotar : {FALSO, CIERTO}) {
        o->acotar_posicion = acotar;
        pantalla_planta_blanco();
        dp_capas()->armado_losas(vplan_salida_actual(), pl_);
        const int tinta = pantalla_planta_tinta(1.43, 0.30, 1.48, 0.495);
        if (acotar) EXPECT_GT(tinta, 0);
        else EXPECT_EQ(tinta, 0);
        EXPECT_FALSE(ldib_ficheros_abiertos());
    }
    pantalla_planta_cierra(&pantalla);
}

// A bundle's label that would meet one of its dimensions goes a letter
// height a dimension lane beyond the last bar; one clear of them keeps a
// third of a lane step.
TEST_F(CotasEnHoja, RotuloFueraDeLasCotas)
{
    prueba_ldib_graba(vdefObra.nombre, prueba_ldib_obra());
    ASSERT_EQ(ldib_abre_ficheros_geometria(vdefObra.nombre), 1);
    pantalla_planta_t pantalla;
    abre_pantalla(&pantalla);
    vplpanta_cambia_ventana_pant(vplan_salida_actual(), ZONA_PANTALLA);
    opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
    o->ver_inferiores = o->ver_superiores = CIERTO;
    o->ver_diametro = CIERTO, o->ver_longitud = FALSO;   // "6c/15+6c/15", 0.88 m long
    struct caso_t {
        const char *nombre;
        double fin2;      // the second bar's end
        BOOL acotar;
        double y;         // the label point
    } casos[] = {
        {"without dimensions", 1.2, FALSO, Y - 0.02 - 0.01 / 3},
        {"meets the second bar's dimension", 1.2, CIERTO, Y - 0.06 - 0.1},
        {"clear of the dimensions", 2.2, CIERTO, Y - 0.06 - 0.01 / 3},
    };
    for (const caso_t &c : casos) {
        o->acotar_posicion = c.acotar;
        std::vector<fal_t> v = {barra(0.6, 2.62), barra(0.6, c.fin2, 2)};
        prueba_encadena(v);
        dal_parametros_t p = {};
        p.salida = vplan_salida_actual(), p.modo = DAL_DIBUJAR, p.coseno = 1, p.HoV = 'H', p.IoS = 'I';
        p.separacion = 0.01, p.tipoMalla = ARM_LOSA_MACIZA, p.nPaquetes = 1, p.nMalla = 1, p.divEscala = 1;
        p.planta = pl_, p.acero = -1;
        dal_resultado_t r = {};
        dal_dibuja_barras_alineacion(v.data(), &p, &r);
        ASSERT_TRUE(r.hay_rotulo) << c.nombre;
        EXPECT_NEAR(r.punto_rotulo.y, c.y, 1e-9) << c.nombre << " [" << r.rotulo << "]";
        EXPECT_EQ(r.cotas > 0, c.acotar != 0) << c.nombre;
    }
    pantalla_planta_cierra(&pantalla);
}

}  // namespace
