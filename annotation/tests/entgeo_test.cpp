// Typing dimension values, entering points by clicks and moving them, on
// the headless screen: the value box is answered by keys through the
// dialog tests' script, so every box that opens is seen and counted.
#include "entgeo.h"
#include "opcomun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "cotadib.h"
#include "cotavist.h"
#include "dlginfo.h"
#include "plat_entrada.h"
#include "prueba_fuentes.h"
#include "prueba_guion.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "punto.h"
#include "genusfon.h"

namespace {

const cota_ref_t NULO = cota_punto_nulo();
cota_ref_t B(uint16_t i) { return cota_ref(i, CIERTO); }

class EdicionCotas : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    vplan_salida_t *pant = nullptr;
    GuionPrueba guion;
    geo_t g{};
    int cajas = 0;                 // boxes seen by the steps
    std::vector<std::string> vistos;   // their initial texts
    void SetUp() override
    {
        prueba_instala_fuentes(unidad.actual());
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        pant = vplpanta_pantalla_entorno();
        cdib_inicia_capas(pant);
        punto_t a = {0, 0}, b = {8, 6};
        esc_CambiaVentanaPantalla(&a, &b);
        vplpanta_cambia_ventana_pant(pant, ZONA_PANTALLA);
        cvis_pon_general();
        guion.instala(bucle_GetVentanaPrincipal());
        cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    }
    void TearDown() override
    {
        guion.quita();
        cota_libera_geo(&g, NULL, NULL);
        pantalla_planta_cierra(&pantalla);
        gen_Termina();   // the glyph files are on this test's drive
    }
    static qdlog caja()
    {
        qdlog d = dlg_GetDlogPtr();
        return d != nullptr && d->primerItem != nullptr && d->primerItem->tipo == _EditText && d->titulo != nullptr &&
                       strcmp(d->titulo, "~") == 0
                   ? d
                   : nullptr;
    }
    // A step typing t in the box (nullptr: Escape).
    void teclea(const char *t)
    {
        guion.paso([this, t] {
            qdlog d = caja();
            if (d == nullptr) return;
            cajas++;
            vistos.push_back(dlg_GetTextoItem(d->primerItem));
            if (t == nullptr) {
                plat_entrada_tecla(PLAT_VK_ESCAPE);
                return;
            }
            dlg_SetTextoItem(d, d->primerItem, t);
            plat_entrada_tecla(PLAT_VK_RETURN);
        });
    }
    uint16_t coord(cota_ref_t rx, double ix, cota_ref_t ry, double iy)
    {
        return cota_anyade_coord(&rx, ix, &ry, iy, NULL, NULL, &g.PunBase, 0);
    }
    void xy(uint16_t i, double *x, double *y) { cota_xy_punto(i, &g.PunBase, x, y); }
    int16_t entra(double x, double y, double tol, cota_ref_t *r = nullptr, BOOL *nuevo = nullptr, int tecla = '1')
    {
        cota_ref_t p = NULO;
        BOOL n = FALSO;
        const int16_t res = egeo_entra_punto(NULL, CIERTO, USHRT_MAX, NULL, &g, tecla, x, y, tol, NULO, &p, &n, NULL);
        if (r != nullptr) *r = p;
        if (nuevo != nullptr) *nuevo = n;
        return res;
    }
};

TEST_F(EdicionCotas, ElValidadorDeLaCaja)
{
    struct {
        const char *texto;
        BOOL cero, valido;
    } casos[] = {
        {"600", FALSO, CIERTO},    {"600.001", FALSO, FALSO}, {"0.001", FALSO, CIERTO}, {"0.0009", FALSO, FALSO},
        {"0.0009", CIERTO, CIERTO}, {"0", CIERTO, CIERTO},     {"0", FALSO, FALSO},      {"-1", CIERTO, FALSO},
        {"abc", CIERTO, FALSO},    {"nan", CIERTO, FALSO},    {"2.5m", FALSO, CIERTO},
    };
    for (const auto &c : casos) EXPECT_EQ(egeo_valor_valido(c.texto, c.cero), c.valido) << c.texto << " " << c.cero;
}

