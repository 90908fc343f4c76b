// The 3D view's record without its dialog: the limits as read, the rotation
// by the bars, the main view's window, the opening checks with their boxes,
// and the pass over element files written byte by byte.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <string>

#include "elemento.h"
#include "lin_elem.h"
#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "velkfrnt.h"
#include "velkstr.h"
#include "vis3d.h"

namespace {

class Vista3D_Dialogo : public PruebaCatalogo {
protected:
    Vista3D_Dialogo() : PruebaCatalogo(2500) {}
    void TearDown() override
    {
        vis3d_registra_obra(NULL, NULL, NULL);
        PruebaCatalogo::TearDown();
    }
};

TEST_F(Vista3D_Dialogo, LimitesComoSeLeenOSeRechazan)
{
    struct Caso {
        double lim[6];
        bool sanos;
        double esperado[6];
    };
    const double nan = std::nan(""), inf = INFINITY;
    const Caso casos[] = {
        {{0, 0, 0, 10, 5, 3}, true, {0, 0, 0, 10, 5, 3}},
        // flat on z (within 0.00005): that axis widened to 2 units
        {{0, 0, 3, 10, 5, 3.00004}, true, {0, 0, 2, 10, 5, 4.00004}},
        // every axis flat
        {{1, 2, 3, 1, 2, 3}, true, {0, 1, 2, 2, 3, 4}},
        {{nan, 0, 0, 10, 5, 3}, false, {}},
        {{0, 0, 0, 10, inf, 3}, false, {}},
        {{0, 6, 0, 10, 5, 3}, false, {}},   // least y above greatest
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.lim[0] << " " << c.lim[1] << " " << c.lim[2] << " " << c.lim[3] << " "
                                        << c.lim[4] << " " << c.lim[5]);
        double l[6];
        std::copy(c.lim, c.lim + 6, l);
        ASSERT_EQ(vis3d_corrige_limites(l) == CIERTO, c.sanos);
        if (!c.sanos) continue;
        for (int i = 0; i < 6; i++) EXPECT_NEAR(l[i], c.esperado[i], 1e-12) << i;
    }
}

TEST_F(Vista3D_Dialogo, GiroPorLaPosicionDeLasBarras)
{
    EXPECT_DOUBLE_EQ(vis3d_angulo_barra(25), 25 * 2 * M_PI / 100);
    EXPECT_DOUBLE_EQ(vis3d_angulo_barra(-3), 0.0);                      // clamped to the bar's range
    EXPECT_DOUBLE_EQ(vis3d_angulo_barra(500), 104 * 2 * M_PI / 100);
    const double min[3] = {0, 0, 0}, max[3] = {10, 5, 3};
    dlgvis3d_t *d = vis3d_crea(4, min, max, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(vis3d_gira(d, 0, 0));   // no turn: nothing changed
    EXPECT_EQ(d->giro_cambiado, 0);
    EXPECT_TRUE(vis3d_gira(d, 10, 0));
    EXPECT_EQ(d->giro_cambiado, 1);
    // a quarter turn about z: (1, 0, 0) goes to (0, 1, 0) about the centre
    EXPECT_TRUE(vis3d_gira(d, 0, 25));
    double x, y, z;
    d->vista.gira(1, 0, 0, &x, &y, &z);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(y), 1.0, 1e-12);
    EXPECT_NEAR(z, 0.0, 1e-12);
    EXPECT_FALSE(vis3d_gira(d, 0, 25));
    EXPECT_EQ(d->giro_cambiado, 0);
    vis3d_destruye(&d);
    EXPECT_EQ(d, nullptr);
}

