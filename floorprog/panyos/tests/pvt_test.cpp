// Tests of the joists of a panel (pvt).
#include "pvt.h"
#include "entraba.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "prueba_panyos_planta.h"

namespace {

class Viguetas : public PruebaPanyos {
protected:
    // The 5 x 4 rectangle of the one-way tests, either way round.
    panyo_t *rectangulo(punto_t ref, bool invertido = false, double entre = 0.7)
    {
        panyo_t *pa = panyo_suelto(PANYO_UNIDIR, ref, 0.0, entre);
        contornos(pa, {recinto({{0, 0}, {0, 4}, {5, 4}, {5, 0}}, invertido)});
        return pa;
    }
    static std::vector<double> alturas(const std::vector<prueba_linea_t> &l)
    {
        std::vector<double> r;
        for (const prueba_linea_t &x : l) r.push_back(x.y1);
        return r;
    }
    static std::vector<int> codigos(const std::vector<prueba_linea_t> &l)
    {
        std::vector<int> r;
        for (const prueba_linea_t &x : l) r.push_back(x.id);
        return r;
    }
};

MATCHER_P(CasiIguales, esperado, "")
{
    if (arg.size() != esperado.size()) return false;
    for (size_t i = 0; i < arg.size(); i++)
        if (std::fabs(arg[i] - esperado[i]) > 1e-9) return false;
    return true;
}

TEST_F(Viguetas, RectanguloConElPuntoEnSuLadoSuperiorEnAmbosSentidos)
{
    // First joist one spacing below the top, then one every spacing; each
    // runs from beam to beam prolonged by the 0.10 m bearing, whichever way
    // the contour runs.
    for (bool invertido : {false, true}) {
        SCOPED_TRACE(invertido ? "antihorario" : "horario");
        panyo_t *pa = rectangulo({2, 4}, invertido);
        ASSERT_TRUE(obtiene(pa));
        const std::vector<prueba_linea_t> l = lineas(pa_viguetas(pa));
        EXPECT_THAT(alturas(l), CasiIguales(std::vector<double>{3.3, 2.6, 1.9, 1.2, 0.5}));
        for (const prueba_linea_t &x : l) {
            EXPECT_NEAR(x.x1, -0.1, 1e-9);
            EXPECT_NEAR(x.x2, 5.1, 1e-9);
            EXPECT_NEAR(x.y2, x.y1, 1e-12);
            EXPECT_EQ(x.id, PVT_ORDINARIA);
            // The contour cuts each joist one bearing length in from each end.
            punto_t o = {x.x1, x.y1}, e = {x.x2, x.y2};
            lista_t *c = r_cortes_segmento(&o, &e, pa_contorno_exterior(pa));
            ASSERT_EQ(l_longitud(c), 2);
            for (nodo_lista_t *n = l_primero(c); n != NULL; n = l_siguiente(n, c)) {
                const punto_t *p = (const punto_t *)l_dato(n);
                EXPECT_NEAR(std::min(p_modulo2(p, &o), p_modulo2(p, &e)), 0.1, 1e-9);
            }
            r_libera(c);
        }
    }
}

TEST_F(Viguetas, LaRejillaPasaPorElPuntoDeReferencia)
{
    struct caso_t {
        double yRef;
        std::vector<double> filas;
    } casos[] = {
        {3.9, {3.9, 3.2, 2.5, 1.8, 1.1, 0.4}},
        {3.6, {3.6, 2.9, 2.2, 1.5, 0.8, 0.1}},
        {1.05, {3.85, 3.15, 2.45, 1.75, 1.05, 0.35}},
        {4.3, {3.6, 2.9, 2.2, 1.5, 0.8, 0.1}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.yRef);
        panyo_t *pa = rectangulo({1, c.yRef});
        ASSERT_TRUE(obtiene(pa));
        EXPECT_THAT(alturas(lineas(pa_viguetas(pa))), CasiIguales(c.filas));
    }
}

TEST_F(Viguetas, AlineacionesFuerzanFilasDobles)
{
    // Alignments at the given v: the nearest scan line within half a spacing
    // is forced onto each, a companion follows one rib width (0.12) below.
    struct caso_t {
        const char *nombre;
        std::vector<double> alineaciones;
        BOOL mantener;
        std::vector<double> filas;
        std::vector<int> codigos;
    } casos[] = {
        {"una, sin D", {2.5}, FALSO, {3.3, 2.5, 2.38, 1.68, 0.98, 0.28}, {1, 6, 2, 1, 1, 1}},
        {"una, con D", {2.5}, CIERTO, {3.3, 2.5, 2.38, 1.8, 1.1, 0.4}, {1, 6, 2, 1, 1, 1}},
        {"dos juntas", {2.5, 2.3}, FALSO, {3.3, 2.5, 2.3, 2.18, 1.48, 0.78, 0.08}, {1, 7, 2, 2, 1, 1, 1}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        pvt_asigna_mantener_separacion_dobles(c.mantener);
        panyo_t *pa = rectangulo({2, 4});
        for (double a : c.alineaciones) suma_alineacion(pa, a);
        EXPECT_EQ(prueba_informes([&] { ASSERT_TRUE(obtiene(pa)); }), std::vector<std::string>{});
        const std::vector<prueba_linea_t> l = lineas(pa_viguetas(pa));
        EXPECT_THAT(alturas(l), CasiIguales(c.filas));
        EXPECT_EQ(codigos(l), c.codigos);
    }
}

TEST_F(Viguetas, TresAlineacionesJuntasSeAvisanConElNumeroDelPanyo)
{
    panyo_suelto(PANYO_HUECO, {0, 0}, 0.0);
    panyo_t *pa = rectangulo({2, 4});
    for (double a : {2.5, 2.3, 2.1}) suma_alineacion(pa, a);
    std::vector<std::string> cajas = prueba_informes([&] { ASSERT_TRUE(obtiene(pa)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], ::testing::HasSubstr("El forjado 2 tiene viguetas agrupadas"));
    EXPECT_EQ(codigos(lineas(pa_viguetas(pa)))[1], 8);
}

TEST_F(Viguetas, VerticeCortoDeUnTriangulo)
{
    // Rows of 1, 2 and 3 m under the apex: the apex joist stays beside a
    // short neighbour and goes beside a long one.
    struct caso_t {
        double minima;
        std::vector<double> filas;
    } casos[] = {
        {1.5, {1.0, 0.5}},
        {2.5, {1.5, 1.0, 0.5}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.minima);
        pvt_asigna_long_minima(c.minima);
        panyo_t *pa = panyo_suelto(PANYO_UNIDIR, {0, 2}, 0.0, 0.5, 0.12, 0.0);
        contornos(pa, {recinto({{0, 0}, {0, 2}, {4, 0}})});
        ASSERT_TRUE(obtiene(pa));
        EXPECT_THAT(alturas(lineas(pa_viguetas(pa))), CasiIguales(c.filas));
    }
}

TEST_F(Viguetas, PanyoDeDosFilasCortas)
{
    // Two rows below the minimum length: the shorter goes, the longer stays;
    // two equal rows both stay.
    pvt_asigna_long_minima(2.0);
    struct caso_t {
        const char *nombre;
        std::vector<punto_t> contorno;
        std::vector<double> filas;
    } casos[] = {
        {"trapecio", {{0, 0}, {0, 1.2}, {1, 1.2}, {2, 0}}, {0.2}},
        {"rectangulo", {{0, 0}, {0, 1.2}, {1, 1.2}, {1, 0}}, {0.7, 0.2}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        panyo_t *pa = panyo_suelto(PANYO_UNIDIR, {0, 1.2}, 0.0, 0.5, 0.12, 0.0);
        contornos(pa, {recinto({c.contorno[0], c.contorno[1], c.contorno[2], c.contorno[3]})});
        ASSERT_TRUE(obtiene(pa));
        EXPECT_THAT(alturas(lineas(pa_viguetas(pa))), CasiIguales(c.filas));
    }
}

TEST_F(Viguetas, SeQuitanLasPegadasAUnaVigaParalela)
{
    // A 0.30 m beam along the top side: a joist within 0.15 + 0.05 of its
    // axis goes; a beam across the joists takes none.
    struct caso_t {
        const char *nombre;
        double yRef;
        bool transversal;
        size_t viguetas;
    } casos[] = {
        {"a 0.10 de la paralela", 3.9, false, 5},
        {"a 0.25 de la paralela", 3.75, false, 6},
        {"transversal", 3.9, true, 6},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        viga_t *vi = c.transversal ? viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 3.8), apoyo(APO_NADA, 0, 4.0)})
                                   : viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 4), apoyo(APO_NADA, 5, 4)});
        panyo_t *pa = panyo(PANYO_UNIDIR, {{vi->trozos_viga[0], LADO_TRV_DER}});
        pa_asigna_datos(PANYO_UNIDIR, 0.7, 0.12, 0.3, p_crea(2, c.yRef), 0.0, NULL, 5, 0, pa);
        contornos(pa, {recinto({{0, 0}, {0, 4}, {5, 4}, {5, 0}})});
        ASSERT_TRUE(obtiene(pa));
        EXPECT_EQ(lineas(pa_viguetas(pa)).size(), c.viguetas);
    }
}