TEST_F(EdicionCotas, LaCajaEditaLaMagnitudYGuardaElSigno)
{
    double v = -1.2;
    teclea("2.5");
    EXPECT_EQ(egeo_edita_valor(3, 3, FALSO, &v), 1);
    EXPECT_DOUBLE_EQ(v, -2.5);
    EXPECT_EQ(vistos.back(), "1.2");
    // Over 0 the typed value is stored as typed, not made negative.
    v = 0;
    teclea("3");
    EXPECT_EQ(egeo_edita_valor(3, 3, CIERTO, &v), 1);
    EXPECT_DOUBLE_EQ(v, 3);
    // A refused text keeps the box open; Escape cancels and gives 0.
    v = 4;
    teclea("700");
    teclea(nullptr);
    EXPECT_EQ(egeo_edita_valor(3, 3, FALSO, &v), 0);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(cajas, 4);
}

TEST_F(EdicionCotas, ElPrimerPuntoSeAjustaAlEjeYSoloPideLaOtraCota)
{
    cota_ref_t r;
    BOOL nuevo;
    teclea("2.4");
    EXPECT_EQ(entra(0.004, 2.5, 0.01, &r, &nuevo), 2);
    EXPECT_TRUE(nuevo);
    ASSERT_EQ(g.PunBase.numero, 1);
    EXPECT_EQ(g.PunBase.lista[0].coord.incrx, 0);
    EXPECT_DOUBLE_EQ(g.PunBase.lista[0].coord.incry, 2.4);
    EXPECT_EQ(cajas, 1);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0], "2.5");
    // Near it: designated, nothing asked.
    EXPECT_EQ(entra(0.003, 2.405, 0.01, &r, &nuevo), 2);
    EXPECT_FALSE(nuevo);
    EXPECT_EQ(r.ind, 0);
    // An exact position: created, nothing asked.
    EXPECT_EQ(entra(3, 1, 0, &r, &nuevo), 2);
    EXPECT_TRUE(nuevo);
    EXPECT_EQ(g.PunBase.numero, 2);
    EXPECT_EQ(cajas, 1);
    // The other keys touch nothing.
    EXPECT_EQ(entra(5, 5, 0.01, nullptr, nullptr, '2'), 1);
    EXPECT_EQ(entra(5, 5, 0.01, nullptr, nullptr, -1), FINALIZAR);
    EXPECT_EQ(entra(5, 5, 0.01, nullptr, nullptr, '0'), 0);
    EXPECT_EQ(g.PunBase.numero, 2);
}

TEST_F(EdicionCotas, CancelarLaPreguntaQuitaElPuntoNuevo)
{
    coord(NULO, 1, NULO, 1);
    // Cancelled at once, and cancelled at y after x was accepted.
    for (int aceptadas : {0, 1}) {
        if (aceptadas) teclea("3");
        teclea(nullptr);
        EXPECT_EQ(entra(4.2, 3.3, 0.01), 0) << aceptadas;
        EXPECT_EQ(g.PunBase.numero, 1) << aceptadas;
    }
    // A value that brings the point onto another one asks again.
    cajas = 0;
    coord(B(0), 2, B(0), 2);       // (3, 3)
    coord(B(0), 2.2, B(0), 2.3);   // (3.2, 3.3), as a click would have placed it
    teclea("2");                   // x at 3: (3, 3.3) is no other point
    teclea("2");                   // y at 3: onto point 1, asked again
    teclea("2.5");
    EXPECT_EQ(egeo_edita_coord(B(2), USHRT_MAX, &g, 0.01), 2);
    EXPECT_EQ(cajas, 3);
    double x, y;
    xy(2, &x, &y);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 3.5, 1e-12);
}

