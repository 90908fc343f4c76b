// Tests of the section scheme of the beam type dialog: the sizes drawn for
// records with and without their dimensions, the slab reference lines, the
// place of each dimension line and the one a click picks, the view window,
// and the lines drawn (outline, hatched supports) on a recording device.
#include "dsvesq.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dsv.h"
#include "obramat.h"
#include "prueba_dispositivo.h"
#include "prueba_planta.h"
#include "vdefobra.h"

namespace {

class Esquema : public PruebaPlanta {
protected:
    datosSeccionViga sec_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        vsec_inicia(&sec_);
    }
    void TearDown() override
    {
        vsec_libera_datos(&sec_);
        PruebaPlanta::TearDown();
    }
    // The scheme of entry (group, position) for a record of ancho x canto.
    dsv_esquema_t de(int16_t grupo, int16_t posicion, double ancho, double canto, double desnivel = 0)
    {
        sec_.ancho = ancho;
        sec_.canto = canto;
        dsv_normaliza_seccion(NULL, &sec_, grupo, posicion);
        sec_.ancho = ancho;
        sec_.canto = canto;
        sec_.desnivel = desnivel;
        dsv_esquema_t e;
        dsv_esquema(&sec_, dsv_entrada_de_menu(grupo, posicion), &vdefObra, &e);
        return e;
    }
};

TEST_F(Esquema, MedidasDibujadasYLineasDeReferencia)
{
    struct caso_t {
        const char *caso;
        int16_t grupo, posicion;
        double ancho, canto, desnivel;
        double L, W, R, D, F, y1, y2;
    } casos[] = {
        // a downstand beam: reference lines at its top and bottom, moved down by the drop
        {"descolgada", 0, 0, 0.30, 0.50, 0.0, 0, 0.30, 0, 0.50, 0, 0.50, 0.0},
        {"descolgada con desnivel", 0, 0, 0.30, 0.50, 0.2, 0, 0.30, 0, 0.50, 0, 0.30, -0.2},
        // nothing given: 0.3 by 0.3
        {"sin medidas", 0, 0, 0.0, 0.0, 0.0, 0, 0.30, 0, 0.30, 0, 0.30, 0.0},
        // T with its own flanges, no flange depth nor widths: half the depth
        // and half the web; the references at the top and under the flanges
        {"T sin alas dadas", 1, 4, 0.30, 0.60, 0.0, 0.15, 0.30, 0.15, 0.60, 0.30, 0.60, 0.30},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.caso);
        const dsv_esquema_t e = de(c.grupo, c.posicion, c.ancho, c.canto, c.desnivel);
        EXPECT_NEAR(e.L, c.L, 1e-9);
        EXPECT_NEAR(e.W, c.W, 1e-9);
        EXPECT_NEAR(e.R, c.R, 1e-9);
        EXPECT_NEAR(e.D, c.D, 1e-9);
        EXPECT_NEAR(e.F, c.F, 1e-9);
        ASSERT_NE(e.referencia, 0);
        EXPECT_NEAR(e.y1, c.y1, 1e-9);
        EXPECT_NEAR(e.y2, c.y2, 1e-9);
    }
}

// A flange of the lowered block without its own width takes the job's.
TEST_F(Esquema, UnAlaDeBovedillaTomaLaDeLaObra)
{
    sec_.hayAlaIzq = CIERTO;
    const dsv_esquema_t e = de(0, 1, 0.40, 0.30);
    EXPECT_EQ(sec_.tipoViga, VPLANA_BOVEDILLA);
    ASSERT_TRUE(sec_.hayAlaIzq);
    const double ancho = obra_ancho_bovedilla_rebajada(&vdefObra), alto = obra_altura_bovedilla_rebajada(&vdefObra);
    if (alto > 0 && alto < 0.30) {
        EXPECT_NEAR(e.L, ancho, 1e-9);
        EXPECT_NEAR(e.F, alto, 1e-9);
    } else {
        EXPECT_EQ(e.L, 0.0);   // no band to hang it from
    }
    EXPECT_EQ(e.R, 0.0);
}