TEST_F(Vista3D_Dialogo, VentanaDeLaVistaPrincipal)
{
    // The box is the model grown by 5 %: (-0.5, -0.25, -0.15) to (10.5,
    // 5.25, 3.15); seen obliquely (x + y, z + y / 2): x from -0.75 to 15.75,
    // y from -0.275 to 5.775, whatever the rotation.
    const double min[3] = {0, 0, 0}, max[3] = {10, 5, 3};
    dlgvis3d_t *d = vis3d_crea(1, min, max, 0);
    for (int px : {0, 10, 37, 60, 104})
        for (int pz : {0, 25, 50, 99}) {
            vis3d_gira(d, px, pz);
            double x0, y0, x1, y1;
            vis3d_limites_proyeccion(d, &x0, &y0, &x1, &y1);
            EXPECT_DOUBLE_EQ(x0, -0.75);
            EXPECT_DOUBLE_EQ(x1, 15.75);
            EXPECT_DOUBLE_EQ(y0, -0.275);
            EXPECT_DOUBLE_EQ(y1, 5.775);
        }
    vis3d_destruye(&d);

    // A model whose corners project to one x: (−0.1, 0.1) and (2.1, −2.1)
    // give x 0 both; y from −0.2 + 0.05 to 4.2 − 1.05, 3.3: x gets 5 % of it.
    const double a[3] = {0, 0, 0}, b[3] = {2, -2, 4};
    d = vis3d_crea(1, a, b, 0);
    double x0, y0, x1, y1;
    vis3d_limites_proyeccion(d, &x0, &y0, &x1, &y1);
    EXPECT_NEAR(x1 - x0, 0.05 * 3.3, 1e-9);
    EXPECT_NEAR(0.5 * (x0 + x1), 0.0, 1e-12);
    EXPECT_NEAR(y1 - y0, 3.3, 1e-9);
    vis3d_destruye(&d);

    // A point model: 1 m on each axis.
    const double p[3] = {1, 1, 1};
    d = vis3d_crea(1, p, p, 0);
    vis3d_limites_proyeccion(d, &x0, &y0, &x1, &y1);
    EXPECT_NEAR(x1 - x0, 1.0, 1e-12);
    EXPECT_NEAR(y1 - y0, 1.0, 1e-12);
    // the overview and the orthographic windows of the whole model
    vis3d_ventanas(d);
    for (int v = 0; v < 5; v++) {
        EXPECT_LT(d->ventana_xmin[v], d->ventana_xmax[v]) << v;
        EXPECT_LT(d->ventana_ymin[v], d->ventana_ymax[v]) << v;
    }
    vis3d_destruye(&d);
}

static char *ruta_esfuerzos(void) { return cad_duplica("/usr/VELK/Q8W/DATOS/EJEMPLO.TMP/EJEMPLO.EHP"); }

TEST_F(Vista3D_Dialogo, ElModeloDeOtraObraOSinFicherosNoSeAbre)
{
    // nobody says which job is open: no model is the job's
    EXPECT_FALSE(vis3d_modelo_es_de_obra());
    vis3d_registra_obra(ruta_esfuerzos, NULL, NULL);
    std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
    front_t fr{};
    fr.NumVar = 90;
    fr.NumHip = 2;
    fr.campo_byte_1 = 8;
    fr.pathEsfuerzos = cad_duplica("/usr/VELK/Q8W/DATOS/OTRA.TMP/OTRA.EHP");
    fr_graba_param(&fr, CIERTO, NULL);
    EXPECT_FALSE(vis3d_modelo_es_de_obra());   // another job's calculation
    cad_libera(fr.pathEsfuerzos);
    fr.pathEsfuerzos = cad_duplica("/usr/VELK/Q8W/DATOS/EJEMPLO.TMP/EJEMPLO.EHP");
    fr_graba_param(&fr, CIERTO, NULL);
    EXPECT_TRUE(vis3d_modelo_es_de_obra());
    cad_libera(fr.pathEsfuerzos);

    // the element files, each missing in turn, named
    for (const char *f : {"NELEM.V3D", "POS.V3D", "LIM.V3D", "ELEMENTO.DAT"})
        UnidadPrueba::escribe(unidad.en(std::string("usr/VELK/FRONT/") + f), "x");
    EXPECT_EQ(vis3d_fichero_que_falta(), nullptr);
    for (const char *f : {"ELEMENTO.DAT", "LIM.V3D", "POS.V3D", "NELEM.V3D"}) {
        SCOPED_TRACE(f);
        std::filesystem::remove(unidad.en(std::string("usr/VELK/FRONT/") + f));
        const char *falta = vis3d_fichero_que_falta();
        ASSERT_NE(falta, nullptr);
        EXPECT_EQ(std::string(falta), std::string("/usr/VELK/FRONT/") + f);
    }
}