// b0 (1, 1), b1 (5, 1), a2 on b0-b1 at 2 (L = 4).
TEST_F(EdicionCotas, LaDistanciaDeUnAlineadoYLoQueLaSacariaDeSuSegmento)
{
    coord(NULO, 1, NULO, 1);
    coord(B(0), 4, B(0), 0);
    cota_anyade_alin(B(0), B(1), 2, NULL, NULL, &g.PunBase, 0);
    double tx, ty;
    egeo_pos_texto(1, 1, 3, 1, egeo_nivel_alin(2, &g.PunBase), &tx, &ty);
    teclea("3.999");   // L - 0.001: asked again with it
    teclea("0.001");
    teclea("3.5");
    EXPECT_EQ(egeo_edita_cota(CIERTO, USHRT_MAX, &g, '1', tx, ty), 2);
    EXPECT_EQ(cajas, 3);
    EXPECT_EQ(vistos[1], "3.999");
    EXPECT_DOUBLE_EQ(g.PunBase.lista[2].alin.incr, 3.5);
    // b1's x increment brought under the aligned distance: refused.
    cajas = 0;
    vistos.clear();
    egeo_pos_texto(1, 1, 5, 1, egeo_nivel_x(1, &g.PunBase), &tx, &ty);
    teclea("3");
    teclea("6");
    EXPECT_EQ(egeo_edita_cota(CIERTO, USHRT_MAX, &g, '1', tx, ty), 2);
    EXPECT_EQ(cajas, 2);
    EXPECT_DOUBLE_EQ(g.PunBase.lista[1].coord.incrx, 6);
    double x, y;
    xy(2, &x, &y);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
    EXPECT_NEAR(x, 4.5, 1e-12);
}

TEST_F(EdicionCotas, ElegirLaCotaPorSuTexto)
{
    // Nothing to pick: 0, no box.
    EXPECT_EQ(egeo_edita_cota(CIERTO, USHRT_MAX, &g, '1', 1, 1), 0);
    coord(NULO, 2, NULO, 1);   // x text at (1, 1.06), y text at (1.94, 0.5)
    EXPECT_EQ(egeo_edita_cota(CIERTO, USHRT_MAX, &g, -1, 1, 1), FINALIZAR);
    EXPECT_EQ(egeo_edita_cota(CIERTO, USHRT_MAX, &g, '2', 1, 1), 0);
    teclea("3");
    EXPECT_EQ(egeo_edita_cota(CIERTO, USHRT_MAX, &g, '1', 1.6, 0.6), 2);   // nearer the y text
    EXPECT_DOUBLE_EQ(g.PunBase.lista[0].coord.incry, 3);
    EXPECT_DOUBLE_EQ(g.PunBase.lista[0].coord.incrx, 2);
    teclea(nullptr);
    EXPECT_EQ(egeo_edita_cota(CIERTO, USHRT_MAX, &g, '1', 1, 1.2), 0);
    EXPECT_DOUBLE_EQ(g.PunBase.lista[0].coord.incrx, 2);
    EXPECT_EQ(cajas, 2);
}

/* ---------------------------------------------------------------- option steps */

TEST_F(EdicionCotas, LaOpcionDeEdicionMuestraLasCotasYEnLaVista3DTermina)
{
    if (cvis_visibles()) cvis_alterna_visibles();
    BOOL cambiado = CIERTO;
    cvis_pon_cambiado(CIERTO);
    // No point in the event: the step goes on, the lines shown first.
    EXPECT_EQ(cvis_opcion_cotas('0', 17, &g, &cambiado), 0);
    EXPECT_TRUE(cvis_visibles());
    EXPECT_TRUE(cambiado);
    // Being left: -1, the flag reaches the caller and is clear afterwards.
    EXPECT_EQ(cvis_opcion_cotas('0', -1, &g, &cambiado), FINALIZAR);
    EXPECT_TRUE(cambiado);
    EXPECT_FALSE(cvis_cambiado());
    EXPECT_EQ(ocom_opcion_edita_base('4', &g), 0);
    cota_inserta_asoc(0, 1, &g, 1);
    cvis_pon_3d(0, 1);
    EXPECT_EQ(cvis_opcion_cotas('1', 17, &g, &cambiado), FINALIZAR);
    EXPECT_FALSE(cambiado);
    cvis_pon_general();
}