TEST_F(Viguetas, QuitarUnaCompaneraRestaUnaDobladaASuCabeza)
{
    // The last joist, a companion, lies on the bottom beam and goes; the
    // joist that heads it loses one doubling (a head without any is
    // reported and keeps its code).
    struct caso_t {
        char cabeza, queda;
        size_t informes;
    } casos[] = {{6, 1, 0}, {7, 6, 0}, {1, 1, 1}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE((int)c.cabeza);
        viga_t *vi = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
        panyo_t *pa = panyo(PANYO_UNIDIR, {{vi->trozos_viga[0], LADO_TRV_IZQ}});
        lista_t *l = l_crear();
        l_insertar_cola(vt_crea(p_crea(0, 0.5), p_crea(5, 0.5), c.cabeza), l);
        l_insertar_cola(vt_crea(p_crea(0, 0.1), p_crea(5, 0.1), PVT_COMPANERA), l);
        std::vector<std::string> cajas =
            prueba_informes([&] { pvt_quita_extremos_sobre_vigas(l, FALSO, pa); });
        EXPECT_EQ(cajas.size(), c.informes);
        ASSERT_EQ(l_longitud(l), 1);
        EXPECT_EQ(vt_id((vigueta_t *)l_cabeza(l)), c.queda);
        l_destruir_con_datos(vt_libera, l);
    }
}