// The T of entry 8 (flanges on top, depth on the right, flange widths
// above): where each dimension lies and which one a click takes.
TEST_F(Esquema, CotasEnSuSitioYLaPulsadaEsLaMasCercana)
{
    const dsv_esquema_t e = de(1, 4, 0.30, 0.60, 0.2);
    const double T = 0.60, D = 0.60;
    struct {
        int n;
        bool dibujada;
        double x1, y1, x2, y2;
        int16_t lado;
    } cotas[] = {
        {1, true, 0.15, -0.02, 0.45, -0.02, 0},      // width below
        {2, true, T + 0.02, 0, T + 0.02, D, 0},      // depth on the right
        {3, false, 0, 0, 0, 0, 0},                   // no flange depth dimension on this entry
        {4, true, 0, D + 0.02, 0.15, D + 0.02, 1},   // flanges above
        {5, true, 0.45, D + 0.02, T, D + 0.02, 1},
        {6, true, -0.07, D - 0.2, -0.07, D, 1},      // the drop left, clear of... the left side
    };
    for (const auto &c : cotas) {
        SCOPED_TRACE(c.n);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int16_t lado = -1;
        ASSERT_EQ(dsv_cota_esquema(&e, c.n, &x1, &y1, &x2, &y2, &lado) != FALSO, c.dibujada);
        if (!c.dibujada) continue;
        EXPECT_NEAR(x1, c.x1, 1e-9);
        EXPECT_NEAR(y1, c.y1, 1e-9);
        EXPECT_NEAR(x2, c.x2, 1e-9);
        EXPECT_NEAR(y2, c.y2, 1e-9);
        EXPECT_EQ(lado, c.lado);
    }
    EXPECT_EQ(dsv_cota_cercana(&e, 0.30, -0.05), 1);
    EXPECT_EQ(dsv_cota_cercana(&e, 0.70, 0.30), 2);
    EXPECT_EQ(dsv_cota_cercana(&e, 0.05, 0.70), 4);
    EXPECT_EQ(dsv_cota_cercana(&e, -0.10, 0.50), 6);
    // Halfway between the two flange dimensions of a 0.5 by 0.5 T: the lower number.
    de(1, 4, 0.50, 0.50);
    sec_.alaIzq = sec_.alaDer = 0.25;
    dsv_esquema_t m;
    dsv_esquema(&sec_, dsv_entrada_de_menu(1, 4), &vdefObra, &m);
    ASSERT_NEAR(m.L + m.W + m.R, 1.0, 1e-12);
    EXPECT_EQ(dsv_cota_cercana(&m, 0.50, 0.52), 4);
    double x0, y0, x1, y1;
    dsv_limites_esquema(&e, &x0, &y0, &x1, &y1);
    EXPECT_NEAR(x0, -0.1, 1e-9);
    EXPECT_NEAR(x1, T + 0.1, 1e-9);
    EXPECT_NEAR(y0, std::min(e.y1, e.y2) < 0 ? std::min(e.y1, e.y2) - 0.1 : -0.1, 1e-9);
    EXPECT_NEAR(y1, D + 0.1, 1e-9);
}

bool tiene(const std::string &todas, const std::string &linea) { return todas.find(linea + "\n") != std::string::npos; }

// The lines drawn: the T's outline with its flange boxes, and the hatched
// base line of a kind without depth, a tick every centimetre.
TEST_F(Esquema, ContornoYLineaRayada)
{
    DispositivoPrueba disp;
    vplan_salida_t *s = disp.abre();
    ASSERT_NE(s, nullptr);
    dsv_esquema_t t = de(1, 4, 0.30, 0.60);
    t.cotas.cotaAncho = t.cotas.cotaCanto = t.cotas.cotaAlaIzq = t.cotas.cotaAlaDer = FALSO;
    dsv_dibuja_esquema(s, &t, 0);
    const std::string dibujo = disp.todas();
    // From the top left: the top, the right flange box, the web's right face, the bottom.
    EXPECT_TRUE(tiene(dibujo, "linea 0 0.6 0.6 0.6")) << dibujo;
    EXPECT_TRUE(tiene(dibujo, "linea 0.6 0.3 0.45 0.3")) << dibujo;
    EXPECT_TRUE(tiene(dibujo, "linea 0.45 0.3 0.45 0")) << dibujo;
    EXPECT_TRUE(tiene(dibujo, "linea 0.45 0 0.15 0")) << dibujo;
    disp.llamadas.clear();

    dsv_esquema_t b = de(4, 2, 0.30, 0.0);   // entry 22: a base line at the bottom
    ASSERT_EQ(b.tipo, VTIPO_27);
    b.cotas.cotaAncho = b.cotas.cotaCanto = FALSO;
    dsv_dibuja_esquema(s, &b, 0);
    const std::string base = disp.todas();
    EXPECT_TRUE(tiene(base, "linea 0 0 0.3 0")) << base;
    EXPECT_TRUE(tiene(base, "linea 0.01 0 0 -0.01")) << base;    // the first tick
    EXPECT_TRUE(tiene(base, "linea 0.3 0 0.29 -0.01")) << base;  // and one at the end
    int marcas = 0;
    for (const std::string &l : disp.llamadas) marcas += l.rfind("linea ", 0) == 0 && l.find(" -0.01") != std::string::npos;
    EXPECT_EQ(marcas, 30);
    vplan_cierra_salida(s);
}

}   // namespace