TEST_F(EdicionCotas, DesignarUnPuntoOCrearlo)
{
    coord(NULO, 1, NULO, 1);
    cota_ref_t r = NULO;
    BOOL nuevo = CIERTO;
    double desfase[2] = {9, 9};
    // A click within the aperture of b0 designates it, wherever a capture went.
    EXPECT_EQ(ocom_designa({4, 4}, 0, {1.03, 0.98}, 0.05, &g, ' ', USHRT_MAX, NULL, &r, &nuevo, desfase, NULO), 2);
    EXPECT_FALSE(nuevo);
    EXPECT_EQ(r.ind, 0);
    EXPECT_NEAR(desfase[0], 0.03, 1e-12);
    EXPECT_NEAR(desfase[1], -0.02, 1e-12);
    // An exact point far from it: a new point there, nothing asked.
    EXPECT_EQ(ocom_designa({3, 2}, 0, {3, 2}, 0, &g, ' ', USHRT_MAX, NULL, &r, &nuevo, desfase, NULO), 2);
    EXPECT_TRUE(nuevo);
    EXPECT_EQ(cajas, 0);
    double x, y;
    xy(r.ind, &x, &y);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    // An 'H' line through the click, then designated by a second click.
    EXPECT_EQ(ocom_designa({5, 4}, 0, {5, 4}, 0, &g, 'H', USHRT_MAX, NULL, &r, &nuevo, desfase, NULO), 2);
    EXPECT_TRUE(nuevo);
    const cota_ref_t h = r;
    EXPECT_EQ(ocom_designa({7, 4.01}, 0.05, {7, 4.01}, 0.05, &g, 'H', USHRT_MAX, NULL, &r, &nuevo, desfase, NULO), 2);
    EXPECT_FALSE(nuevo);
    EXPECT_TRUE(cota_mismo_punto(r, h));
    // Segments: none within the aperture (at least 0.001) of a far click.
    cota_anyade_seg(B(0), B(1), NULL, CIERTO, NULL, &g.SegBase);
    cota_ref_t s;
    EXPECT_FALSE(ocom_busca_segmento({2, 3}, 0.05, &g, USHRT_MAX, &s));
    EXPECT_TRUE(ocom_busca_segmento({2, 1.5005}, 0, &g, USHRT_MAX, &s));   // 0 searches within 0.001
    EXPECT_EXIT(opcom_punto_anterior(NULO, &g, g.numAsoc), testing::ExitedWithCode(4), "");
}

/* ---------------------------------------------------------------- move */

// b0 (1, 1), b1 (5, 1) from the origin, the segment b0-b1.
class MoverPunto : public EdicionCotas {
protected:
    void SetUp() override
    {
        EdicionCotas::SetUp();
        coord(NULO, 1, NULO, 1);
        coord(NULO, 5, NULO, 1);
        cota_anyade_seg(B(0), B(1), NULL, CIERTO, NULL, &g.SegBase);
    }
    void TearDown() override
    {
        egeo_mueve_punto(CIERTO, USHRT_MAX, &g, -1, 0, 0, 0, EGEO_MUEVE_NORMAL);
        EdicionCotas::TearDown();
    }
    int16_t mueve(int tecla, double x, double y, double tol = 0.05, int16_t accion = EGEO_MUEVE_NORMAL)
    {
        return egeo_mueve_punto(CIERTO, USHRT_MAX, &g, tecla, x, y, tol, accion);
    }
};

TEST_F(MoverPunto, SobreSiMismoNoCambiaNadaYFinalizarTermina)
{
    EXPECT_EQ(mueve('1', 1.01, 1), 0);
    EXPECT_TRUE(egeo_moviendo());
    EXPECT_EQ(mueve('1', 1, 1.01), 2);
    EXPECT_FALSE(egeo_moviendo());
    EXPECT_EQ(g.PunBase.numero, 2);
    EXPECT_EQ(mueve('1', 5, 1), 0);
    EXPECT_EQ(mueve(-1, 5, 1), 1);
    EXPECT_FALSE(egeo_moviendo());
    EXPECT_EQ(mueve(-1, 5, 1), FINALIZAR);
    EXPECT_EQ(mueve('1', 3, 4), 0);   // nothing there
    EXPECT_FALSE(egeo_moviendo());
}