TEST_F(Viguetas, ReticularEnAmbasDirecciones)
{
    panyo_t *pa = panyo_suelto(PANYO_RETICULAR, {0, 1}, 0.0);
    pa->reticula[0] = 800;
    pa->reticula[1] = 500;
    contornos(pa, {recinto({{0, 0}, {0, 1}, {2, 1}, {2, 0}})});
    ASSERT_TRUE(obtiene(pa));
    const std::vector<prueba_linea_t> l = lineas(pa_viguetas(pa));
    ASSERT_EQ(l.size(), 3u);
    // Along the panel at the second spacing, across at the first.
    EXPECT_EQ(l[0].id, PVT_NERVIO_LONG);
    EXPECT_NEAR(l[0].y1, 0.5, 1e-9);
    EXPECT_NEAR(l[0].x1, 0.0, 1e-9);
    EXPECT_NEAR(l[0].x2, 2.0, 1e-9);
    for (size_t i : {1, 2}) {
        EXPECT_EQ(l[i].id, PVT_NERVIO_TRANS);
        EXPECT_NEAR(std::fabs(l[i].y2 - l[i].y1), 1.0, 1e-9);
    }
    EXPECT_NEAR(l[1].x1, 0.8, 1e-9);
    EXPECT_NEAR(l[2].x1, 1.6, 1e-9);
}

TEST_F(Viguetas, AbacoVacioAlveoplacaSinLista)
{
    panyo_t *ab = panyo_suelto(PANYO_ABACO, {0, 1}, 0.0);
    contornos(ab, {recinto({{0, 0}, {0, 1}, {2, 1}, {2, 0}})});
    ASSERT_TRUE(obtiene(ab));
    ASSERT_NE(pa_viguetas(ab), nullptr);
    EXPECT_TRUE(l_vacia(pa_viguetas(ab)));

    // A hollow-core panel has its pieces laid again instead: the piece it
    // had goes (none fits a panel with no side beams).
    panyo_t *al = panyo_suelto(PANYO_ALVEOPLACA, {0, 1}, 0.0);
    contornos(al, {recinto({{0, 0}, {0, 1}, {2, 1}, {2, 0}})});
    const punto_t o{0, 0.5}, e{2, 0.5}, b[2] = {{0, 0}, {2, 0}};
    alvplapa_anyade_elemento(prueba_alveoplaca(al), &o, &e, 120, b, 1);
    ASSERT_TRUE(pvt_obten_viguetas(al, pl_));   // its empty list goes
    EXPECT_EQ(pa_viguetas(al), nullptr);
    EXPECT_EQ(alvplapa_num_elementos(prueba_alveoplaca(al)), 0u);

    // A waffle while the drop-panel entry rebuilds waffles waits for it.
    m_regenerando_abacos = 1;
    panyo_t *re = panyo_suelto(PANYO_RETICULAR, {0, 1}, 0.0);
    re->reticula[0] = re->reticula[1] = 500;
    contornos(re, {recinto({{0, 0}, {0, 1}, {2, 1}, {2, 0}})});
    ASSERT_TRUE(obtiene(re));
    EXPECT_TRUE(l_vacia(pa_viguetas(re)));
    m_regenerando_abacos = 0;
}

TEST_F(Viguetas, SeparacionNulaNoDaLineas)
{
    panyo_t *pa = rectangulo({2, 4}, false, 0.0);
    std::vector<std::string> cajas = prueba_informes([&] { ASSERT_TRUE(obtiene(pa)); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_TRUE(l_vacia(pa_viguetas(pa)));
}

TEST_F(Viguetas, DemasiadasFilasSeCortanConAviso)
{
    // 66,000 rows of 1 cm would pass the limit.
    panyo_t *pa = panyo_suelto(PANYO_UNIDIR, {0, 660}, 0.0, 0.01, 0.0, 0.0);
    contornos(pa, {recinto({{0, 0}, {0, 660}, {1, 660}, {1, 0}})});
    std::vector<std::string> cajas = prueba_informes([&] { ASSERT_TRUE(obtiene(pa)); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_TRUE(l_vacia(pa_viguetas(pa)));
}

}   // namespace