// 250 floor parts (x = 0.1 i, y = 1), the 8th with a coordinate that is not
// a number: the pass takes three steps of at most 100, selects the other
// 249 with their segments kept, counts the bad one, and the model's
// extents, refused, become the elements'.
TEST_F(Vista3D_Dialogo, PasadaEnPasosDeCienConUnRegistroIlegible)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
    front_t fr{};
    fr.NumVar = 90;
    fr.NumHip = 2;
    fr.campo_byte_1 = 8;
    fr_graba_param(&fr, FALSO, NULL);
    auto parte = [](double x, double y) {
        return u16(3) + u32(1) + u32(2) + u32(3) + u16(0) + u16(0xFE04) + u16(0) + f64(x) + f64(y) + f64(0.0) + u16(0);
    };
    const uint32_t n = 250;
    // POS.V3D: its header, then the solver's number, position and length of each
    std::string dat, pos = u32(0x7FFFFFFF) + u16(1);
    for (uint32_t i = 0; i < n; i++) {
        const std::string r = parte(i == 7 ? std::nan("") : 0.1 * i, 1.0);
        pos += u32(i + 1) + u32((uint32_t)dat.size()) + u32((uint32_t)r.size());
        dat += r;
    }
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/NELEM.V3D"), u32(n) + u32(0));
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/POS.V3D"), pos);
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT"), dat);
    ASSERT_EQ(elemento_abre_ficheros(), n);
    const double malo[3] = {-1, -1, -1}, bueno[3] = {1, 1, 1};
    dlgvis3d_t *d = vis3d_crea(n, malo, bueno, 0);
    d->limites_de_elementos = 1;
    prueba_omite(4);
    int pasos = 1;
    while (!vis3d_paso(d)) {
        EXPECT_EQ(d->dibujando, 1);
        EXPECT_EQ(d->siguiente_elemento, 100u * pasos);
        pasos++;
    }
    EXPECT_EQ(pasos, 3);
    EXPECT_EQ(d->dibujando, 0);
    EXPECT_EQ(d->num_de_seleccionados, n - 1);
    EXPECT_EQ(d->ilegibles, 1u);
    EXPECT_EQ(d->seleccionados[6], 6u);
    EXPECT_EQ(d->seleccionados[7], 8u);   // the bad one skipped
    EXPECT_EQ(d->cache[7], nullptr);
    ASSERT_NE(d->cache[8], nullptr);
    // kept, and handed out again without reading
    LinElem *propia = NULL;
    uint8_t color = 0;
    EXPECT_EQ(vis3d_segmentos(d, 8, &propia, &color), d->cache[8]);
    EXPECT_EQ(propia, nullptr);
    EXPECT_EQ(color, 4);
    // the floor parts' stars, 5 % of the smaller extent of the model (2 m)
    // as their size, 0.1 each side: x from -0.1 to 24.9 + 0.1
    EXPECT_EQ(d->limites_de_elementos, 0);
    EXPECT_NEAR(d->min_modelo[0], -0.1, 1e-9);
    EXPECT_NEAR(d->max_modelo[0], 25.0, 1e-9);
    EXPECT_NEAR(d->min_modelo[1], 0.9, 1e-9);
    EXPECT_NEAR(d->max_modelo[1], 1.1, 1e-9);
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

TEST_F(Vista3D_Dialogo, SinElementosNoHayRegistroYReservadoDistintoDeCeroSeRechaza)
{
    const double a[3] = {0, 0, 0};
    prueba_omite(1);
    EXPECT_EQ(vis3d_crea(0, a, a, 0), nullptr);
    prueba_omite(1);
    vis3d_ejecuta(1, 0);   // an internal error, nothing opened
    EXPECT_GE(plat_caja_num_mostradas(), 1);
}

}   // namespace