TEST_F(MoverPunto, AUnSitioNuevoLlevaSusSegmentos)
{
    EXPECT_EQ(mueve('1', 5, 1), 0);
    EXPECT_EQ(mueve('1', 6, 4, 0), 2);   // an exact place: nothing asked
    EXPECT_EQ(cajas, 0);
    ASSERT_EQ(g.PunBase.numero, 2);
    ASSERT_EQ(g.SegBase.numero, 1);
    double x, y;
    cota_xy_ref(g.SegBase.lista[0].extremo, &g.PunBase, &x, &y);
    double ox, oy;
    cota_xy_ref(g.SegBase.lista[0].origen, &g.PunBase, &ox, &oy);
    EXPECT_NEAR(std::max(x, ox), 6, 1e-12);
    EXPECT_NEAR(x == 6 ? y : oy, 4, 1e-12);
    // Onto the other end: the segment collapses and goes.
    EXPECT_EQ(mueve('1', 6, 4), 0);
    EXPECT_EQ(mueve('1', 1, 1), 2);
    EXPECT_EQ(g.PunBase.numero, 1);
    EXPECT_EQ(g.SegBase.numero, 0);
}

TEST_F(MoverPunto, SobreUnPuntoQueDependeDelMovidoSeRehusa)
{
    // a2 on b0-b1 at 1, b3 (2, 2) 1 above a2: moving b0 onto b3 would make
    // a2 start at b3, which stands on a2.
    cota_anyade_alin(B(0), B(1), 1, NULL, NULL, &g.PunBase, 0);
    coord(B(2), 0, B(2), 1);
    EXPECT_EQ(mueve('1', 1, 1), 0);
    EXPECT_EQ(mueve('1', 2, 2), 1);
    EXPECT_EQ(g.PunBase.numero, 4);
    double x, y;
    xy(3, &x, &y);
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    // A point defined from b0 by increments is only re-expressed: b4
    // (1.5, 3) from b0; b0 moved onto it, b4 stays and takes b0's segment.
    coord(B(0), 0.5, B(0), 2);
    EXPECT_EQ(mueve('1', 1, 1), 0);
    EXPECT_EQ(mueve('1', 1.5, 3), 2);
    EXPECT_EQ(g.PunBase.numero, 4);
}

TEST_F(MoverPunto, LaBandaSeBorraAlSalirYVuelveAlEntrar)
{
    pantalla_planta_blanco();
    EXPECT_EQ(mueve('1', 5, 1), 0);
    // The band from the pointer to b0.
    EXPECT_GT(pantalla_planta_tinta(2.9, 0.95, 3.1, 1.05), 0);
    EXPECT_EQ(mueve('0', 5, 4), 0);
    EXPECT_EQ(pantalla_planta_tinta(2.9, 0.95, 3.1, 1.05), 0);
    EXPECT_GT(pantalla_planta_tinta(2.9, 2.4, 3.1, 2.6), 0);   // halfway from (5, 4) to (1, 1)
    EXPECT_EQ(mueve('0', 5, 4, 0.05, SALE_VENTANA), 0);
    EXPECT_EQ(pantalla_planta_tinta(0.5, 0.5, 7.5, 5.5), 0);
    EXPECT_EQ(mueve('0', 7, 1, 0.05, EGEO_ENTRA_VENTANA), 0);
    EXPECT_GT(pantalla_planta_tinta(3.9, 0.95, 4.1, 1.05), 0);
    EXPECT_EQ(mueve(-1, 7, 1), 1);
    EXPECT_EQ(pantalla_planta_tinta(0.5, 0.5, 7.5, 5.5), 0);
}

}   // namespace
